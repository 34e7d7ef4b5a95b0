// The biaxial capacity check of the six design cases of a column.

#include "virmon/columns/biaxial_check.h"

#include <gtest/gtest.h>

#include "model/libraries/libraries.h"
#include "virmon/columns/capacity_section.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/mainwindow/main_window_state.h"
#include "common/geometry/work_polygon.h"
#include <vector>

#include "common/helpers/materials.h"
#include "engineering/design/member_section_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/column_results/column_bar_layout.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/design/member_bars.h"
#include "virmon/rebar_edit/editor_surfaces.h"
#include "virmon/toolwindows/tool2c_window.h"
#include "platform/gui/picture.h"

namespace virmon {
namespace {

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;

class BiaxialTest : public testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        model::ResetProjectModel();
        model::Options = model::OptionsState{};
        model::Options.Value[12][1] = 4;
        common::Materials = common::MaterialState{};
        common::Materials.DesignMethod = 1;
        common::Materials.ConcreteClassStrength[0] = 250;
        common::Materials.SteelClassStrength[0] = 4200;
        common::Materials.CurrentConcreteFactor = 1;
        common::Materials.CurrentSteelFactor = 1;
        MemberBars = MemberBarsState{};
        MemberBars.Options.BarCover = 4;
        model::Model.ColumnCount = 1;
        model::Model.ColumnDivisor = 100;
        model::Model.ColumnTable[1].Number = 101;
        model::Model.ColumnTable[1].SizeX = 40;
        model::Model.ColumnTable[1].SizeY = 40;
        rt::Open(model::ColumnFileNo, dir.File("P.COL"), rt::OpenMode::Random, model::VerticalMemberRecordLength);
        rt::Open(model::VerticalRebarFileNo, dir.File("P.SMX"), rt::OpenMode::Random, 300);
        rt::Put(model::ColumnFileNo, 1, VM{});
        rebar.Set(VR::BetaX, 1.0f);
        rebar.Set(VR::BetaY, 1.0f);
        rebar.Set(VR::MainBarCount, std::int16_t{2});
        rebar.Set(VR::MainBarDiameter, std::int16_t{20});
    }
    void TearDown() override {
        rt::Files.CloseAll();
        MemberBars = MemberBarsState{};
    }
    std::int32_t Check() {
        rt::Put(model::VerticalRebarFileNo, 1, rebar);
        std::int32_t bits = -1;
        ColumnBiaxialCheck(1, bits, 0);
        return bits;
    }
    testing_support::TempFolder dir;
    VR rebar;
};

TEST_F(BiaxialTest, PlainCaseAgainstHandWorkedCapacity) {
    // 40 x 40, two 20 mm bars (As = 6.28 cm²) on each face 16 cm from the
    // centre, N = 0. The bottom bars yield (26,378 kg); with the top bars at
    // 6000 (c - 4) / c the balance 7225 c + 37,684 (c - 4) / c = 26,378 gives
    // c = 3.852 cm: block 27,831 kg at 18.36 cm, bottom 26,378 kg at 16 cm,
    // top bars -230 kg/cm² at 16 cm: Mr = 9.100 x 1.005 = 9.145 t·m.
    rebar.Set(VR::CaseAxialForceX(1), 0.0f);
    rebar.Set(VR::CaseMajorMomentX(1), 9.0f);
    EXPECT_EQ(Check(), 0);
    EXPECT_NEAR(BiaxialCheck.LeastRatio * 9, 9.145, 0.01);
    rebar.Set(VR::CaseMajorMomentX(1), 10.0f);
    EXPECT_EQ(Check(), 2);  // case 1 fails
    // The same capacity about the other axis (case 3, bit 8).
    rebar.Set(VR::CaseMajorMomentX(1), 0.0f);
    rebar.Set(VR::CaseMajorMomentY(1), 10.0f);
    EXPECT_EQ(Check(), 8);
    EXPECT_NEAR(BiaxialCheck.LeastRatio * 10, 9.145, 0.01);
}

