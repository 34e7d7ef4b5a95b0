// The shear-wall panel design run on the demo project with its panel walls
// (a window in a panel, a retrofit panel of its own concrete): the ".SWX"
// records that mask 4 writes and the retrofit connection in ".KMX", dumped
// field by field and compared with a golden file
// (tests/fixtures/design/panels.SWX.txt; ZOV_UPDATE_GOLDEN=1 rewrites it);
// then the run's rules for panels without bars and the rod run's gate.

#include <sstream>
#include <string>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/end_section_area.h"
#include "engineering/design/member_section_state.h"
#include "engineering/design/section_design_state.h"
#include "platform/rt/convert.h"
#include "model/libraries/libraries.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/fea_model_file.h"
#include "golden_dump.h"
#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/panel_run.h"
#include "virmon/wall/basement_wall_design.h"

namespace virmon::test {
namespace {

using R = model::VerticalRebarRecord;
using K = model::BeamRebarRecord;
using C = model::VerticalMemberRecord;

class PanelRunTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelWalls = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        PanelRunWork = PanelRunState{};
        PanelRun = PanelRunOptions{};
        DesignSettings = DesignRunSettings{};
        // No survey of existing bars is left from an earlier project.
        model::ExistingRebar = model::ExistingRebarState{};
    }
    void TearDown() override {
        DesignSettings = DesignRunSettings{};
        StartupFixture::TearDown();
    }
    std::int32_t PanelBeam(std::int32_t n) {
        C swl;
        rt::Get(PanelFileNo, n, swl);
        return swl.Get(C::PanelLink);
    }
    // The panel whose beam stands in another material set than its columns.
    std::int32_t RetrofitPanel() {
        for (std::int32_t n = 1; n <= PanelRecords(); ++n) {
            const std::int32_t b = PanelBeam(n);
            model::BeamRecord beam;
            rt::Get(BeamFileNo, b, beam);
            if (FrameColumn(Model.BeamTable[b], beam.Get(model::BeamRecord::StartColumn))) return n;
        }
        return 0;
    }
};

std::string RodText(const K& k) {
    std::ostringstream out;
    out << " rods column " << k.Get(K::ColumnRibCount) << ' ' << k.Get(K::ColumnRodCount) << ' '
        << k.Get(K::ColumnRodDiameter) << ' ' << k.Get(K::ColumnRibLength) << ' ' << k.Get(K::ColumnRibGap)
        << " beam " << k.Get(K::BeamRibCount) << ' ' << k.Get(K::BeamRodCount) << ' ' << k.Get(K::BeamRodDiameter)
        << ' ' << k.Get(K::BeamRibLength) << ' ' << k.Get(K::BeamRibGap) << " bottom "
        << k.Get(K::BottomStraightCount) << 'x' << k.Get(K::BottomStraightDiameter);
    return out.str();
}

TEST_F(PanelRunTest, PanelRecordsMatchTheirGoldenDump) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GT(PanelRecords(), 0);
    ASSERT_GT(RetrofitPanel(), 0);
    // A retrofit project whose existing bars are on file (".MED").
    DesignSettings.RetrofitProject = 1;
    ResultFiles.ExistingRebarMode = 1;
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    ResultFiles.ExistingRebarMode = 0;
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    EXPECT_EQ(PanelRunWork.DesignedPanels, PanelRecords());
    EXPECT_EQ(PanelRunWork.RetrofitPanels, 1);
    std::ostringstream out;
    for (std::int32_t n = 1; n <= PanelRecords(); ++n) {
        R r;
        rt::Get(PanelRebarFileNo, n, r);
        const std::int32_t b = PanelBeam(n);
        std::string line = ColumnRecordLine(n, r);
        line.replace(0, 6, "panel");
        out << line << " allow " << Num(r.Get(R::ShearAllowOrPunching)) << " mark "
            << int(PanelRunWork.InsufficientMark[b]);
        if (n == RetrofitPanel()) {
            K k;
            rt::Get(BeamRebarFileNo, b, k);
            out << RodText(k);
        }
        out << '\n';
    }
    Compare("panels.SWX.txt", out.str());
}

