#pragma once
// The vertical mode file ".VMod" of the analysis: little-endian bytes from
// the start, a 32-bit mode count N, then per mode its period T (s) and its
// vertical mass participation (a fraction of 1), both 64-bit reals.

#include <string>
#include <vector>

namespace model {

// Modes held at most; a larger count is cut to it.
inline constexpr int MaxVerticalModes = 1111;

struct VerticalModes {
    bool Present = false;                // the file exists
    std::vector<double> Period;          // [1..N], index 0 unused
    std::vector<double> Participation;   // [1..N]
    long Count() const { return Period.empty() ? 0 : static_cast<long>(Period.size()) - 1; }
};

// Reads the file at `path` once, read-only. A count below 0 is taken as 0;
// modes past the end of a short file keep 0.
VerticalModes ReadVerticalModeFile(const std::string& path);

}  // namespace model
