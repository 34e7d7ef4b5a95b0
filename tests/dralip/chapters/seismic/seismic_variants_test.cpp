// The printed seismic report and the structural-system checks on the demo
// variants zovdemo writes (the seismic code, the analysis, the run and the
// blocks chosen by its flags and read at start-up, never set by hand),
// against hand-reviewed golden files.

#include <cstdio>
#include <ostream>
#include <sstream>
#include <vector>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/mass_participation.h"
#include "dralip/chapters/seismic/non_structural.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/chapters/seismic/structural_system_checks.h"
#include "dralip/engine/number_fields.h"
#include "model/results/block_seismic_loads.h"
#include "model/results/fea_model_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "engineering/seismic/block_bases.h"
#include "platform/rt/filetable.h"
#include "model/passes/seismic_pass.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filesys.h"
#include "seismic_fixture.h"
#include "tools/demo/demo_seismic_variants.h"
#include "dralip/chapters/seismic/system_check_run.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/storey_seismic_forces.h"

namespace dralip::test {
namespace {

struct Variant {
    const char* name;       // golden file name without extension
    demo::BuildingSpec spec;
    int english = 1;
    bool graphic = false;   // also the graphic page file
};

void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

demo::BuildingSpec Walls(const char* code, int analysis) {
    demo::BuildingSpec s;
    s.structuralWalls = true;
    s.seismicCode = demo::SeismicCodeByName(code);
    s.analysisMethod = analysis;
    return s;
}

demo::BuildingSpec TwoBlocks(demo::BuildingSpec s) {
    s.twoBlocks = true;
    return s;
}

demo::BuildingSpec Nonlinear(demo::BuildingSpec s) {
    s.nonlinear = true;
    s.seismicLoads = true;
    return s;
}

demo::BuildingSpec UserSpectrum(demo::BuildingSpec s) {
    s.userSpectrum = true;
    return s;
}

demo::BuildingSpec FeaBlocks(demo::BuildingSpec s) {
    s.feaBlocks = true;
    return s;
}

class SeismicVariantTest : public SeismicFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }
    void SetUp() override {
        SeismicFixture::SetUp();
        if (HasFatalFailure()) return;
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        seismic::ModeParticipation = model::PeriodFileData{};
        common::Language.EnglishFlag = GetParam().english;
    }
    void TearDown() override {
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        SeismicFixture::TearDown();
    }
};

