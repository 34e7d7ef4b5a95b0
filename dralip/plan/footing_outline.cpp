#include "dralip/plan/footing_outline.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/plan/outline_points.h"
#include "model/geometry/column_outline.h"
#include "model/geometry/model_fields.h"
#include "model/project/foundation_fields.h"
#include "platform/rt/convert.h"

namespace dralip {

using namespace model::sheetfields;

using namespace model::foundationfields;

namespace {


// The rectangle -left..right x -bottom..top (cm) turned by (c, s), scaled by
// `scale` and moved to (ox, oy), into the work polygon as 5 points.
void PutRectangle(double left, double right, double bottom, double top, double c, double s, double scale, double ox,
                  double oy) {
    common::WorkPolygonState& w = common::WorkPolygon;
    const double u[4] = {-left, -left, right, right}, v[4] = {-bottom, top, top, -bottom};
    for (int k = 0; k < 4; ++k) {
        w.WorkPolygonX[k + 1] = static_cast<float>(ox + (u[k] * c - v[k] * s) * scale);
        w.WorkPolygonY[k + 1] = static_cast<float>(oy + (u[k] * s + v[k] * c) * scale);
    }
    w.WorkPolygonX[5] = w.WorkPolygonX[1];
    w.WorkPolygonY[5] = w.WorkPolygonY[1];
    w.WorkPolygonCount = 5;
}

double NodeX(std::int32_t n) { return common::AxisCrossX(NodeAxis1(n), NodeAxis2(n)); }
double NodeY(std::int32_t n) { return common::AxisCrossY(NodeAxis1(n), NodeAxis2(n)); }

std::int32_t NodeOf(std::int32_t number) {
    const std::int32_t d = StoreyFactor();
    if (d == 0) return number;
    return number - static_cast<std::int32_t>(std::floor(static_cast<double>(number) / d)) * d;
}

// Inside test of P against the 5-point outline in the work polygon, with a
// tolerance of 0.2 m along the vertical through P.
bool InsideFootingOutline(double px, double py) {
    const common::WorkPolygonState& w = common::WorkPolygon;
    double cy[2] = {0, 0};
    int found = 0;
    for (int k = 2; k <= 5 && found < 2; ++k) {
        double x1 = w.WorkPolygonX[k - 1], y1 = w.WorkPolygonY[k - 1];
        double x2 = w.WorkPolygonX[k], y2 = w.WorkPolygonY[k];
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        if (x1 - 0.2 < px && px < x2 + 0.2 && x2 - x1 != 0) cy[found++] = y1 + (px - x1) * (y2 - y1) / (x2 - x1);
    }
    if (found < 2) return false;
    return std::fabs(cy[0] - cy[1]) + 0.4 > std::fabs(py - cy[0]) + std::fabs(py - cy[1]);
}

// Section sizes of a member for its own rectangle by its node's kind.
void MemberSizes(std::int32_t member, std::int32_t node, double& sx, double& sy) {
    const std::int32_t kind = NodeKind(node);
    sx = sy = 0;
    if (kind == 1) {
        sx = Width(member);
        sy = Depth(member);
    } else if (kind == 2) {
        sx = sy = Width(member);
    }
}

}  // namespace

FootingFrame FootingRectangleAtMember(std::int32_t footing, std::int32_t member, std::int32_t node,
                                      std::int32_t alignX, std::int32_t alignY, double& sizeX, double& sizeY) {
    FootingFrame out;
    common::WorkPolygonState& w = common::WorkPolygon;
    const double X = NodeX(node), Y = NodeY(node);
    const std::int32_t kind = NodeKind(node);
    const double footingAngle = FootingAngle(footing);
    const double E = kind <= 1 ? NodeAngle(node) : footingAngle;
    const double G = -E / 57.29578;
    const double c = std::cos(G), s = std::sin(G);
    double L, R, Bt, T;
    out.CentreX = X;
    out.CentreY = Y;
    if (kind == 3) {
        LoadElementPolygon(PolygonNo(member));
        common::RotatePolygon(NodeAngle(node) / 57.29578);
        common::RotatePolygon(-G);
        common::PolygonExtents();
        L = std::fabs(w.PolygonMinX);
        R = std::fabs(w.PolygonMaxX);
        Bt = std::fabs(w.PolygonMinY);
        T = std::fabs(w.PolygonMaxY);
        out.CentreX = X + NodeOffsetX(node) / 1000.0;
        out.CentreY = Y + NodeOffsetY(node) / 1000.0;
        if (sizeX == 0 || sizeY == 0) {
            sizeX = static_cast<double>(w.PolygonMaxX) - w.PolygonMinX;
            sizeY = static_cast<double>(w.PolygonMaxY) - w.PolygonMinY;
        }
    } else if (kind == 2) {
        L = R = Bt = T = Width(member) / 2.0;
        out.CentreX = X + NodeOffsetX(node) / 1000.0;
        out.CentreY = Y + NodeOffsetY(node) / 1000.0;
    } else {
        model::SplitFaces(NodeOffsetX(node), Width(member), L, R);
        model::SplitFaces(NodeOffsetY(node), Depth(member), Bt, T);
    }
    const double sx = (L - R) / 2, sy = (Bt - T) / 2;
    double left, right, bottom, top;
    if (alignX == 0) {
        left = sizeX / 2 + sx;
        right = sizeX / 2 - sx;
    } else if (alignX == 1) {
        right = R;
        left = sizeX - R;
    } else {
        left = L;
        right = sizeX - L;
    }
    if (alignY == 0) {
        bottom = sizeY / 2 + sy;
        top = sizeY / 2 - sy;
    } else if (alignY == 1) {
        top = T;
        bottom = sizeY - T;
    } else {
        bottom = Bt;
        top = sizeY - Bt;
    }
    PutRectangle(left, right, bottom, top, c, s, 1, 0, 0);

    const double H = footingAngle / 57.296;
    out.CosOut = std::cos(H);
    out.SinOut = -std::sin(H);
    common::RotatePolygon(H);
    common::PolygonExtents();
    out.Left = -static_cast<double>(w.PolygonMinX);
    out.Right = w.PolygonMaxX;
    out.Bottom = -static_cast<double>(w.PolygonMinY);
    out.Top = w.PolygonMaxY;
    PutRectangle(out.Left, out.Right, out.Bottom, out.Top, out.CosOut, out.SinOut, 0.01, out.CentreX, out.CentreY);
    return out;
}

FootingGroup BuildFootingOutline(std::int32_t footing) {
    FootingGroup g;
    const model::ProjectModel& m = model::Model;
    const std::int32_t K = FootingColumn(footing);
    const std::int32_t node = NodeOf(K);
    if (!decltype(m.NodeTable)::InRange(node)) return g;
    const bool polygonNode = NodeKind(node) == 3;

    // Carried member.
    std::int32_t member = 0;
    if (polygonNode) {
        for (long i = 1; i <= decltype(m.PolygonColumnTable)::Upper && member == 0; ++i)
            if (m.PolygonColumnTable[i].Number == K) member = static_cast<std::int32_t>(i);
    } else {
        for (long i = 1; i <= decltype(m.ColumnTable)::Upper; ++i) {
            if (m.ColumnTable[i].Number == 0) break;
            if (m.ColumnTable[i].Number == K) {
                member = static_cast<std::int32_t>(i);
                break;
            }
        }
    }
    if (member == 0) return g;
    g.Member = member;

    double fx = FootingSizeX(footing), fy = FootingSizeY(footing);
    FootingRectangleAtMember(footing, member, node, FootingOffsetModeX(footing), FootingOffsetModeY(footing), fx, fy);
    FootingSizeX(footing) = static_cast<std::int16_t>(rt::CInt(fx));
    FootingSizeY(footing) = static_cast<std::int16_t>(rt::CInt(fy));
    const double reach = std::max<double>(FootingSizeX(footing), FootingSizeY(footing)) / 100;

    // Nodes within reach, then the member number index of just those nodes.
    const double nx = NodeX(node), ny = NodeY(node);
    std::vector<std::int32_t> near;
    std::vector<char> isNear(static_cast<std::size_t>(std::max(NodeCount(), node)) + 1, 0);
    for (std::int32_t n = 1; n <= NodeCount(); ++n) {
        if (n == node) continue;
        if (std::hypot(NodeX(n) - nx, NodeY(n) - ny) > reach) continue;
        near.push_back(n);
        isNear[static_cast<std::size_t>(n)] = 1;
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> onFooting;  // (member, node)
    if (!near.empty()) {
        const auto index = [&](const auto& table, bool stopAtEmpty, bool& sawEmpty) {
            std::unordered_map<std::int32_t, std::int32_t> first;
            using Table = std::remove_cvref_t<decltype(table)>;
            sawEmpty = false;
            for (long i = 1; i <= Table::Upper; ++i) {
                const std::int32_t number = table[i].Number;
                if (number == 0) {
                    sawEmpty = true;
                    if (stopAtEmpty) break;
                    continue;
                }
                const std::int32_t n = NodeOf(number);
                if (n >= 1 && static_cast<std::size_t>(n) < isNear.size() && isNear[static_cast<std::size_t>(n)])
                    first.try_emplace(number, static_cast<std::int32_t>(i));
            }
            return first;
        };
        bool columnsEnded = false, polygonsEnded = false;
        const auto columns = index(m.ColumnTable, true, columnsEnded);
        const auto polygons = index(m.PolygonColumnTable, true, polygonsEnded);
        const std::int32_t d = StoreyFactor();
        for (std::int32_t n : near) {
            const bool poly = NodeKind(n) == 3;
            for (std::int32_t z = 1; z <= StoreyCount(); ++z) {
                const std::int32_t id = n + z * d;
                std::int32_t found = 0;
                if (poly) {
                    if (auto it = polygons.find(id); it != polygons.end()) found = it->second;
                } else {
                    if (auto it = columns.find(id); it != columns.end()) found = it->second;
                    if (found == 0 && !columnsEnded)
                        if (auto it = polygons.find(id); it != polygons.end()) found = it->second;
                }
                if (found == 0) continue;
                if (InsideFootingOutline(NodeX(n), NodeY(n))) onFooting.emplace_back(found, n);
                break;
            }
        }
    }

    // The carried member's own reach, then every member on the footing.
    double sx, sy;
    MemberSizes(member, node, sx, sy);
    g.Frame = FootingRectangleAtMember(footing, member, node, 0, 0, sx, sy);
    if (onFooting.empty()) return g;
    const double phi = std::atan2(g.Frame.SinOut, g.Frame.CosOut);
    const common::WorkPolygonState& w = common::WorkPolygon;
    for (const auto& [j, n] : onFooting) {
        MemberSizes(j, n, sx, sy);
        FootingRectangleAtMember(footing, j, n, 0, 0, sx, sy);
        for (std::int32_t i = 1; i <= w.WorkPolygonCount; ++i) {
            const double dx = w.WorkPolygonX[i] - g.Frame.CentreX, dy = w.WorkPolygonY[i] - g.Frame.CentreY;
            const double r = 100 * std::hypot(dx, dy);
            const double theta = std::atan2(dy, dx);
            const double x = r * std::cos(theta - phi), y = r * std::sin(theta - phi);
            if (x > 0)
                g.Frame.Right = std::max(g.Frame.Right, x);
            else
                g.Frame.Left = std::max(g.Frame.Left, std::fabs(x));
            if (y > 0)
                g.Frame.Top = std::max(g.Frame.Top, y);
            else
                g.Frame.Bottom = std::max(g.Frame.Bottom, std::fabs(y));
        }
    }
    return g;
}

}  // namespace dralip
