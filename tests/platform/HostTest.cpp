// The host stand-in: board messages from dart names, light decoding, the method table and JNI helper,
// local references, and the delivery of scans, pictures and the video room through registered natives.
#include "host/Host.h"
#include "engine/Director.h"
#include "host/JniHelper.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using host::Host;
using host::JniHelper;
using host::JniMethodInfo;

namespace
{

// What the test natives saw.
struct Seen
{
    std::vector<std::vector<unsigned char>> messages;
    std::vector<std::string> texts;
    std::vector<bool> connections;
    std::vector<std::string> pictures;
    int roomsJoined = 0;
};
// Shared by the natives below, which are plain functions without access to the fixture. SetUp
// replaces it with an empty one, so nothing carries over between tests.
Seen seen;

// Reads the array through the environment's own calls instead of the helper: first the length, to
// size the buffer, then one copy of that many bytes. An empty array gives an empty message, which
// still counts as received. The cast is needed because JNI bytes are signed.
void testNotification(host::JNIEnv* env, host::jobject, host::jbyteArray data)
{
    std::vector<unsigned char> bytes(static_cast<std::size_t>(env->GetArrayLength(data)));
    env->GetByteArrayRegion(data, 0, static_cast<host::jsize>(bytes.size()),
                            reinterpret_cast<host::jbyte*>(bytes.data()));
    seen.messages.push_back(bytes);
}
// The characters are only borrowed, so they are copied into the list before the release. A missing
// release would show up as a nonzero liveStringChars count.
void testText(host::JNIEnv* env, host::jobject, host::jstring text)
{
    const char* chars = env->GetStringUTFChars(text, nullptr);
    seen.texts.emplace_back(chars);
    env->ReleaseStringUTFChars(text, chars);
}
void testConnection(host::JNIEnv*, host::jobject, host::jboolean connected)
{
    seen.connections.push_back(connected == host::JNI_TRUE);
}
void testRoom(host::JNIEnv*, host::jobject)
{
    ++seen.roomsJoined;
}
void testPicture(host::JNIEnv* env, host::jobject, host::jstring path)
{
    seen.pictures.push_back(JniHelper::readString(path));
    (void)env;
}

class HostTest : public testing::Test
{
protected:
    void SetUp() override
    {
        engine::Director::reset();
        Host::instance().reset();
        seen = Seen{};
    }
    void TearDown() override
    {
        Host::instance().reset();
        engine::Director::reset();
    }

    // The tests call this themselves instead of SetUp doing it, so that some can first check what
    // happens with nothing registered. The natives are spread over three classes, and each count
    // passed must match its table.
    static void registerAll()
    {
        const host::JNINativeMethod activity[] = {
            {"notification", "([B)V", reinterpret_cast<host::NativeFunction>(&testNotification)},
            {"nativeCalledFromBluetoothManager", "(Ljava/lang/String;)V",
             reinterpret_cast<host::NativeFunction>(&testText)},
            {"nativeCalledonConnectionResult", "(Z)V", reinterpret_cast<host::NativeFunction>(&testConnection)},
        };
        JniHelper::registerNatives(host::kActivityClass, activity, 3);
        const host::JNINativeMethod base[] = {
            {"nativeCalledOnConnectedToRoom", "()V", reinterpret_cast<host::NativeFunction>(&testRoom)}};
        JniHelper::registerNatives(host::kActivityBaseClass, base, 1);
        const host::JNINativeMethod picker[] = {
            {"onImageSaved", "(Ljava/lang/String;)V", reinterpret_cast<host::NativeFunction>(&testPicture)}};
        JniHelper::registerNatives(host::kImagePickerClass, picker, 1);
    }

    static std::vector<unsigned char> bytes(const std::string& hex)
    {
        std::vector<unsigned char> out;
        std::string error;
        // A bad literal in a test is reported but does not stop it, because gtest's fatal
        // assertions cannot be used in a function that returns a value.
        EXPECT_TRUE(Host::parseHex(hex, out, error)) << error;
        return out;
    }