TEST_F(PanelRunTest, OnlyRetrofitPanelsGetRodsAndOnlyWithTheExistingBars) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t retrofit = RetrofitPanel();
    ASSERT_GT(retrofit, 0);
    const std::int32_t b = PanelBeam(retrofit);
    const std::int32_t other = retrofit == 1 ? 2 : 1;
    // Stale counts in an ordinary panel's record are cleared, its diameters kept.
    K k;
    rt::Get(BeamRebarFileNo, PanelBeam(other), k);
    k.Set(K::ColumnRibCount, std::int16_t{7});
    k.Set(K::ColumnRodDiameter, std::int16_t{16});
    rt::Put(BeamRebarFileNo, PanelBeam(other), k);
    rt::Get(BeamRebarFileNo, b, k);
    k.Set(K::ColumnRibLength, std::int16_t{77});
    rt::Put(BeamRebarFileNo, b, k);

    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    rt::Get(BeamRebarFileNo, b, k);
    EXPECT_EQ(k.Get(K::ColumnRibLength), 77) << "no rods outside a retrofit project";

    // A retrofit project without its survey of existing bars has no frame
    // data to connect to: the rod run leaves every record as it was.
    DesignSettings.RetrofitProject = 1;
    ASSERT_EQ(ResultFiles.ExistingRebarMode, 0);
    DesignBuilding(0);
    rt::Get(BeamRebarFileNo, b, k);
    EXPECT_EQ(k.Get(K::ColumnRibLength), 77) << "no rods without the existing bars";
    EXPECT_EQ(PanelRunWork.RetrofitPanels, 0);

    ResultFiles.ExistingRebarMode = 1;
    DesignBuilding(0);
    ResultFiles.ExistingRebarMode = 0;
    rt::Get(BeamRebarFileNo, b, k);
    // A 3 m storey: Int(250 / 50) = 5 ribs, at least Int(250 / 30) = 8 rods
    // and one more than the ribs; 25 cm ribs and gaps.
    EXPECT_EQ(k.Get(K::ColumnRibCount), 5);
    EXPECT_GE(k.Get(K::ColumnRodCount), 8);
    EXPECT_LE(k.Get(K::ColumnRodCount), 100);
    EXPECT_EQ(k.Get(K::ColumnRibLength), 25);
    EXPECT_EQ(k.Get(K::ColumnRodDiameter), 20);
    EXPECT_GT(k.Get(K::BeamRodCount), k.Get(K::BeamRibCount));
    EXPECT_GE(k.Get(K::BottomStraightCount), 2);
    EXPECT_GE(k.Get(K::BottomStraightDiameter), 12);
    rt::Get(BeamRebarFileNo, PanelBeam(other), k);
    EXPECT_EQ(k.Get(K::ColumnRibCount), 0);
    EXPECT_EQ(k.Get(K::ColumnRodDiameter), 16);
}

// The rods are laid only in a retrofit project: a survey of existing bars
// on file in a project without the retrofit flag lays none.
TEST_F(PanelRunTest, ExistingBarsWithoutTheRetrofitFlagLayNoRods) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t retrofit = RetrofitPanel();
    ASSERT_GT(retrofit, 0);
    const std::int32_t b = PanelBeam(retrofit);
    K k;
    rt::Get(BeamRebarFileNo, b, k);
    k.Set(K::ColumnRibLength, std::int16_t{77});
    rt::Put(BeamRebarFileNo, b, k);
    DesignSettings.RetrofitProject = 0;
    ResultFiles.ExistingRebarMode = 1;
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    ResultFiles.ExistingRebarMode = 0;
    rt::Get(BeamRebarFileNo, b, k);
    EXPECT_EQ(k.Get(K::ColumnRibLength), 77);
    EXPECT_EQ(PanelRunWork.RetrofitPanels, 0);
}

TEST_F(PanelRunTest, PanelWithoutBarsGetsTheStressChecks) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // The demo's masonry material on the first panel.
    std::int32_t masonry = 0;
    for (std::int32_t k = 1; k <= Model.MaterialCount; ++k)
        if (static_cast<int>(Model.MaterialTable[k].SteelClass) == 6) masonry = k;
    ASSERT_GT(masonry, 0);
    const std::int32_t b = PanelBeam(1);
    Model.BeamTable[b].MaterialNumber = static_cast<std::uint8_t>(masonry);
    DesignPanelsLoop(1);
    R r;
    rt::Get(PanelRebarFileNo, 1, r);
    for (auto f : {R::MainBarCount, R::MainBarDiameter, R::WebBarCount, R::WebBarCode, R::TieDiameter, R::TieSpacing})
        EXPECT_EQ(r.Get(f), 0);
    EXPECT_GT(r.Get(R::ShearAllowOrPunching), 0);
    EXPECT_GT(r.Get(R::ShearSteelArea), 0);
    const bool over = r.Get(R::ShearSteelArea) > r.Get(R::ShearAllowOrPunching);
    EXPECT_EQ(PanelRunWork.InsufficientMark[b], over ? 1 : 0);
    EXPECT_EQ(r.Get(R::CheckFlags), over ? 1 : 0);
}

