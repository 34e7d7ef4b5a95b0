// The set-up of the capacity ratio tables: the listed columns and walls,
// each storey's mix of default and own materials, the storey whose members
// all take the default material, the drift damage class of each level, and
// the storey tallies cleared for the member rows.

#include <cmath>
#include <limits>

#include "dralip/performance/linear/capacity_ratio_tables.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

namespace dralip::linear {

CapacityRatioTallyTables RatioTallies;
CapacityRatioRun RatioRun;

namespace {

constexpr float MasonryCode = 6;

// A material number outside the table gives 0, which is not the masonry code, so such a member is
// still counted as listed.
float MaterialCode(std::int32_t material) {
    const model::ProjectModel& m = model::Model;
    return m.MaterialTable.InRange(material) ? m.MaterialTable[material].SteelClass : 0.0f;
}

// A member's number carries its storey in the leading digits: with a divisor of 100, number 305
// belongs to storey 3. A divisor of zero or less counts as 1, which avoids a division by zero.
std::int32_t StoreyOf(std::int32_t number, std::int32_t divisor) { return number / (divisor > 0 ? divisor : 1); }

}  // namespace

std::int16_t DriftDamageClass(double ratio) {
    if (ratio >= 0.04) return 4;
    if (ratio >= 0.03) return 3;
    if (ratio >= 0.01) return 2;
    return 1;
}

// DiaphragmLinkA gives the level below. Cases 1 and 2 are averaged for X, 3 and 4 for Y.
// Differences of 0.010 and 0.014 have the mean 0.012; with a behaviour factor of 4 and a height of
// 3 the ratio is 0.016, which is drift class 2.
StoreyDrift StoreyDriftRatios(std::int32_t L) {
    const model::ProjectModel& m = model::Model;
    const model::SeismicResultsState& sr = model::SeismicResults;
    const std::int32_t B = sr.DiaphragmLinkA[L];
    StoreyDrift d;
    d.Height = sr.DiaphragmLevel[L] - sr.DiaphragmLevel[B];
    // Raised explicitly, since a floating-point division by zero would carry on with an infinite
    // ratio.
    if (d.Height == 0) rt::Raise(11);
    auto D = [&](int k, std::int32_t level) { return sr.SeismicDisp[k][level]; };
    const double dx = (std::fabs(D(1, L) - D(1, B)) + std::fabs(D(2, L) - D(2, B))) / 2;
    const double dy = (std::fabs(D(3, L) - D(3, B)) + std::fabs(D(4, L) - D(4, B))) / 2;
    d.X = m.BehaviourFactorX * dx / d.Height;
    d.Y = m.BehaviourFactorY * dy / d.Height;
    return d;
}

void AddToTally(std::int32_t& tally) {
    // Tested before the increment, because overflow of a signed integer is undefined in C++.
    if (tally == std::numeric_limits<std::int32_t>::max()) rt::Raise(6);
    ++tally;
}

// Must run before the member rows, which add to the tallies cleared here. The steps build on each
// other: the material mix is counted first, then reduced to a code per storey, and the code then
// gives the default material storey.
bool PrepareCapacityRatioTallies(std::int32_t mode) {
    const model::ProjectModel& m = model::Model;
    const model::SeismicResultsState& sr = model::SeismicResults;
    // 1.
    RatioRun = CapacityRatioRun{};
    CapacityRatioRun& run = RatioRun;
    // 2. Columns.
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        const model::ColumnEntry& e = m.ColumnTable[c];
        const std::int32_t storey = StoreyOf(e.Number, m.ColumnDivisor);
        if (MaterialCode(e.MaterialNumber) != MasonryCode) ++run.ListedColumnTotal;
        // Entry 1 counts members with material number 0, the default material, and entry 2 those
        // with a material of their own.
        ++run.StoreyMaterialMix[storey][e.MaterialNumber != 0 ? 2 : 1];
    }
    // 3. Shear walls.
    for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) {
        model::VerticalMemberRecord r;
        rt::Get(model::PanelFileNo, w, r);
        const std::int32_t b = r.Get(model::VerticalMemberRecord::PanelLink);
        // A wall takes its material from the beam entry it is linked to, or 0 when the link is
        // outside the table. Walls count towards the listed total only and do not enter the storey
        // mix.
        const std::int32_t material = m.BeamTable.InRange(b) ? m.BeamTable[b].MaterialNumber : 0;
        if (MaterialCode(material) != MasonryCode) ++run.ListedWallTotal;
    }
    // 4. Beams.
    for (std::int32_t b = 1; b <= m.BeamTotal; ++b) {
        const model::BeamEntry& e = m.BeamTable[b];
        ++run.StoreyMaterialMix[StoreyOf(e.Number, m.BeamDivisor)][e.MaterialNumber != 0 ? 2 : 1];
    }
    // 5.
    for (std::int32_t s = 1; s <= m.StoreyCount; ++s) {
        std::array<std::int32_t, 3>& mix = run.StoreyMaterialMix[s];
        // Entry 0 becomes a code: 0 for no members, 1 for default material only, 2 for own
        // materials only, 3 for both.
        mix[0] = mix[1] >= 1 ? 1 : 0;
        if (mix[2] > 0) mix[0] += 2;
    }
    // 6. The lowest storey whose members all take the default material.
    std::int32_t storey = m.StoreyCount;
    // The loop runs downwards without stopping, so the last match, the lowest storey, remains.
    for (std::int32_t s = m.StoreyCount; s >= 1; --s)
        if (run.StoreyMaterialMix[s][0] == 1) storey = s;
    // The top storey is also the start value of the search and so cannot be told from "none
    // found"; it gives 0, as does storey 1. Of 5 storeys with code 1 at 3 and 4, the result is 3.
    run.DefaultMaterialStorey = storey >= 2 && storey < m.StoreyCount ? storey : 0;
    if (m.Setting12_6 == 1 && run.DefaultMaterialStorey == 0) run.DefaultMaterialStorey = m.StoreyCount;
    // 7. Drift damage classes.
    const bool performance = mode == 1 && model::OutsidePerformanceAnalysis(m) == 1;
    for (std::int32_t L = sr.DiaphragmCount; L >= 1; --L) {
        // Called even when the class is then fixed at 1, so a level of zero height stops the run
        // in every mode.
        const StoreyDrift d = StoreyDriftRatios(L);
        run.StoreyDriftDamageX[L] = performance ? 1 : DriftDamageClass(d.X);
        run.StoreyDriftDamageY[L] = performance ? 1 : DriftDamageClass(d.Y);
    }
    // 8.
    CapacityRatioTallyTables& t = RatioTallies;
    // Level 0 is cleared too, because the building decision reads its column count there. Levels
    // above the diaphragm count keep what an earlier run left.
    for (std::int32_t L = 0; L <= sr.DiaphragmCount; ++L) {
        t.BeamCountMinimumDamage[L] = {};
        t.BeamCountSignificantDamage[L] = {};
        t.BeamCountAdvancedDamage[L] = {};
        t.BeamCountCollapse[L] = {};
        t.StoreyBeamDirectionCount[L] = {};
        t.StoreyShearSum[L] = {};
        t.StoreyMemberTally[L] = {};
        t.StoreyFlaggedTally[L] = {};
    }
    // 9.
    run.MemberTablesSkipped = (model::BuildingClass.MasonryClass & 2) != 0;
    // Returned only after the clearing, so a run that skips the member tables leaves no tallies of
    // the previous building in the levels it uses.
    return !run.MemberTablesSkipped;
}

}  // namespace dralip::linear
