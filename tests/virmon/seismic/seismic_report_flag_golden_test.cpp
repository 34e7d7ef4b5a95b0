// The seismic report of demo projects written with further data (zovdemo
// flags): the infill walls of the wall weight rule and a pushover run,
// against golden files reviewed by hand (tests/fixtures/seismic).
// ZOV_UPDATE_GOLDEN=1 rewrites them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "model/libraries/isolator_library.h"
#include "model/libraries/load_use.h"
#include "model/passes/member_preparation.h"
#include "model/results/block_seismic_loads.h"
#include "model/results/fea_model_file.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/helper_copies.h"
#include "model/settings/options_file.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "common/controls/zov_list.h"
#include "platform/gui/form.h"
#include "platform/gui/snapshot.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/fea/fea_services.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/seismic/infill_wall_weights.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/seismic_values.h"
#include "virmon/startup/project_values.h"

namespace virmon {
namespace {

using namespace ::model;

struct FlagCase {
    const char* name;
    const char* flag;
    int english;
};

class SeismicReportFlagGolden : public ::testing::TestWithParam<FlagCase> {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        std::vector<std::string> flags;  // the demo arguments, apart by blanks
        std::istringstream words(GetParam().flag);
        for (std::string w; words >> w;) flags.push_back(w);
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, flags));
        // TBDY 2018, modal analysis, as the TBDY 2018 report of the plain demo.
        Options.Value[22][3] = 6;
        Options.Value[7][2] = 9;
        Model.AnalysisMethod = 1;
        Model.Setting11_6Tens = 2;
        Model.Setting11_6Units = 3;
        Model.Setting11_1 = 3;
        Model.Setting11_4 = 1.2f;
        Model.Setting11_5 = 0.35f;
        Model.SpectralAccelerationS = 1.0f;
        Model.SpectralAcceleration1 = 0.4f;
        Model.Setting11_9 = 0.5f;
        Model.Setting11_10 = 0.2f;
        Model.Setting11_7 = 39.92f;
        Model.Setting11_8 = 32.85f;
        Model.ImportanceFactor = 1;
        common::Language.EnglishFlag = static_cast<std::uint8_t>(GetParam().english);
        InfillWallTotals.Erase();
        ReadIsolatorFile();  // before the result files, as the start-up reads it
        LoadSeismicValues();  // the isolated columns among them
        ReadSeismicResults();
        ResultFiles = ResultFileState{};
        DiaphragmBlocks = DiaphragmBlockState{};
        PreparedMembers = PreparedMemberState{};
        OpenSlabAndLoadFiles(Paths.ProjectBasePath);
        ASSERT_EQ(OpenBeamAndColumnFiles(Paths.ProjectBasePath), ResultLengthStatus::Ok);
        OpenPanelFiles(Paths.ProjectBasePath);
        OpenDesignFiles(Paths.ProjectBasePath);
        DiaphragmBlockPass();
        PrepareElementRecords();
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
        InfillWallTotals.Erase();
        SeismicValues = SeismicValueState{};
    }
    testing_support::TempFolder dir;
};

TEST_P(SeismicReportFlagGolden, ReportMatchesTheGoldenFile) {
    ReportLineList lines;
    WriteSeismicReport(lines, SeismicReportInputsOfProject(), 0);
    std::string text = lines.caption + "\r\n" + lines.Text();
    // The pictures of the report (each an empty line in the text) by size.
    for (const auto& [w, h] : lines.pictures) text += "picture " + std::to_string(w) + " x " + std::to_string(h) + "\r\n";
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/seismic/" + GetParam().name + ".report.txt",
                                      text);
}