// A masonry panel with shotcrete layers: the layers thicken the sheared
// section, the masonry keeps its stiffness share of the seismic shear, the
// base shear strength is its wall material's, and the layers take a mesh
// over the whole panel length.
TEST_F(PanelRunTest, MasonryPanelWithShotcreteLayers) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    std::int32_t masonry = 0;
    for (std::int32_t k = 1; k <= 5 && k <= Model.MaterialCount; ++k)
        if (static_cast<int>(Model.MaterialTable[k].SteelClass) == 6) masonry = k;
    ASSERT_GT(masonry, 0);
    auto& materials = common::Materials.MaterialTable;
    materials[masonry].ElasticModulus = 50000;
    materials[0].ElasticModulus = 250000;
    const std::int32_t n = 1, b = PanelBeam(n);
    BeamEntry& e = Model.BeamTable[b];
    e.MaterialNumber = static_cast<std::uint8_t>(masonry);
    e.Width = 20;
    Model.MasonryTable[masonry][3] = 2.0f;
    // Meshes by name and areas (cm²/m), 150 mm apart with single bars.
    auto& lib = model::BarLibraries;
    lib.MeshCount = 3;
    const char* names[] = {"R335", "Q131", "Q188"};
    const float areas[] = {3.35f, 1.31f, 1.88f};
    for (std::int32_t k = 1; k <= 3; ++k) {
        model::MeshEntry& m = lib.MeshLibrary[k];
        m = model::MeshEntry{};
        m.MeshName = names[k - 1];
        m.V9 = m.V10 = areas[k - 1];
        m.MeshSpacing1 = m.MeshSpacing2 = 150;
        m.BarsPerPlace1 = m.BarsPerPlace2 = 1;
        m.MeshUsable = 1;
    }
    MemberBars.Options.WallMeshOption = 0;
    model::BeamRecord beam;
    rt::Get(BeamFileNo, b, beam);
    using BR = model::BeamRecord;
    const double clear = PanelPlanLength(e) - beam.Get(BR::StartSupportInner) - beam.Get(BR::EndSupportInner);
    const std::int32_t count = static_cast<std::int32_t>(rt::Int(clear * 100 / 15)) + 1;

    struct Case {
        std::int32_t code;   // shotcrete layers a × 100 + c (cm)
        float tau0;          // kg/cm²
        double share;        // 20 × 50000 / (20 × 50000 + (a + c) × 250000)
        std::int32_t mesh;   // 0: none
    };
    const Case cases[] = {
        {0, 2.0f, 1.0, 0},
        {1004, 2.0f, 1.0 / 4.5, 10002},  // 1.0 cm²/m is raised to 1.05: Q131
        {-410, 2.0f, 1.0 / 4.5, 10002},  // the faces exchanged, the same layers
        {1500, 3.0f, 1.0 / 4.75, 10003}, // 1.5 cm²/m: Q188
        {3000, 2.0f, 1.0 / 8.5, 0},      // 3.0 cm²/m: only the R mesh carries it
    };
    double gravityForce = 0, allowAt2 = 0;
    for (const Case& c : cases) {
        e.V25 = c.code;
        Model.MasonryTable[masonry][3] = c.tau0;
        DesignPanelsLoop(n);
        R r;
        rt::Get(PanelRebarFileNo, n, r);
        SCOPED_TRACE(c.code);
        EXPECT_NEAR(r.Get(R::CaseConcreteValueX(3)), c.share, 1e-6);
        int a = 0, cc = 0;
        common::ShotcreteLayers(c.code, a, cc);
        // The gravity shear stress over the section (20 + a + c) cm thick.
        const double force = r.Get(R::CaseSteelAreaX(1)) * (20 + a + cc);
        if (c.code == 0) gravityForce = force;
        EXPECT_NEAR(force, gravityForce, 1e-3 * gravityForce);
        if (c.code == 0) allowAt2 = r.Get(R::ShearAllowOrPunching);
        // The friction share shrinks with the thicker section.
        const double friction = (allowAt2 - 2.0) * 20 / (20 + a + cc);
        EXPECT_NEAR(r.Get(R::ShearAllowOrPunching), c.tau0 + friction, 1e-4);
        EXPECT_EQ(r.Get(R::WebBarCode), c.mesh);
        EXPECT_EQ(r.Get(R::WebBarCount), c.mesh != 0 ? count : 0);
        EXPECT_EQ(r.Get(R::MainBarCount), 0);
    }
    EXPECT_GT(allowAt2, 2.0);
    MemberBars.Options = MemberBarsState{}.Options;
}

// Bit 0 of the panel's option bits shows its concrete at the design strength;
// the reinforcement check still sets the seismic values.
TEST_F(PanelRunTest, OptionBitShowsTheConcreteAtItsDesignStrength) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // Under allowable stresses the demand is the panel's own stress.
    common::Materials.DesignMethod = 0;
    const std::int32_t n = 1, b = PanelBeam(n);
    DesignPanelsLoop(n);
    R plain;
    rt::Get(PanelRebarFileNo, n, plain);
    Model.BeamTable[b].V26 = 1;
    DesignPanelsLoop(n);
    R marked;
    rt::Get(PanelRebarFileNo, n, marked);
    common::SetElementMaterial(Model.BeamTable[b].MaterialNumber);
    const float fcd = static_cast<float>(common::ConcreteStrength(common::Materials.CurrentConcreteClass) /
                                         common::MaterialFactor(3));
    EXPECT_LT(plain.Get(R::CaseConcreteValueX(1)), fcd);
    EXPECT_FLOAT_EQ(marked.Get(R::CaseConcreteValueX(1)), fcd);
    EXPECT_FLOAT_EQ(marked.Get(R::CaseConcreteValueY(1)), fcd);
    // The seismic values are the reinforcement check's, as without the bit.
    EXPECT_EQ(marked.Get(R::CaseConcreteValueX(2)), plain.Get(R::CaseConcreteValueX(2)));
    EXPECT_EQ(marked.Get(R::CaseConcreteValueY(2)), plain.Get(R::CaseConcreteValueY(2)));
    EXPECT_EQ(marked.Get(R::WebBarCount), plain.Get(R::WebBarCount));
}

