// Command 37 on a column sheet of the demo project: the size optimisation
// redesigns the column for a 7 x 7 grid of trial sizes around its own, prices
// every trial and draws the grid of cost bars on the size window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "startup_fixture.h"
#include "support/temp_folder.h"
#include "virmon/column_results/column_redesign.h"
#include "virmon/column_results/column_size_optimisation.h"
#include "virmon/commands/headless_commands.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/design/member_bars.h"
#include "virmon/commands/run_command.h"
#include "virmon/rebar_options/size_window.h"

namespace virmon::test {
namespace {

using VR = model::VerticalRebarRecord;

class ColumnSizeOnDemo : public StartupFixture {
protected:
    void TearDown() override {
        CloseSizeToolWindow();
        StartupFixture::TearDown();
    }
    static int Count(const gui::Picture& p, gui::Color c, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += p.GetPixel(x, y) == c;
        return n;
    }
};

TEST_F(ColumnSizeOnDemo, EveryTrialOfAColumnIsPricedAndDrawn) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t c = 1;
    ASSERT_EQ(Model.HighDuctility, 1.0f);  // the joint check is asked for on every trial
    OpenMember(3, c);
    const std::int16_t b0 = Model.ColumnTable[c].SizeX, h0 = Model.ColumnTable[c].SizeY;
    ASSERT_EQ(b0, 30);
    ASSERT_EQ(h0, 30);
    VR before;
    rt::Get(VerticalRebarFileNo, c, before);
    RunCommand(37);
    SizeToolWindow* w = OpenSizeToolWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Visible());
    EXPECT_NE(w->Caption().find("BOYUT OPTIMIZASYONU"), std::string::npos);
    const SizeOptimisationState& s = SizeOptimisation;
    EXPECT_EQ(s.FirstWidth, 20);
    EXPECT_EQ(s.FirstDepth, 20);
    // No trial is over the steel ratio (0) and no joint is found failing
    // (negative): every cell is priced.
    for (int i = 1; i <= 7; ++i)
        for (int j = 1; j <= 7; ++j) EXPECT_GT(s.SizeCostGrid[i][j], 0) << "trial " << i << ", " << j;
    // A larger section along the diagonal costs more.
    for (int k = 2; k <= 7; ++k) EXPECT_GT(s.SizeCostGrid[k][k], s.SizeCostGrid[k - 1][k - 1]) << k;
    // The column's own size (30 x 30, trial 3, 3) priced by hand: its
    // redesign gives 3 end bars and 1 web bar of 14 mm per face; the demo's
    // unit prices are 28 per m² of formwork, 320 per m³ of C25 concrete and
    // 23500 per t of S420 steel; the storey is 3 m high.
    //   formwork 3 x 28 x (2 x 30 + 2 x 30) / 100              = 100.80
    //   concrete 3 x 320 x 30 x 30 / 10000                     =  86.40
    //   steel (196 x 3 + 196 x 1) / 127.3 x 2 x 3 x 0.000785 x 23500 = 681.67
    // total 868.87, rounded 869: 0.869 x 10000.
    EXPECT_EQ(s.SizeCostGrid[3][3], 8690);
    // The window keeps the column's size and its record on file.
    EXPECT_EQ(Model.ColumnTable[c].SizeX, b0);
    EXPECT_EQ(Model.ColumnTable[c].SizeY, h0);
    VR after;
    rt::Get(VerticalRebarFileNo, c, after);
    EXPECT_TRUE(after == before);
    // The bars priced above: the redesign at the column's own size.
    RedesignColumn(c, 0);
    const VR& r = WorkBuffers.Rebar[0];
    EXPECT_EQ(r.Get(VR::MainBarCount), 3);
    EXPECT_EQ(r.Get(VR::MainBarDiameter), 14);
    EXPECT_EQ(r.Get(VR::WebBarCount), 1);
    EXPECT_EQ(r.Get(VR::WebBarCode), 14);

    // The drawing: a cost bar in every cell, no grey (over the ratio) and
    // no green (joint failing) box in the grid.
    const gui::Picture& p = w->Surface();
    const int gridRight = 45 + 31 * 7, gridBottom = 13 + 31 * 7;
    EXPECT_EQ(Count(p, gui::QBColor(8), 45, 13, gridRight, gridBottom), 0);
    EXPECT_EQ(Count(p, gui::RGB(0x00, 0xCE, 0x10), 45, 13, gridRight, gridBottom), 0);
    EXPECT_GE(Count(p, gui::QBColor(12), 45, 13, gridRight, gridBottom), 49 * 10);
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) {
        p.SavePicture(std::string(d) + "/demo_column_size_grid.png");
        w->grab().save(QString::fromStdString(std::string(d) + "/demo_column_size_window.png"));
    }
}

