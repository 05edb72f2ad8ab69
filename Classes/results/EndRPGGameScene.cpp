// The RPG results: "Player Win" or "Monster Win", the heroes' cards and lines.
#include "results/EndRPGGameScene.h"

#include "core/Screens.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "games/PartyAnimations.h"
#include "layouts/EndRPGGameSceneLayout.h"
#include "ui/FindNode.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/Text.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace engine;
namespace L = layouts::EndRPGGameScene;

namespace
{
// The lines of a hero's awards, those above 0, in the order the results name them.
std::vector<std::string> awardLines(const Glory& glory)
{
    // Patterns and counters are kept in pairs, so a new award needs only one more entry. Its place
    // here decides its place in the list.
    const std::pair<const char*, int> counters[] = {
        {"Ton 80: %d", glory.Ton80},    {"Hat Trick: %d", glory.HT},        {"White Horse: %d", glory.WH},
        {"3 In A Bed: %d", glory.TIAB}, {"3 In The Black: %d", glory.TITB}, {"High Ton: %d", glory.HighTon},
        {"Low Ton: %d", glory.LowTon},
    };
    std::vector<std::string> lines;
    for (const auto& [pattern, count] : counters)
    {
        // A hero with Ton80 at 1 and the rest at 0 gets one line; one without awards gets an empty
        // vector and so only the blood line.
        if (count > 0)
            lines.push_back(PartyResultsLayer::formatted(pattern, count));
    }
    return lines;
}

} // namespace

Scene* EndRPGGameScene::createScene()
{
    return screens::rpgResults();
}

Scene* EndRPGGameScene::createScene(RPGOutcome outcome)
{
    return sceneShowing<EndRPGGameScene>(std::move(outcome));
}

EndRPGGameScene* EndRPGGameScene::create()
{
    return createRef<EndRPGGameScene>();
}

EndRPGGameScene::EndRPGGameScene()
    : PartyResultsOf("EndRPGGameScene", {"EndRPGGameScene::homeBtnCallback", "EndRPGGameScene::ENDED"},
                     /*clearsCaptureOnEntry=*/false, /*logsTouchBegan=*/false)
{
}

bool EndRPGGameScene::init()
{
    if (!Layer::init())
        return false;
    // The constructor turns off the clearing on entry, so the flag gets its starting value here.
    mIsCapturing = false;
    return true;
}

void EndRPGGameScene::initRankView()
{
    Node* root = loadView(L::kFile);
    if (!root)
        return;
    // Cards and messages are direct children of this panel. Without it nothing is filled in, not
    // even the line naming the winner.
    Node* cards = root->getChildByName(L::kPanel);
    if (!cards)
        return;
    // Only the boss's death decides the text; how many heroes are still alive plays no part.
    if (auto* win = ui::findNode<ui::Text>(root, L::kWinText))
        win->setString(mOutcome.bossDead ? "Player Win" : "Monster Win");
    for (int i = 0; i < L::kHeroSlots; ++i)
    {
        char cardName[32];
        char msgName[32];
        // The layout numbers the cards from 1 but the messages from 0, so the first hero has
        // Player1 and Player0_msg.
        std::snprintf(cardName, sizeof cardName, "Player%d", i + 1);
        std::snprintf(msgName, sizeof msgName, "Player%d_msg", i);
        auto* card = dynamic_cast<ui::Layout*>(cards->getChildByName(cardName));
        Node* message = cards->getChildByName(msgName);
        const size_t slot = static_cast<size_t>(i);
        // Points into mOutcome.heroes, which must not change during the loop. Null marks a slot
        // beyond the last hero, and every use below depends on that.
        const RPGOutcome::Hero* hero = slot < mOutcome.heroes.size() ? &mOutcome.heroes[slot] : nullptr;
        // Slots without a hero stay empty.
        if (card)
            card->setVisible(hero != nullptr);
        if (message)
            message->setVisible(hero != nullptr);
        if (!hero)
            continue;
        // A dead hero gets the death picture as the card's background and no animated figure. The
        // name and lines are still filled in below.
        if (card && hero->dead)
        {
            card->setBackGroundImage("Res/rpg/role/roledeath.png");
        }
        else if (card)
        {
            Sprite* look = Sprite::create();
            look->setName("Role");
            look->setPosition(Vec2(card->getContentSize().width / 2, card->getContentSize().height / 2));
            card->addChild(look);
            party::animateForever(look, hero->look.c_str());
        }
        if (!message)
            continue;
        if (auto* name = dynamic_cast<ui::Text*>(message->getChildByName("Text")))
            name->setString(hero->name);
        auto* list = dynamic_cast<ui::ListView*>(message->getChildByName("ListView"));
        const int total = hero->totalBlood;
        // The division is done in double, since whole numbers would give 0 for anyone below full
        // blood: 45 of 60 becomes 75, and 1 of 3 is cut to 33. A total of 0 gives 0 without
        // dividing.
        int percent = total > 0 ? static_cast<int>(static_cast<double>(hero->blood) / total * 100) : 0;
        // Blood can be below zero after a last hit: -5 of 60 gives -8, which is shown as 0%.
        if (percent < 0)
            percent = 0;
        if (!list)
            continue;
        // The blood line goes in before the awards, so it is at the top even for a hero who earned
        // none.
        list->pushBackCustomItem(resultLine("Blood: " + std::to_string(percent) + "%"));
        for (const std::string& line : awardLines(hero->glory))
            list->pushBackCustomItem(resultLine(line));
    }
}
