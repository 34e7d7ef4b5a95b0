// The structural-system checks of the printed seismic report: the whole
// chapter on the demo with its shear-wall panels, coupled walls, edge-axis
// walls and wall columns under four codes and three modes (reviewed files),
// the row tables the drift chapter reads, hand-worked shares, rules and
// selections, the column forces in plan axes, the storey member shears and
// the detailed drift tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/fea/fea_joint_map.h"
#include "dralip/chapters/seismic/column_end_forces.h"
#include "dralip/chapters/seismic/storey_drift.h"
#include "dralip/chapters/seismic/drift_irregularity_checks.h"
#include "dralip/chapters/seismic/performance_targets.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/chapters/seismic/storey_member_shears.h"
#include "dralip/chapters/seismic/storey_point_displacement.h"
#include "model/project/storey_live_load.h"
#include "dralip/chapters/seismic/structural_system_checks.h"
#include "dralip/chapters/seismic/system_check_run.h"
#include "dralip/startup/project_values.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/results/buckling_records.h"
#include "model/results/fea_model_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "support/environment.h"
#include "support/temp_folder.h"
#include "seismic_fixture.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_polygon_shapes.h"
#include "virmon/seismic/column_base_check.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/storey_seismic_forces.h"
#include "virmon/seismic/wall_panel_base_check.h"

namespace dralip::test {

namespace {

using VM = model::VerticalMemberRecord;
namespace sc = seismic::syscheck;

// The passes of the checks without their printed part: bases and totals,
// the column pass and (unless `panels` is false) the panel passes with the
// group lines.
void RunPasses(sc::Run& r, int mode, bool panels = true) {
    sc::StartRun(r, mode);
    sc::BasesAndTotals(r);
    sc::ClearRowTables(r);
    sc::ColumnPass(r);
    if (!panels || r.PanelRecords == 0) return;
    sc::PanelGroupPass(r);
    sc::GroupMoments(r);
    sc::PanelPass(r);
    sc::GroupLines(r);
}

// The stored wall line whose label cell starts with `label`; empty when none.
std::string StoredLine(const sc::Run& r, const std::string& label) {
    for (const auto& block : r.BlockLines)
        for (const std::string& line : block)
            if (line.compare(0, 4 + label.size(), "   \xA1" + label) == 0) return line;
    return {};
}

}  // namespace

class SystemChecksTest : public SeismicFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.structuralWalls = true;
        return s;
    }
    void SetUp() override {
        SeismicFixture::SetUp();
        if (HasFatalFailure()) return;
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        seismic::SystemTables = seismic::StructuralSystemTables{};
        common::Language.EnglishFlag = 1;
    }
    void TearDown() override {
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        seismic::SystemTables = seismic::StructuralSystemTables{};
        SeismicFixture::TearDown();
    }
    std::string Checks(int mode) {
        return PrintText([mode] { seismic::StructuralSystemChecks(mode); });
    }
};

TEST_F(SystemChecksTest, ChecksOfEveryCodeAndModeMatchTheReviewedFiles) {
    struct Case {
        int code, english;
        const char* name;
    };
    for (const Case& c : {Case{1, 0, "tdy97"}, Case{5, 1, "tdy2007"}, Case{6, 1, "tbdy2018"}, Case{8, 1, "ibc2015"}}) {
        common::Language.EnglishFlag = c.english;
        SetCode(c.code, 5, 1);
        for (int mode = 0; mode <= 2; ++mode)
            ExpectGolden(Checks(mode), std::string("checks_") + c.name + "_mode" + std::to_string(mode) + ".PRN");
    }
    SetCode(6, 5, 1);
    ExpectGolden(PrintGraphic([] { seismic::StructuralSystemChecks(0); }), "checks_tbdy2018_mode0.GPR");
    common::Language.EnglishFlag = 0;
    SetCode(5, 5, 1);
    ExpectGolden(PrintGraphic([] { seismic::StructuralSystemChecks(0); }), "checks_tdy2007_mode0.GPR");
}

TEST_F(SystemChecksTest, ModeTwoPrintsOnlyTheSingleModeControl) {
    SetCode(6, 5, 1);
    const std::string text = Checks(2);
    EXPECT_EQ(text.find("SHEARWALLS BASE MOMENT CHECK"), std::string::npos);
    EXPECT_EQ(text.find("Story seismic moment"), std::string::npos);
    const std::size_t at = text.find("Vwall/Vseismic");
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_NE(text.find("Single mode nonlinear analysis control", at), std::string::npos);
    // Nothing follows the control line.
    EXPECT_EQ(text.find('\n', text.find("control", at)) + 1, text.size()) << text;
}

// The single-mode control (mode 2) stores no headings and no column or panel
// lines, but the group lines as in the full report: the demo's group
// P201+P210 gives the same line of its block in both modes. Its block then
// holds one line, so it prints no table and no no-wall line, and keeps the
// walls' sums: ΣMx = 43.20 and ΣMy = 42.99 tm (the TOTAL of the full
// report) against Mo = 144.23 tm give 43.20 / 144.23 = 0.2995 and
// 42.99 / 144.23 = 0.2981, printed "0.30 / 0.30" (before, both were 0).
TEST_F(SystemChecksTest, ModeTwoStoresTheGroupLinesAndKeepsTheWallsShares) {
    SetCode(6, 5, 1);
    const auto groupLine = [](int mode) {
        sc::Run r;
        RunPasses(r, mode);
        std::vector<std::string> found;
        for (const auto& block : r.BlockLines)
            for (const std::string& line : block)
                if (line.find("P201+P210") != std::string::npos) found.push_back(line);
        return found;
    };
    const std::vector<std::string> full = groupLine(0), control = groupLine(2);
    ASSERT_EQ(control.size(), 1u);
    EXPECT_EQ(control, full);
    EXPECT_EQ(control[0], "   ¡P201+P210        ¡    43.13¡     0.04¡    43.18¡ 0.299 ò¡    42.95¡     0.04¡    42.99¡ 0.298 ò¡");
    const std::string text = Checks(2);
    EXPECT_EQ(text.find("ShearWall not found"), std::string::npos) << text;
    EXPECT_NE(text.find("X / Y : 0.30 / 0.30   Single mode nonlinear analysis control"), std::string::npos) << text;
}

TEST_F(SystemChecksTest, RowTablesOfTheDriftChapterFromTheColumnsAndPanels) {
    SetCode(5, 5, 1);
    PrintText([] { seismic::StructuralSystemChecks(0); });
    // The demo's plan: 3 bays of 5 m in X, 2 of 4 m in Y, 12 column
    // positions per storey numbered row by row from the front left corner.
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    for (long s = 1; s <= 3; ++s) {
        const auto& X = seismic::DriftPoints.X[static_cast<std::size_t>(s)];
        const auto& Y = seismic::DriftPoints.Y[static_cast<std::size_t>(s)];
        EXPECT_DOUBLE_EQ(X[1], 0) << s;
        EXPECT_DOUBLE_EQ(X[2], 15) << s;
        EXPECT_DOUBLE_EQ(Y[1], 0) << s;
        EXPECT_DOUBLE_EQ(Y[2], 8) << s;
        const double first = (s - 1) * 12;
        // Y extremes (X drifts): front left column, back left column.
        EXPECT_EQ(seismic::DriftPoints.MembersX[static_cast<std::size_t>(s)][1], first + 1) << s;
        EXPECT_EQ(seismic::DriftPoints.MembersX[static_cast<std::size_t>(s)][2], first + 9) << s;
        // X extremes (Y drifts): front left column, front right column.
        EXPECT_EQ(seismic::DriftPoints.MembersY[static_cast<std::size_t>(s)][1], first + 1) << s;
        EXPECT_EQ(seismic::DriftPoints.MembersY[static_cast<std::size_t>(s)][2], first + 4) << s;
        // Gravity load G + n Q of the row's columns and panels.
        double load = 0;
        for (int k = 1; k <= b.ColumnCount(); ++k)
            if (b.columns[static_cast<std::size_t>(k)].storey == s) load += b.columns[static_cast<std::size_t>(k)].axial.Case(1) + model::Model.LiveLoadFactor * b.columns[static_cast<std::size_t>(k)].axial.Case(2);
        for (int w = 1; w <= b.WallCount(); ++w)
            if (b.walls[static_cast<std::size_t>(w)].storey == s) load += b.walls[static_cast<std::size_t>(w)].axial.Case(1) + model::Model.LiveLoadFactor * b.walls[static_cast<std::size_t>(w)].axial.Case(2);
        EXPECT_NEAR(seismic::DriftPoints.VerticalLoad[static_cast<std::size_t>(s)], load, 1e-3 * load) << s;
    }
    // The wall column line (back right, 150 x 30 cm) counts as wall area in
    // X on the storeys above the basement; the other columns as column area.
    EXPECT_NEAR(seismic::SystemTables.WallAreaX[3] - seismic::SystemTables.WallAreaX[2], 0, 1e-9);
    EXPECT_GT(seismic::SystemTables.WallAreaX[3], 150 * 30 / 1e4 - 1e-9);
    EXPECT_NEAR(seismic::SystemTables.ColumnArea[3], 11 * 30 * 30 / 1e4, 1e-9);
}

// The gravity load of a row weighs the live load of its columns and panels
// by the participation factor of their own storey, not the project's.
TEST_F(SystemChecksTest, RowGravityLoadTakesTheStoreysLiveLoadFactor) {
    SetCode(5, 5, 1);
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const auto kept = model::Model.StoreyTable;
    model::Model.StoreyTable[2].LiveLoadFactor = 0.75f;
    PrintText([] { seismic::StructuralSystemChecks(0); });
    for (long s = 2; s <= 3; ++s) {
        const double n = model::StoreyLiveLoadFactor(static_cast<std::int32_t>(s));
        double load = 0;
        for (int k = 1; k <= b.ColumnCount(); ++k)
            if (b.columns[static_cast<std::size_t>(k)].storey == s) load += b.columns[static_cast<std::size_t>(k)].axial.Case(1) + n * b.columns[static_cast<std::size_t>(k)].axial.Case(2);
        for (int w = 1; w <= b.WallCount(); ++w)
            if (b.walls[static_cast<std::size_t>(w)].storey == s) load += b.walls[static_cast<std::size_t>(w)].axial.Case(1) + n * b.walls[static_cast<std::size_t>(w)].axial.Case(2);
        EXPECT_NEAR(seismic::DriftPoints.VerticalLoad[static_cast<std::size_t>(s)], load, 1e-3 * load) << s;
    }
    EXPECT_NE(model::StoreyLiveLoadFactor(2), model::Model.LiveLoadFactor);
    model::Model.StoreyTable = kept;
}

TEST_F(SystemChecksTest, RatioCellsAndTheOneThirdRule) {
    sc::Run r;
    r.Code = 6;
    EXPECT_EQ(sc::RatioCell(r, 400, 1000), " 0.400 ñ¡");
    EXPECT_EQ(r.OneThird, 1);
    r.OneThird = 0;
    EXPECT_EQ(sc::RatioCell(r, 300, 1000), " 0.300 ò¡");
    EXPECT_EQ(sc::RatioCell(r, 1000.0 / 3, 1000), " 0.333 ò¡");
    EXPECT_EQ(r.OneThird, 0);
    // A zero overturning moment prints "-" and the line goes on.
    EXPECT_EQ(sc::RatioCell(r, 300, 0), "    -   ¡");
    EXPECT_EQ(sc::DashCells(r), "    -    ¡    -    ¡    -    ¡    -   ¡");
    r.Code = 5;
    EXPECT_EQ(sc::DashCells(r), "     -    ¡");
    // The beam-moment cells cut from a nine-column line leave 61 characters.
    const std::string line = "   ¡SWall            ¡    Mx   ¡  ä Mxk =¡  ä Mxr  ¡M/Mo<1/3¡    My   ¡  ä Myk =¡  ä Myr  ¡M/Mo<1/3¡";
    EXPECT_EQ(sc::WithoutBeamMomentCells(line), "   ¡SWall            ¡    Mx   ¡M/Mo<1/3¡    My   ¡M/Mo<1/3¡");
}

