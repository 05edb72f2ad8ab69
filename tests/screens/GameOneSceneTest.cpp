// The 01 screen: what it shows on entry, the cards and pictures, the last five turns, dart texts and their
// effects, the round banners, the checkout route, the card shine, and the restart and home of the option
// menu.
#include "GameOneTest.h"

#include "core/DailogLayer.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "layouts/DailogLayerLayout.h"
#include "results/EndGameScene.h"
#include "shell/MainScene.h"
#include "ui/LayoutLoader.h"

#include <climits>
#include <fstream>
#include <ostream>

using namespace engine;
using darts_test::GameOneScreen;
namespace L = layouts::ZeroOneGameScene;

namespace
{

// Plays short 01 games through the fixture and reads the result back from the scene tree: texts,
// colours, textures, visibility and child nodes found by path or name. Most tests start a game,
// throw darts or pass the turn, then step the clock to just before and just after a deadline. Some
// call the screen's route methods directly, which allows routes the score would not give. Screen,
// rules object and player list share one game, so the restart, home and leaving tests also check
// which of them survives a scene change.
const Color4B kRed(255, 0, 0, 255);
const Color4B kGold(255, 210, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kWhite(255, 255, 255, 255);

class ZeroOneScreen : public GameOneScreen
{
protected:
    // Players are addressed by seat, counted from 0, which is also the child index in the card
    // layer's path.
    std::string iconPicture(int i) const
    {
        return textureOf("Panel_player/Layer_player/#" + std::to_string(i) + "/image_icon");
    }
    // A missing node yields a text no texture has, so the comparison fails with a readable message
    // instead of dereferencing null.
    std::string textureOf(const std::string& path) const
    {
        Node* node = part(path);
        return node ? node->getDescriptionTexture() : "<missing>";
    }
    // Anna alone plays 301 out in two turns: 180, then T20 T20 S1.
    void playAnnasGameOut()
    {
        // 301 - 180 = 121, and 60 + 60 + 1 = 121 finishes exactly under open out. With one player,
        // the change of turn leads straight back to Anna in round 2.
        startGame(301, {player("Anna")});
        for (const char* d : {"T20", "T20", "T20"})
            dart(d);
        boardChange();
        for (const char* d : {"T20", "T20", "S1"})
            dart(d);
        ASSERT_TRUE(GameOneLogic::getInstance()->IsGameOver());
    }
};

TEST_F(ZeroOneScreen, EntryShowsTheCardsTheFirstPlayerAndTheBannerChain)
{
    // Taken from a separate copy of the layout, because the first card on the screen is moved from
    // its place and could not serve as its own reference.
    const Vec2 cardPlace = []
    {
        Node* cards = ui::LayoutLoader::load("LayerPlayer2.csb");
        return cards->getChildByTag(0)->getPosition();
    }();
    startGame(301, {player("Anna"), player("Guest")});

    // The two-player layout: two cards, with names, scores and the slot pictures.
    ASSERT_NE(card(0), nullptr);
    // Two cards and no third show that the layout was picked by the number of players.
    ASSERT_NE(card(1), nullptr);
    EXPECT_EQ(card(2), nullptr);
    EXPECT_EQ(text("Panel_player/Layer_player/#0/Player_name"), "Anna");
    EXPECT_EQ(text("Panel_player/Layer_player/#1/Player_name"), "Guest1");
    EXPECT_EQ(text("Panel_player/Layer_player/#1/Player_total_score"), "301");
    EXPECT_EQ(iconPicture(0), "Res/selectplayer/VarorOzer_red_men.png");
    EXPECT_EQ(iconPicture(1), "Res/selectplayer/VarorOzer_blue_men.png");

    EXPECT_EQ(text(L::kTextGameName), "301");
    EXPECT_EQ(text(L::kPlayerTotalScore), "301");
    EXPECT_FLOAT_EQ(dynamic_cast<ui::Text*>(part(L::kPlayerTotalScore))->getFontSize(), 273.0f);
    EXPECT_EQ(text(L::kRoundTitleText), "回合 1");
    EXPECT_EQ(text(L::kRoundCount), "1/10");
    // Both players use the default rules, so none of the three rule panels has anything to tell.
    EXPECT_FALSE(part(L::kPanelIn)->isVisible());
    EXPECT_FALSE(part(L::kPanelOut)->isVisible());
    EXPECT_FALSE(part(L::kPanelBull)->isVisible());
    EXPECT_EQ(part(L::kBg)->getDescriptionTexture(), "game_bg0.jpg");

    // The first card is raised by 28 with its raised look.
    step(0.15);
    EXPECT_FLOAT_EQ(card(0)->getPositionY(), cardPlace.y + 28);
    EXPECT_FALSE(card(0)->getChildByName("image_front")->isVisible());
    EXPECT_TRUE(card(0)->getChildByName("image_fcous")->isVisible());

    // "Game Start" for a second, then the first player's banner for a second.
    EXPECT_EQ(bannerText(L::kRoundAnimation), "Game Start");
    // Together with the 0.15 s above this makes the full second of the first banner; the player's
    // banner must appear as it ends, not alongside it.
    step(0.85);
    EXPECT_EQ(panel3Child(L::kRoundAnimation), nullptr);
    EXPECT_EQ(bannerText(L::kChangePlayerAnimation), "Anna THROW");
    step(1.0);
    EXPECT_EQ(panel3Child(L::kChangePlayerAnimation), nullptr);

    // When the entry transition ended the board got the first player's steady lights.
    const auto& sent = host::Host::instance().boardCommands();
    // The log has not been emptied since the start, so its front is the first command the board
    // received in this game.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front().kind, host::BoardCommand::Kind::LightCommand);
    EXPECT_EQ(litNumbers(sent.front(), 1, 0, 0), allNumbers());
}

TEST_F(ZeroOneScreen, StoredPicturesAreClippedRoundAndMissingOnesFallBack)
{
    // The file only has to exist here: its content is no image. Mia's path below names a file that
    // is never written, which gives the fallback case.
    const std::string picture = FileUtils::getInstance()->getWritablePath() + "owner.png";
    std::ofstream(picture) << "not much of a picture";
    ASSERT_TRUE(SqlUtil::insertMaster("Karl", picture));
    ASSERT_TRUE(SqlUtil::insertGuest("Mia", FileUtils::getInstance()->getWritablePath() + "gone.png"));
    Player owner = player("Karl");
    owner.isMaster = true;
    startGame(501, {owner, player("Mia"), player("Guest"), player("Guest")});

    Node* ownerIcon = part("Panel_player/Layer_player/#0/image_icon");
    ASSERT_NE(ownerIcon, nullptr);
    // Keeps the first clipping child found; later ones do not replace it.
    ClippingNode* round = nullptr;
    for (Node* child : ownerIcon->getChildren())
        round = round ? round : dynamic_cast<ClippingNode*>(child);
    ASSERT_NE(round, nullptr);
    EXPECT_FLOAT_EQ(round->getScale(), 0.66f);
    EXPECT_FLOAT_EQ(round->getPositionX(), ownerIcon->getContentSize().width / 2);
    ASSERT_NE(round->getStencil(), nullptr);
    EXPECT_EQ(round->getStencil()->getDescriptionTexture(), "Res/selectplayer/icon_mask.png");
    // A stored guest whose picture is gone gets the slot picture; anonymous guests always do.
    EXPECT_EQ(iconPicture(1), "Res/selectplayer/VarorOzer_blue_men.png");
    EXPECT_EQ(iconPicture(2), "Res/selectplayer/VarorOzer_yellow_men.png");
    EXPECT_EQ(iconPicture(3), "Res/selectplayer/VarorOzer_green_men.png");
}

TEST_F(ZeroOneScreen, TheOwnerWithoutAPictureShowsTheOwnersDefault)
{
    ASSERT_TRUE(SqlUtil::insertMaster("Karl", ""));
    // The name alone does not make a player the owner in this test; the flag is set by hand, as
    // the player choice would otherwise do.
    Player owner = player("Karl");
    owner.isMaster = true;
    startGame(501, {owner});
    EXPECT_EQ(iconPicture(0), "Res/selectplayer/VarorOzer_master.png");
}

TEST_F(ZeroOneScreen, TheRowsShowTheLastFiveTurnsFillingFromTheTop)
{
    startGame(1501, {player("Anna")});
    // Round 1: T20 S5 and the turn ended early: 65. Round 2: a bust cannot happen at 1436, so three S1.
    dart("T20");
    dart("S5");
    boardChange();
    EXPECT_EQ(text(L::kRoundTitleRows[0]), "R1");
    EXPECT_EQ(text(L::kRoundScoreRows[0]), "65");
    EXPECT_EQ(text(L::kRoundTitleRows[1]), "R2");
    EXPECT_EQ(text(L::kRoundScoreRows[1]), "") << "a turn not yet thrown";
    EXPECT_EQ(text(L::kRoundTitleRows[2]), "") << "rows beyond the turns are left alone";
    // Five turns of one S1 each, rounds 2 to 6, after which round 7 is open.
    for (int round = 2; round <= 6; ++round)
    {
        dart("S1");
        boardChange();
    }
    // Round 7: the rows read R3 to R7.
    dart("D10");
    // Row k holds round k + 3: row 0 reads R3 and row 4 reads R7. Row 3 is therefore round 6 with
    // its single S1, and row 4 the running turn with D10, worth 20.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(text(L::kRoundTitleRows[k]), "R" + std::to_string(k + 3)) << "row " << k;
    EXPECT_EQ(text(L::kRoundScoreRows[3]), "1");
    EXPECT_EQ(text(L::kRoundScoreRows[4]), "20");
}

TEST_F(ZeroOneScreen, ABustTurnReadsBustInItsRow)
{
    startGame(301, {player("Anna", 0, 1, 0)});
    // Lifts the round limit, so the turns thrown here cannot end the game.
    GameOneLogic::getInstance()->setTotalRound(INT_MAX);
    for (int i = 0; i < 4; ++i)
    {
        for (const char* d : {"T20", "T20", "T20"})
            dart(d);
        boardChange();
        if (remaining(0) < 100)
            break;
    }
    // 301 - 180 = 121, then T20 T20 T1 leaves 1: a bust under double out.
    dart("T20");
    dart("T20");
    dart("T1");
    // A bust gives back everything the turn had scored, so the score returns to the 121 it began
    // with.
    EXPECT_EQ(remaining(0), 121);
    EXPECT_EQ(text(L::kRoundScoreRows[1]), "BUST");
    boardChange();
    EXPECT_EQ(text(L::kRoundScoreRows[1]), "BUST") << "the saved bust turn stays a bust";
}

// One row of the table: a dart, the bull rule it is thrown under, and what the screen must show
// for it.
struct DartLook
{
    const char* dart;
    // Handed to player() as its third option: 0 is 50/50, 1 is 25/50 and 2 is no bull.
    int bullRule;
    const char* text;
    Color4B colour;
    float effectScale; // 0: no effect
    // What the round row reads after this one dart, so it is also the dart's value: an SB gives 50
    // under rule 0, 25 under rule 1 and 0 under rule 2.
    int rowPoints;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// DartLook; failures then name the dart and the rule instead of raw bytes.
void PrintTo(const DartLook& look, std::ostream* os)
{
    *os << look.dart << " under bull rule " << look.bullRule;
}

// The fixture already brings the test base class, so only the parameter interface is added.
class DartTexts : public ZeroOneScreen, public testing::WithParamInterface<DartLook>
{
};

TEST_P(DartTexts, ShowTheirTextColourAndEffect)
{
    const DartLook& look = GetParam();
    startGame(501, {player("Anna", 0, 0, look.bullRule)});
    step(2.1); // the first player's banner would end the effect
    dart(look.dart);
    EXPECT_EQ(text(L::kFirstDart), look.text);
    EXPECT_EQ(colour(L::kFirstDart), look.colour);
    EXPECT_EQ(text(L::kRoundScoreRows[0]), std::to_string(look.rowPoints));
    Node* effect = screenChild("Bull");
    // The table writes 0 literally for darts without an effect, so the exact comparison is sound.
    // Such rows end here, since there is no node to measure.
    if (look.effectScale == 0)
    {
        EXPECT_EQ(effect, nullptr);
        return;
    }
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->getScale(), look.effectScale);
    EXPECT_EQ(effect->getPosition(), Vec2(1627, 841));
    // 1.95 s and then 2.05 s after the dart bracket the end of the effect.
    step(1.95);
    EXPECT_NE(screenChild("Bull"), nullptr);
    step(0.1);
    EXPECT_EQ(screenChild("Bull"), nullptr) << "the effect lasts 2.0 s";
}

// T15 and T14 mark the edge at which a triple gets an effect. Bulls get the larger one at scale 3,
// unless the no-bull rule turns them into a plain white dash worth nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, DartTexts,
    testing::Values(DartLook{"SB", 1, "S-B", kGold, 3.0f, 25}, DartLook{"SB", 0, "S-B", kGold, 3.0f, 50},
                    DartLook{"DB", 0, "D-B", kRed, 3.0f, 50}, DartLook{"DB", 2, "-", kWhite, 0, 0},
                    DartLook{"SB", 2, "-", kWhite, 0, 0}, DartLook{"T20", 0, "T-20", kRed, 2.0f, 60},
                    DartLook{"T15", 0, "T-15", kRed, 2.0f, 45}, DartLook{"T14", 0, "T-14", kRed, 0, 42},
                    DartLook{"D7", 0, "D-7", kGreen, 0, 14}, DartLook{"O5", 0, "S-5", kWhite, 0, 5}));

TEST_F(ZeroOneScreen, TheNextPlayersBannerEndsTheLastDartsEffect)
{
    startGame(501, {player("Anna"), player("Ben")});
    dart("T20");
    ASSERT_NE(screenChild("Bull"), nullptr);
    // No time passes between the dart and the change, so the effect cannot have run out by itself;
    // the change must have removed it.
    boardChange();
    EXPECT_EQ(screenChild("Bull"), nullptr);
}

TEST_F(ZeroOneScreen, ANewRoundIsAnnouncedThenItsFirstPlayer)
{
    startGame(501, {player("Anna"), player("Ben"), player("Cleo")});
    // Lets the two entry banners, one second each, run out, so that the banners read below come
    // from the changes of turn.
    step(2.1);
    boardChange();
    boardChange();
    EXPECT_EQ(bannerText(L::kChangePlayerAnimation), "Cleo THROW");
    // The third change wraps from Cleo back to Anna and so opens round 2; the two before it stayed
    // within round 1.
    boardChange();
    EXPECT_EQ(bannerText(L::kRoundAnimation), "Round 2");
    EXPECT_EQ(text(L::kRoundCount), "2/15");
    EXPECT_EQ(part(L::kBg)->getDescriptionTexture(), "game_bg0.jpg");
    // Still showing at 0.95 s and gone at 1.05 s; only then is the player announced.
    step(0.95);
    EXPECT_NE(panel3Child(L::kRoundAnimation), nullptr);
    step(0.1);
    EXPECT_EQ(panel3Child(L::kRoundAnimation), nullptr);
    EXPECT_EQ(bannerText(L::kChangePlayerAnimation), "Anna THROW");

    // The count is redrawn at once, without a change of turn, and an unlimited game reads MAX
    // instead of the number.
    GameOneLogic::getInstance()->setTotalRound(INT_MAX);
    EXPECT_EQ(text(L::kRoundCount), "2/MAX");
}

TEST_F(ZeroOneScreen, AQuickSecondBannerKeepsItsWholeSecond)
{
    startGame(501, {player("Anna")});
    step(2.1);
    boardChange();
    // Round 2's banner starts at 0 s and would end at 1.0 s; round 3's starts at 0.6 s and ends at
    // 1.6 s. The checks fall at 1.2 s, after the old deadline, and at 1.7 s, after the new one.
    step(0.6);
    boardChange(); // round 3 while the banner of round 2 still shows
    step(0.6);
    EXPECT_EQ(bannerText(L::kRoundAnimation), "Round 3") << "the older banner's end must not take the new one";
    step(0.5);
    EXPECT_EQ(panel3Child(L::kRoundAnimation), nullptr);
    EXPECT_EQ(bannerText(L::kChangePlayerAnimation), "Anna THROW");
}

TEST_F(ZeroOneScreen, TheRulePanelsShowOnlyRulesOtherThanTheDefault)
{
    // The three options are in, out and bull. Anna differs from the default in all of them, Ben
    // only in the last two, so the change of player must hide the in panel again.
    startGame(501, {player("Anna", 1, 2, 1), player("Ben", 0, 1, 2)});
    EXPECT_TRUE(part(L::kPanelIn)->isVisible());
    EXPECT_EQ(text(L::kInRule), "Double In");
    EXPECT_EQ(text(L::kOutRule), "Master Out");
    EXPECT_EQ(text(L::kBullRule), "25/50");
    boardChange();
    EXPECT_FALSE(part(L::kPanelIn)->isVisible());
    EXPECT_EQ(text(L::kOutRule), "Double Out");
    EXPECT_EQ(text(L::kBullRule), "No Bull");
}

TEST_F(ZeroOneScreen, TheRouteLoadsTheLayoutOfItsLengthAndAHiddenRouteStaysInPlace)
{
    startGame(501, {player("Anna")});
    // A Hint is an area and a value: area 3 with 15 is T-15, area 2 with 8 is D-8. The route shows
    // only once setIsShow(true) is called on it.
    GameOneHint two({Hint(3, 15), Hint(2, 8)});
    two.setIsShow(true);
    screen()->showHint(MyUtility::BULL_50_50, &two);
    Node* shown = panel3Child(L::kHint);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getPosition(), Vec2(0, 880));
    EXPECT_EQ(route(), (std::vector<std::string>{"T-15", "D-8"}));
    EXPECT_FALSE(shown->getChildByTag(2)->isVisible()) << "the third text of the two-dart layout stays hidden";
    // The position of the first text, compared with a fresh copy, tells that the two-dart layout
    // was the one loaded.
    EXPECT_EQ(shown->getChildByTag(0)->getPositionX(),
              ui::LayoutLoader::load("LayerHint2.csb")->getChildByTag(0)->getPositionX());

