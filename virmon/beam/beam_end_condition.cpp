/*
 * Works out how a beam line is held from the columns, continuing spans and carrying beams in its
 * first and last records. Each end is reduced to a state of 0, 1 or 2, and a table turns the pair
 * of states into one code. The code already stored in the last record settles the cases the
 * geometry leaves open. One overload reads both records from the beam file and hands them to the
 * other.
 */
#include "virmon/beam/beam_end_condition.h"

#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace virmon {

namespace {

using model::BeamRecord;
using model::Model;

std::int32_t BeamNumber(std::int32_t j) { return Model.BeamTable.InRange(j) ? Model.BeamTable[j].Number : 0; }

// The storey is the whole part of number over divisor: column 203 with divisor 100 stands in
// storey 2. An unknown column or a divisor of zero or less gives 0.
std::int32_t ColumnStorey(std::int32_t c) {
    if (!Model.ColumnTable.InRange(c) || Model.ColumnDivisor <= 0) return 0;
    return Model.ColumnTable[c].Number / Model.ColumnDivisor;
}

// 0 free, 1 on a beam, 2 held.
int EndState(std::int32_t column, std::int32_t neighbour, std::int32_t carrierA, std::int32_t carrierB,
             std::int16_t stored, std::int16_t freeCode) {
    if (column > 0 || neighbour > 0) return 2;
    if (carrierA <= 0 && carrierB <= 0) return 0;
    const std::int32_t a = carrierA > 0 ? carrierA : 0, b = carrierB > 0 ? carrierB : 0;
    // Two different table entries that share one number count as the same carrier. Carriers that
    // differ in both fall through to the stored code, which can still declare this end free.
    if (a == b || BeamNumber(a) == BeamNumber(b)) return 1;
    return stored == freeCode ? 0 : 2;
}

}  // namespace

std::int16_t BeamEndCondition(std::int32_t first, const BeamRecord& f, const BeamRecord& l) {
    const std::int16_t stored = l.Get(BeamRecord::EndCondition);
    // With finite-element results, slab strips keep their stored code and skip the tests below.
    if (model::ResultFiles.FeaResultsFlag == 1 && first > Model.BeamCount) return stored;
    const std::int32_t storey = Model.BeamDivisor > 0 ? BeamNumber(first) / Model.BeamDivisor : 0;
    std::int32_t startColumn = f.Get(BeamRecord::StartColumn), endColumn = l.Get(BeamRecord::EndColumn);
    // A column of a higher storey is dropped before the states are formed, so the end is then
    // judged by its neighbour and carriers.
    if (startColumn > 0 && ColumnStorey(startColumn) > storey) startColumn = 0;
    if (endColumn > 0 && ColumnStorey(endColumn) > storey) endColumn = 0;
    const int s = EndState(startColumn, f.Get(BeamRecord::PreviousSpan), f.Get(BeamRecord::StartCrossBeam1),
                           f.Get(BeamRecord::StartCrossBeam2), stored, 3);
    const int e = EndState(endColumn, l.Get(BeamRecord::NextSpan), l.Get(BeamRecord::EndCrossBeam1),
                           l.Get(BeamRecord::EndCrossBeam2), stored, 4);
    // Rows are the start state, columns the end state: a held start (2) with a free end (0) gives
    // 4.
    static constexpr std::int16_t table[3][3] = {{5, 5, 3}, {5, 5, 1}, {4, 2, 0}};
    return table[s][e];
}

std::int16_t BeamEndCondition(std::int32_t first, std::int32_t last) {
    BeamRecord f, l;
    rt::Get(model::BeamFileNo, first, f);
    rt::Get(model::BeamFileNo, last, l);
    return BeamEndCondition(first, f, l);
}

}  // namespace virmon
