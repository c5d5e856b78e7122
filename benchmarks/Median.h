#pragma once
// The median of a benchmark's own timings.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace stern::bench {

// The median of `times`, which it reorders.
inline double Median(std::vector<double>& times) {
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
    return times[times.size() / 2];
}

}  // namespace stern::bench
