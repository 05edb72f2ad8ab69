// The connection overlay: the board receiver and scan on entry, the state button, the connect sweep and the
// steady white that follows it, leaving during a sweep, and the board events it ignores.
#include "board/BleCtrlLayer.h"
#include "board/BluetoothJni.h"
#include "board/HostNatives.h"
#include "board/LEDDelegate.h"
#include "host/Host.h"
#include "layouts/BleStateLayerLayout.h"
#include "support/ScreenFixture.h"
#include "ui/Button.h"
#include "ui/FindNode.h"

#include <array>
#include <string>
#include <vector>

using namespace engine;
using host::BoardCommand;
using host::Host;
namespace L = layouts::BleStateLayer;

namespace
{

// Tests the overlay against a simulated board: a test changes the host's connection or sends it an
// event, advances time with step or frames, and then reads the recorded board commands, the state
// button or the current delegate. The host is a singleton shared by the tests, so it is reset
// before and after each one. Several tests clear the recorded commands after their setup, so that
// the indexes they check start at the first command of interest. The 3 seconds from a sweep to its
// white are checked from both sides of the limit.
class Overlay : public darts_test::ScreenTest
{
protected:
    void SetUp() override
    {
        // The reset and the registration come before a test creates its overlay, because the
        // overlay already deals with the link and the scan when it enters.
        ScreenTest::SetUp();
        Host::instance().reset();
        board::registerHostNatives();
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        Host::instance().reset();
    }

