/*
 * Builds the line model of the displaced-shape views from the project tables and the result
 * records. LoadJointDisplacements does the work once: it reads the member records, lists them by
 * diaphragm and has AddBeam, AddColumn and AddWallStruts turn them into lines, which all enter
 * LineModel through AddFrameLine. On the way the peaks of the projected displacements per case and
 * the largest hinge step are raised in the same shared state. The extents are then taken over all
 * lines, and very short lines are dropped last. Polygon columns also pass through the scratch
 * outline common::WorkPolygon, which has to be loaded before it is read.
 */
#include "virmon/displacements/line_model.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/work_polygon.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/displacement_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/displacements/joint_displacements.h"
#include "virmon/displacements/view_projection.h"
#include "model/geometry/column_outline.h"
#include "virmon/sheets/column_faces.h"

namespace virmon {

DisplacedLineModel LineModel;

namespace {

using model::BeamRecord;
using model::VerticalMemberRecord;
using VM = model::VerticalMemberRecord;

constexpr int SeismicCases = 24;
constexpr int MostModesShown = 16;
constexpr double ShortestBeam = 0.1;        // m
constexpr double SupportMarkLength = 0.05;  // m
constexpr double ReleaseMarkLength = 0.02;  // m
constexpr std::size_t PruneAbove = 5000;
// The square of 0.1 m, compared with a squared length so that no root is needed.
constexpr double PointLength2 = 0.01;       // m²
constexpr double LongColumn = 130;          // cm
constexpr double WidePolygon = 100;         // cm
constexpr int PolygonPoints = 5;            // closing point included
constexpr double SnapDistance = 50;         // cm
constexpr double SnapSearch = 1000;         // cm

// Values outside the 16-bit range stop at its ends: 40000 becomes 32767 and does not wrap to a
// negative joint number.
std::int16_t I16(std::int32_t v) { return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, -32768, 32767)); }

// The members of a table that have records in their open result file.
std::int32_t RecordsOf(int fileNo, std::int32_t members) {
    if (!rt::Files.IsOpen(fileNo)) return 0;
    // Records are 900 bytes long, so a file of 4500 bytes holds 5; an incomplete last record is
    // not counted, and the result never exceeds the member count.
    return static_cast<std::int32_t>(std::clamp<long long>(rt::LOF(fileNo) / 900, 0, std::max(0, members)));
}

float StoreyLevelOf(std::int32_t s) {
    return s >= 0 && s <= 99 ? model::Model.StoreyTable[s].Level : 0.0f;
}

// The ".DIS" values every case needs: the joints' vertical displacements.
struct VerticalDisplacements {
    // Held by reference, so the file object in LoadJointDisplacements must outlive this one.
    const model::DisplacementFile& file;
    long long stride;
    // m, positive downwards; for a mode 0.
    double Of(std::int32_t joint, int c) const {
        // Joint numbers below 1 mean no joint, and the cases above 24 are mode shapes, for which
        // no vertical value is read.
        if (joint < 1 || c > SeismicCases) return 0;
        // Case 16 reads the values of case 1; cases 17 to 20 read one block further on.
        const int block = c == 16 ? 1 : ResultCaseOf(c);
        // Each joint has three values, the vertical one last, and each case starts a stride after
        // the one before: joint 5 in case 17 is read from block 18, at 15 + 17 * stride.
        return file.Record(3LL * joint + (block - 1) * stride);
    }
};

// Raises the peaks of every case by one point's projected displacement. The plan parts come from
// the diaphragm and the vertical part from the joint, with its sign turned to point upwards.
// CaseDisplacementPeaks must already have PeakCaseCount() + 1 entries, as cases count from 1.
void RaisePeaks(std::int32_t joint, std::int32_t diaphragm, double x, double y, const VerticalDisplacements& v) {
    auto& peaks = LineModel.CaseDisplacementPeaks;
    const int cases = PeakCaseCount();
    for (int c = 1; c <= cases; ++c) {
        const double ux = JointDisplacementX(x, y, diaphragm, c);
        const double uy = JointDisplacementY(x, y, diaphragm, c);
        const double uz = -v.Of(joint, c);
        double sx, sy;
        ProjectPoint(ux, uy, uz, sx, sy);
        auto& p = peaks[static_cast<std::size_t>(c)];
        p[0] = std::max(p[0], std::fabs(sx));
        p[1] = std::max(p[1], std::fabs(sy));
    }
}