TEST_P(SeismicVariantTest, WholeReportMatchesTheReviewedFiles) {
    const Variant& v = GetParam();
    ASSERT_EQ(model::Options.SeismicCodeIndex(), v.spec.seismicCode);
    ExpectGolden(PrintText([] { seismic::PrintSeismicReport(); }), std::string("demo_") + v.name + ".PRN");
    if (v.graphic) {
        seismic::ModeParticipation = model::PeriodFileData{};
        ExpectGolden(PrintGraphic([] { seismic::PrintSeismicReport(); }), std::string("demo_") + v.name + ".GPR");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Demo, SeismicVariantTest,
    ::testing::Values(Variant{"tbdy2018_modal", Walls("TBDY2018", 1), 1, true},
                      Variant{"tdy2007_equivalent_tr", Walls("TDY2007", 0), 0},
                      Variant{"ubc97_modal", Walls("UBC97", 1)},
                      Variant{"two_blocks_tbdy2018", TwoBlocks(Walls("TBDY2018", 1)), 1, true},
                      Variant{"ibc2015_time_history", Walls("IBC2015", 2), 1, true},
                      Variant{"tbdy2018_nonlinear", Nonlinear(Walls("TBDY2018", 1))},
                      Variant{"tdy2007_fea_blocks", FeaBlocks(TwoBlocks(Walls("TDY2007", 1)))},
                      Variant{"eurocode_modal", Walls("EUROCODE", 1), 1, true},
                      Variant{"tbdy2018_user_spectrum", UserSpectrum(Walls("TBDY2018", 1)), 1, true}),
    [](const ::testing::TestParamInfo<Variant>& i) { return std::string(i.param.name); });

// The demo's own spectrum file with its vertical rows (tools/demo
// demo_user_spectrum.cpp), read at start-up: kind 1 and option 7.1 above 0,
// so the vertical figure copies the file's rows. The closing row is row 8
// (above 5), so m = 7, v_max = 0.8, s_vx = 105 / 3.5 = 30 and s_vy = 36 /
// 0.8 = 45; the first horizontal period is 0, so on the page a row (T, v)
// lies at x = 80 + 5 + 30 T mm and 45 v mm above the vertical x axis (offset
// 31). Rows 0 (0, 0), 1 (0.1, 0.5), 2 (0.2, 0.8), 3 (0.5, 0.8), 4 (1.0, 0.4),
// 5 (2.0, 0.2) give the segments in tenths of a mm: (850, Y) (880, Y - 225)
// (910, Y - 360) (1000, Y - 360) (1150, Y - 180) (1450, Y - 90), Y the axis;
// the curve ends at row m - 2 = 5, with no segment on to row 6 (1750, Y -
// 45), and no computed-table label.
class UserSpectrumDemo : public SeismicFixture {
protected:
    demo::BuildingSpec Spec() const override { return UserSpectrum(Walls("TBDY2018", 1)); }
};

TEST_F(UserSpectrumDemo, TheVerticalFigureTakesTheRowsOfTheProjectsFile) {
    ASSERT_EQ(model::Options.SeismicCodeIndex(), 6);
    ASSERT_EQ(model::Model.SpectrumFileName, "DEMOUSER.SPC");
    ASSERT_EQ(model::Options.Value[7][2], 1);
    ASSERT_GT(model::Options.Value[7][1], 0);
    const std::string drawn = PrintGraphic([] { seismic::PrintSeismicReport(); });
    // The x axes of the two figures, (5, 50) and (5, 31) to 105: the second is
    // the vertical figure's.
    std::vector<long> axes;
    std::istringstream lines(drawn);
    for (std::string l; std::getline(lines, l);) {
        long x1 = 0, y1 = 0, x2 = 0, y2 = 0, colour = -1;
        if (std::sscanf(l.c_str(), "%ld,%ld,%ld,%ld,%ld", &x1, &y1, &x2, &y2, &colour) == 5 && x1 == 850 &&
            x2 == 1850 && y1 == y2 && colour == 0)
            axes.push_back(y1);
    }
    ASSERT_EQ(axes.size(), 2u) << drawn;
    const long Y = axes[1];
    ASSERT_EQ(Y - axes[0], 700 - 190);  // 70 lower, 31 against 50
    const long points[6][2] = {{850, Y}, {880, Y - 225}, {910, Y - 360}, {1000, Y - 360}, {1150, Y - 180}, {1450, Y - 90}};
    for (int i = 1; i <= 5; ++i) {
        const std::string segment = std::to_string(points[i - 1][0]) + "," + std::to_string(points[i - 1][1]) + "," +
                                    std::to_string(points[i][0]) + "," + std::to_string(points[i][1]) + ",1,-1,20,";
        EXPECT_NE(drawn.find(segment), std::string::npos) << segment;
    }
    EXPECT_EQ(drawn.find("1450," + std::to_string(Y - 90) + ",1750,"), std::string::npos);
    EXPECT_EQ(drawn.find("Tad="), std::string::npos);
    // The printed vertical table lists the file's seven rows as they stand
    // (period to 2 decimals, value to 3), after the horizontal rows times
    // I = 1.0.
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { seismic::PrintSeismicReport(); });
    const std::size_t vertical = text.find("VERTICAL SPECTRUM DATA");
    ASSERT_NE(vertical, std::string::npos);
    const char* const rows[] = {"0.10   \xA1        0.500", "0.20   \xA1        0.800", "0.50   \xA1        0.800",
                                "1.00   \xA1        0.400", "2.00   \xA1        0.200", "3.00   \xA1        0.100",
                                "3.50   \xA1        0.050"};
    std::size_t at = vertical;
    for (const char* row : rows) {
        at = text.find(std::string("\xA1      ") + row + "    \xA1\r\n", at);
        ASSERT_NE(at, std::string::npos) << row;
    }
    EXPECT_EQ(text.compare(text.find("\r\n", at) + 2, 4, "   \xC0"), 0);
    common::Language.EnglishFlag = 0;
}

// The checks in their three modes under the codes that print them, on the
// demo with its structural walls and on the two-block building.
class SystemCheckVariantTest : public SeismicVariantTest {};

