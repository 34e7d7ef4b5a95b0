#pragma once
// The lateral plastic capacity of a beam-column mechanism: the storey loads
// scaled up until the column capacity moments of the lowest loaded storey
// row plus the balanced beam moments above it reach the loads' overturning
// moment, held at that row's soft-storey capacity (Σ 2·Mc / H). Over the
// whole building (Px, Py) and over the rows of one block above a base row
// (a storey row of the block's capacity table). Both programs' balanced
// capacity performance sections take their values from here; what they print
// stays theirs.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace model {
struct SeismicResultsState;
struct DiaphragmBlockState;
}  // namespace model

namespace engineering {

// How the capacity is held at the soft-storey capacity.
struct MechanismLimitRules {
    // Compare the capacity rounded to single precision (else as computed).
    bool SinglePrecision = true;
    // Compare also a capacity of 0 from a load moment that is not above 0
    // (else such a capacity stays 0).
    bool WithoutLoadMoment = true;
};
// The building's Px and Py in both programs, and the viewer's storey rows.
inline constexpr MechanismLimitRules SinglePrecisionMechanismLimit{};
// The printed storey capacity table's rows: a plain "when that is smaller",
// only when the row carries a load moment.
inline constexpr MechanismLimitRules PrintedRowMechanismLimit{false, false};

// One direction's governing side.
struct MechanismSide {
    std::int32_t Case = 0;        // 1 or 2 for X, 3 or 4 for Y
    double Column = 0, Beam = 0;  // its column sum Mc and beam sum Mb, t·m
    double Total = 0;             // Mc + Mb, t·m
    double Capacity = 0;          // the lateral plastic capacity, t
};

// The direction whose cases are firstCase and firstCase + 1: columns holds
// the lowest loaded row's column sums by case (1..4), beamFirst and
// beamSecond the beam sums of the two cases. The second case governs when
// the first's total is larger (the first on a tie). The capacity is
// load · total / moment when moment > 0, else 0, held at `soft`.
MechanismSide GoverningMechanism(std::int32_t firstCase, const std::array<float, 5>& columns, double beamFirst,
                                 double beamSecond, double load, double moment, float soft,
                                 const MechanismLimitRules& rules);

// A column: its storey row and the balanced beam sums at its top joint, by
// case (1..4); Beam[0] the joint's code where a caller keeps it.
struct ColumnTopBeams {
    std::int32_t Row = 0;
    std::array<float, 5> Beam{};
};

// The storey rows and the sums a row's mechanism is taken from. The by-row
// spans hold rows 0..row count (Level's size less one is the row count);
// a row outside a span reads 0.
struct StoreyMechanismInputs {
    std::span<const double> Level;        // m
    std::span<const std::int32_t> Block;  // the row's block
    std::span<const float> ForceX, ForceY;  // storey loads, t
    double BaseLevelX = 0, BaseLevelY = 0;  // a row loads a direction when above its level + 0.5, m
    std::span<const std::array<float, 5>> ColumnSums;  // column capacity moments by row and case, t·m
    std::span<const float> SoftX, SoftY;  // soft-storey capacities by row, t
    std::span<const ColumnTopBeams> Columns;
};

// The rows of `block` above `baseRow` and over a direction's base level
// load it: Load = Σ F, Moment = Σ F·(h − h(base row)), First = the lowest of
// them (the row count when none).
struct StoreyLoads {
    double LoadX = 0, MomentX = 0, LoadY = 0, MomentY = 0;
    std::int32_t FirstX = 0, FirstY = 0;
};

// A row's loads and its governing sides. In StoreyRowMechanism the beam sums
// are those at the top joints of the block's columns in rows First and up;
// the columns are those of row First.
struct StoreyMechanism : StoreyLoads {
    MechanismSide X, Y;
};

// The storey rows' levels and blocks of the seismic results, rows 0..their
// row count, for StoreyMechanismInputs.
struct StoreyRowBlocks {
    std::vector<double> Level;
    std::vector<std::int32_t> Block;
};
StoreyRowBlocks StoreyRowBlocksOf(const model::SeismicResultsState& results, const model::DiaphragmBlockState& blocks);

StoreyMechanism StoreyRowMechanism(const StoreyMechanismInputs& in, std::int32_t block, std::int32_t baseRow,
                                   const MechanismLimitRules& rules);

// The loads of a row alone, from the storey rows' levels and blocks (as in
// StoreyMechanismInputs), their storey loads and the base levels.
struct StoreyLoadInputs {
    std::span<const double> Level;
    std::span<const std::int32_t> Block;
    std::span<const float> ForceX, ForceY;
    double BaseLevelX = 0, BaseLevelY = 0;
};
StoreyLoads StoreyRowLoads(const StoreyLoadInputs& in, std::int32_t block, std::int32_t baseRow);
// The load inputs of the seismic results' rows (`rows` as StoreyRowBlocksOf
// gives them) with their single precision storey loads.
StoreyLoadInputs SeismicStoreyLoadInputs(const StoreyRowBlocks& rows, const model::SeismicResultsState& results,
                                         double baseLevelX, double baseLevelY);

// Both directions of a row from its loads and the beam sums above it, by case
// (1..4): the column sums and soft-storey capacities are those of each
// direction's lowest loaded row (0 outside their spans).
StoreyMechanism StoreyLoadsMechanism(const StoreyLoads& loads, const std::array<double, 5>& beams,
                                     std::span<const std::array<float, 5>> columnSums, std::span<const float> softX,
                                     std::span<const float> softY, const MechanismLimitRules& rules);

}  // namespace engineering
