// A whole two-player 301 game played from the board on the 01 screen, and the ways into a game that has
// already ended, none of which may change it or open the results twice.
#include "GameOneTest.h"

#include "core/AlertDailogLayer.h"
#include "core/DailogLayer.h"
#include "layouts/DailogLayerLayout.h"
#include "results/EndGameScene.h"
#include "shell/MainScene.h"

#include <ostream>

using namespace engine;
using darts_test::GameOneScreen;
using host::BoardCommand;
namespace L = layouts::ZeroOneGameScene;

namespace
{

const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kWhite(255, 255, 255, 255);

class ZeroOneGame : public GameOneScreen
{
public:
    using GameOneScreen::boardChange;
    using GameOneScreen::confirmOption;
    using GameOneScreen::dart;
    void settle(double seconds) { step(seconds); }
};

TEST_F(ZeroOneGame, TwoPlayers301FromTheBoardToTheResults)
{
    startGame(301, {player("Anna", 0, 1, 0), player("Ben")});
    newCommands();
    sounds();

    // --- Round 1, Anna (double out): T20 T20 T20, a ton 80.
    dart("T20");
    EXPECT_EQ(text(L::kPlayerTotalScore), "241");
    EXPECT_EQ(text("Panel_player/Layer_player/#0/Player_total_score"), "241");
    EXPECT_EQ(text(L::kFirstDart), "T-20");
    EXPECT_EQ(colour(L::kFirstDart), kRed);
    EXPECT_EQ(text(L::kSecondDart), "---");
    EXPECT_EQ(colour(L::kSecondDart), kWhite);
    EXPECT_EQ(text(L::kRoundTitleRows[0]), "R1");
    EXPECT_EQ(text(L::kRoundScoreRows[0]), "60");
    EXPECT_NE(screenChild("Bull"), nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/t20.mp3"});
    {
        // The hit number blinks at once; the steady frame of the new score follows 0.9 s later.
        auto sent = newCommands();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].kind, BoardCommand::Kind::LightScript);
        step(0.85);
        EXPECT_TRUE(newCommands().empty());
        step(0.05);
        sent = newCommands();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].kind, BoardCommand::Kind::LightCommand);
        EXPECT_EQ(litNumbers(sent[0], 1, 0, 0), allNumbers());
    }
    dart("T20");
    dart("T20");
    EXPECT_EQ(text(L::kPlayerTotalScore), "121");
    EXPECT_EQ(text(L::kRoundScoreRows[0]), "180");
    EXPECT_TRUE(changeButtonShown());
    EXPECT_TRUE(route().empty()) << "the turn is over";
    frames(1);
    auto* video = bar()->getChildByName("VideoPlayer");
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->getChildByName("videoPlayer")->getDescriptionText(), "video/Ton_80.mp4");
    dart("T20");
    EXPECT_EQ(remaining(0), 121) << "a fourth dart is ignored";

    // The board's change button: Ben's turn.
    boardChange();
    EXPECT_EQ(bannerText(L::kChangePlayerAnimation), "Ben THROW");
    EXPECT_EQ(text(L::kPlayerTotalScore), "301");
    EXPECT_EQ(text(L::kFirstDart), "---");
    EXPECT_FALSE(changeButtonShown());
    EXPECT_EQ(bar()->getChildByName("VideoPlayer"), nullptr) << "the change of player ends the video";
    EXPECT_EQ(screenChild("Bull"), nullptr);
    step(0.2);
    EXPECT_FLOAT_EQ(card(1)->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(card(0)->getScale(), 0.8f);
    EXPECT_EQ(part(L::kBg)->getDescriptionTexture(), "game_bg1.jpg");
    EXPECT_FALSE(part(L::kPanelOut)->isVisible()) << "Ben plays open out";

    // Ben (open out): an outer single, a double and the inner bull.
    dart("O20");
    dart("D20");
    dart("DB");
    EXPECT_EQ(text(L::kPlayerTotalScore), "191");
    EXPECT_EQ(text(L::kFirstDart), "S-20");
    EXPECT_EQ(colour(L::kFirstDart), kWhite);
    EXPECT_EQ(text(L::kSecondDart), "D-20");
    EXPECT_EQ(colour(L::kSecondDart), kGreen);
    EXPECT_EQ(text(L::kThirdDart), "D-B");
    EXPECT_EQ(colour(L::kThirdDart), kRed);
    ASSERT_NE(screenChild("Bull"), nullptr);
    EXPECT_FLOAT_EQ(screenChild("Bull")->getScale(), 3.0f);
    EXPECT_EQ(text(L::kRoundScoreRows[0]), "110");

    // The on-screen change button, once it has come in: round 2.
    step(0.6);
    ASSERT_TRUE(tap(changeButton()));
    EXPECT_EQ(text(L::kRoundCount), "2/10");
    EXPECT_EQ(text(L::kRoundTitleText), "回合 2");
    EXPECT_EQ(bannerText(L::kRoundAnimation), "Round 2");
    EXPECT_EQ(text(L::kPlayerTotalScore), "121");
    EXPECT_EQ(text(L::kRoundTitleRows[0]), "R1");
    EXPECT_EQ(text(L::kRoundScoreRows[0]), "180");
    EXPECT_EQ(text(L::kRoundTitleRows[1]), "R2");
    EXPECT_EQ(text(L::kRoundScoreRows[1]), "");
    EXPECT_TRUE(part(L::kPanelOut)->isVisible());
    EXPECT_EQ(text(L::kOutRule), "Double Out");
    EXPECT_EQ(route(), (std::vector<std::string>{"T-20", "T-11", "D-14"}));
    step(1.0);
    EXPECT_EQ(panel3Child(L::kRoundAnimation), nullptr);
    EXPECT_EQ(bannerText(L::kChangePlayerAnimation), "Anna THROW");

    // Round 2, Anna: T20 leaves 61, a two-dart route; T20 then leaves 1, a bust under double out.
    dart("T20");
    EXPECT_EQ(route(), (std::vector<std::string>{"T-15", "D-8"}));
    EXPECT_EQ(colour(std::string(L::kPanel3) + "/" + L::kHint + "/#1"), kGreen);
    setAutoChange(true);
    newCommands();
    sounds();
    dart("T20");
    EXPECT_EQ(remaining(0), 121);
    EXPECT_EQ(text(L::kPlayerTotalScore), "121");
    EXPECT_EQ(text(L::kRoundScoreRows[1]), "BUST");
    EXPECT_NE(screenChild("Bust"), nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/bust.mp3"});
    EXPECT_TRUE(newCommands().empty()) << "a bust on 1 sends no light script";
    EXPECT_TRUE(changeButtonShown());

    // With "AutoChange" the turn passes 5.5 s after the change button was asked for.
    step(5.4);
    EXPECT_GT(GameOneLogic::getInstance()->getDartCount(), 3);
    EXPECT_EQ(text(L::kPlayerTotalScore), "121");
    step(0.15);
    EXPECT_EQ(text(L::kPlayerTotalScore), "191");
    EXPECT_FALSE(changeButtonShown());
    EXPECT_EQ(screenChild("Bust"), nullptr);
    setAutoChange(false);

    // Ben: a board error blocks darts and the change button until OK.
    sounds();
    boardError();
    Node* box = screenChild(AlertDailogLayer::kName);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"audio/btn.mp3", "audio/error.mp3"}));
    boardError();
    EXPECT_TRUE(sounds().empty()) << "a second error shows nothing";
    dart("T20");
    boardChange();
    EXPECT_EQ(remaining(1), 191);
    EXPECT_EQ(GameOneLogic::getInstance()->getDartCount(), 1);
    step(0.3);
    ASSERT_TRUE(tap("//Button_ok"));
    frames(1);
    EXPECT_EQ(screenChild(AlertDailogLayer::kName), nullptr);
    dart("T20");
    EXPECT_EQ(remaining(1), 131);

    // The option menu's reset dart takes the turn back.
    confirmOption("btn_reset_dart_count");
    EXPECT_EQ(remaining(1), 191);
    EXPECT_EQ(text(L::kPlayerTotalScore), "191");
    EXPECT_EQ(text(L::kFirstDart), "---");
    frames(1);
    EXPECT_EQ(bar()->getChildByName("OptionLayer"), nullptr);
    dart("S1");
    dart("S1");
    dart("S1");
    EXPECT_EQ(remaining(1), 188);
    boardChange();

    // Round 3, Anna: T20, T11 leave 28, where only 14 lights; D14 finishes.
    dart("T20");
    dart("T11");
    EXPECT_EQ(route(), std::vector<std::string>{"D-14"});
    newCommands();
    step(0.9);
    {
        auto sent = newCommands();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(litNumbers(sent[0], 1, 0, 0), std::vector<int>{14});
    }
    sounds();
    dart("D14");
    EXPECT_EQ(remaining(0), 0);
    EXPECT_TRUE(GameOneLogic::getInstance()->IsGameOver());
    EXPECT_NE(screenChild("GameEnd"), nullptr);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"audio/finisheddart.mp3", "audio/finisheddart.mp3"}));
    {
        auto sent = newCommands();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].kind, BoardCommand::Kind::LightScript) << "the finishing sweep";
    }
    step(1.9);
    EXPECT_NE(screen(), nullptr);
    EXPECT_TRUE(newCommands().empty()) << "no steady frame follows the finishing sweep";
    step(0.15);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_TRUE(runningIs<EndGameScene>());
}

