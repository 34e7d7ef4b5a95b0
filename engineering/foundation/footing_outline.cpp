#include "engineering/foundation/footing_outline.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_map>
#include <utility>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/work_polygon.h"
#include "model/geometry/column_outline.h"
#include "model/geometry/model_fields.h"
#include "model/project/foundation_fields.h"
#include "platform/rt/convert.h"

namespace engineering {

using namespace model::sheetfields;
using namespace model::foundationfields;

namespace {

struct PlanPoint {
    double x = 0, y = 0;
};

PlanPoint BareCrossing(std::int32_t n) {
    return {common::AxisCrossX(NodeAxis1(n), NodeAxis2(n)), common::AxisCrossY(NodeAxis1(n), NodeAxis2(n))};
}

PlanPoint NodePoint(const FootingOutlineRules& rules, std::int32_t n) {
    PlanPoint p = BareCrossing(n);
    if (rules.ShiftedNodes) {
        p.x += NodeShiftX(n) / 1000.0;
        p.y += NodeShiftY(n) / 1000.0;
    }
    return p;
}

double Distance(const FootingOutlineRules& rules, double dx, double dy) {
    return rules.SingleDistances ? common::Hypot(dx, dy) : std::hypot(dx, dy);
}

std::int32_t NodeOfCode(std::int32_t code) {
    const std::int32_t f = StoreyFactor();
    if (f == 0) return code;
    return code - static_cast<std::int32_t>(std::floor(static_cast<double>(code) / f)) * f;
}

void LoadOutline(const FootingOutlineRules& rules, std::int32_t number) {
    if (rules.LoadOutline != nullptr)
        rules.LoadOutline(number);
    else
        common::LoadElementPolygon(number);
}

// The rectangle's reach from the node point towards - and + for an alignment code.
void Place(std::int32_t align, double size, double neg, double pos, double& toNeg, double& toPos) {
    const double d = (neg - pos) / 2;
    if (align == 0) {
        toNeg = size / 2 + d;
        toPos = size / 2 - d;
    } else if (align == 1) {
        toPos = pos;
        toNeg = size - pos;
    } else {
        toNeg = neg;
        toPos = size - neg;
    }
}

// The corners (-f, -h), (-f, l), (g, l), (g, -h) and the first again, clockwise.
void SetRectangle(double f, double g, double h, double l) {
    common::WorkPolygonState& w = common::WorkPolygon;
    const double xs[5] = {-f, -f, g, g, -f}, ys[5] = {-h, l, l, -h, -h};
    for (int i = 0; i < 5; ++i) {
        w.WorkPolygonX[i + 1] = static_cast<float>(xs[i]);
        w.WorkPolygonY[i + 1] = static_cast<float>(ys[i]);
    }
    w.WorkPolygonCount = 5;
}

// Inside test of a point against the outline points 1..5, with a tolerance
// of 0.2 m along the vertical through the point.
bool InsideOutline(const PlanPoint (&o)[6], double px, double py) {
    double crossing[2] = {0, 0};
    int found = 0;
    for (int i = 2; i <= 5 && found < 2; ++i) {
        double xa = o[i - 1].x, ya = o[i - 1].y, xb = o[i].x, yb = o[i].y;
        if (xa > xb) {
            std::swap(xa, xb);
            std::swap(ya, yb);
        }
        if (xa - 0.2 < px && px < xb + 0.2 && xb - xa != 0) crossing[found++] = ya + (px - xa) * (yb - ya) / (xb - xa);
    }
    if (found < 2) return false;
    return std::fabs(crossing[0] - crossing[1]) + 0.4 > std::fabs(py - crossing[0]) + std::fabs(py - crossing[1]);
}

// The section sizes a member's own rectangle is measured with: rectangles
// their width and depth, circles their diameter both ways, polygon members
// (0, 0) so that their own outline gives the extents.
void MemberSizes(const FootingOutlineRules& rules, std::int32_t kind, std::int32_t member, double& w, double& d) {
    w = d = 0;
    if (kind == 2) {
        w = d = Width(member);
    } else if (kind == 1 || (kind == 0 && rules.KindZeroMeasured)) {
        w = Width(member);
        d = Depth(member);
    }
}

// A point's direction (radians) seen from the reference point, dx and dy
// its offsets: with the rounded turns, StraightUpTurn straight up and 4.71 straight
// down (and at the point itself), else |atan(dy/dx)| moved into its quarter
// by 3.14 and 6.28.
double Direction(const FootingOutlineRules& rules, double dx, double dy) {
    if (!rules.RoundedDirections) return std::atan2(dy, dx);
    if (dx == 0) return dy > 0 ? rules.StraightUpTurn : 4.71;
    const double phi0 = std::fabs(std::atan(dy / dx));
    if (dx < 0) return dy >= 0 ? 3.14 - phi0 : 3.14 + phi0;
    return dy < 0 ? 6.28 - phi0 : phi0;
}

// Grows the extents by the points of the work polygon (plan metres), measured
// along the footing axes (turned by theta) from the reference point.
void GrowExtents(const FootingOutlineRules& rules, FootingOutline& r, double theta) {
    const common::WorkPolygonState& w = common::WorkPolygon;
    for (std::int32_t i = 1; i <= w.WorkPolygonCount; ++i) {
        const double dx = w.WorkPolygonX[i] - r.RefX, dy = w.WorkPolygonY[i] - r.RefY;
        const double reach = 100.0 * Distance(rules, dx, dy);
        const double psi = Direction(rules, dx, dy) + theta;
        const double u = reach * std::cos(psi), v = reach * std::sin(psi);
        if (u > 0)
            r.ExtentPosX = std::max(r.ExtentPosX, u);
        else
            r.ExtentNegX = std::max(r.ExtentNegX, std::fabs(u));
        if (v > 0)
            r.ExtentPosY = std::max(r.ExtentPosY, v);
        else
            r.ExtentNegY = std::max(r.ExtentNegY, std::fabs(v));
    }
}

void TakePlacement(FootingOutline& r, const FootingPlacement& p, bool extents) {
    r.RefX = p.RefX;
    r.RefY = p.RefY;
    r.C = p.C;
    r.S = p.S;
    if (!extents) return;
    r.ExtentNegX = p.ExtentNegX;
    r.ExtentPosX = p.ExtentPosX;
    r.ExtentNegY = p.ExtentNegY;
    r.ExtentPosY = p.ExtentPosY;
}

// The first entry (from 1) of each member number in `table` whose node is
// marked in `near`; the walk ends at the first empty entry. `ended` tells
// whether it met one.
template <class Table, class Take>
std::unordered_map<std::int32_t, std::int32_t> FirstEntries(const Table& table, const std::vector<char>& near,
                                                            Take take, bool& ended) {
    std::unordered_map<std::int32_t, std::int32_t> first;
    ended = false;
    for (long i = 1; i <= Table::Upper; ++i) {
        const std::int32_t number = table[i].Number;
        if (number == 0) {
            ended = true;
            break;
        }
        const std::int32_t n = NodeOfCode(number);
        if (n < 1 || static_cast<std::size_t>(n) >= near.size() || !near[static_cast<std::size_t>(n)]) continue;
        if (take(static_cast<std::int32_t>(i))) first.try_emplace(number, static_cast<std::int32_t>(i));
    }
    return first;
}

// The nodes' points under one rule for node shifts, and the nodes ordered
// by x (non-finite points aside) for the nodes within reach of a point.
struct NodePoints {
    std::vector<PlanPoint> at;                             // 1..NodeCount
    std::vector<std::pair<double, std::int32_t>> byX;      // (x, node), ascending
    std::vector<std::int32_t> odd;                         // nodes with a non-finite point
};

// A member table walked once: the entries by member number (ascending, so
// that the first of a number comes first), and the entries of each node
// (ascending) as far as the first empty entry.
struct TableIndex {
    std::vector<std::pair<std::int32_t, std::int32_t>> byNumber;  // (number, entry)
    std::vector<std::int32_t> nodeStart, nodeEntries;  // node j: nodeEntries[nodeStart[j] .. nodeStart[j + 1])
    bool ended = false;

