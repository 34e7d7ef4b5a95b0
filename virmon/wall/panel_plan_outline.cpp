#include "virmon/wall/panel_plan_outline.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/geometry/line_foot.h"
#include "common/geometry/segment_crossing.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/ui/display_helpers.h"
#include "model/geometry/axis_copies.h"
#include "model/geometry/column_outline.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/startup_log.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace virmon {

namespace {

using BR = model::BeamRecord;

constexpr double DegPerRad = 57.2957795130823;
constexpr int MaxColumnPoints = 100;
constexpr int MaxOutlinePoints = 500;

struct P {
    double x = 0, y = 0;
};

double Distance(const P& a, const P& b) { return std::hypot(a.x - b.x, a.y - b.y); }

P Cross(std::int32_t a, std::int32_t b) { return {common::AxisCrossX(a, b), common::AxisCrossY(a, b)}; }

// The column's outline in metres on the plan (points 1..m, closed); empty
// when the column is absent or left out.
std::vector<P> ColumnOutline(std::int32_t panel, std::int32_t column) {
    std::vector<P> out(1);
    const auto& m = model::Model;
    if (column < 1 || !m.ColumnTable.InRange(column)) return out;
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1000;
    const std::int32_t number = m.ColumnTable[column].Number;
    const std::int32_t node = number - number / divisor * divisor;
    if (!m.NodeTable.InRange(node)) return out;
    const std::int32_t kind = m.NodeTable[node].Kind;
    const std::int32_t wall =
        model::PreparedMembers.Columns.InRange(column) ? model::PreparedMembers.Columns[column].WallDirection : 0;
    if (kind == 2 || (kind > 1 && wall > 0)) return out;
    const P n = Cross(m.NodeTable[node].XAxisId, m.NodeTable[node].YAxisId);
    model::BuildColumnOutline(node, column, 1, 37);
    const auto& w = common::WorkPolygon;
    if (w.WorkPolygonCount > MaxColumnPoints) {
        model::LogProjectError("PANEL " + std::to_string(panel) + ": END COLUMN " + std::to_string(column) +
                               " OUTLINE OF " + std::to_string(w.WorkPolygonCount) + " POINTS LEFT OUT");
        return out;
    }
    for (std::int32_t i = 1; i <= w.WorkPolygonCount; ++i)
        out.push_back({w.WorkPolygonX[i] / 100.0 + n.x, w.WorkPolygonY[i] / 100.0 + n.y});
    return out;
}

int Count(const std::vector<P>& c) { return static_cast<int>(c.size()) - 1; }

// Steps 6 and 7: the face end `moving` of segment moving-fixed moves to the
// crossing with the column outline nearest to `fixed`; the crossing edge or 0.
int CutBack(const std::vector<P>& c, P& moving, const P& fixed) {
    int edge = 0;
    double best = 1000;
    for (int i = 1; i <= Count(c) - 1; ++i) {
        double X = 0, Y = 0, nd = 0;
        std::int32_t status = 0, nearEnd = 0;
        common::SegmentIntersection(c[i].x, c[i].y, c[i + 1].x, c[i + 1].y, moving.x, moving.y, fixed.x, fixed.y, X, Y,
                                    status, nearEnd, nd, 1);
        if (status != 2) continue;
        const double d = Distance({X, Y}, fixed);
        if (d < best) {
            best = d;
            moving = {X, Y};
            edge = i;
        }
    }
    return edge;
}

// Step 8: a face end that crossed no edge ends level with the column face
// nearest to its other end; the foot on that face is the extra point.
int LevelWithFace(const std::vector<P>& c, P& moving, const P& other, P& extra, bool& hasExtra) {
    double best = 1000;
    int edge = 0;
    P kept;
    const double face = common::VectorAngle(moving.x, other.x, moving.y, other.y) * DegPerRad;
    for (int i = 1; i <= Count(c) - 1; ++i) {
        const double dir = common::VectorAngle(c[i].x, c[i + 1].x, c[i].y, c[i + 1].y) * DegPerRad;
        const double diff = common::AngleDiff90(face, dir);
        float fx = static_cast<float>(moving.x), fy = static_cast<float>(moving.y);
        const float v = common::ProjectPointOnSegment(static_cast<float>(c[i].x), static_cast<float>(c[i].y),
                                                      static_cast<float>(c[i + 1].x), static_cast<float>(c[i + 1].y), fx, fy);
        if (v >= 1000 && diff <= 10) continue;
        const P F{fx, fy};
        if (Distance(other, F) < best) {
            best = Distance(other, F);
            kept = F;
            edge = i;
        }
    }
    if (edge == 0) return 0;
    double px = kept.x, py = kept.y;
    common::ProjectPointOnLine(moving.x, moving.y, other.x, other.y, px, py);
    moving = {px, py};
    extra = kept;
    hasExtra = true;
    return edge;
}

}  // namespace

