/*
 * Finds the lateral plastic capacity of one block of storey rows in X and Y. StoreyRowLoads sums
 * the storey forces above a base row and notes the first loaded row of each direction;
 * StoreyRowMechanism then gathers beam moments from those rows up, and StoreyLoadsMechanism hands
 * loads, beams and column sums to GoverningMechanism, with cases 1 and 2 for X and 3 and 4 for Y.
 * No state is kept between calls, but SeismicStoreyLoadInputs returns views, so its rows and
 * results must outlive what it gives.
 */
#include "engineering/capacity/storey_mechanism.h"

#include <algorithm>
#include <vector>

#include "model/passes/seismic_pass.h"
#include "model/results/seismic_results.h"

namespace engineering {

namespace {

// A negative index is turned away before the cast could make it a huge one. T{} zeroes a whole
// std::array too, so a missing row of column sums reads as five zeros.
template <class T>
T At(std::span<const T> values, std::int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)] : T{};
}

}  // namespace

MechanismSide GoverningMechanism(std::int32_t firstCase, const std::array<float, 5>& columns, double beamFirst,
                                 double beamSecond, double load, double moment, float soft,
                                 const MechanismLimitRules& rules) {
    // The clamp keeps k1 + 1 at 4 or less, the last element of the five-element case array.
    const std::size_t k1 = static_cast<std::size_t>(std::clamp(firstCase, 1, 3));
    const double s1 = columns[k1] + beamFirst, s2 = columns[k1 + 1] + beamSecond;
    // With columns 30 and 25 and beams 10 and 12 the totals are 40 and 37, so the second case
    // governs; a load of 50 and a moment of 100 then give 37 · 50 / 100 = 18.5.
    const bool second = s1 > s2;
    MechanismSide side;
    side.Case = static_cast<std::int32_t>(second ? k1 + 1 : k1);
    side.Column = columns[second ? k1 + 1 : k1];
    side.Beam = second ? beamSecond : beamFirst;
    side.Total = second ? s2 : s1;
    // Without a positive moment the capacity stays 0, and going on to the comparison below can
    // change it only when soft is negative.
    if (moment > 0)
        side.Capacity = side.Total * load / moment;
    else if (!rules.WithoutLoadMoment)
        return side;
    // In single precision a capacity of 12.00000001 against a soft of 12 rounds to equal and keeps
    // its own value; compared as computed it would be replaced by 12.
    const bool above = rules.SinglePrecision ? static_cast<float>(side.Capacity) > soft : side.Capacity > soft;
    if (above) side.Capacity = soft;
    return side;
}

StoreyLoads StoreyRowLoads(const StoreyLoadInputs& in, std::int32_t block, std::int32_t baseRow) {
    // Row 0 is not counted, and an empty Level gives 0 rows rather than -1.
    const std::int32_t rows = std::max<std::int32_t>(static_cast<std::int32_t>(in.Level.size()) - 1, 0);
    StoreyLoads m;
    m.FirstX = m.FirstY = rows;
    const double h0 = At(in.Level, baseRow);
    // The base row itself adds no load, and a negative base row starts the sum at row 1 with h0
    // read as 0.
    for (std::int32_t s = std::max(baseRow, 0) + 1; s <= rows; ++s) {
        if (At(in.Block, s) != block) continue;
        const double h = At(in.Level, s);
        if (h > in.BaseLevelX + 0.5) {
            const float f = At(in.ForceX, s);
            m.LoadX += f;
            // The lever arm runs from the base row's level, not from BaseLevelX: forces of 10 and
            // 20 t at 6 and 9 m over a base row at 3 m give 3 · 10 + 6 · 20 = 150 t·m.
            m.MomentX += (h - h0) * f;
            m.FirstX = std::min(m.FirstX, s);
        }
        if (h > in.BaseLevelY + 0.5) {
            const float f = At(in.ForceY, s);
            m.LoadY += f;
            m.MomentY += (h - h0) * f;
            m.FirstY = std::min(m.FirstY, s);
        }
    }
    return m;
}