// A welded-mesh web: the wires count with the strength of the mesh steel
// class over that of the column's steel.
TEST_F(BiaxialTest, MeshWiresCountWithTheMeshSteel) {
    model::MeshEntry& mesh = model::BarLibraries.MeshLibrary[1];
    mesh.MeshDiameter1 = mesh.MeshDiameter2 = 8;
    mesh.MeshSpacing1 = mesh.MeshSpacing2 = 100;
    mesh.BarsPerPlace1 = mesh.BarsPerPlace2 = 1;  // single wires, as a library row states them
    rebar.Set(VR::WebBarCode, std::int16_t{10001});
    rebar.Set(VR::CaseAxialForceX(1), 0.0f);
    rebar.Set(VR::CaseMajorMomentX(1), 9.0f);
    MemberBars.Options.MeshSteelClass = 1;
    common::Materials.SteelClassStrength[1] = 4200;
    Check();
    ASSERT_LT(ColumnMeshBoundary(10001), ColumnBars.BarCount() + 1);
    const double equal = BiaxialCheck.LeastRatio;
    common::Materials.SteelClassStrength[1] = 2100;
    Check();
    EXPECT_LT(BiaxialCheck.LeastRatio, equal);
    model::BarLibraries.MeshLibrary[1] = model::MeshEntry{};
}

// A polygon wall with a welded-mesh web in the column editor: the bars of
// its short plain bar line (code below 100, at most 100 cm) are restored as
// 8 mm after each turn of the section; a long line and a bar web keep theirs.
TEST_F(BiaxialTest, MeshWebOfAPolygonWallRestoresShortLinesAt8) {
    model::Model.NodeTable[1].Kind = 3;
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = 1;
    ColumnBars = ColumnBarState{};
    ColumnBarLine shortLine, longLine;
    shortLine.Code = 1;
    shortLine.X2 = 60;
    longLine.Code = 2;
    longLine.Y2 = 150;
    ColumnBars.BarLines = {ColumnBarLine{}, shortLine, longLine};
    ColumnBars.Bars.assign(1, ColumnBar{});
    for (int line = 1; line <= 2; ++line)
        for (int k = 0; k < 2; ++k) {
            ColumnBar b;
            b.Diameter = 16;
            b.Group = line;
            b.X = line == 1 ? 30.0f * k : 0.0f;
            b.Y = line == 2 ? 150.0f * k : 0.0f;
            ColumnBars.Bars.push_back(b);
        }
    auto& w = common::WorkPolygon;
    const float px[] = {-10, 70, 70, -10, -10}, py[] = {-10, -10, 160, 160, -10};
    for (int i = 0; i < 5; ++i) w.WorkPolygonX[i + 1] = px[i], w.WorkPolygonY[i + 1] = py[i];
    w.WorkPolygonCount = 5;
    const auto diameters = [](std::int16_t web) {
        MemberBars.Rebar = VR{};
        MemberBars.Rebar.Set(VR::WebBarCode, web);
        MemberBars.Rebar.Set(VR::CaseMajorMomentX(1), 1.0f);
        SectionBarsFromColumnBars();
        KeepBiaxialSection(5, true);
        std::int32_t bits = 0;
        ColumnBiaxialCheck(1, bits, 1);
        std::vector<float> d;
        for (int k = 1; k <= engineering::MemberSection.SectionBarCount; ++k)
            d.push_back(engineering::MemberSection.SectionBars[k].Diameter);
        return d;
    };
    EXPECT_EQ(diameters(10001), (std::vector<float>{8, 8, 16, 16}));
    EXPECT_EQ(diameters(12), (std::vector<float>{16, 16, 16, 16}));
    MainState = MainWindowState{};
    ColumnBars = ColumnBarState{};
}

TEST_F(BiaxialTest, CaseThreeAloneFailsWithBitEight) {
    rebar.Set(VR::CaseAxialForceX(1), 0.0f);
    rebar.Set(VR::CaseMajorMomentY(1), 50.0f);
    EXPECT_EQ(Check(), 8);
}

