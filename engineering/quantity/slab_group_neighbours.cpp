#include "engineering/quantity/slab_group_neighbours.h"

#include <algorithm>

namespace engineering {

bool SlabNextInGroup(const SlabEdgeLinks& s, const std::int32_t (&markerOfEdge)[4], const SlabEdgeLinks& j) {
    for (int k = 0; k < 4; ++k)
        if ((s.Neighbour[k] == j.Index && markerOfEdge[k] == 0) || j.Neighbour[k] == s.Index) return true;
    return false;
}

bool SlabBarsRunOn(const SlabEdgeLinks& j, int direction) {
    const int a = direction == 1 ? 0 : 2, b = a + 1;  // the edges the bars run between
    const int la = 2 - a, lb = la + 1;                 // the edges along the bars
    const bool supported = j.Support[a] + j.Support[b] != 0;
    const bool both = j.Neighbour[a] > 0 && j.Neighbour[b] > 0;
    return supported || both || j.Length[la] + j.Length[lb] >= 4;
}

double CoveredLength(std::vector<std::pair<double, double>> intervals) {
    for (auto& i : intervals)
        if (i.second < i.first) std::swap(i.first, i.second);
    std::sort(intervals.begin(), intervals.end());
    double total = 0, start = 0, end = 0;
    bool open = false;
    for (const auto& i : intervals) {
        if (!open || i.first > end) {
            if (open) total += end - start;
            start = i.first;
            end = i.second;
            open = true;
        } else {
            end = std::max(end, i.second);
        }
    }
    if (open) total += end - start;
    return total;
}

double CutPieces(double p0, double p1, const std::vector<std::pair<double, double>>& spans) {
    std::vector<std::pair<double, double>> pieces{{p0, p1}};
    for (const auto& [c0, c1] : spans) {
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
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (c0 <= a && b > c1) {
                a = c1;
            } else if (a <= c0 && b <= c1) {
                b = c0;
            } else if (a <= c0 && c1 <= b) {
                const double end = b;
                b = c0;
                pieces.emplace_back(c1, end);
            }
            ++i;
        }
    }
    float w = 0;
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

}  // namespace engineering
