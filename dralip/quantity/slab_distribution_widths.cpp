// The widths over which the bars of a part of a slab group are spread: the
// slab's extent along its mid-lines less the stretches that the adjacent
// slabs of its group cover. The slabs of every group are indexed once per
// chapter run (one pass over the slab results), so a group slab looks only
// at its own group.

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "common/geometry/axis_lines.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/quantity/slab_quantity_tables.h"
#include "engineering/quantity/slab_group_neighbours.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::quantity {

using common::LineValue;
using model::Model;
using model::SlabResultRecord;

namespace {

constexpr std::size_t ListLimit = 100;

struct GroupSlab {
    std::int32_t Index = 0;
    std::int32_t Support[4] = {0, 0, 0, 0};    // edges A, B, C, D
    std::int32_t Neighbour[4] = {0, 0, 0, 0};
};

struct GroupIndex {
    bool Built = false;
    std::unordered_map<std::int32_t, std::vector<GroupSlab>> ByGroup;
};
GroupIndex Groups;

void BuildGroupIndex() {
    const std::int32_t n = std::min<std::int32_t>(Model.FloorCount, decltype(Model.FloorTable)::Upper);
    SlabResultRecord r;
    for (std::int32_t j = 1; j <= n; ++j) {
        rt::Get(model::SlabResultFileNo, j, r);
        GroupSlab g;
        g.Index = j;
        for (int k = 0; k < 4; ++k) {
            g.Support[k] = r.Get(SlabResultRecord::EdgeSupportMember(k + 1));
            g.Neighbour[k] = r.Get(SlabResultRecord::EdgeNeighbourSlab(k + 1));
        }
        Groups.ByGroup[r.Get(SlabResultRecord::GroupCode) / 10].push_back(g);
    }
    Groups.Built = true;
}

struct Corners {
    double x[4], y[4];  // AC, BC, BD, AD
};
Corners CornersOf(const model::FloorEntry& f) {
    Corners c;
    const std::int16_t pairs[4][2] = {{f.V9, f.V11}, {f.V10, f.V11}, {f.V10, f.V12}, {f.V9, f.V12}};
    for (int k = 0; k < 4; ++k) {
        c.x[k] = common::AxisCrossX(pairs[k][0], pairs[k][1]);
        c.y[k] = common::AxisCrossY(pairs[k][0], pairs[k][1]);
    }
    return c;
}

double CrossX(const LineValue& a, const LineValue& b) {
    double x = 0, y = 0;
    common::CrossLines(a, b, x, y);
    return static_cast<float>(x);
}
double CrossY(const LineValue& a, const LineValue& b) {
    double x = 0, y = 0;
    common::CrossLines(a, b, x, y);
    return static_cast<float>(y);
}

}  // namespace

void ResetSlabGroupIndex() { Groups = GroupIndex{}; }

bool LineThroughPointsOfFamily(LineValue& line, bool yFamily, double x1, double y1, double x2, double y2) {
    const auto dx = static_cast<float>(x2 - x1), dy = static_cast<float>(y2 - y1);
    if (dx == 0 && dy == 0) return false;
    if (yFamily && dx == 0) yFamily = false;
    else if (!yFamily && dy == 0) yFamily = true;
    line.YFamily = yFamily;
    line.Slope = yFamily ? dy / dx : dx / dy;
    line.Offset = static_cast<float>(yFamily ? y2 - line.Slope * x2 : x2 - line.Slope * y2);
    return true;
}

