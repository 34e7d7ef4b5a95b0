// The impact/capacity ratio (EKO) control: its rule lines, cells and
// demands worked by hand, and the whole report of the demo's existing
// building in both languages and both stages against golden files reviewed
// by hand (tests/fixtures/performance). ZOV_UPDATE_GOLDEN=1 rewrites them.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "linear_demo_fixture.h"
#include "support/golden_file.h"
#include "virmon/performance/eko_column_ratios.h"
#include "virmon/performance/linear_performance_ratios.h"
#include "virmon/performance/performance_services.h"
#include "virmon/seismic/report_lines.h"

namespace {

TEST(EkoRules, RuleLinesPutTheirJunctionsUnderTheSeparators) {
    const std::string head = "   \xA1 ab \xA1 cde \xA1";
    const std::string top = virmon::EkoRuleLine(head, "\xDA", "\xC2", "\xBF");
    ASSERT_EQ(top.size(), head.size());
    EXPECT_EQ(top, "   \xDA\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xC4\xBF");
}

TEST(EkoRules, CellsAndTheStageOneFlag) {
    EXPECT_EQ(virmon::EkoCell(12.5, 10, 1.25, 1, 0), "12.5/10.0      =1.25  ");
    EXPECT_EQ(virmon::EkoCell(15, 10, 1.5, 1, 1), "15.0/10.0      =1.5   " + std::string("      "));
    EXPECT_EQ(virmon::EkoCell(15.1, 10, 1.51, 1, 1), "15.1/10.0      =1.51  " + std::string(">1.5 \xF1"));
    EXPECT_EQ(virmon::EkoRatio(5, 0), 0);
}

TEST(EkoRules, DemandsTakeTheStrictlyLargestAndItsAxialForce) {
    // Mgq 2, Me 1, -3, 3, 0 at R 2: |2 - 6| = 4 at case 10 first, |2 + 6| = 8 at case 10.
    EXPECT_DOUBLE_EQ(virmon::EkoDemand(2, {1, -3, 3, 0}, 2), 8);
    double m1[23] = {}, m2[23] = {}, v[23] = {}, n[23] = {};
    m1[1] = 1;
    m1[2] = 1;
    n[1] = 10;
    n[2] = 5;
    m1[9] = 3;   // end 1: |2 ± 3|, 5 at case 9
    m2[11] = 5;  // end 2: |0 ± 5|, not strictly larger than 5 at case 11
    m2[12] = 6;  // 6 at case 12
    n[9] = 4;
    n[12] = -8;
    v[9] = 10;   // the face: 3 - 10 x 0 stays 3 with a = 0
    virmon::EkoMemberDemand d = virmon::EkoVerticalDemand(m1, m2, v, n, 0, 1, 0.25);
    EXPECT_DOUBLE_EQ(d.Md, 6);
    EXPECT_DOUBLE_EQ(d.Nd, 15 - 2);
    // With a = 0.1 the end-1 face of case 9 is 3 - 1 = 2: |2 + 2| = 4 < 6.
    d = virmon::EkoVerticalDemand(m1, m2, v, n, 0.1, 1, 0.25);
    EXPECT_DOUBLE_EQ(d.Md, 6);
}

struct EkoCase {
    const char* name;
    const char* variant;
    int english;
    int stage;
    int heightClassOne = 0;  // the demo taken as a tall building (BYS 1)
};

class EkoReportGolden : public ::testing::TestWithParam<EkoCase>, public perftest::LinearDemo {
protected:
    void SetUp() override {
        std::vector<std::string> args = {"--code", "TBDY2018"};
        if (std::string(GetParam().variant) == "existing") args.push_back("--existing");
        if (std::string(GetParam().variant) == "two-storeys") args.insert(args.end(), {"--storeys", "2"});
        if (std::string(GetParam().variant) == "branches") args.insert(args.end(), {"--existing", "--storeys", "4", "--eko-branches"});
        if (std::string(GetParam().variant) == "column-variety") args.insert(args.end(), {"--column-variety"});
        ASSERT_TRUE(Open(args, GetParam().english));
    }
    void TearDown() override { Close(); }
};

TEST_P(EkoReportGolden, ReportMatchesTheGoldenFile) {
    virmon::ReportLineList lines;
    virmon::LinearRatioInputs in = virmon::LinearRatioInputsOfProject();
    if (GetParam().heightClassOne) in.HeightClass = 1;
    std::int32_t stage = GetParam().stage;
    virmon::WriteLinearPerformanceRatios(lines, in, stage);
    EXPECT_EQ(stage, GetParam().heightClassOne ? 1 : GetParam().stage);
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/performance/" + GetParam().name + ".txt",
                                      lines.Text());
}