// The seismic case 9..12 of the largest absolute end moment (the first on
// ties, 9 when all are 0) files a hinge under X (9, 10) or Y.
bool HingeUnderX(const BeamRecord& r, const model::CaseArray& moments) {
    // With moments -40, 35, 60 and -60 in cases 9 to 12 the largest is first met in case 11, so
    // the hinge goes under Y.
    int best = 9;
    float largest = std::fabs(r.Get(moments, 9));
    for (int c = 10; c <= 12; ++c)
        if (std::fabs(r.Get(moments, c)) > largest) {
            largest = std::fabs(r.Get(moments, c));
            best = c;
        }
    return best <= 10;
}

// Adds a beam's own line and, if it carries a panel, the panel's diagonals, its free edges and its
// support marks. With peaks false the lines are still added but the displacement peaks are left
// alone.
void AddBeam(std::int32_t b, const BeamRecord& r, const VerticalMemberRecord* panel, const VerticalDisplacements& v,
             bool peaks) {
    const model::ProjectModel& m = model::Model;
    const model::BeamEntry& e = m.BeamTable[b];
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    // A beam this short in plan leaves nothing behind: no line, no hinge steps and no peaks.
    if (std::hypot(x2 - x1, y2 - y1) < ShortestBeam) return;
    // The storey is the beam number divided by this divisor, so beam 203 with divisor 100 lies on
    // storey 2. A divisor that is not set counts as 100, which also avoids dividing by zero.
    const std::int32_t divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 100;
    const double level = StoreyLevelOf(e.Number / divisor);
    // The end levels are centimetres relative to the storey level: -50 puts that end half a metre
    // lower.
    const double z1 = level + e.StartLevel / 100.0, z2 = level + e.EndLevel / 100.0;
    const std::int16_t j1 = r.Get(BeamRecord::StartNode), j2 = r.Get(BeamRecord::EndNode);
    const std::int16_t k1 = r.Get(BeamRecord::DiaphragmRowA), k2 = r.Get(BeamRecord::DiaphragmRowB);
    // The reference holds only until the next AddFrameLine, which can move the whole list. Curve
    // rise and hinge steps are therefore filled in before any panel line is added.
    FrameLine& line = AddFrameLine(j1, j2, k1, k2, x1, y1, x2, y2, z1, z2, LineBeam, b);
    if (e.V16 != 0) {
        // Rounded to whole units with halves going to the even number, and negative for line axes
        // below 2000: a V16 of 25 on line axis 1005 gives -2.
        const double rise = rt::RoundEven(e.V16 / 10.0);
        line.CurveRise = I16(static_cast<std::int32_t>(e.LineAxis < 2000 ? -rise : rise));
    }
    const std::int16_t h1 = r.Get(BeamRecord::HingeStepA), h2 = r.Get(BeamRecord::HingeStepB);
    LineModel.MaxHingeStep = std::max<std::int32_t>({LineModel.MaxHingeStep, h1, h2});
    // Slots 0 and 1 are the start and end hinges under X, slots 2 and 3 those under Y. The two
    // ends are judged separately, so one beam can have a hinge in each direction.
    line.HingeStep[HingeUnderX(r, BeamRecord::LeftMoment) ? 0 : 2] = h1;
    line.HingeStep[HingeUnderX(r, BeamRecord::RightMoment) ? 1 : 3] = h2;

    if (panel) {
        // In a panel record these two joints serve as the lower corners: p1 lies below the beam's
        // start and p2 below its end.
        const std::int16_t p1 = panel->Get(VM::TopJoint), p2 = panel->Get(VM::BottomJoint);
        const std::int16_t lower = panel->Get(VM::BottomStorey);
        const std::int16_t c1 = r.Get(BeamRecord::StartColumn), c2 = r.Get(BeamRecord::EndColumn);
        // The last assignment that applies wins: the foot of the panel's lower column, else the
        // foot of the beam's column, else the storey level. The panel's column counts only if the
        // beam end has a column too.
        auto lowerLevel = [&](std::int16_t beamColumn, std::int16_t panelColumn) {
            double z = StoreyLevelOf(lower);
            if (beamColumn >= 1) z = ColumnBottomLevel(beamColumn);
            if (beamColumn >= 1 && panelColumn >= 1) z = ColumnBottomLevel(panelColumn);
            return z;
        };
        const double l1 = lowerLevel(c1, panel->Get(VM::PanelLowerColumnA));
        const double l2 = lowerLevel(c2, panel->Get(VM::PanelLowerColumnB));
        // The two diagonals cross: from the beam's start down to the far lower corner, and from
        // the near lower corner up to the beam's end.
        AddFrameLine(j1, p2, k1, lower, x1, y1, x2, y2, z1, l2, LinePanelDiagonal, b);
        AddFrameLine(p1, j2, lower, k2, x1, y1, x2, y2, l1, z2, LinePanelDiagonal, b);
        // A vertical edge is needed only where the beam end has no column, since a column brings
        // its own line.
        if (c1 == 0) AddFrameLine(j1, p1, k1, lower, x1, y1, x1, y1, z1, l1, LineBeam, b);
        if (c2 == 0) AddFrameLine(j2, p2, k2, lower, x2, y2, x2, y2, z2, l2, LineBeam, b);
        const bool onFoundation = panel->Get(VM::FoundationWallFlag) != 0;
        // The lower edge is left out for a panel flagged as a foundation wall, unless its lower
        // storey is 0.
        if (!onFoundation || lower == 0) AddFrameLine(p1, p2, lower, lower, x1, y1, x2, y2, l1, l2, LinePanelDiagonal, b);
        if (!onFoundation && lower == 0) {
            // The mark's lower end names joint 0 and diaphragm 0, which stand for none.
            if (c1 == 0) AddFrameLine(p1, 0, lower, 0, x1, y1, x1, y1, l1, l1 - SupportMarkLength, LineSupportMark, b);
            if (c2 == 0) AddFrameLine(p2, 0, lower, 0, x2, y2, x2, y2, l2, l2 - SupportMarkLength, LineSupportMark, b);
        }
    }
    if (peaks) {
        RaisePeaks(j1, k1, x1, y1, v);
        RaisePeaks(j2, k2, x2, y2, v);
    }
}

