#pragma once
// The frame joints matched to the joints of the finite-element model at
// their places: the columns' ends, the displaced-shape lines' ends and the
// shear-wall panels' joints. A column whose bottom does not lie at the
// finite-element joint its bottom joint number already has gets a joint
// number of its own, written back into its ".COL" record.
//
// Tests reset it with `FeaJointMatch = FeaJointMatchState{}`.

#include <cstdint>
#include <vector>

#include "engineering/geometry/fea_joint_grid.h"
#include "model/results/fea_model_file.h"

namespace virmon {

struct FeaJointMatchState {
    // By frame joint 0..: the matched finite-element joint, 0 none.
    std::vector<std::int32_t> FeaJointMap;
    std::int32_t NewJointCounter = 0;  // the last new joint number taken
};
extern FeaJointMatchState FeaJointMatch;

struct FeaPoint {
    double x = 0, y = 0, z = 0;
};

// The finite-element joints in the one search grid both programs use
// (engineering/geometry/fea_joint_grid.h), in 64-bit reals: a search picks
// what a scan of the joints in their order picks.
class FeaJointGrid {
public:
    explicit FeaJointGrid(const std::vector<model::FeaJointRecord>& joints, std::int32_t count) : grid_(joints, count) {}

    FeaPoint At(std::int32_t g) const { return {grid_.X(g), grid_.Y(g), grid_.Z(g)}; }

    // The search of one frame point: it stops at the first joint closer
    // than 0.1 m (exact); the candidate is the joint of the least value met
    // until then, the first on ties, a joint's value being its score (h + 2a,
    // or h + a / 5 for a level weight below 1, when h is below the
    // horizontal limit and a below 2) and, under the nearest rule, its
    // distance; 0 when no value fell below 1000.
    struct Found {
        std::int32_t exact = 0, candidate = 0;
    };
    Found Search(const FeaPoint& p, double limit, double levelWeight, bool nearest) const {
        const engineering::FeaJointFound f = grid_.Search(p.x, p.y, p.z, {limit, levelWeight < 1, nearest});
        return {f.Exact, f.Candidate};
    }

private:
    engineering::FeaJointGrid<double> grid_;
};


// After the finite-element joints are read.
void PrepareFeaDisplacements();

}  // namespace virmon