void BuildPanelPlanOutline(std::int32_t panel) {
    auto& w = common::WorkPolygon;
    w.WorkPolygonCount = 0;
    const auto& m = model::Model;
    if (panel < 1 || !m.BeamTable.InRange(panel)) return;
    BR& beam = model::WorkBuffers.Beam[0];
    if (rt::Files.IsOpen(model::BeamFileNo)) rt::Get(model::BeamFileNo, panel, beam);
    const std::int32_t startColumn = beam.Get(BR::StartColumn), endColumn = beam.Get(BR::EndColumn);
    const model::BeamEntry& e = m.BeamTable[panel];

    // Face offsets and face lines.
    const double t = e.Width, off = e.FaceOffset;
    double a, b;
    if (off > 0) {
        b = off / 1000, a = b - t / 100;
    } else if (off < 0) {
        a = off / 1000, b = a + t / 100;
    } else {
        a = -t / 200, b = t / 200;
    }
    std::int32_t line1 = 905, line2 = 906;
    model::CopyNodeWithOffset(e.LineAxis, line1, a);
    model::CopyNodeWithOffset(e.LineAxis, line2, b);
    if (e.LineAxis < 2000) std::swap(line1, line2);
    P S1 = Cross(line1, e.StartAxis), E1 = Cross(line1, e.EndAxis);
    P S2 = Cross(line2, e.StartAxis), E2 = Cross(line2, e.EndAxis);

    // The end columns' outlines, and the face ends cut back to them.
    const std::vector<P> start = startColumn > 0 ? ColumnOutline(panel, startColumn) : std::vector<P>(1);
    const std::vector<P> end = endColumn > 0 ? ColumnOutline(panel, endColumn) : std::vector<P>(1);
    int k1 = CutBack(start, S1, E1), k2 = CutBack(start, S2, E2);
    int k3 = CutBack(end, E1, S1), k4 = CutBack(end, E2, S2);
    P x1s, x2s, x1e, x2e;
    bool h1s = false, h2s = false, h1e = false, h2e = false;
    if (k1 == 0 && Count(start) > 0) k1 = LevelWithFace(start, S1, E1, x1s, h1s);
    if (k2 == 0 && Count(start) > 0) k2 = LevelWithFace(start, S2, E2, x2s, h2s);
    if (k3 == 0 && Count(end) > 0) k3 = LevelWithFace(end, E1, S1, x1e, h1e);
    if (k4 == 0 && Count(end) > 0) k4 = LevelWithFace(end, E2, S2, x2e, h2e);

    // The outline in its order.
    std::vector<P> o{S1};
    if (k1 > 0 && k2 > 0) {
        for (int i = k1 + 1; i <= Count(start) - 1; ++i) o.push_back(start[static_cast<std::size_t>(i)]);
        for (int i = 1; i <= k2; ++i) o.push_back(start[static_cast<std::size_t>(i)]);
    }
    if (h2s) o.push_back(x2s);
    o.push_back(S2);
    o.push_back(E2);
    if (h2e) o.push_back(x2e);
    if (k3 > 0 && k4 > 0) {
        for (int i = k4 + 1; i <= Count(end) - 1; ++i) o.push_back(end[static_cast<std::size_t>(i)]);
        for (int i = 1; i <= k3; ++i) o.push_back(end[static_cast<std::size_t>(i)]);
    }
    if (h1e) o.push_back(x1e);
    o.push_back(E1);
    if (h1s) o.push_back(x1s);
    o.push_back(S1);

    // Points closer than 5 mm to the next one go; the outline is closed on S1.
    std::vector<P> kept;
    for (std::size_t i = 0; i + 1 < o.size(); ++i)
        if (Distance(o[i], o[i + 1]) > 0.005) kept.push_back(o[i]);
    kept.push_back(S1);
    if (static_cast<int>(kept.size()) > MaxOutlinePoints) {
        model::LogProjectError("PANEL " + std::to_string(panel) + ": PLAN OUTLINE OF " + std::to_string(kept.size()) +
                               " POINTS STOPPED AT " + std::to_string(MaxOutlinePoints));
        kept.resize(MaxOutlinePoints - 1);
        kept.push_back(S1);
    }
    w.WorkPolygonCount = static_cast<std::int32_t>(kept.size());
    for (std::int32_t i = 1; i <= w.WorkPolygonCount; ++i) {
        w.WorkPolygonX[i] = static_cast<float>(kept[static_cast<std::size_t>(i - 1)].x);
        w.WorkPolygonY[i] = static_cast<float>(kept[static_cast<std::size_t>(i - 1)].y);
    }
}

}  // namespace virmon