TEST_F(SystemChecksTest, BehaviourFactorRulesByHand) {
    sc::Run r;
    r.Code = 5;
    r.Mox = r.Moy = 100;
    r.V.Rx = r.V.Ry = 4;
    struct Case {
        double ax, ay;
        const char* high;
        const char* normal;
    };
    for (const Case& c : {Case{0.75, 0.5, "R=7 shall be taken.", "R=4+1.5×0.5×(6-4)=5.5 shall be taken."},
                          Case{0, 0, "R=8 shall be taken.", "Medium ductility class;  R=4  shall be taken."},
                          Case{0.80, 0.90, "R=10-4×0.9=6.4 shall be taken.", ">0.67,  R=6  may be."},
                          Case{0.67, 0.66, "R=7 shall be taken.", "R=4+1.5×0.66×(6-4)=5.98 shall be taken."},
                          Case{0.39, 0.90, "R=10-4×0.9=6.4", "Medium ductility class;  R=4  shall be taken."}}) {
        r.AlphaX = c.ax, r.AlphaY = c.ay;
        const std::vector<std::string> lines = sc::BehaviourFactorTexts(r, 1);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find(c.high), std::string::npos) << lines[0];
        EXPECT_NE(lines[1].find(c.normal), std::string::npos) << lines[1];
    }
    // TDY2007 names the shear share às; the ratio 0.7 in the 0.67 line.
    r.AlphaX = r.AlphaY = 0.70;
    EXPECT_NE(sc::BehaviourFactorTexts(r, 1)[1].find("às =0.7 >0.67"), std::string::npos) << sc::BehaviourFactorTexts(r, 1)[1];
    // The tail names both factors when they differ (high ductility option).
    r.V.Ry = 3.5f;
    EXPECT_NE(sc::BehaviourFactorTexts(r, 1)[0].find("   Rx=4.0, Ry=3.5 has been."), std::string::npos) << sc::BehaviourFactorTexts(r, 1)[0];
    r.V.Retrofit = 1;
    EXPECT_EQ(sc::BehaviourFactorTexts(r, 1).size(), 1u);
}

TEST_F(SystemChecksTest, SystemSelectionByHand) {
    const std::string p = "BYS=3 È 2   ";
    // Class 4 with the larger share 0.80: 4.3.4.5 with αmax, whatever BYS is.
    EXPECT_NE(sc::SystemSelection(4, 1, 2, 6, 0.6, 0.8, 0.6f, 0, p).Verdict.find("4.3.4.5    Mdev/Mo = 0.80 > 0.75"), std::string::npos);
    // Class 2, Mdev/Mo exactly 0.745 falls to the 0.4 test.
    EXPECT_NE(sc::SystemSelection(2, 3, 2, 2, 0.745, 0.745, 0.6f, 0, p).Verdict.find("È 0.4 condition provided."), std::string::npos);
    // Above 0.745 with the BYS condition: 4.3.4.6 and the mixed-system advice.
    const sc::Selection s = sc::SystemSelection(2, 3, 2, 2, 0.8, 0.8, 0.6f, 0, p);
    EXPECT_NE(s.Verdict.find("4.3.4.6 Mdev/Mo= 0.80 È 0.75"), std::string::npos) << s.Verdict;
    EXPECT_EQ(s.Advice, "    The level of ductility can be karma system");
    // Class 2 at 0.30: BYS one above the limit passes, at the limit fails with advice.
    EXPECT_NE(sc::SystemSelection(2, 3, 2, 2, 0.3, 0.3, 0.6f, 0, p).Verdict.find("   BYS=3 È 2 + 1  ò"), std::string::npos);
    const sc::Selection f = sc::SystemSelection(2, 2, 2, 2, 0.3, 0.3, 0.6f, 0, p);
    ASSERT_EQ(f.Before.size(), 1u);
    EXPECT_NE(f.Before[0].find("TBDY 2018 4.3.4.6 "), std::string::npos);
    EXPECT_NE(f.Verdict.find("or BYS=3 (Hn Ë"), std::string::npos) << f.Verdict;
    // Class 6 is checked against the limit of class A31.
    EXPECT_NE(sc::SystemSelection(6, 7, 4, 7, 0.5, 0.5, 0.6f, 0, p).Verdict.find("(A22)  BYS=7 È 7 ò"), std::string::npos);
    // In Turkish the advice of the mixed classes takes two lines.
    common::Language.EnglishFlag = 0;
    const sc::Selection t = sc::SystemSelection(6, 1, 4, 7, 0.5, 0.5, 0.6f, 0, p);
    EXPECT_EQ(t.Before.size(), 2u);
    EXPECT_EQ(t.Verdict, "sistem olarak seçin.");
    EXPECT_TRUE(sc::SystemSelection(10, 1, 7, 7, 0.5, 0.5, 0.6f, 0, p).Verdict.empty());
}

// The wall-system flag comes from the project's structural system as the
// start-up reads it: the systems whose seismic load the walls carry alone
// (A12, A13, A32) raise it, and a raised flag keeps the mixed-system advice
// out of a 4.3.4.6 verdict.
TEST_F(SystemChecksTest, WallSystemFlagFollowsTheProjectsStructuralSystem) {
    ASSERT_GT(model::Model.FloorCount, 0);
    struct Case {
        int system;
        float flag;
    };
    for (const Case& c : {Case{2, 1}, Case{3, 1}, Case{11, 1}, Case{1, 0}, Case{4, 0}, Case{6, 0}}) {
        model::Model.Setting10_7 = c.system;
        LoadSeismicChapterValues();
        EXPECT_EQ(seismic::ReportInputs.WallSystemFlag, c.flag) << c.system;
    }
    // Class 2 above 0.745 with the BYS condition: the verdict stays, the
    // advice goes with the flag.
    const std::string p = "BYS=3 È 2   ";
    const sc::Selection s = sc::SystemSelection(2, 3, 2, 2, 0.8, 0.8, 0.6f, seismic::ReportInputs.WallSystemFlag, p);
    EXPECT_NE(s.Verdict.find("4.3.4.6 Mdev/Mo= 0.80 È 0.75"), std::string::npos) << s.Verdict;
    EXPECT_EQ(s.Advice, "    The level of ductility can be karma system");
    model::Model.Setting10_7 = 2;
    LoadSeismicChapterValues();
    EXPECT_TRUE(sc::SystemSelection(2, 3, 2, 2, 0.8, 0.8, 0.6f, seismic::ReportInputs.WallSystemFlag, p).Advice.empty());
}

// With several base rows the tail names the block's own factor, not the
// project's: blocks 1 and 2 with mean factors 5.5 and 7 against R = 8.
TEST_F(SystemChecksTest, BehaviourFactorTailOfSeveralBaseRowsIsTheBlocksFactor) {
    sc::Run r;
    r.Code = 5;
    r.Mox = r.Moy = 100;
    r.V.Rx = r.V.Ry = 8;
    r.AlphaX = r.AlphaY = 0.5;
    r.BaseRowList = {{2, 1}, {3, 2}};
    const model::DiaphragmBlockState kept = model::DiaphragmBlocks;
    model::DiaphragmBlocks.BlockR[1] = 5.5f;
    model::DiaphragmBlocks.BlockR[2] = 7;
    seismic::ReportInputs.DuctilityClassOption = 1;
    EXPECT_NE(sc::BehaviourFactorTexts(r, 1)[0].find("R=7 shall be taken.   R=5.5 has been.  "), std::string::npos) << sc::BehaviourFactorTexts(r, 1)[0];
    EXPECT_NE(sc::BehaviourFactorTexts(r, 2)[0].find("   R=7.0 has been.  "), std::string::npos) << sc::BehaviourFactorTexts(r, 2)[0];
    // One base row: the project's factor.
    r.BaseRowList = {{2, 1}};
    EXPECT_NE(sc::BehaviourFactorTexts(r, 1)[0].find("   R=8.0 has been.  "), std::string::npos) << sc::BehaviourFactorTexts(r, 1)[0];
    model::DiaphragmBlocks = kept;
}

// A panel whose beam has bit value 1 of its flags word set (stiffness
// reduced) stays out of the wall tables and of its wall group. On the demo
// under TDY2007 P201 carries 28.70 t of the X wall shear 28.71 (C212 the
// other 0.01): flagged out, its line goes, the X total is 0.01 and the X
// share 0.01 / 28.85 = 0.0003, printed 0.00; P210 keeps Y at 28.53.
TEST_F(SystemChecksTest, APanelBeamFlaggedOutMakesNoLineAndJoinsNoGroup) {
    long beam = 0;
    for (long k = 1; k <= model::Model.BeamTotal; ++k)
        if (model::Model.BeamTable[k].Number == 201) beam = k;
    ASSERT_GT(beam, 0);
    SetCode(5, 5, 1);
    ASSERT_NE(Checks(0).find("¡P201  ¡     28.70¡"), std::string::npos);
    model::Model.BeamTable[beam].V25 |= 1;
    const std::string text = Checks(0);
    EXPECT_EQ(text.find("P201"), std::string::npos) << text;
    EXPECT_NE(text.find("     TOTAL       0.01      28.53"), std::string::npos) << text;
    EXPECT_NE(text.find("s =0.01 / 28.85 = 0.00"), std::string::npos) << text;
    // Under TBDY2018 its group holds the other panels only.
    SetCode(6, 5, 1);
    const long group = model::PreparedMembers.Beams[beam].PanelGroup;
    ASSERT_GT(group, 0);
    sc::Run r;
    sc::StartRun(r, 0);
    sc::BasesAndTotals(r);
    sc::PanelGroupPass(r);
    ASSERT_GT(r.Groups.size(), static_cast<std::size_t>(group));
    const auto& panels = r.Groups[static_cast<std::size_t>(group)].Panels;
    EXPECT_EQ(std::find(panels.begin(), panels.end(), beam), panels.end());
    EXPECT_FALSE(panels.empty());
}

TEST_F(SystemChecksTest, EdgeAxisWallsAndTheFourFifthsRule) {
    SetCode(6, 5, 1);
    sc::Run r;
    sc::StartRun(r, 0);
    r.Sds = 0.6f;
    r.Mox = 1200, r.Moy = 900;
    r.V.StructuralSystemClass = 1;
    seismic::PerformanceTargets.BehaviourFactorBySystem[1] = 5;
    // Two walls on the X edge axis of block 1 (100 + 200 of 1200: 0.25) and
    // one on a Y edge axis (140 of 900: 0.1556 < 1/6).
    r.EdgeWalls = {{1, 100, 111}, {2, 140, 121}, {30001, 200, 111}};
    const std::vector<sc::EdgeAxis> axes = sc::EdgeAxesOf(r.EdgeWalls);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0].Members.size(), 2u);
    for (const float used : {4.0f, 5.0f}) {
        r.V.Rx = used;
        r.OneThird = 1;
        seismic::SystemTables.FourFifthsRFlag = 0;
        const std::string text = PrintText([&] { sc::EdgeAxisRules(r); });
        EXPECT_NE(text.find(" 0.250 > 1/6 ò"), std::string::npos) << text;
        EXPECT_NE(text.find(" 0.156 < 1/6 ñ"), std::string::npos) << text;
        EXPECT_NE(text.find("100+200"), std::string::npos) << text;
        if (used == 4.0f) {
            // 4·5 + 0.01 > 5·4: the reduction counts as taken.
            EXPECT_NE(text.find("R => 4/5 R has been. ò"), std::string::npos) << text;
            EXPECT_EQ(text.find("should be taken"), std::string::npos) << text;
            EXPECT_EQ(seismic::SystemTables.FourFifthsRFlag, 0);
        } else {
            EXPECT_NE(text.find("/Mo < 1/6  >>  R => 4/5 R should be taken. ñ"), std::string::npos) << text;
            EXPECT_NE(text.find("/Mo > 1/3  >>  R => 4/5 R should be taken. ñ"), std::string::npos) << text;
            EXPECT_EQ(seismic::SystemTables.FourFifthsRFlag, 1);
        }
    }
}

TEST_F(SystemChecksTest, StoreyWallShearSharesAndTheStoreyForceBound) {
    SetCode(5, 5, 1);
    sc::Run r;
    sc::StartRun(r, 0);
    auto& s = model::SeismicResults;
    for (long d = 1; d <= 3; ++d) s.DesignForceX[d] = s.DesignForceY[d] = 0;
    s.DesignForceX[3] = 100;  // cumulative 100 on every storey
    s.DesignForceY[3] = 100;
    auto& t = seismic::SystemTables.RowWallShear;
    t[1] = {0, 30, 10, 95, 50};   // 95 > 0.9·100: raised to 100
    t[2] = {0, 40, 20, 85, 40};   // 85 kept
    t[3] = {0, 60, 60, 120, 0};   // 120 bound to 100; no Y shear: α 0
    const std::string text = PrintText([&] { sc::WallShearShares(r); });
    EXPECT_DOUBLE_EQ(t[1][3], 100);
    EXPECT_DOUBLE_EQ(t[2][3], 85);
    EXPECT_DOUBLE_EQ(t[3][3], 100);
    EXPECT_DOUBLE_EQ(t[1][4], 50);
    EXPECT_NE(text.find("   ¡     1¡     30.00¡    100.00¡ 0.300¡     10.00¡     50.00¡ 0.200¡"), std::string::npos) << text;
    EXPECT_NE(text.find("   ¡     2¡     40.00¡     85.00¡ 0.471¡     20.00¡     40.00¡ 0.500¡"), std::string::npos) << text;
    EXPECT_NE(text.find("   ¡     3¡     60.00¡    100.00¡ 0.600¡     60.00¡      0.00¡ 0.000¡"), std::string::npos) << text;
}