TEST_P(SystemCheckVariantTest, ChecksInTheirThreeModesMatchTheReviewedFiles) {
    const Variant& v = GetParam();
    ASSERT_EQ(model::Options.SeismicCodeIndex(), v.spec.seismicCode);
    for (int mode = 0; mode <= 2; ++mode) {
        seismic::SystemTables = seismic::StructuralSystemTables{};
        ExpectGolden(PrintText([mode] { seismic::StructuralSystemChecks(mode); }),
                     std::string("checks_") + v.name + "_mode" + std::to_string(mode) + ".PRN");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Demo, SystemCheckVariantTest,
    ::testing::Values(Variant{"tdy97", Walls("TDY97", 1), 0}, Variant{"tdy2007", Walls("TDY2007", 1)},
                      Variant{"tbdy2018", Walls("TBDY2018", 1)}, Variant{"ibc2015", Walls("IBC2015", 1)},
                      Variant{"two_blocks_tbdy2018", TwoBlocks(Walls("TBDY2018", 1))}),
    [](const ::testing::TestParamInfo<Variant>& i) { return std::string(i.param.name); });

// The two-block demo as the start-up reads it: rows 1 (the basement, common
// to both), 2 and 4 (the left column lines, storeys 2 and 3) and 3 and 5
// (the right ones) joined into blocks by their links; the checks count two
// blocks, each with its own base row and overturning moment.
class TwoBlockTest : public SeismicFixture {
protected:
    demo::BuildingSpec Spec() const override { return TwoBlocks(Walls("TBDY2018", 1)); }
};

TEST_F(TwoBlockTest, RowsFormTwoBlocksOverTheCommonBasement) {
    const model::SeismicResultsState& s = model::SeismicResults;
    ASSERT_EQ(s.DiaphragmCount, 5);
    const int storeys[] = {0, 1, 2, 2, 3, 3};
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(s.DiaphragmStorey[r], storeys[r]) << r;
    const model::DiaphragmBlockState& b = model::DiaphragmBlocks;
    EXPECT_EQ(b.BlockCount, 2);
    EXPECT_EQ(b.BlockOf[0], 2);  // the main storey: the first with two rows
    EXPECT_EQ(b.BlockOf[2], 1);
    EXPECT_EQ(b.BlockOf[4], 1);
    EXPECT_EQ(b.BlockOf[3], 2);
    EXPECT_EQ(b.BlockOf[5], 2);
    // The two rows of a storey share its weight.
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    EXPECT_NEAR(s.WeightG[2] + s.WeightG[3], d.storeys[2].weightG, 1e-6);
    EXPECT_NEAR(s.WeightQ[4] + s.WeightQ[5], d.storeys[3].weightQ, 1e-6);
    EXPECT_NEAR(s.WeightG[1], d.storeys[1].weightG, 1e-6);
}

// The block structure of the rows sets the per-block rules of the printed
// checks, as it sets the viewer's: two blocks, rule 1. The storey 2 columns
// of each block stand on the 3 m basement and rise to 6 m, so rows 2 and 3
// are the base rows of blocks 1 and 2 in both programs.
TEST_F(TwoBlockTest, BothProgramsFindTheSameBlockBases) {
    EXPECT_EQ(seismic::ReportInputs.BlockROption, 1);
    namespace sc = seismic::syscheck;
    sc::Run r;
    sc::StartRun(r, 0);
    sc::BasesAndTotals(r);
    const std::vector<std::pair<long, long>> expected{{2, 1}, {3, 2}};
    EXPECT_EQ(r.BaseRowList, expected);
    EXPECT_EQ(r.BlockBaseRow[1], 2);
    EXPECT_EQ(r.BlockBaseRow[2], 3);

    const virmon::SeismicReportInputs in = virmon::SeismicReportInputsOfProject();
    EXPECT_FLOAT_EQ(in.BlockMode, 1.0f);
    virmon::ReportLineList out;
    virmon::StoreyForceResults result;
    virmon::StoreySeismicForces(out, in, virmon::StoreyForceSource{virmon::BaseRowMembersOfProject()}, result, 2);
    const virmon::StoreyForceWork& w = virmon::StoreyForces;
    ASSERT_EQ(w.BaseRows.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(w.BaseRows[k], expected[k].first) << k;
        EXPECT_EQ(w.BaseRowBlock[k], expected[k].second) << k;
    }
    EXPECT_EQ(w.BlockBaseRow[1], 2);
    EXPECT_EQ(w.BlockBaseRow[2], 3);
    EXPECT_FLOAT_EQ(w.BlockBaseLevel, static_cast<float>(r.V.BaseLevelX));
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The demo's finite-element modal model (".FeaMod": three modes with mass
// fractions 0.82/0.03, 0.04/0.81 and 0.06/0.08) fills the modal table of a
// finite-element project: the file's periods and frequencies, no mode
// shape rows, the fractions in percent and their sums on the last block.
class FeaModalTableTest : public SeismicFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = Walls("TBDY2018", 1);
        s.feaModel = true;
        return s;
    }
    // The finite-element tables outlive the project they were read from.
    void TearDown() override {
        model::FeaModel = model::FeaModelTables{};
        SeismicFixture::TearDown();
    }
};

