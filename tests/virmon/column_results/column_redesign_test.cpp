// The single-column redesign: what it writes to ".SMX" in each mode, and
// the section-insufficient marker of a circular section over the largest
// steel ratio.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/column_results/column_redesign.h"
#include "virmon/column_results/column_size_optimisation.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/column_run.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/toolwindows/toolwindow_services.h"

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;
using model::Model;

namespace {

class RedesignTest : public testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        virmon::ColumnSheet = virmon::ColumnSheetState{};
        virmon::MemberBars = virmon::MemberBarsState{};
        common::Materials = common::MaterialState{};
        for (int k = 0; k <= 20; ++k) common::Materials.ConcreteClassStrength[k] = 250;
        for (int k = 0; k <= 10; ++k) common::Materials.SteelClassStrength[k] = 4200;
        common::Materials.ConcreteMaterialFactor = 1.5;
        common::Materials.CurrentConcreteFactor = 1.5;
        model::BarLibraries = model::BarLibraryState{};
        const float d[13] = {8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32};
        for (int k = 1; k <= 13; ++k) model::BarLibraries.BarTable[3][k] = d[k - 1];
        model::BarLibraries.BarGroupCount[3] = 13;
        Model.ColumnDivisor = 100;
        Model.ColumnCount = 2;
        Model.ColumnTable[1] = {};
        Model.ColumnTable[1].Number = 101;
        Model.ColumnTable[1].SizeX = 40;
        Model.ColumnTable[1].SizeY = 40;
        Model.NodeTable[1].Kind = 1;
        Model.ColumnTable[2].Number = 102;
        Model.ColumnTable[2].SizeX = 30;
        Model.NodeTable[2].Kind = 2;
        smx = dir.File("P.SMX");
        rt::Open(model::ColumnFileNo, dir.File("P.COL"), rt::OpenMode::Random, model::VerticalMemberRecordLength);
        rt::Open(model::VerticalRebarFileNo, smx, rt::OpenMode::Random, model::VerticalRebarRecordLength);
        rt::Put(model::ColumnFileNo, 1, VM{});
        rt::Put(model::ColumnFileNo, 2, VM{});
        for (int c = 1; c <= 2; ++c) {
            VR r;
            r.Set(VR::BetaX, 1.0f);
            r.Set(VR::BetaY, 1.0f);
            for (int k = 1; k <= 3; ++k) {
                r.Set(VR::CaseAxialForceX(k), 80.0f);
                r.Set(VR::CaseMajorMomentX(k), 6.0f);
                r.Set(VR::CaseAxialForceY(k), 80.0f);
                r.Set(VR::CaseMajorMomentY(k), 4.0f);
            }
            r.Set(VR::MainBarCount, static_cast<std::int16_t>(c == 2 ? 20 : 3));
            r.Set(VR::MainBarDiameter, static_cast<std::int16_t>(c == 2 ? 32 : 14));
            r.Set(VR::TieDiameter, std::int16_t{8});
            r.Set(VR::TieSpacing, std::int16_t{15});
            rt::Put(model::VerticalRebarFileNo, c, r);
        }
    }
    void TearDown() override {
        rt::Close(model::ColumnFileNo);
        rt::Close(model::VerticalRebarFileNo);
    }
    std::string Bytes() {
        rt::Close(model::VerticalRebarFileNo);
        std::ifstream f(smx, std::ios::binary);
        std::string s((std::istreambuf_iterator<char>(f)), {});
        rt::Open(model::VerticalRebarFileNo, smx, rt::OpenMode::Random, model::VerticalRebarRecordLength);
        return s;
    }
    VR Stored(int c) {
        VR r;
        rt::Get(model::VerticalRebarFileNo, c, r);
        return r;
    }
    testing_support::TempFolder dir;
    std::string smx;
};