TEST_F(SystemChecksTest, ColumnForcesTurnedIntoPlanAxesWithAChainCountedOnce) {
    // Column 1 turned 30°, 40 x 60 cm (b <= h: turned by minus the angle),
    // resting on column 2, which rests on nothing.
    const long divisor = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100;
    const long node = model::Model.ColumnTable[1].Number % divisor;
    model::Model.NodeTable[static_cast<std::int32_t>(node)].Kind = 1;
    model::Model.NodeTable[static_cast<std::int32_t>(node)].Angle = 30;
    model::Model.ColumnTable[1].SizeX = 40, model::Model.ColumnTable[1].SizeY = 60;
    const auto set = [](VM& r, rt::LoadCaseField f, float x, float y) { r.Set(f, 9, x), r.Set(f, 11, y); };
    VM a, b;
    set(a, VM::TopMomentX, 2, 1), set(a, VM::TopMomentY, 0, 3), set(a, VM::BottomMomentX, 4, 2), set(a, VM::BottomMomentY, 1, 5);
    set(a, VM::ShearX, 6, 0), set(a, VM::ShearY, 0, 8);
    a.Set(VM::MemberAbove, std::int16_t{2});
    set(b, VM::TopMomentX, 1, 1), set(b, VM::BottomMomentX, 1, 1);
    rt::Put(model::ColumnFileNo, 1, a);
    rt::Put(model::ColumnFileNo, 2, b);
    seismic::ColumnForceMarks.Reset(model::ColumnRecordCount());
    const double t = -30 / 57.29577951308232, c = std::cos(t), s = std::sin(t);
    double sx = 0, sy = 0, ox = 0, oy = 0;
    seismic::ColumnEndForcesXY(1, sx, sy, ox, oy);
    // Own shears: X = c·6 − s·0, Y = s·0 + c·8.
    EXPECT_NEAR(ox, c * 6, 1e-5);
    EXPECT_NEAR(oy, c * 8, 1e-5);
    // Sums: column 1's top + bottom, then column 2's, each turned.
    const double x1 = c * (2 + 4) - s * (0 + 1), y1 = s * (1 + 2) + c * (3 + 5), x2 = c * 2, y2 = s * 2;
    EXPECT_NEAR(sx, std::max(x1 + x2, c * 4 - s * 1), 1e-5);
    EXPECT_NEAR(sy, std::max(y1 + y2, s * 2 + c * 5), 1e-5);
    // Column 2 was counted through the chain: its own call adds nothing to
    // the sums but still gives its shears bound; a second call gives zeros.
    double s2x = 0, s2y = 0, o2x = 0, o2y = 0;
    seismic::ColumnEndForcesXY(2, s2x, s2y, o2x, o2y);
    EXPECT_EQ(seismic::ColumnForceMarks.Counted[2], 1);
    double again[4] = {1, 1, 1, 1};
    seismic::ColumnEndForcesXY(1, again[0], again[1], again[2], again[3]);
    for (double v : again) EXPECT_EQ(v, 0);
}

TEST_F(SystemChecksTest, MemberShearSumsSkipRowsOutsideTheAnalysis) {
    VM r;
    r.Set(VM::ShearX, 9, 5.0f);
    r.Set(VM::DiaphragmRow, std::int16_t{1200});  // past every row
    const long n = model::ColumnRecordCount();
    VM keep;
    rt::Get(model::ColumnFileNo, n, keep);
    rt::Put(model::ColumnFileNo, n, r);
    seismic::StoreyMemberShearSums();
    double total = 0;
    for (double v : seismic::SystemTables.MemberShearX) total += v;
    // The demo's members all stand on others or on storey 1: nothing else counts.
    EXPECT_EQ(total, 0);
    // The same member on row 2, standing on nothing above storey 1, counts.
    r.Set(VM::DiaphragmRow, std::int16_t{2});
    rt::Put(model::ColumnFileNo, n, r);
    seismic::StoreyMemberShearSums();
    const long storey = model::Model.ColumnTable[n].Number / (model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100);
    if (storey > 1) {
        EXPECT_NEAR(seismic::SystemTables.MemberShearX[2], 5.0, 1e-6);
    }
    rt::Put(model::ColumnFileNo, n, keep);
}

TEST_F(SystemChecksTest, MemberShearSumsTurnColumnsByTheAnalysisAngleSense) {
    // A rectangular column turned 30° with a first-axis shear of 4 under the
    // Y case: its Y share is sin a · 4, the sine turned round when the
    // analysis program's sense value is 0.
    const long n = model::ColumnRecordCount();
    const long divisor = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100;
    const long storey = model::Model.ColumnTable[n].Number / divisor;
    if (storey <= 1) GTEST_SKIP() << "the demo's last column stands on storey 1";
    const auto node = static_cast<std::int32_t>(model::Model.ColumnTable[n].Number - storey * divisor);
    const model::NodeEntry keepNode = model::Model.NodeTable[node];
    model::Model.NodeTable[node].Kind = 1;
    model::Model.NodeTable[node].Angle = 30;
    VM keep, r;
    rt::Get(model::ColumnFileNo, n, keep);
    r.Set(VM::ShearX, 11, 4.0f);
    r.Set(VM::DiaphragmRow, std::int16_t{2});
    rt::Put(model::ColumnFileNo, n, r);
    const std::int32_t keepSense = model::SeismicResults.EarValue1;
    const double sine = std::sin(30 / 57.295);
    for (const auto& [sense, expected] : {std::pair{0, -sine * 4}, std::pair{1, sine * 4}}) {
        model::SeismicResults.EarValue1 = sense;
        seismic::StoreyMemberShearSums();
        EXPECT_NEAR(seismic::SystemTables.MemberShearY[2], expected, 1e-5) << "sense " << sense;
    }
    model::SeismicResults.EarValue1 = keepSense;
    model::Model.NodeTable[node] = keepNode;
    rt::Put(model::ColumnFileNo, n, keep);
}

// A chain of `panels` wall panels of group 1 on the beams from `first` on
// (panel k on beam first + k, ".SWL" record k + 1, own moment 1 tm under the
// X earthquake, no cuts), panel k ending on the square 30 cm columns
// columns[k] and columns[k + 1], which are set at plan (10, 2) without forces.
namespace {
void ChainGroup(long first, long panels, std::vector<long>& columns) {
    columns.clear();
    for (long c = 1; c <= model::Model.ColumnTotal && static_cast<long>(columns.size()) < panels + 1; ++c)
        if (model::Model.ColumnTable[c].SizeX == 30 && model::Model.ColumnTable[c].SizeY == 30) columns.push_back(c);
    ASSERT_EQ(static_cast<long>(columns.size()), panels + 1);
    for (const long c : columns) {
        VM rec;
        rt::Get(model::ColumnFileNo, c, rec);
        rec.Set(VM::PlanX, 10.0f);
        rec.Set(VM::PlanY, 2.0f);
        for (const int k : {9, 11}) {
            rec.Set(VM::AxialForce, k, 0.0f);
            rec.Set(VM::BottomMomentX, k, 0.0f);
            rec.Set(VM::BottomMomentY, k, 0.0f);
        }
        rt::Put(model::ColumnFileNo, c, rec);
    }
    for (long k = 0; k < panels; ++k) {
        const long beam = first + k;
        model::BeamRecord br;
        rt::Get(model::BeamFileNo, beam, br);
        br.Set(model::BeamRecord::StartColumn, static_cast<std::int16_t>(columns[static_cast<std::size_t>(k)]));
        br.Set(model::BeamRecord::EndColumn, static_cast<std::int16_t>(columns[static_cast<std::size_t>(k) + 1]));
        br.Set(model::BeamRecord::StartSupportInner, 0.0f);
        br.Set(model::BeamRecord::EndSupportInner, 0.0f);
        br.Set(model::BeamRecord::PanelRecord, static_cast<std::int16_t>(k + 1));
        rt::Put(model::BeamFileNo, beam, br);
        VM p;
        p.Set(VM::PanelLink, static_cast<std::int16_t>(beam));
        p.Set(VM::ReachesWallHeight, std::int16_t{1});
        p.Set(VM::BottomStorey, std::int16_t{0});
        p.Set(VM::BottomMomentX, 9, 1.0f);
        rt::Put(model::PanelFileNo, k + 1, p);
        model::PreparedMembers.Beams[beam].PanelGroup = 1;
        ASSERT_EQ(model::Model.BeamTable[beam].Width, 30);
    }
    model::ResultFiles.PanelRecordCount = static_cast<std::int32_t>(panels);
}
}  // namespace

// A wall group holds at most 20 panels and 20 end columns; further panels,
// and their end columns, are left out of its area, centroid and moments.
// 22 panels of group 1 on the demo's beams 18 to 39 (storey 2: nine X beams
// of 5 m, eight Y beams of 4 m; storey 3: X beams of 5 m), no cuts, each
// with an own moment of 1 tm under the X earthquake; panel k ends on the
// square 30 cm columns c(k) and c(k + 1), all at plan (10, 2), without
// forces. The group takes panels 18 to 37 and columns c(1) to c(20):
// c(21) comes when 20 are listed, panels 38 and 39 when 20 are listed.
// Area: twelve X panels 0.30 × 5 = 1.5 and eight Y panels 0.30 × 4 = 1.2,
// 18 + 9.6 = 27.6 m², plus 20 × 0.09 = 1.8 m²: 29.4 m² (all 22 and 22
// columns: 30.6 + 1.98). x̄ = 1.8 × 10 / 29.4 = 0.612245 (the panels stand
// at 0), ȳ = 1.8 × 2 / 29.4 = 0.122449; the X moment 20 × 1 = 20 tm (the
// columns add (10 − x̄) × 0 + 0). The viewer's group is the same.
TEST_F(SystemChecksTest, AGroupHoldsTwentyPanelsAndTwentyEndColumns) {
    SetCode(6, 5, 1);
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const long first = b.XBeam(2, 0, 0);
    ASSERT_EQ(first, 18);
    std::vector<long> columns;
    ChainGroup(first, 22, columns);
    if (HasFatalFailure()) return;
    sc::Run r;
    sc::StartRun(r, 0);
    sc::PanelGroupPass(r);
    sc::GroupMoments(r);
    ASSERT_GE(r.Groups.size(), 2u);
    const sc::WallGroup& g = r.Groups[1];
    std::vector<std::int32_t> panels, ends;
    for (long k = 0; k < 20; ++k) panels.push_back(static_cast<std::int32_t>(first + k));
    for (std::size_t k = 0; k < 20; ++k) ends.push_back(static_cast<std::int32_t>(columns[k]));
    EXPECT_EQ(g.Panels, panels);
    EXPECT_EQ(g.Columns, ends);
    EXPECT_NEAR(g.Sums[0], 29.4, 1e-5);
    EXPECT_NEAR(g.Sums[3], 0.612245, 1e-5);
    EXPECT_NEAR(g.Sums[4], 0.122449, 1e-5);
    EXPECT_NEAR(g.Sums[5], 20, 1e-4);
    EXPECT_NEAR(g.Sums[6], 0, 1e-6);

    // The viewer forms the same group from the same files.
    virmon::ReportLineList shown;
    virmon::StoreyForceResults screen;
    virmon::StoreySeismicForces(shown, virmon::SeismicReportInputsOfProject(), screen, 0);
    const virmon::CoupledGroup& v = virmon::PanelPass.Groups[1];
    EXPECT_EQ(v.Panels, g.Panels);
    EXPECT_EQ(v.Columns, g.Columns);
    EXPECT_EQ(v.Labels.size(), 20u);
    EXPECT_NEAR(v.Table[0], g.Sums[0], 1e-4);
    EXPECT_NEAR(v.Table[5], g.Sums[5], 1e-4);
}

// A group of four panels, P201 to P204 (beams 18 to 21): the pieces are
// "P201", "+P202", "+P203", "+P204"; the first line takes them while it stays
// below 18 characters: "P201+P202+P203" (14), with "+P204" it would be 19,
// so "+P204" opens the second label line, "+" included, as every piece but
// the group's first carries it. Both programs store the group line and the
// continuation line "   ¡+P204            ¡" + the empty cells.
TEST_F(SystemChecksTest, TheSecondGroupLabelLineJoinsItsFirstPanelWithAPlus) {
    SetCode(6, 5, 1);
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const long first = b.XBeam(2, 0, 0);
    ASSERT_EQ(first, 18);
    for (long k = 0; k < 4; ++k) ASSERT_EQ(model::Model.BeamTable[first + k].Number, 201 + k);
    std::vector<long> columns;
    ChainGroup(first, 4, columns);
    if (HasFatalFailure()) return;
    const std::string head = "   ¡P201+P202+P203   ¡";
    const std::string continuation =
        "   ¡+P204            ¡         ¡         ¡         ¡        ¡         ¡         ¡         ¡        ¡";
    sc::Run r;
    RunPasses(r, 0);
    std::vector<std::string> printed;
    for (const auto& block : r.BlockLines)
        for (const std::string& line : block) printed.push_back(line);
    virmon::ReportLineList shown;
    virmon::StoreyForceResults screen;
    virmon::StoreySeismicForces(shown, virmon::SeismicReportInputsOfProject(), screen, 0);
    std::vector<std::string> viewer;
    for (const auto& line : shown.lines) viewer.push_back(line.first);
    for (const std::vector<std::string>* lines : {&printed, &viewer}) {
        SCOPED_TRACE(lines == &printed ? "print" : "viewer");
        const auto at = std::find_if(lines->begin(), lines->end(), [&](const std::string& l) { return l.compare(0, head.size(), head) == 0; });
        ASSERT_NE(at, lines->end());
        ASSERT_NE(at + 1, lines->end());
        EXPECT_EQ(*(at + 1), continuation);
    }
}