TEST_F(FeaModalTableTest, TheFiniteElementModesFillTheModalTable) {
    common::Language.EnglishFlag = 1;
    const model::FeaModelTables& fm = model::FeaModel;
    ASSERT_EQ(fm.FeaModeCount, 3);
    const seismic::ReportValues v = seismic::ReportValuesOfProject();
    ASSERT_NE(v.FeaModel, 0);
    seismic::SeismicReportRun run;
    const std::string text = PrintText([&] { seismic::PrintSeismicHeading(v, run); });
    const long joints = fm.FeaModeJointCount < fm.FeaJointCount ? fm.FeaJointCount : fm.FeaModeJointCount;
    EXPECT_NE(text.find("         Fea Mode number=3    Fea joint number=" + std::to_string(joints)), std::string::npos) << text;
    EXPECT_NE(text.find(" ¡ Mod  ¡   1.mod ¡   2.mod ¡   3.mod ¡"), std::string::npos);
    EXPECT_NE(text.find(" ¡  T   ¡" + FieldNum(fm.FeaModePeriod[1], 8, 4) + " ¡"), std::string::npos);
    EXPECT_NE(text.find(" ¡  ì   ¡" + FieldNum(fm.FeaModeSecondValue[1], 8, 2) + " ¡"), std::string::npos);
    EXPECT_NE(text.find(" ¡Mxr%  ¡  82.000 ¡   4.000 ¡   6.000 ¡ä= 92.00"), std::string::npos);
    EXPECT_NE(text.find(" ¡Myr%  ¡   3.000 ¡  81.000 ¡   8.000 ¡ä= 92.00"), std::string::npos);
    EXPECT_EQ(text.find(" ¡ dir. ¡"), std::string::npos);
    EXPECT_NE(text.find("     Mxr=ä[(äm·â)²/Mr]= %92.00"), std::string::npos);
}

// A finite-element project's first periods are its first block's (the
// block period table of the block seismic loads), not those of the period
// summary file, here rewritten to 9.876 and 8.765 s.
TEST_F(FeaModalTableTest, TheFirstPeriodsAreTheFirstBlocks) {
    const float tx = model::FeaBlocks.FeaBlockPeriod[1][1], ty = model::FeaBlocks.FeaBlockPeriod[1][2];
    ASSERT_GT(tx, 0);
    ASSERT_GT(ty, 0);
    const std::string tp1 = testing_support::ReadFile(base + ".TP1");
    testing_support::WriteFile(base + ".TP1", "9.876,8.765,9.876,8.765" + tp1.substr(tp1.find_first_of("\r\n")));
    const seismic::ReportValues v = seismic::ReportValuesOfProject();
    ASSERT_EQ(v.FeaModel, 1);
    seismic::SeismicReportRun run;
    PrintText([&] { seismic::PrintSeismicHeading(v, run); });
    EXPECT_FLOAT_EQ(run.FirstPeriodX, tx);
    EXPECT_FLOAT_EQ(run.FirstPeriodY, ty);
}

