// The live-load participation factor of each storey (the project text's
// storey table): on a demo whose top storey has its own factor (0.6 beside
// the building's 0.3) the storey mass table of the viewer's seismic report
// and of the printed one show each row's own n and weigh it with that n.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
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

class StoreyLiveLoadOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.roofLiveLoadFactor = 0.6;
        return s;
    }
};

TEST_F(StoreyLiveLoadOnDemo, EachRowOfTheMassTableTakesItsStoreysFactor) {
    const std::string printed = PrintedText(program, settings, dir.File("GENERAL.PRN"));
    ASSERT_FALSE(printed.empty());
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const int top = model::Model.StoreyCount;
    EXPECT_FLOAT_EQ(model::Model.StoreyTable[top].LiveLoadFactor, 0.6f);
    EXPECT_FLOAT_EQ(model::Model.LiveLoadFactor, 0.3f);
    common::Language.EnglishFlag = 1;
    ReportLineList lines;
    WriteSeismicReport(lines, SeismicReportInputsOfProject(), 0);
    const std::string viewer = lines.Text();
    const model::SeismicResultsState& s = model::SeismicResults;
    int topRows = 0, otherRows = 0;
    for (int r = 1; r <= s.DiaphragmCount; ++r) {
        const std::string label = common::StoreyRowLabel(r, 6);
        SCOPED_TRACE(label);
        const double n = s.DiaphragmStorey[r] == top ? 0.6 : 0.3;
        (s.DiaphragmStorey[r] == top ? topRows : otherRows) += 1;
        // The n cell and the weight Wg + n Wq (the last cell) of the row.
        EXPECT_NEAR(CellAfter(viewer, "Wq   \xA1   n  \xA1", "Rx/Ry", label, 5), n, 1e-9);
        EXPECT_NEAR(CellAfter(printed, "Wq   \xA1   n  \xA1", "Rx/Ry", label, 5), n, 1e-9);
    }
    EXPECT_GE(topRows, 1);
    EXPECT_GE(otherRows, 1);
}

}  // namespace
}  // namespace virmon::test
