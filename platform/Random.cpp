#include "Random.h"

#include <chrono>
#include <random>

namespace {
// The one generator. Until Randomize seeds it, it draws the same numbers at
// each run.
std::mt19937& Generator()
{
    static std::mt19937 generator;
    return generator;
}

// The clock hook a test set, empty when none is.
ClockHook& ClockOverride()
{
    static ClockHook hook;
    return hook;
}

// The draw hook a test set, empty when none is.
RandomHook& RandomOverride()
{
    static RandomHook hook;
    return hook;
}

// What Randomize seeds from: the test's clock, or the monotonic one.
std::uint64_t ClockReading()
{
    if (ClockOverride())
        return ClockOverride()();
    // Monotonic, in nanoseconds: two clicks never read the same value.
    return std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}
}  // namespace

void Randomize()
{
    const std::uint64_t ticks = ClockReading();
    // Spreads both halves of the reading over the whole state, so nearby
    // readings start unrelated sequences.
    std::seed_seq seed{std::uint32_t(ticks), std::uint32_t(ticks >> 32)};
    Generator().seed(seed);
}

int Random(int range)
{
    if (RandomOverride())
        return RandomOverride()(range);
    if (range <= 0)
        return 0;
    // Rejects the generator's surplus values instead of folding them with a
    // modulo, which would favour the low results.
    return std::uniform_int_distribution<int>(0, range - 1)(Generator());
}

// While set, Randomize reads this clock; an empty hook restores the real one.
void SetRandomizeClockHook(ClockHook hook)
{
    ClockOverride() = std::move(hook);
}

// While set, Random returns what the hook draws; an empty hook restores the
// generator.
void SetRandomHook(RandomHook hook)
{
    RandomOverride() = std::move(hook);
}
