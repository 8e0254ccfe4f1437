#pragma once
// The run-time library's pseudo-random numbers: one generator, used from the
// user-interface thread only.

#include <cstdint>
#include <functional>

// Reseeds the generator from the current reading of the monotonic clock
// (std::chrono::steady_clock), which never goes back.
void Randomize();

// Draws an integer from 0 to range - 1, every value equally likely; 0 when
// range is not positive.
int Random(int range);

// Seams for tests: the clock Randomize reads, and the draws Random returns
// (the hook is given the range). An empty hook restores the real one.
using ClockHook = std::function<std::uint64_t()>;
void SetRandomizeClockHook(ClockHook hook);
using RandomHook = std::function<int(int range)>;
void SetRandomHook(RandomHook hook);
