// The test programs' main: quiet logs, a fresh writable directory and the built resources.
#include "engine/Ref.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace
{
// What a test handed to the release pool without running a frame is let go once the test ends, as the
// frame loop would have done, so that the leak check sees only what nobody can release any more.
class DrainReleasePool : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo&) override { engine::ReleasePool::instance().drain(); }
};
} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new darts_test::QuietEnvironment);
    testing::UnitTest::GetInstance()->listeners().Append(new DrainReleasePool);
    return RUN_ALL_TESTS();
}
