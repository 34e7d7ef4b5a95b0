// The beams on the four sides of a column and the column faces they meet.

#include "dralip/chapters/custom/column_side_beams.h"

#include <cmath>

#include "common/geometry/arc_points.h"
#include "common/geometry/polygon_offset.h"
#include "common/geometry/segment_crossing.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/work_polygon.h"
#include "dralip/plan/outline_points.h"
#include "model/geometry/beam_faces.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip {

namespace {

struct Point {
    double x = 0, y = 0;
};

double Distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Direction in degrees (0 <= a < 360) of the vector from p to q, as the plan
// helpers measure it.
double Direction(const Point& p, const Point& q) {
    common::VectorAngle(p.x, q.x, p.y, q.y);
    return common::Axes.LastDirectionDeg;
}

// The closed outline of the column (the last point repeats the first);
// empty when it cannot be built.
std::vector<Point> ColumnOutline(long column) {
    const model::ProjectModel& m = model::Model;
    const model::ColumnEntry& c = m.ColumnTable[column];
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 100;
    const std::int32_t number = c.Number - (c.Number / divisor) * divisor;
    if (number < 1 || number > decltype(m.NodeTable)::Upper) return {};
    const model::NodeEntry& n = m.NodeTable[number];
    const double xc = common::AxisCrossX(n.XAxisId, n.YAxisId), yc = common::AxisCrossY(n.XAxisId, n.YAxisId);
    std::vector<Point> outline;
    // Every kind below 3 is a rectangle (0 and 1) or a circle (2), taken
    // by its b x h box.
    if (n.Kind < 3) {
        const double b = c.SizeX, h = n.Kind == 2 ? c.SizeX : c.SizeY;
        const double theta = -n.Angle * M_PI / 180, cs = std::cos(theta), sn = std::sin(theta);
        // Eccentricities (cm): the distance from the axis crossing to one face;
        // a stored 1 or -1 puts that face on the axis.
        const auto face = [&](std::int32_t stored, double size, double& lo, double& hi) {
            const double e = n.Kind != 2 && (stored == 1 || stored == -1) ? stored / 1000.0 : stored / 10.0;
            if (e < 0) lo = -e, hi = size + e;
            else if (e > 0) lo = size - e, hi = e;
            else lo = hi = size / 2;
        };
        double xa = 0, xb = 0, ya = 0, yb = 0;
        face(n.OffsetX, b, xa, xb);
        face(n.OffsetY, h, ya, yb);
        const Point local[4] = {{-xa, -ya}, {-xa, yb}, {xb, yb}, {xb, -ya}};
        for (const Point& p : local) outline.push_back({xc + (p.x * cs - p.y * sn) / 100, yc + (p.x * sn + p.y * cs) / 100});
        outline.push_back(outline.front());
        return outline;
    }
    if (n.Kind != 3) return {};  // no rule for the shape: no outline, never a previous column's
    long entry = 0;
    for (long i = 1; i <= m.PolygonColumnCount && i <= decltype(m.PolygonColumnTable)::Upper && entry == 0; ++i)
        if (m.PolygonColumnTable[i].Number == c.Number) entry = i;
    if (entry == 0) return {};
    dralip::LoadElementPolygon(m.PolygonColumnTable[entry].OutlineTag);
    common::WorkPolygonState& w = common::WorkPolygon;
    if (w.WorkPolygonCount < 2) return {};
    common::OffsetPolygon(0.02);
    common::RotatePolygon(n.Angle / 57.29578);
    for (long i = 1; i <= w.WorkPolygonCount; ++i)
        outline.push_back({(w.WorkPolygonX[i] + n.OffsetX / 10.0) / 100 + xc, (w.WorkPolygonY[i] + n.OffsetY / 10.0) / 100 + yc});
    return outline;
}

// Millimetres rounded to whole numbers (halves to even), as cm with one decimal.
float Centimetres(double metres) { return static_cast<float>(std::nearbyint(metres * 1000) / 10); }

}  // namespace

void BeamIndex::Build() {
    const model::ProjectModel& m = model::Model;
    const long count = std::min<long>(m.BeamCount, decltype(m.BeamTable)::Upper);
    records_.assign(static_cast<std::size_t>(std::max<long>(count, 0)) + 1, model::BeamRecord{});
    for (long k = 1; k <= count; ++k) rt::Get(model::BeamFileNo, k, records_[static_cast<std::size_t>(k)]);
    IndexColumns();
}

void BeamIndex::Take(std::vector<model::BeamRecord> records) {
    records_ = std::move(records);
    if (records_.empty()) records_.resize(1);
    IndexColumns();
}

