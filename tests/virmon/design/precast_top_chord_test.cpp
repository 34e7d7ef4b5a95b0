// The buckling check of a precast panel's top chord under the construction
// load: the least top bar of the main direction and one main bar less per
// rib where the rest still carries the span area.

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "model/results/records.h"
#include "virmon/design/slab_design.h"

namespace {

using D = model::SlabDesignRecord;
using F = model::SlabResultRecord;
using virmon::SlabDesign;

// A panel 24 cm thick with ribs 60 cm apart spanning 5 m in Y (SpanMode 0),
// slab bars 8, 10, 12 mm, panel steel of 4200.
//   h' = 24 - 4 = 20; T = (0.125 x 0.6) x 5² / 40 x 100000 / 20 = 234.375 kgf;
//   lk = 0.7 x 20 = 14; fyd = 4200 / 1.15 = 3652.2.
//   8 mm: i2 = 0.64 / 16 = 0.04, λ = 350, ω = 2.5, A = 0.50275:
//     σ = 234.375 / 0.50275 x 350² x 2.5 x 3652.2 / (π² x 2100000) = 25157 > fyd;
//   10 mm: λ = 224, σ = 6595 > fyd;
//   12 mm: λ = 155.6, A = 1.13119, σ = 2208.6 < fyd: 12 mm.
// Main bars 10 mm, 4 per rib: 3 x 100 / 127.3 = 2.357 cm², no mesh in X.
class PrecastTopChordTest : public ::testing::Test {
protected:
    void SetUp() override {
        SlabDesign = virmon::SlabDesignState{};
        model::BarLibraries = model::BarLibraryState{};
        common::Materials = common::MaterialState{};
        auto& bars = model::BarLibraries;
        bars.BarTable[1][1] = 8;
        bars.BarTable[1][2] = 10;
        bars.BarTable[1][3] = 12;
        bars.BarGroupCount[1] = 3;
        common::Materials.SteelClassStrength[4] = 4200;
        SlabDesign.Options.PanelSteelClass = 4;
        SlabDesign.Work.SteelClass = 2;
        SlabDesign.Work.Result.Set(F::SpanY, 5.0f);
        v.Thickness = 24;
        v.RibSpacing = 60;
        v.SpanMode = 0;
    }
    void TearDown() override {
        SlabDesign = virmon::SlabDesignState{};
        model::BarLibraries = model::BarLibraryState{};
        common::Materials = common::MaterialState{};
    }
    virmon::SlabTableValues v;
};

TEST_F(PrecastTopChordTest, ChordBarAndOneMainBarLessByCase) {
    const struct {
        const char* what;
        float spanArea;
        std::int16_t top, count;
    } cases[] = {
        // 2.357 > 2.0: one main bar less per rib; the top bar rises to 12.
        {"bar less", 2.0f, 12, 3},
        // 2.357 < 2.5: the four bars stay.
        {"bars kept", 2.5f, 12, 4},
    };
    for (const auto& c : cases) {
        D& d = SlabDesign.Work.Design;
        d = D{};
        d.Set(D::YMountDiameter, std::int16_t{8});
        d.Set(D::YStraightCode, std::int16_t{10});
        d.Set(D::YStraightSpacing, std::int16_t{4});
        d.Set(D::AsySpan, c.spanArea);
        virmon::PrecastTopChordCheck(v);
        EXPECT_EQ(d.Get(D::YMountDiameter), c.top) << c.what;
        EXPECT_EQ(d.Get(D::YStraightSpacing), c.count) << c.what;
    }
}

}  // namespace
