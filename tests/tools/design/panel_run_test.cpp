// The shear-wall panel design run on the demo project with its panel walls
// (a window in a panel, a retrofit panel of its own concrete): the ".SWX"
// records that mask 4 writes and the retrofit connection in ".KMX", dumped
// field by field and compared with a golden file
// (tests/fixtures/design/panels.SWX.txt; ZOV_UPDATE_GOLDEN=1 rewrites it);
// then the run's rules for panels without bars and the rod run's gate.

#include <sstream>
#include <string>

#include "common/helpers/materials.h"
#include "model/libraries/libraries.h"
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
    DesignSettings.RetrofitProject = 1;
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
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

TEST_F(PanelRunTest, OnlyRetrofitPanelsGetRodsAndOnlyInARetrofitProject) {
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

    DesignSettings.RetrofitProject = 1;
    DesignBuilding(0);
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
    DesignPanels();
    DesignPanelRods();
    EXPECT_EQ(DesignRuns.PassCaption, "before");
    EXPECT_EQ(PanelRunWork.DesignedPanels, 0);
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

}  // namespace
}  // namespace virmon::test
