#include "engineering/joints/joint_beam_sight.h"

#include "common/geometry/arc_points.h"
#include "common/helpers/axis_geometry.h"
#include "model/geometry/beam_faces.h"
#include "model/project/project_model.h"

namespace engineering {

JointBeamSight JointBeamSightOf(const model::BeamEntry& e, bool atStart) {
    JointBeamSight s;
    // The face distances from the axis: a code of 1 puts the whole width on
    // the first side, -1 on the second.
    double d1 = 0, d2 = 0;
    model::FaceOffsets(e.Width, e.FaceOffset, d1, d2);
    if (e.FaceOffset == 1) d2 = 0, d1 = e.Width / 100.0;
    if (e.FaceOffset == -1) d1 = 0, d2 = e.Width / 100.0;
    s.Offset = (d2 - d1) / 2;
    const bool curved = e.V16 != 0;
    common::LineValue axis = common::AxisLine(e.LineAxis);
    if (!curved) axis = common::ParallelLine(axis, s.Offset);
    if (!common::CrossLines(axis, common::AxisLine(e.StartAxis), s.P1x, s.P1y)) {
        s.P1x = common::AxisCrossX(e.LineAxis, e.StartAxis);
        s.P1y = common::AxisCrossY(e.LineAxis, e.StartAxis);
    }
    if (!common::CrossLines(axis, common::AxisLine(e.EndAxis), s.P2x, s.P2y)) {
        s.P2x = common::AxisCrossX(e.LineAxis, e.EndAxis);
        s.P2y = common::AxisCrossY(e.LineAxis, e.EndAxis);
    }
    s.NearX = atStart ? s.P1x : s.P2x;
    s.NearY = atStart ? s.P1y : s.P2y;
    s.FarX = atStart ? s.P2x : s.P1x;
    s.FarY = atStart ? s.P2y : s.P1y;
    if (!curved) return s;
    // The arc: its rise (m) signed by the axis family, the offset by the
    // sense of the rise.
    double r = e.V16 / 1000.0;
    if (e.LineAxis <= 2000) r = -r;
    common::ArcLists.ArcX[200] = static_cast<float>(e.V16 > 0 ? s.Offset : -s.Offset);
    double Tx = 0, Ty = 0;
    common::ArcCentrePoints(s.P1x, s.P1y, s.P2x, s.P2y, r, Tx, Ty);
    if (s.Offset == 0) {
        s.FarX = Tx;
        s.FarY = Ty;
    } else {
        const auto& arc = common::ArcLists;
        s.NearX = arc.ArcX[atStart ? 101 : 102];
        s.NearY = arc.ArcY[atStart ? 101 : 102];
        s.FarX = arc.ArcX[103];
        s.FarY = arc.ArcY[103];
    }
    return s;
}

}  // namespace engineering
