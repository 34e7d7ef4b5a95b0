#pragma once
// What the sections of the storey common reinforcement pass share: the
// storey groups, the comparison rule, the sweeps over a reference member's
// similar members and a plan index of points for the similar-member search.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/results/records.h"
#include "virmon/rebar_options/storey_common_pass.h"

namespace virmon {

struct StoreyCommonRun {
    StoreyCommonInputs Inputs;
    std::vector<std::vector<int>> Similar;  // similar storeys of each storey 0..100
    std::vector<std::vector<bool>> IsSimilar;  // [reference][storey]
    StoreyCommonCounts Counts;

    bool IsReference(int storey) const {
        return storey >= 0 && storey <= 100 && !Similar[static_cast<std::size_t>(storey)].empty();
    }
    bool SimilarOf(int reference, int storey) const {
        return reference >= 0 && reference <= 100 && storey >= 0 && storey <= 100 && storey != reference &&
               IsSimilar[static_cast<std::size_t>(reference)][static_cast<std::size_t>(storey)];
    }
};

inline constexpr std::size_t MaxSimilarMembers = 100;
inline constexpr int MaxSweeps = 5;

// The comparison of one position: the reference's bars go to the similar
// member when its area is not clearly smaller; with copy rule 1 a similar
// member with clearly more area gives its bars to the reference.
enum class CopyDirection { None, ToSimilar, ToReference };
inline CopyDirection CompareAreas(float factor, double aReference, double aSimilar, bool referenceHasBars,
                                  bool similarHasBars, int copyRule) {
    if (static_cast<float>(factor * aSimilar) < aReference && referenceHasBars) return CopyDirection::ToSimilar;
    if (copyRule == 1 && similarHasBars) return CopyDirection::ToReference;
    return CopyDirection::None;
}

// One visit of a similar member: each position compared, the fields of the
// member with the smaller area set from the other, the marks of the two
// members of this visit.
template <typename R>
struct CommonVisit {
    R& Reference;
    R& Similar;
    int CopyRule = 1;
    float Factor = 0.999f;
    int SimilarMarks = 0, ReferenceMarks = 0;

    template <typename Fields>
    void Compare(int bit, double aReference, double aSimilar, bool referenceHasBars, bool similarHasBars, const Fields& fields) {
        const CopyDirection c = CompareAreas(Factor, aReference, aSimilar, referenceHasBars, similarHasBars, CopyRule);
        if (c == CopyDirection::ToSimilar) {
            for (model::I16 f : fields) Similar.Set(f, Reference.Get(f));
            SimilarMarks |= bit;
        } else if (c == CopyDirection::ToReference) {
            for (model::I16 f : fields) Reference.Set(f, Similar.Get(f));
            ReferenceMarks |= bit;
        }
    }
    void Compare(int bit, double aReference, double aSimilar, bool referenceHasBars, bool similarHasBars,
                 std::initializer_list<model::I16> fields) {
        Compare<std::initializer_list<model::I16>>(bit, aReference, aSimilar, referenceHasBars, similarHasBars, fields);
    }
};

// The visits of one reference member: `visit(place, sweep)` compares and
// writes one similar member and returns whether the reference changed. A
// further sweep follows when the reference changed at a place above 1.
inline int RunSweeps(std::size_t similarCount, const std::function<bool(std::size_t place, int sweep)>& visit,
                     const std::function<void(int sweep)>& afterSweep = {}) {
    int sweeps = 0;
    for (int sweep = 1; sweep <= MaxSweeps; ++sweep) {
        ++sweeps;
        bool again = false;
        for (std::size_t p = 1; p <= similarCount; ++p)
            if (visit(p, sweep) && p > 1) again = true;
        if (afterSweep) afterSweep(sweep);
        if (!again) break;
    }
    return sweeps;
}

// Points of the plan (m) with their member, searched by distance.
class PlanPointIndex {
public:
    void Add(float x, float y, std::int32_t member) { points_.push_back({x, y, member}); }
    void Finish() {
        std::sort(points_.begin(), points_.end(), [](const P& a, const P& b) { return a.x < b.x || (a.x == b.x && a.m < b.m); });
    }
    // Members whose point lies within `reach` in X of (x, y) (the caller
    // checks the distance), in member order.
    std::vector<std::int32_t> Near(float x, float reach) const {
        std::vector<std::int32_t> out;
        auto it = std::lower_bound(points_.begin(), points_.end(), x - reach - 1e-4f, [](const P& p, float v) { return p.x < v; });
        for (; it != points_.end() && it->x <= x + reach + 1e-4f; ++it) out.push_back(it->m);
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    struct P {
        float x, y;
        std::int32_t m;
    };
    std::vector<P> points_;
};

}  // namespace virmon
