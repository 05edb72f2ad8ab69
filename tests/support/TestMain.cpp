// The test programs' main: quiet logs, a fresh writable directory and the built resources.
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new darts_test::QuietEnvironment);
    return RUN_ALL_TESTS();
}
