#pragma once
// The vertical mode file of the analysis program, "<base>.VMod": a 32-bit
// mode count n, then per mode the period T (s) and the vertical effective
// mass participation Mz (fraction), two little-endian doubles.

#include <string>
#include <vector>

namespace model {

struct VerticalModes {
    std::vector<double> Period;         // [1..n]; index 0 unused
    std::vector<double> Participation;  // [1..n]
    int Count() const { return Period.empty() ? 0 : static_cast<int>(Period.size()) - 1; }
};

// Reads the file; false when it is missing. The count is taken no larger
// than the modes the file holds (a negative count reads as none), so a
// damaged count never asks for more than the file's bytes.
bool ReadVerticalModes(const std::string& path, VerticalModes& modes);

}  // namespace model