// Anna (open out) finishes in round 2: T20 T20 T20, Ben passes, T20 T20 S1.
void playToAnnasFinish(ZeroOneGame& test)
{
    for (const char* d : {"T20", "T20", "T20"})
        test.dart(d);
    test.boardChange();
    test.boardChange();
    test.settle(2.1); // the banners of round 2 come and go
    for (const char* d : {"T20", "T20", "S1"})
        test.dart(d);
}

struct WayIn
{
    const char* name;
    void (*apply)(ZeroOneGame&);
};

void PrintTo(const WayIn& way, std::ostream* os)
{
    *os << way.name;
}

class FinishedGame : public ZeroOneGame, public testing::WithParamInterface<WayIn>
{
};

// Whatever reaches a finished game in the 2.0 s before the results leaves it as it ended and opens the
// results exactly once.
TEST_P(FinishedGame, ChangesNothingAndTheResultsOpenOnce)
{
    startGame(301, {player("Anna"), player("Ben")});
    playToAnnasFinish(*this);
    ASSERT_TRUE(GameOneLogic::getInstance()->IsGameOver());
    const double finished = director()->getTotalTime();
    step(0.5);
    const size_t annasTurns = Context::mPlayerList[0].roundScores.size();
    const size_t bensTurns = Context::mPlayerList[1].roundScores.size();
    const std::string darts = text(L::kFirstDart) + text(L::kSecondDart) + text(L::kThirdDart);
    newCommands();
    sounds();

    GetParam().apply(*this);

    EXPECT_EQ(remaining(0), 0);
    EXPECT_EQ(remaining(1), 301);
    EXPECT_EQ(Context::mPlayerList[0].roundScores.size(), annasTurns) << "no turn saved again";
    EXPECT_EQ(Context::mPlayerList[1].roundScores.size(), bensTurns);
    EXPECT_EQ(text(L::kPlayerTotalScore), "0");
    EXPECT_EQ(text(L::kFirstDart) + text(L::kSecondDart) + text(L::kThirdDart), darts);
    EXPECT_EQ(panel3Child(L::kChangePlayerAnimation), nullptr) << "no next player announced";
    EXPECT_FALSE(changeButtonShown());
    for (const std::string& sound : sounds())
        EXPECT_NE(sound, "audio/changeplayer.mp3");
    for (const BoardCommand& command : newCommands())
        EXPECT_NE(command.kind, BoardCommand::Kind::LightCommand) << "the board keeps the finishing sweep";

    step(finished + 1.95 - director()->getTotalTime());
    EXPECT_NE(screen(), nullptr) << "the results follow 2.0 s after the finishing dart";
    step(0.1);
    ASSERT_TRUE(runningIs<EndGameScene>());
    Scene* results = scene();
    step(6.0);
    EXPECT_EQ(scene(), results) << "the results open once";
}