TEST_F(RedesignTest, ModeZeroLeavesTheFileAsItWas) {
    const std::string before = Bytes();
    virmon::RedesignColumn(1, 0);
    EXPECT_EQ(Bytes(), before);
    // The new design is in the buffer all the same.
    EXPECT_GT(model::WorkBuffers.Rebar[0].Get(VR::MainBarCount), 0);
}

TEST_F(RedesignTest, ModeZeroClearsOnlyAnEarlierBarDiameterWarning) {
    VR r = Stored(1);
    r.Set(VR::CheckFlags, std::int16_t{0x40 | 0x08});
    rt::Put(model::VerticalRebarFileNo, 1, r);
    virmon::RedesignColumn(1, 0);
    const VR after = Stored(1);
    EXPECT_EQ(after.Get(VR::CheckFlags), 0x08);
    EXPECT_EQ(after.Get(VR::MainBarCount), 3);  // the old design
}

TEST_F(RedesignTest, ModeOneWritesTheDesignAndItsCheckBits) {
    virmon::RedesignColumn(1, 1);
    const VR after = Stored(1);
    EXPECT_EQ(after.Get(VR::MainBarCount), model::WorkBuffers.Rebar[0].Get(VR::MainBarCount));
    EXPECT_GT(after.Get(VR::MainBarDiameter), 0);
    EXPECT_EQ(after.Get(VR::TieDiameter), 8);
    // The section-insufficient bit follows the written concrete strengths.
    bool over = false;
    for (int k = 1; k <= 3; ++k)
        over = over || after.Get(VR::CaseConcreteValueX(k)) > 249 || after.Get(VR::CaseConcreteValueY(k)) > 249;
    EXPECT_EQ((after.Get(VR::CheckFlags) & 0x10) != 0, over);
    EXPECT_EQ(virmon::ColumnCheckStateOf(1), after.Get(VR::CheckFlags));
}

TEST_F(RedesignTest, CircularSectionOverTheLargestRatioIsInsufficient) {
    // The bars designed for a 30 cm circle (eight of 16 mm, 16.09 cm², 2.3 %)
    // over a largest ratio of 2 %.
    virmon::MemberBars.Options.ColumnMaxSteelRatio = 0.02;
    virmon::RedesignColumn(2, 1);
    const VR after = Stored(2);
    EXPECT_EQ(after.Get(VR::CheckFlags) & 0x10, 0x10);
    const double R = 15;
    EXPECT_NEAR(after.Get(VR::CaseSteelAreaX(1)), 3.14 * R * R * virmon::MemberBars.Options.ColumnMaxSteelRatio, 1e-3);
    EXPECT_EQ(after.Get(VR::WebBarCount), 0);
}

}  // namespace


namespace {

TEST_F(RedesignTest, SizeTrialsLeaveSizeAndRecordAsTheyWere) {
    for (int k = 1; k <= 10; ++k) model::CodeTables.UnitPrices[k] = 100.0f * k;
    const std::string before = Bytes();
    virmon::ComputeSizeTrials(1);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(Model.ColumnTable[1].SizeX, 40);
    EXPECT_EQ(Model.ColumnTable[1].SizeY, 40);
    // Widths and depths from 25 to 55.
    EXPECT_EQ(virmon::SizeOptimisation.FirstWidth, 25);
    EXPECT_EQ(virmon::SizeOptimisation.FirstDepth, 25);
    // Every trial has a value; none is negative without a joint check.
    for (int i = 1; i <= 7; ++i)
        for (int j = 1; j <= 7; ++j) EXPECT_GE(virmon::SizeOptimisation.SizeCostGrid[i][j], 0) << i << " " << j;
    // A circular column: one row of seven diameters, 20 (not 15) to 50 for 30.
    virmon::ComputeSizeTrials(2);
    EXPECT_EQ(virmon::SizeOptimisation.LayoutCode, 1);
    EXPECT_EQ(virmon::SizeOptimisation.FirstWidth, 20);
    EXPECT_EQ(virmon::SizeOptimisation.SizeCostGrid[1][2], 0);
    EXPECT_EQ(Bytes(), before);
}

TEST_F(RedesignTest, OverTheRatioCostsNothingAndCancelRestores) {
    // 20 bars of 32 mm stay over the ratio for the small circles.
    virmon::ComputeSizeTrials(2);
    EXPECT_EQ(virmon::SizeOptimisation.SizeCostGrid[1][1], 0);
    const std::string before = Bytes();
    virmon::SizeOptimisation.Saved = true;
    virmon::SizeOptimisation.Column = 1;
    virmon::SizeOptimisation.SavedDim1 = 40;
    virmon::SizeOptimisation.SavedDim2 = 40;
    virmon::SizeOptimisation.SavedRecord = Stored(1);
    Model.ColumnTable[1].SizeX = 55;
    VR changed = Stored(1);
    changed.Set(VR::MainBarCount, std::int16_t{99});
    rt::Put(model::VerticalRebarFileNo, 1, changed);
    virmon::CancelColumnSize();
    EXPECT_EQ(Model.ColumnTable[1].SizeX, 40);
    EXPECT_EQ(Bytes(), before);
}

}  // namespace

