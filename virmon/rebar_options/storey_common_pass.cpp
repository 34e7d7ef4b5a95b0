/*
 * Evens out the rebar of members that repeat from storey to storey within a group.
 * ArrangeStoreyCommonRebar turns the groups into lists of similar storeys per reference storey,
 * takes the backup if asked, and runs the pass for each chosen kind with one shared
 * StoreyCommonRun. The slab pass here finds the slabs lying at the same plan position, compares
 * them position by position with the reference slab, and writes both records back. The record
 * files are changed in place, so the backup has to come before the first kind and the ductility
 * check after the last.
 */
#include "virmon/rebar_options/storey_common_pass.h"

#include <array>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials_state.h"
#include "common/ui/ductility_run.h"
#include "model/project/project_model.h"
#include "model/results/rebar_backup_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/storey_group_file.h"
#include "platform/rt/filetable.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/rebar_options/rebar_backup.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "virmon/rebar_options/storey_common_work.h"

namespace virmon {

namespace {

using model::Model;
using D = model::SlabDesignRecord;

// One bar position of a slab: which fields give its area, which field tells that it has bars, and
// which fields travel together when it is copied. The bit is the one stored in the change marks.
struct SlabPosition {
    int bit;
    model::I16 first, second;  // the pair measured by BarAreaPerMetre (or BarArea for a montage)
    model::I16 bentFirst, bentSecond;  // a second pair of the position (0 offsets when none)
    bool montage;
    model::I16 hasBars;
    std::vector<model::I16> copied;
};

// Bits 1 to 8 are the X positions and 16 to 128 the Y positions in the same order, and the slab
// report tests these values. Mounting bars name the spacing before the diameter, in the argument
// order of BarArea, and take the stirrup fields along when copied.
const std::vector<SlabPosition>& SlabPositions() {
    static const std::vector<SlabPosition> p = {
        {1, D::XStraightCode, D::XStraightSpacing, D::XBentDiameter, D::XBentSpacing, false, D::XStraightCode,
         {D::XStraightCode, D::XStraightSpacing, D::XBentDiameter, D::XBentSpacing}},
        {2, D::XMountSpacing, D::XMountDiameter, {0}, {0}, true, D::XMountDiameter,
         {D::XMountDiameter, D::XMountSpacing, D::StirrupDiameterX, D::StirrupSpacingX}},
        {4, D::XLeftAddCode, D::XLeftAddSpacing, {0}, {0}, false, D::XLeftAddCode, {D::XLeftAddCode, D::XLeftAddSpacing}},
        {8, D::XRightAddCode, D::XRightAddSpacing, {0}, {0}, false, D::XRightAddCode, {D::XRightAddCode, D::XRightAddSpacing}},
        {16, D::YStraightCode, D::YStraightSpacing, D::YBentDiameter, D::YBentSpacing, false, D::YStraightCode,
         {D::YStraightCode, D::YStraightSpacing, D::YBentDiameter, D::YBentSpacing}},
        {32, D::YMountSpacing, D::YMountDiameter, {0}, {0}, true, D::YMountDiameter,
         {D::YMountDiameter, D::YMountSpacing, D::StirrupDiameterY, D::StirrupSpacingY}},
        {64, D::YLeftAddCode, D::YLeftAddSpacing, {0}, {0}, false, D::YLeftAddCode, {D::YLeftAddCode, D::YLeftAddSpacing}},
        {128, D::YRightAddCode, D::YRightAddSpacing, {0}, {0}, false, D::YRightAddCode, {D::YRightAddCode, D::YRightAddSpacing}},
    };
    return p;
}

double RibSpacing(std::int32_t slab) {
    const model::FloorEntry& f = Model.FloorTable[slab];
    // Both fields must be at least 1 for V8 to count; otherwise 0 is passed on as the rib value.
    return f.V7 >= 1 && f.V8 >= 1 ? f.V8 : 0;
}

double SlabPositionArea(const D& r, const SlabPosition& p, std::int32_t slab) {
    if (p.montage) return BarArea(r.Get(p.first), r.Get(p.second));  // BarArea(count field, diameter field)
    const double rib = RibSpacing(slab);
    double a = BarAreaPerMetre(r.Get(p.first), r.Get(p.second), rib);
    // Offset 0 marks a position without a second pair. Where there is one, both areas are summed,
    // so straight and bent bars are judged as one position.
    if (p.bentFirst.offset != 0) a += BarAreaPerMetre(r.Get(p.bentFirst), r.Get(p.bentSecond), rib);
    return a;
}

std::array<std::pair<float, float>, 4> SlabCorners(std::int32_t slab) {
    const model::FloorEntry& f = Model.FloorTable[slab];
    // The pairs go round the slab in a fixed order, which lets the pass compare corner k of one
    // slab with corner k of another.
    const std::array<std::pair<int, int>, 4> axes{{{f.V9, f.V11}, {f.V10, f.V11}, {f.V10, f.V12}, {f.V9, f.V12}}};
    std::array<std::pair<float, float>, 4> c{};
    for (std::size_t k = 0; k < 4; ++k) c[k] = {common::AxisCrossX(axes[k].first, axes[k].second), common::AxisCrossY(axes[k].first, axes[k].second)};
    return c;
}

}  // namespace

std::vector<std::vector<int>> SimilarStoreyLists(const std::vector<int>& groups) {
    std::vector<std::vector<int>> lists(101);
    const int storeys = std::min(static_cast<int>(groups.size()) - 1, 100);
    for (std::size_t s = 1; s < groups.size() && s <= 100; ++s) {
        // Groups 1, 1, 1, 4 for storeys 1 to 4, if the check leaves them as they are, put 2 and 3
        // in list 1 and leave the other lists empty. A storey in its own group is not listed as
        // similar to itself.
        const int g = model::CheckedStoreyGroup(static_cast<int>(s), storeys, groups[s]);
        if (g != static_cast<int>(s) && lists[static_cast<std::size_t>(g)].size() < 100) lists[static_cast<std::size_t>(g)].push_back(static_cast<int>(s));
    }
    return lists;
}

void ArrangeCommonSlabs(StoreyCommonRun& run) {
    const std::int32_t slabs = [] {
        std::int32_t n = 0;
        while (n < 15001 && Model.FloorTable[n + 1].Number != 0) ++n;
        return n;
    }();
    std::vector<std::array<std::pair<float, float>, 4>> corners(static_cast<std::size_t>(slabs) + 1);
    PlanPointIndex index;
    for (std::int32_t k = 1; k <= slabs; ++k) {
        corners[static_cast<std::size_t>(k)] = SlabCorners(k);
        index.Add(corners[static_cast<std::size_t>(k)][0].first, corners[static_cast<std::size_t>(k)][0].second, k);
    }
    index.Finish();
    const int rule = run.Inputs.CopyRule;
    for (std::int32_t i = 1; i <= slabs; ++i) {
        const model::FloorEntry& fi = Model.FloorTable[i];
        const int storey = model::MemberStorey(fi.Number, Model.SlabDivisor);
        if (!run.IsReference(storey)) continue;
        const auto& ci = corners[static_cast<std::size_t>(i)];
        std::vector<std::int32_t> similar;
        // The index narrows the search to slabs whose first corner has a close X. Storey, V2, V5
        // and all four corners then decide, and the list stops at MaxSimilarMembers.
        for (std::int32_t j : index.Near(ci[0].first, 0.1f)) {
            if (similar.size() >= MaxSimilarMembers) break;
            const model::FloorEntry& fj = Model.FloorTable[j];
            if (!run.SimilarOf(storey, model::MemberStorey(fj.Number, Model.SlabDivisor))) continue;
            if (fj.V2 != fi.V2 || fj.V5 != fi.V5) continue;
            bool near = true;
            for (std::size_t k = 0; k < 4 && near; ++k) {
                const auto& cj = corners[static_cast<std::size_t>(j)][k];
                // The limit applies to the distance, not to each axis: offsets of 0.03 and 0.04
                // give 0.05 and pass, while 0.09 and 0.09 give about 0.127 and fail.
                near = common::Hypot(cj.first - ci[k].first, cj.second - ci[k].second) <= 0.1f;
            }
            if (near) similar.push_back(j);
        }
        if (similar.empty()) continue;
        D ref;
        rt::Get(model::SlabDesignFileNo, i, ref);
        // The place counts from 1, hence the - 1 below. The reference record is kept in memory
        // across visits, so bars it takes from one slab are what the next is compared with. The
        // result tells RunSweeps whether the reference changed.
        run.Counts.Sweeps += RunSweeps(similar.size(), [&](std::size_t place, int) {
            const std::int32_t j = similar[place - 1];
            D sim;
            rt::Get(model::SlabDesignFileNo, j, sim);
            CommonVisit<D> visit{ref, sim, rule};
            for (const SlabPosition& p : SlabPositions())
                visit.Compare(p.bit, SlabPositionArea(ref, p, i), SlabPositionArea(sim, p, j), ref.Get(p.hasBars) >= 1,
                              sim.Get(p.hasBars) >= 1, p.copied);
            const int simMarks = visit.SimilarMarks, refMarks = visit.ReferenceMarks;
            // Source and marks are written at each visit, even with marks 0. Slab indexes end at
            // 15001 and the bits add up to at most 255, so both fit in 16 bits.
            sim.Set(D::CommonSourceMember, static_cast<std::int16_t>(i));
            sim.Set(D::CommonChangeMarks, static_cast<std::int16_t>(simMarks));
            rt::Put(model::SlabDesignFileNo, j, sim);
            ++run.Counts.SlabVisits;
            if (refMarks != 0) {
                ref.Set(D::CommonChangeMarks, static_cast<std::int16_t>(refMarks));
                rt::Put(model::SlabDesignFileNo, i, ref);
            }
            return refMarks != 0;
        });
    }
}

StoreyCommonCounts ArrangeStoreyCommonRebar(const StoreyCommonInputs& inputs) {
    StoreyCommonRun run;
    run.Inputs = inputs;
    run.Similar = SimilarStoreyLists(inputs.Groups);
    run.IsSimilar.assign(101, std::vector<bool>(101, false));
    // Holds the same content as the lists in a form that answers whether s is similar to r without
    // a search.
    for (std::size_t r = 0; r <= 100; ++r)
        for (int s : run.Similar[r]) run.IsSimilar[r][static_cast<std::size_t>(s)] = true;
    if (inputs.Backup) {
        const int mask = (inputs.Slabs ? model::BackupSlabs : 0) | (inputs.Beams ? model::BackupBeams : 0) |
                         (inputs.ColumnsAndPanels ? model::BackupColumns : 0);
        // The kinds backed up are the ones the rebar selection dialog shows
        // while no backup file says otherwise.
        RebarOptions.BackupKindMask = mask;
        // Without the asked-for backup the pass could not be undone: it stops
        // (the backup has said why).
        if (!BackupReinforcement(mask)) return run.Counts;
    }
    if (inputs.Slabs) ArrangeCommonSlabs(run);
    if (inputs.Beams) ArrangeCommonBeams(run);
    if (inputs.ColumnsAndPanels) {
        ArrangeCommonColumns(run);
        ArrangeCommonPanels(run);
    }
    // Runs once, after all chosen kinds, so that the check sees the final bars; codes 0 and 4 go
    // without it.
    const int code = common::Materials.SeismicCodeIndex;
    if (code != 0 && code != 4) common::DuctilityCheck(0);
    return run.Counts;
}

}  // namespace virmon
