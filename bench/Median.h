#pragma once
// Benchmarks report medians, since a busy machine makes single timings jump.

#include <algorithm>
#include <vector>

template <class T>
T Median(std::vector<T> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}