    // Looks the method up by class, name and signature, calls it and releases the class reference
    // from the lookup, so the tests can expect the count of live references to return to zero. A
    // failed lookup ends only this helper; the calling test goes on.
    static void callStatic(const char* className, const char* method, const char* signature,
                           const std::vector<host::JValue>& args = {})
    {
        JniMethodInfo info;
        ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, className, method, signature));
        JniHelper::callStaticVoidMethod(info, args);
        JniHelper::deleteLocalRef(info.classID);
    }

    // The array must live until the call has returned; only then is its reference released.
    static void sendCommand(const std::vector<unsigned char>& command)
    {
        host::jbyteArray array = JniHelper::newByteArray(command.data(), static_cast<int>(command.size()));
        callStatic(host::kActivityClass, "sendCommand", "([B)V", {array});
        JniHelper::deleteLocalRef(array);
    }
};

} // namespace

// A message is two fixed bytes, a block of sensor bits and a final check byte. For T20 the check
// is 06 ^ 02 ^ 10 ^ 05 = 11, and for D5 it is 06 ^ 02 ^ 01 ^ 05 = 00. The letter's case does not
// matter: "t20" gives the same bytes as "T20".
TEST_F(HostTest, DartNamesGiveTheBoardsExactHitMessages)
{
    struct Case
    {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"S1", "06 02 00 00 00 00 00 00 00 00 00 00 20 00 00 21"},
        {"T20", "06 02 10 00 00 00 00 00 00 00 00 00 00 00 00 11"},
        {"t20", "06 02 10 00 00 00 00 00 00 00 00 00 00 00 00 11"},
        {"D5", "06 02 01 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"SB", "06 02 00 00 00 40 00 00 00 00 00 00 00 00 00 41"},
        {"DB", "06 02 00 00 00 10 00 00 00 00 00 00 00 00 00 11"},
        {"O7", "06 02 00 00 00 00 04 00 00 00 00 00 00 00 00 05"},
        {"S7", "06 02 00 00 00 00 40 00 00 00 00 00 00 00 00 41"},
        {"O1", "06 02 00 00 00 00 00 00 00 00 00 00 80 00 00 81"},
        {"D18", "06 02 00 00 00 00 00 00 00 00 00 00 02 00 00 03"},
        {"T11", "06 02 00 00 08 00 00 00 00 00 00 00 00 00 00 09"},
    };
    for (const Case& c : cases)
    {
        auto message = Host::dartMessage(c.name);
        ASSERT_TRUE(message.has_value()) << c.name;
        EXPECT_EQ(Host::hex(*message), c.message) << c.name;
    }
    // Names must match exactly: the number runs from 1 to 20 without a leading zero or sign, so
    // "T05" and "S-1" are refused along with "T21", and a ring letter without a number is no
    // field.
    for (const char* bad : {"", "T0", "T21", "X5", "S", "T05", "D100", "M", "S-1", "BULL"})
    {
        EXPECT_FALSE(Host::dartMessage(bad).has_value()) << bad;
    }
}

// Checks the rules over the whole board instead of samples: 20 numbers in 4 rings plus the two
// bull fields make 82 messages.
TEST_F(HostTest, EveryScoringFieldHasItsOwnMessageWithOneSensorBitAndACheckByte)
{
    std::vector<std::vector<unsigned char>> all;
    for (int n = 1; n <= 20; ++n)
    {
        for (const char* ring : {"S", "T", "O", "D"})
        {
            all.push_back(*Host::dartMessage(ring + std::to_string(n)));
        }
    }
    all.push_back(*Host::dartMessage("SB"));
    all.push_back(*Host::dartMessage("DB"));
    for (const auto& message : all)
    {
        ASSERT_EQ(message.size(), 16u);
        int bits = 0;
        unsigned char check = 0;
        // The XOR runs over the first 15 bytes, leaving out the check byte itself, while sensor
        // bits are counted only in bytes 2 to 12. The fixed header bytes would otherwise add to
        // the count.
        for (int i = 0; i < 15; ++i)
        {
            check ^= message[static_cast<std::size_t>(i)];
            if (i >= 2 && i <= 12)
            {
                bits += __builtin_popcount(message[static_cast<std::size_t>(i)]);
            }
        }
        EXPECT_EQ(bits, 1) << Host::hex(message);
        EXPECT_EQ(message[15], check ^ 0x05) << Host::hex(message);
    }
    // std::unique merges only equal neighbours, so the list is sorted first. It returns the old
    // end exactly when no two fields share a message.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::unique(all.begin(), all.end()), all.end());
    EXPECT_EQ(Host::hex(Host::changeButtonMessage()), "06 01 02 00");
    auto error = Host::boardErrorMessage();
    ASSERT_EQ(error.size(), 16u);
    // The board error marks itself in bytes 13 and 14, outside the range where a hit has its
    // sensor bit, so the two cannot be mistaken for each other.
    EXPECT_EQ(error[13], 0x65);
    EXPECT_EQ(error[14], 0x72);
}

