/*
 * Runs the shared outline preparation under the printing program's rules. A first pass over the
 * beam records fills in the end joints, the highest joint number and the choice of stored corners;
 * model::PrepareBeamOutlines then runs on that state. The rules sit in the global
 * BeamOutlineStyle, so they are swapped in only for that call.
 */
#include "dralip/plan/beam_plan_outlines.h"

#include <algorithm>

#include "common/geometry/work_polygon.h"
#include "dralip/plan/column_outline_points.h"
#include "model/passes/beam_outline_trim.h"
#include "model/passes/member_preparation.h"
#include "model/passes/member_preparation_work.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip {

namespace {

// Fits ColumnOutlinePoints to the two-argument outline rule; a grow of 0 keeps the column's real
// faces.
void PrintedColumnOutline(std::int32_t node, std::int32_t column) { ColumnOutlinePoints(node, column, 0); }

}  // namespace

void BuildBeamOutlines() {
    const model::ProjectModel& m = model::Model;
    model::PreparationWork& w = model::PrepWork;
    // Census: the joints of the two ends, and whether the records' own
    // corners are used (more than half the beams have them).
    w.NodeMax = 0;
    long stored = 0;
    model::BeamRecord r;
    for (std::int32_t k = 1; k <= m.BeamTotal; ++k) {
        rt::Get(model::BeamFileNo, k, r);
        model::BeamDerived& b = model::PreparedMembers.Beams[k];
        b.StartNode = r.Get(model::BeamRecord::StartNode);
        b.EndNode = r.Get(model::BeamRecord::EndNode);
        w.NodeMax = std::max({w.NodeMax, std::int32_t(b.StartNode), std::int32_t(b.EndNode)});
        if (r.HasStoredOutline()) ++stored;
    }
    // Exactly half is not enough: 5 of 10 beams leave this false, 6 set it.
    w.UseStoredOutlines = stored > m.BeamTotal * 0.5;

    const model::BeamOutlineRules viewer = model::BeamOutlineStyle;
    model::BeamOutlineStyle.ColumnOutline = PrintedColumnOutline;
    model::BeamOutlineStyle.InsetMarkedDirectionEnds = false;
    model::BeamOutlineStyle.TrimStoredCorners = true;
    model::BeamOutlineStyle.SkewedCornersByOwnEnd = true;
    try {
        model::PrepareBeamOutlines();
    } catch (...) {
        // An exception must not leave the printing rules active for later users of the global
        // style.
        model::BeamOutlineStyle = viewer;
        throw;
    }
    model::BeamOutlineStyle = viewer;
}

}  // namespace dralip
