// The host bridge: receiver registration, delivery of board events and the joined room, the calls that
// reach the host, buffer ownership of commands and the behaviour against a host that lacks a method.
#include "board/BluetoothJni.h"
#include "board/CCBluetooth.h"
#include "board/CCWebRTC.h"
#include "board/HostNatives.h"
#include "board/WebRTCJni.h"
#include "engine/Director.h"
#include "host/Host.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

// Array deallocations are watched so that a test can tell whether a command buffer was released.
namespace
{
// Held for comparison by address and never dereferenced. Tests set it back to null when they
// finish, because the allocator may hand the same address to an unrelated array later, whose
// release would then count as the watched one.
const void* watchedBuffer = nullptr;
// Latches: operator delete[] sets it and nothing there clears it, so a test must reset it before
// each call it watches.
bool watchedBufferFreed = false;
} // namespace

// These replacements must stand in the global namespace and take effect for the whole test
// program, not just for this file. They form a set: memory comes from malloc in both new[] forms
// and goes back through free, so replacing just one side would mix two allocators.
void* operator new[](std::size_t size)
{
    // malloc(0) may return null, which would look like exhausted memory here. Asking for one byte
    // gives an empty array a real address of its own.
    if (void* p = std::malloc(size == 0 ? 1 : size))
    {
        return p;
    }
    // This form may not return null, so failure has to leave as an exception. The nothrow form
    // below passes malloc's null on instead.
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete[](void* p) noexcept
{
    // The null test matters because watchedBuffer is null while nothing is watched; without it,
    // delete[] of a null pointer would match and raise the flag. The comparison is made before the
    // memory is freed.
    if (p != nullptr && p == watchedBuffer)
    {
        watchedBufferFreed = true;
    }
    std::free(p);
}
// A compiler may pick the sized form for a plain delete[] expression. Both this and the nothrow
// form forward to the unsized one, so the watch sees a release whichever form is called.
void operator delete[](void* p, std::size_t) noexcept
{
    operator delete[](p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    operator delete[](p);
}

namespace
{

using bluetooth_plugin::CCBluetooth;
using host::Host;
using host::JniMethodInfo;

// Keeps what each callback delivered, in order of arrival, with one vector per kind of event. A
// test can therefore check the number of deliveries as well as their content.
struct BoardRecorder : bluetooth_plugin::CCBluetoothDelegate
{
    void onTest(const char* text) override { texts.emplace_back(text); }
    void onDataResult(unsigned char* data, int length) override
    {
        lentPointers.push_back(data);
        // Copies the bytes out during the call, since the buffer is lent for that long. With
        // length 0 the range is empty and an empty message is stored, so the delivery still shows
        // in the count.
        messages.emplace_back(data, data + length);
    }
    void onConnectionStateResult(bool connected) override { connections.push_back(connected); }

    std::vector<std::string> texts;
    std::vector<std::vector<unsigned char>> messages;
    std::vector<const unsigned char*> lentPointers;
    std::vector<bool> connections;
};

struct RoomRecorder : webrtc_plugin::CCWebRTCDelegate
{
    void onConnectedToRTCRoom() override { ++joined; }
    int joined = 0;
};

class BridgeTest : public testing::Test
{
protected:
    // The director, the host and the two registered receivers are shared by all tests in the
    // process. Clearing the receivers matters most: they are raw pointers, and a test's recorders
    // live on its stack.
    void SetUp() override
    {
        engine::Director::reset();
        Host::instance().reset();
        board::registerHostNatives();
        setDelegateJni(nullptr);
        setRTCDelegateJni(nullptr);
    }
    void TearDown() override
    {
        // Read before the host is reset, so the counts describe what the test's own bridge calls
        // left behind. This makes every test in this fixture a leak check too, including those
        // that take an early exit because a method is missing.
        EXPECT_EQ(Host::instance().liveLocalRefs(), 0u) << "a local reference was not released";
        EXPECT_EQ(Host::instance().liveStringChars(), 0u) << "string characters were not released";
        setDelegateJni(nullptr);
        setRTCDelegateJni(nullptr);
        Host::instance().reset();
        engine::Director::reset();
    }

    // Allocates with new[] because sendCommand takes ownership and releases with delete[], which
    // the replaced operators above can observe. The caller must not free or read the buffer after
    // handing it over.
    static unsigned char* newBuffer(std::vector<unsigned char> bytes)
    {
        auto* buffer = new unsigned char[bytes.size()];
        std::memcpy(buffer, bytes.data(), bytes.size());
        return buffer;
    }

    Host& host_ = Host::instance();
};

TEST_F(BridgeTest, TheLastConstructedReceiverGetsTheBoardEvents)
{
    BoardRecorder first;
    BoardRecorder second;
    // Constructing a link is what registers its receiver, and a later construction replaces the
    // earlier registration. The order of these two lines therefore decides that second gets the
    // events.
    CCBluetooth firstLink(&first);
    CCBluetooth secondLink(&second);
    std::string error;
    ASSERT_TRUE(host_.sendDart("T20", error));
    ASSERT_TRUE(host_.sendTestText("3%20"));
    ASSERT_TRUE(host_.setBoardConnected(false));
    EXPECT_TRUE(first.messages.empty());
    EXPECT_TRUE(first.texts.empty());
    EXPECT_TRUE(first.connections.empty());
    ASSERT_EQ(second.messages.size(), 1u);
    // The receiver must get the same bytes that the host encodes for T20, while the test text
    // below arrives as it was sent, with "3%20" left undecoded by the bridge.
    EXPECT_EQ(second.messages[0], *Host::dartMessage("T20"));
    EXPECT_EQ(second.texts, std::vector<std::string>{"3%20"});
    EXPECT_EQ(second.connections, std::vector<bool>{false});
}

TEST_F(BridgeTest, ABoardMessageIsLoggedCopiedAndLentForTheCall)
{
    BoardRecorder receiver;
    CCBluetooth link(&receiver);
    // The capture starts after the link exists, so the exact list below holds the lines of the
    // message alone. Length 4 in it belongs to the bytes 06 01 02 00.
    darts_test::LogCapture log;
    ASSERT_TRUE(host_.sendChangeButton());
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"c++ notification", "c++ msg len:4", "bluetoorhDelegate->onResult"}));
    ASSERT_EQ(receiver.messages.size(), 1u);
    EXPECT_EQ(Host::hex(receiver.messages[0]), "06 01 02 00");

    // A zero-length message still reaches the receiver, with length 0.
    log.clear();
    ASSERT_TRUE(host_.sendBoardMessage({}));
    ASSERT_EQ(receiver.messages.size(), 2u);
    EXPECT_TRUE(receiver.messages[1].empty());
    EXPECT_TRUE(log.contains("c++ msg len:0"));

    log.clear();
    ASSERT_TRUE(host_.setBoardConnected(true));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"c++ onConnectionResult"});
    EXPECT_EQ(receiver.connections, std::vector<bool>{true});
}