namespace {

TEST_F(RedesignTest, SizeWindowShowsTheGridAndClosingKeepsTheRecord) {
    for (int k = 1; k <= 10; ++k) model::CodeTables.UnitPrices[k] = 100.0f * k;
    const std::string before = Bytes();
    virmon::ColumnSizeOptimisation(1);
    gui::Picture* grid = virmon::SizeToolSurface();
    ASSERT_NE(grid, nullptr);
    int bars = 0;
    for (int x = 40; x < 260; ++x)
        for (int y = 30; y < 250; y += 3) bars += grid->Point(x, y) == gui::QBColor(12) || grid->Point(x, y) == gui::QBColor(8);
    EXPECT_GT(bars, 20);
    if (const char* png = std::getenv("ZOV_SIZE_WINDOW_PNG")) grid->SavePicture(png);
    // A grid click moves the size; closing the window by its title bar puts the saved size and record back.
    virmon::ChooseTrialSize(7, 7);
    EXPECT_EQ(Model.ColumnTable[1].SizeX, 55);
    virmon::CloseSizeToolWindow();
    EXPECT_EQ(Model.ColumnTable[1].SizeX, 40);
    EXPECT_EQ(Bytes(), before);
}

TEST_F(RedesignTest, ApplyGivesALongSectionTheKindOfAWallAndKeepsTheNewSize) {
    for (int k = 1; k <= 10; ++k) model::CodeTables.UnitPrices[k] = 100.0f * k;
    model::Options.Value[12][11] = 4;
    model::Options.EffectiveD = 4;
    virmon::ColumnSizeOptimisation(1);
    ASSERT_NE(virmon::SizeToolSurface(), nullptr);
    // Cell 7 of the first row: width 25, depth 55; then a section four times as deep as wide.
    virmon::PickColumnSizeCell(7);
    EXPECT_EQ(Model.ColumnTable[1].SizeX, 25);
    EXPECT_EQ(Model.ColumnTable[1].SizeY, 55);
    Model.ColumnTable[1].SizeY = 100;
    virmon::ApplyColumnSize();
    EXPECT_EQ(virmon::SizeToolSurface(), nullptr);
    VM m;
    rt::Get(model::ColumnFileNo, 1, m);
    EXPECT_EQ(m.Get(VM::WallDirection), 2);
    EXPECT_EQ(model::PreparedMembers.Columns[1].WallDirection, 2);
    // Closing after the apply keeps the applied size.
    EXPECT_EQ(Model.ColumnTable[1].SizeX, 25);
    EXPECT_EQ(Model.ColumnTable[1].SizeY, 100);
}

// The ratio is the one in effect: with option 12.11 at 4 but 5 in force (an
// existing building under code index 6), 25 x 110 is no wall (25 x 5 = 125
// above 110, 110 x 5 not below 25): kind 0; 25 x 125 is one (125 <= 125): 2.
TEST_F(RedesignTest, ApplyTakesTheAspectLimitInEffect) {
    for (int k = 1; k <= 10; ++k) model::CodeTables.UnitPrices[k] = 100.0f * k;
    model::Options.Value[12][11] = 4;
    model::Options.EffectiveD = 5;
    for (const auto& [depth, kind] : {std::pair{110, 0}, std::pair{125, 2}}) {
        SCOPED_TRACE(depth);
        virmon::ColumnSizeOptimisation(1);
        ASSERT_NE(virmon::SizeToolSurface(), nullptr);
        virmon::PickColumnSizeCell(7);
        Model.ColumnTable[1].SizeY = static_cast<std::int16_t>(depth);
        virmon::ApplyColumnSize();
        VM m;
        rt::Get(model::ColumnFileNo, 1, m);
        EXPECT_EQ(m.Get(VM::WallDirection), kind);
    }
}

}  // namespace

