#pragma once
// Speed checks of the tests. The wall clock of a test running beside the whole
// suite measures the machine's load rather than the code, so a check takes the
// processor time of the fastest of a few runs. The limits are set for the
// optimised build; the address and undefined-behaviour sanitizers slow the
// same code several times, and a limit stretches by `SlowBuildFactor` there.

#include <algorithm>
#include <ctime>

namespace testing_support {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr double SlowBuildFactor = 8;
#else
inline constexpr double SlowBuildFactor = 1;
#endif

// The processor time, in seconds, of the fastest of `runs` calls of `work`.
template <class Work>
double FastestProcessorSeconds(int runs, Work&& work) {
    double best = 1e30;
    for (int k = 0; k < runs; ++k) {
        const std::clock_t c0 = std::clock();
        work();
        best = std::min(best, static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC);
    }
    return best;
}

}  // namespace testing_support