// The minimum steel of the panel's bar layout is taken on the concrete its
// end forces need over the clear section, not on the whole section.
TEST_F(PanelRunTest, RequiredAreaComesFromTheEndForcesOverTheClearSection) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const engineering::SectionDesignState saved = engineering::SectionDesign;
    engineering::SectionDesign.ReducedAreaOption = 1;
    const std::int32_t n = 1, b = PanelBeam(n);
    const BeamEntry& e = Model.BeamTable[b];
    model::BeamRecord beam;
    rt::Get(BeamFileNo, b, beam);
    using BR = model::BeamRecord;
    const double Lc =
        (PanelPlanLength(e) - beam.Get(BR::StartSupportInner) - beam.Get(BR::EndSupportInner)) * 100;
    const bool first = e.LineAxis <= 2000;
    const double Cx = first ? e.Width : Lc, Cy = first ? Lc : e.Width;
    engineering::MemberSection.RequiredSectionArea = 0;
    DesignPanelsLoop(n);
    const double required = engineering::MemberSection.RequiredSectionArea;
    R r;
    rt::Get(PanelRebarFileNo, n, r);
    common::SetElementMaterial(e.MaterialNumber);
    double expected = 0;
    engineering::EndSectionValues(expected, 1.0, 1.0, Cx, Cy, r);
    engineering::SectionDesign = saved;
    EXPECT_DOUBLE_EQ(required, expected);
    EXPECT_GE(required, Cx * Cy / 2);
    EXPECT_LT(required, Cx * Cy) << "the end forces of a demo panel need less than its clear section";
}

TEST_F(PanelRunTest, WeldedMeshOnlyInPanelsWithoutOpenings) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // One mesh of 6.6 cm²/m both ways, 8 mm at 15 cm, single bars.
    auto& lib = model::BarLibraries;
    lib.MeshCount = 1;
    lib.MeshLibrary[1] = model::MeshEntry{};
    lib.MeshLibrary[1].MeshName = "Q663";
    lib.MeshLibrary[1].MeshSpacing1 = lib.MeshLibrary[1].MeshSpacing2 = 150;
    lib.MeshLibrary[1].BarsPerPlace1 = lib.MeshLibrary[1].BarsPerPlace2 = 1;
    lib.MeshLibrary[1].MeshDiameter1 = lib.MeshLibrary[1].MeshDiameter2 = 8;
    lib.MeshLibrary[1].V9 = lib.MeshLibrary[1].V10 = 6.63f;
    lib.MeshLibrary[1].MeshUsable = 1;
    MemberBars.Options.WallMeshOption = 1;
    std::int32_t window = 0, plain = 0;
    for (std::int32_t n = 1; n <= PanelRecords(); ++n) {
        const std::int32_t b = PanelBeam(n);
        bool opening = false;
        for (std::int32_t k = 1; Model.OpeningTable[k].V1 != 0; ++k)
            opening = opening || (Model.OpeningTable[k].V1 == b && Model.OpeningTable[k].V2 == 2);
        (opening ? window : plain) = n;
    }
    ASSERT_GT(window, 0);
    ASSERT_GT(plain, 0);
    DesignPanels();
    MemberBars.Options = MemberBarsState{}.Options;
    R r;
    rt::Get(PanelRebarFileNo, plain, r);
    EXPECT_EQ(r.Get(R::WebBarCode), 10001);
    // A 4.7 or 3.7 m web at 15 cm: (Int(470 / 15) + 1) bars, or (Int(370 / 15) + 1).
    EXPECT_TRUE(r.Get(R::WebBarCount) == 32 || r.Get(R::WebBarCount) == 25) << r.Get(R::WebBarCount);
    rt::Get(PanelRebarFileNo, window, r);
    EXPECT_LT(r.Get(R::WebBarCode), 10000);
    EXPECT_GT(r.Get(R::WebBarCount), 0);
}

TEST_F(PanelRunTest, ShortPanelWithAFreeEndGetsNoEndZoneBars) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // The retrofit-panel end-zone option with a free start end: mode 3.
    const std::int32_t n = 1, b = PanelBeam(n);
    model::BeamRecord beam;
    rt::Get(BeamFileNo, b, beam);
    beam.Set(model::BeamRecord::StartColumn, std::int16_t{0});
    rt::Put(BeamFileNo, b, beam);
    ColumnRun.Bars.RetrofitPanelEndZoneOption = 1;
    DesignPanelsLoop(n);
    R r;
    rt::Get(PanelRebarFileNo, n, r);
    EXPECT_GT(r.Get(R::MainBarCount), 0) << "a 4.7 m panel with a free end has end zones";
    EXPECT_GT(r.Get(R::MainBarDiameter), 0);
    // The same panel 1.3 m long (clear) has none.
    beam.Set(model::BeamRecord::EndSupportInner, 5.0f - 1.3f - 0.15f);
    rt::Put(BeamFileNo, b, beam);
    DesignPanelsLoop(n);
    ColumnRun.Bars = ColumnRunOptions{}.Bars;
    rt::Get(PanelRebarFileNo, n, r);
    EXPECT_EQ(r.Get(R::MainBarCount), 0);
    EXPECT_EQ(r.Get(R::MainBarDiameter), 0);
}