namespace {

// A 20 x 200 wall-like section under a welded-mesh option: the web takes the
// mesh of the library when the wall mark says wall (from the record, or
// from the aspect ratio while tool3 is loaded), and keeps its bars otherwise.
TEST_F(RedesignTest, WallLikeSectionTakesTheMeshWebByItsWallMark) {
    Model.ColumnTable[1].SizeX = 20;
    Model.ColumnTable[1].SizeY = 200;
    virmon::MemberBars.Options.WallMeshOption = 1;
    virmon::MemberBars.Options.WallAspectLimit = 7;
    model::MeshEntry& m = model::BarLibraries.MeshLibrary[1];
    m.MeshName = "Q257";
    m.MeshSpacing1 = m.MeshSpacing2 = 150;
    m.BarsPerPlace1 = m.BarsPerPlace2 = 1;
    m.MeshDiameter1 = m.MeshDiameter2 = 7;
    m.V9 = m.V10 = 100;  // cm²/m: carries any demand here
    m.MeshUsable = 1;
    model::BarLibraries.MeshCount = 1;
    struct Case {
        std::int16_t recordMark;
        std::uint8_t tool3;
        bool mesh;
    };
    for (const Case c : {Case{0, 0, false}, Case{2, 0, true}, Case{0, 1, true}}) {
        VM col;
        col.Set(VM::WallDirection, c.recordMark);
        rt::Put(model::ColumnFileNo, 1, col);
        virmon::ToolWindows.Tool3 = c.tool3;
        virmon::RedesignColumn(1, 0);
        const VR& r = model::WorkBuffers.Rebar[0];
        EXPECT_EQ(r.Get(VR::WebBarCode) == 10001, c.mesh) << c.recordMark << " " << int(c.tool3);
        if (c.mesh) {
            EXPECT_GE(r.Get(VR::WebBarCount), 1);
        }
    }
    virmon::ToolWindows.Tool3 = 0;
}

// The member's own factors Cx and Cy read 1 in the buffer when the records
// carry none; the column-on-beam factor magnifies the moments of the
// circular bar design as the rigid zone routine's magnifiers do.
TEST_F(RedesignTest, MagnifiersOfTheMemberAndTheColumnOnABeam) {
    VM col;
    col.Set(VM::StrongColumnCheck1, 3.0f);
    col.Set(VM::StrongColumnCheck2, 3.0f);
    rt::Put(model::ColumnFileNo, 2, col);
    virmon::ColumnFactors = virmon::ColumnDesignFactors{};
    virmon::RedesignColumn(2, 0);
    EXPECT_EQ(model::WorkBuffers.Vertical[0].Get(VM::StrongColumnCheck1), 1.0f);
    EXPECT_EQ(model::WorkBuffers.Vertical[0].Get(VM::StrongColumnCheck2), 1.0f);
    const double plain = model::WorkBuffers.Rebar[0].Get(VR::CaseSteelAreaX(1));
    // Standing on a beam, with a large factor: more steel.
    col.Set(VM::OverBeamSupport, std::int16_t{2});
    rt::Put(model::ColumnFileNo, 2, col);
    virmon::ColumnFactors.OverBeamFactor = 4;
    virmon::RedesignColumn(2, 0);
    EXPECT_GT(model::WorkBuffers.Rebar[0].Get(VR::CaseSteelAreaX(1)), plain);
    // Under the modern code with the vertical earthquake the factor is off.
    virmon::ColumnFactors.ModernSeismicCode = 1;
    virmon::ColumnFactors.VerticalQuakeOption = 1;
    virmon::RedesignColumn(2, 0);
    EXPECT_EQ(model::WorkBuffers.Rebar[0].Get(VR::CaseSteelAreaX(1)), plain);
    virmon::ColumnFactors = virmon::ColumnDesignFactors{};
}

// A bar design over the largest ratio marks the bar-diameter bit; the
// circular bars start from the columns' default main bar.
TEST_F(RedesignTest, BarDiameterWarningAndTheCircularStartBar) {
    virmon::MemberBars.Options.ColumnMaxSteelRatio = 0.001;
    virmon::RedesignColumn(1, 1);
    EXPECT_EQ(Stored(1).Get(VR::CheckFlags) & 0x40, 0x40);
    virmon::MemberBars.Options.ColumnMaxSteelRatio = 0.04;
    virmon::RedesignColumn(1, 1);
    EXPECT_EQ(Stored(1).Get(VR::CheckFlags) & 0x40, 0);
    // A light circular column keeps the start bar of the options.
    VR light = Stored(2);
    for (int k = 1; k <= 3; ++k) {
        light.Set(VR::CaseAxialForceX(k), 1.0f);
        light.Set(VR::CaseMajorMomentX(k), 0.1f);
        light.Set(VR::CaseAxialForceY(k), 1.0f);
        light.Set(VR::CaseMajorMomentY(k), 0.1f);
    }
    rt::Put(model::VerticalRebarFileNo, 2, light);
    for (const float start : {16.0f, 20.0f}) {
        model::BarLibraries.ColumnDefaultBars[1] = start;
        virmon::RedesignColumn(2, 0);
        EXPECT_EQ(model::WorkBuffers.Rebar[0].Get(VR::MainBarDiameter), static_cast<std::int16_t>(start));
    }
}

}  // namespace