INSTANTIATE_TEST_SUITE_P(
    WaysIn, FinishedGame,
    testing::Values(WayIn{"Dart", [](ZeroOneGame& game) { game.dart("T20"); }},
                    WayIn{"BoardChangeButton", [](ZeroOneGame& game) { game.boardChange(); }},
                    WayIn{"OptionChangePlayer", [](ZeroOneGame& game) { game.confirmOption("btn_change_player"); }},
                    WayIn{"OptionResetDart", [](ZeroOneGame& game) { game.confirmOption("btn_reset_dart_count"); }}),
    [](const testing::TestParamInfo<WayIn>& way) { return std::string(way.param.name); });

// The round limit is reached through the on-screen change button: the game ends there, and the button,
// its pulse and any automatic change go with it.
TEST_F(ZeroOneGame, TheOnScreenChangeThatEndsTheLastRoundLeavesNoButtonBehind)
{
    setAutoChange(true);
    startGame(301, {player("Anna")});
    GameOneLogic::getInstance()->setTotalRound(1);
    for (const char* d : {"S1", "S1", "S1"})
        dart(d);
    step(0.6);
    ASSERT_TRUE(tap(changeButton()));
    ASSERT_TRUE(GameOneLogic::getInstance()->IsGameOver());
    EXPECT_FALSE(changeButtonShown());
    EXPECT_FALSE(bar()->isScheduled(&GameControllLayerBase::changeBtnAnimation));
    EXPECT_FALSE(bar()->isScheduled(&GameControllLayerBase::runAutoChangePlayer));
    EXPECT_EQ(Context::mPlayerList[0].roundScores.size(), 1u);
    step(2.1);
    EXPECT_TRUE(runningIs<EndGameScene>());
}

