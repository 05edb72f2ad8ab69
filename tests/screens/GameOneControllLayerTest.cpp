// The 01 control bar: the change button's entrance, pulse and automatic change, what cancels the
// automatic change, the light restore, the button effects, the connection indicator, the award video, the
// option menu's round entry and dialogs, and the test entry.
#include "GameOneTest.h"

#include "engine/Sprite.h"
#include "games/DailogGameHelpLayer.h"
#include "games/DailogRoundSettingLayer.h"
#include "games/OptionLayer.h"
#include "games/VideoLayer.h"
#include "layouts/DailogRoundSettingLayerLayout.h"
#include "layouts/option_LayerLayout.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/TextField.h"

#include <climits>
#include <ostream>

using namespace engine;
using darts_test::GameOneScreen;
using host::BoardCommand;
namespace L = layouts::ZeroOneGameScene;
namespace C = layouts::ZeroOneGameControlLayer;

namespace
{

// Adds lookups under the control bar to the 01 screen fixture. Each helper searches the live node
// tree again on every call and keeps nothing between calls.
class ZeroOneBar : public GameOneScreen
{
protected:
    // Reading the sounds also uses them up: a second call counts just what played since the first.
    // That is why tests call sounds() bare beforehand, to drop what earlier steps left.
    int changeSounds()
    {
        int count = 0;
        for (const std::string& sound : sounds())
            count += sound == "audio/changeplayer.mp3";
        return count;
    }
    ui::Button* barButton(const char* path) const
    {
        return ui::findNode<ui::Button>(bar()->getChildByName(C::kRoot), path);
    }
    // Looks at direct children only. The button effects are added as sprites straight under their
    // button, so the count tells whether one is running.
    static int spriteChildren(Node* node)
    {
        int count = 0;
        for (Node* child : node->getChildren())
            count += dynamic_cast<Sprite*>(child) != nullptr;
        return count;
    }
    // Uses EXPECT because ASSERT macros need a void function. The result can therefore be null,
    // and callers must check it before use.
    OptionLayer* openMenu()
    {
        EXPECT_TRUE(tap(barButton(C::kBtnOption)));
        step(0.2);
        return findBelow<OptionLayer>(bar());
    }
};

TEST_F(ZeroOneBar, TheChangeButtonFliesInSettlesAndPulsesUntilTheTurnChanges)
{
    startGame(501, {player("Anna"), player("Ben")});
    for (const char* d : {"S1", "S1", "S1"})
        dart(d);
    ui::Button* button = changeButton();
    ASSERT_TRUE(button->isVisible());
    // The entrance starts at ten times the size, fully transparent and away from the button's
    // resting place. These checks must come before any step, while the start values still hold.
    EXPECT_FLOAT_EQ(button->getScale(), 10.0f);
    EXPECT_EQ(button->getOpacity(), 0);
    EXPECT_EQ(button->getPosition(), Vec2(960, 540));
    step(0.5);
    EXPECT_NEAR(button->getPositionX(), 1707.46f, 0.01f);
    EXPECT_NEAR(button->getPositionY(), 343.01f, 0.01f);
    EXPECT_EQ(button->getOpacity(), 255);
    step(0.2);
    EXPECT_NEAR(button->getScale(), 1.2f, 0.02f) << "the first pulse";

    // Without "AutoChange" it keeps pulsing, once a second, and nothing changes by itself.
    darts_test::LogCapture log;
    // The capture begins 0.7 s after the third dart, when the first pulse is already under way, so
    // ten seconds at one pulse a second log ten lines.
    step(10.0);
    EXPECT_TRUE(button->isVisible());
    EXPECT_GT(GameOneLogic::getInstance()->getDartCount(), 3);
    int pulses = 0;
    for (const std::string& line : log.lines())
        pulses += line == "changeBtnAnimation";
    EXPECT_EQ(pulses, 10);
    sounds();
    ASSERT_TRUE(tap(button));
    EXPECT_EQ(changeSounds(), 1);
    EXPECT_FALSE(button->isVisible());
    // A hidden button could still be pulsing unseen, so the schedule itself is checked too.
    EXPECT_FALSE(bar()->isScheduled(&GameControllLayerBase::changeBtnAnimation));
}

TEST_F(ZeroOneBar, WithAutoChangeTheTurnPassesFiveAndAHalfSecondsAfterTheButtonWasAskedFor)
{
    setAutoChange(true);
    startGame(501, {player("Anna"), player("Ben")});
    for (const char* d : {"S1", "S1", "S1"})
        dart(d);
    sounds();
    // 5.45 s and then 5.55 s bracket the change at 5.5 s.
    step(5.45);
    EXPECT_EQ(changeSounds(), 0);
    step(0.1);
    EXPECT_EQ(changeSounds(), 1);
    // Anna's three single ones leave her at 498, so 501 can only be the untouched score of the
    // next player.
    EXPECT_EQ(text(L::kPlayerTotalScore), "501") << "Ben's turn";
    EXPECT_FALSE(changeButtonShown());
    // Longer than the 5.5 s delay, so a timer that had started again by itself would show up as
    // another sound.
    step(6.0);
    EXPECT_EQ(changeSounds(), 0);
}

// Declared ahead because Cancel's function pointer takes the fixture, while the fixture in turn
// needs Cancel as its parameter type.
class WhatCancelsTheAutomaticChange;

struct Cancel
{
    const char* name;
    void (*apply)(WhatCancelsTheAutomaticChange&);
    double after; // seconds after the third dart
};

// GoogleTest finds this overload through the argument's type and prints the name in failure
// messages instead of the raw bytes.
void PrintTo(const Cancel& way, std::ostream* os)
{
    *os << way.name;
}

// The lambdas in the parameter table are not members of the fixture, so everything they call has
// to be public here.
class WhatCancelsTheAutomaticChange : public ZeroOneBar, public testing::WithParamInterface<Cancel>
{
public:
    using GameOneScreen::boardChange;
    using GameOneScreen::confirmOption;
    // A failed ASSERT leaves just this function. The test body carries on and its own checks still
    // run.
    void tapChange() { ASSERT_TRUE(tap(changeButton())); }
};

// Each way of ending (or taking back) the turn before the automatic change leaves exactly one change of
// player, or none for a take-back; nothing fires later.
TEST_P(WhatCancelsTheAutomaticChange, NothingFiresLater)
{
    const Cancel& way = GetParam();
    setAutoChange(true);
    startGame(501, {player("Anna"), player("Ben")});
    for (const char* d : {"S1", "S1", "S1"})
        dart(d);
    step(way.after);
    sounds();
    way.apply(*this);
    // Counting here also empties the sound list, so the check after the wait sees later changes
    // alone.
    const int changes = changeSounds();
    const std::string shown = text(L::kPlayerTotalScore);
    // Eight seconds outlast the 5.5 s delay even for the way applied earliest, 0.2 s after the
    // third dart.
    step(8.0);
    EXPECT_EQ(changeSounds(), 0) << "no change of player fires later";
    EXPECT_EQ(text(L::kPlayerTotalScore), shown);
    // An upper bound, since resetting the darts takes the turn back and makes no change of player,
    // while the other ways may make one.
    EXPECT_LE(changes, 1);
    EXPECT_FALSE(changeButtonShown());
}

// Every delay lies below 5.5 s, so the automatic change is still pending when the way is applied.
// The 0.2 s case falls inside the half-second entrance.
INSTANTIATE_TEST_SUITE_P(
    Ways, WhatCancelsTheAutomaticChange,
    testing::Values(
        Cancel{"TapOnTheButton", [](WhatCancelsTheAutomaticChange& test) { test.tapChange(); }, 1.0},
        Cancel{"BoardChangeButton", [](WhatCancelsTheAutomaticChange& test) { test.boardChange(); }, 2.0},
        // The turn changes while the button is still coming in.
        Cancel{"BoardChangeDuringTheEntrance", [](WhatCancelsTheAutomaticChange& test) { test.boardChange(); }, 0.2},
        Cancel{"OptionChangePlayer",
               [](WhatCancelsTheAutomaticChange& test) { test.confirmOption("btn_change_player"); }, 1.0},
        Cancel{"OptionResetDart",
               [](WhatCancelsTheAutomaticChange& test) { test.confirmOption("btn_reset_dart_count"); }, 1.0}),
    [](const testing::TestParamInfo<Cancel>& way) { return std::string(way.param.name); });

TEST_F(ZeroOneBar, OnlyTheLastLightRestoreRequestCounts)
{
    startGame(501, {player("Anna")});
    // Drops the commands sent while the game started, so that later reads hold just what this test
    // causes.
    newCommands();
    bar()->runLedScript(0.9f);
    step(0.2);
    bar()->runLedScript(0.9f);
    // The first request was due at 0.9 s and the second at 0.2 + 0.9 = 1.1 s. At 1.05 s nothing
    // may have been sent, which shows that the second replaced the first; at 1.15 s exactly one
    // command is there.
    step(0.85);
    EXPECT_TRUE(newCommands().empty());
    step(0.1);
    auto sent = newCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].kind, BoardCommand::Kind::LightCommand);
    step(2.0);
    EXPECT_TRUE(newCommands().empty());
}