namespace {

// A material of steel class 7 (above 5): no bars and no ties, and the six
// working strengths fcd = 250 / 1.5 = 166.67 are not written, so the record
// keeps the concrete strengths the bar design left in it, and the section
// insufficient bit follows those (none above fck - 1 = 249 here).
TEST_F(RedesignTest, SteelClassAboveFiveClearsBarsAndTiesAndKeepsTheStrengths) {
    common::Materials.BeamColumnSteelClass = 7;
    VR r = Stored(1);
    r.Set(VR::WebBarCount, std::int16_t{2});
    r.Set(VR::WebBarCode, std::int16_t{12});
    r.Set(VR::TieSpacingConfined, std::int16_t{10});
    r.Set(VR::CheckFlags, std::int16_t{0x10});
    rt::Put(model::VerticalRebarFileNo, 1, r);
    // What the bar design alone leaves in the record buffer.
    common::SetElementMaterial(0);
    double As1 = 0, As2 = 0;
    virmon::DesignMemberBars(1, As1, As2);
    const VR designed = virmon::MemberBars.Rebar;
    rt::Put(model::VerticalRebarFileNo, 1, r);
    virmon::RedesignColumn(1, 1);
    ASSERT_EQ(common::Materials.CurrentSteelClass, 7);
    const VR after = Stored(1);
    for (const model::I16 f : {VR::MainBarCount, VR::MainBarDiameter, VR::WebBarCount, VR::WebBarCode, VR::TieDiameter,
                               VR::TieSpacing, VR::TieSpacingConfined})
        EXPECT_EQ(after.Get(f), 0);
    bool over = false;
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(after.Get(VR::CaseConcreteValueX(k)), designed.Get(VR::CaseConcreteValueX(k))) << k;
        EXPECT_EQ(after.Get(VR::CaseConcreteValueY(k)), designed.Get(VR::CaseConcreteValueY(k))) << k;
        EXPECT_NE(after.Get(VR::CaseConcreteValueX(k)), static_cast<float>(250 / 1.5)) << k;
        over = over || after.Get(VR::CaseConcreteValueX(k)) > 249 || after.Get(VR::CaseConcreteValueY(k)) > 249;
    }
    ASSERT_FALSE(over);
    EXPECT_EQ(after.Get(VR::CheckFlags) & 0x10, 0);
}

}  // namespace

