// Time-of-day and random seam.
#include "engine/Clock.h"

#include <cstdlib>
#include <optional>
#include <random>

namespace engine
{
namespace
{
std::function<std::time_t()> gNow;
std::minstd_rand gRandom{1};
std::optional<uint32_t> gPinned;
} // namespace

std::time_t Clock::now()
{
    return gNow ? gNow() : std::time(nullptr);
}
void Clock::setNowSource(std::function<std::time_t()> source)
{
    gNow = std::move(source);
}

void Clock::seed(uint32_t s)
{
    if (!gPinned)
        gRandom.seed(s == 0 ? 1 : s);
}

int Clock::random()
{
    return static_cast<int>(gRandom() % (static_cast<uint32_t>(RAND_MAX) + 1u));
}

void Clock::pinSeed(uint32_t s)
{
    gPinned = s;
    gRandom.seed(s == 0 ? 1 : s);
}

void Clock::unpinSeed()
{
    gPinned.reset();
}

} // namespace engine
