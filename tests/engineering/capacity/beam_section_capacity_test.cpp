// The beam section capacity both programs take: the printed assessment's
// hand-worked 30 × 50 sections (yielding and elastic compression bars).

#include "engineering/capacity/beam_section_capacity.h"

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "model/settings/options_file.h"

namespace engineering {
namespace {

class BeamSectionCapacity : public ::testing::Test {
protected:
    void SetUp() override {
        common::Materials = common::MaterialState{};
        model::Options = model::OptionsState{};
        auto& m = common::Materials;
        m.ConcreteClassStrength[3] = 200;
        m.ConcreteClassStrength[4] = 350;
        m.SteelClassStrength[4] = 4200;
        m.BeamColumnConcreteClass = 3;
        m.BeamColumnSteelClass = 4;
        m.DesignMethod = 1;
        m.MaterialTable[0].ElasticModulus = 285000;
    }
};

// As = 3: c = 12600 / 4335 = 2.907, a = 2.471, M = 6.144 t·m. As = 12, As' =
// 4: es' = 0.00107 < ey, 4335 c² − 26400 c − 120000 = 0, c = 9.124, a =
// 7.755, fs' = 2712, M = 23.124 t·m.
TEST_F(BeamSectionCapacity, HandWorkedSections) {
    double bf = 30, as = 3, asc = 0;
    EXPECT_NEAR(BeamSectionMomentCapacity(0, 30, 50, 0, bf, as, asc, 5), 6.144, 0.0005);
    bf = 30, as = 12, asc = 4;
    EXPECT_NEAR(BeamSectionMomentCapacity(0, 30, 50, 0, bf, as, asc, 5), 23.124, 0.0005);
    // As = As' = 4: a = 0, the quadratic 4335 c² + 7200 c − 120000 = 0 decides
    // c = 4.496, a = 3.822, fs' = −672.6 and M = 8.162 t·m.
    bf = 30, as = 4, asc = 4;
    EXPECT_NEAR(BeamSectionMomentCapacity(0, 30, 50, 0, bf, as, asc, 5), 8.162, 0.0005);
}

TEST_F(BeamSectionCapacity, CapsAndFlangeAreWrittenBackAndBadAreasGiveZero) {
    double bf = 10, as = 100, asc = 0;
    BeamSectionMomentCapacity(0, 30, 50, 0, bf, as, asc, 5);
    EXPECT_DOUBLE_EQ(as, 75);
    EXPECT_DOUBLE_EQ(bf, 30);
    bf = 10, as = -0.2, asc = 4;
    EXPECT_EQ(BeamSectionMomentCapacity(0, 30, 50, 0, bf, as, asc, 5), 0);
    EXPECT_DOUBLE_EQ(bf, 10);
    EXPECT_DOUBLE_EQ(as, -0.2);
    // fc = 350: k1 = 0.79, the singly reinforced elastic branch.
    common::Materials.BeamColumnConcreteClass = 4;
    bf = 30, as = 3, asc = 0;
    const double c = 12600 / (0.79 * 0.85 * 350 * 30), a = 0.79 * c;
    EXPECT_NEAR(BeamSectionMomentCapacity(0, 30, 50, 0, bf, as, asc, 5),
                (0.85 * 350 * 30 * a * (c - a / 2) + 12600 * (50 - c)) / 1e5, 1e-9);
}

// About 5 % steel on a 30 × 50 section worked at d = 46: 72 cm² lies above
// 5 % of bw·d (69) and below 5 % of bw·h (75). The section capped at its own
// depth takes 69; with the cap's depth given as h the bars stay whole and
// the capacity is that of 72 cm².
TEST_F(BeamSectionCapacity, TheCapsDepthIsTheCallersChoice) {
    double bf = 0, as = 72, asc = 3;
    const double capped = BeamSectionMomentCapacity(0, 30, 46, 0, bf, as, asc, 4);
    EXPECT_DOUBLE_EQ(as, 0.05 * 30 * 46);
    EXPECT_DOUBLE_EQ(asc, 3);
    bf = 0, as = 72, asc = 3;
    const double whole = BeamSectionMomentCapacity(0, 30, 46, 0, bf, as, asc, 4, 50);
    EXPECT_DOUBLE_EQ(as, 72);
    EXPECT_NE(whole, capped);
    double bf1 = 0, as1 = 69, asc1 = 3;
    EXPECT_DOUBLE_EQ(capped, BeamSectionMomentCapacity(0, 30, 46, 0, bf1, as1, asc1, 4, 50));
    double bf2 = 0, as2 = 72, asc2 = 3;
    EXPECT_DOUBLE_EQ(whole, BeamSectionMomentCapacity(0, 30, 46, 0, bf2, as2, asc2, 4, 1000));
    // Above 5 % of bw·h the given depth caps: 80 → 75.
    bf = 0, as = 80, asc = 3;
    BeamSectionMomentCapacity(0, 30, 46, 0, bf, as, asc, 4, 50);
    EXPECT_DOUBLE_EQ(as, 75);
}

}  // namespace
}  // namespace engineering