TEST_F(SystemChecksTest, GroupCentroidAndOverturningMomentByHand) {
    SetCode(6, 5, 1);
    // Group 1: the first two X beams of storey 2 as panels without end columns.
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const long beams[3] = {0, b.XBeam(2, 0, 0), b.XBeam(2, 1, 0)};
    model::BeamRecord br;
    for (long k = 1; k <= 2; ++k) {
        const long beam = beams[k];
        rt::Get(model::BeamFileNo, beam, br);
        br.Set(model::BeamRecord::StartColumn, std::int16_t{0});
        br.Set(model::BeamRecord::EndColumn, std::int16_t{0});
        br.Set(model::BeamRecord::StartSupportInner, 0.0f);
        br.Set(model::BeamRecord::EndSupportInner, 0.0f);
        br.Set(model::BeamRecord::PanelRecord, static_cast<std::int16_t>(k));
        rt::Put(model::BeamFileNo, beam, br);
        model::PreparedMembers.Beams[beam].PanelGroup = 1;
    }
    const double a1 = model::Model.BeamTable[beams[1]].Width / 100.0 * sc::PanelAxisOf(beams[1]).Length;
    const double a2 = model::Model.BeamTable[beams[2]].Width / 100.0 * sc::PanelAxisOf(beams[2]).Length;
    const float xs[3] = {0, 2.0f, 8.0f}, ys[3] = {0, 1.0f, 1.0f}, nx[3] = {0, 10, -10}, mx[3] = {0, 3, 4};
    for (int k = 1; k <= 2; ++k) {
        VM p;
        p.Set(VM::PanelLink, static_cast<std::int16_t>(beams[k]));
        p.Set(VM::ReachesWallHeight, std::int16_t{1});
        p.Set(VM::PlanX, xs[k]);
        p.Set(VM::PlanY, ys[k]);
        p.Set(VM::AxialForce, 9, nx[k]);
        p.Set(VM::BottomMomentX, 9, mx[k]);
        rt::Put(model::PanelFileNo, k, p);
    }
    model::ResultFiles.PanelRecordCount = 2;
    sc::Run r;
    sc::StartRun(r, 0);
    sc::PanelGroupPass(r);
    ASSERT_EQ(r.LargestGroup, 1);
    sc::GroupMoments(r);
    const auto& t = r.Groups[1].Sums;
    const double xbar = (a1 * 2 + a2 * 8) / (a1 + a2);
    EXPECT_NEAR(t[0], a1 + a2, 1e-5);
    EXPECT_NEAR(t[3], xbar, 1e-5);
    EXPECT_NEAR(t[4], 1.0, 1e-5);
    // Overturning moment X: Σ (x − x̄)·N + M of the panels (both on X axes).
    const double expected = (2 - xbar) * 10 + 3 + (8 - xbar) * -10 + 4;
    EXPECT_NEAR(t[5], expected, 1e-4);
}

// The risky-building check calls the checks with the TDY2007 rules in mode
// 1 and takes ΣM / Mo. TDY2007 has no wall groups: the panels of a group are
// walls of their own there and add their own base moments (under TBDY2018
// they add them through the group's line, with the axial couple). Two
// grouped panels on X axes, 3 and 4 t·m, no end columns and no top moments:
// ΣMx = 3 + 4 = 7 and the share is 7 / Mo,x with Mo,x = Σ Fx·(level − base)
// of the storey rows. (Before, the grouped panels added nothing under
// TDY2007, so the share was 0.)
TEST_F(SystemChecksTest, UnderTdy2007GroupedPanelsAddTheirOwnMoments) {
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const long beams[3] = {0, b.XBeam(2, 0, 0), b.XBeam(2, 1, 0)};
    model::BeamRecord br;
    for (long k = 1; k <= 2; ++k) {
        const long beam = beams[k];
        rt::Get(model::BeamFileNo, beam, br);
        br.Set(model::BeamRecord::StartColumn, std::int16_t{0});
        br.Set(model::BeamRecord::EndColumn, std::int16_t{0});
        br.Set(model::BeamRecord::PanelRecord, static_cast<std::int16_t>(k));
        rt::Put(model::BeamFileNo, beam, br);
        model::PreparedMembers.Beams[beam].PanelGroup = 1;
        VM p;
        p.Set(VM::PanelLink, static_cast<std::int16_t>(beam));
        p.Set(VM::ReachesWallHeight, std::int16_t{1});
        p.Set(VM::BottomMomentX, 9, k == 1 ? 3.0f : 4.0f);
        rt::Put(model::PanelFileNo, k, p);
    }
    model::ResultFiles.PanelRecordCount = 2;
    for (const int code : {5, 6}) {
        SCOPED_TRACE(code);
        SetCode(code, 5, 1);
        sc::Run r;
        sc::StartRun(r, 1);
        sc::BasesAndTotals(r);
        sc::PanelGroupPass(r);
        sc::GroupMoments(r);
        sc::PanelPass(r);
        sc::GroupLines(r);
        // Under TBDY2018 the group's moment: the own moments and the axial
        // couple (no axial forces here), the same 7.
        EXPECT_NEAR(r.SumMx, 7.0, 1e-5);
        EXPECT_NEAR(r.SumMkx, 0.0, 1e-9);
        double mo = 0;
        const model::SeismicResultsState& s = model::SeismicResults;
        for (long d = 1; d <= r.Rows; ++d)
            if (r.RowLevel(d) > r.V.BaseLevelX + 0.5) mo += (r.RowLevel(d) - r.V.BaseLevelX) * s.DesignForceX[d];
        ASSERT_GT(mo, 0);
        EXPECT_NEAR(r.Mox, mo, 1e-6 * mo);
    }
    // The risky-building call: the two panels raise the X share by 7 / Mo,x.
    SetCode(5, 5, 1);
    double with = 0, without = 0, mo = 0;
    PrintText([&] {
        sc::Run r;
        sc::StartRun(r, 1);
        sc::BasesAndTotals(r);
        mo = r.Mox;
    });
    PrintText([&] { with = seismic::StructuralSystemChecks(1).WallShareX; });
    model::ResultFiles.PanelRecordCount = 0;
    PrintText([&] { without = seismic::StructuralSystemChecks(1).WallShareX; });
    ASSERT_GT(mo, 0);
    ASSERT_LT(with, 1);
    EXPECT_NEAR(with - without, 7.0 / mo, 1e-6);
}

TEST_F(SystemChecksTest, DetailedDriftTablesUnderTdy2007MatchTheReviewedFile) {
    common::Language.EnglishFlag = 1;
    SetCode(5, 5, 1);
    PrintText([] { seismic::StructuralSystemChecks(0); });
    seismic::DriftIrregularityResults res;
    ExpectGolden(PrintText([&] { seismic::PrintDriftIrregularityChecks(res, 0.02); }), "drift_detailed_tdy2007.PRN");
    EXPECT_GE(res.MaxDriftRatio, 0);
}

TEST_F(SystemChecksTest, DetailedDriftTablesPrintDashesForZeroDivisorsAndGoOn) {
    SetCode(5, 5, 1);
    PrintText([] { seismic::StructuralSystemChecks(0); });
    // No displacement at all: no drift at either end of any row.
    for (int c = 1; c <= 4; ++c)
        for (long d = 0; d <= 10; ++d) model::SeismicResults.SeismicDisp[c][d] = model::SeismicResults.SeismicRot[c][d] = 0;
    seismic::DriftIrregularityResults res;
    const std::string text = PrintText([&] { seismic::PrintDriftIrregularityChecks(res, 0.02); });
    // Twelve tables, each with every row.
    EXPECT_EQ(Count(text, "¡Story ¡"), 12) << text;
    EXPECT_EQ(Count(text, "X DIR.  (+%5)"), 3);
    // ηb and the eccentricity of a row without drift print "-".
    EXPECT_NE(text.find("¡      -¡           -    ¡"), std::string::npos) << text;
    EXPECT_EQ(res.DriftExceeded, 0);
    EXPECT_EQ(res.MaxTorsionRatio, 0);
}

}  // namespace dralip::test

namespace dralip::test {

// Two blocks: row 2 (6 m) of block 1 and row 3 (9 m) of block 2 over the
// 3 m base. Each block gets its own overturning moment; the columns of
// storey 2 cross the base in row 2, which becomes block 1's base row, and
// block 2 has no row at or below that storey.
TEST_F(SystemChecksTest, TwoBlocksTakeTheirOwnBasesAndMoments) {
    SetCode(6, 5, 1);
    auto& s = model::SeismicResults;
    auto& blocks = model::DiaphragmBlocks;
    blocks.BlockOf[1] = 1;
    blocks.BlockOf[2] = 1;
    blocks.BlockOf[3] = 2;
    blocks.BlockCount = 2;
    sc::Run r;
    sc::StartRun(r, 0);
    EXPECT_EQ(r.Blocks, 2);
    sc::BasesAndTotals(r);
    EXPECT_NEAR(r.BlockMoX[1], 3 * s.DesignForceX[2], 1e-9);
    EXPECT_NEAR(r.BlockMoX[2], 6 * s.DesignForceX[3], 1e-9);
    EXPECT_NEAR(r.Mox, r.BlockMoX[1] + r.BlockMoX[2], 1e-9);
    ASSERT_EQ(r.BaseRowList.size(), 1u);
    EXPECT_EQ(r.BaseRowList[0].first, 2);
    EXPECT_EQ(r.BlockBaseRow[1], 2);
    EXPECT_EQ(r.BlockBaseRow[2], 0);
    // Block 1 prints its walls against its own moment (43.13 / 28.85 > 1/3);
    // block 2 has only its heading lines: the no-wall notice.
    const std::string text = PrintText([] { seismic::StructuralSystemChecks(0); });
    EXPECT_NE(text.find("   1. BLOCK SHEARWALL BASE MOMENT (tm)"), std::string::npos) << text;
    EXPECT_NE(text.find("    43.13¡ 1.495 ñ¡"), std::string::npos) << text;
    EXPECT_NE(text.find("   2. Block(Diap:0) ShearWall not found."), std::string::npos) << text;
}

}  // namespace dralip::test

namespace dralip::test {

// The L-shaped polygon wall of the demo (legs of 200 cm along X and 150 cm
// along Y, 25 cm thick) on the top storey: both extents above 140 cm give
// it D = 3, which the column table keeps for the chapters printed later,
// and the wall areas its record gives in X and Y (cm2) go to the storey's
// wall areas: 5000 and 3750 give 0.5 and 0.375 m2; raising the X area to
// 7000 raises the storey's X wall area by exactly 0.2 m2.
class PolygonWallChecksTest : public SeismicFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.polygonShapes = true;
        return s;
    }
};

TEST_F(PolygonWallChecksTest, PolygonWallTakesTheDirectionOfItsExtentsAndItsRecordAreas) {
    namespace sc = seismic::syscheck;
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const long j = demo::PolygonShapeColumn(b, 0);
    ASSERT_GT(j, 0);
    const long storey = model::Model.ColumnTable[j].Number / (model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100);
    SetCode(6, 5, 1);
    const auto wallAreas = [&](float ax, float ay) {
        VM rec;
        rt::Get(model::ColumnFileNo, j, rec);
        rec.Set(VM::PolygonLegAreaX, ax);
        rec.Set(VM::PolygonLegAreaY, ay);
        rt::Put(model::ColumnFileNo, j, rec);
        seismic::SystemTables = seismic::StructuralSystemTables{};
        model::PreparedMembers.Columns[static_cast<std::int32_t>(j)].WallDirection = 0;
        sc::Run r;
        PrintText([&] {
            sc::StartRun(r, 0);
            sc::BasesAndTotals(r);
            sc::ClearRowTables(r);
            sc::ColumnPass(r);
        });
        EXPECT_EQ(r.ColumnDirection[static_cast<std::size_t>(j)], 3);
        EXPECT_EQ(model::PreparedMembers.Columns[static_cast<std::int32_t>(j)].WallDirection, 3);
        const auto& t = seismic::SystemTables;
        return std::pair{t.WallAreaX[static_cast<std::size_t>(storey)], t.WallAreaY[static_cast<std::size_t>(storey)]};
    };
    const auto [x1, y1] = wallAreas(5000, 3750);
    const auto [x2, y2] = wallAreas(7000, 3750);
    EXPECT_NEAR(x2 - x1, 0.2, 1e-6);
    EXPECT_NEAR(y2 - y1, 0.0, 1e-9);
    EXPECT_GE(x1, 0.5 - 1e-6);
    EXPECT_GE(y1, 0.375 - 1e-6);
}

