// The time and random seam: the 48-bit generator draws exactly what the C library draws.
#include "engine/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>

using engine::Clock;

TEST(Clock, Random48DrawsWhatTheCLibraryDrawsForTheSameSeed)
{
    // Times of day, a zero, a negative and a seed wider than 32 bits (only its low half counts).
    for (long seed : {0L, 1L, 1798000000L, 1798000001L, -5L, 0x123456789ABCL})
    {
        srand48(seed);
        Clock::seed48(seed);
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(Clock::random48(), lrand48()) << "seed " << seed << " draw " << i;
    }
}

TEST(Clock, ReseedingWithTheSameSecondRepeatsTheDraw)
{
    Clock::seed48(1798000000L);
    const long first = Clock::random48();
    Clock::random48();
    Clock::seed48(1798000000L);
    EXPECT_EQ(Clock::random48(), first);
}