// Every press of the command takes the column's size as it is then for the
// one the cancel puts back, also with the window still open on a picked trial.
TEST_F(ColumnSizeOnDemo, PressingTheCommandAgainKeepsThePickedSizeForTheCancel) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t c = 1;
    OpenMember(3, c);
    ASSERT_EQ(Model.ColumnTable[c].SizeX, 30);
    ASSERT_EQ(Model.ColumnTable[c].SizeY, 30);
    RunCommand(37);
    ASSERT_NE(OpenSizeToolWindow(), nullptr);
    EXPECT_EQ(SizeOptimisation.SavedDim1, 30);
    EXPECT_EQ(SizeOptimisation.SavedDim2, 30);
    // Trials go from 30 - 10 = 20 in steps of 5: width trial 5 is
    // 20 + 4 x 5 = 40, depth trial 7 is 20 + 6 x 5 = 50.
    ChooseTrialSize(5, 7);
    ASSERT_EQ(Model.ColumnTable[c].SizeX, 40);
    ASSERT_EQ(Model.ColumnTable[c].SizeY, 50);
    VR picked;
    rt::Get(VerticalRebarFileNo, c, picked);
    RunCommand(37);
    ASSERT_NE(OpenSizeToolWindow(), nullptr);
    EXPECT_EQ(SizeOptimisation.SavedDim1, 40);
    EXPECT_EQ(SizeOptimisation.SavedDim2, 50);
    EXPECT_TRUE(SizeOptimisation.SavedRecord == picked);
    // The cancel now gives back the 40 x 50 section, not the first 30 x 30.
    CancelColumnSize();
    EXPECT_EQ(Model.ColumnTable[c].SizeX, 40);
    EXPECT_EQ(Model.ColumnTable[c].SizeY, 50);
}


// The sheet leaves the ".SMX" buffer with the design of its last trial, the
// largest section, while the file keeps the column's own record; the grid
// drawing reads only the ".COL" buffer.
TEST_F(ColumnSizeOnDemo, TheRecordBufferHoldsTheLastTrialsDesign) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t c = 1;
    OpenMember(3, c);
    VR before;
    rt::Get(VerticalRebarFileNo, c, before);
    RunCommand(37);
    ASSERT_NE(OpenSizeToolWindow(), nullptr);
    const VR left = WorkBuffers.Rebar[0];
    VR after;
    rt::Get(VerticalRebarFileNo, c, after);
    EXPECT_TRUE(after == before);
    // Trials of the 30 x 30 column run from 20 to 20 + 6 x 5 = 50 both ways:
    // the last is 50 x 50, designed again here by itself.
    Model.ColumnTable[c].SizeX = 50;
    Model.ColumnTable[c].SizeY = 50;
    RedesignColumn(c, 0);
    const VR last = WorkBuffers.Rebar[0];
    Model.ColumnTable[c].SizeX = 30;
    Model.ColumnTable[c].SizeY = 30;
    for (const model::I16 f : {VR::MainBarCount, VR::MainBarDiameter, VR::WebBarCount, VR::WebBarCode, VR::TieDiameter,
                               VR::TieSpacing, VR::TieSpacingConfined})
        EXPECT_EQ(left.Get(f), last.Get(f));
    // The 50 x 50 section takes more bars than the record of the column's
    // own 30 x 30 on file.
    EXPECT_GT(left.Get(VR::MainBarCount) * 2 + left.Get(VR::WebBarCount) * 2,
              before.Get(VR::MainBarCount) * 2 + before.Get(VR::WebBarCount) * 2);
}