// The demo's L wall (legs of 200 along X and 150 along Y, 25 thick, its
// outline running clockwise from the node at its outer corner) by its own
// section: the shoelace area of the clockwise outline is negative, the
// centroid is taken with that sign, then the area without it:
// A = 200 × 25 + 25 × 125 = 5000 + 3125 = 8125 cm²; the X leg's centroid
// (−100, −12.5), the Y leg's (−12.5, −87.5): x = (5000 × −100 + 3125 ×
// −12.5) / 8125 = −66.346 cm, y = (5000 × −12.5 + 3125 × −87.5) / 8125 =
// −41.346 cm about the node (no offsets). Turned by 90° (anticlockwise) the
// centroid is (41.346, −66.346). With the row's other columns left out of
// the plan extremes (bit 0 of their flags), both extremes of the row are
// the L's centre: the node's axis crossing + the centroid / 100. Its wall
// areas (D = 3 from its 200 × 150 extents, c = 1, s = 0) on its storey,
// against the same wall standing on its own storey (no storey spanned):
// both record areas 0 → |A·c| in X and |A·c| in Y, 0.8125 m² each; record
// areas 0 and 3750 → the record's own: 0 in X, 0.375 in Y; 5000 and 3750 →
// 0.5 and 0.375.
TEST_F(PolygonWallChecksTest, PolygonWallTakesItsOwnShoelaceAreaAndCentroid) {
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    SetCode(6, 5, 1);
    const long j = demo::PolygonShapeColumn(b, 0);
    ASSERT_GT(j, 0);
    const long divisor = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100;
    const long storey = model::Model.ColumnTable[j].Number / divisor, node = model::Model.ColumnTable[j].Number % divisor;
    ASSERT_EQ(model::Model.NodeTable[node].Kind, 3);
    ASSERT_EQ(model::Model.NodeTable[node].OffsetX, 0);
    ASSERT_EQ(model::Model.NodeTable[node].OffsetY, 0);
    const double crossX = common::AxisCrossX(model::Model.NodeTable[node].XAxisId, model::Model.NodeTable[node].YAxisId);
    const double crossY = common::AxisCrossY(model::Model.NodeTable[node].XAxisId, model::Model.NodeTable[node].YAxisId);
    VM rec0;
    rt::Get(model::ColumnFileNo, j, rec0);
    const long row = rec0.Get(VM::DiaphragmRow);
    ASSERT_LT(rec0.Get(VM::BottomStorey), storey);
    for (long k = 1; k <= model::Model.ColumnTotal; ++k) {
        VM q;
        rt::Get(model::ColumnFileNo, k, q);
        if (k != j && q.Get(VM::DiaphragmRow) == row) model::Model.ColumnTable[k].V15 |= 1;
    }
    const auto wallAreas = [&](float angle, float ax, float ay, bool ownStorey) {
        VM rec = rec0;
        rec.Set(VM::PolygonLegAreaX, ax);
        rec.Set(VM::PolygonLegAreaY, ay);
        if (ownStorey) rec.Set(VM::BottomStorey, static_cast<std::int16_t>(storey));
        rt::Put(model::ColumnFileNo, j, rec);
        model::Model.NodeTable[node].Angle = angle;
        seismic::SystemTables = seismic::StructuralSystemTables{};
        seismic::DriftPoints = seismic::DriftPointTables{};
        sc::Run r;
        RunPasses(r, 0, false);
        EXPECT_EQ(r.ColumnDirection[static_cast<std::size_t>(j)], 3);
        const auto& t = seismic::SystemTables;
        return std::pair{t.WallAreaX[static_cast<std::size_t>(storey)], t.WallAreaY[static_cast<std::size_t>(storey)]};
    };
    struct Case {
        float angle, ax, ay;
        double wallX, wallY, x, y;
    };
    for (const Case& c : {Case{0, 0, 0, 0.8125, 0.8125, -0.663462, -0.413462}, Case{90, 0, 0, 0.8125, 0.8125, 0.413462, -0.663462},
                          Case{0, 0, 3750, 0, 0.375, -0.663462, -0.413462}, Case{0, 5000, 3750, 0.5, 0.375, -0.663462, -0.413462}}) {
        SCOPED_TRACE(c.angle);
        SCOPED_TRACE(c.ax);
        const auto [x0, y0] = wallAreas(c.angle, c.ax, c.ay, true);
        const auto [x1, y1] = wallAreas(c.angle, c.ax, c.ay, false);
        EXPECT_NEAR(x1 - x0, c.wallX, 1e-5);
        EXPECT_NEAR(y1 - y0, c.wallY, 1e-5);
        const auto& d = seismic::DriftPoints;
        for (std::size_t k = 1; k <= 2; ++k) {
            EXPECT_NEAR(d.X[static_cast<std::size_t>(row)][k], crossX + c.x, 1e-5) << k;
            EXPECT_NEAR(d.Y[static_cast<std::size_t>(row)][k], crossY + c.y, 1e-5) << k;
            EXPECT_EQ(d.MembersY[static_cast<std::size_t>(row)][k], j) << k;
            EXPECT_EQ(d.MembersX[static_cast<std::size_t>(row)][k], j) << k;
        }
    }
}

// Sections of the column pass on the demo's corner column C301 (column 25,
// node 1 at (0, 0), storey 3, row 3; the other columns of the row are
// squares of 30 cm, 0.09 m² each), its own shears 10 (first axis) and 4
// (second axis) under the X earthquake. Against the demo as it is:
// - circular, diameter 60: A = 60 × 3.14 × 60 / 4 = 2826 cm², column area
//   + 0.2826 − 0.09 = +0.1926 m²; with a second dimension of 20:
//   (60 − 20) × 3.14 × 60 / 4 = 1884 cm², +0.0984; no turning: Vx = 10.
// - rectangular 150 × 25, direction 1, at 30° with an X offset of 100 mm:
//   x0 = 10 − 75 = −65 cm, y0 = 0; θg = −30° (h < b): x = −65 cos 30° =
//   −56.29 cm, y = −65 × sin(−30°) = +32.5 cm, so the row's smallest x is
//   −0.5629 m (C301) and its smallest y 0 (C302, column 26); θ = +30°:
//   Vx = 10 × 0.8660 − 4 × 0.5 = 6.660; A = 3750, wall area X += 3750 ×
//   0.8660 / 10000 = 0.3248, Y += 3750 × 0.5 / 10000 = 0.1875, column
//   area − 0.09.
// - rectangular 25 × 150, direction 2, the same angle and offset: x0 = 10 −
//   12.5 = −2.5 cm, θg = +30°: x = −2.165 cm, y = −2.5 × 0.5 = −1.25 cm,
//   both the row's smallest (C301); θ = −30°: Vx = 8.660 + 2 = 10.660;
//   wall area X += 0.1875, Y += 0.3248.
TEST_F(SystemChecksTest, ColumnSectionsByTheirKindAndAngle) {
    SetCode(6, 5, 1);
    const long j = 25;
    ASSERT_EQ(model::Model.ColumnTable[j].Number, 301);
    struct Case {
        const char* what;
        int kind, b, h, direction;
        float angle;
        int offsetX;
        double columnArea, wallX, wallY, minX, minY;
        double minXMember, minYMember, vx;
    };
    sc::Run base;
    RunPasses(base, 0, false);
    const double area0 = seismic::SystemTables.ColumnArea[3], wallX0 = seismic::SystemTables.WallAreaX[3], wallY0 = seismic::SystemTables.WallAreaY[3];
    const model::NodeEntry node = model::Model.NodeTable[1];
    const model::ColumnEntry column = model::Model.ColumnTable[j];
    VM rec0;
    rt::Get(model::ColumnFileNo, j, rec0);
    for (const Case& c : {Case{"circle 60", 2, 60, 0, 0, 0, 0, 0.1926, 0, 0, 0, 0, 25, 25, 10},
                          Case{"circle 60 less 20", 2, 60, 20, 0, 0, 0, 0.0984, 0, 0, 0, 0, 25, 25, 10},
                          Case{"150 x 25 at 30", 1, 150, 25, 1, 30, 100, -0.09, 0.324760, 0.1875, -0.562917, 0, 25, 26, 6.660254},
                          Case{"25 x 150 at 30", 1, 25, 150, 2, 30, 100, -0.09, 0.1875, 0.324760, -0.021651, -0.0125, 25, 25, 10.660254}}) {
        SCOPED_TRACE(c.what);
        model::Model.NodeTable[1].Kind = c.kind;
        model::Model.NodeTable[1].Angle = c.angle;
        model::Model.NodeTable[1].OffsetX = c.offsetX;
        model::Model.ColumnTable[j].SizeX = static_cast<std::int16_t>(c.b);
        model::Model.ColumnTable[j].SizeY = static_cast<std::int16_t>(c.h);
        VM rec = rec0;
        rec.Set(VM::WallDirection, static_cast<std::int16_t>(c.direction));
        rec.Set(VM::ReachesWallHeight, std::int16_t{0});
        for (const int k : {9, 11}) rec.Set(VM::ShearX, k, 0.0f), rec.Set(VM::ShearY, k, 0.0f);
        rt::Put(model::ColumnFileNo, j, rec);
        sc::Run still;
        RunPasses(still, 0, false);
        const double v0 = seismic::SystemTables.RowWallShear[3][3];
        rec.Set(VM::ShearX, 9, 10.0f);
        rec.Set(VM::ShearY, 9, 4.0f);
        rt::Put(model::ColumnFileNo, j, rec);
        sc::Run r;
        RunPasses(r, 0, false);
        const auto& t = seismic::SystemTables;
        EXPECT_NEAR(t.ColumnArea[3] - area0, c.columnArea, 1e-6);
        EXPECT_NEAR(t.WallAreaX[3] - wallX0, c.wallX, 1e-6);
        EXPECT_NEAR(t.WallAreaY[3] - wallY0, c.wallY, 1e-6);
        EXPECT_NEAR(seismic::DriftPoints.X[3][1], c.minX, 1e-6);
        EXPECT_NEAR(seismic::DriftPoints.Y[3][1], c.minY, 1e-6);
        EXPECT_EQ(seismic::DriftPoints.MembersY[3][1], c.minXMember);
        EXPECT_EQ(seismic::DriftPoints.MembersX[3][1], c.minYMember);
        EXPECT_NEAR(t.RowWallShear[3][3] - v0, c.vx, 1e-5);
        model::Model.NodeTable[1] = node;
        model::Model.ColumnTable[j] = column;
        rt::Put(model::ColumnFileNo, j, rec0);
    }
}

// The wall column C212 (column 24, row 2, direction 1, its next piece the
// column 36 of row 3) of a row without a block: a negative base shear in X
// takes the shear of the next piece (7) and marks that piece's row (3) as
// the block's upper base row; without a next piece the negative shear goes
// into the storey's column 3 and is then 0 for the walls' column 1; a
// positive shear stays. Shears against the same members without shears of
// their own. The chapter then prints the two notices of a block whose base
// was moved up.
TEST_F(SystemChecksTest, ANegativeWallBaseShearTakesTheNextPiece) {
    SetCode(6, 5, 1);
    const long j = 24, next = 36;
    ASSERT_EQ(model::Model.ColumnTable[j].Number, 212);
    VM rec0, up0;
    rt::Get(model::ColumnFileNo, j, rec0);
    rt::Get(model::ColumnFileNo, next, up0);
    ASSERT_EQ(rec0.Get(VM::WallDirection), 1);
    ASSERT_EQ(rec0.Get(VM::MemberAbove), next);
    ASSERT_EQ(up0.Get(VM::DiaphragmRow), 3);
    const auto run = [&](float shear, long piece, sc::Run& r) {
        VM rec = rec0, up = up0;
        for (const int k : {9, 11}) {
            rec.Set(VM::ShearX, k, 0.0f), rec.Set(VM::ShearY, k, 0.0f);
            up.Set(VM::ShearX, k, 0.0f), up.Set(VM::ShearY, k, 0.0f);
        }
        rec.Set(VM::ShearX, 9, shear);
        rec.Set(VM::MemberAbove, static_cast<std::int16_t>(piece));
        up.Set(VM::ShearX, 9, 7.0f);
        rt::Put(model::ColumnFileNo, j, rec);
        rt::Put(model::ColumnFileNo, next, up);
        sc::StartRun(r, 0);
        sc::BasesAndTotals(r);
        model::DiaphragmBlocks.BlockOf[2] = 0;
        sc::ClearRowTables(r);
        sc::ColumnPass(r);
        model::DiaphragmBlocks.BlockOf[2] = 1;
        return seismic::SystemTables.RowWallShear[2];
    };
    struct Case {
        float shear;
        long piece;
        double column3, column1;
        long upper;
    };
    for (const Case& c : {Case{-5, next, 7, 7, 3}, Case{-5, 0, -5, 0, 0}, Case{5, next, 5, 5, 0}}) {
        SCOPED_TRACE(c.shear);
        SCOPED_TRACE(c.piece);
        sc::Run r0, r;
        const auto still = run(0, c.piece, r0);
        const auto row = run(c.shear, c.piece, r);
        EXPECT_NEAR(row[3] - still[3], c.column3, 1e-6);
        EXPECT_NEAR(row[1] - still[1], c.column1, 1e-6);
        EXPECT_EQ(r.UpperBaseRow[1], c.upper);
    }
    // The whole chapter with the negative shear and its next piece.
    VM rec = rec0;
    rec.Set(VM::ShearX, 9, -5.0f);
    rt::Put(model::ColumnFileNo, j, rec);
    model::DiaphragmBlocks.BlockOf[2] = 0;
    const std::string text = Checks(0);
    model::DiaphragmBlocks.BlockOf[2] = 1;
    EXPECT_NE(text.find("    Due to the rigidity of the other blocks, shearwall shear force in this block is to be negative."), std::string::npos) << text;
    EXPECT_NE(text.find("    Therefore, the upper floor is taken block base."), std::string::npos) << text;
}