// Spaces between pairs are optional and both letter cases are accepted. The output vector is
// reused on purpose: each success must replace its contents, so parsing the empty string leaves it
// empty instead of still holding FF A0.
TEST_F(HostTest, HexParsingAcceptsPairsAndRejectsOddOrForeignDigits)
{
    std::vector<unsigned char> out;
    std::string error;
    EXPECT_TRUE(Host::parseHex("06 01 02 00", out, error));
    EXPECT_EQ(out, (std::vector<unsigned char>{6, 1, 2, 0}));
    EXPECT_TRUE(Host::parseHex("FFa0", out, error));
    EXPECT_EQ(out, (std::vector<unsigned char>{0xFF, 0xA0}));
    EXPECT_TRUE(Host::parseHex("", out, error));
    EXPECT_TRUE(out.empty());
    // Three digits cannot form pairs. The error says so, while a foreign digit is quoted by itself
    // in the message.
    EXPECT_FALSE(Host::parseHex("06 1", out, error));
    EXPECT_NE(error.find("odd"), std::string::npos);
    EXPECT_FALSE(Host::parseHex("0g", out, error));
    EXPECT_NE(error.find("'g'"), std::string::npos);
}

TEST_F(HostTest, LightCommandsAndScriptsAreDecodedIntoTheTwentyLights)
{
    // All white and on.
    auto white = Host::decodeCommand(bytes("24 21 06 01 FF FF FF FF FF FF FF FF FF FF 02"));
    // Fatal, because an invalid command may have no frame to read below. The check byte here is
    // 02: the ten FF bytes cancel each other in the XOR, leaving 24 ^ 21 ^ 06 ^ 01.
    ASSERT_EQ(white.kind, host::BoardCommand::Kind::LightCommand);
    for (const auto& light : white.frames.at(0).lights)
    {
        EXPECT_EQ(light.describe(), "white");
    }
    // Number 1 red in the low half of cell byte 1; 20 green in the high half of cell byte 10.
    auto mixed = Host::decodeCommand(bytes("24 21 06 01 0C 00 00 00 00 00 00 00 00 A0 AE"));
    ASSERT_EQ(mixed.kind, host::BoardCommand::Kind::LightCommand);
    // Ten cell bytes carry two lights each. The vector counts from zero, so index 0 is number 1,
    // index 19 is number 20 and index 17 is number 18.
    const auto& lights = mixed.frames.at(0).lights;
    EXPECT_EQ(lights[0].describe(), "red");
    EXPECT_EQ(lights[19].describe(), "green");
    EXPECT_EQ(lights[17].describe(), "off");
    // A two-frame script: 20 off for 8, then on (white) for 8.
    std::vector<unsigned char> script = {0x24, 0x21, 0x06, 0x03, 28};
    // Each frame is ten cell bytes and a duration. The 28 in the header is the length of the whole
    // script: 5 header bytes, 2 frames of 11 and the check byte. Adding a frame here means raising
    // it by 11.
    for (int frame = 0; frame < 2; ++frame)
    {
        for (int cell = 0; cell < 10; ++cell)
        {
            // 0x0F clears only the high half of the tenth cell, so number 20 goes dark while
            // number 19, in the low half, stays white.
            script.push_back(cell == 9 && frame == 0 ? 0x0F : 0xFF);
        }
        script.push_back(8);
    }
    // The check covers every byte before it, including the length, so it can only be computed once
    // the frames are in place.
    unsigned char check = 0;
    for (unsigned char b : script)
    {
        check ^= b;
    }
    script.push_back(check);
    auto blink = Host::decodeCommand(script);
    ASSERT_EQ(blink.kind, host::BoardCommand::Kind::LightScript);
    ASSERT_EQ(blink.frames.size(), 2u);
    EXPECT_FALSE(blink.frames[0].lights[19].on);
    // Number 5 stays lit in the first frame, which shows that the dark cell touches no other
    // light.
    EXPECT_TRUE(blink.frames[0].lights[4].on);
    EXPECT_TRUE(blink.frames[1].lights[19].on);
    EXPECT_EQ(blink.frames[1].duration, 8);

    // Wrong check byte, wrong length byte, wrong header: the board ignores them.
    for (const char* bad : {"24 21 06 01 FF FF FF FF FF FF FF FF FF FF 03", "24 21 06 03 07 02",
                            "25 21 06 01 FF FF FF FF FF FF FF FF FF FF 03", "24 21 06 01 FF 00"})
    {
        // Each input must be refused as a whole. The first is the all-white command with 03 in
        // place of its check byte 02. In the third the check byte is right for its bytes (25 ^ 21
        // ^ 06 ^ 01 = 03), so the header alone is the reason.
        EXPECT_EQ(Host::decodeCommand(bytes(bad)).kind, host::BoardCommand::Kind::Invalid) << bad;
    }
    // A script without frames is still valid: its length byte 6 counts all six bytes, and 24 ^ 21
    // ^ 06 ^ 03 ^ 06 = 06 matches the check.
    EXPECT_EQ(Host::decodeCommand(bytes("24 21 06 03 06 06")).kind, host::BoardCommand::Kind::LightScript);
}

