#include "virmon/view3d/slab_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "common/geometry/axis_lines.h"
#include "common/geometry/line_foot.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "model/geometry/model_fields.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/view3d/outline_split.h"
#include "virmon/view3d/scene_extents.h"

using namespace model;

namespace virmon {

SlabOutlineState SlabOutline;

namespace {

constexpr double kRiser = 0.17;

struct Pt {
    double x = 0, y = 0;
};

// Working slot `slot` of the axis's family := the axis moved by `distance`
// square to itself (towards larger x for the first family, larger y for the
// second); returns the new axis id.
std::int32_t ParallelAxisAtDistance(std::int32_t id, std::int32_t slot, double distance) {
    auto& axes = common::Axes;
    if (id > 2000) {
        const auto& a = axes.YAxisTable[id - 2000];
        auto& w = axes.YAxisTable[slot];
        w.Coefficient1 = a.Coefficient1;
        w.Coefficient2 = static_cast<float>(a.Coefficient2 + distance / std::cos(std::atan(a.Coefficient1)));
        return slot + 2000;
    }
    const auto& a = axes.XAxisTable[id > 1000 ? id - 1000 : id];
    auto& w = axes.XAxisTable[slot];
    w.Coefficient1 = a.Coefficient1;
    w.Coefficient2 = static_cast<float>(a.Coefficient2 + distance / std::cos(std::atan(a.Coefficient1)));
    return slot + 1000;
}

Pt Cross(std::int32_t a, std::int32_t b) {
    const common::AxisPoint p = common::AxisCrossing(a, b);
    return Pt{p.x, p.y};
}

double Dist(const Pt& a, const Pt& b) { return common::Hypot(a.x - b.x, a.y - b.y); }

Pt Corner(int k) { return Pt{SlabOutline.SlabPointX[k], SlabOutline.SlabPointY[k]}; }

// Entries 1..4 round cyclically.
int Cyc(int k) { return ((k - 1) % 4 + 4) % 4 + 1; }

void StraightFlight(std::int32_t slope) {
    auto& o = SlabOutline;
    const bool alongLeft = slope <= 2;
    const Pt r1a = Corner(1), r1b = alongLeft ? Corner(4) : Corner(2);
    const Pt r2a = alongLeft ? Corner(2) : Corner(4), r2b = Corner(3);
    const double startLevel = o.SlabPointZ[1], endLevel = alongLeft ? o.SlabPointZ[4] : o.SlabPointZ[2];
    const float l1 = static_cast<float>(Dist(r1a, r1b)), l2 = static_cast<float>(Dist(r2a, r2b));
    const float rise = std::fabs(static_cast<float>(static_cast<float>(endLevel) - static_cast<float>(startLevel)));
    const int n = static_cast<int>(std::nearbyint(rise / kRiser));
    if (n < 1 || l1 * l2 == 0 || n > 150) {
        o.StairStepCount = 0;
        return;
    }
    if (static_cast<float>(l1 / n + l2 / n) < 0.27f) {
        o.StairStepCount = 0;
        return;
    }
    o.StairStepCount = n;
    o.SlabPointX[40] = (r1b.x - r1a.x) / n;
    o.SlabPointY[40] = (r1b.y - r1a.y) / n;
    o.SlabPointX[30] = (r2b.x - r2a.x) / n;
    o.SlabPointY[30] = (r2b.y - r2a.y) / n;
    o.SlabPointX[41] = (r1b.x - r1a.x) / l1;
    o.SlabPointY[41] = (r1b.y - r1a.y) / l1;
    o.SlabPointX[32] = (r2b.x - r2a.x) / l2;
    o.SlabPointY[32] = (r2b.y - r2a.y) / l2;
    const int up = endLevel > startLevel ? 1 : 0;
    for (int w = 0; w <= n; ++w) {
        StairStepLine& line = o.StairStepTable[w];
        line = StairStepLine{};
        line.X1[0] = static_cast<float>(r1a.x + w * o.SlabPointX[40]);
        line.Y1[0] = static_cast<float>(r1a.y + w * o.SlabPointY[40]);
        line.X2[0] = static_cast<float>(r2a.x + w * o.SlabPointX[30]);
        line.Y2[0] = static_cast<float>(r2a.y + w * o.SlabPointY[30]);
        line.Level = static_cast<float>(startLevel + (endLevel - startLevel) * (w + up) / n);
    }
}

void CornerStair(std::int32_t slab, std::int32_t s, double storeyLevel) {
    auto& o = SlabOutline;
    const FloorEntry& f = Model.FloorTable[slab];
    // The stair's flight width and flags, the value the printer, the 3D
    // soffit and the plan's step shading read.
    const std::int32_t code = model::sheetfields::ShapeFlags(slab);
    double w = (code / 10) / 100.0;
    if (w == 0) w = 1.0;
    const std::int32_t digit = code - 10 * (code / 10);
    const bool reverse = (digit & 1) != 0, curved = (digit & 2) != 0;
    double za = storeyLevel + f.V6 / 100.0, zb = storeyLevel + f.V16 / 100.0;
    if (reverse) std::swap(za, zb);
    for (int k = 0; k <= 5; ++k) o.SlabPointZ[k] = (za + zb) / 2;
    o.SlabPointZ[s == 1 ? 4 : s - 1] = za;
    o.SlabPointZ[s == 4 ? 1 : s + 1] = zb;
    o.SlabPointX[0] = o.SlabPointX[4], o.SlabPointY[0] = o.SlabPointY[4], o.SlabPointZ[0] = o.SlabPointZ[4];
    o.SlabPointX[5] = o.SlabPointX[1], o.SlabPointY[5] = o.SlabPointY[1], o.SlabPointZ[5] = o.SlabPointZ[1];
    const float diff = std::fabs(static_cast<float>(static_cast<float>(za) - static_cast<float>(zb)));
    int n = std::max(2, static_cast<int>(diff / kRiser));
    n = std::min(n, 150);
    if (!reverse) {
        const double step = (za - zb) / n;
        za += step;
        zb += step;
    }
    const Pt A = Corner(s), B = Corner(Cyc(s + 1)), C = Corner(Cyc(s + 2)), D = Corner(Cyc(s + 3));
    auto toward = [](const Pt& from, const Pt& to, double d) {
        const double l = Dist(from, to);
        if (l > 0.1) return Pt{from.x + (to.x - from.x) * d / l, from.y + (to.y - from.y) * d / l};
        return Pt{(from.x + to.x) / 2, (from.y + to.y) / 2};
    };
    const Pt E = toward(B, A, w), F = toward(D, A, w);
    std::int32_t a970 = 970, a971 = 971;
    common::SetAxisLine2P(a970, B.x, B.y, C.x, C.y);
    common::SetAxisLine2P(a971, D.x, D.y, C.x, C.y);
    auto sign = [&](std::int32_t axis, const Pt& p) {
        return (axis > 2000 ? p.y < A.y : p.x < A.x) ? w : -w;
    };
    const std::int32_t a972 = ParallelAxisAtDistance(a970, 972, sign(a970, B));
    const std::int32_t a973 = ParallelAxisAtDistance(a971, 973, sign(a971, D));
    const Pt G = Cross(a972, a973);
    o.StairStepCount = n;
    if (!curved) {
        const float half = static_cast<float>(n) / 2;
        const double rest = n - half;
        StairStepLine& first = o.StairStepTable[0];
        first = StairStepLine{};
        first.X1[0] = static_cast<float>(B.x), first.Y1[0] = static_cast<float>(B.y);
        first.X2[0] = static_cast<float>(E.x), first.Y2[0] = static_cast<float>(E.y);
        first.Level = static_cast<float>(zb);
        int i = 1;
        for (; i <= half; ++i) {
            StairStepLine& l = o.StairStepTable[i];
            l = StairStepLine{};
            l.X1[0] = static_cast<float>(B.x + (C.x - B.x) * i / half);
            l.Y1[0] = static_cast<float>(B.y + (C.y - B.y) * i / half);
            l.X2[0] = static_cast<float>(E.x + (G.x - E.x) * i / half);
            l.Y2[0] = static_cast<float>(E.y + (G.y - E.y) * i / half);
            l.Level = static_cast<float>(zb + (za - zb) * i / n);
        }
        if (half != std::floor(half) && i - 1 >= 1) {
            StairStepLine& l = o.StairStepTable[i - 1];
            l.LastPoint = 1;
            l.X1[1] = static_cast<float>(C.x), l.Y1[1] = static_cast<float>(C.y);
            l.X2[1] = static_cast<float>(G.x), l.Y2[1] = static_cast<float>(G.y);
        }
        for (; i <= n; ++i) {
            StairStepLine& l = o.StairStepTable[i];
            l = StairStepLine{};
            l.X1[0] = static_cast<float>(C.x + (D.x - C.x) * (i - half) / rest);
            l.Y1[0] = static_cast<float>(C.y + (D.y - C.y) * (i - half) / rest);
            l.X2[0] = static_cast<float>(G.x + (F.x - G.x) * (i - half) / rest);
            l.Y2[0] = static_cast<float>(G.y + (F.y - G.y) * (i - half) / rest);
            l.Level = static_cast<float>(zb + (za - zb) * i / n);
        }
        return;
    }
    const double rO = Dist(A, B), rI = Dist(A, E);
    double theta = common::VectorAngle(A.x, B.x, A.y, B.y);
    // Axes through A and through C by corner: left V9, right V10, top V11, bottom V12.
    const std::int32_t left = f.V9, right = f.V10, top = f.V11, bottom = f.V12;
    const std::array<std::array<std::int32_t, 4>, 5> axes = {{{0, 0, 0, 0},
                                                              {top, left, bottom, right},
                                                              {right, top, left, bottom},
                                                              {bottom, right, top, left},
                                                              {left, bottom, right, top}}};
    const auto& ax = axes[static_cast<std::size_t>(s)];
    const Pt aPoint = Cross(ax[0], ax[1]), cPoint = Cross(ax[2], ax[3]);
    std::int32_t a977 = 977;
    LineThroughPoints(a977, aPoint.x, aPoint.y, cPoint.x, cPoint.y);
    const double sweep = common::AngleDeg(a977, ax[1]) + common::AngleDeg(ax[0], a977);
    const double dTheta = sweep / n / (180 / std::numbers::pi);
    for (int k = 0; k <= n; ++k) {
        StairStepLine& l = o.StairStepTable[k];
        l = StairStepLine{};
        l.LastPoint = 3;
        l.Level = static_cast<float>(zb + (za - zb) * k / n);
        for (int j = 0; j <= 3; ++j) {
            const double phi = theta + j * dTheta / 4;
            l.X1[j] = static_cast<float>(A.x + rO * std::cos(phi));
            l.Y1[j] = static_cast<float>(A.y + rO * std::sin(phi));
            l.X2[j] = static_cast<float>(A.x + rI * std::cos(phi));
            l.Y2[j] = static_cast<float>(A.y + rI * std::sin(phi));
        }
        theta += dTheta;
    }
}

}  // namespace

void SlabGeometry(std::int32_t slab, std::int32_t mode) {
    auto& o = SlabOutline;
    const FloorEntry& f = Model.FloorTable[slab];
    const std::int32_t divisor = Model.SlabDivisor > 0 ? Model.SlabDivisor : 100;
    const std::int32_t storey = f.Number / divisor;
    const double z0 = ViewStoreyLevel(storey);
    const std::int16_t span = f.V5, slope = f.V15;
    const std::uint8_t kind = f.V25;
    const bool stairCandidate = (kind == 1 || kind == 3) && slope >= 1 && f.V7 == 0 && f.V8 == 0 && span < 3;
    const double zs1 = z0 + f.V6 / 100.0, zs2 = z0 + f.V16 / 100.0;

    std::int32_t left = f.V9, right = f.V10, top = f.V11, bottom = f.V12;
    if (mode == 2 && span < 3) {
        // A side without a neighbour slab moves to its clear edge by a fifth of
        // its support value; both come from the slab's result record.
        const auto& res = ResultFiles.FloorResults[slab];
        double support[4] = {0, 0, 0, 0};
        if (slab >= 1 && static_cast<std::size_t>(slab) < ViewMembers.SlabEdgeValues.size())
            for (int k = 0; k < 4; ++k)
                support[k] = ViewMembers.SlabEdgeValues[static_cast<std::size_t>(slab)][static_cast<std::size_t>(k)];
        std::int32_t* sides[4] = {&left, &right, &top, &bottom};
        const double sign[4] = {1, -1, 1, -1};
        for (int k = 0; k < 4; ++k)
            if (res.EdgeNeighbourSlab[k] == 0 && support[k] != 0)
                *sides[k] = ParallelAxisAtDistance(*sides[k], 981 + k, sign[k] * support[k] / 5);
    }
    const Pt p[5] = {{}, Cross(left, top), Cross(right, top), Cross(right, bottom), Cross(left, bottom)};
    for (int k = 1; k <= 4; ++k) {
        o.SlabPointX[k] = p[k].x;
        o.SlabPointY[k] = p[k].y;
    }

    if (slope == 0) {
        for (int k = 1; k <= 4; ++k) o.SlabPointZ[k] = zs1;
    } else if (slope >= 1 && slope <= 4) {
        // Side at the second level, the opposite side at the first.
        static const int sideS[5][2] = {{0, 0}, {1, 2}, {4, 3}, {1, 4}, {2, 3}};
        static const int sideT[5][2] = {{0, 0}, {4, 3}, {1, 2}, {2, 3}, {1, 4}};
        const int* S = sideS[slope];
        const int* T = sideT[slope];
        const bool stairFlight = kind == 1 && f.V7 == 0 && f.V8 == 0 && span < 3;
        if (stairFlight) {
            o.SlabPointZ[S[0]] = o.SlabPointZ[S[1]] = zs2;
            o.SlabPointZ[T[0]] = o.SlabPointZ[T[1]] = zs1;
            StraightFlight(slope);
        } else {
            Pt ms{(p[S[0]].x + p[S[1]].x) / 2, (p[S[0]].y + p[S[1]].y) / 2};
            Pt mt{(p[T[0]].x + p[T[1]].x) / 2, (p[T[0]].y + p[T[1]].y) / 2};
            const bool acrossY = slope <= 2;
            const double angle = acrossY ? common::AngleDeg(top, bottom) : common::AngleDeg(left, right);
            if (angle < 1) {
                switch (slope) {
                    case 1: common::ProjectPointOnLine(p[4].x, p[4].y, p[3].x, p[3].y, mt.x = ms.x, mt.y = ms.y); break;
                    case 2: common::ProjectPointOnLine(p[1].x, p[1].y, p[2].x, p[2].y, mt.x = ms.x, mt.y = ms.y); break;
                    case 3: common::ProjectPointOnLine(p[2].x, p[2].y, p[3].x, p[3].y, mt.x = ms.x, mt.y = ms.y); break;
                    case 4: common::ProjectPointOnLine(p[1].x, p[1].y, p[4].x, p[4].y, mt.x = ms.x, mt.y = ms.y); break;
                    default: break;
                }
            }
            double l = Dist(ms, mt);
            if (l == 0) l = 0.01;
            auto projected = [&](int k) {
                double x = p[k].x, y = p[k].y;
                common::ProjectPointOnLine(ms.x, ms.y, mt.x, mt.y, x, y);
                return Pt{x, y};
            };
            for (int k : {S[0], S[1]}) o.SlabPointZ[k] = zs1 + (zs2 - zs1) * Dist(projected(k), mt) / l;
            for (int k : {T[0], T[1]}) o.SlabPointZ[k] = zs2 + (zs1 - zs2) * Dist(projected(k), ms) / l;
        }
    } else if (slope >= 5 && slope <= 9) {
        if (stairCandidate && slope <= 8) CornerStair(slab, slope - 4, z0);
        // Not a stair (kind 9 names no corner of the slab): treated as flat,
        // never with the levels an earlier slab left.
        else
            for (int k = 1; k <= 4; ++k) o.SlabPointZ[k] = zs1;
    } else if (slope >= 10) {
        const double theta = ((slope - 10) / 10.0 - 180) * std::numbers::pi / 180;
        const Pt F{1000 * std::cos(theta), -1000 * std::sin(theta)};
        std::array<std::pair<double, int>, 4> d{};
        for (int k = 1; k <= 4; ++k) {
            double x = p[k].x, y = p[k].y;
            common::ProjectPointOnLine(0, 0, F.x, F.y, x, y);
            d[static_cast<std::size_t>(k - 1)] = {Dist(Pt{x, y}, F), k};
        }
        std::stable_sort(d.begin(), d.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        double l = std::fabs(d[3].first - d[0].first);
        if (l == 0) l = 0.01;
        for (const auto& [dist, k] : d) o.SlabPointZ[k] = zs1 + (zs2 - zs1) * (dist - d[0].first) / l;
        if (stairCandidate) {
            std::array<std::pair<double, int>, 4> lv{};
            for (int k = 1; k <= 4; ++k) lv[static_cast<std::size_t>(k - 1)] = {o.SlabPointZ[k], k};
            std::stable_sort(lv.begin(), lv.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            o.SlabPointZ[lv[0].second] = o.SlabPointZ[lv[1].second] = zs1;
            o.SlabPointZ[lv[2].second] = o.SlabPointZ[lv[3].second] = zs2;
        }
    }
    if (mode >= 0) {
        o.SlabPointX[0] = o.SlabPointX[4];
        o.SlabPointY[0] = o.SlabPointY[4];
        o.SlabPointZ[0] = o.SlabPointZ[4];
        auto& wp = common::WorkPolygon;
        wp.PolygonMaxX = wp.PolygonMaxY = -1000;
        wp.PolygonMinX = wp.PolygonMinY = 1000;
        for (int k = 1; k <= 4; ++k) {
            const float x = static_cast<float>(o.SlabPointX[k]), y = static_cast<float>(o.SlabPointY[k]);
            wp.PolygonMaxX = std::max(wp.PolygonMaxX, x);
            wp.PolygonMaxY = std::max(wp.PolygonMaxY, y);
            wp.PolygonMinX = std::min(wp.PolygonMinX, x);
            wp.PolygonMinY = std::min(wp.PolygonMinY, y);
        }
    }
}

void SlabGeometryForSheets(std::int32_t slab, std::int32_t mode) {
    SlabGeometry(slab, mode);
    const auto& o = SlabOutline;
    SheetHost.StairRowCount = o.StairStepCount;
    for (int i = 0; i <= std::min(o.StairStepCount, 150); ++i) {
        const StairStepLine& l = o.StairStepTable[i];
        StairRow& r = SheetHost.StairRows[i];
        r.LastPoint = l.LastPoint;
        for (int k = 0; k < 7; ++k) {
            r.LowerX[k] = l.X1[k];
            r.LowerY[k] = l.Y1[k];
            r.UpperX[k] = l.X2[k];
            r.UpperY[k] = l.Y2[k];
        }
        r.Level = l.Level;
    }
}

}  // namespace virmon
