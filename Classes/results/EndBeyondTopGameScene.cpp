// The BEYOND TOP results: the ranking, the place, lines, name and picture of each player.
#include "results/EndBeyondTopGameScene.h"

#include "core/PlayerIcon.h"
#include "core/Screens.h"
#include "engine/Log.h"
#include "layouts/EndGameSceneLayout.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/Text.h"

#include <algorithm>
#include <string>
#include <utility>

using namespace engine;
namespace L = layouts::EndGameScene;

namespace
{
// The layout arrays kPlayerMsg, kWin and kPlayer are indexed up to this bound, so it must not
// exceed their length. With six players the ranking still gets the whole list, but only the first
// four are shown.
constexpr int kSlots = 4;
constexpr float kPlaceSize = 45;
constexpr const char* kPlaceFont = "Res/fonts/Arial Bold.ttf";
const Color4B kYellow(255, 255, 0, 255);
} // namespace

Scene* EndBeyondTopGameScene::createScene()
{
    return screens::beyondTopResults();
}

Scene* EndBeyondTopGameScene::createScene(BeyondTopOutcome outcome)
{
    return sceneShowing<EndBeyondTopGameScene>(std::move(outcome));
}

EndBeyondTopGameScene* EndBeyondTopGameScene::create()
{
    return createRef<EndBeyondTopGameScene>();
}

EndBeyondTopGameScene::EndBeyondTopGameScene()
    : PartyResultsOf("EndBeyondTopGameScene", {"TouchEventType::homeBtnCallback", "TouchEventType::ENDED"},
                     /*clearsCaptureOnEntry=*/true, /*logsTouchBegan=*/true)
{
}

bool EndBeyondTopGameScene::init()
{
    // Only the layer itself is set up here. The view reads mOutcome, so it is built separately by
    // initRankView.
    return Layer::init();
}

void EndBeyondTopGameScene::rankToHigh()
{
    // The pointer to member makes points the value to rank by. initRankView reads the resulting
    // rank of each player.
    rankRows(mOutcome.players, &BeyondTopOutcome::Player::points, mOutcome.writeRanks);
}

void EndBeyondTopGameScene::initRankView()
{
    Node* root = loadView(L::kFile);
    if (!root)
        return;
    // The layout is the one EndGameScene uses, where Next leads through a match. Here there is no
    // next game, so the button is hidden.
    if (Node* next = ui::findNode<Node>(root, L::kButtonNext))
        next->setVisible(false);

    // Must come before the loop, which chooses between the first-place picture and a number by
    // player.rank.
    rankToHigh();

    const int count = std::min(static_cast<int>(mOutcome.players.size()), kSlots);
    for (int j = 0; j < count; ++j)
    {
        const BeyondTopOutcome::Player& player = mOutcome.players[static_cast<size_t>(j)];
        Node* msg = ui::findNode<Node>(root, L::kPlayerMsg[j]);
        // A missing message box gives a null index instead of a search below null, so a layout
        // without it just shows less.
        if (Node* index = msg ? ui::findNode<Node>(msg, L::kMsgIndex) : nullptr)
        {
            const Size& size = index->getContentSize();
            // If players share rank 1, each gets the picture and the win mark, but the background
            // follows the last of them: slots 0 and 2 end with game_bg2.jpg.
            if (player.rank == 1)
            {
                auto* first = ui::ImageView::create("Res/endgame/1st_word.png");
                first->setPosition(Vec2(size.width / 2, size.height / 2));
                index->addChild(first);
                if (Node* win = ui::findNode<Node>(root, L::kWin[j]))
                    win->setVisible(true);
                if (auto* bg = ui::findNode<ui::ImageView>(root, L::kBg))
                    bg->loadTexture(formatted("game_bg%d.jpg", j));
            }
            else
            {
                auto* place = ui::Text::create(std::to_string(player.rank), kPlaceFont, kPlaceSize);
                place->setTextColor(kYellow);
                place->setPosition(Vec2(size.width / 2, size.height / 2));
                index->addChild(place);
                log("Rank::%d", player.rank);
            }
        }
        if (auto* list = msg ? ui::findNode<ui::ListView>(msg, L::kMsgListView) : nullptr)
        {
            list->pushBackCustomItem(resultLine(formatted("Clear Point: %d", player.clearPoints)));
            list->pushBackCustomItem(resultLine(formatted("Star : %d", player.lives)));
            list->pushBackCustomItem(resultLine(formatted("Total Point: %d", player.points)));
        }
        Node* slot = ui::findNode<Node>(root, L::kPlayer[j]);
        // Skips only the name and picture. The place and the three lines were already filled in
        // above, because they hang on the message box and not on this card.
        if (!slot)
            continue;
        if (auto* name = ui::findNode<ui::Text>(slot, L::kSlotText))
            name->setString(player.name);
        if (auto* icon = ui::findNode<ui::ImageView>(slot, L::kSlotIcon))
            icon->loadTexture(player.master ? PlayerIcon::kMaster : PlayerIcon::slotPicture(j));
    }
}