    // The returned pointer keeps nothing alive; it is good only while the shown scene holds the
    // layer.
    BleCtrlLayer* showOverlay()
    {
        BleCtrlLayer* layer = BleCtrlLayer::create();
        layer->setName("BleCtrlLayer");
        show(layer);
        return layer;
    }
    static ui::Button* stateButton(BleCtrlLayer* layer)
    {
        return ui::findNode<ui::Button>(layer->getChildByName(L::kRoot), L::kButtonState);
    }
    static const engine::RecentRecord<BoardCommand>& commands() { return Host::instance().boardCommands(); }
    // Compares the on flag and the three colour parts exactly, so a lit light of another colour
    // fails just as a dark one does.
    static bool allWhite(const host::BoardLights& lights)
    {
        for (const host::BoardLight& light : lights)
            if (light != host::BoardLight{true, 1, 1, 1})
                return false;
        return true;
    }
    // The steady all-white command that ends a sweep or leaves a menu.
    static bool isSteadyWhite(const BoardCommand& command)
    {
        // The size is tested before frames[0] is read, so a command without frames gives false
        // instead of a read past the end.
        return command.kind == BoardCommand::Kind::LightCommand && command.frames.size() == 1 &&
               allWhite(command.frames[0].lights);
    }
};

TEST_F(Overlay, OpenedWhileConnectedShowsTheLinkAndAsksForNoScan)
{
    // The link is set before the overlay exists, so this tests what entry does with it and not the
    // connection event.
    Host::instance().setBoardConnected(true);
    BleCtrlLayer* layer = showOverlay();
    ASSERT_NE(stateButton(layer), nullptr);
    EXPECT_FALSE(stateButton(layer)->isEnabled());
    EXPECT_EQ(Host::instance().countCalls("startLeScan"), 0u);
    EXPECT_EQ(bluetooth_plugin::currentDelegate(), layer);
}

TEST_F(Overlay, OpenedWhileDisconnectedScansAndBecomesTheReceiver)
{
    BleCtrlLayer* layer = showOverlay();
    EXPECT_TRUE(stateButton(layer)->isEnabled());
    EXPECT_EQ(Host::instance().countCalls("startLeScan"), 1u);
    EXPECT_EQ(bluetooth_plugin::currentDelegate(), layer);
}

TEST_F(Overlay, AConnectionSweepsThePairsAndTurnsWhiteThreeSecondsLater)
{
    BleCtrlLayer* layer = showOverlay();
    Host::instance().clearBoardCommands();
    Host::instance().setBoardConnected(true);
    EXPECT_FALSE(stateButton(layer)->isEnabled());

    ASSERT_EQ(commands().size(), 1u);
    const BoardCommand& sweep = commands()[0];
    ASSERT_EQ(sweep.kind, BoardCommand::Kind::LightScript);
    // The pairs go clockwise round a dartboard from 1 and end with 5 and 20, so the ten frames
    // light each number exactly once.
    const std::array<std::array<int, 2>, 10> pairs{
        {{1, 18}, {4, 13}, {6, 10}, {15, 2}, {17, 3}, {19, 7}, {16, 8}, {11, 14}, {9, 12}, {5, 20}}};
    ASSERT_EQ(sweep.frames.size(), pairs.size());
    for (size_t f = 0; f < pairs.size(); ++f)
    {
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_EQ(sweep.frames[f].duration, 3);
        for (int number = 1; number <= 20; ++number)
        {
            bool lit = number == pairs[f][0] || number == pairs[f][1];
            // Lights count from 0 and numbers from 1: number 20 is lights[19]. In frame 0 the
            // numbers 1 and 18 must be lit and the other 18 dark.
            const host::BoardLight& light = sweep.frames[f].lights[number - 1];
            EXPECT_EQ(light.on, lit) << "number " << number;
            if (lit)
            {
                EXPECT_EQ(light, (host::BoardLight{true, 1, 1, 1})) << "number " << number;
            }
        }
    }

    // 2.9 seconds stop just short of the white and 0.1 more reach it. The 5 seconds at the end
    // would reveal a white that repeats.
    step(2.9);
    EXPECT_EQ(commands().size(), 1u);
    step(0.1);
    ASSERT_EQ(commands().size(), 2u);
    EXPECT_TRUE(isSteadyWhite(commands()[1]));
    step(5.0);
    EXPECT_EQ(commands().size(), 2u);
}

TEST_F(Overlay, ADisconnectionEnablesTheButtonAndSendsNothing)
{
    Host::instance().setBoardConnected(true);
    BleCtrlLayer* layer = showOverlay();
    Host::instance().clearBoardCommands();
    Host::instance().setBoardConnected(false);
    EXPECT_TRUE(stateButton(layer)->isEnabled());
    step(4.0);
    EXPECT_TRUE(commands().empty());
}

// A second connection during a sweep must not let the first sweep's end cut the second one short.
TEST_F(Overlay, TwoConnectionsWithinTheSweepGiveOneWhiteAfterTheSecond)
{
    showOverlay();
    Host::instance().clearBoardCommands();
    Host::instance().setBoardConnected(true);
    // The first sweep starts at 0 s and the second at 2 s. The check at 4.9 s lies past the first
    // sweep's end at 3 s, and the single white is due at 5 s.
    step(2.0);
    Host::instance().setBoardConnected(false);
    Host::instance().setBoardConnected(true);
    ASSERT_EQ(commands().size(), 2u);
    EXPECT_EQ(commands()[1].kind, BoardCommand::Kind::LightScript);

    step(2.9);
    EXPECT_EQ(commands().size(), 2u) << "the first sweep's end still ran";
    step(0.1);
    ASSERT_EQ(commands().size(), 3u);
    EXPECT_TRUE(isSteadyWhite(commands()[2]));
    step(4.0);
    EXPECT_EQ(commands().size(), 3u);
}

TEST_F(Overlay, LeavingDuringASweepSendsWhiteOnceAndNothingLater)
{
    showOverlay();
    Host::instance().setBoardConnected(true);
    step(1.0);
    // Drops the sweep's own command, so that the white sent on leaving is entry 0.
    Host::instance().clearBoardCommands();

    director()->replaceScene(Scene::create());
    frames(2);
    ASSERT_EQ(commands().size(), 1u);
    EXPECT_TRUE(isSteadyWhite(commands()[0]));
    // The sweep had 2 seconds left when the scene went, so 4 seconds are enough to catch a second
    // white from its end.
    step(4.0);
    EXPECT_EQ(commands().size(), 1u);
}

TEST_F(Overlay, DartsChangeButtonTestTextsAndTouchesDoNothing)
{
    BleCtrlLayer* layer = showOverlay();
    Host::instance().clearBoardCommands();
    // Opening without a link has already asked for one scan, which would otherwise be counted
    // below.
    Host::instance().clearCalls();

    std::string error;
    EXPECT_TRUE(Host::instance().sendDart("T20", error)) << error;
    EXPECT_TRUE(Host::instance().sendChangeButton());
    EXPECT_TRUE(Host::instance().sendBoardError());
    EXPECT_TRUE(Host::instance().sendTestText("3%20"));
    // The state button shows the link; a finger on it asks for nothing.
    Vec2 centre = centreOf(stateButton(layer));
    press(centre);
    release(centre);
    step(1.0);

    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(Host::instance().countCalls("startLeScan"), 0u);
    EXPECT_TRUE(stateButton(layer)->isEnabled());
    EXPECT_EQ(bluetooth_plugin::currentDelegate(), layer);
}

TEST_F(Overlay, SendsBeforeItHasEnteredAScene)
{
    // No scene holds the layer here, so the RefPtr keeps it alive for the test.
    RefPtr<BleCtrlLayer> layer(BleCtrlLayer::create());
    LEDDelegate* led = LEDDelegate::getInstance();
    led->setAllLEDEnable(true);
    led->setAllLEDColor(1, 1, 1);
    layer->sendCommand(led->getLedCommand(), 15);
    ASSERT_EQ(commands().size(), 1u);
    EXPECT_TRUE(isSteadyWhite(commands()[0]));
}

// Board events after the overlay is gone must be dropped, not delivered to freed memory.
TEST_F(Overlay, AnOverlayDestroyedWhileItIsTheReceiverEmptiesTheRegistration)
{
    BleCtrlLayer* layer = showOverlay();
    ASSERT_EQ(bluetooth_plugin::currentDelegate(), layer);
    layer->removeFromParent();
    frames(1);
    EXPECT_EQ(bluetooth_plugin::currentDelegate(), nullptr);
    Host::instance().clearBoardCommands();
    // A delivered event would send a sweep at once and the white 3 seconds later; 4 seconds give
    // both the time to show up.
    Host::instance().setBoardConnected(true);
    step(4.0);
    EXPECT_TRUE(commands().empty());
}

} // namespace
