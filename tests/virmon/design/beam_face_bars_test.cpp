// The bars of a beam face: the count that covers the area split into two
// groups where the span allows it, the cantilever without steel, the least
// count of a wide beam and the crack-width loop, each worked by hand.

#include <cstdint>

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/design_services.h"
#include "virmon/rebar_options/option_values.h"

namespace {

using virmon::BeamDesign;

// Beam bars 8, 10, 12, 14, 16, 20 mm, the first of 12 mm row 3; one beam of
// b = 80, h = 50 alone on its line (no discontinuity); least diameters 12;
// no earthquake; one bar per metre of width (at least 2), wide from 100 cm.
// A 12 mm bar is 144 / 127.3 = 1.13119 cm².
// Lengths for L = 6 m: e = 600 / 5 - 50 = 70 (above the least 50), middle
// m = 600 - 140 - 100 = 360, which exceeds 600 / 3, h and 100: two groups.
// Spacing: n = As / a1 rounded; (80 - 5) / n above 15 is cut to 15, so the
// largest count is 75 / 15 = 5.
class BeamFaceBarsTest : public ::testing::Test {
protected:
    void SetUp() override {
        BeamDesign = virmon::BeamDesignState{};
        model::BarLibraries = model::BarLibraryState{};
        virmon::RebarOptionValues = virmon::RebarOptionValuesState{};
        auto& bars = model::BarLibraries;
        const double beam[] = {8, 10, 12, 14, 16, 20};
        for (int k = 0; k < 6; ++k) bars.BarTable[2][k + 1] = static_cast<float>(beam[k]);
        bars.BarGroupCount[2] = 6;
        bars.BarGroupFrom12[2] = 3;
        model::Model.BeamTable[1].Width = 80;
        model::Model.BeamTable[1].Depth = 50;
        model::Model.BeamTable[1].FaceOffset = 0;
        virmon::BeamLine.ChainFirst = virmon::BeamLine.ChainLast = 1;
        virmon::DesignSettings.GroundAccelerationCoefficient = 0;
        BeamDesign.Options.WidthPerBar = 100;
        virmon::RebarOptionValues.SecondStirrupMinWidth = 100;
        engineering::SectionDesign.MinDiameterOptionA = 0;
        engineering::SectionDesign.BeamCover = 3;
        auto& m = common::Materials;
        m.SteelClassStrength[4] = 4200;
        m.CurrentSteelClass = 4;
        m.CurrentSteelFactor = 1.15f;
    }
    void TearDown() override {
        model::BarLibraries = model::BarLibraryState{};
        BeamDesign = virmon::BeamDesignState{};
        virmon::RebarOptionValues = virmon::RebarOptionValuesState{};
        model::Model.BeamTable[1] = model::BeamEntry{};
    }
    struct Bars {
        std::int32_t U = -1, q = -1;
        double d1 = -1, d2 = -1;
    };
    static Bars Choose(double As, std::int32_t fixity = 0) {
        Bars r;
        virmon::ChooseBeamFaceBars(1, As, 0, 10, r.U, r.q, r.d1, r.d2, 6.0, fixity, 2);
        return r;
    }
};

TEST_F(BeamFaceBarsTest, CountsSplitIntoTwoGroupsByCase) {
    const struct {
        const char* what;
        std::int32_t oddSplit, fixity;
        double As, wide;
        std::int32_t U, q;
    } cases[] = {
        // 12 mm: 3 bars give 3.39, 4 give 4.52, both below 5.0; 5 bars
        // (5.66) split 2 + 3, or 3 + 2 with the other split.
        {"five, the larger group second", 0, 0, 5.0, 100, 2, 3},
        {"five, the larger group first", 1, 0, 5.0, 100, 3, 2},
        // 3 bars (3.39 >= 3.0) always split 2 + 1.
        {"three", 0, 0, 3.0, 100, 2, 1},
        {"three, other split", 1, 0, 3.0, 100, 2, 1},
        // A cantilever keeps one group: 3 bars of 12 mm.
        {"cantilever", 0, 3, 3.0, 100, 3, 0},
        // A cantilever without steel: two bars of the first diameter.
        {"cantilever without steel", 0, 4, 0.0, 100, 2, 0},
        // Wider than 60: at least 4 bars in the first group (the row below
        // 12 mm, 10 mm, is under the least step-down diameter 12).
        {"wide beam", 0, 0, 3.0, 60, 4, 1},
    };
    for (const auto& c : cases) {
        BeamDesign.Options.OddCountSplit = c.oddSplit;
        virmon::RebarOptionValues.SecondStirrupMinWidth = c.wide;
        const Bars r = Choose(c.As, c.fixity);
        EXPECT_EQ(r.U, c.U) << c.what;
        EXPECT_EQ(r.q, c.q) << c.what;
        EXPECT_EQ(r.d1, 12) << c.what;
        EXPECT_EQ(r.d2, 12) << c.what;
    }
}

// 2 + 1 bars of 12 mm for 3.0 cm², then the crack width: n = 3 in one row
// (3 x (1.2 + 2) = 9.6 <= 80), hc = 2 x 3 + 1.2 + 1 = 8.2, Ac = 80 x 8.2 =
// 656, A = 218.67, fsd = 4200 / 1.15 = 3652.2:
// w = 1.3e-5 x 0.7 x 3652.2 x (3 x 218.67)^0.333 = 0.28815 above 0.25, so
// the second group gets one more bar (q > 0 and U > q): n = 4, A = 164,
// provided 4.525 > 1.2 x 3.0, w = 0.033235 x 492^0.333 / 1.2 = 0.21819.
TEST_F(BeamFaceBarsTest, TheCrackWidthAddsBarsUntilTheLimit) {
    BeamDesign.Options.CrackWidthLimit = 0.25;
    const Bars r = Choose(3.0);
    EXPECT_EQ(r.U, 2);
    EXPECT_EQ(r.q, 2);
    EXPECT_NEAR(BeamDesign.CrackTensionArea, 656, 1e-9);
    // A limit of 0.2: 2 + 2 gives 0.21819, still above, and U > q fails, so
    // U = 3: n = 5, A = 131.2, w = 0.033235 x 393.6^0.333 / 1.2 = 0.20257,
    // above; then q = 3 (U = 3 > q = 2): n = 6,
    // w = 0.033235 x 328^0.333 / 1.2 = 0.19063 within the limit.
    BeamDesign.Options.CrackWidthLimit = 0.2;
    const Bars s = Choose(3.0);
    EXPECT_EQ(s.U, 3);
    EXPECT_EQ(s.q, 3);
    // No limit: the counts of the choice.
    BeamDesign.Options.CrackWidthLimit = 0;
    const Bars t = Choose(3.0);
    EXPECT_EQ(t.U, 2);
    EXPECT_EQ(t.q, 1);
}

}  // namespace
