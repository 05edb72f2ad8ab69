// The driver's host commands: what each hands to the system, the lights report, and the errors on bad
// input.
#include "driver/HostCommands.h"
#include "driver/Driver.h"
#include "engine/Director.h"
#include "host/Host.h"
#include "host/JniHelper.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{

using driver::Result;
using host::Host;

// The natives below are registered as plain function pointers, which carry no pointer to a
// fixture, so what they see is kept at file scope and SetUp empties it for each test.
std::vector<std::vector<unsigned char>> received;
std::vector<bool> links;

// Copies the bytes out of the array into a vector, so the tests can compare a message after the
// call that delivered it has returned.
void onMessage(host::JNIEnv*, host::jobject, host::jbyteArray data)
{
    received.push_back(host::JniHelper::readBytes(data));
}
void onLink(host::JNIEnv*, host::jobject, host::jboolean connected)
{
    links.push_back(connected == host::JNI_TRUE);
}

class HostCommandsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        engine::Director::reset();
        Host::instance().reset();
        received.clear();
        links.clear();
        const host::JNINativeMethod natives[] = {
            {"notification", "([B)V", reinterpret_cast<host::NativeFunction>(&onMessage)},
            {"nativeCalledonConnectionResult", "(Z)V", reinterpret_cast<host::NativeFunction>(&onLink)},
        };
        // The table goes in as a pointer and a count, so the 2 must match the rows above.
        // Registration follows the resets because a freshly reset host has no natives to deliver
        // to.
        host::JniHelper::registerNatives(host::kActivityClass, natives, 2);
        driver::registerHostCommands(driver_);
    }
    void TearDown() override
    {
        Host::instance().reset();
        engine::Director::reset();
    }

    Result run(const std::string& line)
    {
        // Without this the stream would pile up the output of every line run so far, and the exact
        // comparison in the lights test would fail on its second run.
        out_.str("");
        return driver_.runLine(line, out_);
    }

    driver::Driver driver_;
    std::ostringstream out_;
};

TEST_F(HostCommandsTest, BoardCommandsReachTheSystemAsTheBoardWouldSendThem)
{
    // The five lines give five messages in this order: the raw bytes that S1 also produces, a dart
    // by name, the change button, the board error, and a message of no bytes from "board" alone.
    for (const char* line :
         {"board 06 02 00 00 00 00 00 00 00 00 00 00 20 00 00 21", "dart T20", "change", "board-error", "board"})
    {
        EXPECT_EQ(run(line).status, Result::Status::Ok) << line;
    }
    // This is fatal on a mismatch because the lines below index the vector.
    ASSERT_EQ(received.size(), 5u);
    EXPECT_EQ(received[0], *Host::dartMessage("S1"));
    EXPECT_EQ(received[1], *Host::dartMessage("T20"));
    EXPECT_EQ(received[2], Host::changeButtonMessage());
    EXPECT_EQ(received[3], Host::boardErrorMessage());
    EXPECT_TRUE(received[4].empty());

    EXPECT_EQ(run("connect on").status, Result::Status::Ok);
    EXPECT_EQ(run("connect off").status, Result::Status::Ok);
    EXPECT_EQ(links, (std::vector<bool>{true, false}));
}

// Each case pairs a line with a piece of text its error must hold, so a refusal for the wrong
// reason fails too. "board 06 0" has three hex digits, hence "odd".
TEST_F(HostCommandsTest, BadInputIsAnErrorThatSaysWhy)
{
    struct Case
    {
        const char* line;
        const char* part;
    };
    const Case cases[] = {
        {"board 06 0", "odd"},
        {"board 06 xx", "hex"},
        {"dart", "usage"},
        {"dart X9", "X9"},
        {"dart T20 T20", "usage"},
        {"change now", "usage"},
        {"connect", "usage"},
        {"connect yes", "on or off"},
        {"pick", "usage"},
        {"lights all", "usage"},
        {"pick /no/such/picture.png", "no such picture"},
    };
    for (const Case& c : cases)
    {
        Result result = run(c.line);
        EXPECT_EQ(result.status, Result::Status::Error) << c.line;
        EXPECT_NE(result.message.find(c.part), std::string::npos) << c.line << ": " << result.message;
    }
    // A refused line must fail before anything goes out, so no native has seen a message.
    EXPECT_TRUE(received.empty());
}

TEST_F(HostCommandsTest, LightsPrintsTheLastCommandAndTheTwentyLights)
{
    EXPECT_EQ(run("lights").status, Result::Status::Ok);
    EXPECT_EQ(out_.str().substr(0, 5), "none\n");

    // Number 1 red, 20 green, the rest off.
    const std::vector<unsigned char> command = {0x24, 0x21, 0x06, 0x01, 0x0C, 0, 0, 0, 0, 0, 0, 0, 0, 0xA0, 0xAE};
    // The test takes the caller's side here: look the method up, wrap the bytes in an array, call,
    // then release both the array and the class reference that the lookup gave.
    host::JniMethodInfo info;
    ASSERT_TRUE(host::JniHelper::getStaticMethodInfo(info, host::kActivityClass, "sendCommand", "([B)V"));
    // The last byte is the XOR of those before it: 24 ^ 21 ^ 06 ^ 01 ^ 0C ^ A0 = AE. With any
    // other value the command would not decode and the lights would stay as they were.
    host::jbyteArray array = host::JniHelper::newByteArray(command.data(), static_cast<int>(command.size()));
    host::JniHelper::callStaticVoidMethod(info, {array});
    host::JniHelper::deleteLocalRef(array);
    host::JniHelper::deleteLocalRef(info.classID);

    EXPECT_EQ(run("lights").status, Result::Status::Ok);
    // The whole output is compared, so the command's lowercase hex, the order of the lights and
    // the newline after the last one are all fixed.
    std::string expected = "24 21 06 01 0c 00 00 00 00 00 00 00 00 a0 ae\n1 on red\n";
    for (int n = 2; n <= 19; ++n)
    {
        expected += std::to_string(n) + " off\n";
    }
    expected += "20 on green\n";
    EXPECT_EQ(out_.str(), expected);
}

} // namespace

// A refused country leaves the earlier one in place: after the four bad lines (no argument, a
// digit, two arguments, nine letters) the host still reports JP.
TEST_F(HostCommandsTest, CountrySetsWhatTheDeviceReportsFromNowOn)
{
    EXPECT_EQ(run("country JP").status, Result::Status::Ok);
    EXPECT_EQ(Host::instance().getCountry(), "JP");
    for (const char* line : {"country", "country J1", "country JP US", "country ABCDEFGHI"})
    {
        EXPECT_EQ(run(line).status, Result::Status::Error) << line;
    }
    EXPECT_EQ(Host::instance().getCountry(), "JP");
}