TEST_F(ZeroOneBar, TheBoardConnectingShowsOnTheIndicatorAndTheSteadyLightsFollowTheSweep)
{
    startGame(501, {player("Anna")});
    ui::Button* state = barButton(C::kButtonState);
    EXPECT_TRUE(state->isEnabled());
    newCommands();
    host::Host::instance().setBoardConnected(true);
    // The indicator is a button whose enabled state means disconnected, so connecting disables it.
    EXPECT_FALSE(state->isEnabled());
    auto sent = newCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].kind, BoardCommand::Kind::LightScript);
    // 2.95 s and 3.05 s bracket the moment, three seconds after connecting, when the steady lights
    // replace the sweep.
    step(2.95);
    EXPECT_TRUE(newCommands().empty());
    step(0.1);
    sent = newCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(litNumbers(sent[0], 1, 0, 0), allNumbers());
    host::Host::instance().setBoardConnected(false);
    EXPECT_TRUE(state->isEnabled());
}

TEST_F(ZeroOneBar, TheButtonEffectsComeEveryEightSecondsAndGoWhenTheirAnimationEnds)
{
    startGame(501, {player("Anna")});
    ui::Button* option = barButton(C::kBtnOption);
    ui::Button* state = barButton(C::kButtonState);
    // The checks fall at 7.9, 8.05, 8.55 and 16.05 s: nothing yet, the first effect, its sprite
    // gone, and the second effect eight seconds after the first.
    step(7.9);
    EXPECT_EQ(spriteChildren(option), 0);
    step(0.15);
    EXPECT_EQ(spriteChildren(option), 1);
    EXPECT_EQ(spriteChildren(state), 1);
    step(0.5);
    EXPECT_EQ(spriteChildren(option), 0);
    EXPECT_EQ(spriteChildren(state), 0);
    step(7.5);
    EXPECT_EQ(spriteChildren(option), 1);
}