struct ColumnPlace {
    // Plan position of the node and levels in metres; ex and ey shift the foot relative to the
    // head.
    double x = 0, y = 0, ex = 0, ey = 0, top = 0, bottom = 0;
    std::int16_t topJoint = 0, bottomJoint = 0, topDiaphragm = 0, bottomDiaphragm = 0;
    std::array<std::int16_t, 4> hinges{};  // top X, top Y, bottom X, bottom Y
};

// The position is passed separately from p because a wide column draws several lines that share
// its joints, levels and hinges.
void AddColumnLine(const ColumnPlace& p, double x, double y, std::int32_t id) {
    FrameLine& l = AddFrameLine(p.topJoint, p.bottomJoint, p.topDiaphragm, p.bottomDiaphragm, x, y, x + p.ex, y + p.ey,
                                p.top, p.bottom, LineColumn, id);
    // The order changes from end by end to direction by direction, top X, bottom X, top Y, bottom
    // Y, to match the slots AddBeam fills.
    l.HingeStep = {p.hinges[0], p.hinges[2], p.hinges[1], p.hinges[3]};
}

// One side of a wall from a to b: a vertical line at a, then the top and bottom edges. Each edge
// has the same joint at both ends, so it follows the diaphragm as a rigid piece. No vertical line
// is added at b.
void AddWallFaces(const ColumnPlace& p, double ax, double ay, double bx, double by, std::int32_t id) {
    AddColumnLine(p, ax, ay, id);
    AddFrameLine(p.topJoint, p.topJoint, p.topDiaphragm, p.topDiaphragm, ax, ay, bx, by, p.top, p.top, LineWallEdge, id);
    AddFrameLine(p.bottomJoint, p.bottomJoint, p.bottomDiaphragm, p.bottomDiaphragm, ax + p.ex, ay + p.ey, bx + p.ex,
                 by + p.ey, p.bottom, p.bottom, LineWallEdge, id);
}

