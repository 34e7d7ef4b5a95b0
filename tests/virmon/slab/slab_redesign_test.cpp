// The slab redesign at the current thickness: the solid and rib bar
// choices, the support bars shared with a neighbour and the shell branch,
// hand-worked from their formulas; and the redesign of the demo's slabs
// read through the real readers.

#include "virmon/slab/slab_redesign.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "common/helpers/axis_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/slab_design.h"
#include "virmon/slab/slab_shell_design.h"
#include "virmon/slab/slab_support_bars.h"

namespace {

using D = model::SlabDesignRecord;
using F = model::SlabResultRecord;
using virmon::SlabDesign;

// Slab bars 8, 10, 12 (and 14 where a case adds it); least straight and
// bent 8, least rib bar 10, least support bar 8, least spacing 7 cm, bent
// bars from a 1 m clear span.
class SlabRedesignTest : public ::testing::Test {
protected:
    void SetUp() override {
        SlabDesign = virmon::SlabDesignState{};
        model::BarLibraries = model::BarLibraryState{};
        model::Model = model::ProjectModel{};
        common::Materials = common::MaterialState{};
        common::Axes = common::AxisState{};
        engineering::SectionDesign = engineering::SectionDesignState{};
        virmon::BeamDesign = virmon::BeamDesignState{};
        Bars({8, 10, 12});
        auto& o = SlabDesign.Options;
        o.MinMainDiameter = 8;
        o.MinBentDiameter = 8;
        o.MinRibBarDiameter = 10;
        o.MinExtraDiameter = 8;
        o.MinBarSpacing = 7;
        o.MinBentSpan = 1;
        o.SlabBarOptions = 0;
        o.MeshInUse = 0;
    }
    void TearDown() override { rt::CloseAll(); }
    static void Bars(std::initializer_list<float> list) {
        auto& b = model::BarLibraries;
        int k = 0;
        for (float d : list) b.BarTable[1][++k] = d;
        b.BarGroupCount[1] = k;
    }
};

TEST_F(SlabRedesignTest, SolidBarsByTheirFormula) {
    struct Case {
        const char* what;
        double A;
        bool bearing, continuous, nonBeam;
        double clear;
        int switches;
        double straight, bent, spacing;
    } cases[] = {
        // Int(128 / 1.273 / 3.93) = 25, halved 12.5 for the two sets: 8 and 8 at 25.
        {"straight and bent", 3.93, true, true, false, 4.0, 0, 8, 8, 25},
        // Int(64 / 1.273 / 3.93) = 12.
        {"no bent bars by the switch", 3.93, true, true, false, 4.0, 1, 8, 0, 12},
        {"no bent bars on a short span", 3.93, true, true, false, 0.9, 0, 8, 0, 12},
        {"not a bearing direction", 3.93, false, true, false, 4.0, 0, 8, 0, 20},
        // No area and not continuous: s0 = 20, the search does not run.
        {"no area, not continuous", 0, true, false, false, 4.0, 0, 8, 0, 20},
        // A wall edge leaves out 8: 10 and 10, Int(200 / 1.273 / 3.93) = 39, halved 19.5.
        {"wall edge", 3.93, true, true, true, 4.0, 0, 10, 10, 39},
        // 20 cm²/m: 2.5, 3.5 and 5.5 cm all under 7; the last diameter at 5.5, stored 11.
        {"nothing fits", 20, true, true, false, 4.0, 0, 12, 12, 11},
    };
    for (const Case& c : cases) {
        SlabDesign.Options.SlabBarOptions = c.switches;
        const virmon::SolidBarChoice b = virmon::SlabSolidBars(c.A, c.bearing, c.continuous, c.nonBeam, c.clear, 12, 20);
        EXPECT_EQ(b.Straight, c.straight) << c.what;
        EXPECT_EQ(b.Bent, c.bent) << c.what;
        EXPECT_EQ(b.Spacing, c.spacing) << c.what;
    }
}

TEST_F(SlabRedesignTest, RibBarsByTheirFormula) {
    Bars({8, 10, 12, 14});
    struct Case {
        const char* what;
        double A, clear;
        int switches, system;
        double d;
        int straight, bent;
    } cases[] = {
        // 2 x 0.7855 = 1.571 >= 1.5.
        {"two straight 10", 1.5, 4.0, 0, 0, 10, 2, 0},
        // Three bars of 10: two straight, one bent, 2.356.
        {"three of 10", 2.3, 4.0, 0, 0, 10, 2, 1},
        // 10 and 12 stop at three bars (3.39 < 4); 14 is the last: 2 + 1 of 4.62.
        {"the last diameter", 4.0, 4.0, 0, 0, 14, 2, 1},
        // Beyond 20 bars of 14: n = CInt(40 / 1.5397) = 26, 13 straight and 13 bent.
        {"beyond the table", 40, 4.0, 0, 0, 14, 13, 13},
        // 0.08 x 32 = 2.56 m over a 2 m clear span: the bent bar becomes straight.
        {"thick for its span", 2.3, 2.0, 0, 0, 10, 3, 0},
        {"no bent bars in ribs", 2.3, 4.0, 2, 0, 10, 3, 0},
        {"precast panel system", 2.3, 4.0, 0, 5, 10, 3, 0},
    };
    for (const Case& c : cases) {
        SlabDesign.Options.SlabBarOptions = c.switches;
        const virmon::RibBarChoice b = virmon::SlabRibBars(c.A, 32, c.system, c.clear);
        EXPECT_EQ(b.Diameter, c.d) << c.what;
        EXPECT_EQ(b.Straight, c.straight) << c.what;
        EXPECT_EQ(b.Bent, c.bent) << c.what;
        EXPECT_EQ(b.TopDiameter, 10) << c.what;
        // The smallest bar at h / 2 = 16 cm.
        EXPECT_EQ(b.StirrupDiameter, 8) << c.what;
        EXPECT_EQ(b.StirrupSpacing, 16) << c.what;
    }
    // 50 cm: stirrups at 20.
    EXPECT_EQ(virmon::SlabRibBars(1.5, 50, 0, 4.0).StirrupSpacing, 20);
}

TEST_F(SlabRedesignTest, SupportBarChoices) {
    struct Case {
        const char* what;
        double N;
        bool ribbed;
        int mesh;
        double code, second;
    } cases[] = {
        // Int(64 / 1.273 / 3) = 16 >= 2 x 7.
        {"solid", 3.0, false, 0, 8, 16},
        {"less than 0.01", 0.005, false, 0, 0, 0},
        // 5, 7 and 11 cm are all under 14: the last diameter at 10.
        {"nothing fits", 10, false, 0, 12, 10},
        // One bar of 10 (0.786) is short of 1 cm², one of 12 (1.131) is not.
        {"rib", 1.0, true, 0, 12, 1},
        // A support mesh of 1 x 7 mm at 150 mm and 4 cm²/m: 3 / 4 = 0.75.
        {"support mesh", 3.0, false, 1, 1070, 15},
    };
    auto& lib = model::BarLibraries;
    lib.MeshCount = 2;
    lib.MeshLibrary[1] = model::MeshEntry{};
    lib.MeshLibrary[1].MeshName = "Q221";
    lib.MeshLibrary[1].MeshUsable = 1;
    lib.MeshLibrary[1].V10 = 2.21f;
    lib.MeshLibrary[2].MeshName = "TR 7/15";
    lib.MeshLibrary[2].MeshUsable = 1;
    lib.MeshLibrary[2].V10 = 4.0f;
    lib.MeshLibrary[2].BarsPerPlace2 = 1;
    lib.MeshLibrary[2].MeshDiameter2 = 7;
    lib.MeshLibrary[2].MeshSpacing2 = 150;
    for (const Case& c : cases) {
        SlabDesign.Options.MeshInUse = c.mesh;
        double code = -1, second = -1;
        virmon::ChooseSupportBars(c.N, c.ribbed, code, second);
        EXPECT_EQ(code, c.code) << c.what;
        EXPECT_EQ(second, c.second) << c.what;
    }
}

// Two solid slabs side by side in X; slab 1's second X support meets slab
// 2's first. The records live in temporary ".FLO" and ".DMX" files.
class SharedSupportTest : public SlabRedesignTest {
protected:
    testing_support::TempFolder dir;
    void SetUp() override {
        SlabRedesignTest::SetUp();
        rt::Open(model::SlabResultFileNo, dir.File("A.FLO"), rt::OpenMode::Random, 200);
        rt::Open(model::SlabDesignFileNo, dir.File("A.DMX"), rt::OpenMode::Random, 250);
        F r;
        r.Set(F::EdgeNeighbourSlab(2), std::int16_t{2});
        SlabDesign.Work.Result = r;
        SlabDesign.Work.Design.Set(D::MxRight, 1.0f);
        SlabDesign.Work.Design.Set(D::AsxRight, 3.0f);
        SlabDesign.Work.Design.Set(D::XMeshIndex, std::int16_t{2});
    }
    D Neighbour() {
        D n;
        rt::Get(model::SlabDesignFileNo, 2, n);
        return n;
    }
};

TEST_F(SharedSupportTest, OwnBarsWhenTheNeighbourHasNone) {
    // The neighbour's bent 8 at 40: 0.5027 x 100 / 40 = 1.257; need 3 - 1.257 = 1.743:
    // Int(64 / 1.273 / 1.743) = 28 >= 14.
    D n;
    n.Set(D::XBentDiameter, std::int16_t{8});
    n.Set(D::XBentSpacing, std::int16_t{40});
    rt::Put(model::SlabDesignFileNo, 2, n);
    virmon::DesignSlabSupportBars(1, 1);
    const D& d = SlabDesign.Work.Design;
    EXPECT_EQ(d.Get(D::XRightAddCode), 8);
    EXPECT_EQ(d.Get(D::XRightAddSpacing), 28);
    // Straight bars with additional bars over a support become arrangement 1.
    EXPECT_EQ(d.Get(D::XMeshIndex), 1);
    EXPECT_EQ(Neighbour().Get(D::XLeftAddCode), 0);
}

TEST_F(SharedSupportTest, TheNeighboursAdditionalBarsAreRedesignedInItsRecord) {
    // The neighbour carries 8 at 50 over the shared support (1.005): the need
    // is met by nothing else, so 3 is designed: Int(64 / 1.273 / 3) = 16.
    D n;
    n.Set(D::XLeftAddCode, std::int16_t{8});
    n.Set(D::XLeftAddSpacing, std::int16_t{50});
    for (int flag : {0, 1}) {
        rt::Put(model::SlabDesignFileNo, 2, n);
        SlabDesign.Work.Design.Set(D::XRightAddCode, std::int16_t{0});
        virmon::DesignSlabSupportBars(1, flag);
        EXPECT_EQ(SlabDesign.Work.Design.Get(D::XRightAddCode), 0) << flag;
        // The trials (write flag 0) never change the neighbour's record.
        EXPECT_EQ(Neighbour().Get(D::XLeftAddSpacing), flag == 1 ? 16 : 50) << flag;
    }
}

TEST_F(SharedSupportTest, RibbedAndSolidNeighboursByTheirFactors) {
    struct Case {
        const char* what;
        int ownRibs, theirRibs;
        int theirBent, theirBentSecond;
        int code, second;
    } cases[] = {
        // A ribbed neighbour (ribs 50 apart) beside this solid slab: f = 100 / 50
        // = 2; one bent 10 per rib gives 0.7855 x 2 x 1 = 1.571; need
        // 3 - 1.571 = 1.429: Int(64 / 1.273 / 1.429) = 35, capped at 33.
        {"ribbed neighbour", 0, 50, 10, 1, 8, 33},
        // This slab ribbed (ribs 50 apart) beside a solid one: f = 50 / 100;
        // bent 10 at 20 gives 0.7855 x 0.5 x 100 / 20 = 1.964; need 1.036:
        // one 10 (0.7855) is short, one 12 (1.131) is more.
        {"solid neighbour of a ribbed slab", 50, 0, 10, 20, 12, 1},
    };
    for (const Case& c : cases) {
        model::Model.FloorTable[1].V8 = static_cast<std::int16_t>(c.ownRibs);
        model::Model.FloorTable[2].V8 = static_cast<std::int16_t>(c.theirRibs);
        D n;
        n.Set(D::XBentDiameter, static_cast<std::int16_t>(c.theirBent));
        n.Set(D::XBentSpacing, static_cast<std::int16_t>(c.theirBentSecond));
        rt::Put(model::SlabDesignFileNo, 2, n);
        SlabDesign.Work.Design.Set(D::XRightAddCode, std::int16_t{0});
        SlabDesign.Work.Design.Set(D::XRightAddSpacing, std::int16_t{0});
        virmon::DesignSlabSupportBars(1, 1);
        EXPECT_EQ(SlabDesign.Work.Design.Get(D::XRightAddCode), c.code) << c.what;
        EXPECT_EQ(SlabDesign.Work.Design.Get(D::XRightAddSpacing), c.second) << c.what;
        EXPECT_EQ(Neighbour().Get(D::XLeftAddCode), 0) << c.what;
    }
}

TEST_F(SharedSupportTest, NoBarsWhenTheMomentIsZeroOrTheNeedIsMet) {
    SlabDesign.Work.Design.Set(D::MxRight, 0.0f);
    virmon::DesignSlabSupportBars(1, 1);
    EXPECT_EQ(SlabDesign.Work.Design.Get(D::XRightAddCode), 0);
    // The neighbour's bent 10 at 20 gives 3.93 over a need of 3.
    SlabDesign.Work.Design.Set(D::MxRight, 1.0f);
    D n;
    n.Set(D::XBentDiameter, std::int16_t{10});
    n.Set(D::XBentSpacing, std::int16_t{20});
    rt::Put(model::SlabDesignFileNo, 2, n);
    virmon::DesignSlabSupportBars(1, 1);
    EXPECT_EQ(SlabDesign.Work.Design.Get(D::XRightAddCode), 0);
    EXPECT_EQ(SlabDesign.Work.Design.Get(D::XMeshIndex), 2);
}

TEST(ShellForces, MembraneForcesByKind) {
    struct Case {
        const char* what;
        int kind;
        double a, f, across, along, meridional, hoop;
    } cases[] = {
        // A half sphere: R = a, phi = pi / 2: Nm = p R, Nh = p R.
        {"hemispherical dome", 3, 5, 1, 0, 0, 5, 5},
        // f = 0.5: R = 5 / sqrt(0.75) = 5.7735, z = R / 2, phi = 60 degrees.
        {"shallow dome", 3, 5, 0.5, 0, 0, 5.7735 / 1.5, 5.7735 * (1 / 1.5 - 0.5)},
        // hc = a = 4, alpha = 45 degrees: 4 / 2.5 and 4 / 1.
        {"cone of rise 100", 4, 4, 1, 0, 0, 1.6, 4},
        // a = 16 / 4 = 4, b = 20 / 2 = 10, f = 1: R = 4; Nh = 100 / 4 / 4.
        {"cylinder", 5, 0, 1, 16, 20, 4, 6.25},
        // f = 1.5: R = 5 / sqrt(1 - 0.25) = 5.7735 and z = 8.66 beyond R, so
        // phi = pi / 2 as for the half sphere: Nm = Nh = p R.
        {"dome beyond the half sphere", 3, 5, 1.5, 0, 0, 5.7735, 5.7735},
        // f = 2.5: no sphere through the edge; the half sphere R = a = 5.
        {"dome of twice its radius and more", 3, 5, 2.5, 0, 0, 5, 5},
    };
    for (const Case& c : cases) {
        const virmon::ShellEdgeForces n = virmon::ShellSlabForces(c.kind, 1.0, c.a, c.f, c.across, c.along);
        EXPECT_NEAR(n.Meridional, c.meridional, 1e-4) << c.what;
        EXPECT_NEAR(n.Hoop, c.hoop, 1e-4) << c.what;
    }
}

// A 10 x 10 m dome on the axes x = 0, 10 and y = 0, 10.
TEST_F(SlabRedesignTest, ShellRiseValuesAndLeastSteel) {
    common::Axes.XAxisTable[1].Coefficient2 = 0;
    common::Axes.XAxisTable[2].Coefficient2 = 10;
    common::Axes.YAxisTable[1].Coefficient2 = 0;
    common::Axes.YAxisTable[2].Coefficient2 = 10;
    model::Model.FloorCount = 1;
    model::FloorEntry& e = model::Model.FloorTable[1];
    e.Number = 1001;
    e.V2 = 10;
    e.V3 = 0.1f;
    e.V4 = 0.1f;
    e.V9 = 1001;
    e.V10 = 1002;
    e.V11 = 2001;
    e.V12 = 2002;
    auto& m = common::Materials;
    m.ConcreteClassStrength[2] = 250;
    m.SteelClassStrength[4] = 4200;
    m.CurrentConcreteClass = 2;
    m.CurrentSteelClass = 4;
    m.CurrentSteelFactor = 1.15f;
    // Limit state, γc = 1.5, γs = 1.15.
    m.DesignMethod = 1;
    m.CurrentConcreteFactor = 1.5f;
    ASSERT_EQ(common::ConcreteStrength(2), 250);
    ASSERT_EQ(common::MaterialFactor(5), 1.5f);
    ASSERT_EQ(common::SteelStrength(4), 4200);
    struct Case {
        int kind, rise, kept;
    } cases[] = {{3, 0, 60}, {3, 150, 150}, {3, 200, 200}, {3, 250, 250}, {4, 150, 100}, {5, 100, 100}};
    for (const Case& c : cases) {
        e.V5 = static_cast<std::int16_t>(c.kind);
        e.V8 = static_cast<std::int16_t>(c.rise);
        SlabDesign.Work.Design = D{};
        virmon::DesignShellSlab(1);
        EXPECT_EQ(e.V8, c.kept) << c.kind << " " << c.rise;
        const D& d = SlabDesign.Work.Design;
        EXPECT_TRUE(std::isfinite(d.Get(D::AsySpan))) << c.rise;
        // Small forces: at least the least ratio over the whole strip.
        EXPECT_GT(d.Get(D::AsxSpan), 0) << c.rise;
        EXPECT_GT(d.Get(D::AsySpan), 0) << c.rise;
        // fctd = 1.106·√250 / 1.5 = 11.658, fyd = 4200 / 1.15 = 3652.2,
        // ρmin = 0.8·11.658 / 3652.2 = 0.0025537: 0.0025537·100·10 = 2.554
        // cm²/m both ways, the forces of p = 1.4·0.1 + 1.6·0.1 = 0.3 t/m²
        // asking for far less.
        EXPECT_NEAR(d.Get(D::AsxSpan), 2.554, 0.001) << c.kind << " " << c.rise;
        EXPECT_NEAR(d.Get(D::AsySpan), 2.554, 0.001) << c.kind << " " << c.rise;
        EXPECT_EQ(d.Get(D::AsComp(3)), d.Get(D::AsxSpan));
        EXPECT_EQ(d.Get(D::MxSpan), 0);
    }
    // The bar choice for the area leaves bars in both directions.
}

}  // namespace
