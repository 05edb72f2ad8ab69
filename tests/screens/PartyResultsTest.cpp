// The party results screens show, rank and leave by what the ending game hands them: with every party
// rules object empty, a handed-over outcome is what the screens show, the ranks go to the game's own
// writer, and home and again run the game's discard, restart and replay.
#include "SetupTestFixture.h"
#include "engine/Scene.h"
#include "games/party/BoxingGameLogic.h"
#include "games/party/RPGGameLogic.h"
#include "layouts/EndBoxingGameSceneLayout.h"
#include "results/EndBeyondTopGameScene.h"
#include "results/EndBoxingGameScene.h"
#include "results/EndRPGGameScene.h"
#include "shell/MainScene.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

#include <string>
#include <vector>

using namespace engine;

namespace
{

using Names = std::vector<std::string>;

// What the handed-over functions were called with, in order.
std::vector<std::string> gCalls;
std::vector<int> gRanks;
// The scene the handed-over replay made.
Scene* gReplayed = nullptr;

PartyLeaving recordedLeaving()
{
    PartyLeaving leaving;
    leaving.discard = [] { gCalls.push_back("discard"); };
    leaving.restart = [] { gCalls.push_back("restart"); };
    leaving.replay = []() -> Scene*
    {
        gCalls.push_back("replay");
        gReplayed = Scene::create();
        return gReplayed;
    };
    return leaving;
}

void recordRanks(const std::vector<int>& ranks)
{
    gCalls.push_back("ranks");
    gRanks = ranks;
}

class PartyResults : public setup_test::SetupScreenTest
{
protected:
    void SetUp() override
    {
        SetupScreenTest::SetUp();
        BoxingGameLogic::removeAllData();
        RPGGameLogic::removeAllData();
        gCalls.clear();
        gRanks.clear();
        gReplayed = nullptr;
    }
    void TearDown() override
    {
        BoxingGameLogic::removeAllData();
        RPGGameLogic::removeAllData();
        SetupScreenTest::TearDown();
    }
    Names lines(const std::string& listPath)
    {
        Names texts;
        if (auto* list = dynamic_cast<ui::ListView*>(find(listPath)))
            for (Node* item : list->getItems())
                texts.push_back(item->getDescriptionText());
        return texts;
    }
    // Home discards through the game and goes to the main menu; no replay.
    void expectHomeDiscards()
    {
        gCalls.clear();
        ASSERT_TRUE(tap("//Button_home"));
        settle();
        EXPECT_EQ(gCalls, Names{"discard"});
        EXPECT_NE(running<MainScene>(), nullptr);
    }
    // Again restarts through the game, then shows the game's replay scene.
    void expectAgainReplays()
    {
        gCalls.clear();
        ASSERT_TRUE(tap("//Button_again"));
        settle();
        EXPECT_EQ(gCalls, (Names{"restart", "replay"}));
        ASSERT_NE(gReplayed, nullptr);
        EXPECT_EQ(director()->getRunningScene(), gReplayed);
    }
};

TEST_F(PartyResults, BoxingShowsAndRanksTheHandedBoxers)
{
    BoxingOutcome outcome;
    outcome.boxers = {{2, "Mira", 3, 7}, {0, "Tom", 9, 1}, {5, "Ann", 3, 0}};
    outcome.writeRanks = recordRanks;
    outcome.leaving = recordedLeaving();
    run(EndBoxingGameScene::createScene(outcome));
    ASSERT_NE(running<EndBoxingGameScene>(), nullptr);
    EXPECT_EQ(gRanks, (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(textAt("//Player0_msg/Text"), "Mira");
    EXPECT_EQ(lines("//Player0_msg/ListView"), (Names{"Blood: 3", "Hit Count: 7"}));
    EXPECT_EQ(lines("//Player2_msg/ListView"), (Names{"Blood: 3", "Hit Count: 0"}));
    EXPECT_EQ(find("//Player2")->getDescriptionTexture(), "Res/endgame/1st.png") << "Tom, in the second card";
    EXPECT_EQ(find("//Player1")->getDescriptionTexture(), "");
    EXPECT_EQ(BoxingGameLogic::getInstance()->getPlayerCount(), 0) << "nothing was read from the rules";
    expectHomeDiscards();
}

TEST_F(PartyResults, RPGShowsTheHandedHeroesAndPlaysTheHandedAgain)
{
    RPGOutcome outcome;
    outcome.bossDead = true;
    outcome.heroes.push_back({false, "role7_blood_mid", "Mira", 150, 400, {}});
    outcome.heroes.push_back({true, "", "Tom", -5, 400, {}});
    outcome.heroes.back().glory.WH = 2;
    outcome.leaving = recordedLeaving();
    run(EndRPGGameScene::createScene(outcome));
    ASSERT_NE(running<EndRPGGameScene>(), nullptr);
    EXPECT_EQ(textAt("//WinText"), "Player Win");
    EXPECT_EQ(textAt("//Player0_msg/Text"), "Mira");
    EXPECT_EQ(lines("//Player0_msg/ListView"), Names{"Blood: 37%"});
    EXPECT_EQ(lines("//Player1_msg/ListView"), (Names{"Blood: 0%", "White Horse: 2"}));
    EXPECT_EQ(dynamic_cast<ui::Layout*>(find("//Panel/Player2"))->getBackGroundImageFile(),
              "Res/rpg/role/roledeath.png");
    EXPECT_FALSE(find("//Panel/Player3")->isVisible()) << "a slot without a hero";
    EXPECT_EQ(RPGGameLogic::getInstance()->getPlayerCount(), 0) << "nothing was read from the rules";
    expectAgainReplays();
}

TEST_F(PartyResults, BeyondTopShowsAndRanksTheHandedPlayers)
{
    BeyondTopOutcome outcome;
    outcome.players = {{"Anna", true, 2, 4, 14}, {"Guest", false, 13, 0, 13}};
    outcome.writeRanks = recordRanks;
    outcome.leaving = recordedLeaving();
    run(EndBeyondTopGameScene::createScene(outcome));
    ASSERT_NE(running<EndBeyondTopGameScene>(), nullptr);
    EXPECT_EQ(gRanks, (std::vector<int>{1, 2}));
    EXPECT_EQ(lines("//Player0_msg/ListView"), (Names{"Clear Point: 2", "Star : 4", "Total Point: 14"}));
    EXPECT_EQ(textAt("//Player1/Text"), "Guest");
    EXPECT_EQ(BeyondTopGameLogic::getInstance()->getPlayerCount(), 0) << "nothing was read from the rules";
    expectAgainReplays();
}

// Fault guarded: an outcome without a replay (a game that cannot be played again from its results) must
// leave the screen standing rather than hand the director no scene.
TEST_F(PartyResults, AgainWithoutAReplayStaysOnTheResults)
{
    BeyondTopOutcome outcome;
    outcome.players = {{"Anna", true, 0, 0, 0}};
    run(EndBeyondTopGameScene::createScene(outcome));
    ASSERT_TRUE(tap("//Button_again"));
    change();
    settle();
    EXPECT_NE(running<EndBeyondTopGameScene>(), nullptr);
    ASSERT_TRUE(tap("//Button_home"));
    settle();
    EXPECT_NE(running<MainScene>(), nullptr);
}

} // namespace