TEST_F(PanelRunTest, CurvedPanelCountsItsWebBarsOverTheArc) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    R r;
    DesignPanelsLoop(1);
    rt::Get(PanelRebarFileNo, 1, r);
    const std::int32_t straight = r.Get(R::WebBarCount);
    // 22 bars over 4.7 m are 20 cm apart; over the arc of a 5 m chord with a
    // 1.5 m rise (above 6 m) they would be more than 25 cm apart.
    Model.BeamTable[PanelBeam(1)].V16 = 1500;
    DesignPanelsLoop(1);
    rt::Get(PanelRebarFileNo, 1, r);
    EXPECT_EQ(straight, 22);
    EXPECT_GT(r.Get(R::WebBarCount), straight);
    EXPECT_EQ(r.Get(R::WebBarCode), 10);
}

TEST_F(PanelRunTest, NoPanelFilesChangeNothing) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    rt::Close(PanelFileNo);
    DesignRuns.PassCaption = "before";
    // The existing bars on file, so the rod run gets as far as its count
    // of panels.
    ResultFiles.ExistingRebarMode = 1;
    DesignPanels();
    DesignPanelRods();
    ResultFiles.ExistingRebarMode = 0;
    EXPECT_EQ(DesignRuns.PassCaption, "before");
    EXPECT_EQ(PanelRunWork.DesignedPanels, 0);
}

// The demo's masonry panel with shotcrete layers of 10 and 4 cm through
// the design run: the masonry keeps its stiffness share, the allowable
// shear starts from its wall material's base shear strength and the thicker
// layer takes the first square mesh of the library over the panel.
class ShotcreteWallRunTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.shotcreteWalls = s.panelWalls = s.rebarLibraries = true;
        return s;
    }
};

TEST_F(ShotcreteWallRunTest, MasonryPanelTakesItsShotcreteShareAndMesh) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    std::int32_t panel = 0, beam = 0;
    for (std::int32_t n = 1; n <= PanelRecords(); ++n) {
        C swl;
        rt::Get(PanelFileNo, n, swl);
        const std::int32_t b = swl.Get(C::PanelLink);
        if (b >= 1 && b <= Model.BeamTable.UBound() && Model.BeamTable[b].V25 == 1004) panel = n, beam = b;
    }
    ASSERT_GT(panel, 0);
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    R r;
    rt::Get(PanelRebarFileNo, panel, r);
    // 30 cm of masonry (E 20000) beside 14 cm of the project's concrete
    // (E 302500): Ct = 600000 / (600000 + 4235000).
    EXPECT_EQ(Model.BeamTable[beam].Width, 30);
    EXPECT_NEAR(r.Get(R::CaseConcreteValueX(3)), 0.124095, 1e-6);
    // Friction on a base shear strength of 1.5 kg/cm².
    EXPECT_GT(r.Get(R::ShearAllowOrPunching), 1.5f);
    // 0.1 x 10 cm = 1.0 cm²/m is raised to 1.05: Q131/131 (1.31 cm²/m),
    // every 15 cm with single wires; the panel above, of reinforced
    // concrete, hands down none of its bars.
    EXPECT_EQ(model::BarLibraries.MeshLibrary[1].MeshName, "Q131/131");
    EXPECT_EQ(r.Get(R::WebBarCode), 10001);
    model::BeamRecord b;
    rt::Get(BeamFileNo, beam, b);
    using BR = model::BeamRecord;
    const double clear = PanelPlanLength(Model.BeamTable[beam]) - b.Get(BR::StartSupportInner) -
                         b.Get(BR::EndSupportInner);
    EXPECT_EQ(r.Get(R::WebBarCount), static_cast<int>(rt::Int(clear * 100 / 15)) + 1);
    EXPECT_EQ(r.Get(R::MainBarCount), 0);
    EXPECT_EQ(r.Get(R::TieDiameter), 0);
}

