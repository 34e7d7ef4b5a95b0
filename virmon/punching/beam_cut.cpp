/*
 * Reshapes the punching perimeter around one beam. The beam's stored corner points and the
 * column's centre go with a copy of the Perimeter tables into the shared stub routine, and the new
 * outline is copied back when that routine reports a cut. The beam's record is left in
 * WorkBuffers.Beam[1].
 */
#include "virmon/punching/beam_cut.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "engineering/punching/beam_stub_outline.h"
#include "model/geometry/model_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/punching/perimeter_tables.h"

namespace virmon {

void CutPerimeterAtBeam(std::int32_t node, std::int32_t beam) {
    using BR = model::BeamRecord;
    using namespace model::sheetfields;
    PunchingPerimeterState& per = Perimeter;
    const model::ProjectModel& m = model::Model;
    // An index out of range returns before a table or file is read with it.
    if (beam < 1 || beam > m.BeamTotal || node < 1 || node > NodeCount()) return;
    const std::int32_t n = per.Count;
    if (n < 3 || n > PerimeterPointLimit) return;
    const model::BeamEntry& be = m.BeamTable[beam];
    BR& rec = model::WorkBuffers.Beam[1];
    rt::Get(model::BeamFileNo, beam, rec);

    engineering::BeamStubInput in = engineering::BeamStubOf(be);
    in.ColumnX = common::AxisCrossX(NodeAxis1(node), NodeAxis2(node));
    in.ColumnY = common::AxisCrossY(NodeAxis1(node), NodeAxis2(node));
    in.Ax = rec.Get(BR::OutlineStoredX1), in.Ay = rec.Get(BR::OutlineStoredY1);
    in.Bx = rec.Get(BR::OutlineStoredX2), in.By = rec.Get(BR::OutlineStoredY2);
    in.Cx = rec.Get(BR::OutlineStoredX3), in.Cy = rec.Get(BR::OutlineStoredY3);
    in.Dx = rec.Get(BR::OutlineStoredX4), in.Dy = rec.Get(BR::OutlineStoredY4);
    // The beam starts here when its start node is the column's top joint, so Vertical[0] must
    // already hold this column's record.
    in.StartsHere = rec.Get(BR::StartNode) == model::WorkBuffers.Vertical[0].Get(model::VerticalMemberRecord::TopJoint);

    engineering::PunchingOutline o;
    o.Resize(n);
    // Works on a copy, so a refused cut leaves Perimeter's points alone. Slab tags are not carried
    // along; the caller tags the outline again after its cuts.
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        o.X[k] = per.X[k], o.Y[k] = per.Y[k], o.Thickness[k] = per.Depth[k], o.BeamSideFlag[k] = per.CutFlag[k];
    }
    engineering::BeamStubInput turned;
    const engineering::BeamStubResult cut =
        engineering::AddBeamStubToOutline(o, in, engineering::ViewerBeamStubRules, &turned);
    // A curved beam's far side points in the record buffer are the turned ones.
    if (in.Curved) {
        // The far side is C and D for a beam that starts here, otherwise A and B. This happens
        // before the result is looked at, so the buffer changes even without a cut; the file is
        // not written.
        if (in.StartsHere) {
            rec.Set(BR::OutlineStoredX3, static_cast<float>(turned.Cx)), rec.Set(BR::OutlineStoredY3, static_cast<float>(turned.Cy));
            rec.Set(BR::OutlineStoredX4, static_cast<float>(turned.Dx)), rec.Set(BR::OutlineStoredY4, static_cast<float>(turned.Dy));
        } else {
            rec.Set(BR::OutlineStoredX1, static_cast<float>(turned.Ax)), rec.Set(BR::OutlineStoredY1, static_cast<float>(turned.Ay));
            rec.Set(BR::OutlineStoredX2, static_cast<float>(turned.Bx)), rec.Set(BR::OutlineStoredY2, static_cast<float>(turned.By));
        }
    }
    if (cut == engineering::BeamStubResult::TooManyPoints) {
        // Only the flag tells the caller, which reads it after its last beam.
        per.Overflow = true;
        return;
    }
    if (cut != engineering::BeamStubResult::Cut) return;
    per.Count = o.Count;
    for (std::int32_t i = 1; i <= o.Count; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        per.X[k] = o.X[k], per.Y[k] = o.Y[k], per.Depth[k] = o.Thickness[k], per.CutFlag[k] = o.BeamSideFlag[k];
    }
}

}  // namespace virmon