StoreyLoadInputs SeismicStoreyLoadInputs(const StoreyRowBlocks& rows, const model::SeismicResultsState& results,
                                         double baseLevelX, double baseLevelY) {
    return {.Level = rows.Level, .Block = rows.Block,
            .ForceX = {results.DesignForceXSingle.begin(), results.DesignForceXSingle.end()},
            .ForceY = {results.DesignForceYSingle.begin(), results.DesignForceYSingle.end()},
            .BaseLevelX = baseLevelX, .BaseLevelY = baseLevelY};
}

StoreyMechanism StoreyLoadsMechanism(const StoreyLoads& loads, const std::array<double, 5>& beams,
                                     std::span<const std::array<float, 5>> columnSums, std::span<const float> softX,
                                     std::span<const float> softY, const MechanismLimitRules& rules) {
    StoreyMechanism m;
    // Assigns only the StoreyLoads part of m; the two sides below read their first rows from it.
    static_cast<StoreyLoads&>(m) = loads;
    m.X = GoverningMechanism(1, At(columnSums, m.FirstX), beams[1], beams[2], m.LoadX, m.MomentX, At(softX, m.FirstX),
                             rules);
    m.Y = GoverningMechanism(3, At(columnSums, m.FirstY), beams[3], beams[4], m.LoadY, m.MomentY, At(softY, m.FirstY),
                             rules);
    return m;
}

StoreyMechanism StoreyRowMechanism(const StoreyMechanismInputs& in, std::int32_t block, std::int32_t baseRow,
                                   const MechanismLimitRules& rules) {
    const std::int32_t rows = std::max<std::int32_t>(static_cast<std::int32_t>(in.Level.size()) - 1, 0);
    const StoreyLoads m =
        StoreyRowLoads({in.Level, in.Block, in.ForceX, in.ForceY, in.BaseLevelX, in.BaseLevelY}, block, baseRow);
    // The beam sums at the top joints of each row's columns, then over the
    // block's rows from the lowest loaded one up.
    std::vector<std::array<double, 5>> byRow(static_cast<std::size_t>(rows) + 1);
    for (const ColumnTopBeams& c : in.Columns) {
        // Keeps the index into byRow valid, since it has just rows + 1 elements.
        if (c.Row < 0 || c.Row > rows) continue;
        for (std::size_t k = 1; k <= 4; ++k) byRow[static_cast<std::size_t>(c.Row)][k] += c.Beam[k];
    }
    std::array<double, 5> beams{};
    for (std::int32_t r = std::max(std::min(m.FirstX, m.FirstY), 0); r <= rows; ++r) {
        if (At(in.Block, r) != block) continue;
        const std::array<double, 5>& b = byRow[static_cast<std::size_t>(r)];
        // Each direction joins at its own first row: with FirstX 2 and FirstY 3, row 2 adds to
        // cases 1 and 2 only.
        if (r >= m.FirstX) beams[1] += b[1], beams[2] += b[2];
        if (r >= m.FirstY) beams[3] += b[3], beams[4] += b[4];
    }
    return StoreyLoadsMechanism(m, beams, in.ColumnSums, in.SoftX, in.SoftY, rules);
}

StoreyRowBlocks StoreyRowBlocksOf(const model::SeismicResultsState& results, const model::DiaphragmBlockState& blocks) {
    // The clamp bounds the reads of DiaphragmLevel and leaves row 0 in place even for a negative
    // count.
    const std::int32_t rows = std::clamp<std::int32_t>(results.DiaphragmCount, 0, model::MaxDiaphragmRows);
    StoreyRowBlocks t;
    t.Level.assign(static_cast<std::size_t>(rows) + 1, 0.0);
    t.Block.assign(static_cast<std::size_t>(rows) + 1, 0);
    for (std::int32_t i = 0; i <= rows; ++i) {
        t.Level[static_cast<std::size_t>(i)] = results.DiaphragmLevel[i];
        t.Block[static_cast<std::size_t>(i)] = blocks.BlockOf.InRange(i) ? blocks.BlockOf[i] : 0;
    }
    return t;
}

}  // namespace engineering