INSTANTIATE_TEST_SUITE_P(Demo, EkoReportGolden,
                         ::testing::Values(EkoCase{"eko_existing_tr", "existing", 0, 0},
                                           EkoCase{"eko_existing_en", "existing", 1, 0},
                                           EkoCase{"eko_new_en", "new", 1, 0},
                                           EkoCase{"eko_stage1_en", "new", 1, 1},
                                           EkoCase{"eko_tall_tr", "existing", 0, 1, 1},
                                           EkoCase{"eko_two_storeys_en", "two-storeys", 1, 0},
                                           EkoCase{"eko_branches_tr", "branches", 0, 0},
                                           // A hollow circular column (60/30) among the first storey's columns.
                                           EkoCase{"eko_column_variety_en", "column-variety", 1, 0}),
                         [](const ::testing::TestParamInfo<EkoCase>& i) { return std::string(i.param.name); });

// A polygon column of its own material set stands on its surveyed bars:
// its survey's bars made 20 mm in place of 12 mm raise its capacities in
// the report (before, its designed ".PMX" bars were laid over them and the
// row stayed as it was).
class EkoPolygonOnDemo : public ::testing::Test, public perftest::LinearDemo {
protected:
    void SetUp() override {
        ASSERT_TRUE(Open({"--code", "TBDY2018", "--existing", "--polygon-columns"}, 1));
        model::OpenExistingRebarMedFile(model::Paths.ProjectBasePath);  // the survey, as the start-up opens it
        ASSERT_EQ(model::ResultFiles.ExistingRebarMode, 1);
    }
    void TearDown() override { Close(); }
    // The row of column c in the column table of its storey.
    std::string PolygonRow(std::int32_t c) {
        const model::ProjectModel& m = model::Model;
        const virmon::LinearRatioInputs in = virmon::LinearRatioInputsOfProject();
        virmon::PrepareEkoColumnTables(in);
        virmon::EkoRun run;
        std::vector<std::pair<std::string, int>> lines;
        virmon::WriteEkoColumnTable(lines, in, run, m.ColumnTable[c].Number / m.ColumnDivisor);
        const std::string label = "   \xA1" + common::ElementLetter("S") +
                                  (common::ElementName(m.ColumnTable[c].Number, m.ColumnDivisor) + "    ").substr(0, 6);
        for (const auto& l : lines)
            if (l.first.rfind(label, 0) == 0) return l.first;
        return {};
    }
};

TEST_F(EkoPolygonOnDemo, APolygonColumnOfItsOwnMaterialTakesItsSurveyedBars) {
    const model::ProjectModel& m = model::Model;
    ASSERT_GT(m.ColumnTotal, m.ColumnCount);
    const std::int32_t c = m.ColumnTotal;
    ASSERT_NE(m.ColumnTable[c].MaterialNumber, 0);
    const std::string surveyed = PolygonRow(c);
    ASSERT_FALSE(surveyed.empty());
    using M = model::MedRecord;
    int groups = 0;
    for (std::int32_t n = 1; n <= model::ExistingRebar.RecordCount; ++n) {
        M r;
        rt::Get(model::ExistingRebarFileNo, n, r);
        if (r.Get(M::MemberKey) != 20000 + (c - m.ColumnCount) || r.Get(M::PartNo) < 1) continue;
        r.Set(M::Data(2), std::int16_t{20});
        rt::Put(model::ExistingRebarFileNo, n, r);
        ++groups;
    }
    ASSERT_GT(groups, 0);
    model::LinkExistingRebarFile();
    const std::string thicker = PolygonRow(c);
    EXPECT_NE(thicker, surveyed) << surveyed;
}