TEST_F(BiaxialTest, NoDesignMomentNoBitAndRatioKept) {
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(BiaxialCheck.LeastRatio, 1000);
    EXPECT_EQ(BiaxialCheck.ShownRatio, 1000);
}

TEST_F(BiaxialTest, LeastRatioOfAllCasesInModeZero) {
    // A weak case first and a strong one last: mode 0 keeps the least of all.
    rebar.Set(VR::CaseMajorMomentX(1), 7.0f);
    rebar.Set(VR::CaseMajorMomentX(2), 1.0f);
    Check();
    EXPECT_NEAR(BiaxialCheck.LeastRatio, BiaxialCheck.ShownRatio, 1e-9);
    EXPECT_NEAR(BiaxialCheck.ShownRatio, 9.145 / 7, 0.002);
}

TEST_F(BiaxialTest, TimeHistoryTermTakesTheColumnsOwnBehaviourFactor) {
    // Case 6 (top end, TH load case 21 only) on TopMomentX[21] = 20: with the
    // column's own R of 4 (building 8) its design moment is 20 / 4 = 5 t·m,
    // against Mr = 9.145 t·m: ratio 1.829, no failure. The float two places
    // after it in the table entry (2 here) would give 10 t·m and fail case 6.
    ColumnFactors = ColumnDesignFactors{};
    ColumnFactors.MemberROption = 1;
    ColumnFactors.BehaviourFactorX = ColumnFactors.BehaviourFactorY = 8;
    model::Model.ColumnTable[1].BehaviourFactor = 4;
    model::Model.ColumnTable[1].V24 = 2;
    VM col;
    col.Set(VM::TopMomentX, 21, 20.0f);
    rt::Put(model::ColumnFileNo, 1, col);
    rebar.Set(VR::CaseAxialForceX(1), 0.0f);
    rebar.Set(VR::DesignCombinationCode(6), std::int32_t{(1 << 21) | 1});
    EXPECT_EQ(Check(), 0);
    EXPECT_NEAR(BiaxialCheck.ShownRatio, 9.145 / 5, 0.003);
    EXPECT_NE(RigidZoneTexts.MdxFormulaText.find(")/4"), std::string::npos) << RigidZoneTexts.MdxFormulaText;
    ColumnFactors = ColumnDesignFactors{};
}

TEST_F(BiaxialTest, SteelMembersAreNotChecked) {
    common::Materials.MaterialTable[0].SteelClass = 7;
    model::Model.MaterialTable[0].SteelClass = 7;
    rebar.Set(VR::CaseMajorMomentX(1), 100.0f);
    const std::int32_t bits = Check();
    if (common::Materials.CurrentSteelClass >= 6) {
        EXPECT_EQ(bits, 0);
        EXPECT_EQ(BiaxialCheck.LeastRatio, 1000);
    }
}

TEST_F(BiaxialTest, ModeOneWritesTheLeastRatioOnTheColumnToolWindow) {
    // The section of the last mode-0 check, Mr = 9.145 t·m about either axis.
    rebar.Set(VR::CaseAxialForceX(1), 0.0f);
    rebar.Set(VR::CaseMajorMomentX(1), 9.145f / 0.85f);
    Check();
    MemberBars.Rebar = rebar;
    gui::Picture form(800, 400);
    form.SetScaleMode(gui::vbPixels);
    form.SetBackColor(gui::QBColor(8));
    Tool2C& w = Tool2CWindow();
    w.Show(gui::vbModeless);
    ColumnEditorSurfaces.Form = &form;
    const auto count = [&form](gui::Color c) {
        int n = 0;
        for (int x = 248; x <= 400; ++x)
            for (int y = 163; y <= 175; ++y) n += form.Point(x, y) == c;
        return n;
    };
    std::int32_t bits = 0;
    ColumnBiaxialCheck(1, bits, 1);
    EXPECT_EQ(bits, 2);
    EXPECT_NEAR(BiaxialCheck.LeastRatio, 0.85, 0.005);
    EXPECT_GT(count(gui::QBColor(12)), 10);  // light red: the section falls short
    EXPECT_EQ(count(gui::QBColor(14)), 0);
    MemberBars.Rebar.Set(VR::CaseMajorMomentX(1), 9.145f / 1.2f);
    ColumnBiaxialCheck(1, bits, 1);
    EXPECT_GT(count(gui::QBColor(14)), 10);  // yellow
    EXPECT_EQ(count(gui::QBColor(12)), 0);
    // No tool window shown: nothing is written.
    w.Hide();
    form.Cls();
    ColumnBiaxialCheck(1, bits, 1);
    EXPECT_EQ(count(gui::QBColor(14)), 0);
    ColumnEditorSurfaces = ColumnEditorSurfaceSet{};
    w.Unload();
}

