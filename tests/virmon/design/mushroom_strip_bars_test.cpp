#include "virmon/design/mushroom_strip_bars.h"

#include <gtest/gtest.h>

#include "model/libraries/libraries.h"
#include "model/settings/viewer_settings.h"
#include "virmon/design/slab_design.h"

namespace {

using virmon::SlabDesign;

// Slab bars 8, 10, 12 mm; beam bars 12, 14, 16, 20 mm; the default options
// (special edge diameter 10, least spacing 7 cm, least bent span 1 m).
class MushroomStripBarsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SlabDesign = virmon::SlabDesignState{};
        model::BarLibraries = model::BarLibraryState{};
        model::Settings = model::ViewerSettings{};
        auto& bars = model::BarLibraries;
        const double slab[] = {8, 10, 12}, beam[] = {12, 14, 16, 20};
        for (int k = 0; k < 3; ++k) bars.BarTable[1][k + 1] = static_cast<float>(slab[k]);
        for (int k = 0; k < 4; ++k) bars.BarTable[2][k + 1] = static_cast<float>(beam[k]);
        bars.BarGroupCount[1] = 3;
        bars.BarGroupCount[2] = 4;
    }
};

TEST_F(MushroomStripBarsTest, SpanBarsByCase) {
    const struct {
        const char* what;
        double A, h, ln, smax;
        int slabBarOptions, fiveCm;
        double s, d, bent;
    } cases[] = {
        // Nothing to carry: 20 cm of the first slab bar not below 10 mm, even on a long span.
        {"no area", 0, 20, 6, 20, 0, 0, 20, 10, 0},
        // The first bar already gives 20 cm (78.55 / 3.9 = 20.1): one group, no 5 cm rounding.
        {"first bar wide", 3.9, 20, 6, 20, 0, 1, 20, 10, 0},
        // 10 mm at 13 cm (t = h = 12): straight and bent groups at 26 cm each.
        {"two groups", 6.0, 12, 4, 18, 0, 0, 26, 10, 10},
        {"two groups, 5 cm", 6.0, 12, 4, 18, 0, 1, 25, 10, 10},
        // One group by the option bit, and on a span below the least bent span.
        {"option bit", 6.0, 12, 4, 18, 1, 0, 13, 10, 0},
        {"short span", 6.0, 12, 0.9, 18, 0, 0, 13, 10, 0},
        // h = 50, ln = 3.5: 8 h / 100 = 4 > 3.5, the bent group is dropped and
        // the spacing halved back: 12 mm at 18 (10 mm gives 13 < t = 15).
        {"deep strip", 6.0, 50, 3.5, 20, 0, 0, 18, 12, 0},
        // Slab bars too close: the beam bars, 20 mm at 7 cm (14 in two groups).
        {"beam bars", 40, 15, 4, 20, 0, 0, 14, 20, 20},
        // Nothing reaches 7 cm: the last beam bar at the last spacing, 5 cm.
        {"no row", 60, 15, 4, 20, 0, 0, 10, 20, 20},
        // The largest spacing caps the walk's 18 cm of 10 mm (78.55 / 4.2).
        {"capped", 4.2, 20, 0.5, 15, 0, 0, 15, 10, 0},
    };
    for (const auto& c : cases) {
        SlabDesign.Options.SlabBarOptions = c.slabBarOptions;
        model::Settings.DosDonAra5cm = c.fiveCm;
        const virmon::StripSpanBars b = virmon::ChooseStripSpanBars(c.A, c.h, c.ln, c.smax);
        EXPECT_EQ(b.Spacing, c.s) << c.what;
        EXPECT_EQ(b.Diameter, c.d) << c.what;
        EXPECT_EQ(b.BentDiameter, c.bent) << c.what;
    }
}

TEST_F(MushroomStripBarsTest, ExtraBarsByCase) {
    const struct {
        const char* what;
        double v, h, s, d;
    } cases[] = {
        {"below 0.01", 0.009, 25, 0, 0},
        {"8 mm", 3.0, 25, 16, 8},                  // 50.27 / 3 = 16.8, at least 2 x 7
        {"at most 2 h", 0.5, 20, 40, 8},           // 100 -> 40
        {"beam bars", 10.0, 25, 15, 14},           // slab bars give 5, 7, 11; 12 mm 11, 14 mm 15
        {"no row", 100.0, 25, 5, 20},              // 20 mm at 3 cm, raised to 5
    };
    for (const auto& c : cases) {
        const virmon::StripBarPair p = virmon::ChooseStripExtraBars(c.v, c.h);
        EXPECT_EQ(p.Spacing, c.s) << c.what;
        EXPECT_EQ(p.Diameter, c.d) << c.what;
    }
    // Bars below the least strip extra diameter are passed over.
    SlabDesign.Options.MinStripExtraDiameter = 10;
    EXPECT_EQ(virmon::ChooseStripExtraBars(3.0, 25).Diameter, 10);
}

}  // namespace
