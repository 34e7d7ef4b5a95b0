// The modal mass sums of the seismic report weigh each storey row's live mass
// with its own storey's participation factor: on a demo whose top storey has
// its own factor (0.6 beside the building's 0.3) the viewer's report and the
// printed one state the same required mass 0.9·Σm, and Σm is the sum of
// Wg + n Wq with each row's own n.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "platform/gui/dialogs.h"
#include "printed_report.h"
#include "startup_fixture.h"
#include "tools/demo/demo_building.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/seismic_values.h"

namespace virmon::test {
namespace {

class ModalMassLiveLoadOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.roofLiveLoadFactor = 0.6;
        return s;
    }
};

// The number after " × äm=" on the first line holding `head`.
double RequiredMass(const std::string& text, const std::string& head) {
    const std::size_t at = text.find(head);
    if (at == std::string::npos) return -1;
    const std::size_t m = text.find(" \xD7 \xE4m=", at);
    if (m == std::string::npos || m > text.find('\n', at)) return -1;
    return std::atof(text.c_str() + m + 6);
}

TEST_F(ModalMassLiveLoadOnDemo, ViewerAndPrinterWeighTheRowsAlike) {
    const std::string printed = PrintedText(program, settings, dir.File("GENERAL.PRN"));
    ASSERT_FALSE(printed.empty());
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const int top = model::Model.StoreyCount;
    ASSERT_FLOAT_EQ(model::Model.StoreyTable[top].LiveLoadFactor, 0.6f);
    common::Language.EnglishFlag = 1;
    ReportLineList lines;
    const SeismicReportInputs in = SeismicReportInputsOfProject();
    WriteSeismicReport(lines, in, 0);
    const std::string viewer = lines.Text();
    const double shown = RequiredMass(viewer, "Mxr=\xE4[(\xE4m.\xE2)\xB2/Mr]=");
    const double print = RequiredMass(printed, "Mxr=\xE4[\xE4(m.\xE2)\xB2/Mr]=");
    ASSERT_GT(shown, 0);
    EXPECT_NEAR(shown, print, 0.006);
    // Σm by hand over the rows above the basement, each with its storey's n.
    const model::SeismicResultsState& s = model::SeismicResults;
    const double cut = std::max(in.RigidBaseX, in.RigidBaseY);
    double sum = 0;
    for (int r = 1; r <= s.AnalysisStoreyCount; ++r)
        if (s.DiaphragmLevel[r] > cut + 0.2) sum += s.WeightG[r] + (s.DiaphragmStorey[r] == top ? 0.6 : 0.3) * s.WeightQ[r];
    EXPECT_NEAR(shown, in.ForceUnit * in.RequiredMassRatio * sum, 0.006);
}

}  // namespace
}  // namespace virmon::test