// Recording and decoding are separate: a command the board cannot read is still stored and heads
// the report, but the lights listed under it come from the last valid one.
TEST_F(HostTest, SentCommandsAreRecordedAndTheReportShowsTheLastOne)
{
    EXPECT_EQ(Host::instance().lightsReport().substr(0, 5), "none\n");
    sendCommand(bytes("24 21 06 01 0C 00 00 00 00 00 00 00 00 A0 AE"));
    sendCommand(bytes("01 02 03")); // garbage leaves the lights as they were
    ASSERT_EQ(Host::instance().boardCommands().size(), 2u);
    const std::string report = Host::instance().lightsReport();
    EXPECT_EQ(report.substr(0, report.find('\n')), "01 02 03");
    EXPECT_NE(report.find("\n1 on red\n2 off\n"), std::string::npos);
    EXPECT_NE(report.find("\n20 on green"), std::string::npos);
    // The report is the command line plus 20 light lines with no newline at its end, so 21 lines
    // hold 20 newlines.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 20);
    ASSERT_EQ(Host::instance().callsTo("sendCommand").size(), 2u);
    EXPECT_EQ(Host::instance().callsTo("sendCommand")[1].describe(), "sendCommand(01 02 03)");
    EXPECT_EQ(Host::instance().liveLocalRefs(), 0u);
}

