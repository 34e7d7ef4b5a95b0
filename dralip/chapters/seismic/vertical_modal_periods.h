#pragma once
// The periods, angular frequencies and vertical mass participations of the
// vertical modal analysis (".VMod"), in blocks of nine modes.

#include <string>
#include <vector>

namespace dralip::seismic {

// The frame and the mode, ω and T lines of a table of modes first..last
// (periods indexed by mode): "Mode" head, ω = 6.2834 / T ("-" for T = 0).
struct ModeTable {
    std::string Top, Head, Omega, Period, Separator, Bottom;
};
ModeTable ModeTableLines(const std::vector<double>& periods, long first, long last);
// A row of percentages of the fractions given: label, then 100·v per mode.
std::string PercentRow(const std::string& label, const std::vector<double>& fractions, long first, long last);

void VerticalModalPeriods();

}  // namespace dralip::seismic