// The game ends by the board's change button while an automatic change is pending; that change must not
// fire into the finished game before the results open.
TEST_F(ZeroOneGame, APendingAutomaticChangeDoesNotReachTheFinishedGame)
{
    setAutoChange(true);
    startGame(301, {player("Anna"), player("Ben")});
    GameOneLogic::getInstance()->setTotalRound(1);
    boardChange();
    for (const char* d : {"S1", "S1", "S1"})
        dart(d);
    step(4.0); // the automatic change is due 1.5 s from here, the results 2.0 s from here
    ASSERT_TRUE(changeButtonShown());
    boardChange();
    ASSERT_TRUE(GameOneLogic::getInstance()->IsGameOver());
    sounds();
    step(1.9);
    EXPECT_NE(screen(), nullptr);
    EXPECT_EQ(Context::mPlayerList[0].roundScores.size(), 1u);
    EXPECT_EQ(Context::mPlayerList[1].roundScores.size(), 1u);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(panel3Child(L::kChangePlayerAnimation), nullptr);
    step(0.2);
    EXPECT_TRUE(runningIs<EndGameScene>());
}

// The automatic change itself ends the last round: it happens once and the results follow.
TEST_F(ZeroOneGame, TheAutomaticChangeThatEndsTheGameHappensOnce)
{
    setAutoChange(true);
    startGame(301, {player("Anna")});
    GameOneLogic::getInstance()->setTotalRound(1);
    for (const char* d : {"T20", "T20", "T20"})
        dart(d);
    step(5.6);
    ASSERT_TRUE(GameOneLogic::getInstance()->IsGameOver());
    EXPECT_EQ(Context::mPlayerList[0].roundScores.size(), 1u);
    EXPECT_EQ(Context::mPlayerList[0].glory.Ton80, 1);
    step(2.0);
    EXPECT_TRUE(runningIs<EndGameScene>());
}

} // namespace
