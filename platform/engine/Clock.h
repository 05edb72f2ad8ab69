// The one seam through which the program reads the time of day and draws random numbers.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

namespace engine
{

class Clock
{
public:
    // Seconds since the epoch, as time(nullptr) would give; tests may fix it.
    static std::time_t now();
    static void setNowSource(std::function<std::time_t()> source); // empty restores the wall clock

    // A pseudo-random generator with srand/rand semantics (0 .. RAND_MAX), deterministic per seed.
    static void seed(uint32_t seed);
    static int random();
    // When set, seed() is ignored and this seed is kept: lets tests and the driver fix draws that the
    // program seeds from the time.
    static void pinSeed(uint32_t seed);
    static void unpinSeed();

    // The 48-bit linear congruential generator of srand48/lrand48, to the bit: the same seed gives the
    // same draws as the C library, so games that seed from the time draw what they would on the device.
    static void seed48(long seed);
    static long random48(); // 0 .. 2^31 - 1
};

} // namespace engine
