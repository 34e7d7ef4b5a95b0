#include "dralip/chapters/wall_effect/panel_outline.h"

#include <cmath>
#include <vector>

#include "common/geometry/beam_sides.h"
#include "common/geometry/segment_crossing.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/plan/column_outline_points.h"
#include "dralip/plan/continuous_footing_outline.h"
#include "dralip/chapters/wall_effect/record_reads.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/passes/member_preparation.h"
#include "platform/rt/filetable.h"

namespace dralip::wall_effect {

namespace {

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
// column gives none.
std::vector<Pt> ColumnOutlineMetres(std::int32_t c) {
    std::vector<Pt> out;
    const model::ProjectModel& m = model::Model;
    if (c < 1 || c > decltype(m.ColumnTable)::Upper || m.ColumnDivisor <= 0) return out;
    const std::int32_t number = m.ColumnTable[c].Number;
    const std::int32_t storey = number / m.ColumnDivisor;
    const std::int32_t n = number - storey * m.ColumnDivisor;
    if (n < 1 || n > decltype(m.NodeTable)::Upper) return out;
    const std::int32_t kind = m.NodeTable[n].Kind;
    const bool wall = model::ColumnWallFlagOf(c) > 0;
    if ((kind > 1 && wall) || kind == 2) return out;
    const Pt node{common::AxisCrossX(m.NodeTable[n].XAxisId, m.NodeTable[n].YAxisId),
                  common::AxisCrossY(m.NodeTable[n].XAxisId, m.NodeTable[n].YAxisId)};
    common::WorkPolygonState& w = common::WorkPolygon;
    w.WorkPolygonCount = 0;  // a steel column writes nothing: no outline, never the last one built
    ColumnOutlinePoints(n, c, 1);
    if (w.WorkPolygonCount < 2 || w.WorkPolygonCount > 100) return out;
    out.resize(static_cast<std::size_t>(w.WorkPolygonCount) + 1);
    for (std::int32_t k = 1; k <= w.WorkPolygonCount; ++k)
        out[static_cast<std::size_t>(k)] = {w.WorkPolygonX[k] / 100.0 + node.x, w.WorkPolygonY[k] / 100.0 + node.y};
    return out;
}

std::int32_t Count(const std::vector<Pt>& o) { return o.empty() ? 0 : static_cast<std::int32_t>(o.size()) - 1; }

// Moves `move` to the nearest crossing of the outline's edges with the
// segment move-fixed (measured to `fixed`); the index of the edge, 0 when none.
std::int32_t Trim(const std::vector<Pt>& o, Pt& move, const Pt& fixed, std::int32_t& k, double& best, std::int32_t edge) {
    double X = 0, Y = 0, nd = 0;
    std::int32_t state = 0, nearEnd = 0;
    common::SegmentIntersection(o[edge].x, o[edge].y, o[edge + 1].x, o[edge + 1].y, move.x, move.y, fixed.x, fixed.y, X,
                                Y, state, nearEnd, nd, 1);
    if (state == 2) {
        const double d = Dist({X, Y}, fixed);
        if (d < best) move = {X, Y}, best = d, k = edge;
    }
    return k;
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
bool FaceSearch(const std::vector<Pt>& o, Pt& p, const Pt& q, Pt& face, std::int32_t& edge) {
    const double base = common::VectorAngle(p.x, q.x, p.y, q.y) * 57.295;
    double best = 1000;
    bool found = false;
    for (std::int32_t k = 1; k < Count(o); ++k) {
        const double ak = common::VectorAngle(o[k].x, o[k + 1].x, o[k].y, o[k + 1].y) * 57.295;
        const double diff = common::AngleDiff90(ak, base);
        Pt f = p;
        const bool on = PointFootOnSegment(o[k].x, o[k].y, o[k + 1].x, o[k + 1].y, f.x, f.y) != 10000;
        if (!on && diff <= 10) continue;
        const double d = Dist(f, q);
        if (d < best) best = d, face = f, edge = k, found = true;
    }
    if (!found) return false;
    Pt foot = face;
    LineIntersectionParam(p.x, p.y, q.x, q.y, foot.x, foot.y);
    p = foot;
    return true;
}

}  // namespace

double PointFootOnSegment(double x1, double y1, double x2, double y2, double& px, double& py) {
    const double ox = px, oy = py;
    if (std::fabs(x2 - x1) < 1e-12) {
        px = x1;
    } else if (std::fabs(y2 - y1) < 1e-12) {
        py = y1;
    } else {
        LineIntersectionParam(x1, y1, x2, y2, px, py);
    }
    const double len = common::Hypot(x2 - x1, y2 - y1);
    const double along = common::Hypot(px - x1, py - y1) + common::Hypot(px - x2, py - y2);
    if (along >= len + 0.001) return 10000;
    return common::Hypot(px - ox, py - oy);
}

void PanelOutline(std::int32_t beam) {
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    model::BeamRecord r;
    std::int32_t c1 = 0, c2 = 0;
    if (ReadRecord(model::BeamFileNo, beam, r)) c1 = r.Get(model::BeamRecord::StartColumn), c2 = r.Get(model::BeamRecord::EndColumn);

    // 1. The two face lines and their ends at the crossing axes.
    const common::BeamSideOffsets sides = common::BeamSideOffsetsOf(e.Width, e.FaceOffset);
    const double o905 = sides.First, o906 = sides.Second;
    const common::LineValue axis = common::AxisLine(e.LineAxis);
    common::LineValue sideA = common::ParallelLine(axis, o905), sideB = common::ParallelLine(axis, o906);
    if (e.LineAxis >= 1001 && e.LineAxis <= 2000) std::swap(sideA, sideB);
    Pt a0 = Cross(sideA, e.StartAxis), a1 = Cross(sideA, e.EndAxis);
    Pt b0 = Cross(sideB, e.StartAxis), b1 = Cross(sideB, e.EndAxis);

    // 2., 3. Trimming at the faces of the end columns.
    const std::vector<Pt> start = ColumnOutlineMetres(c1), end = ColumnOutlineMetres(c2);
    std::int32_t ka = 0, kb = 0, kae = 0, kbe = 0;
    TrimAtColumn(start, a0, a1, b0, b1, ka, kb);
    TrimAtColumn(end, a1, a0, b1, b0, kae, kbe);

    // 4. Side ends without a crossing: the column face nearest the other end.
    Pt faceA0, faceB0, faceA1, faceB1;
    const bool placedA0 = ka == 0 && FaceSearch(start, a0, a1, faceA0, ka);
    const bool placedB0 = kb == 0 && FaceSearch(start, b0, b1, faceB0, kb);
    const bool placedA1 = kae == 0 && FaceSearch(end, a1, a0, faceA1, kae);
    const bool placedB1 = kbe == 0 && FaceSearch(end, b1, b0, faceB1, kbe);

    // 5. Assembly.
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

    // 6. Points closer than 5 mm to the next one go; A0 closes the outline.
    common::WorkPolygonState& out = common::WorkPolygon;
    std::int32_t n = 0;
    for (std::size_t i = 0; i + 1 < p.size() && n < 499; ++i) {
        if (Dist(p[i], p[i + 1]) <= 0.005) continue;
        ++n;
        out.WorkPolygonX[n] = static_cast<float>(p[i].x), out.WorkPolygonY[n] = static_cast<float>(p[i].y);
    }
    ++n;
    out.WorkPolygonX[n] = static_cast<float>(a0.x), out.WorkPolygonY[n] = static_cast<float>(a0.y);
    out.WorkPolygonCount = n;
}

}  // namespace dralip::wall_effect
