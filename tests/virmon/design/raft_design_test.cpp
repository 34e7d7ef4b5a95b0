#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/design/foundation_design.h"
#include "virmon/design/slab_design.h"

namespace virmon::test {
namespace {

using RR = model::RaftRecord;
using RD = model::RaftDesignRecord;

// Foundation bars 8 .. 20 (the least of 10 mm or more: 10); slab bars 8,
// 10, 12; largest spacing 20 cm or 1.5 x the thickness; least spacing 7 cm,
// least span for bent-up bars 1 m; C20 / S420.
class RaftDesignTest : public ::testing::Test {
protected:
    testing_support::TempFolder dir;

    void SetUp() override {
        FoundationDesign = FoundationDesignState{};
        SlabDesign = SlabDesignState{};
        model::Model = model::ProjectModel{};
        model::Options = model::OptionsState{};
        model::BarLibraries = model::BarLibraryState{};
        common::Materials = common::MaterialState{};
        engineering::SectionDesign = engineering::SectionDesignState{};
        auto& bars = model::BarLibraries;
        const float d4[] = {8, 10, 12, 14, 16, 20};
        for (int i = 1; i <= 6; ++i) bars.BarTable[4][i] = d4[i - 1];
        bars.BarGroupCount[4] = 6;
        bars.BarGroupFrom10[4] = 2;
        bars.BarTable[1][1] = 8;
        bars.BarTable[1][2] = 10;
        bars.BarTable[1][3] = 12;
        bars.BarGroupCount[1] = 3;
        SlabDesign.Options.MaxSlabBarSpacing = 20;
        SlabDesign.Options.MaxSpacingFactor = 1.5;
        auto& m = common::Materials;
        m.ConcreteClassStrength[3] = 200;
        m.SteelClassStrength[2] = 4200;
        m.FoundationConcreteClass = 3;
        m.FoundationSteelClass = 2;
        m.ConcreteMaterialFactor = m.CurrentConcreteFactor = 1.5f;
        m.SteelMaterialFactor = m.CurrentSteelFactor = 1.15f;
    }
    void TearDown() override { rt::Files.CloseAll(); }

