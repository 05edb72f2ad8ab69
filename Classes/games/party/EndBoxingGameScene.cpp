// The BOXING results screen: the ranking view, entry, the buttons and the board's change button.
#include "games/party/EndBoxingGameScene.h"

#include "audio/SoundEngine.h"
#include "core/MyResources.h"
#include "core/Screens.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "games/party/BoxingGameLogic.h"
#include "layouts/EndBoxingGameSceneLayout.h"
#include "ui/FindNode.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/Text.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

using namespace engine;
namespace L = layouts::EndBoxingGameScene;

namespace
{

// Fills a results screen from the finished boxing game and supplies what happens when the player
// leaves it. createScene has initRankView fill the layer before it joins the scene, and
// initRankView ranks first because the cards read each place back from the roles. Everything comes
// from the shared BoxingGameLogic object, so the rules must still hold the finished game at that
// moment. Afterwards discardGame drops that object's data and the game's sounds and animation,
// while restartGame reuses it for another round.
std::string format(const char* pattern, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}
} // namespace

// The scene comes back empty if the layer can't be created, so callers still get something to run.
Scene* EndBoxingGameScene::createScene()
{
    Scene* scene = Scene::create();
    if (EndBoxingGameScene* layer = create())
    {
        layer->initRankView();
        scene->addChild(layer);
    }
    return scene;
}

EndBoxingGameScene* EndBoxingGameScene::create()
{
    return createRef<EndBoxingGameScene>();
}

EndBoxingGameScene::EndBoxingGameScene()
    : PartyResultsLayer("EndBoxingGameScene", {"EndBoxingGameScene::homeBtnCallback", "EndBoxingGameScene::ENDED"},
                        /*clearsCaptureOnEntry=*/true, /*logsTouchBegan=*/false)
{
}

bool EndBoxingGameScene::init()
{
    return Layer::init();
}

// Blood is gathered in player order and the places come back in that same order, so index i means
// the same boxer in both loops.
void EndBoxingGameScene::rankToHigh()
{
    BoxingGameLogic* rules = BoxingGameLogic::getInstance();
    const int count = rules->getPlayerCount();
    std::vector<int> blood;
    for (int i = 0; i < count; ++i)
        blood.push_back(rules->getPlayerRole(i)->getRoleBlood());
    // The class name is needed: this class's own rankToHigh() hides the base function of the same
    // name.
    const std::vector<int> ranks = PartyResultsLayer::rankToHigh(blood);
    for (int i = 0; i < count; ++i)
        rules->getPlayerRole(i)->rank = ranks[static_cast<size_t>(i)];
}

void EndBoxingGameScene::initRankView()
{
    Node* root = loadView(L::kFile);
    if (!root)
        return;
    rankToHigh();

    BoxingGameLogic* rules = BoxingGameLogic::getInstance();
    // Limits the loop to the cards the layout has. Boxers beyond that are ranked but not shown,
    // and cards follow player order, not rank. kPlayerMsg is read with the same index, so it needs
    // at least as many entries as kPlayer.
    const int count = std::min(rules->getPlayerCount(), static_cast<int>(std::size(L::kPlayer)));
    for (int i = 0; i < count; ++i)
    {
        const BoxingRole* role = rules->getPlayerRole(i);
        if (auto* card = ui::findNode<ui::Layout>(root, L::kPlayer[i]))
        {
            // Places can be shared, so several cards may get the winner's background.
            if (role->rank == 1)
                card->setBackGroundImage("Res/endgame/1st.png");
            // Role types count from 0 but the pictures from 1: type 0 loads
            // Res/boxing/role1/varorozer_rpg_role1.png.
            const int number = static_cast<int>(role->getRoleType()) + 1;
            char picture[64];
            std::snprintf(picture, sizeof picture, "Res/boxing/role%d/varorozer_rpg_role%d.png", number, number);
            Sprite* boxer = Sprite::create(picture);
            const Size size = card->getContentSize();
            boxer->setPosition(Vec2(size.width / 2, size.height / 2));
            card->addChild(boxer);
        }
        Node* msg = ui::findNode<Node>(root, L::kPlayerMsg[i]);
        if (!msg)
            continue;
        if (auto* name = ui::findNode<ui::Text>(msg, L::kMsgText))
            name->setString(role->getRoleName());
        if (auto* list = ui::findNode<ui::ListView>(msg, L::kMsgListView))
        {
            for (const std::string& line :
                 {format("Blood: %d", role->getRoleBlood()), format("Hit Count: %d", role->getHitCount())})
            {
                list->pushBackCustomItem(resultLine(line));
            }
        }
    }
}

void EndBoxingGameScene::discardGame()
{
    BoxingGameLogic::removeAllData();
    SoundEngine* sound = SoundEngine::getInstance();
    // The boxing outcome in PartyOutcomes.cpp unloads the same four effects, so a change to this
    // list belongs there too.
    for (const char* effect :
         {"audio/boxing_punch1.mp3", "audio/boxing_punch2.mp3", "audio/boxing_punch3.mp3", "audio/healthing.mp3"})
        sound->unloadEffect(effect);
    MyResources::unloadBoxingDefAnimation();
}

void EndBoxingGameScene::restartGame()
{
    BoxingGameLogic::getInstance()->reStartInGame();
}

Scene* EndBoxingGameScene::createGameScene()
{
    return screens::boxingGame();
}