TEST_F(ZeroOneBar, TheAwardVideoPlaysAndRemovesItselfHalfASecondAfterItEnds)
{
    startGame(501, {player("Anna"), player("Ben")});
    for (const char* d : {"T20", "T20", "T20"})
        dart(d);
    EXPECT_EQ(bar()->getChildByName("VideoPlayer"), nullptr) << "the video starts on the next frame";
    frames(1);
    ASSERT_NE(bar()->getChildByName("VideoPlayer"), nullptr);
    // The two checks fall 0.45 s and 0.55 s after the video's playing time, on either side of the
    // half-second delay.
    step(ui::VideoPlayer::kPlayingTime + 0.45);
    EXPECT_NE(bar()->getChildByName("VideoPlayer"), nullptr);
    step(0.1);
    EXPECT_EQ(bar()->getChildByName("VideoPlayer"), nullptr);
}

// A video asked for on the third dart must not start after the turn was changed in the same frame.
TEST_F(ZeroOneBar, AChangeBeforeTheVideoStartsMeansNoVideo)
{
    startGame(501, {player("Anna"), player("Ben")});
    for (const char* d : {"T20", "T20", "T20"})
        dart(d);
    boardChange();
    // One frame is enough to start a video that is still wanted, so two frames would reveal it.
    frames(2);
    EXPECT_EQ(bar()->getChildByName("VideoPlayer"), nullptr);
}

