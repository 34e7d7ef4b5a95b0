#include "engineering/walls/panel_plan_outline.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/geometry/beam_sides.h"
#include "common/geometry/line_foot.h"
#include "common/geometry/segment_crossing.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "model/geometry/column_outline.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/startup_log.h"

namespace engineering {

namespace {

constexpr std::int32_t MaxColumnPoints = 100;
constexpr std::int32_t MaxOutlinePoints = 500;

struct Pt {
    double x = 0, y = 0;
};

double Dist(const Pt& a, const Pt& b) { return common::Hypot(a.x - b.x, a.y - b.y); }

Pt Cross(const common::LineValue& side, std::int32_t axis) {
    double x = 0, y = 0;
    common::CrossLines(side, common::AxisLine(axis), x, y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

// The outline (m, points 1..m, closed) of end column c, empty when the
// column gives none or is left out.
std::vector<Pt> ColumnOutlineMetres(std::int32_t panel, std::int32_t c, const PanelOutlineRules& rules) {
    std::vector<Pt> out;
    const model::ProjectModel& m = model::Model;
    if (c < 1 || c > decltype(m.ColumnTable)::Upper || m.ColumnDivisor <= 0 || rules.ColumnOutline == nullptr)
        return out;
    const std::int32_t number = m.ColumnTable[c].Number;
    const std::int32_t n = number - number / m.ColumnDivisor * m.ColumnDivisor;
    if (n < 1 || n > decltype(m.NodeTable)::Upper) return out;
    const std::int32_t kind = m.NodeTable[n].Kind;
    if ((kind > 1 && model::ColumnWallFlagOf(c) > 0) || kind == 2) return out;
    const Pt node{common::AxisCrossX(m.NodeTable[n].XAxisId, m.NodeTable[n].YAxisId),
                  common::AxisCrossY(m.NodeTable[n].XAxisId, m.NodeTable[n].YAxisId)};
    common::WorkPolygonState& w = common::WorkPolygon;
    w.WorkPolygonCount = 0;  // a column that writes nothing has no outline, never the last one built
    rules.ColumnOutline(n, c);
    if (w.WorkPolygonCount > MaxColumnPoints && rules.LogLimits)
        model::LogProjectError("PANEL " + std::to_string(panel) + ": END COLUMN " + std::to_string(c) + " OUTLINE OF " +
                               std::to_string(w.WorkPolygonCount) + " POINTS LEFT OUT");
    if (w.WorkPolygonCount < 2 || w.WorkPolygonCount > MaxColumnPoints) return out;
    out.resize(static_cast<std::size_t>(w.WorkPolygonCount) + 1);
    for (std::int32_t k = 1; k <= w.WorkPolygonCount; ++k)
        out[static_cast<std::size_t>(k)] = {w.WorkPolygonX[k] / 100.0 + node.x, w.WorkPolygonY[k] / 100.0 + node.y};
    return out;
}

std::int32_t Count(const std::vector<Pt>& o) { return o.empty() ? 0 : static_cast<std::int32_t>(o.size()) - 1; }

// Moves `move` to the crossing of the outline's edge with the segment
// move-fixed when it lies nearer to `fixed` than the best so far.
void Trim(const std::vector<Pt>& o, Pt& move, const Pt& fixed, std::int32_t& k, double& best, std::int32_t edge) {
    double X = 0, Y = 0, nd = 0;
    std::int32_t state = 0, nearEnd = 0;
    common::SegmentIntersection(o[edge].x, o[edge].y, o[edge + 1].x, o[edge + 1].y, move.x, move.y, fixed.x, fixed.y, X,
                                Y, state, nearEnd, nd, 1);
    if (state == 2) {
        const double d = Dist({X, Y}, fixed);
        if (d < best) move = {X, Y}, best = d, k = edge;
    }
}

void TrimAtColumn(const std::vector<Pt>& o, Pt& a, const Pt& aFixed, Pt& b, const Pt& bFixed, std::int32_t& ka,
                  std::int32_t& kb) {
    double bestA = 1000, bestB = 1000;
    for (std::int32_t k = 1; k < Count(o); ++k) {
        Trim(o, a, aFixed, ka, bestA, k);
        Trim(o, b, bFixed, kb, bestB, k);
    }
}

// The face search of a side end p that found no crossing, q the side's other
// end: the outline edge whose perpendicular foot from p lies nearest q. p
// moves onto the side line square below the foot, which `face` keeps.
bool FaceSearch(const std::vector<Pt>& o, Pt& p, const Pt& q, Pt& face, std::int32_t& edge, double degrees) {
    const double base = common::VectorAngle(p.x, q.x, p.y, q.y) * degrees;
    double best = 1000;
    bool found = false;
    for (std::int32_t k = 1; k < Count(o); ++k) {
        const double ak = common::VectorAngle(o[k].x, o[k + 1].x, o[k].y, o[k + 1].y) * degrees;
        const double diff = common::AngleDiff90(ak, base);
        Pt f = p;
        const bool on = PointFootOnSegment(o[k].x, o[k].y, o[k + 1].x, o[k + 1].y, f.x, f.y) != 10000;
        if (!on && diff <= 10) continue;
        const double d = Dist(f, q);
        if (d < best) best = d, face = f, edge = k, found = true;
    }
    if (!found) return false;
    Pt foot = face;
    common::ProjectPointOnLine(p.x, p.y, q.x, q.y, foot.x, foot.y);
    p = foot;
    return true;
}

void ColumnOutlineOfTheViewer(std::int32_t node, std::int32_t column) { model::BuildColumnOutline(node, column, 1, 37); }

}  // namespace

PanelOutlineRules ViewerPanelOutlineRules() {
    PanelOutlineRules r;
    r.ColumnOutline = ColumnOutlineOfTheViewer;
    r.LogLimits = true;
    return r;
}

double PointFootOnSegment(double x1, double y1, double x2, double y2, double& px, double& py) {
    const double ox = px, oy = py;
    if (std::fabs(x2 - x1) < 1e-12) {
        px = x1;
    } else if (std::fabs(y2 - y1) < 1e-12) {
        py = y1;
    } else {
        common::ProjectPointOnLine(x1, y1, x2, y2, px, py);
    }
    const double len = common::Hypot(x2 - x1, y2 - y1);
    const double along = common::Hypot(px - x1, py - y1) + common::Hypot(px - x2, py - y2);
    if (along >= len + 0.001) return 10000;
    return common::Hypot(px - ox, py - oy);
}

void PanelPlanOutline(std::int32_t panel, std::int32_t startColumn, std::int32_t endColumn,
                      const PanelOutlineRules& rules) {
    common::WorkPolygonState& out = common::WorkPolygon;
    out.WorkPolygonCount = 0;
    if (panel < 1 || !model::Model.BeamTable.InRange(panel)) return;
    const model::BeamEntry& e = model::Model.BeamTable[panel];

    // The two face lines and their ends at the crossing axes; on a first
    // family axis the line on the positive side is side A.
    const common::BeamSideOffsets sides = common::BeamSideOffsetsOf(e.Width, e.FaceOffset);
    const common::LineValue axis = common::AxisLine(e.LineAxis);
    common::LineValue sideA = common::ParallelLine(axis, sides.First), sideB = common::ParallelLine(axis, sides.Second);
    if (e.LineAxis >= 1001 && e.LineAxis <= 2000) std::swap(sideA, sideB);
    Pt a0 = Cross(sideA, e.StartAxis), a1 = Cross(sideA, e.EndAxis);
    Pt b0 = Cross(sideB, e.StartAxis), b1 = Cross(sideB, e.EndAxis);

    // Trimming at the faces of the end columns.
    const std::vector<Pt> start = ColumnOutlineMetres(panel, startColumn, rules);
    const std::vector<Pt> end = ColumnOutlineMetres(panel, endColumn, rules);
    std::int32_t ka = 0, kb = 0, kae = 0, kbe = 0;
    TrimAtColumn(start, a0, a1, b0, b1, ka, kb);
    TrimAtColumn(end, a1, a0, b1, b0, kae, kbe);

    // Side ends without a crossing: the column face nearest the other end.
    const double deg = rules.DegreesPerRadian;
    Pt faceA0, faceB0, faceA1, faceB1;
    const bool placedA0 = ka == 0 && FaceSearch(start, a0, a1, faceA0, ka, deg);
    const bool placedB0 = kb == 0 && FaceSearch(start, b0, b1, faceB0, kb, deg);
    const bool placedA1 = kae == 0 && FaceSearch(end, a1, a0, faceA1, kae, deg);
    const bool placedB1 = kbe == 0 && FaceSearch(end, b1, b0, faceB1, kbe, deg);

    // Assembly.
    std::vector<Pt> p{a0};
    const auto walk = [&p](const std::vector<Pt>& o, std::int32_t from, std::int32_t to) {
        for (std::int32_t k = from + 1; k <= Count(o) - 1; ++k) p.push_back(o[k]);
        for (std::int32_t k = 1; k <= to; ++k) p.push_back(o[k]);
    };
    if (ka > 0 && kb > 0) walk(start, ka, kb);
    if (placedB0) p.push_back(faceB0);
    p.push_back(b0);
    p.push_back(b1);
    if (placedB1) p.push_back(faceB1);
    if (kae > 0 && kbe > 0) walk(end, kbe, kae);
    if (placedA1) p.push_back(faceA1);
    p.push_back(a1);
    if (placedA0) p.push_back(faceA0);
    p.push_back(a0);

    // Points closer than 5 mm to the next one go; A0 closes the outline.
    std::int32_t n = 0, kept = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        if (Dist(p[i], p[i + 1]) <= 0.005) continue;
        ++kept;
        if (n >= MaxOutlinePoints - 1) continue;
        ++n;
        out.WorkPolygonX[n] = static_cast<float>(p[i].x), out.WorkPolygonY[n] = static_cast<float>(p[i].y);
    }
    if (kept + 1 > MaxOutlinePoints && rules.LogLimits)
        model::LogProjectError("PANEL " + std::to_string(panel) + ": PLAN OUTLINE OF " + std::to_string(kept + 1) +
                               " POINTS STOPPED AT " + std::to_string(MaxOutlinePoints));
    ++n;
    out.WorkPolygonX[n] = static_cast<float>(a0.x), out.WorkPolygonY[n] = static_cast<float>(a0.y);
    out.WorkPolygonCount = n;
}

}  // namespace engineering
