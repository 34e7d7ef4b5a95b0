#include "virmon/design/slab_design.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/settings/viewer_settings.h"

namespace {

using D = model::SlabDesignRecord;
using virmon::SlabDesign;

// Slab 1: a two-way solid slab 12 cm thick; slab bars 8, 10, 12 mm; slab
// steel of class 4 (4200) unless a case says otherwise.
class SlabDesignTest : public ::testing::Test {
protected:
    void SetUp() override {
        SlabDesign = virmon::SlabDesignState{};
        model::BarLibraries = model::BarLibraryState{};
        model::Model = model::ProjectModel{};
        model::Settings = model::ViewerSettings{};
        common::Materials = common::MaterialState{};
        engineering::SectionDesign = engineering::SectionDesignState{};
        auto& bars = model::BarLibraries;
        bars.BarTable[1][1] = 8;
        bars.BarTable[1][2] = 10;
        bars.BarTable[1][3] = 12;
        bars.BarGroupCount[1] = 3;
        common::Materials.SteelClassStrength[1] = 2200;
        common::Materials.SteelClassStrength[4] = 4200;
        model::FloorEntry& e = model::Model.FloorTable[1];
        e.Number = 1001;
        e.V2 = 12;
        SlabDesign.Work.Slab = 1;
        SlabDesign.Work.SteelClass = 4;
        SlabDesign.Options.SlabSteelClass = 4;
    }
};

TEST_F(SlabDesignTest, MainBarsOfTheWorkedCase) {
    double d1 = 0, d2 = 0, s = 0;
    // 3.93 cm²/m: 8 mm straight and bent, each at 25 cm (pitch 12.5).
    virmon::ChooseMainBars(3.93, 1, 1, 0, 4.0, 20, 0, d1, d2, s);
    EXPECT_EQ(d1, 8);
    EXPECT_EQ(d2, 8);
    EXPECT_EQ(s, 25);
    // Straight bars only: 8 at 12, or 10 with spacings rounded down to 5 cm.
    virmon::ChooseMainBars(3.93, 1, 1, 1, 4.0, 20, 0, d1, d2, s);
    EXPECT_EQ(d2, 0);
    EXPECT_EQ(s, 12);
    model::Settings.DosDonAra5cm = 1;
    virmon::ChooseMainBars(3.93, 1, 1, 1, 4.0, 20, 0, d1, d2, s);
    EXPECT_EQ(s, 10);
}

TEST_F(SlabDesignTest, NoFullChoiceForWideSpacingWithoutTheFlag) {
    double d1 = 0, d2 = 0, s = 0;
    virmon::ChooseMainBars(2.0, 0, 1, 0, 4.0, 20, 0, d1, d2, s);
    EXPECT_EQ(d1, 8);
    EXPECT_EQ(d2, 0);
    EXPECT_EQ(s, 20);
}

TEST_F(SlabDesignTest, NoBentBarsWhenTheSlabIsThickForItsSpan) {
    double d1 = 0, d2 = 0, s = 0;
    // 8 x 12 / 100 = 0.96 m exceeds the clear span 0.9 m.
    virmon::ChooseMainBars(3.93, 1, 1, 0, 0.9, 20, 0, d1, d2, s);
    EXPECT_EQ(d2, 0);
}

TEST_F(SlabDesignTest, SupportMinimumsByCase) {
    SlabDesign.Options.OneWaySupportRatio = 0.6;
    D& d = SlabDesign.Work.Design;
    d.Set(D::AsySpan, 3.0f);
    virmon::RaiseSupportSteelByCase(1, 0, 1);
    EXPECT_FLOAT_EQ(d.Get(D::AsxLeft), 1.8f);
    EXPECT_FLOAT_EQ(d.Get(D::AsxRight), 1.8f);
    d = D{};
    d.Set(D::AsySpan, 1.0f);
    virmon::RaiseSupportSteelByCase(1, 0, 1);
    EXPECT_FLOAT_EQ(d.Get(D::AsxLeft), 1.65f);
    // Case 4 (free second edge) raises only the first support.
    d = D{};
    d.Set(D::AsySpan, 3.0f);
    virmon::RaiseSupportSteelByCase(1, 4, 1);
    EXPECT_FLOAT_EQ(d.Get(D::AsxLeft), 1.8f);
    EXPECT_FLOAT_EQ(d.Get(D::AsxRight), 0.0f);
    // Plain steel: 2.5; a ribbed or panel type is never raised.
    SlabDesign.Work.SteelClass = 1;
    SlabDesign.Options.SlabSteelClass = 1;
    d = D{};
    virmon::RaiseSupportSteelByCase(1, 0, 1);
    EXPECT_FLOAT_EQ(d.Get(D::AsxLeft), 2.5f);
    model::Model.FloorTable[1].V13 = 105;
    d = D{};
    virmon::RaiseSupportSteelByCase(1, 0, 1);
    EXPECT_FLOAT_EQ(d.Get(D::AsxLeft), 0.0f);
}

// The support minimum follows the project's slab steel class, not the class
// the slab in work takes from its own material: 4200 > 3000 gives 1.65
// (1.33 with meshes), 2200 gives 2.5, whatever the work class; with no slab
// class the beam and column class stands for it.
TEST_F(SlabDesignTest, SupportMinimumOfTheSlabSteelClass) {
    SlabDesign.Options.OneWaySupportRatio = 0.6;
    const struct {
        std::int32_t slabClass, workClass, beamColumnClass, meshes;
        float minimum;
    } cases[] = {
        {4, 1, 0, 0, 1.65f}, {1, 4, 0, 0, 2.5f}, {4, 1, 0, 1, 1.33f}, {0, 4, 1, 0, 2.5f}, {0, 1, 4, 0, 1.65f},
    };
    for (const auto& c : cases) {
        SlabDesign.Options.SlabSteelClass = c.slabClass;
        SlabDesign.Work.SteelClass = c.workClass;
        common::Materials.BeamColumnSteelClass = c.beamColumnClass;
        SlabDesign.Options.MeshInUse = c.meshes;
        D& d = SlabDesign.Work.Design;
        d = D{};
        d.Set(D::AsySpan, 1.0f);  // 0.6 x 1.0 = 0.6, below every minimum
        virmon::RaiseSupportSteelByCase(1, 0, 1);
        EXPECT_FLOAT_EQ(d.Get(D::AsxLeft), c.minimum) << c.slabClass << " " << c.workClass;
        EXPECT_FLOAT_EQ(d.Get(D::AsxRight), c.minimum) << c.slabClass << " " << c.workClass;
    }
}

TEST_F(SlabDesignTest, TopBarSpacingLimitOfTwiceTheThickness) {
    model::Settings.DOSMONMAXARA = "2 x D";
    double d = 0, s = 0;
    virmon::ChooseTopBars(0.5, d, s);
    EXPECT_EQ(d, 8);
    EXPECT_EQ(s, 24);
    virmon::ChooseTopBars(0.005, d, s);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(s, 0);
}

TEST_F(SlabDesignTest, DistributionBarsOnlyUnderTheNationalCode) {
    double d = 0, s = 0;
    common::Materials.DesignCodeIndex = 3;
    virmon::ChooseDistributionBars(5, d, s, 18);
    EXPECT_EQ(d, 8);
    EXPECT_EQ(s, 18);
    common::Materials.DesignCodeIndex = 0;
    // One fifth of 5 cm²/m: 8 mm at 50 cm, capped at 18.
    virmon::ChooseDistributionBars(5, d, s, 18);
    EXPECT_EQ(d, 8);
    EXPECT_EQ(s, 18);
}

}  // namespace

