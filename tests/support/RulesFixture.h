// Rules tests: each starts and ends with a fresh Director and host, the board's natives registered, no
// app bridge, a silent sound engine and the lights at rest.
#pragma once

#include "audio/SoundEngine.h"
#include "board/BluetoothJni.h"
#include "board/HostNatives.h"
#include "board/LEDDelegate.h"
#include "engine/Director.h"
#include "host/Host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace darts_test
{

class RulesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        engine::Director::reset();
        host().reset();
        board::registerHostNatives();
        setDelegateJni(nullptr);
        engine::SoundEngine::getInstance()->reset();
        LEDDelegate::getInstance()->initLED();
    }
    void TearDown() override
    {
        host().reset();
        engine::Director::reset();
    }

    static host::Host& host() { return host::Host::instance(); }

public:
    // A dart, darts and the change button as the board sends them; public, so that tables of cases can
    // take the fixture.
    void dart(const std::string& name)
    {
        std::string error;
        ASSERT_TRUE(host().sendDart(name, error)) << error;
    }
    void darts(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            dart(name);
    }
    void change() { ASSERT_TRUE(host().sendChangeButton()); }

    // What a rules object may still do with neither its screen nor its bar attached: the board's lights
    // and the sounds, never a call into a detached delegate.
    static void expectOnlyBoardAndSound(const std::vector<std::string>& calls)
    {
        for (const std::string& call : calls)
            EXPECT_TRUE(call.rfind("board", 0) == 0 || call.rfind("sound", 0) == 0) << call;
    }
};

} // namespace darts_test
