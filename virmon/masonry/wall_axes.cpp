#include "virmon/masonry/wall_axes.h"

#include "common/helpers/axis_state.h"
#include "model/geometry/beam_faces.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace virmon {

WallAxesState WallAxes;

namespace {

using model::BeamRecord;

// The crossing of two lines, as the axis crossings give it: single
// precision, (0, 0) for parallel lines.
void Cross(const common::LineValue& a, const common::LineValue& b, double& x, double& y) {
    double cx = 0, cy = 0;
    if (!common::CrossLines(a, b, cx, cy)) cx = cy = 0;
    x = static_cast<float>(cx);
    y = static_cast<float>(cy);
}

// Keeps line `l` in the working axis slot `slot` of its family and returns
// the slot's axis id (slot + 1000 for the X family, slot + 2000 for the Y).
std::int32_t KeepInSlot(std::int32_t slot, const common::LineValue& l) {
    common::AxisEntry& a = l.YFamily ? common::Axes.YAxisTable[slot] : common::Axes.XAxisTable[slot];
    a.Coefficient1 = l.Slope;
    a.Coefficient2 = l.Offset;
    return slot + (l.YFamily ? 2000 : 1000);
}

}  // namespace

common::LineValue PerpendicularAxisAt(std::int32_t axis, std::int32_t crossAxis, double distance) {
    const double x0 = common::AxisCrossX(axis, crossAxis), y0 = common::AxisCrossY(axis, crossAxis);
    return common::ParallelLine(common::SquareLineThrough(common::AxisLine(axis), x0, y0), distance);
}

void BuildWallCentreAxes(std::int32_t wall) {
    WallAxesState& s = WallAxes;
    s.WorkBeam = model::Model.BeamTable[wall];
    BeamRecord& r = model::WorkBuffers.Beam[0];
    rt::Get(model::BeamFileNo, wall, r);
    const double startShift =
        r.Get(BeamRecord::StartColumn) >= 1 ? (r.Get(BeamRecord::StartSupportInner) - r.Get(BeamRecord::StartSupportOuter)) / 2.0 : 0.0;
    const double endShift =
        r.Get(BeamRecord::EndColumn) >= 1 ? (r.Get(BeamRecord::EndSupportOuter) - r.Get(BeamRecord::EndSupportInner)) / 2.0 : 0.0;
    double a = 0, b = 0;
    model::FaceOffsets(s.WorkBeam.Width, s.WorkBeam.FaceOffset, a, b);
    const std::int32_t axis = s.WorkBeam.LineAxis;
    s.CentreLine = common::ParallelLine(common::AxisLine(axis), (b - a) / 2);
    s.StartLine = PerpendicularAxisAt(axis, s.WorkBeam.StartAxis, startShift);
    s.EndLine = PerpendicularAxisAt(axis, s.WorkBeam.EndAxis, endShift);
    // The three lines as working axes 921, 922 and 923, their ids in the
    // work record, so that the ends are also AxisCross of them.
    s.WorkBeam.LineAxis = static_cast<std::int16_t>(KeepInSlot(921, s.CentreLine));
    s.WorkBeam.StartAxis = static_cast<std::int16_t>(KeepInSlot(922, s.StartLine));
    s.WorkBeam.EndAxis = static_cast<std::int16_t>(KeepInSlot(923, s.EndLine));
}

void WallEnds(double& x1, double& y1, double& x2, double& y2) {
    Cross(WallAxes.CentreLine, WallAxes.StartLine, x1, y1);
    Cross(WallAxes.CentreLine, WallAxes.EndLine, x2, y2);
}

}  // namespace virmon