namespace {

class RibTest : public SlabDesignTest {
protected:
    void SetUp() override {
        SlabDesignTest::SetUp();
        model::BarLibraries.BarTable[1][4] = 14;
        model::BarLibraries.BarGroupCount[1] = 4;
    }
};

TEST_F(RibTest, RibBarsOfTheWorkedCase) {
    double d1 = 0, d2 = 0;
    std::int32_t c1 = 0, c2 = 0;
    // 1.5 cm² per rib: 10 mm gives kmax 3, and two bars (1.57) suffice.
    virmon::ChooseRibBars(1.5, 100, 5, 30, d1, c1, d2, c2);
    EXPECT_EQ(d1, 10);
    EXPECT_EQ(c1, 2);
    EXPECT_EQ(c2, 0);
    // 2.0 cm²: 2 + 1 bars of 10 mm.
    virmon::ChooseRibBars(2.0, 100, 5, 30, d1, c1, d2, c2);
    EXPECT_EQ(c1, 2);
    EXPECT_EQ(c2, 1);
    // One diameter kept: never a second group.
    SlabDesign.Options.SlabBarOptions = 2;
    virmon::ChooseRibBars(2.0, 100, 5, 30, d1, c1, d2, c2);
    EXPECT_EQ(c2, 0);
    SlabDesign.Options.SlabBarOptions = 0;
    // A span shorter than 8 % of the thickness puts all bars in one group.
    virmon::ChooseRibBars(2.0, 100, 2.0, 30, d1, c1, d2, c2);
    EXPECT_EQ(c1, 3);
    EXPECT_EQ(c2, 0);
}

TEST_F(RibTest, StirrupsExtrasAndFlange) {
    double d = 0, s = 0;
    virmon::ChooseRibStirrups(0, 20, d, s);
    EXPECT_EQ(d, 8);
    EXPECT_EQ(s, 20);
    virmon::ChooseRibStirrups(0, 12, d, s);
    EXPECT_EQ(s, 12);
    std::int32_t n = 0;
    virmon::ChooseRibExtras(1.0, d, n);
    EXPECT_EQ(d, 12);
    EXPECT_EQ(n, 1);
    virmon::ChooseRibExtras(100, d, n);
    EXPECT_EQ(d, 14);
    EXPECT_EQ(n, static_cast<std::int32_t>(std::nearbyint(100 / (196 / 127.3))));
    double code = 0;
    virmon::ChooseFlangeBars(0, 0, code, s);
    EXPECT_EQ(code, 8);
    EXPECT_EQ(s, 20);
}

}  // namespace