    // Two strips 5 x 4 m side by side in X, 60 cm thick.
    void TwoStrips(double supportMoment, int codeX1 = 0) {
        RR r[3];
        RD d[3];
        for (int i = 1; i <= 2; ++i) {
            model::SlabFoundationEntry& e = model::Model.SlabFoundationTable[i];
            e.Label = "R" + std::to_string(i);
            e.V1 = 60;
            e.V2 = 1;
            r[i].Set(RR::LengthX, 5.0f);
            r[i].Set(RR::LengthY, 4.0f);
            d[i].Set(RD::MomentSpanX, 3.0f);
            d[i].Set(RD::MomentSpanY, 2.0f);
        }
        r[1].Set(RR::NeighbourX2, std::int16_t{2});
        r[2].Set(RR::NeighbourX1, std::int16_t{1});
        r[1].Set(RR::SupportCodeX, static_cast<std::int16_t>(codeX1));
        r[1].Set(RR::FeaResultMark, 1.0f);
        d[1].Set(RD::MomentRight, static_cast<float>(supportMoment));
        d[2].Set(RD::MomentLeft, static_cast<float>(supportMoment));
        rt::Files.CloseAll();
        rt::Open(model::RaftFileNo, dir.File("P.RHE"), rt::OpenMode::Random, 150);
        rt::Open(model::RaftDesignFileNo, dir.File("P.RMX"), rt::OpenMode::Random, 170);
        for (int i = 1; i <= 2; ++i) {
            rt::Put(model::RaftFileNo, i, r[i]);
            rt::Put(model::RaftDesignFileNo, i, d[i]);
        }
    }
    static RD Read(int i) {
        RD d;
        rt::Get(model::RaftDesignFileNo, i, d);
        return d;
    }
};

TEST_F(RaftDesignTest, MeshChoices) {
    struct Case {
        double A;
        int continuity;
        double Lc;
        int bentOption;
        double d, s, d2;
    };
    const Case cases[] = {
        {5, 1, 5, 0, 10, 30, 10},    // 10 at 15, alternating bent-up bars: pairs at 30
        {5, 1, 4, 0, 10, 15, 0},     // a span below 8 x 0.60 m: straight at the single spacing
        {5, 1, 0.5, 0, 10, 15, 0},   // below the least span for bent-up bars
        {5, 1, 5, 2, 10, 15, 0},     // bent-up bars not allowed in foundations
        {0, 0, 5, 0, 10, 20, 0},     // nothing to carry, not continuous: the slab bar at 20
        {0, 1, 5, 0, 10, 40, 10},    // continuous: the least bar at the largest spacing
        {20, 0, 5, 0, 20, 30, 20},   // only the last bar reaches 7 cm (15)
    };
    for (const Case& c : cases) {
        FoundationDesign.Options.BentBarOption = c.bentOption;
        double d = -1, s = -1, d2 = -1;
        ChooseRaftMesh(c.A, c.continuity, c.Lc, 60, 20, d, s, d2);
        EXPECT_EQ(d, c.d) << c.A << ' ' << c.Lc;
        EXPECT_EQ(s, c.s) << c.A << ' ' << c.Lc;
        EXPECT_EQ(d2, c.d2) << c.A << ' ' << c.Lc;
    }
}

TEST_F(RaftDesignTest, SupportBarChoices) {
    struct Case {
        double Aa, d, s;
    };
    for (const Case c : {Case{0.005, 0, 0}, Case{3, 10, 26}, Case{20, 20, 15}, Case{40, 20, 10}}) {
        double d = -1, s = -1;
        ChooseRaftSupportBars(c.Aa, d, s);
        EXPECT_EQ(d, c.d) << c.Aa;
        EXPECT_EQ(s, c.s) << c.Aa;
    }
    // A spacing above the largest support-bar spacing is cut to it.
    double d = 0, s = 0;
    ChooseRaftSupportBars(1, d, s);
    EXPECT_EQ(d, 10);
    EXPECT_EQ(s, 30);
}

TEST_F(RaftDesignTest, SupportBarsWhereTheContinuousBarsFallShort) {
    // 30 t·m at the shared support needs 18.07 cm2/m; the X bent-up bars of
    // both strips (16 at 36: 5.59 each) leave 6.90 for strip 1: 12 at 16.
    // Strip 2 then counts strip 1's support bars as well and needs none.
    TwoStrips(30);
    DesignRafts(0);
    const RD a = Read(1), b = Read(2);
    EXPECT_EQ(a.Get(RD::XStraightDia), 16);
    EXPECT_EQ(a.Get(RD::XStraightSpacing), 36);
    EXPECT_EQ(a.Get(RD::XBentDia), 16);
    EXPECT_EQ(a.Get(RD::XBentSpacing), 36);
    EXPECT_EQ(a.Get(RD::XArrangement), 1);
    EXPECT_NEAR(a.Get(RD::SteelRight), 12 * 100 * 55 / (4200 / 1.15), 1e-3);
    EXPECT_EQ(a.Get(RD::XRightAddDia), 12);
    EXPECT_EQ(a.Get(RD::XRightAddSpacing), 16);
    EXPECT_EQ(b.Get(RD::XLeftAddDia), 0);
    EXPECT_EQ(b.Get(RD::XLeftAddSpacing), 0);
    // The finite-element mark of record 1 turns from 1 into 2.
    RR r;
    rt::Get(model::RaftFileNo, 1, r);
    EXPECT_EQ(r.Get(RR::FeaResultMark), 2.0f);
}

TEST_F(RaftDesignTest, EnoughContinuousBarsOrCodeSixGiveNoSupportBars) {
    TwoStrips(12);
    DesignRafts(0);
    EXPECT_EQ(Read(1).Get(RD::XRightAddDia), 0);
    TwoStrips(30, 6);
    DesignRafts(0);
    EXPECT_EQ(Read(1).Get(RD::XRightAddDia), 0);
    EXPECT_EQ(Read(1).Get(RD::XRightAddSpacing), 0);
}

TEST_F(RaftDesignTest, LongStripGetsAPlainMeshAndOneStripAloneIsDesigned) {
    TwoStrips(0);
    RR r;
    rt::Get(model::RaftFileNo, 2, r);
    r.Set(RR::LengthX, 10.0f);
    rt::Put(model::RaftFileNo, 2, r);
    DesignRafts(2);
    const RD b = Read(2);
    EXPECT_EQ(b.Get(RD::XArrangement), 2);
    EXPECT_EQ(b.Get(RD::XStraightDia), 10);
    EXPECT_EQ(b.Get(RD::XStraightSpacing), 20);
    EXPECT_EQ(b.Get(RD::XBentDia), 0);
    EXPECT_EQ(b.Get(RD::SteelSpanX), 0.0f);
    // Strip 1 was not designed.
    EXPECT_EQ(Read(1).Get(RD::XStraightDia), 0);
    EXPECT_EQ(Read(1).Get(RD::SteelSpanX), 0.0f);
    // With a support moment the support bars turn the plain mesh into 1.
    TwoStrips(12);
    rt::Put(model::RaftFileNo, 2, r);
    DesignRafts(2);
    EXPECT_EQ(Read(2).Get(RD::XArrangement), 1);
    EXPECT_GT(Read(2).Get(RD::XLeftAddDia), 0);
}

TEST_F(RaftDesignTest, APlainMeshKeepsItsSpacingForTheSecondBars) {
    // Bent-up bars not allowed (bit value 2): the X span's least steel
    // 0.002 x 100 x 55 = 11 cm2/m; 10 mm: Int(78.5/11) = 7, 12 mm: 10,
    // 14 mm: 13 (all below 15), 16 mm: Int(201.1/11) = 18 -> 16 at 18, no
    // second bar, and the second-bar spacing is the same 18 cm.
    FoundationDesign.Options.BentBarOption = 2;
    TwoStrips(0);
    DesignRafts(0);
    const RD a = Read(1);
    EXPECT_NEAR(a.Get(RD::SteelSpanX), 11.0, 1e-3);
    EXPECT_EQ(a.Get(RD::XStraightDia), 16);
    EXPECT_EQ(a.Get(RD::XStraightSpacing), 18);
    EXPECT_EQ(a.Get(RD::XBentDia), 0);
    EXPECT_EQ(a.Get(RD::XBentSpacing), 18);
    EXPECT_EQ(a.Get(RD::XArrangement), 2);
    // The strip longer than twice its width keeps its second bars cleared.
    RR r;
    rt::Get(model::RaftFileNo, 2, r);
    r.Set(RR::LengthX, 10.0f);
    rt::Put(model::RaftFileNo, 2, r);
    DesignRafts(2);
    EXPECT_EQ(Read(2).Get(RD::XBentSpacing), 0);
}

}  // namespace
}  // namespace virmon::test