// The same panel analysed with a wall mesh: its normal stresses come from
// the shells of its ".SWL" record, its shear check stays the friction
// rule's.
TEST_F(ShotcreteWallRunTest, MasonryPanelTakesItsStressesFromTheWallMesh) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    std::int32_t panel = 0, beam = 0;
    for (std::int32_t n = 1; n <= PanelRecords(); ++n) {
        C swl;
        rt::Get(PanelFileNo, n, swl);
        const std::int32_t b = swl.Get(C::PanelLink);
        if (b >= 1 && b <= Model.BeamTable.UBound() && Model.BeamTable[b].V25 == 1004) panel = n, beam = b;
    }
    ASSERT_GT(panel, 0);
    // The same panel held in a record past the others, whose number is not
    // its beam-table entry.
    {
        C swl;
        R swx;
        rt::Get(PanelFileNo, panel, swl);
        rt::Get(PanelRebarFileNo, panel, swx);
        panel = PanelRecords() + 1;
        rt::Put(PanelFileNo, panel, swl);
        rt::Put(PanelRebarFileNo, panel, swx);
    }
    ASSERT_EQ(PanelRecords(), panel);
    ASSERT_NE(panel, beam);
    // One three-node shell of the panel: the gravity case 1 at -440 t/m and
    // the X earthquake at 880 t/m over 44 cm (30 + 14): -100 and 200 kg/cm².
    model::FeaModel = model::FeaModelTables{};
    auto& m = model::FeaModel;
    m.FeaMeshCount = 1;
    m.FeaCaseCount = 12;
    m.MeshG.resize(2);
    using M = model::FeaMeshRecord;
    m.MeshG[1].Set(M::Kind, std::int8_t{2});
    // A wall panel's shells carry 30000 + its ".SWL" record number.
    m.MeshG[1].Set(M::Owner, 30000 + panel);
    m.MeshG[1].Set(M::I1, 1);
    m.MeshG[1].Set(M::I2, 2);
    m.MeshG[1].Set(M::I3, 2);
    m.FeaGdep.resize(3);
    for (std::size_t j : {1u, 2u}) {
        m.FeaGdep[j].SetStress(1, 2, -440);
        m.FeaGdep[j].SetStress(9, 2, 880);
    }
    R without;
    DesignPanelsLoop(panel);
    rt::Get(PanelRebarFileNo, panel, without);
    PanelRun.FeaWallOption = 1;
    DesignPanelsLoop(panel);
    PanelRun.FeaWallOption = 0;
    model::FeaModel = model::FeaModelTables{};
    R r;
    rt::Get(PanelRebarFileNo, panel, r);
    const double Ct = r.Get(R::CaseConcreteValueX(3));
    EXPECT_NEAR(Ct, 0.124095, 1e-6);
    EXPECT_NEAR(r.Get(R::CaseConcreteValueY(3)), Ct, 1e-6);
    // The shell's stresses are above the friction check's own values.
    ASSERT_LT(std::abs(without.Get(R::CaseConcreteValueX(1))), 100);
    ASSERT_LT(std::abs(without.Get(R::CaseConcreteValueX(2))), 100);
    // Smax = 0 of the live-load cases; 100 of the dead load.
    EXPECT_NEAR(r.Get(R::CaseConcreteValueX(1)), 100, 1e-3);
    // The earthquake: fx x Ct x 200 - 100, or -100 itself when that is larger.
    const double fx = ColumnRun.Ties.ModernSeismicCode == 1 ? 1.0 : 0.5 * common::Materials.BehaviourFactorX;
    EXPECT_NEAR(r.Get(R::CaseConcreteValueX(2)), std::max(std::abs(fx * Ct * 200 - 100), 100.0), 1e-3);
    EXPECT_FLOAT_EQ(r.Get(R::ShearAllowOrPunching), without.Get(R::ShearAllowOrPunching));
    EXPECT_FLOAT_EQ(r.Get(R::ShearSteelArea), without.Get(R::ShearSteelArea));
}

class ExistingPanelRunTest : public PanelRunTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = PanelRunTest::Spec();
        s.existing = true;
        return s;
    }
};

TEST_F(ExistingPanelRunTest, ExistingBuildingDesignsTheRetrofitConnection) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(ResultFiles.ExistingRebarMode, 1);
    const std::int32_t n = RetrofitPanel();
    ASSERT_GT(n, 0);
    DesignPanelRods();
    EXPECT_EQ(PanelRunWork.RetrofitPanels, 1);
    K k;
    rt::Get(BeamRebarFileNo, PanelBeam(n), k);
    EXPECT_EQ(k.Get(K::ColumnRibCount), 5);
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    EXPECT_EQ(PanelRunWork.RetrofitPanels, 1);
    rt::Get(BeamRebarFileNo, PanelBeam(n), k);
    EXPECT_EQ(k.Get(K::ColumnRibCount), 5);
    EXPECT_EQ(k.Get(K::ColumnRibLength), 25);
    EXPECT_EQ(k.Get(K::BeamRibLength), 25);
    EXPECT_GT(k.Get(K::BeamRodCount), k.Get(K::BeamRibCount));
}

TEST_F(ExistingPanelRunTest, RodsCloserThanTwentyCentimetresGrowInstead) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t n = RetrofitPanel();
    ASSERT_GT(n, 0);
    C swl;
    rt::Get(PanelFileNo, n, swl);
    swl.Set(C::ShearX, 9, 500.0f);
    rt::Put(PanelFileNo, n, swl);
    DesignPanelRods();
    K k;
    rt::Get(BeamRebarFileNo, PanelBeam(n), k);
    // 4.7 m clear at 20 cm: 23.5 less the single-precision support widths
    // (0.15 m each) rounds to 23 rods. The rib gap of the
    // tested 160 kg/cm² concrete against the panel's 300: 5 x round(25 x
    // 160 / 300 / 5) = 15 cm, so Int(4.7 / 0.40) = 11 ribs; the rods grow
    // beyond the 20 mm of the option.
    EXPECT_EQ(k.Get(K::BeamRodCount), 23);
    EXPECT_EQ(k.Get(K::BeamRibGap), 15);
    EXPECT_EQ(k.Get(K::BeamRibCount), 11);
    EXPECT_GT(k.Get(K::BeamRodDiameter), 20);
    // The storey shear does not enter the column connection.
    EXPECT_LE(k.Get(K::ColumnRodCount), 100);
}