// The wall column line of C212 (column 24, 150 × 30 cm) under TBDY2018
// (Mo = 144.23 tm in X and Y), with the stack below it (the basement column
// 12) and the column above (36) without moments of their own:
// - at 10° (θ = +10°, c = 0.98481, s = 0.17365), own bottom moments 10 (X
//   earthquake, first axis) and 2 (Y earthquake, second axis), top moment 3
//   (Y earthquake, second axis): Mx = 9.848, My = 1.970; the stack's sums
//   Mtx = 9.848, Mty = 0.98481 × (3 + 2) = 4.924, so Mkx = 0, Mky = 2.954.
//   Both cells are filled (|θ| > 0.05). With direction 1 the smaller
//   direction's beam moment is dropped (1.970 < 0.5 × 9.848): Y cells
//   1.97 / 0.00 / 1.97, ratio 1.970 / 144.23 = 0.014; with direction 3 it
//   stays: 1.97 / 2.95 / 4.92, ratio 0.034. X cells 9.85 / 0.00 / 9.85,
//   ratio 0.068.
// - square to the axes with an own moment of −10: Mtx = −10, Mkx = 0 and
//   Mrx = −10 (ratio −0.069); under a finite-element project whose flags
//   value has bit 0 both become 10 (ratio 0.069).
TEST_F(SystemChecksTest, WallColumnLinesOfTheInclinedAndFiniteElementBranches) {
    SetCode(6, 5, 1);
    const long j = 24;
    const long p = model::Model.ColumnTable[j].Number % 100;
    ASSERT_EQ(model::Model.ColumnTable[j].Number, 212);
    for (const long quiet : {12L, 36L}) {
        VM q;
        rt::Get(model::ColumnFileNo, quiet, q);
        for (const int k : {9, 11})
            for (const auto f : {VM::TopMomentX, VM::TopMomentY, VM::BottomMomentX, VM::BottomMomentY}) q.Set(f, k, 0.0f);
        rt::Put(model::ColumnFileNo, quiet, q);
    }
    VM rec0;
    rt::Get(model::ColumnFileNo, j, rec0);
    struct Case {
        const char* what;
        float angle;
        int direction, fea;
        float bottomX9, bottomY11, topY11;
        const char* line;
    };
    for (const Case& c : {
             Case{"10 degrees, direction 1", 10, 1, 0, 10, 2, 3,
                  "   ¡C212             ¡     9.85¡     0.00¡     9.85¡ 0.068 ò¡     1.97¡     0.00¡     1.97¡ 0.014 ò¡"},
             Case{"10 degrees, direction 3", 10, 3, 0, 10, 2, 3,
                  "   ¡C212             ¡     9.85¡     0.00¡     9.85¡ 0.068 ò¡     1.97¡     2.95¡     4.92¡ 0.034 ò¡"},
             Case{"negative moment", 0, 1, 0, -10, 0, 0,
                  "   ¡C212             ¡    10.00¡     0.00¡   -10.00¡-0.069 ò¡    -    ¡    -    ¡    -    ¡    -   ¡"},
             Case{"negative moment, finite elements", 0, 1, 1, -10, 0, 0,
                  "   ¡C212             ¡    10.00¡     0.00¡    10.00¡ 0.069 ò¡    -    ¡    -    ¡    -    ¡    -   ¡"},
         }) {
        SCOPED_TRACE(c.what);
        const float keepAngle = model::Model.NodeTable[p].Angle;
        model::Model.NodeTable[p].Angle = c.angle;
        seismic::ReportInputs.FeaOption = c.fea;
        seismic::ReportInputs.ProjectFlagsBit0 = c.fea;
        VM rec = rec0;
        rec.Set(VM::WallDirection, static_cast<std::int16_t>(c.direction));
        for (const int k : {9, 11})
            for (const auto f : {VM::TopMomentX, VM::TopMomentY, VM::BottomMomentX, VM::BottomMomentY}) rec.Set(f, k, 0.0f);
        rec.Set(VM::BottomMomentX, 9, c.bottomX9);
        rec.Set(VM::BottomMomentY, 11, c.bottomY11);
        rec.Set(VM::TopMomentY, 11, c.topY11);
        rt::Put(model::ColumnFileNo, j, rec);
        sc::Run r;
        RunPasses(r, 0);
        EXPECT_EQ(StoredLine(r, "C212"), c.line);
        model::Model.NodeTable[p].Angle = keepAngle;
        seismic::ReportInputs.FeaOption = seismic::ReportInputs.ProjectFlagsBit0 = 0;
    }
}

