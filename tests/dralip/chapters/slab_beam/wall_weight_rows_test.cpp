// The beam wall table of the member loads chapter on the demo project with
// walls of every weight rule and a load library of their own, read by the
// program's start-up: each wall's weight per area worked by hand from the
// library's values (clay 0.35 and gas concrete 0.6 t/m³, joints 1.5 cm,
// plaster 2.5 cm on each face, 20 x 20 cm units).

#include "common/helpers/lang_text.h"
#include "dralip/chapters/member_checks/wall_weight_per_area.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "model/libraries/load_use.h"
#include "slab_beam_fixture.h"

namespace dralip::test {
namespace {

using member_checks::WallLibrary;

class WallWeightRowsTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.wallWeights = true;
        return spec;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        common::Language.EnglishFlag = 1;
        kept = WallLibrary;
    }
    void TearDown() override {
        WallLibrary = kept;
        SlabBeamFixture::TearDown();
    }
    member_checks::WallLoadLibrary kept;
};

TEST_F(WallWeightRowsTest, TheStartUpReadsTheWallLibrary) {
    EXPECT_FLOAT_EQ(WallLibrary.Kind0UnitWeight, 0.35f);
    EXPECT_FLOAT_EQ(WallLibrary.Kind1UnitWeight, 0.6f);
    EXPECT_FLOAT_EQ(WallLibrary.JointThickness, 1.5f);
    EXPECT_FLOAT_EQ(WallLibrary.PlasterThickness, 2.5f);
    // The 10 cm light panel of 0.12 t/m²: 1.2 t/m³ for its kind, and its
    // weight in the table's row of 10 cm.
    EXPECT_NEAR(WallLibrary.KindUnitWeight[4], 1.2, 1e-6);
    EXPECT_NEAR(member_checks::WallWeightPerArea(10, 4), 0.12, 1e-6);
}

TEST_F(WallWeightRowsTest, TheGasConcreteTypeWeighsWithItsOwnUnitsPlasterAndJoints) {
    // 60 x 25 units, joint 0.5, plaster 1.5, mortar 1.8: f = 100/60 + 4,
    // f j = 0.028333; 0.971667 x 0.25 x 0.6 + 1.8 x 2 x 1.5 / 100 +
    // 0.028333 x 0.25 x 1.8 = 0.14575 + 0.054 + 0.01275 = 0.2125.
    EXPECT_NEAR(member_checks::WallWeightPerArea(25, 1), 0.2125, 1e-6);
    EXPECT_FLOAT_EQ(WallLibrary.PlasterTotal, 3);
    // The type's plaster and joint stay: a 20 cm clay wall then has
    // f j = 0.05: 0.95 x 0.2 x 0.35 + 2.2 x 2 x 1.5 / 100 + 0.05 x 0.2 x 2.2.
    EXPECT_NEAR(member_checks::WallWeightPerArea(20, 0), 0.0665 + 0.066 + 0.022, 1e-6);
}

TEST_F(WallWeightRowsTest, EachWallRowHasItsHandWorkedWeight) {
    const std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
    const std::string b = "\xA1";
    // H, B, type text, g (+0.0005 before rounding) and G = g x H / 100.
    const struct {
        const char* name;
        std::string cells;
    } rows[] = {
        // Kind 2, 20 cm: 0.2 x 2.5 = 0.5.
        {"heavy", b + "  270" + b + "   20" + b},
        // Kind 3, 12 cm: 0.12 x 1.0.
        {"light", b + "  270" + b + "   12" + b},
        // Kind 0, 8 cm: the light rule, 0.08.
        {"thin clay", b + "  100" + b + "    8" + b},
        // Kind 1, 19 cm: f j = 0.15; 0.85 x 0.19 x 0.6 + 0.11 + 0.15 x
        // 0.19 x 2.2 = 0.0969 + 0.11 + 0.0627 = 0.2696.
        {"gas concrete", b + "  270" + b + "   19" + b},
        // Kind 6, 45 cm: 0.85 x 0.45 x 0.5 + 0.11 + 0.15 x 0.45 x 2.2 +
        // 0.015 x 1 x 2.2 = 0.19125 + 0.11 + 0.1485 + 0.033 = 0.48275.
        {"thick masonry", b + "  300" + b + "   45" + b},
        // Kind 4, 15 cm: 0.15 x 1.2 = 0.18.
        {"panel kind", b + "  250" + b + "   15" + b},
    };
    // g + 0.0005 on a half (0.5005, 0.1205, 0.0805 in single precision)
    // rounds as its nearest binary value lies: 0.501, 0.120, 0.080.
    const std::string weights[] = {"0.501" + b + "  1.351", "0.120" + b + "  0.325", "0.080" + b + "  0.080",
                                   "0.270" + b + "  0.729", "0.483" + b + "  1.450", "0.181" + b + "  0.451"};
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        const std::size_t at = prn.find(rows[k].cells);
        ASSERT_NE(at, std::string::npos) << rows[k].name << "\n" << prn;
        const std::size_t g = at + rows[k].cells.size() + 15;  // past the type text and its rule
        EXPECT_EQ(prn.substr(g, weights[k].size()), weights[k]) << rows[k].name << "\n" << prn;
    }
    // The 20 cm wall type of the library keeps the library's own 0.300.
    EXPECT_NE(prn.find(b + "  270" + b + "   20" + b + "Brick         " + b + "0.300" + b + "  0.810" + b), std::string::npos) << prn;
    // A type the program has no name for takes the first name of the
    // library's second name list, the wall types' thickness texts: the
    // first type's 20 followed by " cm".
    EXPECT_NE(prn.find(b + "  270" + b + "   15" + b + "20 cm         " + b), std::string::npos) << prn;
}

}  // namespace
}  // namespace dralip::test