namespace {

// A square 40 x 40 section whose two face areas differ, with the governing
// side of the square against the larger area: a minor moment of 35 tm over a
// major moment of 30 tm in the x cases turns the governing side to 2 (the
// minor x moments count for the second side), while the bar design gives the
// x direction the larger area (13.13 against 6.15 cm²).
// Side 2 makes h' = 40.1 for the layout, so the section stays 40 x 40.1 and
// its end face takes the second area, 6.15 cm². End bars from 14 mm
// (1.54 cm² each, at most max(Int((14 - 6) / 2), 40 / 10) = 4 of them):
// 6.15 / 1.54 = 3.99 -> 4ø14 (three, 4.62, are short of 0.995 * 6.15).
// Were the 0.1 left off (b' = h': the larger area goes to the end face) or
// put on b' (the section turned, the first area at the end face), the end
// face would take 13.13 cm²: 8.5 bars of 14 mm and 6.5 of 16 mm are over the
// limits 4 and 5, so 6ø18 (13.13 / 2.545 = 5.2, at most Int((18 - 6) / 2) = 6).
TEST_F(RedesignTest, ASquareSectionLaysItsEndBarsOnTheGoverningSide) {
    // A plain column: no wall direction left by an earlier size apply.
    virmon::ColumnRunWork = {};
    model::PreparedMembers.Columns[1].WallDirection = 0;
    model::Options.Value[12][11] = 0;
    VR r = Stored(1);
    for (int k = 1; k <= 3; ++k) {
        r.Set(VR::CaseMajorMomentX(k), 30.0f);
        r.Set(VR::CaseMinorMomentX(k), 35.0f);
    }
    rt::Put(model::VerticalRebarFileNo, 1, r);
    virmon::RedesignColumn(1, 0);
    const VR o = model::WorkBuffers.Rebar[0];
    EXPECT_EQ(o.Get(VR::LayoutSide), 2);
    EXPECT_EQ(o.Get(VR::MainBarCount), 4);
    EXPECT_EQ(o.Get(VR::MainBarDiameter), 14);
    // The two face areas the bar design gave in that call.
    common::SetElementMaterial(0);
    double As1 = 0, As2 = 0;
    virmon::DesignMemberBars(1, As1, As2);
    EXPECT_NEAR(As1, 13.126, 1e-3);
    EXPECT_NEAR(As2, 6.147, 1e-3);
}

}  // namespace

