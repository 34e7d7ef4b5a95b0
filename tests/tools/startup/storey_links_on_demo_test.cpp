// The row links of the earthquake results on the two-block demo: the row
// above a block's storey row is its own block's row of the next storey, so
// the adjacent-storey stiffness coefficient of a row compares its drift with
// that row's, in the viewer's drift table and in the printed report alike.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/helpers/language_state.h"
#include "model/results/seismic_results.h"
#include "platform/gui/dialogs.h"
#include "printed_report.h"
#include "startup_fixture.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_building.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/seismic_values.h"

namespace virmon::test {
namespace {

class StoreyLinksOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.structuralWalls = true;
        s.seismicCode = demo::SeismicCodeByName("TBDY2018");
        s.analysisMethod = 1;
        s.twoBlocks = true;
        return s;
    }
    // The general chapters as the printing program prints them headless.
    std::string Printed() { return PrintedText(program, settings, dir.File("GENERAL.PRN")); }
};

// Rows 2 and 3 are the two blocks' rows of storey 2, rows 4 and 5 those of
// storey 3; row 1 is the common basement. The row above row 2 is row 4: with
// equal storey heights its coefficient is the ratio of the two storeys'
// drifts. Read the other way (the row below, the basement) it would be
// several times larger.
TEST_F(StoreyLinksOnDemo, StiffnessCoefficientComparesWithTheBlocksRowAbove) {
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const auto drift = [&](int s) { return (b.storeys[s].dispX - b.storeys[s - 1].dispX) / (b.storeys[s].level - b.storeys[s - 1].level); };
    const double hand = drift(2) / drift(3);
    const double wrongWay = drift(2) / (b.storeys[1].dispX / (b.storeys[1].level - b.storeys[0].level));
    ASSERT_GT(std::abs(hand - wrongWay), 0.5);

    const std::string printed = Printed();
    ASSERT_FALSE(printed.empty());
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const model::SeismicResultsState& s = model::SeismicResults;
    ASSERT_EQ(s.DiaphragmCount, 5);
    EXPECT_EQ(s.DiaphragmLinkB[2], 4);  // the row above
    EXPECT_EQ(s.DiaphragmLinkA[2], 1);  // the row below
    EXPECT_EQ(s.DiaphragmLinkB[3], 5);
    EXPECT_EQ(s.DiaphragmLinkA[5], 3);

    common::Language.EnglishFlag = 1;
    ReportLineList lines;
    WriteSeismicReport(lines, SeismicReportInputsOfProject(), 0);
    const std::string viewer = lines.Text();
    for (const char* row : {"  2(2)", "  2(3)"}) {
        SCOPED_TRACE(row);
        // The drift table: the seventh cell after the storey label.
        const double shown = CellAfter(viewer, "(+%5)", "nki", row, 6);
        EXPECT_NEAR(shown, hand, 0.006);
        EXPECT_NEAR(CellAfter(printed, "(+%5)", "nki", row, 6), shown, 1e-9);
    }
    // The top rows have no row above.
    EXPECT_NEAR(CellAfter(viewer, "(+%5)", "nki", "  3(4)", 6), 0.0, 1e-9);
    EXPECT_NEAR(CellAfter(printed, "(+%5)", "nki", "  3(4)", 6), 0.0, 1e-9);
}

}  // namespace
}  // namespace virmon::test
