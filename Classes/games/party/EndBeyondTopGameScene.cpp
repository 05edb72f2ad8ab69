// The BEYOND TOP results: the life bonus, the ranking, the place, lines, name and picture of each player.
#include "games/party/EndBeyondTopGameScene.h"

#include "core/PlayerIcon.h"
#include "core/Screens.h"
#include "engine/Log.h"
#include "games/party/BeyondTopGameLogic.h"
#include "layouts/EndGameSceneLayout.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/Text.h"

#include <algorithm>
#include <cstdio>

using namespace engine;
namespace L = layouts::EndGameScene;

namespace
{
// The layout's per-player names are indexed below this bound, so a fifth player would be ranked
// but not shown.
constexpr int kSlots = 4;
constexpr float kPlaceSize = 45;
constexpr const char* kPlaceFont = "Res/fonts/Arial Bold.ttf";
const Color4B kYellow(255, 255, 0, 255);

// The result holds at most 63 characters; a longer text is cut.
std::string format(const char* pattern, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}
} // namespace

// The caller gets a scene in every case, an empty one if the layer cannot be made. The view is
// filled before the layer joins the scene.
Scene* EndBeyondTopGameScene::createScene()
{
    Scene* scene = Scene::create();
    EndBeyondTopGameScene* layer = create();
    if (!layer)
        return scene;
    layer->initRankView();
    scene->addChild(layer);
    return scene;
}

EndBeyondTopGameScene* EndBeyondTopGameScene::create()
{
    return createRef<EndBeyondTopGameScene>();
}

EndBeyondTopGameScene::EndBeyondTopGameScene()
    : PartyResultsLayer("EndBeyondTopGameScene", {"TouchEventType::homeBtnCallback", "TouchEventType::ENDED"},
                        /*clearsCaptureOnEntry=*/true, /*logsTouchBegan=*/true)
{
}

bool EndBeyondTopGameScene::init()
{
    return Layer::init();
}

// Points are collected in player order, so ranks[i] belongs to player i. The rank is written into
// the role, where initRankView reads it. The base class name is needed in the call because this
// method hides the base one.
void EndBeyondTopGameScene::rankToHigh()
{
    BeyondTopGameLogic* rules = BeyondTopGameLogic::getInstance();
    std::vector<int> points;
    for (int i = 0; i < rules->getPlayerCount(); ++i)
        points.push_back(rules->getPlayerRole(i).getPoint());
    const std::vector<int> ranks = PartyResultsLayer::rankToHigh(points);
    for (int i = 0; i < rules->getPlayerCount(); ++i)
        rules->getPlayerRole(i).rank = ranks[static_cast<size_t>(i)];
}

void EndBeyondTopGameScene::initRankView()
{
    Node* root = loadView(L::kFile);
    if (!root)
        return;
    if (Node* next = ui::findNode<Node>(root, L::kButtonNext))
        next->setVisible(false);

    BeyondTopGameLogic* rules = BeyondTopGameLogic::getInstance();
    // However many results screens the game gets, its bonus counts once.
    rules->addLifeBonus();
    // The ranking has to follow the life bonus, since it compares total points; ranked earlier,
    // the places could disagree with the totals shown.
    rankToHigh();

    const int count = std::min(rules->getPlayerCount(), kSlots);
    for (int j = 0; j < count; ++j)
    {
        const BeyondTopRole& role = rules->getPlayerRole(j);
        // If this panel is not found, the place and the result lines are skipped, but the name and
        // picture below are still filled in.
        Node* msg = ui::findNode<Node>(root, L::kPlayerMsg[j]);
        if (Node* index = msg ? ui::findNode<Node>(msg, L::kMsgIndex) : nullptr)
        {
            const Size& size = index->getContentSize();
            // The first place gets a picture in place of a number, and also the win mark and the
            // background of that slot. If several players had rank 1, the background of the last
            // one would remain.
            if (role.rank == 1)
            {
                auto* first = ui::ImageView::create("Res/endgame/1st_word.png");
                first->setPosition(Vec2(size.width / 2, size.height / 2));
                index->addChild(first);
                if (Node* win = ui::findNode<Node>(root, L::kWin[j]))
                    win->setVisible(true);
                if (auto* bg = ui::findNode<ui::ImageView>(root, L::kBg))
                    bg->loadTexture(format("game_bg%d.jpg", j));
            }
            else
            {
                auto* place = ui::Text::create(std::to_string(role.rank), kPlaceFont, kPlaceSize);
                place->setTextColor(kYellow);
                place->setPosition(Vec2(size.width / 2, size.height / 2));
                index->addChild(place);
                log("Rank::%d", role.rank);
            }
        }
        if (auto* list = msg ? ui::findNode<ui::ListView>(msg, L::kMsgListView) : nullptr)
        {
            const int lives = role.getRoleBlood();
            list->pushBackCustomItem(
                resultLine(format("Clear Point: %d", role.getPoint() - BeyondTopGameLogic::kLifeBonus * lives)));
            list->pushBackCustomItem(resultLine(format("Star : %d", lives)));
            list->pushBackCustomItem(resultLine(format("Total Point: %d", role.getPoint())));
        }
        Node* slot = ui::findNode<Node>(root, L::kPlayer[j]);
        // The name and picture are the last things filled for a player, so a slot that is not
        // found costs only those two.
        if (!slot)
            continue;
        if (auto* name = ui::findNode<ui::Text>(slot, L::kSlotText))
            name->setString(role.getRoleName());
        if (auto* icon = ui::findNode<ui::ImageView>(slot, L::kSlotIcon))
            icon->loadTexture(role.getMaster() ? PlayerIcon::kMaster : PlayerIcon::slotPicture(j));
    }
}

void EndBeyondTopGameScene::discardGame()
{
    BeyondTopGameLogic::removeAllData();
}

// The rules object is told to start over in place; the new play screen comes separately from
// createGameScene.
void EndBeyondTopGameScene::restartGame()
{
    BeyondTopGameLogic::getInstance()->reStartInGame();
}

Scene* EndBeyondTopGameScene::createGameScene()
{
    return screens::beyondTopGame();
}
