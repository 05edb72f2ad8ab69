// The RPG results: "Player Win" or "Monster Win", the heroes' cards and lines.
#include "games/party/EndRPGGameScene.h"

#include "core/MyResources.h"
#include "core/Screens.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "games/party/BloodState.h"
#include "games/party/PartyAnimations.h"
#include "games/party/RPGGameLogic.h"
#include "layouts/EndRPGGameSceneLayout.h"
#include "ui/FindNode.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/Text.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace engine;
namespace L = layouts::EndRPGGameScene;

namespace
{
// The lines of a hero's awards, those above 0, in the order the results name them.
std::vector<std::string> awardLines(const Glory& glory)
{
    // The order here is the order on screen. Each text is used as a printf pattern, so it must
    // hold exactly one %d for its count.
    const std::pair<const char*, int> counters[] = {
        {"Ton 80: %d", glory.Ton80},    {"Hat Trick: %d", glory.HT},        {"White Horse: %d", glory.WH},
        {"3 In A Bed: %d", glory.TIAB}, {"3 In The Black: %d", glory.TITB}, {"High Ton: %d", glory.HighTon},
        {"Low Ton: %d", glory.LowTon},
    };
    std::vector<std::string> lines;
    for (const auto& [format, count] : counters)
    {
        // With two hat tricks and nothing else, the result is the single line "Hat Trick: 2"; a
        // hero without awards gets an empty list.
        if (count <= 0)
            continue;
        char text[48];
        std::snprintf(text, sizeof text, format, count);
        lines.emplace_back(text);
    }
    return lines;
}
} // namespace

Scene* EndRPGGameScene::createScene()
{
    Scene* scene = Scene::create();
    if (EndRPGGameScene* layer = create())
    {
        layer->initRankView();
        scene->addChild(layer);
    }
    return scene;
}

EndRPGGameScene* EndRPGGameScene::create()
{
    return createRef<EndRPGGameScene>();
}

EndRPGGameScene::EndRPGGameScene()
    : PartyResultsLayer("EndRPGGameScene", {"EndRPGGameScene::homeBtnCallback", "EndRPGGameScene::ENDED"},
                        /*clearsCaptureOnEntry=*/false, /*logsTouchBegan=*/false)
{
}

bool EndRPGGameScene::init()
{
    if (!Layer::init())
        return false;
    mIsCapturing = false;
    return true;
}

// Works from the outside in: the view, the panel, the winning side, then one pass per hero slot. A
// missing view or panel ends it early with nothing filled in, while a missing text, card or list
// only drops its own part.
void EndRPGGameScene::initRankView()
{
    Node* root = loadView(L::kFile);
    if (!root)
        return;
    Node* cards = root->getChildByName(L::kPanel);
    if (!cards)
        return;
    RPGGameLogic* rules = RPGGameLogic::getInstance();
    // The boss's death alone decides the text, so every ending with the boss still alive reads
    // "Monster Win".
    if (auto* win = ui::findNode<ui::Text>(root, L::kWinText))
        win->setString(rules->getBossRole().getRoleDeath() ? "Player Win" : "Monster Win");
    // Runs over the layout's slots and not over the players, because unused slots have to be
    // hidden as well.
    for (int i = 0; i < L::kHeroSlots; ++i)
    {
        char cardName[32];
        char msgName[32];
        // The layout numbers its cards from 1 but its messages from 0: slot 0 uses "Player1" and
        // "Player0_msg". Changing only one of the two would pair a hero's picture with another
        // hero's text.
        std::snprintf(cardName, sizeof cardName, "Player%d", i + 1);
        std::snprintf(msgName, sizeof msgName, "Player%d_msg", i);
        auto* card = dynamic_cast<ui::Layout*>(cards->getChildByName(cardName));
        Node* message = cards->getChildByName(msgName);
        const Role* hero = rules->getPlayerRole(i);
        // Slots without a hero stay empty.
        if (card)
            card->setVisible(hero != nullptr);
        if (message)
            message->setVisible(hero != nullptr);
        // Has to stay below the visibility calls, which need to run for empty slots too.
        if (!hero)
            continue;
        // A dead hero gets a still picture as the card's background; only living heroes get the
        // animated sprite below.
        if (card && hero->getRoleDeath())
        {
            card->setBackGroundImage("Res/rpg/role/roledeath.png");
        }
        else if (card)
        {
            // The blood share picks a state, the state a word, and the word completes the
            // animation's name. The role type goes in as it is, with no 1 added: type 2 gives a
            // key starting with "role2_blood_". PartyOutcomes.cpp builds the same key, so both
            // must change together.
            const float share = rpg::bloodRatio(hero->getRoleBlood(), hero->getRoleTotalBlood());
            char key[48];
            std::snprintf(key, sizeof key, "role%d_blood_%s", static_cast<int>(hero->getRoleType()),
                          rpg::bloodWord(rpg::bloodStateOf(share)));
            // Created without a picture, since the animation started below supplies the frames.
            Sprite* look = Sprite::create();
            look->setName("Role");
            look->setPosition(Vec2(card->getContentSize().width / 2, card->getContentSize().height / 2));
            card->addChild(look);
            party::animateForever(look, key);
        }
        if (!message)
            continue;
        if (auto* name = dynamic_cast<ui::Text*>(message->getChildByName("Text")))
            name->setString(hero->getRoleName());
        auto* list = dynamic_cast<ui::ListView*>(message->getChildByName("ListView"));
        const int total = hero->getRoleTotalBlood();
        // Dividing as double keeps the fraction that integer division would lose, and the cast
        // then cuts the decimals: 45 of 70 blood is 64.28 and shows as 64%. A total of 0 gives 0%
        // instead of a division by zero.
        int percent = total > 0 ? static_cast<int>(static_cast<double>(hero->getRoleBlood()) / total * 100) : 0;
        // Blood below 0 would show as a negative share: -5 of 50 gives -10, which becomes 0.
        if (percent < 0)
            percent = 0;
        if (!list)
            continue;
        list->pushBackCustomItem(resultLine("Blood: " + std::to_string(percent) + "%"));
        // Awards follow the blood line, and are fetched by the same index as the hero.
        for (const std::string& line : awardLines(rules->getPlayerGlory(i)))
            list->pushBackCustomItem(resultLine(line));
    }
}

// The role pointers that initRankView read from the rules must not be used after this.
void EndRPGGameScene::discardGame()
{
    RPGGameLogic::removeAllData();
    MyResources::unloadBossAnimation();
    MyResources::unloadRole1Animation();
    MyResources::unloadRole2Animation();
    MyResources::unloadRole3Animation();
    MyResources::unloadRole4Animation();
    MyResources::unloadRole5Animation();
    MyResources::unloadRole6Animation();
}

// Keeps the rules object and only resets its game, so the animations stay loaded for the next
// round, unlike in discardGame.
void EndRPGGameScene::restartGame()
{
    RPGGameLogic::getInstance()->reStartInGame();
}

Scene* EndRPGGameScene::createGameScene()
{
    return screens::rpgGame();
}