void BeamIndex::IndexColumns() {
    atColumn_.assign(static_cast<std::size_t>(decltype(model::Model.ColumnTable)::Upper) + 1, {});
    for (long k = 1; k <= Count(); ++k) {
        const model::BeamRecord& r = Record(k);
        const long a = r.Get(model::BeamRecord::StartColumn), b = r.Get(model::BeamRecord::EndColumn);
        for (long c : {a, b})
            if (c >= 1 && c < static_cast<long>(atColumn_.size()) && (atColumn_[c].empty() || atColumn_[c].back() != k))
                atColumn_[static_cast<std::size_t>(c)].push_back(k);
    }
}

const std::vector<long>& BeamIndex::BeamsAt(long column) const {
    static const std::vector<long> none;
    return column >= 1 && column < static_cast<long>(atColumn_.size()) ? atColumn_[static_cast<std::size_t>(column)] : none;
}

int SideOfDirection(double a) {
    if (a > 45 && a <= 135) return 3;
    if (a > 135 && a <= 225) return 2;
    if (a > 225 && a <= 315) return 4;
    return 1;
}

ColumnSideTable FindColumnSideBeams(const BeamIndex& beams, long column, std::int16_t jointKey) {
    ColumnSideTable table{};
    const std::vector<Point> outline = ColumnOutline(column);
    if (outline.size() < 2) return table;
    using BR = model::BeamRecord;
    const model::ProjectModel& m = model::Model;
    for (long k : beams.BeamsAt(column)) {
        if (k > decltype(m.BeamTable)::Upper) break;
        const BR& r = beams.Record(k);
        const model::BeamEntry& e = m.BeamTable[k];
        int end = 0;
        if (jointKey == r.Get(BR::StartNode)) end = 2;
        if (jointKey == r.Get(BR::EndNode)) end = 1;
        // The centre line, a line value beside the beam's axis (never an axis
        // slot); a curved beam keeps its own axis and sets its arc off instead.
        double eL = 0, eR = 0;
        model::FaceOffsets(e.Width, e.FaceOffset, eL, eR);
        if (e.FaceOffset == 1) eL = e.Width / 100.0, eR = 0;
        if (e.FaceOffset == -1) eL = 0, eR = e.Width / 100.0;
        const double offset = (eR - eL) / 2;
        const bool curved = e.V16 != 0;
        const common::LineValue own = common::AxisLine(e.LineAxis);
        const common::LineValue line = curved ? own : common::ParallelLine(own, offset);
        Point p1, p2;
        if (!common::CrossLines(line, common::AxisLine(e.StartAxis), p1.x, p1.y) ||
            !common::CrossLines(line, common::AxisLine(e.EndAxis), p2.x, p2.y))
            continue;
        Point pc = end == 1 ? p2 : p1, pd = end == 1 ? p1 : p2;
        if (curved) {
            // The beam looks from its end at the column towards the middle of
            // its arc (of the arc set off by the centre line's offset).
            double rise = e.V16 / 1000.0;
            if (e.LineAxis < 2000) rise = -rise;
            common::ArcListState& arc = common::ArcLists;
            arc.ArcX[200] = static_cast<float>(e.V16 < 0 ? -offset : offset);
            double tx = 0, ty = 0;
            common::ArcCentrePoints(p1.x, p1.y, p2.x, p2.y, rise, tx, ty);
            if (offset != 0) pc = end == 1 ? Point{arc.ArcX[102], arc.ArcY[102]} : Point{arc.ArcX[101], arc.ArcY[101]};
            pd = {arc.ArcX[103], arc.ArcY[103]};
        }
        const double a = Direction(pc, pd);
        double nearest = 1000, bc = 0;
        for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
            const Point& q1 = outline[i];
            const Point& q2 = outline[i + 1];
            if (common::AngleDiff90(Direction(q1, q2), a) <= 20) continue;
            Point cross;
            std::int32_t on = 0;
            common::SegmentCrossPoint(pc.x, pc.y, pd.x, pd.y, q1.x, q1.y, q2.x, q2.y, cross.x, cross.y, on);
            // Measured from the beam's far point: the face the beam meets is the
            // one nearest to it (from the column point both faces lie alike).
            const double d = Distance(cross, pd);
            if (on > 0 && Distance(cross, q1) + Distance(cross, q2) <= Distance(q1, q2) + 0.001 && d < nearest) {
                nearest = d;
                bc = Distance(q1, q2);
            }
        }
        if (bc == 0) continue;
        table[static_cast<std::size_t>(SideOfDirection(a))] = {k, Centimetres(e.Width / 100.0), Centimetres(bc)};
    }
    return table;
}

}  // namespace dralip