void SlabDistributionWidths(std::int32_t s, const SlabResultRecord& r, double& W1, double& W2) {
    if (!Groups.Built) BuildGroupIndex();
    W1 = W2 = 0;
    if (!decltype(Model.FloorTable)::InRange(s)) return;
    const model::FloorEntry& f = Model.FloorTable[s];
    const Corners own = CornersOf(f);
    const std::int32_t g = r.Get(SlabResultRecord::GroupCode) / 10;
    const auto found = Groups.ByGroup.find(g);
    static const std::vector<GroupSlab> none;
    const std::vector<GroupSlab>& group = found != Groups.ByGroup.end() ? found->second : none;
    std::int32_t nb[4], mark[4];
    for (int k = 0; k < 4; ++k) nb[k] = r.Get(SlabResultRecord::EdgeNeighbourSlab(k + 1));
    // The marker bytes belong to the neighbours across C, D, A and B.
    for (int k = 0; k < 4; ++k) mark[k] = r.Get(SlabResultRecord::EdgeNoExtras(k + 1));
    const std::int32_t markOf[4] = {mark[2], mark[3], mark[0], mark[1]};  // by edge A, B, C, D
    engineering::SlabEdgeLinks ownLinks;
    ownLinks.Index = s;
    for (int k = 0; k < 4; ++k) ownLinks.Neighbour[k] = nb[k];
    const auto mid = [](const Corners& c, int p, int q, double& x, double& y) {
        x = static_cast<float>((c.x[p] + c.x[q]) / 2);
        y = static_cast<float>((c.y[p] + c.y[q]) / 2);
    };
    for (int pass = 1; pass <= 2; ++pass) {
        double x1, y1, x2, y2;
        if (pass == 1) mid(own, 0, 1, x1, y1), mid(own, 3, 2, x2, y2);   // the middles of edges C and D
        else mid(own, 0, 3, x1, y1), mid(own, 1, 2, x2, y2);             // the middles of edges A and B
        LineValue T;
        const bool yFamily = (pass == 1 ? f.V9 : f.V11) >= 2001;
        double& W = pass == 1 ? W1 : W2;
        if (!LineThroughPointsOfFamily(T, yFamily, x1, y1, x2, y2)) continue;
        // The adjacent slabs of the group.
        std::vector<std::int32_t> candidates;
        for (const GroupSlab& j : group) {
            if (j.Index == s || candidates.size() >= ListLimit) continue;
            engineering::SlabEdgeLinks links;
            links.Index = j.Index;
            for (int k = 0; k < 4; ++k) links.Neighbour[k] = j.Neighbour[k], links.Support[k] = j.Support[k];
            if (!engineering::SlabNextInGroup(ownLinks, markOf, links)) continue;
            const Corners c = CornersOf(Model.FloorTable[j.Index]);
            // Edge lengths: A = AC..AD, B = BC..BD, C = AC..BC, D = AD..BD.
            static constexpr int ends[4][2] = {{0, 3}, {1, 2}, {0, 1}, {3, 2}};
            for (int k = 0; k < 4; ++k)
                links.Length[k] = common::Hypot(c.x[ends[k][1]] - c.x[ends[k][0]], c.y[ends[k][1]] - c.y[ends[k][0]]);
            if (!engineering::SlabBarsRunOn(links, pass)) continue;
            candidates.push_back(j.Index);
        }
        std::vector<std::pair<double, double>> spans;
        for (const std::int32_t j : candidates) {
            const model::FloorEntry& e = Model.FloorTable[j];
            if (spans.size() >= ListLimit) break;
            if (pass == 1) {
                const LineValue C = common::AxisLine(e.V11), D = common::AxisLine(e.V12);
                if (common::AngleBetweenLines(T, C) >= 10 && common::AngleBetweenLines(T, D) >= 10)
                    spans.emplace_back(CrossY(T, C), CrossY(T, D));
            } else {
                const LineValue A = common::AxisLine(e.V9), B = common::AxisLine(e.V10);
                if (common::AngleBetweenLines(A, T) >= 10 && common::AngleBetweenLines(B, T) >= 10)
                    spans.emplace_back(CrossX(A, T), CrossX(B, T));
            }
        }
        const double p0 = pass == 1 ? CrossY(T, common::AxisLine(f.V11)) : CrossX(common::AxisLine(f.V9), T);
        const double p1 = pass == 1 ? CrossY(T, common::AxisLine(f.V12)) : CrossX(common::AxisLine(f.V10), T);
        W = engineering::SlabGroupWidth({p0, p1}, spans, engineering::PrinterSlabGroupRules);
    }
}

}  // namespace dralip::quantity