    // Holds a dart but is not marked to be shown, so the panel must disappear although the route
    // is not empty.
    GameOneHint none({Hint(2, 20)});
    screen()->showHint(MyUtility::BULL_50_50, &none);
    EXPECT_EQ(panel3Child(L::kHint), shown) << "hidden, not removed";
    EXPECT_FALSE(shown->isVisible());

    // A route of another length after a hidden one must be visible again and hold a single text.
    GameOneHint one({Hint(4, 50)});
    one.setIsShow(true);
    screen()->showHint(MyUtility::BULL_25_50, &one);
    EXPECT_EQ(route(), std::vector<std::string>{"D-B"});
    EXPECT_EQ(colour(std::string(L::kPanel3) + "/" + L::kHint + "/#0"), kRed);
}

TEST_F(ZeroOneScreen, RouteDartTexts)
{
    // getHintText belongs to the screen, so a game has to be running even though its score plays
    // no part.
    startGame(501, {player("Anna")});
    struct Case
    {
        int area;
        int value;
        MyUtility::Bull_Eye rule;
        const char* text;
    };
    // Areas 1, 2 and 3 give the S, D and T prefixes, and 4 and 5 are the two bulls, whose text
    // depends on the rule. The edges are area 0, a dash; area 6, which keeps the dash and value
    // but has no prefix; and -1, which gives an empty text.
    const Case cases[] = {
        {0, 0, MyUtility::BULL_50_50, "-"},     {1, 7, MyUtility::BULL_50_50, "S-7"},
        {2, 16, MyUtility::BULL_50_50, "D-16"}, {3, 20, MyUtility::BULL_50_50, "T-20"},
        {4, 50, MyUtility::BULL_50_50, "BULL"}, {4, 50, MyUtility::BULL_25_50, "D-B"},
        {4, 50, MyUtility::NO_BULL, "-"},       {5, 25, MyUtility::BULL_50_50, "BULL"},
        {5, 25, MyUtility::BULL_25_50, "S-B"},  {5, 25, MyUtility::BULL_25_25, "-"},
        {6, 9, MyUtility::BULL_50_50, "-9"},    {-1, 1, MyUtility::BULL_50_50, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screen()->getHintText(c.rule, Hint(c.area, c.value)), c.text) << c.area << " " << c.value;
}

TEST_F(ZeroOneScreen, AfterTenMinutesEachCardCarriesOneShine)
{
    startGame(501, {player("Anna"), player("Ben")});
    // Long enough for an effect that repeats to pile up nodes if finished ones were not taken
    // away.
    step(600.0);
    for (int i = 0; i < 2; ++i)
    {
        Node* background = part("Panel_player/Layer_player/#" + std::to_string(i) + "/Image_bg");
        ASSERT_NE(background, nullptr);
        // Counts the sprites directly under the card's background; more than one would mean shines
        // accumulate, none that the shine is absent.
        int shines = 0;
        for (Node* child : background->getChildren())
            shines += dynamic_cast<Sprite*>(child) != nullptr;
        EXPECT_EQ(shines, 1) << "card " << i;
    }
}

TEST_F(ZeroOneScreen, RestartFromTheOptionMenuRebuildsTheScreenWithAFade)
{
    startGame(501, {player("Anna"), player("Ben")});
    dart("T20");
    // Kept only for comparing addresses; the old screen is gone after the fade and must not be
    // used through this pointer.
    GameOneScene* before = screen();
    confirmOption("btn_restart_game");
    // The score is reset at once, before the fade has even begun.
    EXPECT_EQ(remaining(0), 501);
    frames(1);
    ASSERT_NE(director()->getTransition(), nullptr) << "a fade";
    EXPECT_FLOAT_EQ(director()->getTransition()->getDuration(), 0.4f);
    // Just past the 0.4 s fade, when the new screen has become the running scene.
    step(0.45);
    GameOneScene* after = screen();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(text(L::kPlayerTotalScore), "501");
    EXPECT_EQ(text(L::kFirstDart), "---");
    EXPECT_EQ(bannerText(L::kRoundAnimation), "Game Start");
    // The new screen is the one the rules object speaks to.
    dart("T19");
    // 501 - 57 = 444; a rules object still tied to the old screen would leave the new one at 501.
    EXPECT_EQ(text(L::kPlayerTotalScore), "444");
}

// The finishing dart used to stay "---" in its box until the results opened.
TEST_F(ZeroOneScreen, TheFinishingDartIsShownLikeEveryOtherDart)
{
    playAnnasGameOut();
    EXPECT_EQ(text(L::kFirstDart), "T-20");
    EXPECT_EQ(text(L::kSecondDart), "T-20");
    EXPECT_EQ(text(L::kThirdDart), "S-1");
    // Still within the 2.0 s between the finishing dart and the results.
    step(1.5);
    EXPECT_EQ(text(L::kThirdDart), "S-1") << "until the results open";
}

// A restart confirmed in the end delay would throw the finished game away, its results never shown nor
// stored: it is refused and the results open on time.
TEST_F(ZeroOneScreen, ARestartDuringTheEndDelayIsRefusedAndTheResultsOpen)
{
    playAnnasGameOut();
    // Confirming takes about half a second more, so the restart arrives at roughly 1.7 s, inside
    // the 2.0 s delay. The further second below then passes the deadline.
    step(1.2);
    confirmOption("btn_restart_game");
    EXPECT_EQ(remaining(0), 0);
    step(1.0);
    EXPECT_TRUE(runningIs<EndGameScene>());
}

// A restart just before a pending automatic change: the old bar lives on through the fade, and its
// automatic change must not skip the first player of the restarted game.
TEST_F(ZeroOneScreen, ARestartCancelsThePendingAutomaticChange)
{
    setAutoChange(true);
    startGame(501, {player("Anna"), player("Ben")});
    // The third dart ends the turn and starts the 5.5 s countdown of the automatic change.
    for (const char* d : {"S1", "S1", "S1"})
        dart(d);
    step(4.7);
    confirmOption("btn_restart_game"); // at 5.2 s; the automatic change was due at 5.5 s
    // Runs well past the old deadline and the fade. Had the change still fired, the T20 below
    // would have been Ben's and left seat 1 at 441.
    step(3.0);
    dart("T20");
    EXPECT_EQ(remaining(0), 441) << "Anna throws first in the restarted game";
    EXPECT_EQ(remaining(1), 501);
}

TEST_F(ZeroOneScreen, HomeFromTheOptionMenuDiscardsTheGameAndShowsTheMainMenu)
{
    startGame(501, {player("Anna"), player("Ben")});
    // Leaves a game with points on it, so that there is something to discard.
    dart("T20");
    dart("T20");
    dart("T20");
    confirmOption("btn_back_mainview");
    // Without a fade the menu has to be running after two frames.
    frames(2);
    EXPECT_TRUE(runningIs<MainScene>());
    EXPECT_EQ(director()->getTransition(), nullptr) << "no fade";
    // A fresh rules object: the old game is gone.
    EXPECT_EQ(GameOneLogic::getInstance()->getPlayerCount(), 0);
}

// The rules object lives on after its screen (the results read it); calls into it must not reach the
// screen or bar that left.
TEST_F(ZeroOneScreen, TheRulesObjectNoLongerSpeaksToAScreenThatLeft)
{
    startGame(501, {player("Anna")});
    // Replaces the 01 screen while its game is unfinished; the frames let the old scene leave
    // before the rules object is called.
    director()->replaceScene(Scene::create());
    frames(2);
    ASSERT_EQ(screen(), nullptr);
    GameOneLogic* rules = GameOneLogic::getInstance();
    // Each of these calls would normally update the screen, the bar or both: the round count, a
    // board state, a T20, a change of turn, a turn taken back and a restart.
    rules->setTotalRound(8);
    rules->onConnectionStateResult(true);
    rules->calculateScore(3, 20);
    rules->changePlayer();
    rules->reThrowDart();
    rules->reStartInGaming();
    // Gives anything the calls may have scheduled time to run.
    step(1.0);
    // There is no value to compare: reaching this line without a crash is the result.
    SUCCEED();
}

} // namespace
