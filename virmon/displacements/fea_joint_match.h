#pragma once
// The frame joints matched to the joints of the finite-element model at
// their places: the columns' ends, the displaced-shape lines' ends and the
// shear-wall panels' joints. A column whose bottom does not lie at the
// finite-element joint its bottom joint number already has gets a joint
// number of its own, written back into its ".COL" record.
//
// Tests reset it with `FeaJointMatch = FeaJointMatchState{}`.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <unordered_map>
#include <vector>

#include "model/results/fea_model_file.h"

namespace virmon {

struct FeaJointMatchState {
    // By frame joint 0..: the matched finite-element joint, 0 none.
    std::vector<std::int32_t> FeaJointMap;
    std::int32_t NewJointCounter = 0;  // the last new joint number taken
};
extern FeaJointMatchState FeaJointMatch;

namespace fea_match {
constexpr double ExactDistance = 0.1;  // m
constexpr double LevelLimit = 2;       // m
constexpr double StartScore = 1000;
constexpr double Cell = 2;             // m, of the joint grid
}  // namespace fea_match

struct FeaPoint {
    double x = 0, y = 0, z = 0;
};

// The finite-element joints in a grid of 2 m cells, each cell's joints in
// joint order, so that a search visits only the joints near its point and
// still picks the joint a scan in joint order would.
class FeaJointGrid {
public:
    explicit FeaJointGrid(const std::vector<model::FeaJointRecord>& joints, std::int32_t count) {
        points_.resize(static_cast<std::size_t>(count) + 1);
        for (std::int32_t g = 1; g <= count && static_cast<std::size_t>(g) < joints.size(); ++g) {
            const model::FeaJointRecord& j = joints[static_cast<std::size_t>(g)];
            FeaPoint p{j.Get(model::FeaJointRecord::X), j.Get(model::FeaJointRecord::Y), j.Get(model::FeaJointRecord::Z)};
            points_[static_cast<std::size_t>(g)] = p;
            cells_[Key(Index(p.x), Index(p.y), Index(p.z))].push_back(g);
            lo_ = std::min({lo_, Index(p.x), Index(p.y), Index(p.z)});
            hi_ = std::max({hi_, Index(p.x), Index(p.y), Index(p.z)});
            ++count_;
        }
    }

    const FeaPoint& At(std::int32_t g) const { return points_[static_cast<std::size_t>(g)]; }

    // The search of one frame point, as a scan in joint order makes it: it
    // stops at the first joint closer than 0.1 m (exact); the candidate is
    // the joint of the least value met until then, the first on ties, a
    // joint's value being its score (h + levelWeight * a, when h is below
    // the horizontal limit and a below 2) and, under the nearest rule, its
    // distance; 0 when no value fell below 1000.
    struct Found {
        std::int32_t exact = 0, candidate = 0;
    };
    Found Search(const FeaPoint& p, double limit, double levelWeight, bool nearest) const {
        Found f;
        if (count_ == 0) return f;
        struct Seen {
            std::int32_t g;
            double v;
        };
        std::vector<Seen> seen;
        double best = fea_match::StartScore;
        auto visit = [&](std::int32_t g) {
            const FeaPoint& q = points_[static_cast<std::size_t>(g)];
            const double dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
            const double h = std::hypot(dx, dy), a = std::fabs(dz), s = std::sqrt(dx * dx + dy * dy + dz * dz);
            if (s < fea_match::ExactDistance && (f.exact == 0 || g < f.exact)) f.exact = g;
            double v = std::numeric_limits<double>::infinity();
            if (h < limit && a < fea_match::LevelLimit) v = h + levelWeight * a;
            if (nearest) v = std::min(v, s);
            if (v < fea_match::StartScore) seen.push_back({g, v});
            best = std::min(best, v);
        };
        // Rings of cells round the point's cell: ring k holds no joint nearer
        // than k - 1 cells; the scores and the exact match need rings 0 and 1.
        const std::int64_t cx = Index(p.x), cy = Index(p.y), cz = Index(p.z);
        const std::int64_t reach = std::max({hi_ - cx, cx - lo_, hi_ - cy, cy - lo_, hi_ - cz, cz - lo_}) + 1;
        for (std::int64_t k = 0; k <= reach; ++k) {
            if (k >= 2 && (f.exact != 0 || !nearest || (k - 1) * fea_match::Cell > best)) break;
            for (std::int64_t i = cx - k; i <= cx + k; ++i)
                for (std::int64_t j = cy - k; j <= cy + k; ++j)
                    for (std::int64_t l = cz - k; l <= cz + k; ++l) {
                        if (std::max({std::llabs(i - cx), std::llabs(j - cy), std::llabs(l - cz)}) != k) continue;
                        const auto it = cells_.find(Key(i, j, l));
                        if (it == cells_.end()) continue;
                        for (const std::int32_t g : it->second) visit(g);
                    }
        }
        double least = fea_match::StartScore;
        for (const Seen& c : seen) {
            if (f.exact != 0 && c.g > f.exact) continue;
            if (c.v < least || (c.v == least && c.g < f.candidate)) {
                least = c.v;
                f.candidate = c.g;
            }
        }
        return f;
    }

private:
    static std::int64_t Index(double v) { return static_cast<std::int64_t>(std::floor(v / fea_match::Cell)); }
    static std::uint64_t Key(std::int64_t i, std::int64_t j, std::int64_t k) {
        const auto u = [](std::int64_t v) { return static_cast<std::uint64_t>(v + (1 << 20)) & 0x1FFFFF; };
        return (u(i) << 42) | (u(j) << 21) | u(k);
    }
    std::vector<FeaPoint> points_;
    std::unordered_map<std::uint64_t, std::vector<std::int32_t>> cells_;
    std::int64_t lo_ = std::numeric_limits<std::int64_t>::max(), hi_ = std::numeric_limits<std::int64_t>::min();
    std::int32_t count_ = 0;
};


// After the finite-element joints are read.
void PrepareFeaDisplacements();

}  // namespace virmon