// A column of the second storey whose joint fails at its own 30 x 30: its
// trial (3, 3) is priced as column 1's (same bars, same 3 m storey, 868.87,
// rounded 869) and shown negative; over a largest ratio below its own it
// shows 0, the failing joint notwithstanding.
TEST_F(ColumnSizeOnDemo, AFailingJointGivesANegativeCellAndOverTheRatioZero) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t c = 18;  // S206
    ASSERT_EQ(Model.ColumnTable[c].Number, 206);
    ASSERT_EQ(Model.ColumnTable[c].SizeX, 30);
    ASSERT_EQ(Model.ColumnTable[c].SizeY, 30);
    std::int32_t joint = -1;
    JointShearCheck(c, joint);
    ASSERT_EQ(joint, 1);
    OpenMember(3, c);
    RedesignColumn(c, 0);
    ASSERT_EQ(WorkBuffers.Rebar[0].Get(VR::MainBarCount), 3);
    ASSERT_EQ(WorkBuffers.Rebar[0].Get(VR::MainBarDiameter), 14);
    ASSERT_EQ(WorkBuffers.Rebar[0].Get(VR::WebBarCount), 1);
    ASSERT_EQ(WorkBuffers.Rebar[0].Get(VR::WebBarCode), 14);
    RunCommand(37);
    ASSERT_NE(OpenSizeToolWindow(), nullptr);
    // -(0.869 x 10000)
    EXPECT_EQ(SizeOptimisation.SizeCostGrid[3][3], -8690);
    CloseSizeToolWindow();
    // As = (14² x 3 + 14² x 1) x 0.0157 = 12.31 cm²; 12.31 / 900 = 0.01368,
    // over a largest ratio of 0.013: the cell is 0 (the negation of 0).
    MemberBars.Options.ColumnMaxSteelRatio = 0.013;
    ComputeSizeTrials(c);
    EXPECT_EQ(SizeOptimisation.SizeCostGrid[3][3], 0);
    // Just under its own ratio the failing trial is priced again.
    MemberBars.Options.ColumnMaxSteelRatio = 0.014;
    ComputeSizeTrials(c);
    EXPECT_EQ(SizeOptimisation.SizeCostGrid[3][3], -8690);
}

// Under working stress design the prices still go by the class strengths:
// S420 is 4200 > 3500, entry 10, and C25 is 250 > 225, entry 5 (the
// allowable stresses, 2200 and 100, would give entries 9 and 1). With the
// prices 100 x k, trial (3, 3), the column's own 30 x 30 in a 3 m storey:
//   formwork 3 x 700 x (2 x 30 + 2 x 30) / 100     = 2520
//   concrete 3 x 500 x 30 x 30 / 10000             =  135
//   steel    (dm² nm + dw² nw) / 127.3 x 2 x 3 x 0.000785 x 1000
// with the bars of that trial's redesign, read back below.
TEST_F(ColumnSizeOnDemo, WorkingStressDesignPricesByTheClassStrengths) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t c = 1;
    OpenMember(3, c);
    ASSERT_EQ(Model.ColumnTable[c].SizeX, 30);
    ASSERT_EQ(Model.ColumnTable[c].SizeY, 30);
    common::Materials.DesignMethod = 0;
    for (int k = 1; k <= 10; ++k) model::CodeTables.UnitPrices[k] = 100.0f * static_cast<float>(k);
    MemberBars.Options.ColumnMaxSteelRatio = 0.99;  // no trial over the ratio
    ComputeSizeTrials(c);
    const double cell = SizeOptimisation.SizeCostGrid[3][3];
    RedesignColumn(c, 0);
    const VR& r = WorkBuffers.Rebar[0];
    const double nm = r.Get(VR::MainBarCount), dm = r.Get(VR::MainBarDiameter);
    const double nw = r.Get(VR::WebBarCount), dw = r.Get(VR::WebBarCode);
    ASSERT_GT(nm * dm, 0);
    ASSERT_LT(dw, 10000);  // bars, not a mesh
    const double steel = (dm * dm * nm + dw * dw * nw) / 127.3 * 2 * 3 * 0.000785 * 1000;
    EXPECT_EQ(std::abs(cell), std::round(2520 + 135 + steel) * 10);
}

class CircularColumnSizeOnDemo : public ColumnSizeOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnVariety = true;
        return s;
    }
};

TEST_F(CircularColumnSizeOnDemo, ACircularColumnGetsOneRowOfPricedDiameters) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t c = 2;  // the variety's circular column
    OpenMember(3, c);
    const std::int16_t d0 = Model.ColumnTable[c].SizeX;
    RunCommand(37);
    SizeToolWindow* w = OpenSizeToolWindow();
    ASSERT_NE(w, nullptr);
    const SizeOptimisationState& s = SizeOptimisation;
    EXPECT_EQ(s.LayoutCode, 1);
    EXPECT_EQ(s.FirstWidth, std::max(d0 - 15, 20));
    for (int i = 1; i <= 7; ++i) {
        EXPECT_GT(s.SizeCostGrid[i][1], 0) << "diameter " << s.FirstWidth + 5 * (i - 1);
        for (int j = 2; j <= 7; ++j) EXPECT_EQ(s.SizeCostGrid[i][j], 0);
    }
    for (int i = 2; i <= 7; ++i) EXPECT_GT(s.SizeCostGrid[i][1], s.SizeCostGrid[i - 1][1]) << i;
    EXPECT_EQ(Model.ColumnTable[c].SizeX, d0);
    if (const char* d = std::getenv("ZOV_TEST_PICTURES"))
        w->grab().save(QString::fromStdString(std::string(d) + "/demo_circular_size_window.png"));
}

}  // namespace
}  // namespace virmon::test