// A long session sends commands without end: only the latest are kept, the lights and the last script
// stay what the board shows, and the count of every command and call goes on (a clear leaves it).
TEST_F(HostTest, TheRecordsKeepOnlyTheLatestCommandsAndCallsAndCountEveryOne)
{
    Host& h = Host::instance();
    // The sum of both limits is enough to overflow each record, whichever of them is larger.
    const std::size_t sent = Host::kKeptBoardCommands + Host::kKeptCalls;
    // Each send adds one board command and one call, so both totals grow in step. Readable and
    // unreadable commands alternate, and both kinds count toward the limit.
    for (std::size_t i = 0; i < sent; ++i)
        sendCommand(bytes(i % 2 == 0 ? "01 02 03" : "24 21 06 01 0C 00 00 00 00 00 00 00 00 A0 AE"));
    // These two sends fix what the newest two entries are, whatever the loop ended on, and bring
    // both totals to sent + 2.
    sendCommand(bytes("24 21 06 03 06 06")); // an empty script
    sendCommand(bytes("24 21 06 01 0C 00 00 00 00 00 00 00 00 A0 AE"));
    EXPECT_EQ(h.boardCommands().size(), Host::kKeptBoardCommands);
    EXPECT_EQ(h.boardCommands().total(), sent + 2);
    EXPECT_EQ(h.calls().size(), Host::kKeptCalls);
    EXPECT_EQ(h.calls().total(), sent + 2);
    // countCalls looks only at the kept calls, so it stops at the limit; the total is what goes on
    // counting.
    EXPECT_EQ(h.countCalls("sendCommand"), Host::kKeptCalls);
    EXPECT_EQ(h.boardCommands().back().kind, host::BoardCommand::Kind::LightCommand);
    EXPECT_EQ(h.boardCommands()[h.boardCommands().size() - 2].kind, host::BoardCommand::Kind::LightScript);
    EXPECT_TRUE(h.lights()[0].on);
    EXPECT_TRUE(h.lastScript().empty());
    // indexAfter takes a total noted earlier and gives the position of the first entry that came
    // after it. With sent commands already taken, two are new, so the index is the size less 2.
    // For a total of 0 the first new entries are gone, and reading starts at the oldest one kept.
    EXPECT_EQ(h.boardCommands().indexAfter(sent), h.boardCommands().size() - 2);
    EXPECT_EQ(h.boardCommands().indexAfter(0), 0u) << "what was dropped cannot be taken";

    // A clear empties the records and the report but not the totals. A reader that noted sent + 2
    // before it therefore still finds the next command, now at index 0.
    h.clearBoardCommands();
    h.clearCalls();
    EXPECT_TRUE(h.boardCommands().empty());
    EXPECT_EQ(h.boardCommands().total(), sent + 2);
    EXPECT_EQ(h.lightsReport().substr(0, 5), "none\n");
    sendCommand(bytes("01 02 03"));
    EXPECT_EQ(h.boardCommands().indexAfter(sent + 2), 0u);
    EXPECT_EQ(h.calls().size(), 1u);
    // A reset, unlike a clear, sets the total back to 0. A larger number noted earlier then lies
    // beyond the total, and indexAfter answers 0 so that the reader misses nothing.
    h.reset();
    EXPECT_EQ(h.boardCommands().total(), 0u);
    EXPECT_EQ(h.boardCommands().indexAfter(sent), 0u) << "a count from before the reset takes all";
}

TEST_F(HostTest, LookupsFollowTheMethodTableAndARemovedRowIsNotFound)
{
    JniMethodInfo info;
    EXPECT_TRUE(JniHelper::getStaticMethodInfo(info, host::kActivityClass, "getCountry", "()Ljava/lang/String;"));
    Host::instance().setCountry("DE");
    // The string call also releases the class reference in info and the returned string: the count
    // below is zero although this test has deleted nothing. The boolean call does not, so its
    // callers delete the class reference themselves.
    EXPECT_EQ(JniHelper::callStaticStringMethod(info), "DE");
    EXPECT_EQ(Host::instance().liveLocalRefs(), 0u);

    // Wrong signature, wrong kind (instance vs static), wrong class: not found.
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, host::kActivityClass, "getCountry", "()V"));
    EXPECT_FALSE(
        JniHelper::getStaticMethodInfo(info, host::kActivityClass, "startConnectWebRTC", "(Ljava/lang/String;Z)V"));
    // The same class, name and signature that the static lookup just refused are found by the
    // instance lookup.
    EXPECT_TRUE(JniHelper::getMethodInfo(info, host::kActivityClass, "startConnectWebRTC", "(Ljava/lang/String;Z)V"));
    JniHelper::deleteLocalRef(info.classID);
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, host::kImagePickerClass, "getCountry", "()Ljava/lang/String;"));
    // A failed lookup clears info: the method and class from the successful one above are gone, so
    // a caller cannot go on to use stale values.
    EXPECT_EQ(info.methodID, 0u);
    EXPECT_EQ(info.classID, nullptr);

    // The method table can be changed for one test, and a reset restores its rows, so a removal
    // does not reach the next test.
    Host::instance().removeMethod(host::kActivityClass, "getBLeConnectState");
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, host::kActivityClass, "getBLeConnectState", "()Z"));
    Host::instance().reset();
    EXPECT_TRUE(JniHelper::getStaticMethodInfo(info, host::kActivityClass, "getBLeConnectState", "()Z"));
    JniHelper::deleteLocalRef(info.classID);
    EXPECT_EQ(Host::instance().liveLocalRefs(), 0u);
}