// The long wall: two vertical lines through the middles of its short faces
// with its top and bottom edges between them. The face corners are worked
// out here (the column turned by its node angle about its node point), not
// through scratch axes of the model's axis tables.
void AddLongWall(std::int32_t c, const model::NodeEntry& node, const ColumnPlace& p, std::int32_t id) {
    double d1, d2, d3, d4;
    model::ColumnFaceDistances(c, d1, d2, d3, d4);
    // atan(1) / 45 is one degree in radians. At 90 degrees the local x direction becomes (0, -1),
    // so positive angles turn clockwise in plan.
    const double theta = node.Angle * std::atan(1.0) / 45;
    const double nx = std::cos(theta), ny = -std::sin(theta);  // across the local x faces
    const double mx = std::sin(theta), my = std::cos(theta);   // across the local y faces
    // Takes signed distances in centimetres along the column's local axes and returns a plan point
    // in metres.
    auto corner = [&](double a, double b) {
        return std::array<double, 2>{p.x + (a * nx + b * mx) / 100, p.y + (a * ny + b * my) / 100};
    };
    const auto c00 = corner(-d1, -d3), c10 = corner(d2, -d3), c01 = corner(-d1, d4), c11 = corner(d2, d4);
    const model::ColumnEntry& e = model::Model.ColumnTable[c];
    std::array<double, 2> a, b;
    // The middles of the two short faces: the -x and +x faces of a wall
    // longer in x, else the -y and +y faces.
    if (e.SizeX > e.SizeY) {
        a = {(c00[0] + c01[0]) / 2, (c00[1] + c01[1]) / 2};
        b = {(c10[0] + c11[0]) / 2, (c10[1] + c11[1]) / 2};
    } else {
        a = {(c00[0] + c10[0]) / 2, (c00[1] + c10[1]) / 2};
        b = {(c01[0] + c11[0]) / 2, (c01[1] + c11[1]) / 2};
    }
    AddColumnLine(p, a[0], a[1], id);
    AddColumnLine(p, b[0], b[1], id);
    AddFrameLine(p.topJoint, p.topJoint, p.topDiaphragm, p.topDiaphragm, a[0], a[1], b[0], b[1], p.top, p.top,
                 LineWallEdge, id);
    AddFrameLine(p.bottomJoint, p.bottomJoint, p.bottomDiaphragm, p.bottomDiaphragm, a[0] + p.ex, a[1] + p.ey,
                 b[0] + p.ex, b[1] + p.ey, p.bottom, p.bottom, LineWallEdge, id);
}

// The polygon outline: close vertices (below 50 cm) snapped together, then
// per edge a vertical line and the top and bottom edges.
void AddPolygonOutline(const ColumnPlace& p, std::int32_t id) {
    common::WorkPolygonState& w = common::WorkPolygon;
    const int n = w.WorkPolygonCount;
    // Snapped positions go into copies. The midpoints below are worked out from the untouched
    // outline, so one snap does not shift the next.
    std::vector<double> px(static_cast<std::size_t>(n) + 1), py(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        px[static_cast<std::size_t>(i)] = w.WorkPolygonX[i];
        py[static_cast<std::size_t>(i)] = w.WorkPolygonY[i];
    }
    std::vector<std::array<int, 2>> pairs;
    for (int i = 1; i <= n - 1; ++i) {
        double nearest = SnapSearch;
        int j = 0;
        // The search stops before point n, the closing point, which repeats the first vertex and
        // would match it at distance 0.
        for (int k = 1; k <= n - 1; ++k) {
            if (k == i) continue;
            const double d = std::hypot(w.WorkPolygonX[k] - w.WorkPolygonX[i], w.WorkPolygonY[k] - w.WorkPolygonY[i]);
            if (d < nearest) {
                nearest = d;
                j = k;
            }
        }
        // Two vertices that are each other's nearest are listed twice, which merely writes the
        // same midpoint again: corners at 0 and 30 cm both move to 15.
        if (j > 0 && nearest < SnapDistance) pairs.push_back({std::min(i, j), std::max(i, j)});
    }
    for (const auto& pr : pairs) {
        const auto lo = static_cast<std::size_t>(pr[0]), hi = static_cast<std::size_t>(pr[1]);
        const double mx = (w.WorkPolygonX[pr[0]] + w.WorkPolygonX[pr[1]]) / 2.0;
        const double my = (w.WorkPolygonY[pr[0]] + w.WorkPolygonY[pr[1]]) / 2.0;
        px[lo] = px[hi] = mx;
        py[lo] = py[hi] = my;
    }
    for (int i = 1; i <= n - 2; ++i) {
        const auto a = static_cast<std::size_t>(i), b = a + 1;
        AddWallFaces(p, px[a] / 100 + p.x, py[a] / 100 + p.y, px[b] / 100 + p.x, py[b] / 100 + p.y, id);
    }
}