// The demo under TBDY2018 with the beams' moments left out of the wall
// moments: each stored line keeps the label, Mx, the X ratio, My and the Y
// ratio; the sums take the own moments only: in X C212's 0.0223 (its
// record's bottom moment under the X earthquake, square to the axes; cell 0.02) and the group's 43.1327 (its cell 43.13), 43.1550, printed 43.16;
// in Y the group's 42.95 (the group's ratios still take its end columns'
// 0.04: 43.18 / 144.23 = 0.299). The TOTAL row puts 10 and 8 blanks before
// them: "     TOTAL" + 10 blanks + "      43.16" + 8 blanks + "      42.95".
// The shares 43.155 / 144.23 = 0.2992 and 42.95 / 144.23 = 0.2978 both
// print 0.30.
TEST_F(SystemChecksTest, WithoutTheBeamMomentsTheLinesAndTotalsKeepTheOwnMoments) {
    SetCode(6, 5, 1);
    VM c212;
    rt::Get(model::ColumnFileNo, 24, c212);
    ASSERT_NEAR(c212.Get(VM::BottomMomentX, 9), 0.0223, 5e-5);
    // The engineer's option as the settings store holds it, read by the
    // printing program's start-up values.
    testing_support::TempFolder store;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", store.File("store").c_str());
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "WallMomentBeamsOmitted", "1");
    model::LoadNamedSettingsFromStore();
    LoadSeismicChapterValues();
    ASSERT_EQ(seismic::ReportInputs.ExcludeBeamMomentsOption, 1);
    const seismic::SeismicReportInputs loaded = seismic::ReportInputs;
    const std::string text = Checks(0);
    seismic::ReportInputs = loaded;
    sc::Run r;
    RunPasses(r, 0);
    const std::string c212Line = StoredLine(r, "C212"), groupLine = StoredLine(r, "P201+P210");
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    EXPECT_EQ(c212Line, "   ¡C212             ¡     0.02¡ 0.000 ò¡    -    ¡    -   ¡");
    EXPECT_EQ(groupLine, "   ¡P201+P210        ¡    43.13¡ 0.299 ò¡    42.95¡ 0.298 ò¡");
    EXPECT_NE(text.find("     TOTAL" + std::string(10, ' ') + "      43.16" + std::string(8, ' ') + "      42.95\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("X dir.  \xE0m =43.16 / 144.23 = 0.30"), std::string::npos) << text;
    EXPECT_NE(text.find("Y dir.  \xE0m =42.95 / 144.23 = 0.30"), std::string::npos) << text;
}

// The panel P210 (record 12, its beam 27 on the Y axis 1001, row 2 of
// storey 2, in group 1) under TDY2007, where a group panel is a wall of its
// own; its end columns taken off its beam, no cuts. Its own shears 1 (X
// earthquake, first axis) and 6 (Y earthquake, second axis), its own moment
// 4 (Y earthquake, second axis), axial forces 2 (dead) and 1 (live); against
// the same panel without forces:
// - panel flag 1: counts in Y only, so the shear table's row 2 gets
//   column 3 + 1, column 4 + 6 and column 2 + 6 (column 1 nothing, Vx is 0
//   after column 3); ΣMy + 4, ΣVy + 6, and a line.
// - panel flag 0: columns 3 and 4 only (+1, +6); no moment, no shear of the
//   walls, no line.
// - material of steel class 6: no shear, no sum, no line and no storey area
//   (the storey's Y wall area less the panel's 4 × 0.30 = 1.2 m²), but its
//   gravity load 2 + 0.3 × 1 = 2.3 t on row 2.
// - a project of steel class 7: the storey areas take 0.15 × 1.2 = 0.18 m² of the
//   panel (the Y wall area of storey 2 is that panel's alone); no line.
// - the base area arguments: the base level is 3 m in both directions, and
//   the rows stand at 3, 6 and 9 m, so the base row is row 1 (3 − 0.5 < 3;
//   6 − 0.5 is not), the basement storey. Its panels are the ten perimeter
//   walls of storey 1, 30 cm thick between 30-cm columns (0.15 m off each
//   end): six X walls of 5 m, (5 − 0.3) × 0.30 = 1.41 m² each, and four Y
//   walls of 4 m, (4 − 0.3) × 0.30 = 1.11 m² each, all on straight axes
//   (c = 1, s = 0). Argument 3 = 6 × 1.41 = 8.46 m², argument 4 =
//   4 × 1.11 = 4.44 m²; P210 on row 2 adds nothing, whatever its material
//   or the project's steel class.
TEST_F(SystemChecksTest, WallPanelsByTheirFlagAndSteelClass) {
    SetCode(5, 5, 1);
    const long i = 12, beam = 27;
    VM rec0;
    rt::Get(model::PanelFileNo, i, rec0);
    ASSERT_EQ(rec0.Get(VM::PanelLink), beam);
    ASSERT_EQ(model::Model.BeamTable[beam].Number, 210);
    ASSERT_EQ(model::Model.BeamTable[beam].Width, 30);
    ASSERT_EQ(rec0.Get(VM::DiaphragmRow), 2);
    model::BeamRecord br;
    rt::Get(model::BeamFileNo, beam, br);
    br.Set(model::BeamRecord::StartColumn, std::int16_t{0});
    br.Set(model::BeamRecord::EndColumn, std::int16_t{0});
    br.Set(model::BeamRecord::StartSupportInner, 0.0f);
    br.Set(model::BeamRecord::EndSupportInner, 0.0f);
    rt::Put(model::BeamFileNo, beam, br);
    model::Model.MaterialTable[10].SteelClass = 6;
    common::Materials.MaterialTable[10].SteelClass = 6;
    struct Result {
        std::array<double, 5> shear{};
        double sumMy = 0, sumVy = 0, load = 0, wallAreaY = 0, shareX = 0, shareY = 0;
        bool line = false;
    };
    const auto run = [&](int flag, bool forces, int material, int projectSteel) {
        VM rec = rec0;
        for (const int k : {1, 2, 9, 11})
            for (const auto f : {VM::ShearX, VM::ShearY, VM::TopMomentX, VM::TopMomentY, VM::BottomMomentX, VM::BottomMomentY, VM::AxialForce})
                rec.Set(f, k, 0.0f);
        rec.Set(VM::ReachesWallHeight, static_cast<std::int16_t>(flag));
        struct Force {
            decltype(VM::ShearX) field;
            int k;
            float value;
        };
        if (forces)
            for (const Force& f : {Force{VM::ShearX, 9, 1}, Force{VM::ShearY, 11, 6}, Force{VM::BottomMomentY, 11, 4}, Force{VM::AxialForce, 1, 2},
                                   Force{VM::AxialForce, 2, 1}})
                rec.Set(f.field, f.k, f.value);
        rt::Put(model::PanelFileNo, i, rec);
        const auto keepMaterial = model::Model.BeamTable[beam].MaterialNumber;
        const auto keepSteel = model::Model.BeamColumnSteelClass;
        model::Model.BeamTable[beam].MaterialNumber = static_cast<std::uint8_t>(material);
        model::Model.BeamColumnSteelClass = projectSteel;
        sc::Run r;
        RunPasses(r, 0);
        model::Model.BeamTable[beam].MaterialNumber = keepMaterial;
        model::Model.BeamColumnSteelClass = keepSteel;
        Result out;
        for (int k = 1; k <= 4; ++k) out.shear[static_cast<std::size_t>(k)] = seismic::SystemTables.RowWallShear[2][static_cast<std::size_t>(k)];
        out.sumMy = r.SumMy;
        out.sumVy = r.SumVy;
        out.load = seismic::DriftPoints.VerticalLoad[2];
        out.wallAreaY = seismic::SystemTables.WallAreaY[2];
        out.shareX = r.ShareX;
        out.shareY = r.ShareY;
        out.line = !StoredLine(r, "P210").empty();
        return out;
    };
    const int material = model::Model.BeamTable[beam].MaterialNumber;
    const int steel = model::Model.BeamColumnSteelClass;
    struct Case {
        const char* what;
        int flag, material, projectSteel;
        std::array<double, 5> shear;
        double sumMy, sumVy, load;
        bool line;
    };
    for (const Case& c : {Case{"flag 1", 1, material, steel, {0, 0, 6, 1, 6}, 4, 6, 2.3, true},
                          Case{"flag 0", 0, material, steel, {0, 0, 0, 1, 6}, 0, 0, 2.3, false},
                          Case{"steel class 6", 1, 10, steel, {0, 0, 0, 0, 0}, 0, 0, 2.3, false}}) {
        SCOPED_TRACE(c.what);
        const Result still = run(c.flag, false, c.material, c.projectSteel), with = run(c.flag, true, c.material, c.projectSteel);
        for (std::size_t k = 1; k <= 4; ++k) EXPECT_NEAR(with.shear[k] - still.shear[k], c.shear[k], 1e-6) << k;
        EXPECT_NEAR(with.sumMy - still.sumMy, c.sumMy, 1e-6);
        EXPECT_NEAR(with.sumVy - still.sumVy, c.sumVy, 1e-6);
        EXPECT_NEAR(with.load - still.load, c.load, 1e-6);
        EXPECT_EQ(with.line, c.line);
    }
    const Result plain = run(1, true, material, steel), six = run(1, true, 10, steel), seven = run(1, true, material, 7);
    EXPECT_NEAR(plain.wallAreaY - six.wallAreaY, 1.2, 1e-6);
    EXPECT_NEAR(plain.wallAreaY, 1.2, 1e-6);
    EXPECT_NEAR(seven.wallAreaY, 0.18, 1e-6);
    for (const Result* one : {&plain, &six, &seven}) {
        EXPECT_NEAR(one->shareX, 8.46, 1e-5);
        EXPECT_NEAR(one->shareY, 4.44, 1e-5);
    }
    EXPECT_FALSE(seven.line);
    EXPECT_TRUE(plain.line);
}

// Both programs take the base row of the basement wall areas from the same
// rule on the demo (base level 3 m, rows at 3, 6 and 9 m): row 1, the
// basement storey, in X and in Y; the printer's area arguments and the
// viewer's basement wall areas of the panels are the same ten perimeter
// walls, 8.46 m² in X and 4.44 m² in Y (worked in the test above).
TEST_F(SystemChecksTest, TheBasementWallAreasStandOnTheSameBaseRowBesideTheViewer) {
    SetCode(5, 5, 1);
    const virmon::SeismicReportInputs in = virmon::SeismicReportInputsOfProject();
    const virmon::BaseCheckInputs check = virmon::BaseCheckInputsOfProject(in);
    EXPECT_EQ(check.BasementTopRowX, 1);
    EXPECT_EQ(check.BasementTopRowY, 1);
    sc::Run r;
    RunPasses(r, 0);
    EXPECT_NEAR(r.ShareX, 8.46, 1e-5);
    EXPECT_NEAR(r.ShareY, 4.44, 1e-5);
    virmon::ReportLineList shown;
    virmon::StoreyForceResults screen;
    virmon::StoreySeismicForces(shown, in, screen, 0);
    EXPECT_NEAR(screen.BasementWallAreaX, r.ShareX, 1e-5);
    EXPECT_NEAR(screen.BasementWallAreaY, r.ShareY, 1e-5);
}

namespace {

// Finite-element results for the drift extremes of row 2: the results flag
// set, no displacement factor, the row's mass centre at (xc, yc), an empty
// joint map of `joints` entries and `records` empty joint results; all put
// back when it goes.
struct FeaRowTwo {
    FeaRowTwo(double xc, double yc, std::size_t joints, std::size_t records)
        : flag(model::ResultFiles.FeaResultsFlag), factor(seismic::DisplacementFactor),
          x(model::SeismicResults.MassCentreX[2]), y(model::SeismicResults.MassCentreY[2]) {
        model::ResultFiles.FeaResultsFlag = 1.0f;
        seismic::DisplacementFactor = 1.0;
        model::SeismicResults.MassCentreX[2] = xc;
        model::SeismicResults.MassCentreY[2] = yc;
        fea::FeaJoints = fea::FeaJointMapState{};
        fea::FeaJoints.JointMap.assign(joints, 0);
        model::FeaModel.FeaGdep.assign(records, model::FeaJointResultRecord{});
    }
    ~FeaRowTwo() {
        model::ResultFiles.FeaResultsFlag = flag;
        seismic::DisplacementFactor = factor;
        model::SeismicResults.MassCentreX[2] = x;
        model::SeismicResults.MassCentreY[2] = y;
        fea::FeaJoints = fea::FeaJointMapState{};
        model::FeaModel = model::FeaModelTables{};
    }
    FeaRowTwo(const FeaRowTwo&) = delete;
    FeaRowTwo& operator=(const FeaRowTwo&) = delete;
    float flag;
    double factor, x, y;
};

}  // namespace

// The columns among the finite-element extremes of row 2 (storey 2, its
// columns 13 to 24 on the grid x 0, 5, 10, 15 and y 0, 4, 8 in that order;
// mass centre set at x 5, y 4; the panels' joints have no results). Each
// column's case values are the differences of its two joints' translations
// (cases 1 and 2 in x, cases 3 and 4 in y), visited in record order:
// - 13 (0, 0): case 3 0.8, on the low x side: Y (3) 0.8, Y (1) y 0, B 13.
// - 14 (5, 0): case 1 2.0, low y side: X (3) 2.0, X (1) x 5, A 14; its
//   cases 3 and 4 (7.0) leave both sides alone, x being the centre's.
// - 15 (10, 0): case 1 1.0 is not above 2.0; case 2 3.0 is: X (3) 3.0,
//   X (1) 10, A 15.
// - 16 (15, 0): case 4 1.2, high x side: Y (4) 1.2, Y (2) 0, B 16.
// - 18 (5, 4): cases 1 and 2 9.0 on the centre's y: neither side.
// - 20 (15, 4): case 3 2.0 beats 1.2: Y (4) 2.0, Y (2) 4, B 20.
// - 22 (5, 8): case 2 1.5, high y side: X (4) 1.5, X (2) 5, A 22.
// So X: 10, 5, 3.0, 1.5 with members 15, 22 (the ids of the X values);
// Y: 0, 4, 0.8, 2.0 with members 13, 20.
TEST_F(SystemChecksTest, ColumnsAmongTheFiniteElementExtremes) {
    SetCode(5, 5, 1);
    const FeaRowTwo results(5.0, 4.0, 1000, 40);
    struct Column {
        long j;
        float x, y;
        std::array<float, 5> drift;  // by case 1..4
    };
    int k = 1;
    for (const Column& c : {Column{13, 0, 0, {0, 0, 0, 0.8f, 0}}, Column{14, 5, 0, {0, 2.0f, 0, 7.0f, 7.0f}},
                            Column{15, 10, 0, {0, 1.0f, 3.0f, 0, 0}}, Column{16, 15, 0, {0, 0, 0, 0, 1.2f}},
                            Column{18, 5, 4, {0, 9.0f, 9.0f, 0, 0}}, Column{20, 15, 4, {0, 0, 0, 2.0f, 0}},
                            Column{22, 5, 8, {0, 0, 1.5f, 0, 0}}}) {
        SCOPED_TRACE(c.j);
        VM rec;
        rt::Get(model::ColumnFileNo, c.j, rec);
        ASSERT_EQ(rec.Get(VM::DiaphragmRow), 2);
        const std::int16_t top = static_cast<std::int16_t>(600 + c.j), bottom = static_cast<std::int16_t>(700 + c.j);
        rec.Set(VM::TopJoint, top);
        rec.Set(VM::BottomJoint, bottom);
        rt::Put(model::ColumnFileNo, c.j, rec);
        fea::FeaJoints.JointMap[static_cast<std::size_t>(top)] = k;
        fea::FeaJoints.JointMap[static_cast<std::size_t>(bottom)] = k + 1;
        model::FeaJointResultRecord& a = model::FeaModel.FeaGdep[static_cast<std::size_t>(k)];
        model::FeaJointResultRecord& b = model::FeaModel.FeaGdep[static_cast<std::size_t>(k + 1)];
        // The bottom joint moves 0.1 in every case, the top one 0.1 more.
        for (int slot = 9; slot <= 12; ++slot) b.SetDisp(slot, 1, 0.1f), b.SetDisp(slot, 2, 0.1f);
        for (int n = 1; n <= 4; ++n) a.SetDisp(8 + n, n <= 2 ? 1 : 2, 0.1f + c.drift[static_cast<std::size_t>(n)]), a.SetDisp(8 + n, n <= 2 ? 2 : 1, 0.1f);
        k += 2;
    }
    sc::Run r;
    RunPasses(r, 0, false);
    const auto& t = seismic::DriftPoints;
    const std::array<double, 5> x{0, 10, 5, 3.0, 1.5}, y{0, 0, 4, 0.8, 2.0};
    for (std::size_t n = 1; n <= 4; ++n) {
        EXPECT_NEAR(t.X[2][n], x[n], 1e-5) << n;
        EXPECT_NEAR(t.Y[2][n], y[n], 1e-5) << n;
    }
    EXPECT_EQ(t.MembersX[2][1], 15);
    EXPECT_EQ(t.MembersX[2][2], 22);
    EXPECT_EQ(t.MembersY[2][1], 13);
    EXPECT_EQ(t.MembersY[2][2], 20);
}

// The panel P210 (record 12, beam 27 on the Y axis 1001, row 2, square to
// the axes: c = 1, s = 0) under TDY2007, where its moments go into ΣMk,y
// as a wall of its own. Its own top moment under the Y earthquake about its
// second axis (A292[11]) is 2, or −12; its record names a lower piece L1
// (top 3, bottom 4 about the second axis, 5 and 6 about the first), which
// names a lower piece L2 (top 1). Against the same members without these
// moments:
// - row 2 in its block: Mt,y = |2| = 2, the lower pieces are not read.
// - row 2 without a block: Mt,y = |2 + (3 + 4)·1 + (5 + 6)·0 + 1| = 10;
//   with −12: |−12 + 8| = 4 (the magnitude after the chain).
// - row 2 in its block, its own end column 17 linked (".COL" linked member)
//   to column 31 with a Y shear 6 and a bottom moment 3 about its second
//   axis (Y earthquake): Mk,y = 2 + 3 = 5, and the panel's Vy + 6 goes into
//   columns 2 and 4 of row 2 of the storey shear table.
// - the link on its start column 13 instead, which P201 (visited first)
//   shares: P201 takes the linked column's forces, and as it counts in X
//   only they reach no Y sum; P210 keeps Mk,y = 2 and no further shear.
TEST_F(SystemChecksTest, AWallPanelOfARowWithoutBlockTakesItsLowerPiecesAndItsLinkedEndColumn) {
    SetCode(5, 5, 1);
    const long i = 12, beam = 27, linked = 31;
    VM rec0;
    rt::Get(model::PanelFileNo, i, rec0);
    ASSERT_EQ(rec0.Get(VM::PanelLink), beam);
    ASSERT_EQ(model::Model.BeamTable[beam].Number, 210);
    ASSERT_EQ(rec0.Get(VM::DiaphragmRow), 2);
    // Two basement panels (row 1, below the base, so counted by no sum) as the lower pieces.
    std::vector<long> lower;
    for (long k = 1; k <= model::ResultFiles.PanelRecordCount && lower.size() < 2; ++k) {
        VM q;
        rt::Get(model::PanelFileNo, k, q);
        if (q.Get(VM::DiaphragmRow) == 1) lower.push_back(k);
    }
    ASSERT_EQ(lower.size(), 2u);
    // P210 runs from column 13, which P201 (record 11, beam 18) shares, to
    // column 17, its own.
    model::BeamRecord br;
    rt::Get(model::BeamFileNo, beam, br);
    const long shared = 13, own = 17;
    ASSERT_EQ(br.Get(model::BeamRecord::StartColumn), shared);
    ASSERT_EQ(br.Get(model::BeamRecord::EndColumn), own);
    rt::Get(model::BeamFileNo, 18, br);
    ASSERT_EQ(br.Get(model::BeamRecord::StartColumn), shared);
    VM shared0, own0, linked0;
    rt::Get(model::ColumnFileNo, shared, shared0);
    rt::Get(model::ColumnFileNo, own, own0);
    rt::Get(model::ColumnFileNo, linked, linked0);
    ASSERT_EQ(linked0.Get(VM::MemberAbove), 0);
    ASSERT_EQ(model::Model.ColumnTable[linked].SizeX, model::Model.ColumnTable[linked].SizeY);
    const auto zeroMoments = [](VM& q) {
        for (const int k : {9, 11})
            for (const auto f : {VM::TopMomentX, VM::TopMomentY, VM::BottomMomentX, VM::BottomMomentY, VM::ShearX, VM::ShearY}) q.Set(f, k, 0.0f);
    };
    struct Result {
        double sumMky = 0, column2 = 0, column4 = 0;
        long endCountY = 0;
    };
    const auto run = [&](bool blockless, bool forces, float ownTop, long linkFrom) {
        VM p = rec0, l1, l2, s = shared0, o = own0, k = linked0;
        rt::Get(model::PanelFileNo, lower[0], l1);
        rt::Get(model::PanelFileNo, lower[1], l2);
        zeroMoments(p), zeroMoments(l1), zeroMoments(l2), zeroMoments(k);
        p.Set(VM::MemberAbove, static_cast<std::int16_t>(lower[0]));
        l1.Set(VM::MemberAbove, static_cast<std::int16_t>(lower[1]));
        l2.Set(VM::MemberAbove, std::int16_t{0});
        s.Set(VM::LinkedMember, static_cast<std::int16_t>(linkFrom == shared ? linked : 0));
        o.Set(VM::LinkedMember, static_cast<std::int16_t>(linkFrom == own ? linked : 0));
        // Each force under the Y earthquake (case 11).
        struct Force {
            VM* record;
            decltype(VM::ShearX) field;
            float value;
        };
        if (forces)
            for (const Force& f : {Force{&p, VM::TopMomentY, ownTop}, Force{&l1, VM::TopMomentY, 3}, Force{&l1, VM::BottomMomentY, 4},
                                   Force{&l1, VM::TopMomentX, 5}, Force{&l1, VM::BottomMomentX, 6}, Force{&l2, VM::TopMomentY, 1},
                                   Force{&k, VM::ShearY, 6}, Force{&k, VM::BottomMomentY, 3}})
                f.record->Set(f.field, 11, f.value);
        rt::Put(model::PanelFileNo, i, p);
        rt::Put(model::PanelFileNo, lower[0], l1);
        rt::Put(model::PanelFileNo, lower[1], l2);
        rt::Put(model::ColumnFileNo, shared, s);
        rt::Put(model::ColumnFileNo, own, o);
        rt::Put(model::ColumnFileNo, linked, k);
        sc::Run r;
        sc::StartRun(r, 0);
        sc::BasesAndTotals(r);
        const auto keepBlock = model::DiaphragmBlocks.BlockOf[2];
        if (blockless) model::DiaphragmBlocks.BlockOf[2] = 0;
        sc::ClearRowTables(r);
        sc::ColumnPass(r);
        sc::PanelGroupPass(r);
        sc::GroupMoments(r);
        sc::PanelPass(r);
        sc::GroupLines(r);
        model::DiaphragmBlocks.BlockOf[2] = keepBlock;
        Result out;
        out.sumMky = r.SumMky;
        out.column2 = seismic::SystemTables.RowWallShear[2][2];
        out.column4 = seismic::SystemTables.RowWallShear[2][4];
        const long n = model::Model.ColumnTable[own].Number;
        const long divisor = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100;
        out.endCountY = r.EndCountY[static_cast<std::size_t>(r.PositionIndex(n % divisor))];
        return out;
    };
    struct Case {
        const char* what;
        bool blockless;
        float ownTop;
        long linkFrom;
        double mky, vy;
    };
    for (const Case& c : {Case{"in its block", false, 2, 0, 2, 0}, Case{"without a block", true, 2, 0, 10, 0},
                          Case{"without a block, -12", true, -12, 0, 4, 0}, Case{"linked from its own end column", false, 2, own, 5, 6},
                          Case{"linked from the shared end column", false, 2, shared, 2, 0}}) {
        SCOPED_TRACE(c.what);
        const Result still = run(c.blockless, false, 0, c.linkFrom), with = run(c.blockless, true, c.ownTop, c.linkFrom);
        ASSERT_GT(with.endCountY, 0);
        EXPECT_NEAR(with.sumMky - still.sumMky, c.mky, 1e-5);
        EXPECT_NEAR(with.column2 - still.column2, c.vy, 1e-5);
        EXPECT_NEAR(with.column4 - still.column4, c.vy, 1e-5);
    }
}

// The panels among the plan extremes of their row (no finite-element
// results). With the demo's columns the row's outermost members are the
// corner columns, and the panels P201 (midpoint (2.5, 0)) and P210 ((0, 2))
// of row 2 lie within 0.5 of them: the columns stay. With the row's columns
// left out (bit 0 of their flags value), the panels in record order: P201
// takes the smallest and the largest x (2.5) and y (0), then P210 the
// smallest x (0, 2.5 beyond) and the largest y (2, 2 beyond) but not the
// largest x (0 is not beyond 2.5). A panel is named by 10000 + its beam:
// P201 10018, P210 10027.
TEST_F(SystemChecksTest, WallPanelsAmongThePlanExtremesOfTheirRow) {
    SetCode(5, 5, 1);
    struct Case {
        bool columnsOut;
        std::array<double, 3> x, y, idsX, idsY;  // [1] smallest, [2] largest; ids of y and of x extremes
    };
    const long c201 = 13;
    for (const Case& c : {Case{false, {0, 0, 15}, {0, 0, 8}, {0, c201, c201 + 8}, {0, c201, c201 + 3}},
                          Case{true, {0, 0, 2.5}, {0, 0, 2}, {0, 10018, 10027}, {0, 10027, 10018}}}) {
        SCOPED_TRACE(c.columnsOut);
        std::vector<std::int32_t> keep;
        for (long j = 13; j <= 24; ++j) {
            keep.push_back(model::Model.ColumnTable[j].V15);
            if (c.columnsOut) model::Model.ColumnTable[j].V15 |= 1;
        }
        sc::Run r;
        RunPasses(r, 0);
        for (long j = 13; j <= 24; ++j) model::Model.ColumnTable[j].V15 = keep[static_cast<std::size_t>(j - 13)];
        const auto& t = seismic::DriftPoints;
        for (std::size_t k = 1; k <= 2; ++k) {
            EXPECT_NEAR(t.X[2][k], c.x[k], 1e-6) << k;
            EXPECT_NEAR(t.Y[2][k], c.y[k], 1e-6) << k;
            EXPECT_EQ(t.MembersX[2][k], c.idsX[k]) << k;
            EXPECT_EQ(t.MembersY[2][k], c.idsY[k]) << k;
        }
    }
}

// The panels among the finite-element extremes of row 2 (mass centre set at
// x 2.7, y 4; the columns' joints have no results, so no column enters).
// Each panel's case values are the differences of its two joints'
// translations: P201 (midpoint (2.5, 0)) X cases 2.0 and 1.0, Y case 5.0;
// P210 (midpoint (0, 2)) X cases 2.3 and 3.0, Y case 1.0. Both lie on the
// low side in y (below 4 − 0.5): P201's 2.0 enters column 3 (more than
// 0 + 0.5), P210's 2.3 does not (not more than 2.0 + 0.5), its 3.0 does;
// column 4 stays empty. In x P201's midpoint lies within 0.5 of the centre
// (2.5 against 2.7) and never enters; P210 (0, below 2.2) enters column 3
// with 1.0. So: X extremes (3) 3.0 at x 0 by P210 (10027), (4) 0 with
// −1000 and no member; Y extremes (3) 1.0 at y 2 by P210, (4) 0.
TEST_F(SystemChecksTest, WallPanelsAmongTheFiniteElementExtremes) {
    SetCode(5, 5, 1);
    model::BeamRecord br;
    for (const auto& [beam, record] : {std::pair{18L, 11L}, std::pair{27L, 12L}}) {
        rt::Get(model::BeamFileNo, beam, br);
        ASSERT_EQ(br.Get(model::BeamRecord::PanelRecord), record);
    }
    const FeaRowTwo results(2.7, 4.0, 600, 5);
    // Frame joints 501 and 502 (P201), 503 and 504 (P210), result records 1 to 4.
    struct Panel {
        long record;
        float first, second;
        float x1, x2, y1;
    };
    int k = 1;
    for (const Panel& p : {Panel{11, 501, 502, 2.0f, 1.0f, 5.0f}, Panel{12, 503, 504, 2.3f, 3.0f, 1.0f}}) {
        VM rec;
        rt::Get(model::PanelFileNo, p.record, rec);
        rec.Set(VM::WallFirstJoint, p.first);
        rec.Set(VM::WallSecondJoint, p.second);
        rt::Put(model::PanelFileNo, p.record, rec);
        fea::FeaJoints.JointMap[static_cast<std::size_t>(p.first)] = k;
        fea::FeaJoints.JointMap[static_cast<std::size_t>(p.second)] = k + 1;
        model::FeaJointResultRecord& a = model::FeaModel.FeaGdep[static_cast<std::size_t>(k)];
        model::FeaJointResultRecord& b = model::FeaModel.FeaGdep[static_cast<std::size_t>(k + 1)];
        // The second joint moves 0.1 in every case; the first 0.1 more.
        for (int c = 9; c <= 12; ++c) b.SetDisp(c, 1, 0.1f), b.SetDisp(c, 2, 0.1f), a.SetDisp(c, 1, 0.1f), a.SetDisp(c, 2, 0.1f);
        a.SetDisp(9, 1, 0.1f + p.x1);
        a.SetDisp(10, 1, 0.1f + p.x2);
        a.SetDisp(11, 2, 0.1f + p.y1);
        k += 2;
    }
    sc::Run r;
    RunPasses(r, 0);
    const auto& t = seismic::DriftPoints;
    EXPECT_NEAR(t.X[2][3], 3.0, 1e-5);
    EXPECT_NEAR(t.X[2][1], 0, 1e-9);
    EXPECT_EQ(t.MembersX[2][1], 10027);
    EXPECT_NEAR(t.X[2][4], 0, 1e-9);
    EXPECT_NEAR(t.X[2][2], -1000, 1e-9);
    EXPECT_EQ(t.MembersX[2][2], 0);
    EXPECT_NEAR(t.Y[2][3], 1.0, 1e-5);
    EXPECT_NEAR(t.Y[2][1], 2, 1e-9);
    EXPECT_EQ(t.MembersY[2][1], 10027);
    EXPECT_NEAR(t.Y[2][4], 0, 1e-9);
    EXPECT_EQ(t.MembersY[2][2], 0);
}

}  // namespace dralip::test