namespace {

// Working stress design, C25: the six working strengths are the allowable
// stress 10 * Int(250 / (250 / 100 + 24) + 0.8) = 10 * Int(10.23) = 100 over a
// material factor of 1, and a section over the largest steel ratio is
// marked with the class strength itself, 250. The section is insufficient
// when a stored strength is above 250 - 1 = 249: a sound design (all six at
// 100) is not, a marked one is. The rectangular mark covers cases 1 to 4
// (slots x1, x2, y1, y2), cases 5 and 6 keep 100; the circular one all six.
TEST_F(RedesignTest, WorkingStressDesignMarksAnOverRatioSectionWithTheClassStrength) {
    struct Case {
        const char* name;
        int column;
        double maxRatio;
        float x[3], y[3];
        bool insufficient;
    };
    const Case cases[] = {
        {"rectangular, sound", 1, 0.99, {100, 100, 100}, {100, 100, 100}, false},
        {"rectangular, over the ratio", 1, 0.0001, {250, 250, 100}, {250, 250, 100}, true},
        {"circular, sound", 2, 0.99, {100, 100, 100}, {100, 100, 100}, false},
        {"circular, over the ratio", 2, 0.0001, {250, 250, 250}, {250, 250, 250}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::Materials.DesignMethod = 0;
        virmon::MemberBars.Options.ColumnMaxSteelRatio = c.maxRatio;
        virmon::RedesignColumn(c.column, 1);
        const VR after = Stored(c.column);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_FLOAT_EQ(after.Get(VR::CaseConcreteValueX(k)), c.x[k - 1]) << k;
            EXPECT_FLOAT_EQ(after.Get(VR::CaseConcreteValueY(k)), c.y[k - 1]) << k;
        }
        EXPECT_EQ((after.Get(VR::CheckFlags) & 0x10) != 0, c.insufficient);
    }
}

}  // namespace

namespace {

// The end bars of a 42 x 42 column enter the layout with the largest bar
// spacing the record's tie allows: its tie diameter times the leg spacing
// factor, 18.2 here, in mm and unrounded. The layout takes the spacing S
// (cm) as the nearest whole number of a tenth of that (halves to even), 30
// for none, and no more than the tie limit T = tie x 18.2 / 10, held to at
// least 20; the least end-bar count is Int(42 / S) + 1.
//   tie 8:  8 x 18.2 = 145.6, S = 15 (T = 14.56 -> 20): Int(2.8) + 1 = 3
//           (cut to 145 first: S = 14.5 -> 14, 4 bars)
//   tie 0:  S = 30, T = 0 -> 20, S = 20:                 Int(2.1) + 1 = 3
//           (with the 8 of a tie design in its place: S = 14, 4 bars)
// The face areas (4.41 cm² each, a quarter of 1 % of 42 x 42) stay under
// three bars of 14 mm (3 x 1.539 = 4.62 cm²), so the count is the
// spacing's. With the section minimum at
// 0.5 % (0.005 x 42 x 42.1 = 8.84 cm²) the three end bars and the web bars
// of the remaining 4.41 - 2 x 1.539 = 1.33 cm² (two of 14 at S = 15, one
// at S = 20) are enough, 15.4 and 12.3 cm², and the count stays 3.
TEST_F(RedesignTest, EndBarsTakeTheRecordTieTimesTheFactorUnrounded) {
    const virmon::ColumnRunOptions saved = virmon::ColumnRun;
    virmon::ColumnRunWork = {};
    model::PreparedMembers.Columns[1].WallDirection = 0;
    model::Options.Value[12][11] = 0;
    virmon::ColumnRun.Ties.TieLegSpacingFactor = 18.2;
    virmon::ColumnRun.Bars.ColumnMinSteelRatio = 0.005;
    Model.ColumnTable[1].SizeX = 42;
    Model.ColumnTable[1].SizeY = 42;
    for (const std::int16_t tie : {std::int16_t{8}, std::int16_t{0}}) {
        SCOPED_TRACE(tie);
        VR r = Stored(1);
        r.Set(VR::TieDiameter, tie);
        rt::Put(model::VerticalRebarFileNo, 1, r);
        virmon::RedesignColumn(1, 0);
        const VR o = model::WorkBuffers.Rebar[0];
        EXPECT_EQ(o.Get(VR::MainBarDiameter), 14);
        EXPECT_EQ(o.Get(VR::MainBarCount), 3);
        common::SetElementMaterial(0);
        double As1 = 0, As2 = 0;
        virmon::DesignMemberBars(1, As1, As2);
        EXPECT_LT(std::max(As1, As2), 3 * 14.0 * 14.0 / 127.3);
    }
    virmon::ColumnRun = saved;
}

}  // namespace