// Works out a column's place, joints and hinge steps, adjusts the joints for a released end,
// chooses between a centre line, a long wall and a polygon outline, then adds the release or
// support mark and raises the peaks.
void AddColumn(std::int32_t c, const VerticalMemberRecord& r, const VerticalDisplacements& v) {
    const model::ProjectModel& m = model::Model;
    const model::ColumnEntry& e = m.ColumnTable[c];
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 100;
    // The remainder of the column number is its node: column 305 with divisor 100 stands on node 5
    // of storey 3. A number outside the node table ends the work before any line is added.
    const std::int32_t nodeNo = e.Number % divisor;
    if (nodeNo < 1 || nodeNo > 10001) return;
    const model::NodeEntry& node = m.NodeTable[nodeNo];
    ColumnPlace p;
    p.x = common::AxisCrossX(node.XAxisId, node.YAxisId);
    p.y = common::AxisCrossY(node.XAxisId, node.YAxisId);
    p.top = ColumnTopLevel(c);
    p.bottom = ColumnBottomLevel(c);
    // The foot shift applies only to the lowest column of a node, which is marked by -1; the node
    // stores it in thousandths of a metre.
    if (model::PreparedMembers.Columns[c].LowestOfNode == -1) {
        p.ex = node.V9 / 1000.0;
        p.ey = node.V10 / 1000.0;
    }
    for (int k = 1; k <= 4; ++k) p.hinges[static_cast<std::size_t>(k - 1)] = r.Get(VM::HingeStep(k));
    LineModel.MaxHingeStep = std::max<std::int32_t>(
        {LineModel.MaxHingeStep, p.hinges[0], p.hinges[1], p.hinges[2], p.hinges[3]});
    p.topJoint = r.Get(VM::TopJoint);
    p.bottomJoint = r.Get(VM::BottomJoint);
    p.topDiaphragm = r.Get(VM::DiaphragmRow);
    p.bottomDiaphragm = r.Get(VM::SecondDiaphragmRow);
    // Kept before the release below can replace it, because the support mark depends on the joint
    // in the record.
    const std::int16_t recordBottomJoint = p.bottomJoint;
    // The hundreds of V20 tell the released end: 130 gives 1, 250 gives 2, and values below 100
    // leave both joints as recorded.
    const int connection = static_cast<int>(std::floor(e.V20 / 100.0));
    if (connection == 1) {
        // With the foot released, both ends follow the top joint, so the line moves as one piece;
        // in the other case both follow the bottom joint.
        p.bottomJoint = p.topJoint;
        p.bottomDiaphragm = p.topDiaphragm;
    } else if (connection == 2) {
        p.topJoint = p.bottomJoint;
        p.topDiaphragm = p.bottomDiaphragm;
    }
    // Columns count from 30000 and infill struts from 50000, while beams keep their plain number,
    // so one MemberId can tell the member kinds apart.
    const std::int32_t id = c + 30000;
    if (node.Kind > 2) {
        // Polygon columns follow the ordinary ones in the column table, so their own entry number
        // is what remains after the ordinary count; one out of range loads outline 0.
        const std::int32_t entry = c - m.ColumnCount;
        common::LoadElementPolygon(entry >= 1 && entry <= 4001 ? m.PolygonColumnTable[entry].OutlineTag : 0);
        common::PolygonExtents();
        const common::WorkPolygonState& w = common::WorkPolygon;
        // The extents must be worked out before this test. A small outline with no more than four
        // corners is drawn as a centre line.
        if (w.WorkPolygonCount > PolygonPoints || w.PolygonMaxX - w.PolygonMinX > WidePolygon ||
            w.PolygonMaxY - w.PolygonMinY > WidePolygon)
            AddPolygonOutline(p, id);
        else
            AddColumnLine(p, p.x, p.y, id);
    } else if (node.Kind == 2 || std::max(e.SizeX, e.SizeY) <= LongColumn) {
        AddColumnLine(p, p.x, p.y, id);
    } else {
        AddLongWall(c, node, p, id);
    }
    const double fx = p.x + p.ex, fy = p.y + p.ey;
    if (connection == 1) {
        AddFrameLine(p.topJoint, 0, p.topDiaphragm, 0, fx, fy, fx, fy, p.bottom, p.bottom - ReleaseMarkLength,
                     LineReleaseMark, id);
    } else if (connection == 2) {
        std::int16_t linked = 0;
        // The mark's far end follows the foot of the column above, read straight from the result
        // file; without such a column it stays at joint 0.
        if (const std::int16_t above = r.Get(VM::MemberAbove); above >= 1) {
            VerticalMemberRecord a;
            rt::Get(model::ColumnFileNo, above, a);
            linked = a.Get(VM::BottomJoint);
        }
        AddFrameLine(p.bottomJoint, linked, p.bottomDiaphragm, r.Get(VM::DiaphragmRow), fx, fy, fx, fy, p.top,
                     p.top + ReleaseMarkLength, LineReleaseMark, id);
    }
    // A support mark needs a column that ends at the ground: a bottom joint in the record, nothing
    // below, not standing on a beam, the lowest of its node and with V20 at 0.
    if (recordBottomJoint >= 1 && p.bottomJoint >= 1 && r.Get(VM::MemberBelow) == 0 &&
        r.Get(VM::WallOnBeamFlag) == 0 && model::PreparedMembers.Columns[c].LowestOfNode == -1 && e.V20 == 0)
        AddFrameLine(p.bottomJoint, 0, p.bottomDiaphragm, 0, fx, fy, fx, fy, p.bottom, p.bottom - SupportMarkLength,
                     LineSupportMark, id);
    RaisePeaks(p.topJoint, r.Get(VM::DiaphragmRow), p.x, p.y, v);
}

}  // namespace

