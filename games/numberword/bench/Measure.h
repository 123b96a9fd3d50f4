#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

// What the crossword's benchmarks measure with.
namespace numberword::bench {

// CPU time of this thread: the machine the benchmark runs on is shared, so wall time also counts the
// time other programs took the cores.
inline double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The value below which the share p (0..1) of the values lie.
inline double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

} // namespace numberword::bench