// The report in the viewer's report list, pictures included: with
// ZOV_SEISMIC_SNAPSHOT=<folder> a picture of the list from line
// ZOV_SEISMIC_SNAPSHOT_LINE (40 when unset); nothing else without it.
TEST_P(SeismicReportFlagGolden, ReportListSnapshot) {
    const char* folder = std::getenv("ZOV_SEISMIC_SNAPSHOT");
    if (folder == nullptr) GTEST_SKIP() << "ZOV_SEISMIC_SNAPSHOT is not set";
    gui::Form form;
    form.Move(0, 0, 1000 * 15.0, 700 * 15.0);
    common::ZovList list{form};
    list.InitProperties();
    list.Move(0, 0, 1000 * 15.0, 700 * 15.0);
    list.SetFontSize(8);
    ZovListLines lines(list);
    WriteSeismicReport(lines, SeismicReportInputsOfProject(), 0);
    form.Show();
    const char* first = std::getenv("ZOV_SEISMIC_SNAPSHOT_LINE");
    list.Scroll(first != nullptr ? std::atoi(first) : 40);
    EXPECT_TRUE(gui::WriteSnapshot(&form, std::string(folder) + "/" + GetParam().name + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Flags, SeismicReportFlagGolden,
                         ::testing::Values(FlagCase{"tbdy2018_infill_en", "--infill-walls", 1},
                                           FlagCase{"tbdy2018_infill_tr", "--infill-walls", 0},
                                           FlagCase{"tbdy2018_isolators_en", "--isolators", 1},
                                           FlagCase{"tbdy2018_pushover_en", "--nonlinear", 1},
                                           FlagCase{"tbdy2018_pushover_point_en", "--nonlinear --pushover-point", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The demo analysed with the finite-element model: the report reads the
// block seismic loads right after the seismic files, whether or not the
// equivalent-load block is written, so that every section that follows
// reads the block forces and periods.
class FiniteElementSeismicReport : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-model"}));
        Options.Value[22][3] = 6;
        Options.Value[7][2] = 9;
        Model.AnalysisMethod = 1;
        common::Language.EnglishFlag = 1;
        // The finite-element marker first, as the start-up reads it: the
        // seismic files are read by it.
        ResultFiles = ResultFileState{};
        ReadFeaBackupMarker(Paths.ProjectBasePath);
        ReadSeismicResults();
        ResultFiles = ResultFileState{};
        ReadFeaBackupMarker(Paths.ProjectBasePath);
        DiaphragmBlocks = DiaphragmBlockState{};
        PreparedMembers = PreparedMemberState{};
        OpenSlabAndLoadFiles(Paths.ProjectBasePath);
        ASSERT_EQ(OpenBeamAndColumnFiles(Paths.ProjectBasePath), ResultLengthStatus::Ok);
        OpenPanelFiles(Paths.ProjectBasePath);
        OpenDesignFiles(Paths.ProjectBasePath);
        DiaphragmBlockPass();
        PrepareElementRecords();
        FeaBlocks = FeaBlockState{};
        if (rt::FileExists(Paths.ProjectBasePath + ".FeaBlk")) rt::Kill(Paths.ProjectBasePath + ".FeaBlk");
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
        FeaBlocks = FeaBlockState{};
    }
    testing_support::TempFolder dir;
};

TEST_F(FiniteElementSeismicReport, BlockLoadsAreReadBeforeTheSections) {
    // What the block files give for the storey force tables.
    ReadSeismicResults();
    const std::string base = Paths.ProjectBasePath;
    ASSERT_TRUE(ReportBlockSeismicLoads(BlockReportInputsOfProject()));
    const int rows = SeismicResults.DiaphragmCount;
    ASSERT_GE(rows, 1);
    std::vector<double> blockX, blockY;
    for (int d = 1; d <= rows; ++d) {
        blockX.push_back(SeismicResults.DesignForceX[d]);
        blockY.push_back(SeismicResults.DesignForceY[d]);
    }
    rt::Kill(base + ".FeaBlk");
    FeaBlocks = FeaBlockState{};

    for (const float zone : {0.0f, 0.4f}) {
        SCOPED_TRACE(zone);
        Model.ZoneCoefficient = zone;
        ReportLineList lines;
        WriteSeismicReport(lines, SeismicReportInputsOfProject(), 0);
        EXPECT_TRUE(rt::FileExists(base + ".FeaBlk"));
        EXPECT_EQ(FeaBlocks.BlockCount, 1);
        for (int d = 1; d <= rows; ++d) {
            EXPECT_DOUBLE_EQ(SeismicResults.DesignForceX[d], blockX[static_cast<std::size_t>(d - 1)]) << "row " << d;
            EXPECT_DOUBLE_EQ(SeismicResults.DesignForceY[d], blockY[static_cast<std::size_t>(d - 1)]) << "row " << d;
        }
        rt::Kill(base + ".FeaBlk");
        FeaBlocks = FeaBlockState{};
    }
}

// The modal tables of the finite-element analysis: the model's modes,
// periods, circular frequencies and X and Y participations, no shapes and
// no rotational participation.
TEST_F(FiniteElementSeismicReport, ModalTablesOfTheModel) {
    std::int32_t failed = 9;
    ReadFeaModel(failed);
    ASSERT_EQ(failed, 0);
    const FeaModelTables& f = FeaModel;
    ASSERT_GE(f.FeaModeCount, 1);
    ReportLineList lines;
    WriteSeismicReport(lines, SeismicReportInputsOfProject(), 0);
    const std::string text = lines.Text();
    const int joints = std::min(f.FeaModeJointCount, f.FeaJointCount);
    EXPECT_NE(text.find("         Fea Mode number=" + std::to_string(f.FeaModeCount) +
                        "    Fea joint number=" + std::to_string(joints) + "\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("   ¡  T   ¡" + common::FieldNum(f.FeaModePeriod[1], 8, 4) + " ¡"), std::string::npos);
    EXPECT_NE(text.find("   ¡  ì   ¡" + common::FieldNum(f.FeaModeSecondValue[1], 8, 2) + " ¡"), std::string::npos);
    double sumX = 0;
    for (int k = 1; k <= f.FeaModeCount; ++k) sumX += f.FeaModeMassRatioX[static_cast<std::size_t>(k)] * 100.0;
    EXPECT_NE(text.find("ä=" + common::FieldNum(sumX, 6, 2)), std::string::npos);
    EXPECT_EQ(text.find("¡Mbr%"), std::string::npos);
    EXPECT_EQ(text.find(" dir. ¡"), std::string::npos);
}

// Under TDY75 the report ends after the storey force tables with the
// capacity run and its joint moment check; under the other codes the checks
// follow and no capacity run is made.
class Tdy75SeismicReport : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--capacity-run", "--code", "TDY75"}));
        common::Language.EnglishFlag = 1;
        ReadLoadUse();
        ReadSeismicResults();
        ResultFiles = ResultFileState{};
        DiaphragmBlocks = DiaphragmBlockState{};
        PreparedMembers = PreparedMemberState{};
        OpenSlabAndLoadFiles(Paths.ProjectBasePath);
        ASSERT_EQ(OpenBeamAndColumnFiles(Paths.ProjectBasePath), ResultLengthStatus::Ok);
        OpenPanelFiles(Paths.ProjectBasePath);
        OpenDesignFiles(Paths.ProjectBasePath);
        OpenWallMemberFiles(Paths.ProjectBasePath, SeismicResults.DiaphragmCount);
        DiaphragmBlockPass();
        PrepareElementRecords();
        RefreshHelperCopies();
        LoadProjectValues();
        LoadPerformanceInputs();
        JointReport = JointReportState{};
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
        JointReport = JointReportState{};
    }
    testing_support::TempFolder dir;
};

TEST_F(Tdy75SeismicReport, EndsWithTheCapacityRunUnderTdy75Only) {
    const std::string gko = ResultPath(Paths.ProjectBasePath, ".GKO");
    struct Case {
        int code;
        bool capacityRun;
    } cases[] = {{0, true}, {1, false}, {5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Options.Value[22][3] = c.code;
        if (rt::FileExists(gko)) rt::Kill(gko);
        JointReport = JointReportState{};
        ReportLineList lines;
        WriteSeismicReport(lines, SeismicReportInputsOfProject(), 0);
        EXPECT_EQ(JointReport.Runs, c.capacityRun ? 1 : 0);
        EXPECT_EQ(rt::FileExists(gko) && rt::FileLen(gko) > 0, c.capacityRun);
        // The irregularity checks follow only under the other codes.
        bool irregularity = false;
        for (const auto& [t, colour] : lines.lines)
            if (t.find("IRREGULARITY") != std::string::npos) irregularity = true;
        EXPECT_EQ(irregularity, !c.capacityRun);
    }
}

}  // namespace
}  // namespace virmon