namespace {

// A square section whose two face areas are equal: the face the governing
// side names gets 0.001 cm² more after the first layout, so only a second
// pass (a tie design that does not return 8 at once) lays the bars out with
// it. Both faces hold the edge minimum, set at 4 bars of 14 mm less 0.0005:
// 4 x 196 / 127.3 - 0.0005 = 6.15818 cm². At S = Nearest(8 x 25 / 10) = 20
// the end face takes at least Int(42 / 20) + 1 = 3 bars and at most
// max(Int((14 - 6) / 2), Nearest(42 / 10)) = 4 of 14 mm:
//   first layout:  6.15818 < 4 x 1.53967 = 6.15868       -> 4ø14
//   with the 0.001: 6.15918 > 6.15868, so 16 mm: 3 x 2.01100 = 6.033 short,
//                  4 x 2.01100 = 8.044 -> 4ø16 (3ø16 is not within 0.5 %
//                  of the area: 6.033 < 0.995 x 6.15918 = 6.128)
// Ties of 8 mm only: the tie design returns 8 at once, one pass, 4ø14. Ties
// of 8 to 14 mm (rows 1 to 4): this column's tie is larger, a second pass,
// 4ø16. The 0.001 on the other face, or none, would leave 4ø14.
TEST_F(RedesignTest, ASquareSectionsTieBreakReachesTheLayoutInTheSecondPass) {
    const virmon::ColumnRunOptions saved = virmon::ColumnRun;
    const double savedEdge = virmon::MemberBars.Options.ColumnEdgeRatio;
    virmon::ColumnRunWork = {};
    model::PreparedMembers.Columns[1].WallDirection = 0;
    model::Options.Value[12][11] = 0;
    virmon::ColumnRun.Bars.ColumnMinSteelRatio = 0.005;
    Model.ColumnTable[1].SizeX = 42;
    Model.ColumnTable[1].SizeY = 42;
    const double face = 4 * 14.0 * 14.0 / 127.3 - 0.0005;
    virmon::MemberBars.Options.ColumnEdgeRatio = face / (42.0 * 42.0);
    model::BarLibraries.BarGroupFrom10[3] = 2;
    model::BarLibraries.BarGroupFrom12[3] = 3;
    struct Case {
        float lastTieRow;
        bool tie8;
        std::int16_t diameter;
    };
    for (const Case c : {Case{1, true, 14}, Case{4, false, 16}}) {
        SCOPED_TRACE(c.lastTieRow);
        model::BarLibraries.BarGroupFrom14[3] = c.lastTieRow;
        common::SetElementMaterial(0);
        double As1 = 0, As2 = 0;
        virmon::DesignMemberBars(1, As1, As2);
        ASSERT_NEAR(As1, face, 1e-5);
        ASSERT_NEAR(As2, face, 1e-5);
        virmon::RedesignColumn(1, 0);
        const VR o = model::WorkBuffers.Rebar[0];
        ASSERT_EQ(o.Get(VR::TieDiameter) == 8, c.tie8) << o.Get(VR::TieDiameter);
        EXPECT_EQ(o.Get(VR::MainBarCount), 4);
        EXPECT_EQ(o.Get(VR::MainBarDiameter), c.diameter);
    }
    model::BarLibraries.BarGroupFrom14[3] = 0;
    virmon::MemberBars.Options.ColumnEdgeRatio = savedEdge;
    virmon::ColumnRun = saved;
}

}  // namespace
