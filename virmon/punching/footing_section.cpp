#include "virmon/punching/footing_section.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/geometry/segment_crossing.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/work_polygon.h"
#include "model/geometry/column_outline.h"
#include "model/geometry/model_fields.h"
#include "model/geometry/polygon_span.h"
#include "model/project/foundation_fields.h"
#include "model/results/records.h"
#include "virmon/punching/perimeter_model.h"
#include "virmon/sheets/footing_outline.h"

namespace virmon {

namespace {

constexpr double kDegPerRad = 57.2957795130823;
constexpr double kTwoPi = 6.283185307179586;

struct Pt {
    double x = 0, y = 0;
};

double SignedArea(const std::vector<Pt>& p) {  // p closed: last repeats first
    double a = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) a += p[i].x * p[i + 1].y - p[i + 1].x * p[i].y;
    return a / 2;
}

}  // namespace

void FootingSectionFromOutline(const std::vector<double>& xs, const std::vector<double>& ys,
                               FootingPunchingSection& s) {
    const std::int32_t n = static_cast<std::int32_t>(xs.size()) - 1;  // xs[1..n], n repeats 1
    s.Count = s.Kept = s.SegmentCount = 0;
    s.Cut = false;
    s.Overflow = false;
    s.A = s.Up = s.Ac = s.xc = s.yc = s.Ix = s.Iy = s.xfar = s.yfar = s.bx = s.by = 0;
    if (n < 3) return;

    // Orientation: +1 clockwise (negative signed area), -1 otherwise.
    std::vector<Pt> outline;
    for (std::int32_t i = 1; i <= n; ++i) outline.push_back({xs[i], ys[i]});
    const double sign = SignedArea(outline) < 0 ? 1.0 : -1.0;

    // Every edge moved outward by d/2, parallel to itself.
    std::vector<Pt> per(static_cast<std::size_t>(n) + 1);
    for (std::int32_t k = 1; k <= n - 1; ++k) {
        const std::int32_t prev = k == 1 ? n - 1 : k - 1;
        const std::int32_t next = k == n - 1 ? 1 : k + 1;
        const double a1 = common::VectorAngle(xs[k], xs[prev], ys[k], ys[prev]);
        double a2 = common::VectorAngle(xs[k], xs[next], ys[k], ys[next]);
        if (a2 < a1) a2 += kTwoPi;
        const double theta = (a1 + a2) / 2;
        double t = std::sin(a2 - a1) == 0 ? -s.d / 2 : -std::fabs((s.d / 2) / std::sin((a2 - a1) / 2));
        t *= sign;
        per[static_cast<std::size_t>(k)] = {xs[k] + t * std::cos(theta), ys[k] + t * std::sin(theta)};
    }
    per[static_cast<std::size_t>(n)] = per[1];

    // The footing rectangle, corners 1..4 and 5 = 1.
    const float fx[6] = {0, 0, static_cast<float>(s.Bx), static_cast<float>(s.Bx), 0, 0};
    const float fy[6] = {0, 0, 0, static_cast<float>(s.By), static_cast<float>(s.By), 0};
    const std::span<const float> fxs(fx, 6), fys(fy, 6);

    // Clipping: per perimeter edge its start point when inside, then the
    // crossing with the first footing edge it crosses.
    struct Clip {
        Pt p;
        std::int32_t edge = 0;  // footing edge of a crossing, 0 a perimeter point
    };
    std::vector<Clip> list;
    std::int32_t lastEdgeCrossing = 0;
    for (std::int32_t i = 1; i <= n - 1; ++i) {
        const Pt a = per[static_cast<std::size_t>(i)], b = per[static_cast<std::size_t>(i) + 1];
        if (model::PolygonVerticalSpan(a.x, a.y, fxs, fys, 5, 0) == 1) list.push_back({a, 0});
        for (std::int32_t j = 1; j <= 4; ++j) {
            double X = 0, Y = 0, dist = 0;
            std::int32_t code = 0, nearEnd = 0;
            common::SegmentIntersection(a.x, a.y, b.x, b.y, fx[j], fy[j], fx[j + 1], fy[j + 1], X, Y, code, nearEnd,
                                        dist, 1);
            if (code == 2) {
                list.push_back({{X, Y}, j});
                if (i == n - 1) lastEdgeCrossing = j;
                break;
            }
        }
    }
    // The clipped points, a footing corner and the closing point must fit the tables.
    if (static_cast<std::int32_t>(list.size()) + 2 > FootingSectionPointLimit) {
        s.Overflow = true;
        return;
    }

    std::vector<Pt> pts;  // the section list, closed at the end
    std::size_t clipped = list.size();
    std::int32_t first = -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].edge != 0) {
            first = static_cast<std::int32_t>(i);
            break;
        }
    if (first >= 0) {
        s.Cut = true;
        std::size_t start = static_cast<std::size_t>(first);
        if (lastEdgeCrossing != 1)
            for (std::size_t i = start + 1; i < list.size(); ++i)
                if (list[i].edge != 0 && list[i - 1].edge != 0) start = i;
        std::rotate(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(start), list.end());
        std::int32_t e1 = 0, e2 = 0;
        for (const Clip& c : list)
            if (c.edge != 0) {
                if (e1 == 0) e1 = c.edge;
                e2 = c.edge;
            }
        if (e2 < e1) std::swap(e1, e2);
        for (const Clip& c : list) pts.push_back(c.p);
        if (e2 == e1 + 1) {
            pts.push_back({fx[e2], fy[e2]});
        } else if (e2 - e1 >= 2) {
            pts.push_back({fx[e1], fy[e1]});
        }
    } else {
        for (const Clip& c : list) pts.push_back(c.p);
    }
    if (pts.empty()) return;
    pts.push_back(pts.front());

    // Pruning of the clipped points; an appended corner always stays.
    {
        const std::int32_t closed = static_cast<std::int32_t>(pts.size());
        std::vector<double> X(pts.size() + 1), Y(pts.size() + 1);
        for (std::size_t i = 0; i < pts.size(); ++i) X[i + 1] = pts[i].x, Y[i + 1] = pts[i].y;
        std::vector<Pt> kept;
        for (std::size_t k = 1; k <= clipped; ++k)
            if (PerimeterVertexKept(static_cast<std::int32_t>(k), closed, X, Y) == 1) kept.push_back(pts[k - 1]);
        s.Kept = static_cast<std::int32_t>(kept.size());
        for (std::size_t k = clipped; k + 1 < pts.size(); ++k) kept.push_back(pts[k]);
        pts = std::move(kept);
    }
    s.Count = static_cast<std::int32_t>(pts.size());
    if (s.Count == 0) return;
    for (std::int32_t i = 1; i <= s.Count; ++i) {
        s.X[static_cast<std::size_t>(i)] = pts[static_cast<std::size_t>(i) - 1].x;
        s.Y[static_cast<std::size_t>(i)] = pts[static_cast<std::size_t>(i) - 1].y;
    }
    s.X[static_cast<std::size_t>(s.Count) + 1] = s.X[1];
    s.Y[static_cast<std::size_t>(s.Count) + 1] = s.Y[1];

    // Segments; the closing ones along the footing edges take no part.
    for (std::int32_t i = 1; i <= s.Count; ++i) {
        FootingSectionSegment& g = s.Segments[static_cast<std::size_t>(i)];
        g.X1 = s.X[static_cast<std::size_t>(i)];
        g.Y1 = s.Y[static_cast<std::size_t>(i)];
        g.X2 = s.X[static_cast<std::size_t>(i) + 1];
        g.Y2 = s.Y[static_cast<std::size_t>(i) + 1];
        g.Length = common::Hypot(g.X2 - g.X1, g.Y2 - g.Y1);
    }
    s.SegmentCount = s.Cut ? s.Kept - 1 : s.Kept;
    if (s.SegmentCount < 0) s.SegmentCount = 0;

    // Properties.
    double area = 0;
    for (std::int32_t i = 1; i <= s.Count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        area += s.X[k] * s.Y[k + 1] - s.X[k + 1] * s.Y[k];
    }
    s.A = std::fabs(area / 2);
    if (s.A < 0.001 || s.Count < 4) s.A = s.Bx * s.By;
    double sx = 0, sy = 0;
    for (std::int32_t i = 1; i <= s.SegmentCount; ++i) {
        const FootingSectionSegment& g = s.Segments[static_cast<std::size_t>(i)];
        const double xm = (g.X1 + g.X2) / 2, ym = (g.Y1 + g.Y2) / 2;
        s.Up += g.Length;
        s.Ac += g.Length * s.d;
        sx += xm * g.Length * s.d;
        sy += ym * g.Length * s.d;
    }
    if (s.Ac != 0) {
        s.xc = sx / s.Ac;
        s.yc = sy / s.Ac;
    }
    for (std::int32_t i = 1; i <= s.SegmentCount; ++i) {
        const FootingSectionSegment& g = s.Segments[static_cast<std::size_t>(i)];
        const double L = g.Length, xm = (g.X1 + g.X2) / 2, ym = (g.Y1 + g.Y2) / 2;
        const double phi = common::VectorAngle(g.X1, g.X2, g.Y1, g.Y2);
        const double I0 = L * L * L * s.h / 12 + s.d * s.d * s.d * L / 12;
        s.Ix += std::fabs(std::cos(phi)) * I0 + L * s.d * (xm - s.xc) * (xm - s.xc);
        s.Iy += std::fabs(std::sin(phi)) * I0 + L * s.d * (ym - s.yc) * (ym - s.yc);
    }
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (std::int32_t i = 1; i <= s.Kept; ++i) {
        const double x = s.X[static_cast<std::size_t>(i)], y = s.Y[static_cast<std::size_t>(i)];
        if (i == 1 || std::fabs(x) > std::fabs(s.xfar)) s.xfar = x;
        if (i == 1 || std::fabs(y) > std::fabs(s.yfar)) s.yfar = y;
        minX = i == 1 ? x : std::min(minX, x);
        maxX = i == 1 ? x : std::max(maxX, x);
        minY = i == 1 ? y : std::min(minY, y);
        maxY = i == 1 ? y : std::max(maxY, y);
    }
    s.bx = std::max(maxX - minX, 0.1);
    s.by = std::max(maxY - minY, 0.1);
}

