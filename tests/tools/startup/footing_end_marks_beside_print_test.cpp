// The marks of the vertical members at a continuous footing's ends: a
// polygon column (a column entry after the plain columns) is marked "S" and
// its number, a wall panel's entry (after all the columns) "P" and the
// number of the panel's beam. The viewer's footing elevation and the
// printed foundation chapter show the same marks on the demo's first
// continuous footing, its ends set to the demo's first polygon column and
// to a wall panel's entry. The two also show the same largest soil stress
// of that footing's ends.

#include <gtest/gtest.h>

#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filetable.h"
#include "printed_report.h"
#include "startup_fixture.h"
#include "tests/support/records_on_file.h"
#include "virmon/foundation/continuous_foundation_sheet.h"
#include "virmon/foundation/continuous_sheet_work.h"
#include "virmon/rebar_options/size_window.h"

namespace virmon::test {
namespace {

using FR = model::FoundationRecord;

class FootingEndMarksBesidePrint : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationChapters = true;
        s.polygonColumns = true;
        s.footingEndMarks = true;
        return s;
    }
};

TEST_F(FootingEndMarksBesidePrint, PolygonColumnAndPanelEndsAreMarkedAlike) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const model::ProjectModel& m = model::Model;
    // The demo's one polygon column is the last column entry; the lowest
    // panel, whose beam has no column at its J end, gets the first support
    // entry, ten entries after the columns.
    ASSERT_EQ(m.ColumnTotal, m.ColumnCount + 1);
    const std::int32_t panel = m.ColumnTotal + 11;
    ASSERT_GT(m.ColumnTable[panel].V18, 0);
    FR r;
    const std::int32_t n = testing_support::FirstFoundationRecordOfKind(model::ContinuousFootingKind, r);
    ASSERT_GT(n, 0);
    ASSERT_EQ(r.Get(FR::ColumnA), m.ColumnTotal);
    ASSERT_EQ(r.Get(FR::ColumnB), panel);
    ASSERT_GT(r.Get(FR::StartJoint), 0);
    ASSERT_GT(r.Get(FR::EndJoint), 0);
    // The polygon column stands at node 14 of the top (third) storey:
    // 3 x 100 + 14 = 314, its number, marked with the column letter (both
    // programs run in Turkish here). The panel's entry keeps a node number of its own (never a
    // mark); the mark is the panel beam's, the first beam of storey 1: 101.
    EXPECT_NE(m.ColumnTable[panel].Number, 101);
    const std::string column = "S314", wall = "P101";

    gui::DrawRecorder rec;
    window->EKR[0].Surface().AttachRecorder(&rec);
    DrawContinuousFoundationSheet(n);
    window->EKR[0].Surface().AttachRecorder(nullptr);
    CloseSizeToolWindow();
    bool shownColumn = false, shownWall = false;
    for (const std::string& t : rec.Texts()) shownColumn = shownColumn || t == column, shownWall = shownWall || t == wall;
    EXPECT_TRUE(shownColumn) << column;
    EXPECT_TRUE(shownWall) << wall;

    const std::string text = PrintedText(program, settings, dir.File("COMBINED.GPR"), 2);
    EXPECT_NE(text.find("  (" + column + "-" + wall + ")   Material=E"), std::string::npos) << column << wall;
}

// The largest soil stress of the footing's two ends: the viewer's sheet and
// the printed picture's limit line take it from one routine and show the
// same value.
TEST_F(FootingEndMarksBesidePrint, LargestSoilStressIsTheSame) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    FR r;
    const std::int32_t n = testing_support::FirstFoundationRecordOfKind(model::ContinuousFootingKind, r);
    ASSERT_GT(n, 0);

    gui::DrawRecorder rec;
    window->EKR[0].Surface().AttachRecorder(&rec);
    DrawContinuousFoundationSheet(n);
    window->EKR[0].Surface().AttachRecorder(nullptr);
    CloseSizeToolWindow();
    // "Gmax=" and the value in 7 places (both programs run in Turkish).
    std::string shown;
    for (const std::string& t : rec.Texts())
        if (shown.empty() && t.rfind("Gmax=", 0) == 0) shown = t.substr(0, 12);
    ASSERT_EQ(shown.size(), 12u);
    EXPECT_GT(ContinuousSheet.SigmaMax, 0);

    // The printed picture of the run's first member: the first limit line.
    const std::string text = PrintedText(program, settings, dir.File("COMBINED.GPR"), 2);
    const std::size_t at = text.find("Gmax=");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(text.substr(at, 12), shown);
}

}  // namespace
}  // namespace virmon::test
