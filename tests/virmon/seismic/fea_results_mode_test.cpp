// The seismic report's finite-element mode is the results at hand: the
// marker of ".3dBackup" that a finite-element project's analysis leaves, 1
// for the finite-element results, 0 once the frame analysis's results are
// switched in. The project's finite-element value alone does not make the
// mode: the frame results of a finite-element project are read and reported
// as a frame analysis's (their diaphragm section printed, their top forces
// read), by the seismic file reader and the report alike.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo_report_fixture.h"
#include "model/project/project_flags.h"
#include "model/results/seismic_results.h"
#include "support/temp_folder.h"

namespace virmon {
namespace {

using testing_report::FindLine;
using testing_report::OpenDemoForReport;
using testing_report::ReportTexts;

// Record 50 of the 4-byte ".3dBackup" made `marker`.
void WriteBackupMarker(const std::string& base, float marker) {
    std::vector<float> records(50, 0.0f);
    records[49] = marker;
    testing_support::WriteFile(base + ".3dBackup",
                               std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(float)));
}

TEST(FeaResultsMode, TheBackupMarkerMakesTheSeismicReportsMode) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        float marker;  // < 0: as the demo writes it
        int finiteElementProject, mode;
    };
    const std::vector<Case> cases = {
        {"finite-element results", {"--fea-blocks", "--fea-option"}, -1, 1, 1},
        {"frame results of a finite-element project", {"--fea-blocks", "--fea-option"}, 0, 1, 0},
        {"frame analysis", {}, -1, 0, 0},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder dir;
        ASSERT_TRUE(OpenDemoForReport(dir, c.args)) << c.name;
        if (c.marker >= 0) {
            // The other result set switched in: the marker, then the
            // start-up's reads of it and of the seismic files.
            WriteBackupMarker(model::Paths.ProjectBasePath, c.marker);
            model::ReadFeaBackupMarker(model::Paths.ProjectBasePath);
            model::ReadSeismicResults();
        }
        EXPECT_EQ(model::FiniteElementAnalysis(model::Model), c.finiteElementProject) << c.name;
        EXPECT_EQ(model::SeismicReadContextOfProject().FiniteElementMode, c.mode) << c.name;
        const SeismicReportInputs in = SeismicReportInputsOfProject();
        EXPECT_EQ(in.FiniteElementMode, c.mode) << c.name;
        // Under the finite-element option the finite-element results leave
        // the diaphragm section out; the frame results print it.
        const std::vector<std::string> text = ReportTexts(in);
        const bool diaphragms = FindLine(text, "    DIAPHRAGM NUMBER") >= 0 || FindLine(text, "    DİYAFRAM SAYISI") >= 0 ||
                                FindLine(text, "    DIYAFRAM SAYISI") >= 0;
        EXPECT_EQ(diaphragms, c.mode == 0) << c.name;
    }
}

}  // namespace
}  // namespace virmon