double ColumnTopLevel(std::int32_t c) {
    const model::ProjectModel& m = model::Model;
    const model::ColumnEntry& e = m.ColumnTable[c];
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 100;
    // A level of the column's own goes before the storey level; 0 means none is given.
    return e.V22 != 0 ? e.V22 : StoreyLevelOf(e.Number / divisor);
}

double ColumnBottomLevel(std::int32_t c) {
    const model::ProjectModel& m = model::Model;
    const model::ColumnEntry& e = m.ColumnTable[c];
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 100;
    const std::int32_t storey = e.Number / divisor;
    // A foot level of 0 over a column below is one the analysis left out.
    const bool unset = e.V23 == 0 && model::PreparedMembers.Columns[c].MemberBelow >= 1;
    // A foot that is not below the head is also replaced by the level of the storey below: column
    // 305 takes the level of storey 2. On storey 0 there is none below, and V23 is returned as it
    // is.
    if ((e.V23 >= ColumnTopLevel(c) || unset) && storey >= 1) return StoreyLevelOf(storey - 1);
    return e.V23;
}

// Mode shapes follow the 24 cases, so 12 modes give 36; ModesShown has to be set before this is
// called.
std::int32_t PeakCaseCount() { return SeismicCases + LineModel.ModesShown; }

// Appends a line and returns it for further filling. The reference must be used before the next
// call, since a growing list moves its elements.
FrameLine& AddFrameLine(std::int32_t n1, std::int32_t n2, std::int32_t k1, std::int32_t k2, double x1, double y1,
                        double x2, double y2, double z1, double z2, std::uint8_t kind, std::int32_t memberId) {
    FrameLine l;
    l.N1 = I16(n1);
    l.N2 = I16(n2);
    l.K1 = I16(k1);
    l.K2 = I16(k2);
    l.X = {static_cast<float>(x1), static_cast<float>(x2)};
    l.Y = {static_cast<float>(y1), static_cast<float>(y2)};
    l.Z = {static_cast<float>(z1), static_cast<float>(z2)};
    l.Kind = kind;
    l.MemberId = memberId;
    LineModel.Lines.push_back(l);
    return LineModel.Lines.back();
}

namespace {

struct WallStrutMember {
    std::int32_t Id = 0;  // record number in ".Wmem"
    model::WallMemberRecord Record;
};

// The two struts of an infill-wall member between its plan ends: the first
// from the head of its first column to the foot of its second, the second
// from the foot of the first to the head of the second. Each end takes the
// joint the record names at that place and the diaphragm of that end of its
// column; the first strut carries the wall cases whose strut flag is 1, the
// second those whose flag is 2.
void AddWallStruts(const WallStrutMember& w, const std::vector<VerticalMemberRecord>& columns) {
    using WR = model::WallMemberRecord;
    const WR& r = w.Record;
    const std::int16_t a = r.Get(WR::FirstColumn), b = r.Get(WR::SecondColumn);
    // The columns are indexed by record number with element 0 unused; a wall naming a column
    // outside the list gets no struts.
    if (a < 1 || b < 1 || static_cast<std::size_t>(a) >= columns.size() || static_cast<std::size_t>(b) >= columns.size())
        return;
    const VerticalMemberRecord& ca = columns[static_cast<std::size_t>(a)];
    const VerticalMemberRecord& cb = columns[static_cast<std::size_t>(b)];
    const double x1 = r.Get(WR::StartX), y1 = r.Get(WR::StartY), x2 = r.Get(WR::EndX), y2 = r.Get(WR::EndY);
    const std::int32_t id = w.Id + 50000;
    FrameLine& first = AddFrameLine(r.Get(WR::JointTopA), r.Get(WR::JointBottomB), ca.Get(VM::DiaphragmRow),
                                    cb.Get(VM::SecondDiaphragmRow), x1, y1, x2, y2, ColumnTopLevel(a),
                                    ColumnBottomLevel(b), LineInfillStrut, id);
    // Wall cases 17 to 20 fill flags 0 to 3, with -1 for set. This has to be finished before the
    // second strut is added, as that can invalidate the reference.
    for (int k = 1; k <= 4; ++k)
        first.WallFlags[static_cast<std::size_t>(k - 1)] = r.Get(WR::StrutFlag(16 + k)) == 1 ? -1 : 0;
    FrameLine& second = AddFrameLine(r.Get(WR::JointBottomA), r.Get(WR::JointTopB), ca.Get(VM::SecondDiaphragmRow),
                                     cb.Get(VM::DiaphragmRow), x1, y1, x2, y2, ColumnBottomLevel(a),
                                     ColumnTopLevel(b), LineInfillStrut, id);
    for (int k = 1; k <= 4; ++k)
        second.WallFlags[static_cast<std::size_t>(k - 1)] = r.Get(WR::StrutFlag(16 + k)) == 2 ? -1 : 0;
}

}  // namespace

