// The search grid of the finite-element joints against a scan of the joints
// in index order, in both precisions: the windows and scores of the rules,
// the distance rule, the exact joint, joints no comparison can place, and
// points far outside the model.

#include "engineering/geometry/fea_joint_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace engineering {
namespace {

using model::FeaJointRecord;

FeaJointRecord Joint(float x, float y, float z) {
    FeaJointRecord r;
    r.Set(FeaJointRecord::X, x);
    r.Set(FeaJointRecord::Y, y);
    r.Set(FeaJointRecord::Z, z);
    return r;
}

// The scan the grid stands for.
template <typename Real>
FeaJointFound Scan(const std::vector<FeaJointRecord>& joints, Real x, Real y, Real z, const FeaJointSearchRule& r) {
    FeaJointFound out;
    Real best = 1000;
    for (std::size_t k = 1; k < joints.size(); ++k) {
        const Real dx = x - joints[k].Get(FeaJointRecord::X), dy = y - joints[k].Get(FeaJointRecord::Y);
        const Real dz = z - joints[k].Get(FeaJointRecord::Z);
        const Real h = std::sqrt(dx * dx + dy * dy), a = std::fabs(dz), d = std::sqrt(dx * dx + dy * dy + dz * dz);
        const Real score = r.FifthOfLevel ? a / 5 + h : 2 * a + h;
        if (h < static_cast<Real>(r.Window) && a < 2 && score < best) best = score, out.Candidate = static_cast<std::int32_t>(k);
        if (r.Distance && d < best) best = d, out.Candidate = static_cast<std::int32_t>(k);
        if (d < static_cast<Real>(0.1)) {
            out.Exact = static_cast<std::int32_t>(k);
            return out;
        }
    }
    return out;
}

const FeaJointSearchRule Column{2, false, false}, ColumnTop{2, false, true}, LineEnd{0.5, true, false}, LineEndB{0.5, true, true};

TEST(FeaJointSearchGrid, TheRulesWindowsScoresAndTheExactJoint) {
    struct Case {
        const char* what;
        std::vector<FeaJointRecord> joints;
        FeaJointSearchRule rule;
        std::int32_t exact, candidate;
    };
    const Case cases[] = {
        // Scores worked from the rules at the point (0, 0, 0).
        {"1.99 m beside and 1.99 above: 2 x 1.99 + 1.99 = 5.97", {{}, Joint(1.99f, 0, 1.99f)}, Column, 0, 1},
        {"2 m beside: outside the window", {{}, Joint(2, 0, 0)}, Column, 0, 0},
        {"2 m above: outside the level window", {{}, Joint(0, 0, 2)}, Column, 0, 0},
        {"a line end 0.49 m beside", {{}, Joint(0.49f, 0, 0)}, LineEnd, 0, 1},
        {"a line end 0.5 m beside", {{}, Joint(0.5f, 0, 0)}, LineEnd, 0, 0},
        // 1 m above scores 0.2 for a line end and 2 for a column end; 0.3 m beside scores 0.3 for both.
        {"a level weighs a fifth at a line end", {{}, Joint(0, 0, 1), Joint(0.3f, 0, 0)}, LineEnd, 0, 1},
        {"and twice at a column end", {{}, Joint(0, 0, 1), Joint(0.3f, 0, 0)}, Column, 0, 2},
        // Scores 1.5 and 2 x 0.6 + 0.3 = 1.5: the first stays; its distance 1.5 loses to 0.67.
        {"equal scores keep the first", {{}, Joint(1.5f, 0, 0), Joint(0.3f, 0, 0.6f)}, Column, 0, 1},
        {"the distance takes the nearer", {{}, Joint(1.5f, 0, 0), Joint(0.3f, 0, 0.6f)}, ColumnTop, 0, 2},
        {"far away only by distance", {{}, Joint(50, 40, 3)}, LineEndB, 0, 1},
        {"far away not by score", {{}, Joint(50, 40, 3)}, LineEnd, 0, 0},
        // Two joints closer than 0.1 m: the first in order, though the second is nearer.
        {"the first exact joint", {{}, Joint(0.05f, 0, 0), Joint(0.01f, 0, 0)}, Column, 1, 1},
        // An exact joint ends the scan: a better score after it does not count.
        {"no candidate after the exact joint", {{}, Joint(0.3f, 0, 0.06f), Joint(0.09f, 0, 0), Joint(0, 0, 0)}, Column, 2, 2},
        {"a joint no comparison can place", {{}, Joint(std::numeric_limits<float>::quiet_NaN(), 0, 0), Joint(1, 0, 0)}, Column, 0, 2},
        {"no joints", {{}}, ColumnTop, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int32_t n = static_cast<std::int32_t>(c.joints.size()) - 1;
        const FeaJointGrid<float> f(c.joints, n);
        const FeaJointGrid<double> d(c.joints, n);
        for (const FeaJointFound& r : {f.Search(0, 0, 0, c.rule), d.Search(0, 0, 0, c.rule), Scan<float>(c.joints, 0, 0, 0, c.rule)}) {
            EXPECT_EQ(r.Exact, c.exact);
            EXPECT_EQ(r.Candidate, c.candidate);
        }
    }
}

TEST(FeaJointSearchGrid, BothPrecisionsGiveWhatTheScanGivesOnARandomModel) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> plan(-10, 60), level(0, 15), near(-0.4f, 0.4f);
    std::vector<FeaJointRecord> joints(1);
    for (int k = 0; k < 2500; ++k) {
        const float x = std::round(plan(random)), y = std::round(plan(random)), z = std::round(level(random));
        joints.push_back(Joint(x + (k % 4 == 0 ? near(random) : 0), y, z));
    }
    const std::int32_t n = static_cast<std::int32_t>(joints.size()) - 1;
    const FeaJointGrid<float> f(joints, n);
    const FeaJointGrid<double> d(joints, n);
    const FeaJointSearchRule rules[] = {Column, ColumnTop, LineEnd, LineEndB};
    int exact = 0, found = 0;
    for (int q = 0; q < 3000; ++q) {
        // At a joint (often within 0.1 m of it), near the joints, and far outside the model.
        float x, y, z;
        if (q % 3 == 0) {
            const FeaJointRecord& j = joints[static_cast<std::size_t>(1 + q % n)];
            x = j.Get(FeaJointRecord::X) + near(random) / 4, y = j.Get(FeaJointRecord::Y), z = j.Get(FeaJointRecord::Z) + near(random) / 4;
        } else {
            const float scale = q % 10 == 1 ? 5.0f : 1.0f;
            x = scale * (std::round(plan(random)) + near(random)), y = scale * (std::round(plan(random)) + near(random));
            z = level(random) * 1.2f;
        }
        const FeaJointSearchRule& r = rules[q % 4];
        const FeaJointFound s = Scan<float>(joints, x, y, z, r), a = f.Search(x, y, z, r);
        ASSERT_EQ(a.Exact, s.Exact) << q;
        ASSERT_EQ(a.Candidate, s.Candidate) << q;
        const FeaJointFound t = Scan<double>(joints, x, y, z, r), b = d.Search(x, y, z, r);
        ASSERT_EQ(b.Exact, t.Exact) << q;
        ASSERT_EQ(b.Candidate, t.Candidate) << q;
        exact += s.Exact != 0;
        found += s.Candidate != 0;
    }
    EXPECT_GT(exact, 50);
    EXPECT_GT(found, 1500);
}

}  // namespace
}  // namespace engineering