TEST_F(BridgeTest, WithoutAReceiverEverythingIsDroppedSilently)
{
    darts_test::LogCapture log;
    std::string error;
    // The sends still return true: having no receiver is not a failure for the host. The empty log
    // shows that the bridge checks for a receiver before it writes its notification lines.
    EXPECT_TRUE(host_.sendDart("D5", error));
    EXPECT_TRUE(host_.sendTestText("1%1"));
    EXPECT_TRUE(host_.setBoardConnected(true));
    EXPECT_TRUE(host_.sendRoomJoined());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(BridgeTest, AReceiverThatGoesAwayWhileRegisteredEmptiesTheRegistration)
{
    BoardRecorder survivor;
    {
        BoardRecorder leaving;
        // Declared after the receiver, so it is destroyed first. As the death of a link keeps the
        // registration, it is the receiver's own destruction that empties it here.
        CCBluetooth link(&leaving);
        EXPECT_EQ(bluetooth_plugin::currentDelegate(), &leaving);
    }
    EXPECT_EQ(bluetooth_plugin::currentDelegate(), nullptr);
    std::string error;
    EXPECT_TRUE(host_.sendDart("S1", error)); // dropped, not delivered to the dead receiver

    // One that goes away while another is registered leaves that registration alone.
    CCBluetooth link(&survivor);
    {
        // Never handed to a link, so it is not the registered receiver, and its destructor must
        // compare before it clears anything.
        BoardRecorder other;
    }
    EXPECT_EQ(bluetooth_plugin::currentDelegate(), &survivor);
    EXPECT_TRUE(host_.sendDart("S1", error));
    // One message, not two: the first S1 was sent while nothing was registered and was not kept
    // for a later receiver.
    EXPECT_EQ(survivor.messages.size(), 1u);

    // A receiver held through a derived pointer and deleted (a rules object discarded).
    auto* discarded = new BoardRecorder();
    CCBluetooth discardedLink(discarded);
    delete discarded;
    // Registering the discarded receiver had replaced survivor. Its deletion leaves the
    // registration empty and does not fall back to the earlier receiver.
    EXPECT_EQ(bluetooth_plugin::currentDelegate(), nullptr);

    RoomRecorder room;
    {
        RoomRecorder leavingRoom;
        webrtc_plugin::CCWebRTC call(&leavingRoom);
    }
    EXPECT_EQ(webrtc_plugin::currentRTCDelegate(), nullptr);
    EXPECT_TRUE(host_.sendRoomJoined());
    EXPECT_EQ(room.joined, 0);
}

TEST_F(BridgeTest, DeletingTheLinkObjectKeepsTheRegistration)
{
    BoardRecorder receiver;
    auto link = std::make_unique<CCBluetooth>(&receiver);
    link.reset();
    EXPECT_EQ(bluetooth_plugin::currentDelegate(), &receiver);
}

TEST_F(BridgeTest, ScanningAsksTheHostOnlyWhileTheBoardIsNotConnected)
{
    BoardRecorder receiver;
    CCBluetooth link(&receiver);
    host_.setBoardPresent(true);
    // The link asks for the connection state first and requests the scan when the answer is no,
    // hence one call of each. The board answers on the director's next tick, not within this call.
    link.startLeScan();
    EXPECT_EQ(host_.countCalls("getBLeConnectState"), 1u);
    EXPECT_EQ(host_.countCalls("startLeScan"), 1u);
    engine::Director::getInstance()->tick(1.0 / 60);
    EXPECT_EQ(receiver.connections, std::vector<bool>{true});
    EXPECT_TRUE(CCBluetooth::getBLeConnectState());

    link.startLeScan();
    // The count is cumulative since the start of the test, so staying at 1 means that the second
    // request stopped at the state check. manualConnect below has no such check and goes out while
    // connected.
    EXPECT_EQ(host_.countCalls("startLeScan"), 1u); // connected: no second scan
    link.manualConnect();
    EXPECT_EQ(host_.countCalls("manualConnect"), 1u);
}

TEST_F(BridgeTest, CommandsReachTheHostExactlyAndTheirBuffersAreReleased)
{
    const std::vector<unsigned char> command = {0x24, 0x21, 0x06, 0x01, 0xFF, 0xFF, 0xFF, 0xFF,
                                                0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02};
    unsigned char* buffer = newBuffer(command);
    // Must be set before the call, because the buffer is already gone when sendCommand returns.
    watchedBuffer = buffer;
    watchedBufferFreed = false;
    CCBluetooth::sendCommand(buffer, 15);
    EXPECT_TRUE(watchedBufferFreed);
    ASSERT_EQ(host_.boardCommands().size(), 1u);
    EXPECT_EQ(host_.boardCommands()[0].bytes, command);

    // Only `length` bytes go out.
    CCBluetooth::sendCommand(newBuffer(command), 4);
    // The buffer still holds all 15 bytes; the length of 4 cuts the command after 24 21 06 01.
    ASSERT_EQ(host_.boardCommands().size(), 2u);
    EXPECT_EQ(Host::hex(host_.boardCommands()[1].bytes), "24 21 06 01");
    watchedBuffer = nullptr;
}

TEST_F(BridgeTest, AHostWithoutTheMethodGetsNothingAndTheBufferIsStillReleased)
{
    host_.removeMethod(host::kActivityClass, "sendCommand");
    unsigned char* buffer = newBuffer({0x24, 0x21});
    watchedBuffer = buffer;
    watchedBufferFreed = false;
    CCBluetooth::sendCommand(buffer, 2);
    EXPECT_TRUE(watchedBufferFreed);
    EXPECT_TRUE(host_.boardCommands().empty());
    EXPECT_TRUE(host_.calls().empty());
    watchedBuffer = nullptr;

    // The board is connected on purpose: the false answer below then comes from the missing method
    // and not from the board's state.
    host_.setBoardConnected(true);
    host_.removeMethod(host::kActivityClass, "getBLeConnectState");
    EXPECT_FALSE(CCBluetooth::getBLeConnectState());
    // Not knowing the state, the scan is asked for.
    CCBluetooth::startLeScan();
    EXPECT_EQ(host_.countCalls("startLeScan"), 1u);

    host_.removeMethod(host::kActivityClass, "startLeScan");
    host_.removeMethod(host::kActivityClass, "manualConnect");
    host_.clearCalls();
    CCBluetooth::startLeScan();
    CCBluetooth::manualConnect();
    EXPECT_TRUE(host_.calls().empty());
}

TEST_F(BridgeTest, ABadLengthSendsNothingButReleasesTheBuffer)
{
    unsigned char* buffer = newBuffer({0x24});
    watchedBuffer = buffer;
    watchedBufferFreed = false;
    CCBluetooth::sendCommand(buffer, -1);
    EXPECT_TRUE(watchedBufferFreed);
    EXPECT_TRUE(host_.boardCommands().empty());
    // A null buffer is refused even with a plausible length, and nothing reaches the host.
    CCBluetooth::sendCommand(nullptr, 15);
    EXPECT_TRUE(host_.boardCommands().empty());
    watchedBuffer = nullptr;
}

TEST_F(BridgeTest, TheVideoCallAndCameraReachTheActivityObject)
{
    RoomRecorder first;
    RoomRecorder second;
    webrtc_plugin::CCWebRTC firstCall(&first);
    webrtc_plugin::CCWebRTC secondCall(&second);
    host_.setRoomJoinDelay(1.5);
    // startConnect is a static call, so using secondCall does not choose who hears about the room.
    // second is told because it was registered last, and only when the 1.5 seconds have passed on
    // the director's clock; the host counts as in the call before that.
    secondCall.startConnect("room:42", true);
    EXPECT_TRUE(host_.isInCall());
    EXPECT_EQ(host_.roomId(), "room:42");
    engine::Director::getInstance()->tick(1.5);
    EXPECT_EQ(first.joined, 0);
    EXPECT_EQ(second.joined, 1);

    secondCall.switchRemoteScreen(true);
    EXPECT_TRUE(host_.isRemoteScreenMain());
    webrtc_plugin::CCWebRTC::intCamera(1);
    webrtc_plugin::CCWebRTC::switchCamera(0);
    EXPECT_TRUE(host_.isCameraPreviewOn());
    EXPECT_EQ(host_.previewCamera(), 0);
    webrtc_plugin::CCWebRTC::removeCamera();
    EXPECT_FALSE(host_.isCameraPreviewOn());
    secondCall.disConnect();
    EXPECT_FALSE(host_.isInCall());

    std::vector<std::string> described;
    for (const host::HostCall& call : host_.calls())
    {
        // Each of the six operations first fetches the activity object. Those fetches are left out
        // of the described list and counted separately below, six in all.
        if (call.method != "getActivityObj")
        {
            described.push_back(call.describe());
        }
    }
    EXPECT_EQ(described, (std::vector<std::string>{"startConnectWebRTC(\"room:42\", true)", "switchRemoteScreen(true)",
                                                   "initCamera(1)", "switchCamera(0)", "removeCamera()",
                                                   "remoteDisConnectWebRTC()"}));
    EXPECT_EQ(host_.countCalls("getActivityObj"), 6u);
}

TEST_F(BridgeTest, AMissingActivityObjectOrInstanceMethodStopsTheCall)
{
    host_.removeMethod(host::kActivityClass, "switchRemoteScreen");
    webrtc_plugin::CCWebRTC::switchRemoteScreen(true);
    // The activity object is fetched before the instance method is looked up, so this call is
    // recorded although the method is missing. The reference to the object must still be released,
    // which TearDown checks.
    EXPECT_EQ(host_.countCalls("getActivityObj"), 1u);
    EXPECT_FALSE(host_.isRemoteScreenMain());

    host_.removeMethod(host::kActivityClass, "getActivityObj");
    host_.clearCalls();
    webrtc_plugin::CCWebRTC::startConnect("room", false);
    EXPECT_TRUE(host_.calls().empty());
    EXPECT_FALSE(host_.isInCall());
}

} // namespace

namespace
{

TEST_F(BridgeTest, AStoredPictureBecomesTheImagePickerEventWithItsPath)
{
    std::vector<std::string> paths;
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "ImagePickerEvent",
        [&](engine::EventCustom* event) { paths.emplace_back(static_cast<const char*>(event->getUserData())); });
    host_.setPickerAnswer("/data/pictures/owner.png", 0.5);
    JniMethodInfo info;
    ASSERT_TRUE(host::JniHelper::getStaticMethodInfo(info, host::kImagePickerClass, "openPhoto", "()V"));
    host::JniHelper::callStaticVoidMethod(info);
    // getStaticMethodInfo hands its caller a local class reference. Without this release TearDown
    // would report it.
    host::JniHelper::deleteLocalRef(info.classID);
    EXPECT_TRUE(paths.empty());
    engine::Director::getInstance()->tick(0.5);
    EXPECT_EQ(paths, std::vector<std::string>{"/data/pictures/owner.png"});
}

} // namespace
