// A fresh Director for each test, and stepping the virtual clock in frames of 1/60 s.
#pragma once

#include "engine/Director.h"

#include <gtest/gtest.h>

namespace darts_test
{

constexpr double kFrame = 1.0 / 60.0;

class EngineTest : public testing::Test
{
protected:
    void SetUp() override { engine::Director::reset(); }
    void TearDown() override { engine::Director::reset(); }

    engine::Director* director() { return engine::Director::getInstance(); }
    // Runs whole frames of 1/60 s until `seconds` have passed (at least one frame).
    void step(double seconds);
    void frames(int count);
};

} // namespace darts_test