void LoadJointDisplacements(std::int32_t) {
    DisplacedLineModel& lm = LineModel;
    // Later calls return at once, so the model stays as first built until Built is cleared.
    if (lm.Built) return;
    lm.Built = true;
    SetDisplacedView();
    const model::SeismicResultsState& s = model::SeismicResults;
    // Three directions' worth of modes, at most 16: 4 per direction give 12, while 8 would give 24
    // and are cut to 16. It comes first because PeakCaseCount uses it.
    lm.ModesShown = std::min(MostModesShown, 3 * s.ModesPerDirection);
    // One entry more than the cases, as they count from 1. The table only grows here, and peaks
    // already in it are kept.
    if (lm.CaseDisplacementPeaks.size() < static_cast<std::size_t>(PeakCaseCount()) + 1)
        lm.CaseDisplacementPeaks.resize(static_cast<std::size_t>(PeakCaseCount()) + 1, {0.0, 0.0});
    lm.JointDisplacementTable.assign(static_cast<std::size_t>(std::max(0.0, s.JointCount)) + 501, JointDisplacementRow{});
    const model::DisplacementFile file(model::Paths.ProjectBasePath + ".DIS");
    const VerticalDisplacements v{file, s.CaseStride};
    lm.Lines.clear();
    lm.MaxHingeStep = 0;

    // Each record read once; the members listed under the diaphragms they
    // are taken in, in table order (a beam between two diaphragms under both).
    const model::ProjectModel& m = model::Model;
    const int n = std::clamp(s.DiaphragmCount, 0, model::MaxDiaphragmRows);
    std::vector<std::vector<std::int32_t>> beamsOf(static_cast<std::size_t>(n) + 1), columnsOf(static_cast<std::size_t>(n) + 1);
    const std::int32_t beamCount = RecordsOf(model::BeamFileNo, m.BeamTotal);
    const std::int32_t panelCount = RecordsOf(model::PanelFileNo, model::ResultFiles.PanelRecordCount);
    std::vector<BeamRecord> beams(static_cast<std::size_t>(beamCount) + 1);
    std::vector<VerticalMemberRecord> panels(beams.size());
    std::vector<bool> hasPanel(beams.size(), false);
    for (std::int32_t b = 1; b <= beamCount; ++b) {
        BeamRecord& r = beams[static_cast<std::size_t>(b)];
        rt::Get(model::BeamFileNo, b, r);
        // A beam without joints at both ends is not listed, but its record keeps its place, so the
        // index remains the beam number.
        if (r.Get(BeamRecord::StartNode) == 0 && r.Get(BeamRecord::EndNode) == 0) continue;
        const std::int16_t k1 = r.Get(BeamRecord::DiaphragmRowA), k2 = r.Get(BeamRecord::DiaphragmRowB);
        if (k1 >= 1 && k1 <= n) beamsOf[static_cast<std::size_t>(k1)].push_back(b);
        // The comparison with k1 keeps a beam lying in a single diaphragm from being listed twice.
        if (k2 != k1 && k2 >= 1 && k2 <= n) beamsOf[static_cast<std::size_t>(k2)].push_back(b);
        if (const std::int16_t w = r.Get(BeamRecord::PanelRecord); w >= 1 && w <= panelCount) {
            // The panel is stored under the beam's number, not its own, so both are found with one
            // index.
            rt::Get(model::PanelFileNo, w, panels[static_cast<std::size_t>(b)]);
            hasPanel[static_cast<std::size_t>(b)] = true;
        }
    }
    const std::int32_t columnCount = RecordsOf(model::ColumnFileNo, m.ColumnTotal);
    std::vector<VerticalMemberRecord> columns(static_cast<std::size_t>(columnCount) + 1);
    for (std::int32_t c = 1; c <= columnCount; ++c) {
        VerticalMemberRecord& r = columns[static_cast<std::size_t>(c)];
        rt::Get(model::ColumnFileNo, c, r);
        // A column with a diaphragm outside 1 to n gets no line of its own, yet its record stays
        // available to the infill walls.
        const std::int16_t top = r.Get(VM::DiaphragmRow);
        if (top >= 1 && top <= n) columnsOf[static_cast<std::size_t>(top)].push_back(c);
    }
    // The infill-wall members of a linear analysis with the walls' effect,
    // under the diaphragm of their first strut's first end (the head of
    // their first column).
    std::vector<std::vector<WallStrutMember>> wallsOf(static_cast<std::size_t>(n) + 1);
    if (m.Setting8_10 > 0 && m.Nonlinear == 0 && rt::Files.IsOpen(model::WallMemberFileNo)) {
        for (std::int32_t w = 1; w <= model::ResultFiles.WallMemberRecordCount; ++w) {
            WallStrutMember member{w, {}};
            rt::Get(model::WallMemberFileNo, w, member.Record);
            const std::int16_t a = member.Record.Get(model::WallMemberRecord::FirstColumn);
            if (a < 1 || a > columnCount) continue;
            const std::int16_t d = columns[static_cast<std::size_t>(a)].Get(VM::DiaphragmRow);
            if (d >= 1 && d <= n) wallsOf[static_cast<std::size_t>(d)].push_back(member);
        }
    }
    // A beam's peaks are the same in both its passes: raised once.
    std::vector<bool> peaksDone(beams.size(), false);
    // Lines are added diaphragm by diaphragm, and within each one beams come first, then columns,
    // then infill struts.
    for (int d = 1; d <= n; ++d) {
        for (const std::int32_t b : beamsOf[static_cast<std::size_t>(d)]) {
            const auto k = static_cast<std::size_t>(b);
            AddBeam(b, beams[k], hasPanel[k] ? &panels[k] : nullptr, v, !peaksDone[k]);
            peaksDone[k] = true;
        }
        for (const std::int32_t c : columnsOf[static_cast<std::size_t>(d)]) AddColumn(c, columns[static_cast<std::size_t>(c)], v);
        for (const WallStrutMember& w : wallsOf[static_cast<std::size_t>(d)]) AddWallStruts(w, columns);
    }

    // The limits start reversed so that the first point replaces them; with no lines at all they
    // keep these values.
    lm.MaxX = lm.MaxY = -1000;
    lm.MinX = lm.MinY = 1000;
    for (const FrameLine& l : lm.Lines)
        for (int e = 0; e < 2; ++e) {
            double sx, sy;
            ProjectPoint(l.X[static_cast<std::size_t>(e)], l.Y[static_cast<std::size_t>(e)], l.Z[static_cast<std::size_t>(e)], sx, sy);
            lm.MaxX = std::max(lm.MaxX, sx);
            lm.MinX = std::min(lm.MinX, sx);
            lm.MaxY = std::max(lm.MaxY, sy);
            lm.MinY = std::min(lm.MinY, sy);
        }
    // Pruned after the extents are taken, so dropped lines still count towards the picture's
    // limits.
    PruneShortLines(lm.Lines);
}

void PruneShortLines(std::vector<FrameLine>& lines) {
    // Up to 5000 lines everything is kept. Above that, lines no longer than 0.1 m go: differences
    // of 0.06 and 0.07 m give 0.0085, below the limit. Support marks are shorter still and need
    // the exception, while release marks are dropped.
    if (lines.size() > PruneAbove)
        std::erase_if(lines, [](const FrameLine& l) {
            const double dx = l.X[1] - l.X[0], dy = l.Y[1] - l.Y[0], dz = l.Z[1] - l.Z[0];
            return l.Kind != LineSupportMark && dx * dx + dy * dy + dz * dz <= PointLength2;
        });
}

}  // namespace virmon