namespace dralip::test {
namespace {

// The demo with its column variety: on storey 1 the corner column 1 is a
// 25 × 200 wall-like column (wall mark 2) and column 2 a hollow circular
// column of 60 cm with a second dimension of 30 on a plan node of kind 2.
class ColumnVarietyChecksTest : public SeismicFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnVariety = true;
        return s;
    }
};

// Storey 1's column area: the hollow column's (60 − 30) × 3.14 × 60 / 4 =
// 1413 cm² and ten squares of 30 cm (0.09 m² each): 0.9 + 0.1413 =
// 1.0413 m² (the wall-like column counts as wall area in Y instead).
TEST_F(ColumnVarietyChecksTest, TheHollowCircularColumnTakesItsRingArea) {
    SetCode(6, 5, 1);
    const model::ColumnEntry& hollow = model::Model.ColumnTable[2];
    ASSERT_EQ(hollow.SizeX, 60);
    ASSERT_EQ(hollow.SizeY, 30);
    const long divisor = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100;
    ASSERT_EQ(model::Model.NodeTable[hollow.Number % divisor].Kind, 2);
    int squares = 0;
    for (long j = 1; j <= model::Model.ColumnTotal; ++j)
        if (model::Model.ColumnTable[j].Number / divisor == 1 && model::Model.ColumnTable[j].SizeX == 30 && model::Model.ColumnTable[j].SizeY == 30) ++squares;
    ASSERT_EQ(squares, 10);
    sc::Run r;
    RunPasses(r, 0, false);
    EXPECT_NEAR(seismic::SystemTables.ColumnArea[1], 1.0413, 1e-6);
}

}  // namespace
}  // namespace dralip::test