TEST_F(HostTest, ByteArraysHoldExactlyTheirBytesAndStringsRoundTrip)
{
    const unsigned char data[] = {1, 2, 3, 0xFF};
    // The source has four bytes but a length of 3 is given, so the 0xFF must not end up in the
    // array.
    host::jbyteArray array = JniHelper::newByteArray(data, 3);
    EXPECT_EQ(JniHelper::readBytes(array), (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(JniHelper::getEnv()->GetArrayLength(array), 3);
    host::jbyteArray empty = JniHelper::newByteArray(data, 0);
    EXPECT_EQ(JniHelper::getEnv()->GetArrayLength(empty), 0);
    // Copies of no bytes from or into an empty array (whose storage may be null) change nothing, and a
    // region past the end is refused.
    host::jbyte out[2] = {7, 7};
    JniHelper::getEnv()->GetByteArrayRegion(empty, 0, 0, out);
    JniHelper::getEnv()->SetByteArrayRegion(empty, 0, 0, out);
    JniHelper::getEnv()->GetByteArrayRegion(empty, 0, 1, out);
    // Start 2 and length 2 would end at 4 in an array of 3. The copy is refused as a whole, not
    // shortened, so out[0] keeps its 7 although byte 2 exists.
    JniHelper::getEnv()->GetByteArrayRegion(array, 2, 2, out);
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(JniHelper::readBytes(empty), std::vector<unsigned char>{});
    // Start 1 and length 2 end exactly at the array's length, which is the furthest a region may
    // reach.
    JniHelper::getEnv()->GetByteArrayRegion(array, 1, 2, out);
    EXPECT_EQ(out[0], 2);
    EXPECT_EQ(out[1], 3);
    // A negative length gives null and creates no reference, as the count of three below confirms.
    EXPECT_EQ(JniHelper::newByteArray(data, -1), nullptr);
    // The text contains a character that takes two bytes in UTF-8, so a round trip that treated
    // bytes as characters would show.
    host::jstring text = JniHelper::newString("k\xc3\xa4se");
    EXPECT_EQ(JniHelper::readString(text), "k\xc3\xa4se");
    EXPECT_EQ(Host::instance().liveLocalRefs(), 3u);
    for (host::jobject object : {array, empty, text})
    {
        JniHelper::deleteLocalRef(object);
    }
    // Deleting null must do nothing; in particular it must not upset the count, which is still
    // expected to be zero.
    JniHelper::deleteLocalRef(nullptr);
    EXPECT_EQ(Host::instance().liveLocalRefs(), 0u);
}

// A send reports whether it was delivered. It fails when no native is registered and when the
// dart's name is unknown, and in the second case the error quotes the name.
TEST_F(HostTest, BoardEventsReachTheRegisteredNativesOnly)
{
    std::string error;
    EXPECT_FALSE(Host::instance().sendDart("T20", error)); // nothing registered yet
    registerAll();
    EXPECT_TRUE(Host::instance().sendDart("T20", error));
    EXPECT_FALSE(Host::instance().sendDart("Q1", error));
    EXPECT_NE(error.find("Q1"), std::string::npos);
    EXPECT_TRUE(Host::instance().sendChangeButton());
    EXPECT_TRUE(Host::instance().sendBoardMessage({}));
    // The text arrives exactly as sent: the percent sequence is not decoded on the way.
    EXPECT_TRUE(Host::instance().sendTestText("3%20"));
    // Three messages from four attempts: T20, the change button and the empty one. The refused Q1
    // delivered nothing.
    ASSERT_EQ(seen.messages.size(), 3u);
    EXPECT_EQ(seen.messages[0], *Host::dartMessage("T20"));
    EXPECT_EQ(Host::hex(seen.messages[1]), "06 01 02 00");
    EXPECT_TRUE(seen.messages[2].empty());
    EXPECT_EQ(seen.texts, std::vector<std::string>{"3%20"});
    // Each send creates an array or string for the native, and must release it once the native has
    // returned.
    EXPECT_EQ(Host::instance().liveLocalRefs(), 0u);
    EXPECT_EQ(Host::instance().liveStringChars(), 0u);
}

// A scan only queues its answer, and the connection native runs from the Director's tick. Code
// that scans must therefore not expect a result before the call returns.
TEST_F(HostTest, AScanConnectsAPresentBoardOnTheNextFrame)
{
    registerAll();
    Host& h = Host::instance();
    callStatic(host::kActivityClass, "startLeScan", "()V");
    engine::Director::getInstance()->tick(1.0);
    EXPECT_TRUE(seen.connections.empty()); // absent board: no answer

    h.setBoardPresent(true);
    // Two scans before the frame still give a single connection report, as the list with one true
    // shows.
    callStatic(host::kActivityClass, "startLeScan", "()V");
    callStatic(host::kActivityClass, "startLeScan", "()V");
    EXPECT_TRUE(seen.connections.empty()); // not inside the call
    engine::Director::getInstance()->tick(0);
    EXPECT_EQ(seen.connections, std::vector<bool>{true});
    EXPECT_TRUE(h.isBoardConnected());

    // The lookup is done once and used for both calls. The answer follows the host's current
    // state, not the state at the time of the lookup.
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, host::kActivityClass, "getBLeConnectState", "()Z"));
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(info));
    // Changing the connection directly calls the native at once, without a tick, unlike the answer
    // to a scan.
    h.setBoardConnected(false);
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(info));
    JniHelper::deleteLocalRef(info.classID);
    EXPECT_EQ(seen.connections, (std::vector<bool>{true, false}));
}

