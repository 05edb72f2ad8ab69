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

constexpr uint64_t kMask48 = (uint64_t{1} << 48) - 1;
constexpr uint64_t kMultiplier48 = 0x5DEECE66Dull;
constexpr uint64_t kIncrement48 = 0xB;
uint64_t gState48 = 0x1234ABCD330Eull; // what the C library starts from without a seed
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

void Clock::seed48(long seed)
{
    // Only the low 32 bits of the seed count; the low 16 bits of the state are fixed.
    gState48 = ((static_cast<uint64_t>(seed) & 0xFFFFFFFFull) << 16) | 0x330Eu;
}

long Clock::random48()
{
    gState48 = (kMultiplier48 * gState48 + kIncrement48) & kMask48;
    return static_cast<long>(gState48 >> 17);
}

} // namespace engine