TEST_F(ZeroOneBar, TheRoundEntryIsOfferedOnlyInRoundOne)
{
    startGame(501, {player("Anna")});
    OptionLayer* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    Node* root = menu->getChildByName(layouts::option_Layer::kRoot);
    EXPECT_TRUE(ui::findNode<ui::Button>(root, layouts::option_Layer::kBtnRoundSetting)->isEnabled());
    ASSERT_TRUE(tap("//bg"));
    frames(1);
    // With a single player, one change of turn ends the round, so the menu opens next in round
    // two.
    boardChange();
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // The menu was closed and opened again, so its root must be looked up anew; the earlier
    // pointer belongs to the first menu.
    root = menu->getChildByName(layouts::option_Layer::kRoot);
    auto* round = ui::findNode<ui::Button>(root, layouts::option_Layer::kBtnRoundSetting);
    EXPECT_FALSE(round->isEnabled());
    EXPECT_EQ(ui::findNode<ui::Text>(round, "Text")->getTextColor(), Color4B(100, 100, 100, 255));
}

TEST_F(ZeroOneBar, TheRoundDialogSetsTheLimitAndMarksTheChosenOne)
{
    startGame(501, {player("Anna")});
    ASSERT_NE(openMenu(), nullptr);
    ASSERT_TRUE(tap("//btn_round_setting"));
    step(0.25);
    auto* dialog = findBelow<DailogRoundSettingLayer>(bar());
    ASSERT_NE(dialog, nullptr);
    Node* root = dialog->getChildByName(layouts::DailogRoundSettingLayer::kRoot);
    auto button = [root](const char* path) { return ui::findNode<ui::Button>(root, path); };
    // The current limit is marked by disabling its button, so a disabled button here means chosen,
    // not unavailable.
    EXPECT_FALSE(button(layouts::DailogRoundSettingLayer::kButton15Round)->isEnabled()) << "501 plays 15 rounds";

    ASSERT_TRUE(tap(button(layouts::DailogRoundSettingLayer::kButtonInfinite)));
    // No limit is stored as INT_MAX, and the round display writes it as MAX rather than as a
    // number.
    EXPECT_EQ(GameOneLogic::getInstance()->getTotalRound(), INT_MAX);
    EXPECT_EQ(text(L::kRoundCount), "1/MAX");
    ASSERT_TRUE(tap(button(layouts::DailogRoundSettingLayer::kButton12Round)));
    // Go by the value and not by the constant's name: this button sets ten rounds.
    EXPECT_EQ(GameOneLogic::getInstance()->getTotalRound(), 10);
    EXPECT_EQ(text(L::kRoundCount), "1/10");
    EXPECT_FALSE(button(layouts::DailogRoundSettingLayer::kButton12Round)->isEnabled());
    EXPECT_TRUE(button(layouts::DailogRoundSettingLayer::kButtonInfinite)->isEnabled());

    ASSERT_TRUE(tap(button(layouts::DailogRoundSettingLayer::kButtonOk)));
    EXPECT_EQ(findBelow<DailogRoundSettingLayer>(bar()), nullptr);
    EXPECT_NE(findBelow<OptionLayer>(bar()), nullptr) << "the menu stays open under the dialog";
}

TEST_F(ZeroOneBar, HelpShowsTheZeroOnePicture)
{
    startGame(501, {player("Anna")});
    ASSERT_NE(openMenu(), nullptr);
    ASSERT_TRUE(tap("//btn_help"));
    auto* dialog = findBelow<DailogGameHelpLayer>(bar());
    ASSERT_NE(dialog, nullptr);
    auto* list = findBelow<ui::ListView>(dialog);
    ASSERT_NE(list, nullptr);
    // Stops the test if the list is empty, because the next line reads the first item.
    ASSERT_EQ(list->getItems().size(), 1u);
    EXPECT_EQ(list->getItems()[0]->getDescriptionTexture(), "Res/help/gamehelp_01game.png");
}

TEST_F(ZeroOneBar, TheTestEntryScoresItsTextAsADart)
{
    startGame(501, {player("Anna")});
    Node* root = bar()->getChildByName(C::kRoot);
    // The text is the multiplier, a percent sign and the number: 3 times 20 takes 60 from 501 and
    // leaves 441.
    ui::findNode<ui::TextField>(root, C::kTextEdit)->setString("3%20");
    // Calls the handler directly with the ENDED event instead of tapping, so the result does not
    // depend on the button being reachable by touch.
    bar()->BtnCallback(barButton(C::kBtnEnter), ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(remaining(0), 441);
    bar()->BtnCallback(barButton(C::kBtnTestChange), ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(GameOneLogic::getInstance()->getNowRound(), 2);
}

} // namespace
