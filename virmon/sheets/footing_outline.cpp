#include "virmon/sheets/footing_outline.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "platform/rt/convert.h"
#include "virmon/sheets/footing_rectangle.h"
#include "model/geometry/model_fields.h"
#include "model/project/foundation_fields.h"

using namespace model;

namespace virmon {

using namespace sheetfields;

using namespace foundationfields;

namespace {

constexpr double kDegPerRad = 57.2957795130823;
constexpr std::int32_t ColumnScanEnd = 15000;
constexpr std::int32_t PolygonScanEnd = 4000;

std::int32_t NodeOfCode(std::int32_t code) {
    const std::int32_t f = StoreyFactor();
    if (f == 0) return code;
    return code - static_cast<std::int32_t>(std::floor(static_cast<double>(code) / f)) * f;
}

struct PlanPoint {
    double x = 0, y = 0;
};

PlanPoint BareCrossing(std::int32_t n) {
    return {common::AxisCrossX(NodeAxis1(n), NodeAxis2(n)), common::AxisCrossY(NodeAxis1(n), NodeAxis2(n))};
}

PlanPoint NodePosition(std::int32_t n) {
    const PlanPoint p = BareCrossing(n);
    return {p.x + NodeShiftX(n) / 1000.0, p.y + NodeShiftY(n) / 1000.0};
}

// Top level of the footing and the same to whole millimetres.
void SetFootingTop(std::int32_t node, std::int32_t footing) {
    const double base = FootingBottomLevel(footing), h = FootingThickness(footing);
    NodeFootingTop(node) = static_cast<float>(base + h / 100);
    NodeFootingTopMm(node) = static_cast<float>(rt::RoundEven(base * 1000 + h * 10) / 1000);
}

// Inside test of a point against the footing outline (points 1..5).
bool InsideOutline(const PlanPoint (&o)[6], double px, double py) {
    std::vector<PlanPoint> hits;
    for (int i = 2; i <= 5; ++i) {
        double xa = o[i - 1].x, ya = o[i - 1].y, xb = o[i].x, yb = o[i].y;
        if (xa > xb) {
            std::swap(xa, xb);
            std::swap(ya, yb);
        }
        if (xa - 0.2 < px && px < xb + 0.2 && xb - xa != 0) hits.push_back({px, ya + (px - xa) * (yb - ya) / (xb - xa)});
    }
    if (hits.size() < 2) return false;
    const double d1 = common::Hypot(hits[0].x - px, hits[0].y - py);
    const double d2 = common::Hypot(hits[1].x - px, hits[1].y - py);
    const double d12 = common::Hypot(hits[0].x - hits[1].x, hits[0].y - hits[1].y);
    return d12 + 0.4 > d1 + d2;
}

// Dimensions a column's rectangle is measured with: rectangles their width
// and depth, circles their diameter both ways, polygon columns (0, 0) so
// that their own outline gives the extents.
void ColumnDims(std::int32_t kind, std::int32_t column, double& w, double& d) {
    if (kind == 3) {
        w = d = 0;
    } else if (kind == 2) {
        w = d = Width(column);
    } else {
        w = Width(column);
        d = Depth(column);
    }
}

// Grows the extents by the points of the work polygon (plan metres), measured
// along the footing axes from the reference point.
void GrowExtents(FootingOutline& r, double theta) {
    const common::WorkPolygonState& w = common::WorkPolygon;
    for (std::int32_t i = 1; i <= w.WorkPolygonCount; ++i) {
        const double X = w.WorkPolygonX[i], Y = w.WorkPolygonY[i];
        const double dx = X - r.RefX, dy = Y - r.RefY;
        const double rr = 100.0 * common::Hypot(dx, dy);
        double phi;
        if (dx == 0) {
            phi = Y > r.RefY ? 1.57 : 4.71;
        } else {
            const double p0 = std::fabs(std::atan(dy / dx));
            if (dx < 0 && dy >= 0) {
                phi = 3.14 - p0;
            } else if (dx < 0 && dy < 0) {
                phi = 3.14 + p0;
            } else if (dx > 0 && dy < 0) {
                phi = 6.28 - p0;
            } else {
                phi = p0;
            }
        }
        const double psi = phi + theta;
        const double u = rr * std::cos(psi), v = rr * std::sin(psi);
        if (u > 0) {
            if (u > r.ExtentPosX) r.ExtentPosX = u;
        } else if (std::fabs(u) > r.ExtentNegX) {
            r.ExtentNegX = std::fabs(u);
        }
        if (v > 0) {
            if (v > r.ExtentPosY) r.ExtentPosY = v;
        } else if (std::fabs(v) > r.ExtentNegY) {
            r.ExtentNegY = std::fabs(v);
        }
    }
}

}  // namespace

FootingOutline BuildFootingOutline(std::int32_t footing, FootingLevels levels) {
    const bool record = levels == FootingLevels::Record;
    FootingOutline r;
    const std::int32_t code = FootingColumn(footing);
    const std::int32_t n = NodeOfCode(code);
    const PlanPoint bare = BareCrossing(n);

    // The carried column.
    std::int32_t carried = 0;
    const std::int32_t kind = NodeKind(n);
    if (kind == 3) {
        for (std::int32_t k = 1; k <= PolygonScanEnd; ++k) {
            if (PolygonCode(k) == code) {
                carried = k;
                break;
            }
        }
    } else {
        for (std::int32_t c = 1; c <= ColumnScanEnd; ++c) {
            if (ColumnCode(c) == 0) break;
            if (ColumnCode(c) == code) {
                carried = c;
                break;
            }
        }
    }
    if (carried == 0) return r;
    r.Column = carried;
    r.Node = n;

    // Levels of the carried node and column.
    if (record) SetFootingTop(n, footing);
    if (record && kind == 0 && SteelProfile(carried) > 0) {
        if (NodeFootingTop(n) < -0.3) {
            NodeFootingTop(n) = 0;
            NodeFootingTopMm(n) = 0;
        } else {
            const float v = static_cast<float>(FootingBottomLevel(footing) + 0.3 + FootingThickness(footing) / 100.0);
            NodeFootingTop(n) = v;
            NodeFootingTopMm(n) = v;
        }
    }
    if (record) {
        if (kind == 3) {
            PolygonBaseLevel(carried) = NodeFootingTop(n);
        } else {
            ColumnBaseLevel(carried) = NodeFootingTop(n);
        }
        NodeBaseLevel(n) = NodeFootingTopMm(n);
    }

    // The footing's own rectangle; a polygon column may give a footing of size 0 its size.
    double fw = FootingSizeX(footing), fd = FootingSizeY(footing);
    const double fw0 = fw, fd0 = fd;
    FootingPlacement pl = AlignedFootingRectangle(footing, carried, n, FootingOffsetModeX(footing), FootingOffsetModeY(footing), fw, fd);
    if (record && fw != fw0) FootingSizeX(footing) = rt::CInt(fw);
    if (record && fd != fd0) FootingSizeY(footing) = rt::CInt(fd);
    r.RefX = pl.RefX;
    r.RefY = pl.RefY;
    r.C = pl.C;
    r.S = pl.S;
    PlanPoint outline[6];
    for (int i = 1; i <= 5; ++i)
        outline[i] = {common::WorkPolygon.WorkPolygonX[i], common::WorkPolygon.WorkPolygonY[i]};
    const double radius = std::max(record ? FootingSizeX(footing) : rt::CInt(fw),
                                   record ? FootingSizeY(footing) : rt::CInt(fd)) / 100.0;

    // Further columns of storey 1 standing on the footing, in node order.
    std::vector<std::pair<std::int32_t, std::int32_t>> group;  // (column, node)
    std::unordered_map<std::int32_t, std::int32_t> lowestByCode;
    bool indexed = false;
    const PlanPoint here = NodePosition(n);
    for (std::int32_t j = 1; j <= NodeCount(); ++j) {
        if (j == n) continue;
        const PlanPoint pj = NodePosition(j);
        if (common::Hypot(pj.x - here.x, pj.y - here.y) > radius) continue;
        // The first column (in table order) of each member number that stands
        // on a foundation as the lowest of its node, indexed once per call.
        if (!indexed) {
            indexed = true;
            for (std::int32_t c = 1; c <= ColumnScanEnd; ++c) {
                if (ColumnCode(c) == 0) break;
                if (FoundationLink(c) > 0 && FirstStoreyMark(c) == -1) lowestByCode.emplace(ColumnCode(c), c);
            }
        }
        std::int32_t candidate = 0;
        for (std::int32_t k = 1; k <= StoreyCount() && candidate == 0; ++k) {
            const auto hit = lowestByCode.find(k * StoreyFactor() + j);
            if (hit != lowestByCode.end()) candidate = hit->second;
        }
        if (candidate == 0) continue;
        if (common::Hypot(pj.x - bare.x, pj.y - bare.y) > 3.0) continue;
        if (!InsideOutline(outline, pj.x, pj.y)) continue;
        group.emplace_back(candidate, j);
        if (!record) continue;
        SetFootingTop(j, footing);
        if (NodeKind(j) == 3) {
            PolygonBaseLevel(candidate - ColumnCount()) = NodeFootingTop(j);
        } else {
            ColumnBaseLevel(candidate) = NodeFootingTop(j);
        }
    }

    // Extents of the carried column.
    double w = 0, d = 0;
    ColumnDims(kind, carried, w, d);
    if (kind == 3 && PolygonNo(carried) == 0) return r;
    pl = AlignedFootingRectangle(footing, carried, n, 0, 0, w, d);
    r.RefX = pl.RefX;
    r.RefY = pl.RefY;
    r.C = pl.C;
    r.S = pl.S;
    r.ExtentNegX = pl.ExtentNegX;
    r.ExtentPosX = pl.ExtentPosX;
    r.ExtentNegY = pl.ExtentNegY;
    r.ExtentPosY = pl.ExtentPosY;

    // The group widens them.
    const double theta = FootingAngle(footing) / kDegPerRad;
    for (const auto& [c, j] : group) {
        const std::int32_t kj = NodeKind(j);
        std::int32_t entry = c;
        if (kj == 3) {
            entry = c - ColumnCount();
            if (PolygonNo(entry) == 0) return r;
        }
        ColumnDims(kj, c, w, d);
        AlignedFootingRectangle(footing, entry, j, 0, 0, w, d);
        GrowExtents(r, theta);
    }
    return r;
}

}  // namespace virmon
