#pragma once
// The capacity tables of the linear assessment: per column, beam and wall
// record the four earthquake cases' capacities once beams and columns are
// balanced at their joints, and per joint the sums of the column and beam
// capacities. The member capacity computation fills them; the performance
// chapters of the same print job read them. Cases 1 +X, 2 −X, 3 +Y, 4 −Y.
// Tests reset the state with `LinearCapacity = LinearCapacityState{}`.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rt/table.h"

namespace dralip::linear {

// Values of cases 1..4 (index 0 unused).
using CaseValues = std::array<float, 5>;

struct ColumnCapacityRow {
    CaseValues TopMoment{}, BottomMoment{}, AxialIncrement{}, EndShear{};
    std::uint8_t ConfinementFlag = 0;
    std::uint8_t CapacityFileCode = 0;
    float AxialShare = 0, BendingShareX = 0, BendingShareY = 0;
};

struct BeamCapacityRow {
    CaseValues EndMomentI{}, EndMomentJ{}, CapacityShear{};
    float ClearSpan = 0, EndZoneI = 0, EndZoneJ = 0;
    float DirectionShareX = 0, DirectionShareY = 0;
    std::int16_t ChainEnd = 0;
    float NegativeCapacityI = 0, PositiveCapacityI = 0, NegativeCapacityJ = 0, PositiveCapacityJ = 0;
    float BalanceRatioI = 0, BalanceRatioJ = 0;
    std::uint8_t ConfinementFlag = 0;
    std::uint8_t CapacityFileCode = 0;
};

struct WallCapacityRow {
    CaseValues WallMoment{}, WallAxialForce{}, WallShear{};
    float DirectionShareX = 0, DirectionShareY = 0;
    std::uint8_t ConfinementFlag = 0;
};

inline constexpr long MaxJoints = 15000;

struct JointSums {
    // Row 0 the first column whose top joint this is; rows 1..4 the cases.
    rt::Table<std::array<float, 5>, 0, MaxJoints> Column;
    // Rows 1..4 the balanced beam sums, 5..8 the unreduced chain end moments.
    rt::Table<std::array<float, 9>, 0, MaxJoints> Beam;
    rt::Table<std::array<std::int16_t, 5>, 0, MaxJoints> Reversal;  // rows 1..4
};

struct LinearCapacityState {
    // Row r belongs to record r; row 0 to no member and stays zero.
    std::vector<ColumnCapacityRow> ColumnCapacityTable = std::vector<ColumnCapacityRow>(1);
    std::vector<BeamCapacityRow> BeamCapacityTable = std::vector<BeamCapacityRow>(1);
    std::vector<WallCapacityRow> WallCapacityTable = std::vector<WallCapacityRow>(1);
    // Kept apart from the rows: 15001 joints of nine rows each.
    std::shared_ptr<JointSums> Joints = std::make_shared<JointSums>();
    float PerformanceLineX = 0;
    // The 16-bit table the capacity ratio tables fill; the report clears it.
    std::vector<std::int16_t> PerformanceTableScratch;
};
extern LinearCapacityState LinearCapacity;

// `JointColumnCapacitySum`[c][j] and `JointBeamCapacitySum`[c][j].
float JointColumnCapacitySum(std::int32_t c, std::int32_t joint);
float JointBeamCapacitySum(std::int32_t c, std::int32_t joint);

}  // namespace dralip::linear
