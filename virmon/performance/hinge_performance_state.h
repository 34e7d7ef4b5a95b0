#pragma once
// What one plastic-hinge performance report gathers while it writes its
// member rows and hands on to its storey tables and its decision: the beam
// counts per storey row, direction and damage category, the seismic shear of
// the vertical members per storey row, direction and group, the largest
// shares the storey tables find, and the counters of brittle, wrapped and
// retrofitted members and of the worst column end. The report's set-up
// clears all of it, so a run counts only its own members.
// Tests reset the state with `HingeReport = HingeReportState{}`.

#include <array>
#include <cstdint>
#include <vector>

namespace virmon {

inline constexpr std::int32_t HingeReportRows = 1111;  // storey rows 0..1111

struct HingeReportState {
    // [category 1..4][row 0..1111][direction 0..4]; index 0 of the category unused.
    std::array<std::vector<std::array<std::int16_t, 5>>, 5> BeamDamageCount;
    // [row][1 X, 2 Y].
    std::vector<std::array<std::int16_t, 3>> BeamDirectionCount;
    // [row][direction 0..4][group 0..6]: 0 the row's total, 1..4 by damage
    // category, 5 below the group limit at an end, 6 at or beyond it at both.
    std::vector<std::array<std::array<float, 7>, 5>> VerticalShearSum;

    // Left by the storey tables for the decisions (fractions 0..1), with the
    // direction each was first reached in (0 none).
    std::array<double, 5> BeamDamageRatioMax{};
    std::array<std::int32_t, 5> BeamDamageRatioDirection{};
    std::array<double, 5> ColumnShearRatioMax{};
    std::array<std::int32_t, 5> ColumnShearRatioDirection{};
    std::array<double, 5> TopStoreyShearRatioMax{};  // categories 3 and 4
    std::array<double, 3> BothEndsShearRatioMax{};   // 1 group 5, 2 group 6
    std::array<std::int32_t, 3> BothEndsShearRatioDirection{};

    double BrittleMemberCount = 0;
    std::int32_t ZurMemberCount = 0;
    std::int32_t RetrofitMemberCount = 0;
    double WorstColumnCategory = 0;
    // A column-table index, or 50000 + a beam-table index for a panel.
    std::int32_t WorstColumnMember = 0;
};

extern HingeReportState HingeReport;

// Sizes and zeroes every table and counter.
void ClearHingeReport();

}  // namespace virmon