// The first block's periods win also when the table holds none (both 0):
// the heading, the first-period check and the non-structural chapter take
// Tx = Ty = 0, never the 0.4 and 0.3 s of the period file. With T = 0 the
// TBDY2018 rule gives Ra = D + (R/I - D)·0/Tb = D in both directions, and
// the check's X line reads ", Tx=  0.000 s. < 1.4 x ..." (0 is not above
// 1.4·T1x, so Tx1 = Tx = 0).
TEST_F(FeaModalTableTest, AFirstBlockWithoutPeriodsStillWinsOverTheFile) {
    common::Language.EnglishFlag = 1;
    model::FeaBlocks.FeaBlockPeriod[1][1] = 0;
    model::FeaBlocks.FeaBlockPeriod[1][2] = 0;
    for (const char* ext : {".TP1", ".TP2"}) {
        if (!rt::FileExists(base + ext)) continue;
        const std::string tp = testing_support::ReadFile(base + ext);
        testing_support::WriteFile(base + ext, "0.4,0.3,0.35,0.3" + tp.substr(tp.find_first_of("\r\n")));
    }
    seismic::ReportInputs.PeriodRuleOption = 10;
    const seismic::ReportValues v = seismic::ReportValuesOfProject();
    ASSERT_EQ(v.FeaModel, 1);
    ASSERT_EQ(v.SpectrumCodeFlag, 1);
    ASSERT_EQ(v.Retrofit, 0);
    seismic::SeismicReportRun run;
    const std::string text = PrintText([&] { seismic::PrintSeismicHeading(v, run); });
    EXPECT_FLOAT_EQ(run.FirstPeriodX, 0);
    EXPECT_FLOAT_EQ(run.FirstPeriodY, 0);
    EXPECT_NE(text.find("    Ra(T)x=" + FieldNum(v.D, 6, 3) + "   Ra(T)y=" + FieldNum(v.D, 6, 3) + "   T<Tb => Ra(T) = D + (R / I - D) * T / Tb"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(", Tx=  0.000 s. < 1.4 x "), std::string::npos);
    EXPECT_NE(text.find(", Ty=  0.000 s. < 1.4 x "), std::string::npos);
    EXPECT_FLOAT_EQ(run.EquivalentPeriodX, 0);
    EXPECT_FLOAT_EQ(run.EquivalentPeriodY, 0);
    seismic::NonStructural = seismic::NonStructuralState{};
    const std::string chapter = PrintText([] { seismic::PrintNonStructuralChapter(); });
    EXPECT_NE(chapter.find("X DIRECTION SEISMIC ANALYSIS 1.PERIOD     Tx  :  0.000"), std::string::npos) << chapter;
    EXPECT_NE(chapter.find("Y DIRECTION SEISMIC ANALYSIS 1.PERIOD     Ty  :  0.000"), std::string::npos);
    seismic::ReportInputs = seismic::SeismicReportInputs{};
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// A wall panel column above the first storey that stands on a beam has no
// member below it, yet its record names the analysis row at its foot. Both
// programs take that row as the member's bottom row for the base-row
// search: one row per storey here, so the column of storey s (foot storey
// s - 1) has bottom row s - 1, and both find the same base rows.
class WallOnBeamBaseRowTest : public SeismicFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.wallOnBeam = true;
        return s;
    }
};

TEST_F(WallOnBeamBaseRowTest, BothProgramsTakeTheRecordsBottomRow) {
    using VM = model::VerticalMemberRecord;
    const long columns = model::Model.ColumnTotal;
    long onBeam = 0;
    VM rec;
    for (long j = 1; j <= columns && onBeam == 0; ++j) {
        rt::Get(model::ColumnFileNo, j, rec);
        if (rec.Get(VM::WallOnBeamFlag) != 0) onBeam = j;
    }
    ASSERT_GT(onBeam, 0);
    ASSERT_EQ(rec.Get(VM::MemberBelow), 0);
    const long foot = rec.Get(VM::BottomStorey);
    ASSERT_GE(foot, 1);
    EXPECT_EQ(rec.Get(VM::SecondDiaphragmRow), foot);
    const std::vector<engineering::BaseRowMember> members = virmon::BaseRowMembersOfProject();
    ASSERT_GE(static_cast<long>(members.size()), onBeam);
    EXPECT_EQ(members[static_cast<std::size_t>(onBeam - 1)].BottomRow, foot);
    EXPECT_EQ(members[static_cast<std::size_t>(onBeam - 1)].TopRow, foot + 1);

    namespace sc = seismic::syscheck;
    sc::Run r;
    sc::StartRun(r, 0);
    sc::BasesAndTotals(r);
    const virmon::SeismicReportInputs in = virmon::SeismicReportInputsOfProject();
    virmon::ReportLineList out;
    virmon::StoreyForceResults result;
    virmon::StoreySeismicForces(out, in, virmon::StoreyForceSource{members}, result, 2);
    const virmon::StoreyForceWork& w = virmon::StoreyForces;
    ASSERT_EQ(w.BaseRows.size(), r.BaseRowList.size());
    for (std::size_t k = 0; k < w.BaseRows.size(); ++k) {
        EXPECT_EQ(w.BaseRows[k], r.BaseRowList[k].first) << k;
        EXPECT_EQ(w.BaseRowBlock[k], r.BaseRowList[k].second) << k;
    }
}

}  // namespace
}  // namespace dralip::test
