// Frame stepping for engine-level tests.
#include "support/EngineFixture.h"

#include <cmath>

namespace darts_test
{

void EngineTest::step(double seconds)
{
    int count = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
    frames(count);
}

void EngineTest::frames(int count)
{
    for (int i = 0; i < count; ++i)
        director()->tick(kFrame);
}

} // namespace darts_test