TEST_F(HostTest, ThePickerAnswersLaterWithTheChosenPicture)
{
    registerAll();
    Host& h = Host::instance();
    // Opened before a choice: the driver's pick answers it at once.
    callStatic(host::kImagePickerClass, "openPhoto", "()V");
    // With no answer set, the open picker simply waits; time passing does not close it or report a
    // picture.
    engine::Director::getInstance()->tick(1);
    EXPECT_TRUE(seen.pictures.empty());
    EXPECT_TRUE(h.pickPicture("/tmp/a.png"));
    EXPECT_EQ(seen.pictures, std::vector<std::string>{"/tmp/a.png"});

    // A choice made first answers the next open after its delay.
    h.setPickerAnswer("/tmp/b.png", 0.5);
    callStatic(host::kImagePickerClass, "openCamera", "()V");
    // Two steps of 0.25 add up to exactly 0.5 in binary floating point, so the answer is due on
    // the second tick without rounding trouble. The first tick must leave the list at one picture.
    engine::Director::getInstance()->tick(0.25);
    EXPECT_EQ(seen.pictures.size(), 1u);
    engine::Director::getInstance()->tick(0.25);
    EXPECT_EQ(seen.pictures, (std::vector<std::string>{"/tmp/a.png", "/tmp/b.png"}));
    EXPECT_FALSE(h.isPickerOpen());
    EXPECT_EQ(h.countCalls("openPhoto"), 1u);
    EXPECT_EQ(h.countCalls("openCamera"), 1u);
}

TEST_F(HostTest, TheVideoRoomIsJoinedAfterItsDelayOrNever)
{
    registerAll();
    Host& h = Host::instance();
    // The method belongs to an instance, so the activity object is fetched through a static call
    // first. That makes four local references: two classes, the object and the room's string. All
    // are released at the end, which the zero count at the end of the test relies on.
    auto startCall = [](const std::string& room, bool front)
    {
        JniMethodInfo activity;
        ASSERT_TRUE(
            JniHelper::getStaticMethodInfo(activity, host::kActivityClass, "getActivityObj", "()Ljava/lang/Object;"));
        host::jobject self = JniHelper::callStaticObjectMethod(activity);
        JniMethodInfo info;
        ASSERT_TRUE(
            JniHelper::getMethodInfo(info, host::kActivityClass, "startConnectWebRTC", "(Ljava/lang/String;Z)V"));
        host::jstring id = JniHelper::newString(room);
        JniHelper::callVoidMethod(info, self, {id, front});
        for (host::jobject object : {id, self, info.classID, activity.classID})
        {
            JniHelper::deleteLocalRef(object);
        }
    };
    h.setRoomJoinDelay(2.0);
    startCall("room-7", true);
    // The room and the camera are known as soon as the call returns; only the joining waits for
    // the delay.
    EXPECT_EQ(h.roomId(), "room-7");
    EXPECT_TRUE(h.isFrontCamera());
    EXPECT_EQ(h.callsTo("startConnectWebRTC").at(0).describe(), "startConnectWebRTC(\"room-7\", true)");
    // The ticks add up: 1.9 is short of the 2.0 delay and 2.1 is past it, so the join comes on the
    // second tick and is reported once.
    engine::Director::getInstance()->tick(1.9);
    EXPECT_EQ(seen.roomsJoined, 0);
    engine::Director::getInstance()->tick(0.2);
    EXPECT_EQ(seen.roomsJoined, 1);
    EXPECT_TRUE(h.isRoomJoined());

    // Without a delay value the join never comes, however much time passes.
    h.setRoomJoinDelay(std::nullopt);
    startCall("room-8", false);
    engine::Director::getInstance()->tick(100);
    EXPECT_EQ(seen.roomsJoined, 1);
    // The first room had been joined, so false here shows that starting a second call drops the
    // old joined state at once instead of keeping it until a new join.
    EXPECT_FALSE(h.isRoomJoined());
    EXPECT_EQ(h.liveLocalRefs(), 0u);
}