    std::int32_t FirstOf(std::int32_t number) const {
        const auto it = std::lower_bound(byNumber.begin(), byNumber.end(), std::make_pair(number, std::int32_t{0}));
        return it != byNumber.end() && it->first == number ? it->second : 0;
    }
    std::span<const std::int32_t> EntriesOf(std::int32_t node) const {
        if (node < 0 || static_cast<std::size_t>(node) + 1 >= nodeStart.size()) return {};
        const auto from = static_cast<std::size_t>(nodeStart[static_cast<std::size_t>(node)]);
        const auto to = static_cast<std::size_t>(nodeStart[static_cast<std::size_t>(node) + 1]);
        return std::span<const std::int32_t>(nodeEntries).subspan(from, to - from);
    }
};

// The tables and nodes of the model while a FootingOutlineIndexScope lives.
struct OutlineIndex {
    int scopes = 0;  // the scopes alive: the outermost one builds and drops the index
    bool active = false, built = false;
    TableIndex columns, polygons;
    NodePoints bare, shifted;
};
OutlineIndex Index;

// `wholeTable`: the first entry of a number over every entry, empty ones too
// (the polygon columns' carried member is looked up so); else over the walk.
template <class Table>
TableIndex IndexTable(const Table& table, bool wholeTable) {
    TableIndex t;
    const std::int32_t nodes = std::max(NodeCount(), 0);
    std::vector<std::int32_t> nodeOf;
    bool emptyTaken = false;
    for (long i = 1; i <= Table::Upper; ++i) {
        const std::int32_t number = table[i].Number;
        if (number == 0) {
            t.ended = true;
            if (!wholeTable) break;
            // Only the first empty entry can be the first of its number.
            if (!emptyTaken) t.byNumber.emplace_back(0, static_cast<std::int32_t>(i));
            emptyTaken = true;
            continue;
        }
        t.byNumber.emplace_back(number, static_cast<std::int32_t>(i));
        if (t.ended) continue;
        const std::int32_t n = NodeOfCode(number);
        nodeOf.push_back(n >= 1 && n <= nodes ? n : 0);
    }
    std::sort(t.byNumber.begin(), t.byNumber.end());
    // The walked entries 1..nodeOf.size() by node, in entry order.
    t.nodeStart.assign(static_cast<std::size_t>(nodes) + 2, 0);
    for (std::int32_t n : nodeOf)
        if (n > 0) ++t.nodeStart[static_cast<std::size_t>(n) + 1];
    for (std::size_t j = 1; j < t.nodeStart.size(); ++j) t.nodeStart[j] += t.nodeStart[j - 1];
    t.nodeEntries.resize(static_cast<std::size_t>(t.nodeStart.back()));
    std::vector<std::int32_t> next(t.nodeStart.begin(), t.nodeStart.end() - 1);
    for (std::size_t k = 0; k < nodeOf.size(); ++k)
        if (nodeOf[k] > 0)
            t.nodeEntries[static_cast<std::size_t>(next[static_cast<std::size_t>(nodeOf[k])]++)] =
                static_cast<std::int32_t>(k + 1);
    return t;
}

NodePoints IndexNodes(bool shifted) {
    FootingOutlineRules rules;
    rules.ShiftedNodes = shifted;
    NodePoints p;
    const std::int32_t nodes = std::max(NodeCount(), 0);
    p.at.resize(static_cast<std::size_t>(nodes) + 1);
    for (std::int32_t j = 1; j <= nodes; ++j) {
        const PlanPoint q = NodePoint(rules, j);
        p.at[static_cast<std::size_t>(j)] = q;
        if (std::isfinite(q.x) && std::isfinite(q.y))
            p.byX.emplace_back(q.x, j);
        else
            p.odd.push_back(j);
    }
    std::sort(p.byX.begin(), p.byX.end());
    return p;
}

const OutlineIndex* ActiveIndex() {
    if (!Index.active) return nullptr;
    if (!Index.built) {
        const model::ProjectModel& m = model::Model;
        Index.columns = IndexTable(m.ColumnTable, false);
        Index.polygons = IndexTable(m.PolygonColumnTable, true);
        Index.bare = IndexNodes(false);
        Index.shifted = IndexNodes(true);
        Index.built = true;
    }
    return &Index;
}

PlanPoint PointOf(const FootingOutlineRules& rules, const OutlineIndex* index, std::int32_t j) {
    if (index == nullptr || j < 1 || static_cast<std::size_t>(j) >= index->bare.at.size()) return NodePoint(rules, j);
    return (rules.ShiftedNodes ? index->shifted : index->bare).at[static_cast<std::size_t>(j)];
}

// The nodes other than n whose points lie within `radius` of `here` (n's
// point), ascending. The index hands only the nodes whose x lies within the
// radius and a metre of it, far more than a distance's rounding, to the same test.
std::vector<std::int32_t> NodesWithin(const FootingOutlineRules& rules, const OutlineIndex* index, std::int32_t n,
                                      const PlanPoint& here, double radius) {
    std::vector<std::int32_t> near;
    const auto within = [&](std::int32_t j) {
        if (j == n) return false;
        const PlanPoint pj = PointOf(rules, index, j);
        return !(Distance(rules, pj.x - here.x, pj.y - here.y) > radius);
    };
    if (index == nullptr || !std::isfinite(here.x) || !std::isfinite(here.y)) {
        for (std::int32_t j = 1; j <= NodeCount(); ++j)
            if (within(j)) near.push_back(j);
        return near;
    }
    const NodePoints& points = rules.ShiftedNodes ? index->shifted : index->bare;
    const double reach = radius + 1.0 + 1e-6 * (std::fabs(here.x) + std::fabs(radius));
    auto it = std::lower_bound(points.byX.begin(), points.byX.end(), std::make_pair(here.x - reach, std::int32_t{0}));
    for (; it != points.byX.end() && it->first <= here.x + reach; ++it)
        if (within(it->second)) near.push_back(it->second);
    for (std::int32_t j : points.odd)
        if (within(j)) near.push_back(j);
    std::sort(near.begin(), near.end());
    return near;
}

// FirstEntries from the index: the same entries, from the near nodes' lists.
template <class Table, class Take>
std::unordered_map<std::int32_t, std::int32_t> FirstEntriesOf(const Table& table, const TableIndex& t,
                                                              const std::vector<std::int32_t>& near, Take take,
                                                              bool& ended) {
    std::unordered_map<std::int32_t, std::int32_t> first;
    ended = t.ended;
    for (std::int32_t j : near)
        for (std::int32_t i : t.EntriesOf(j))
            if (take(i)) first.try_emplace(table[i].Number, i);
    return first;
}

}  // namespace

FootingPlacement AlignedFootingRectangle(const FootingOutlineRules& rules, std::int32_t footing, std::int32_t column,
                                         std::int32_t node, std::int32_t alignX, std::int32_t alignY, double& sizeX,
                                         double& sizeY) {
    common::WorkPolygonState& w = common::WorkPolygon;
    FootingPlacement r;
    const PlanPoint p0 = NodePoint(rules, node);
    const std::int32_t kind = NodeKind(node);
    const double alpha = kind <= 1 ? NodeAngle(node) : FootingAngle(footing);
    const double t = -alpha / rules.ColumnTurn;
    const double ct = std::cos(t), st = std::sin(t);
    const double offsetX = p0.x + NodeOffsetX(node) / 1000.0, offsetY = p0.y + NodeOffsetY(node) / 1000.0;

    double xa, xb, ya, yb;
    if (kind == 3) {
        LoadOutline(rules, PolygonNo(column));
        common::RotatePolygon(NodeAngle(node) / rules.ColumnTurn);
        common::RotatePolygon(-t);
        common::PolygonExtents();
        xa = std::fabs(w.PolygonMinX);
        xb = std::fabs(w.PolygonMaxX);
        ya = std::fabs(w.PolygonMinY);
        yb = std::fabs(w.PolygonMaxY);
        r.RefX = offsetX;
        r.RefY = offsetY;
        if (sizeX == 0 || sizeY == 0) {
            sizeX = static_cast<double>(w.PolygonMaxX) - w.PolygonMinX;
            sizeY = static_cast<double>(w.PolygonMaxY) - w.PolygonMinY;
        }
    } else if (kind == 2) {
        xa = xb = ya = yb = Width(column) / 2.0;
        r.RefX = offsetX;
        r.RefY = offsetY;
    } else if (kind == 0 && rules.SteelColumnsCentred && SteelProfile(column) > 0) {
        xa = xb = Width(column) / 2.0;
        ya = yb = Depth(column) / 2.0;
        r.RefX = offsetX;
        r.RefY = offsetY;
    } else {
        r.RefX = p0.x;
        r.RefY = p0.y;
        model::SplitFaces(NodeOffsetX(node), Width(column), xa, xb);
        model::SplitFaces(NodeOffsetY(node), Depth(column), ya, yb);
    }

    double f, g, h, l;
    Place(alignX, sizeX, xa, xb, f, g);
    Place(alignY, sizeY, ya, yb, h, l);

    // First pass: the rectangle in the column's orientation, about the node point.
    SetRectangle(f, g, h, l);
    for (int i = 1; i <= 5; ++i) {
        const double x = w.WorkPolygonX[i], y = w.WorkPolygonY[i];
        w.WorkPolygonX[i] = static_cast<float>(x * ct - y * st);
        w.WorkPolygonY[i] = static_cast<float>(x * st + y * ct);
    }

    // Second pass: along the footing axes.
    const double theta = FootingAngle(footing) / rules.FootingTurn;
    r.C = std::cos(theta);
    r.S = -std::sin(theta);
    common::RotatePolygon(theta);
    common::PolygonExtents();
    float en = -w.PolygonMinX, ep = w.PolygonMaxX, fn = -w.PolygonMinY, fp = w.PolygonMaxY;
    if (rules.WideRectangleGuard && (w.PolygonMaxX - w.PolygonMinX > 1000 || w.PolygonMaxY - w.PolygonMinY > 1000))
        en = ep = fn = fp = 0;
    r.ExtentNegX = en;
    r.ExtentPosX = ep;
    r.ExtentNegY = fn;
    r.ExtentPosY = fp;

    SetRectangle(en, ep, fn, fp);
    for (int i = 1; i <= 5; ++i) {
        const double x = w.WorkPolygonX[i], y = w.WorkPolygonY[i];
        w.WorkPolygonX[i] = static_cast<float>(r.RefX + (x * r.C - y * r.S) / 100);
        w.WorkPolygonY[i] = static_cast<float>(r.RefY + (x * r.S + y * r.C) / 100);
    }
    return r;
}

FootingOutline BuildFootingOutline(const FootingOutlineRules& rules, std::int32_t footing, bool writeSizes) {
    const model::ProjectModel& m = model::Model;
    FootingOutline r;
    const std::int32_t code = FootingColumn(footing);
    const std::int32_t n = NodeOfCode(code);
    if (!decltype(m.NodeTable)::InRange(n)) return r;
    const std::int32_t kind = NodeKind(n);

    const OutlineIndex* index = ActiveIndex();

    // The carried member.
    std::int32_t carried = 0;
    if (index != nullptr) {
        carried = (kind == 3 ? index->polygons : index->columns).FirstOf(code);
    } else if (kind == 3) {
        for (long k = 1; k <= decltype(m.PolygonColumnTable)::Upper && carried == 0; ++k)
            if (m.PolygonColumnTable[k].Number == code) carried = static_cast<std::int32_t>(k);
    } else {
        for (long c = 1; c <= decltype(m.ColumnTable)::Upper; ++c) {
            if (m.ColumnTable[c].Number == 0) break;
            if (m.ColumnTable[c].Number == code) {
                carried = static_cast<std::int32_t>(c);
                break;
            }
        }
    }
    if (carried == 0) return r;
    r.Column = carried;
    r.Node = n;

    // The footing's own rectangle; a polygon column may give a footing of size 0 its size.
    double fw = FootingSizeX(footing), fd = FootingSizeY(footing);
    const double fw0 = fw, fd0 = fd;
    TakePlacement(r, AlignedFootingRectangle(rules, footing, carried, n, FootingOffsetModeX(footing),
                                             FootingOffsetModeY(footing), fw, fd),
                  false);
    r.SizeX = fw != fw0 ? static_cast<std::int16_t>(rt::CInt(fw)) : FootingSizeX(footing);
    r.SizeY = fd != fd0 ? static_cast<std::int16_t>(rt::CInt(fd)) : FootingSizeY(footing);
    if (writeSizes) {
        FootingSizeX(footing) = r.SizeX;
        FootingSizeY(footing) = r.SizeY;
    }
    PlanPoint outline[6];
    for (int i = 1; i <= 5; ++i)
        outline[i] = {common::WorkPolygon.WorkPolygonX[i], common::WorkPolygon.WorkPolygonY[i]};
    const double radius = std::max(static_cast<std::int16_t>(rt::CInt(fw)), static_cast<std::int16_t>(rt::CInt(fd))) / 100.0;

    // Nodes within reach, then the first members of just those nodes.
    const PlanPoint here = PointOf(rules, index, n), bare = BareCrossing(n);
    const std::vector<std::int32_t> near = NodesWithin(rules, index, n, here, radius);
    if (!near.empty()) {
        bool columnsEnded = false, polygonsEnded = false;
        const auto foundationColumn = [&](std::int32_t c) {
            return !rules.FoundationColumnsOnly || (FoundationLink(c) > 0 && FirstStoreyMark(c) == -1);
        };
        const auto anyPolygon = [](std::int32_t) { return true; };
        std::unordered_map<std::int32_t, std::int32_t> columns, polygons;
        if (index != nullptr) {
            columns = FirstEntriesOf(m.ColumnTable, index->columns, near, foundationColumn, columnsEnded);
            if (!rules.FoundationColumnsOnly)
                polygons = FirstEntriesOf(m.PolygonColumnTable, index->polygons, near, anyPolygon, polygonsEnded);
        } else {
            std::vector<char> isNear(static_cast<std::size_t>(std::max(NodeCount(), n)) + 1, 0);
            for (std::int32_t j : near) isNear[static_cast<std::size_t>(j)] = 1;
            columns = FirstEntries(m.ColumnTable, isNear, foundationColumn, columnsEnded);
            if (!rules.FoundationColumnsOnly)
                polygons = FirstEntries(m.PolygonColumnTable, isNear, anyPolygon, polygonsEnded);
        }
        for (std::int32_t j : near) {
            const bool polygonNode = NodeKind(j) == 3;
            std::int32_t found = 0;
            for (std::int32_t k = 1; k <= StoreyCount() && found == 0; ++k) {
                const std::int32_t id = k * StoreyFactor() + j;
                if (rules.FoundationColumnsOnly || !polygonNode)
                    if (auto hit = columns.find(id); hit != columns.end()) found = hit->second;
                if (!rules.FoundationColumnsOnly && found == 0 && (polygonNode || !columnsEnded))
                    if (auto hit = polygons.find(id); hit != polygons.end()) found = hit->second;
            }
            if (found == 0) continue;
            const PlanPoint pj = PointOf(rules, index, j);
            if (rules.GroupReach > 0 && Distance(rules, pj.x - bare.x, pj.y - bare.y) > rules.GroupReach) continue;
            if (!InsideOutline(outline, pj.x, pj.y)) continue;
            const bool polygonEntry = rules.FoundationColumnsOnly && polygonNode;
            r.Group.push_back({found, polygonEntry ? found - ColumnCount() : found, j});
        }
    }

    // The carried member's own extents.
    double w = 0, d = 0;
    MemberSizes(rules, kind, carried, w, d);
    // A polygon column without an outline has nothing to measure: no extents,
    // and the group grows no further.
    if (kind == 3 && PolygonNo(carried) == 0) return r;
    TakePlacement(r, AlignedFootingRectangle(rules, footing, carried, n, 0, 0, w, d), true);

    // The group widens them.
    const double theta = FootingAngle(footing) / rules.FootingTurn;
    for (const FootingGroupMember& member : r.Group) {
        const std::int32_t kj = NodeKind(member.Node);
        if (kj == 3 && PolygonNo(member.Entry) == 0) {
            if (rules.OutlinelessMemberEndsGroup) break;
            continue;
        }
        MemberSizes(rules, kj, member.Member, w, d);
        AlignedFootingRectangle(rules, footing, member.Entry, member.Node, 0, 0, w, d);
        GrowExtents(rules, r, theta);
    }
    return r;
}

bool FootingOutlinesIndexed = true;

FootingOutlineIndexScope::FootingOutlineIndexScope() {
    if (Index.scopes++ == 0) Index = OutlineIndex{1, FootingOutlinesIndexed, false, {}, {}, {}, {}};
}
FootingOutlineIndexScope::~FootingOutlineIndexScope() {
    if (--Index.scopes == 0) Index = OutlineIndex{};
}

}  // namespace engineering
