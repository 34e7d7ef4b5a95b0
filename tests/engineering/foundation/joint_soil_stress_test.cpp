// The soil stresses at a continuous footing's end, worked by hand, under
// the viewer's and the printer's rules: the same where both read alike, and
// the two places where they differ.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engineering/foundation/joint_soil_stress.h"
#include "tests/support/soil_records.h"

namespace engineering::test {
namespace {

using model::SoilRecord;

using testing_support::SoilIndexOf;
using testing_support::SoilRecordOf;

struct Case {
    const char* name;
    std::vector<SoilRecord> records;
    double lever;
    bool table;
    double E, mE;              // the governing earthquake
    double viewer, printed;  // the largest stress after the joint
};

TEST(JointSoilStress, ViewerAndPrinterRules) {
    const std::vector<std::array<double, 5>> combinations = {{1, 1, 1, 1, 0}};
    const std::vector<Case> cases = {
        // Joint 7: settlements G 0.004, Q -0.001, S 0.0005, case 10 -0.003,
        // case 11 0.002, W 0.001; rotation about X: G 0.001, case 10 0.0004;
        // lever 0.5. Case 10: 0.003 + 0.0002 beats case 11 (0.002).
        // s1 = 2000 (0.004 + 0.001 + 0.0005 + 0.0005) = 12; the earthquake
        // 0.0032 beats the wind 0.001: (12 + 2000 x 0.0032) / 1.5 = 12.2667.
        {"allowable stresses",
         {SoilRecordOf(7, 1, {{1, 0.001f}, {10, 0.0004f}}),
          SoilRecordOf(7, 3, {{1, 0.004f}, {2, -0.001f}, {8, 0.0005f}, {10, -0.003f}, {11, 0.002f}, {13, 0.001f}})},
         0.5, false, 0.003, 0.0002, 18.4 / 1.5, 18.4 / 1.5},
        // Combination G + Q + S + E: G 0.002 + its edge 0.001 (rotation
        // 0.002, lever 0.5), case 9 0.001. Printer: 2000 (0.003 + 0.001) = 8.
        // The viewer adds 0.2 Sds (G + mG) = 0.2 x 1 x 0.003 = 0.0006 to the
        // earthquake: 2000 x 0.0046 = 9.2.
        {"vertical earthquake share", {SoilRecordOf(7, 1, {{1, 0.002f}}), SoilRecordOf(7, 3, {{1, 0.002f}, {9, 0.001f}})}, 0.5,
         true, 0.001, 0, 9.2, 8},
        // Case 9: 1 + 0; case 10: 1 + 1e-9 (its rotation 1e-9, lever 1). In
        // double precision case 10 is larger; rounded to single precision
        // the two are equal and case 9 stays. s1 = 2000 x 1 = 2000; then
        // (2000 + 2000 x 1) / 1.5 = 2666.67 for both within 1e-5.
        {"single precision", {SoilRecordOf(7, 1, {{10, 1e-9f}}), SoilRecordOf(7, 3, {{1, 1}, {9, 1}, {10, 1}})}, 1, false, 1,
         -1, 4000 / 1.5, 4000 / 1.5},
    };
    for (const Case& c : cases) {
        const model::SoilJointIndex soil = SoilIndexOf(c.records);
        JointSoilSettings s;
        s.SubgradeModulus = 2000;
        s.CombinationTable = c.table;
        s.Combinations = combinations;
        s.SeismicIncrease = 0.5;
        s.WindIncrease = 0.3;
        s.VerticalSeismicMode = 1;
        s.SpectralSds = 1;
        const JointSoilRows v = JointSoilStressRows(soil, 7, 1, c.lever, s, ViewerSoilRules);
        const JointSoilRows p = JointSoilStressRows(soil, 7, 1, c.lever, s, PrintedSoilRules);
        ASSERT_TRUE(v.Found && p.Found) << c.name;
        EXPECT_NEAR(v.E, c.E, 1e-9) << c.name;
        EXPECT_NEAR(p.E, c.E, 1e-9) << c.name;
        if (c.mE >= 0) {
            EXPECT_NEAR(v.mE, c.mE, 1e-9) << c.name;
            EXPECT_NEAR(p.mE, c.mE, 1e-9) << c.name;
        } else {
            // The single-precision case: the viewer keeps case 9 (no edge
            // part), the printer takes case 10.
            EXPECT_EQ(v.mE, 0) << c.name;
            EXPECT_NEAR(p.mE, 1e-9, 1e-12) << c.name;
        }
        EXPECT_NEAR(RaiseJointSoilStress(v, s, ViewerSoilRules, 0), c.viewer, 1e-4) << c.name;
        EXPECT_NEAR(RaiseJointSoilStress(p, s, PrintedSoilRules, 0), c.printed, 1e-4) << c.name;
    }
}

TEST(JointSoilStress, AJointWithoutRecordsKeepsTheLargestStress) {
    const model::SoilJointIndex soil = SoilIndexOf({SoilRecordOf(8, 3, {{1, 5}})});
    JointSoilSettings s;
    s.SubgradeModulus = 1;
    for (const JointSoilRules& rules : {ViewerSoilRules, PrintedSoilRules}) {
        const JointSoilRows r = JointSoilStressRows(soil, 7, 1, 1, s, rules);
        EXPECT_FALSE(r.Found);
        EXPECT_EQ(RaiseJointSoilStress(r, s, rules, 3.5), 3.5);
    }
}

}  // namespace
}  // namespace engineering::test
