// The web (side-face) bars of a deep beam: the row count from the depth and
// the least area, and the diameter search from the first stirrup diameter
// (8 mm or more) of the beam bar list, scored k^1.2 · ap per pair.

#include <string>

#include <gtest/gtest.h>

#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "virmon/design/beam_design.h"

namespace {

using virmon::BeamDesign;

// Beam bars 6, 8, 10, 12, 14, 16 mm (the first stirrup row is row 2, 8 mm);
// web bars from 60 cm depth, 25 cm apart; no TS500 least area.
class BeamWebBarsTest : public ::testing::Test {
protected:
    void SetUp() override {
        BeamDesign = virmon::BeamDesignState{};
        model::BarLibraries = model::BarLibraryState{};
        auto& bars = model::BarLibraries;
        const double beam[] = {6, 8, 10, 12, 14, 16};
        for (int k = 0; k < 6; ++k) bars.BarTable[2][k + 1] = static_cast<float>(beam[k]);
        bars.BarGroupCount[2] = 6;
        bars.BarGroupFrom8[2] = 2;
        bars.BarGroupFrom12[2] = 4;
        BeamDesign.Options.WebBarDepthLimit = 60;
        BeamDesign.Options.WebBarSpacing = 25;
        engineering::SectionDesign.Ts500Rules = 0;
    }
    void TearDown() override {
        model::BarLibraries = model::BarLibraryState{};
        BeamDesign = virmon::BeamDesignState{};
    }
};

// hmax = 90, c = 3: s0 = 25 (deeper than 60); n = (Int(84 / 25) - 1) x 2 = 4,
// and Int(84 / 3) = 28 > 25 gives n = 6. Aq = 0.08 x 25 = 2.0 cm².
TEST_F(BeamWebBarsTest, RowsAndDiameterByCase) {
    const struct {
        const char* what;
        double minDiameter, spanAs;
        double n, d;
    } cases[] = {
        // First diameter not below 10: 10 mm; Ap = 6 x 0.00785 x 100 = 4.71 >= 2.0: kept.
        {"enough", 10, 25, 6, 10},
        // First diameter 6 mm: Ap = 6 x 0.00785 x 36 = 1.70 < 2.0, so the search
        // runs from the first stirrup row: 8 mm: ap = 1.0048, k = Int(1.99 /
        // 1.0048) + 1 = 2, s = 84 / 3 = 28 > 25 so k = (3 - 1) x 2 = 4; score
        // 4^1.2 x 1.0048 = 5.30; 10 mm: k = 4, score 4^1.2 x 1.57 = 8.29; the
        // larger ones score more. 4 pairs of 8 mm. (6 mm, which the list holds
        // before the stirrup rows, would score 4^1.2 x 0.5652 = 2.98.)
        {"from the stirrup rows", 6, 25, 8, 8},
        // A beam of 50 cm: below the depth limit, no web bars (the first
        // usable diameter stays).
        {"shallow", 10, 25, 0, 10},
    };
    for (const auto& c : cases) {
        BeamDesign.Options.MinWebBarDiameter = c.minDiameter;
        const double h = std::string(c.what) == "shallow" ? 50 : 90;
        double n = -1, d = -1;
        virmon::ChooseBeamWebBars(25, h, 3, c.spanAs, 0, n, d);
        EXPECT_EQ(n, c.n) << c.what;
        EXPECT_EQ(d, c.d) << c.what;
    }
}

}  // namespace