// A delay of 0 needs no time to pass, only a frame: a tick of 0 seconds is enough to deliver the
// picture, and nothing is left waiting afterwards.
TEST_F(HostTest, ADelayOfZeroIsTheNextFrame)
{
    registerAll();
    Host& h = Host::instance();
    h.setBoardPresent(true);
    h.setPickerAnswer("/tmp/p.png", 0);
    callStatic(host::kImagePickerClass, "openPhoto", "()V");
    engine::Director::getInstance()->tick(0);
    ASSERT_EQ(seen.pictures.size(), 1u);
    EXPECT_EQ(h.pendingEvents(), 0u);
}

TEST_F(HostTest, DriverCommandsRejectBadInputWithAReason)
{
    Host& h = Host::instance();
    std::string error;
    // With nothing registered even a valid command fails, and the error names the native that is
    // missing.
    EXPECT_FALSE(h.commandChange(error));
    EXPECT_NE(error.find("notification"), std::string::npos);
    registerAll();

    struct Case
    {
        // Commands take different arguments, so each case wraps its call in a function that needs
        // only the error string.
        std::function<bool(std::string&)> command;
        const char* errorPart;
    };
    const Case bad[] = {
        {[&](std::string& e) { return h.commandBoard("06 0", e); }, "odd"},
        {[&](std::string& e) { return h.commandBoard("zz", e); }, "hex"},
        {[&](std::string& e) { return h.commandDart("T25", e); }, "T25"},
        {[&](std::string& e) { return h.commandConnect("maybe", e); }, "on or off"},
        {[&](std::string& e) { return h.commandPick("", e); }, "picture"},
    };
    for (const Case& c : bad)
    {
        // Emptied for each case, so that the text left by an earlier failure cannot satisfy the
        // search below.
        error.clear();
        EXPECT_FALSE(c.command(error));
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
    // None of the refused commands may have reached the native before failing.
    EXPECT_TRUE(seen.messages.empty());

    // The bytes are those of T20, so a raw message and a dart by name can be compared below. The
    // lowercase "db" is accepted as well.
    EXPECT_TRUE(h.commandBoard("06 02 10 00 00 00 00 00 00 00 00 00 00 00 00 11", error));
    EXPECT_TRUE(h.commandDart("db", error));
    EXPECT_TRUE(h.commandChange(error));
    EXPECT_TRUE(h.commandBoardError(error));
    ASSERT_EQ(seen.messages.size(), 4u);
    EXPECT_EQ(seen.messages[0], *Host::dartMessage("T20"));
    EXPECT_EQ(seen.messages[3], Host::boardErrorMessage());

    // Takes effect within the command, with no tick needed: the state is already on in the next
    // line.
    EXPECT_TRUE(h.commandConnect("on", error));
    EXPECT_TRUE(h.isBoardConnected());
    EXPECT_TRUE(h.commandConnect("off", error));
    // Switched off, the board is not found again by a scan.
    callStatic(host::kActivityClass, "startLeScan", "()V");
    // A full second gives an answer time to arrive, so the unchanged list shows that none was
    // queued.
    engine::Director::getInstance()->tick(1);
    EXPECT_EQ(seen.connections, (std::vector<bool>{true, false}));
}
