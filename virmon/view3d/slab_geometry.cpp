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
#include "engineering/geometry/stair_nosings.h"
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

struct Pt {
    double x = 0, y = 0;
};

// A side of the outline: its line, and whether its axis id is one a
// crossing takes.
struct Side {
    common::LineValue line;
    bool valid = false;
};

// The crossing of two sides, in single precision as the axis crossings;
// (0, 0) for parallel lines or a side whose axis id is 0 or out of range,
// as an axis crossing gives.
Pt Cross(const Side& a, const Side& b) {
    double x = 0, y = 0;
    if (!a.valid || !b.valid || !common::CrossLines(a.line, b.line, x, y)) return Pt{};
    return Pt{static_cast<float>(x), static_cast<float>(y)};
}

// The side of axis `id`; the left and right sides stand first in their
// corners' crossings, the top and bottom second. An id a crossing does not
// take reads no table entry.
Side SideOf(std::int32_t id, bool firstArgument) {
    if (!common::AxisIdCrosses(id)) return Side{};
    return Side{firstArgument ? common::AxisLine(id) : common::AxisLineSecond(id), true};
}

// The angle between two sides in degrees; 0 when a side has no axis, as
// for an axis id 0.
double SidesAngle(const Side& a, const Side& b) {
    if (!a.valid || !b.valid) return 0;
    return common::AngleBetweenLines(a.line, b.line);
}

double Dist(const Pt& a, const Pt& b) { return common::Hypot(a.x - b.x, a.y - b.y); }

// The stair as the shared step-line layout reads it: the corners as the
// outline has them, the levels, the flight width and flags, the own axes.
engineering::StairNosingSlab StairSlabOf(std::int32_t slab, std::int32_t slope, double storeyLevel) {
    const FloorEntry& f = Model.FloorTable[slab];
    engineering::StairNosingSlab s;
    s.Slope = slope;
    for (int k = 1; k <= 4; ++k) s.X[k] = SlabOutline.SlabPointX[k], s.Y[k] = SlabOutline.SlabPointY[k];
    s.StoreyLevel = storeyLevel;
    s.FirstLevel = f.V6;
    s.SecondLevel = f.V16;
    s.WidthFlags = model::sheetfields::ShapeFlags(slab);
    s.Left = f.V9, s.Right = f.V10, s.Top = f.V11, s.Bottom = f.V12;
    return s;
}

void TakeStairLines(const engineering::StairNosingResult& r) {
    auto& o = SlabOutline;
    o.StairStepCount = r.Count;
    for (int i = 0; i <= r.Count && r.Count > 0; ++i) {
        const engineering::StairNosing& from = r.Lines[static_cast<std::size_t>(i)];
        StairStepLine& l = o.StairStepTable[i];
        l = StairStepLine{};
        l.LastPoint = from.LastPoint;
        for (int k = 0; k < 7; ++k) l.X1[k] = from.X1[k], l.Y1[k] = from.Y1[k], l.X2[k] = from.X2[k], l.Y2[k] = from.Y2[k];
        l.Level = from.Level;
    }
}

void StraightFlight(std::int32_t slab, std::int32_t slope, double storeyLevel) {
    auto& o = SlabOutline;
    const engineering::StairNosingResult r =
        engineering::StairNosings(engineering::ViewerStairNosingRules, StairSlabOf(slab, slope, storeyLevel));
    TakeStairLines(r);
    if (r.Count == 0) return;
    // The advance of each row per riser and the rows' unit directions.
    const int n = r.Count;
    const bool alongLeft = slope <= 2;
    const int r1b = alongLeft ? 4 : 2, r2a = alongLeft ? 2 : 4;
    const double d1x = o.SlabPointX[r1b] - o.SlabPointX[1], d1y = o.SlabPointY[r1b] - o.SlabPointY[1];
    const double d2x = o.SlabPointX[3] - o.SlabPointX[r2a], d2y = o.SlabPointY[3] - o.SlabPointY[r2a];
    const double l1 = static_cast<float>(common::Hypot(d1x, d1y)), l2 = static_cast<float>(common::Hypot(d2x, d2y));
    o.SlabPointX[40] = d1x / n, o.SlabPointY[40] = d1y / n;
    o.SlabPointX[30] = d2x / n, o.SlabPointY[30] = d2y / n;
    o.SlabPointX[41] = d1x / l1, o.SlabPointY[41] = d1y / l1;
    o.SlabPointX[32] = d2x / l2, o.SlabPointY[32] = d2y / l2;
}

void CornerStair(std::int32_t slab, std::int32_t s, double storeyLevel) {
    auto& o = SlabOutline;
    const engineering::StairNosingResult r =
        engineering::StairNosings(engineering::ViewerStairNosingRules, StairSlabOf(slab, s + 4, storeyLevel));
    // The outline's levels: the corner before the turning one at the first
    // end, the corner after it at the second, the rest half-way.
    const double za = r.CornerBefore, zb = r.CornerAfter;
    for (int k = 0; k <= 5; ++k) o.SlabPointZ[k] = (za + zb) / 2;
    o.SlabPointZ[s == 1 ? 4 : s - 1] = za;
    o.SlabPointZ[s == 4 ? 1 : s + 1] = zb;
    o.SlabPointX[0] = o.SlabPointX[4], o.SlabPointY[0] = o.SlabPointY[4], o.SlabPointZ[0] = o.SlabPointZ[4];
    o.SlabPointX[5] = o.SlabPointX[1], o.SlabPointY[5] = o.SlabPointY[1], o.SlabPointZ[5] = o.SlabPointZ[1];
    TakeStairLines(r);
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

    const std::int32_t left = f.V9, right = f.V10, top = f.V11, bottom = f.V12;
    Side side[4] = {SideOf(left, true), SideOf(right, true), SideOf(top, false), SideOf(bottom, false)};
    if (mode == 2 && span < 3) {
        // A side without a neighbour slab moves to its clear edge by a fifth of
        // its support value; both come from the slab's result record.
        const auto& res = ResultFiles.FloorResults[slab];
        double support[4] = {0, 0, 0, 0};
        if (slab >= 1 && static_cast<std::size_t>(slab) < ViewMembers.SlabEdgeValues.size())
            for (int k = 0; k < 4; ++k)
                support[k] = ViewMembers.SlabEdgeValues[static_cast<std::size_t>(slab)][static_cast<std::size_t>(k)];
        // The moved sides are lines of their own: no axis table position
        // holds them.
        const double sign[4] = {1, -1, 1, -1};
        for (int k = 0; k < 4; ++k)
            if (res.EdgeNeighbourSlab[k] == 0 && support[k] != 0 && side[k].valid)
                side[k].line = common::ParallelLine(side[k].line, sign[k] * support[k] / 5);
    }
    const Pt p[5] = {{}, Cross(side[0], side[2]), Cross(side[1], side[2]), Cross(side[1], side[3]),
                     Cross(side[0], side[3])};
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
            StraightFlight(slab, slope, z0);
        } else {
            Pt ms{(p[S[0]].x + p[S[1]].x) / 2, (p[S[0]].y + p[S[1]].y) / 2};
            Pt mt{(p[T[0]].x + p[T[1]].x) / 2, (p[T[0]].y + p[T[1]].y) / 2};
            const bool acrossY = slope <= 2;
            const double angle = acrossY ? SidesAngle(side[2], side[3]) : SidesAngle(side[0], side[1]);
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