FootingPunchingSection BuildFootingPunchingSection(std::int32_t footing, double cover) {
    using namespace model::sheetfields;
    using namespace model::foundationfields;
    using FR = model::FoundationRecord;
    FootingPunchingSection s;
    const FR& rec = model::WorkBuffers.Foundation[0];
    s.h = FootingThickness(footing);
    s.d = s.h - cover;
    s.Bx = FootingSizeX(footing);
    s.By = FootingSizeY(footing);
    const double alpha = FootingAngle(footing) / kDegPerRad;

    // The first column is also the record of its forces: without one there is no check.
    const std::int32_t column = rec.Get(FR::ColumnA);
    if (column < 1 || column > model::Model.ColumnTable.UBound()) return s;
    const FootingOutline group = BuildFootingOutline(footing, FootingLevels::MeasureOnly);
    if (group.Column == 0) return s;
    s.Found = true;
    const std::int32_t divisor = StoreyFactor();
    const std::int32_t code = ColumnCode(column);
    s.Node = divisor > 0 ? code - (code / divisor) * divisor : code;
    if (s.Node <= 0) s.Node = group.Node;
    s.Kind = NodeKind(s.Node);
    const double eL = group.ExtentNegX, eR = group.ExtentPosX, eB = group.ExtentNegY, eT = group.ExtentPosY;

    // Node position in the footing frame.
    const std::int32_t px = FootingOffsetModeX(footing), py = FootingOffsetModeY(footing);
    s.NodeX = px == 0 ? s.Bx / 2 + (eL - eR) / 2 : px == 1 ? s.Bx - eR : eL;
    s.NodeY = py == 0 ? s.By / 2 + (eB - eT) / 2 : py == 1 ? s.By - eT : eB;

    // The column outline in the work polygon.
    common::WorkPolygonState& w = common::WorkPolygon;
    double omega = 0;
    const double nodeAngle = NodeAngle(s.Node) / kDegPerRad;
    if (rec.Get(FR::ColumnB) <= 0) {
        if (s.Kind == 3) {
            common::LoadElementPolygon(PolygonNo(group.Column));
            omega = alpha - nodeAngle;
        } else {
            // A rectangle, a circle, and any other kind by its column row.
            model::BuildColumnOutline(s.Node, column, 0, s.Kind == 2 ? 21 : 37);
            omega = alpha;
        }
    } else {
        const double turn = -NodeAngle(s.Node) / 57.29578;
        const double cx[5] = {-eL, eR, eR, -eL, -eL}, cy[5] = {-eB, -eB, eT, eT, -eB};
        for (int i = 0; i < 5; ++i) {
            w.WorkPolygonX[i + 1] = static_cast<float>(cx[i] * std::cos(turn) - cy[i] * std::sin(turn));
            w.WorkPolygonY[i + 1] = static_cast<float>(cx[i] * std::sin(turn) + cy[i] * std::cos(turn));
        }
        w.WorkPolygonCount = 5;
        omega = turn;
    }
    float area = 0, iy = 0, ix = 0, ixy = 0;
    common::PolygonAreaCentroid(area, iy, ix, ixy);
    s.LabelX = common::PolygonSections.SectionCentroidX;
    s.LabelY = common::PolygonSections.SectionCentroidY;
    common::RotatePolygon(omega);
    if (rec.Get(FR::SpanType) >= 2) {
        const double cx[5] = {-eL, eR, eR, -eL, -eL}, cy[5] = {-eB, -eB, eT, eT, -eB};
        for (int i = 0; i < 5; ++i) {
            w.WorkPolygonX[i + 1] = static_cast<float>(cx[i]);
            w.WorkPolygonY[i + 1] = static_cast<float>(cy[i]);
        }
        w.WorkPolygonCount = 5;
    }
    const std::int32_t n = w.WorkPolygonCount;
    s.OutlineX.assign(static_cast<std::size_t>(n) + 1, 0);
    s.OutlineY.assign(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t i = 1; i <= n; ++i) {
        s.OutlineX[static_cast<std::size_t>(i)] = w.WorkPolygonX[i] + s.NodeX;
        s.OutlineY[static_cast<std::size_t>(i)] = w.WorkPolygonY[i] + s.NodeY;
    }
    FootingSectionFromOutline(s.OutlineX, s.OutlineY, s);
    return s;
}

}  // namespace virmon
