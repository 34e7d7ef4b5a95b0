/*
 * Turns one wall into three lines kept in WallAxes and reads its end points off their crossings.
 * BuildWallCentreAxes fills that state from the beam table and the wall's record. WallEnds
 * intersects whatever lines are there, so the build has to come first, and a second build replaces
 * the first wall's lines.
 */
#include "virmon/masonry/wall_axes.h"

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
    // The subtraction is mirrored at the end: extents of 0.30 inner and 0.20 outer move the start
    // line by +0.05 and the end line by -0.05. Equal extents, or no column, leave the line on the
    // axis crossing.
    const double startShift =
        r.Get(BeamRecord::StartColumn) >= 1 ? (r.Get(BeamRecord::StartSupportInner) - r.Get(BeamRecord::StartSupportOuter)) / 2.0 : 0.0;
    const double endShift =
        r.Get(BeamRecord::EndColumn) >= 1 ? (r.Get(BeamRecord::EndSupportOuter) - r.Get(BeamRecord::EndSupportInner)) / 2.0 : 0.0;
    double a = 0, b = 0;
    model::FaceOffsets(s.WorkBeam.Width, s.WorkBeam.FaceOffset, a, b);
    const std::int32_t axis = s.WorkBeam.LineAxis;
    // With face offsets a = 0.10 and b = 0.20 the line moves by 0.05; equal offsets leave it on
    // the axis.
    s.CentreLine = common::ParallelLine(common::AxisLine(axis), (b - a) / 2);
    s.StartLine = PerpendicularAxisAt(axis, s.WorkBeam.StartAxis, startShift);
    s.EndLine = PerpendicularAxisAt(axis, s.WorkBeam.EndAxis, endShift);
}

void WallEnds(double& x1, double& y1, double& x2, double& y2) {
    Cross(WallAxes.CentreLine, WallAxes.StartLine, x1, y1);
    Cross(WallAxes.CentreLine, WallAxes.EndLine, x2, y2);
}

}  // namespace virmon