// The rods along a retrofit panel's columns are at least the storey's
// clear height less 50 cm over the project's rod spacing (header group 13,
// the low part of its packed value): on the demo's 3 m storeys, 35 cm read
// from the project text gives Int(250 / 35) = 7; 30 cm gives 8, 25 cm 10.
// The connection shear of the demo's panel asks for fewer, and the ribs
// (Int(250 / 50) = 5) ask for 6.
class ExistingPanelRodSpacingTest : public ExistingPanelRunTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = ExistingPanelRunTest::Spec();
        s.headerValues = "13.4=2035";
        return s;
    }
};

TEST_F(ExistingPanelRodSpacingTest, TheLeastRodCountAlongTheColumnsIsTheProjectsSpacing) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(Model.Setting13_4Low, 35);
    const std::int32_t n = RetrofitPanel();
    ASSERT_GT(n, 0);
    const struct {
        std::int32_t spacing, rods;
    } cases[] = {{35, 7}, {30, 8}, {25, 10}};
    for (const auto& c : cases) {
        Model.Setting13_4Low = c.spacing;
        DesignPanelRods();
        K k;
        rt::Get(BeamRebarFileNo, PanelBeam(n), k);
        EXPECT_EQ(k.Get(K::ColumnRibCount), 5) << c.spacing;
        EXPECT_EQ(k.Get(K::ColumnRodCount), c.rods) << c.spacing;
    }
}

// Bending across the panel: the soil results the beam record gives (a span
// moment m t·m per metre) make a fifth section design of the wall strip,
// t = 30 by the clear length 470 (5 m less 0.15 at each end), under the
// smaller gravity axial force and 470 x m / 100 t·m. The demo's first panel
// runs along x (axis 2001), so its y area takes the strip's steel when
// larger. A strip ratio above the column limit shows the y gravity demand at
// the class strength 250 instead of fcd = 250 / 1.5 = 166.667. With bars of
// at most 16 mm the web needs more bars than fit 8 cm apart: Int(470 / 8) + 1
// = 59 bars, and the same demand shows the class strength.
TEST_F(PanelRunTest, BendingAcrossThePanelDesignsAFifthSection) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t n = 1, b = PanelBeam(n);
    using BR = model::BeamRecord;
    model::BeamRecord beam;
    rt::Get(BeamFileNo, b, beam);
    const BeamEntry& e = Model.BeamTable[b];
    ASSERT_GT(e.LineAxis, 2000);
    ASSERT_EQ(e.Width, 30);
    const double Lc = (PanelPlanLength(e) - beam.Get(BR::StartSupportInner) - beam.Get(BR::EndSupportInner)) * 100;
    ASSERT_NEAR(Lc, 470, 1e-3);
    struct Case {
        const char* what;
        float m;
        double maxRatio;
        std::int32_t bars;  // the column bars offered, 8 .. 32 mm
        bool strip;         // the y area is the strip's
        double Dy1;
        std::int32_t web;   // 0: not checked
    };
    const Case cases[] = {
        {"no bending", 0, 0.04, 13, false, 166.667, 0},
        {"bending", 1000, 0.04, 13, true, 166.667, 0},
        {"bending beyond the steel limit", 1000, 0.01, 13, true, 250, 0},
        {"bending with bars of at most 16 mm", 1000, 0.04, 5, true, 250, 59},
    };
    const std::int32_t groupCount = model::BarLibraries.BarGroupCount[3];
    for (const Case& c : cases) {
        rt::Get(BeamFileNo, b, beam);
        beam.Set(BR::SoilResultsGiven, 0.222f);
        beam.Set(BR::SpanMoment, c.m);
        beam.Set(BR::EndCondition, std::int16_t{0});
        for (int slot : {8, 21}) {
            beam.Set(BR::LeftMoment, slot, 0.0f);
            beam.Set(BR::RightMoment, slot, 0.0f);
        }
        rt::Put(BeamFileNo, b, beam);
        MemberBars.Options.ColumnMaxSteelRatio = c.maxRatio;
        model::BarLibraries.BarGroupCount[3] = c.bars;
        DesignPanelsLoop(n);
        MemberBars.Options.ColumnMaxSteelRatio = 0.04;
        model::BarLibraries.BarGroupCount[3] = groupCount;
        R r;
        rt::Get(PanelRebarFileNo, n, r);
        double D = 0, rho = 0, A5 = 0;
        const double N = std::min(r.Get(R::CaseAxialForceX(1)), r.Get(R::CaseAxialForceY(1)));
        PanelSectionDesign(1, 30, 470, N, 470.0 * 1000 / 100, 0, D, rho, A5, 0, 1);
        if (c.strip) {
            EXPECT_NEAR(r.Get(R::CaseSteelAreaY(1)), A5, 1e-3 * A5) << c.what;
        } else {
            EXPECT_LT(r.Get(R::CaseSteelAreaY(1)), A5 / 2) << c.what;
        }
        EXPECT_NEAR(r.Get(R::CaseConcreteValueY(1)), c.Dy1, 1e-3) << c.what;
        if (c.web > 0) {
            EXPECT_EQ(r.Get(R::WebBarCount), c.web) << c.what;
        }
    }
}