// On the demo's columns the check takes the section the column sheet
// draws: a rectangle's bars as the design layout places them (web bars
// included), a polygon column's bars from ".PMX".
class BiaxialDemoTest : public testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--storeys", "3", "--column-ties", "--polygon-columns"}));
        model::ResultFiles = model::ResultFileState{};
        ASSERT_EQ(model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath), model::ResultLengthStatus::Ok);
        model::OpenDesignFiles(model::Paths.ProjectBasePath);
        MemberBars = MemberBarsState{};
        engineering::MemberSection = engineering::MemberSectionState{};
    }
    void TearDown() override { rt::Files.CloseAll(); }
    // The bars of the section the last mode-0 check kept.
    static void ExpectSectionIsColumnBars(std::int32_t column) {
        const auto& s = engineering::MemberSection;
        ASSERT_GT(ColumnBars.BarCount(), 0) << column;
        ASSERT_EQ(s.SectionBarCount, ColumnBars.BarCount()) << column;
        for (std::int32_t i = 1; i <= s.SectionBarCount; ++i) {
            const ColumnBar& b = ColumnBars.Bars[static_cast<std::size_t>(i)];
            EXPECT_FLOAT_EQ(s.SectionBars[i].X, b.X) << column << " bar " << i;
            EXPECT_FLOAT_EQ(s.SectionBars[i].Y, b.Y) << column << " bar " << i;
            EXPECT_FLOAT_EQ(s.SectionBars[i].Diameter, static_cast<float>(b.Diameter)) << column << " bar " << i;
        }
    }
    testing_support::TempFolder dir;
};

TEST_F(BiaxialDemoTest, RectangleWithWebBarsHasTheSheetsLayout) {
    using VRec = model::VerticalRebarRecord;
    std::int32_t checked = 0;
    for (std::int32_t c = 1; c <= model::Model.ColumnCount && checked == 0; ++c) {
        ReadColumnRecords(c);
        if (model::WorkBuffers.Rebar[0].Get(VRec::WebBarCount) <= 0 || ColumnShapeKindOf(c) > 1) continue;
        std::int32_t bits = 0;
        ColumnBiaxialCheck(c, bits, 0);
        // The check leaves the unturned section: the sheet's layout of the same records.
        ColumnDesignBarLayout(ColumnPositionOf(c), c, 0);
        ASSERT_GT(ColumnBars.BarCount(), ColumnBars.MainBarTotal);  // web bars after the main bars
        ExpectSectionIsColumnBars(c);
        EXPECT_LT(BiaxialCheck.LeastRatio, 1000);
        ++checked;
    }
    EXPECT_EQ(checked, 1);
}

TEST_F(BiaxialDemoTest, PolygonColumnCarriesItsBarLines) {
    const std::int32_t c = model::Model.ColumnCount + 1;
    ASSERT_TRUE(model::Model.ColumnTable.InRange(c));
    std::int32_t bits = 0;
    ColumnBiaxialCheck(c, bits, 0);
    ExpectSectionIsColumnBars(c);
    // A section without its bars carries next to no moment at the small
    // axial forces of the top storey: every case with a moment would fail.
    EXPECT_GT(BiaxialCheck.LeastRatio, 0.05);
    EXPECT_LT(BiaxialCheck.LeastRatio, 1000);
}

}  // namespace
}  // namespace virmon
