/*
 * Finds the width over which a group slab's bars are spread. SlabGroupWidths lays a mid-line
 * through the slab for each bar direction, picks group members that pass SlabNextInGroup and
 * SlabBarsRunOn, and turns their edge crossings into stretches of that line. SlabGroupWidth then
 * joins or cuts those stretches by the rules. The group list comes from a SlabGroupIndex, which
 * must be filled before the widths are asked for.
 */
#include "engineering/quantity/slab_group_neighbours.h"

#include <algorithm>

#include "common/geometry/axis_lines.h"

namespace engineering {

bool SlabNextInGroup(const SlabEdgeLinks& s, const std::int32_t (&markerOfEdge)[4], const SlabEdgeLinks& j) {
    // The marker silences only the link from s to j; a link from j back to s counts whatever the
    // marker says. Indices must not be 0, since 0 stands for no neighbour and would match an empty
    // link.
    for (int k = 0; k < 4; ++k)
        if ((s.Neighbour[k] == j.Index && markerOfEdge[k] == 0) || j.Neighbour[k] == s.Index) return true;
    return false;
}

bool SlabBarsRunOn(const SlabEdgeLinks& j, int direction) {
    const int a = direction == 1 ? 0 : 2, b = a + 1;  // the edges the bars run between
    // Direction 1 gives a = 0 and la = 2, direction 2 gives a = 2 and la = 0, so the two pairs of
    // edges swap roles.
    const int la = 2 - a, lb = la + 1;                 // the edges along the bars
    const bool supported = j.Support[a] + j.Support[b] != 0;
    const bool both = j.Neighbour[a] > 0 && j.Neighbour[b] > 0;
    // The 4 m applies to the sum of both edges, so two edges of 2 m are enough.
    return supported || both || j.Length[la] + j.Length[lb] >= 4;
}

double CoveredLength(std::vector<std::pair<double, double>> intervals) {
    for (auto& i : intervals)
        if (i.second < i.first) std::swap(i.first, i.second);
    // Sorting by start lets one pass merge overlaps: 0..4, 3..6 and 8..9 give 6 + 1 = 7. The ends
    // must be put in order first, or the sort would use the wrong starts.
    std::sort(intervals.begin(), intervals.end());
    double total = 0, start = 0, end = 0;
    bool open = false;
    for (const auto& i : intervals) {
        // An interval that starts exactly at the current end extends the run instead of opening a
        // new one.
        if (!open || i.first > end) {
            if (open) total += end - start;
            start = i.first;
            end = i.second;
            open = true;
        } else {
            end = std::max(end, i.second);
        }
    }
    // The last run is closed here; with no intervals nothing was opened and the result is 0.
    if (open) total += end - start;
    return total;
}

double CutPieces(double p0, double p1, const std::vector<std::pair<double, double>>& spans) {
    std::vector<std::pair<double, double>> pieces{{p0, p1}};
    for (const auto& [c0, c1] : spans) {
        // The count is taken before cutting, so the tails appended below are not visited again for
        // the same span.
        const std::size_t q = pieces.size();
        std::size_t i = 0;
        for (std::size_t seen = 0; seen < q; ++seen) {
            auto& [a, b] = pieces[i];
            // A span apart from the piece neither stretches nor cuts it.
            if (c0 > b || c1 < a) {
                ++i;
                continue;
            }
            if (c0 <= a && b <= c1 && q >= 2) {
                // Erasing moves the next piece into position i, so i stays put while seen still
                // advances.
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (c0 <= a && b > c1) {
                a = c1;
            } else if (a <= c0 && b <= c1) {
                b = c0;
            } else if (a <= c0 && c1 <= b) {
                // A span inside the piece splits it: 0..10 cut by 4..6 leaves 0..4 and 6..10,
                // together 8. The old end is saved before b is overwritten, and the append comes
                // last because it may reallocate the vector and invalidate a and b.
                const double end = b;
                b = c0;
                pieces.emplace_back(c1, end);
            }
            ++i;
        }
    }
    float w = 0;
    // The running sum is rounded to single precision after every piece, so the order of the pieces
    // can affect the last digits.
    for (const auto& [a, b] : pieces) w = static_cast<float>(w + (b - a));
    return w;
}

double SlabGroupWidth(std::pair<double, double> own, const std::vector<std::pair<double, double>>& joined,
                      const SlabGroupRules& rules) {
    if (rules.Join == SlabWidthJoin::Cut) return CutPieces(own.first, own.second, joined);
    std::vector<std::pair<double, double>> all{own};
    all.insert(all.end(), joined.begin(), joined.end());
    return CoveredLength(std::move(all));
}

const std::vector<GroupSlab>& SlabGroupIndex::GroupOf(std::int32_t groupCode) const {
    static const std::vector<GroupSlab> none;
    // Integer division drops the last digit: codes 123 and 127 both lead to group 12. Add uses the
    // same key, so the two must change together.
    const auto found = groups_.find(groupCode / 10);
    return found != groups_.end() ? found->second : none;
}

bool LineThroughPointsOfFamily(common::LineValue& line, bool yFamily, double x1, double y1, double x2, double y2) {
    const auto dx = static_cast<float>(x2 - x1), dy = static_cast<float>(y2 - y1);
    if (dx == 0 && dy == 0) return false;
    // Both differences cannot be 0 here, so changing family always leaves a non-zero divisor for
    // the slope. Points (0, 0) and (4, 2) give slope 0.5 in the y family and 2 in the other, both
    // with offset 0.
    if (yFamily && dx == 0) yFamily = false;
    else if (!yFamily && dy == 0) yFamily = true;
    line.YFamily = yFamily;
    line.Slope = yFamily ? dy / dx : dx / dy;
    line.Offset = static_cast<float>(yFamily ? y2 - line.Slope * x2 : x2 - line.Slope * y2);
    return true;
}

namespace {

constexpr std::size_t ListLimit = 100;

// Corners AC, BC, BD and AD.
struct Corners {
    double x[4], y[4];
};
Corners CornersOf(const GroupSlab& s) {
    Corners c;
    // The corners go round the slab, so neighbouring entries share an edge; the index pairs used
    // for mid-points and edge lengths in SlabGroupWidths depend on this order.
    const std::int32_t pairs[4][2] = {{s.Axis[0], s.Axis[2]}, {s.Axis[1], s.Axis[2]}, {s.Axis[1], s.Axis[3]},
                                      {s.Axis[0], s.Axis[3]}};
    for (int k = 0; k < 4; ++k) {
        c.x[k] = common::AxisCrossX(pairs[k][0], pairs[k][1]);
        c.y[k] = common::AxisCrossY(pairs[k][0], pairs[k][1]);
    }
    return c;
}

double CrossX(const common::LineValue& a, const common::LineValue& b) {
    double x = 0, y = 0;
    common::CrossLines(a, b, x, y);
    return static_cast<float>(x);
}
double CrossY(const common::LineValue& a, const common::LineValue& b) {
    double x = 0, y = 0;
    common::CrossLines(a, b, x, y);
    return static_cast<float>(y);
}

}  // namespace

SlabWidths SlabGroupWidths(const GroupSlab& slab, const std::int32_t (&markerOfEdge)[4],
                           const std::vector<GroupSlab>& group, const SlabGroupRules& rules) {
    SlabWidths out;
    const Corners own = CornersOf(slab);
    // Length stays 0 for the slab itself, since SlabNextInGroup reads only indices and neighbours.
    SlabEdgeLinks ownLinks;
    ownLinks.Index = slab.Index;
    for (int k = 0; k < 4; ++k) ownLinks.Neighbour[k] = slab.Neighbour[k], ownLinks.Support[k] = slab.Support[k];
    const auto mid = [](const Corners& c, int p, int q, double& x, double& y) {
        x = static_cast<float>((c.x[p] + c.x[q]) / 2);
        y = static_cast<float>((c.y[p] + c.y[q]) / 2);
    };
    for (int pass = 1; pass <= 2; ++pass) {
        double x1, y1, x2, y2;
        if (pass == 1) mid(own, 0, 1, x1, y1), mid(own, 3, 2, x2, y2);   // the middles of edges C and D
        else mid(own, 0, 3, x1, y1), mid(own, 1, 2, x2, y2);             // the middles of edges A and B
        common::LineValue T;
        const bool yFamily = slab.Axis[pass == 1 ? 0 : 2] >= 2001;
        // When the two mid-points coincide there is no direction to measure along, and this pass
        // leaves its width at 0.
        if (!LineThroughPointsOfFamily(T, yFamily, x1, y1, x2, y2)) continue;
        // The slabs of the group next to this one whose bars run on.
        std::vector<const GroupSlab*> candidates;
        for (const GroupSlab& j : group) {
            if (j.Index == slab.Index || candidates.size() >= ListLimit) continue;
            SlabEdgeLinks links;
            links.Index = j.Index;
            for (int k = 0; k < 4; ++k) links.Neighbour[k] = j.Neighbour[k], links.Support[k] = j.Support[k];
            // The cheap link test comes before the corner crossings, which are needed only for the
            // edge lengths SlabBarsRunOn reads.
            if (!SlabNextInGroup(ownLinks, markerOfEdge, links)) continue;
            const Corners c = CornersOf(j);
            // Edge lengths: A = AC..AD, B = BC..BD, C = AC..BC, D = AD..BD.
            static constexpr int ends[4][2] = {{0, 3}, {1, 2}, {0, 1}, {3, 2}};
            for (int k = 0; k < 4; ++k)
                links.Length[k] = common::Hypot(c.x[ends[k][1]] - c.x[ends[k][0]], c.y[ends[k][1]] - c.y[ends[k][0]]);
            // The pointers refer into group, which must not change while the candidates are in
            // use.
            if (SlabBarsRunOn(links, pass)) candidates.push_back(&j);
        }
        // Their stretches of the mid-line, where their edges cross it at 10
        // degrees or more.
        std::vector<std::pair<double, double>> spans;
        for (const GroupSlab* j : candidates) {
            if (spans.size() >= ListLimit) break;
            const common::LineValue e1 = common::AxisLine(j->Axis[pass == 1 ? 2 : 0]);
            const common::LineValue e2 = common::AxisLine(j->Axis[pass == 1 ? 3 : 1]);
            // An edge nearly parallel to the mid-line would cross it far away or not at all, so
            // the whole slab is left out if either edge is that flat.
            if (common::AngleBetweenLines(T, e1) < 10 || common::AngleBetweenLines(T, e2) < 10) continue;
            if (pass == 1) spans.emplace_back(CrossY(T, e1), CrossY(T, e2));
            else spans.emplace_back(CrossX(e1, T), CrossX(e2, T));
        }
        const common::LineValue o1 = common::AxisLine(slab.Axis[pass == 1 ? 2 : 0]);
        const common::LineValue o2 = common::AxisLine(slab.Axis[pass == 1 ? 3 : 1]);
        // The slab's own stretch is measured on the same line and coordinate as the others, y in
        // pass 1 and x in pass 2; otherwise they could not be joined or cut.
        const double p0 = pass == 1 ? CrossY(T, o1) : CrossX(o1, T);
        const double p1 = pass == 1 ? CrossY(T, o2) : CrossX(o2, T);
        (pass == 1 ? out.W1 : out.W2) = static_cast<float>(SlabGroupWidth({p0, p1}, spans, rules));
    }
    return out;
}

}  // namespace engineering