// The demo's first panel in the demo's masonry material, without shotcrete
// (Ct = 1), between columns of another material: its net section is 30 cm
// by the clear 470 cm, A = 14100 cm². Dead shear 2 t, live 1 t (factors 1.4
// and 1.6): V0 = 1 x 1.6 + 2 x 1.4 = 4.4 t, 4400 / 14100 = 0.31206. An X
// earthquake of 10 t: without the wall shear factor option 10 + |2 + 1| =
// 13 t, 0.92199; with it fx = R / 2 = 4 / 2 = 2, 10 x 2 + 3 = 23 t, 1.63121.
TEST_F(PanelRunTest, TheWallShearFactorScalesTheSeismicShearOfAPanelWithoutBars) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    std::int32_t masonry = 0;
    for (std::int32_t k = 1; k <= Model.MaterialCount; ++k)
        if (static_cast<int>(Model.MaterialTable[k].SteelClass) == 6) masonry = k;
    ASSERT_GT(masonry, 0);
    const std::int32_t n = 1, b = PanelBeam(n);
    Model.BeamTable[b].MaterialNumber = static_cast<std::uint8_t>(masonry);
    C swl;
    rt::Get(PanelFileNo, n, swl);
    for (int k = 1; k <= 16; ++k) {
        swl.Set(C::ShearX, k, 0.0f);
        swl.Set(C::ShearY, k, 0.0f);
    }
    swl.Set(C::ShearX, 1, 2.0f);
    swl.Set(C::ShearX, 2, 1.0f);
    swl.Set(C::ShearX, 9, -10.0f);
    rt::Put(PanelFileNo, n, swl);
    const ColumnRunOptions saved = ColumnRun;
    ColumnRun.NonRcDeadFactor = 1.4;
    ColumnRun.NonRcLiveFactor = 1.6;
    struct Case {
        double option;
        double seismic;  // second value, kg/cm²
    };
    for (const Case& c : {Case{0, 0.92199}, Case{1.0, 1.63121}, Case{2.0, 0.92199}}) {
        ColumnRun.WallShearFactorOption = c.option;
        common::Materials.BehaviourFactorX = 4;
        DesignPanelsLoop(n);
        R r;
        rt::Get(PanelRebarFileNo, n, r);
        EXPECT_NEAR(r.Get(R::CaseSteelAreaX(1)), 0.31206, 1e-5) << c.option;
        EXPECT_NEAR(r.Get(R::CaseSteelAreaX(2)), c.seismic, 1e-5) << c.option;
        EXPECT_NEAR(r.Get(R::ShearSteelArea), c.seismic, 1e-5) << c.option;
    }
    ColumnRun = saved;
}

// The class limit of a panel without bars: steel and unreinforced concrete
// (classes 7 and 8) take the class strength over 1.15, masonry and timber
// (6 and 10) the strength itself. The demo's first panel in its masonry
// material shows the gravity stress 39.375 t x 1000 / (30 x 470) = 2.79255
// kg/cm² as its largest normal-stress value. A class strength of 3.0 holds
// it for 6 and 10 and not for 7 and 8 (3.0 / 1.15 = 2.609); 3.3 / 1.15 =
// 2.870 holds it for all.
TEST_F(PanelRunTest, TheClassLimitOfSteelAndPlainConcretePanelsIsReducedBy1_15) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    std::int32_t masonry = 0;
    for (std::int32_t k = 1; k <= Model.MaterialCount; ++k)
        if (static_cast<int>(Model.MaterialTable[k].SteelClass) == 6) masonry = k;
    ASSERT_GT(masonry, 0);
    const std::int32_t n = 1, b = PanelBeam(n);
    Model.BeamTable[b].MaterialNumber = static_cast<std::uint8_t>(masonry);
    auto& materials = common::Materials.MaterialTable;
    const float steelClass = materials[masonry].SteelClass;
    struct Case {
        float steel;
        float strength;
        int mark;
    };
    const Case cases[] = {{6, 3.0f, 0}, {7, 3.0f, 1}, {8, 3.0f, 1}, {10, 3.0f, 0},
                          {6, 3.3f, 0}, {7, 3.3f, 0}, {8, 3.3f, 0}, {10, 3.3f, 0}};
    for (const Case& c : cases) {
        materials[masonry].SteelClass = c.steel;
        common::SetElementMaterial(masonry);
        const std::int32_t cls = common::Materials.CurrentConcreteClass;
        const float kept = common::Materials.ConcreteClassStrength[cls];
        common::Materials.ConcreteClassStrength[cls] = c.strength;
        PanelRunWork.OverstressMark[b] = 0;
        DesignPanelsLoop(n);
        common::Materials.ConcreteClassStrength[cls] = kept;
        R r;
        rt::Get(PanelRebarFileNo, n, r);
        const float largest = std::max({r.Get(R::CaseConcreteValueX(1)), r.Get(R::CaseConcreteValueY(1)),
                                        r.Get(R::CaseConcreteValueX(2)), r.Get(R::CaseConcreteValueY(2))});
        ASSERT_NEAR(largest, 2.79255, 1e-5) << c.steel;
        EXPECT_EQ(PanelRunWork.OverstressMark[b], c.mark) << c.steel << " / " << c.strength;
    }
    materials[masonry].SteelClass = steelClass;
}

}  // namespace
}  // namespace virmon::test