class EkoReportOnDemo : public ::testing::Test, public perftest::LinearDemo {
protected:
    void SetUp() override { ASSERT_TRUE(Open({"--code", "TBDY2018", "--existing"}, 1)); }
    void TearDown() override { Close(); }
};

TEST_F(EkoReportOnDemo, AHeightClassOneBuildingTurnsStageZeroIntoStageOne) {
    virmon::LinearRatioInputs in = virmon::LinearRatioInputsOfProject();
    in.HeightClass = 1;
    virmon::ReportLineList lines;
    std::int32_t stage = 0;
    virmon::WriteLinearPerformanceRatios(lines, in, stage);
    EXPECT_EQ(stage, 1);
    ASSERT_GE(lines.lines.size(), 2u);
    EXPECT_NE(lines.lines[1].first.find("(BYS=1)"), std::string::npos);
    EXPECT_NE(lines.lines.back().first.find("TBDY 2018-13.5.5.2a"), std::string::npos);
    EXPECT_EQ(lines.Text().find("STORY EKO CONTROL"), std::string::npos);
}

TEST_F(EkoReportOnDemo, ASecondRunWritesTheSameReport) {
    const virmon::LinearRatioInputs in = virmon::LinearRatioInputsOfProject();
    virmon::ReportLineList first, second;
    std::int32_t stage = 0;
    virmon::WriteLinearPerformanceRatios(first, in, stage);
    virmon::WriteLinearPerformanceRatios(second, in, stage);
    EXPECT_EQ(first.Text(), second.Text());
}

TEST_F(EkoReportOnDemo, MasonryAndThinMixedBuildingsWriteNothing) {
    virmon::LinearRatioInputs in = virmon::LinearRatioInputsOfProject();
    for (int cls : {2, 1}) {
        in.BuildingTypeClass = cls;
        if (cls == 1) in.BeamEntries = in.PanelCount;
        virmon::ReportLineList lines;
        std::int32_t stage = 0;
        virmon::WriteLinearPerformanceRatios(lines, in, stage);
        EXPECT_TRUE(lines.lines.empty()) << cls;
    }
}

// The slab beams a project appends after its beams (the demo's flat-slab
// column strip on storey 1) are not frame beams: the beam tables run over
// the beams alone. Even a strip whose records name a column at both ends of
// its run gets no row and leaves the storey's averages as they are; the
// report is the one without those columns.
TEST(EkoSlabBeams, AStripWithColumnsAtBothEndsGetsNoRow) {
    struct Demo : perftest::LinearDemo {
        bool OpenIt() { return Open({"--code", "TBDY2018", "--existing", "--slab-beams"}, 1); }
        void CloseIt() { Close(); }
    } demo;
    ASSERT_TRUE(demo.OpenIt());
    const model::ProjectModel& m = model::Model;
    ASSERT_GT(m.SlabBeamCount, 0) << "the demo appends its slab beams";
    ASSERT_EQ(m.BeamTotal, m.BeamCount + m.SlabBeamCount);
    ASSERT_LT(m.BeamTable[m.BeamCount + 1].Number / m.BeamDivisor, m.StoreyCount) << "on a storey of the tables";
    const auto report = [] {
        const virmon::LinearRatioInputs in = virmon::LinearRatioInputsOfProject();
        virmon::ReportLineList lines;
        std::int32_t stage = 0;
        virmon::WriteLinearPerformanceRatios(lines, in, stage);
        return lines.Text();
    };
    const std::string plain = report();
    ASSERT_NE(plain.find("STORY BEAMS EKO ACCOUNT"), std::string::npos);
    using B = model::BeamRecord;
    for (std::int32_t b = m.BeamCount + 1; b <= m.BeamTotal; ++b) {
        B r;
        rt::Get(model::BeamFileNo, b, r);
        r.Set(B::StartColumn, 1);
        r.Set(B::EndColumn, 1);
        rt::Put(model::BeamFileNo, b, r);
    }
    EXPECT_EQ(report(), plain);
    demo.CloseIt();
}

}  // namespace
