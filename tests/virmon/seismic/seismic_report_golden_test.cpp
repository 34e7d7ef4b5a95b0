// The seismic report and the report summary of the demo project under several
// seismic codes and both languages, against golden files reviewed by hand
// (tests/fixtures/seismic). ZOV_UPDATE_GOLDEN=1 rewrites them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/project/working_folder.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/process.h"
#include "support/demo_project.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "common/controls/zov_list.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/form.h"
#include "platform/gui/snapshot.h"
#include "virmon/seismic/report_summary.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {
namespace {

using namespace ::model;

// One run of the suite. The name serves twice: as the suffix of the generated test and as the stem
// of its golden files, as in tdy2007_tr.report.txt and tdy2007_tr.DRP. Renaming a case therefore
// means renaming its fixtures, and two cases must not share a name.
struct GoldenCase {
    const char* name;
    int code;            // seismic code index
    int spectrumType;
    int english;
    int analysisKind;
};

// The report is computed from process-wide globals (Options, Model, Paths, the result tables), so
// the fixture rebuilds them for each case rather than passing a project object to the tests. The
// three tests of the suite start from the same prepared state.
class SeismicReportGolden : public ::testing::TestWithParam<GoldenCase> {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        // Opened before the settings below are made, so that the case's code, spectrum and method
        // replace what the demo brings along. A failed ASSERT leaves SetUp, and googletest then
        // skips the test body.
        ASSERT_TRUE(testing_support::OpenDemoProject(dir));
        const GoldenCase& c = GetParam();
        Options.Value[22][3] = c.code;
        Options.Value[7][2] = c.spectrumType;
        Model.AnalysisMethod = static_cast<int16_t>(c.analysisKind);
        // The further inputs of code 6 are set just for its cases. The other cases keep the values
        // of the demo project, so a change here affects the two tbdy2018 pairs of golden files
        // alone.
        if (c.code == 6) {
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
        }
        if (c.code == 3) {
            Model.ZoneCoefficientCa = 0.44;
            Options.Value[7][1] = 3;  // the UBC97 spectrum family
        }
        common::Language.EnglishFlag = static_cast<std::uint8_t>(c.english);
        // As the start-up does before the summary: the seismic tables, the
        // member records and the block pass.
        ReadSeismicResults();
        // These globals outlive a test. Assigning fresh states drops the file lengths, block data
        // and member records of the case before, so the calls below start from nothing.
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
    // The files are closed while the temporary folder still exists: dir is a member and is
    // destroyed after TearDown. The language goes back to its default because later tests in the
    // same process read the same global.
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }

    static void Compare(const std::string& name, const std::string& text) {
        testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/seismic/" + name, text);
    }

    testing_support::TempFolder dir;
};

// The caption is kept apart from the lines in ReportLineList, so it is put in front as the first
// line of the compared text; otherwise a changed caption would go unnoticed here.
TEST_P(SeismicReportGolden, ReportMatchesTheGoldenFile) {
    ReportLineList lines;
    WriteSeismicReport(lines, SeismicReportInputsOfProject(), 0);
    Compare(std::string(GetParam().name) + ".report.txt", lines.caption + "\r\n" + lines.Text());
}

TEST_P(SeismicReportGolden, SummaryFileMatchesTheGoldenFile) {
    // The walls carry the demo's seismic loads: each summary offers the
    // reduced web ratio, which the engineer declines here.
    gui::DialogResponder answers;
    // Two answers are queued because two of the three calls below write the file and each of those
    // asks once. The call between them finds the file present and returns false.
    answers.AnswerMsgBox(gui::vbCancel).AnswerMsgBox(gui::vbCancel);
    ReportLineList lines;
    ASSERT_TRUE(WriteReportSummaryFile(SeismicReportInputsOfProject(), lines));
    // The summary is written through a fixed file number. It must be free again afterwards, and
    // the text must have reached the disk before it is read back below.
    EXPECT_FALSE(rt::Files.IsOpen(SummaryFileNumber));
    const std::string first = testing_support::ReadFile(Paths.ProjectBasePath + ".DRP");
    Compare(std::string(GetParam().name) + ".DRP", first);
    // Kept while it exists; deleted, the same file is written again.
    EXPECT_FALSE(WriteReportSummaryFile(SeismicReportInputsOfProject(), lines));
    rt::Kill(Paths.ProjectBasePath + ".DRP");
    ASSERT_TRUE(WriteReportSummaryFile(SeismicReportInputsOfProject(), lines));
    // The second text is compared with the first, not with the golden file: a run must leave
    // nothing in the globals that changes the next summary.
    EXPECT_EQ(testing_support::ReadFile(Paths.ProjectBasePath + ".DRP"), first);
}

// The report in the viewer's report list: every line arrives, headings keep
// their colour. ZOV_SEISMIC_SNAPSHOT=<folder> writes a picture of the list.
TEST_P(SeismicReportGolden, ReportFillsTheReportList) {
    gui::Form form;
    form.Move(0, 0, 1000 * 15.0, 700 * 15.0);
    common::ZovList list{form};
    list.InitProperties();
    list.Move(0, 0, 1000 * 15.0, 700 * 15.0);
    list.SetFontSize(8);
    ZovListLines lines(list);
    WriteSeismicReport(lines, SeismicReportInputsOfProject(), 0);
    ReportLineList plain;
    WriteSeismicReport(plain, SeismicReportInputsOfProject(), 0);
    // An ASSERT, since the loop below indexes both containers with the same k; with unequal counts
    // it would read past the shorter one.
    ASSERT_EQ(list.ListCount(), static_cast<int>(plain.lines.size()));
    EXPECT_EQ(list.Caption(), plain.caption);
    for (int k = 0; k < list.ListCount(); ++k) {
        EXPECT_EQ(list.LineAt(k).Text, plain.lines[static_cast<std::size_t>(k)].first);
        EXPECT_EQ(list.LineAt(k).Fcolor, plain.lines[static_cast<std::size_t>(k)].second);
    }
    if (const char* folder = std::getenv("ZOV_SEISMIC_SNAPSHOT")) {
        form.Show();
        // ZOV_SEISMIC_SNAPSHOT_LINE chooses the first line shown (40 when unset).
        const char* first = std::getenv("ZOV_SEISMIC_SNAPSHOT_LINE");
        list.Scroll(first != nullptr ? std::atoi(first) : 40);
        EXPECT_TRUE(gui::WriteSnapshot(&form, std::string(folder) + "/" + GetParam().name + ".png"));
    }
}

// Most codes appear in pairs that differ in the language alone, while the tdy2007 pair also
// changes the spectrum type, 1 against 2. Those two are also the cases with analysis kind 0; the
// rest run with kind 1.
INSTANTIATE_TEST_SUITE_P(Codes, SeismicReportGolden,
                         ::testing::Values(GoldenCase{"tdy2007_tr", 5, 1, 0, 0},
                                           GoldenCase{"tdy2007_en", 5, 2, 1, 0},
                                           GoldenCase{"tbdy2018_en", 6, 9, 1, 1},
                                           GoldenCase{"tbdy2018_tr", 6, 9, 0, 1},
                                           GoldenCase{"ubc97_en", 3, 3, 1, 1},
                                           GoldenCase{"ubc97_tr", 3, 3, 0, 1},
                                           GoldenCase{"eurocode_tr", 2, 4, 0, 1},
                                           GoldenCase{"eurocode_en", 2, 4, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace virmon
