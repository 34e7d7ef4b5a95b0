// The column walk compares a column's case inputs where they stand (the
// member's work values and records, the run's values, the materials and the
// bar choice's options) with those its cases were designed from ahead. A
// value the cases read, changed alone after the cases were taken ahead,
// gets the walk's own design of them; the next column, reached with its
// inputs as they were, takes the threads' outcome.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "model/libraries/libraries.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tests/tools/design/designed_columns.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_ahead.h"
#include "virmon/design/member_bars.h"

namespace virmon::test {
namespace {

using C = model::VerticalMemberRecord;

TEST_F(StartupFixture, AnInputOfTheCasesChangedAloneAfterTheyWereTakenAheadGetsTheWalksOwnDesign) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::vector<std::int32_t> columns = RectangularColumns(2);
    ASSERT_EQ(columns.size(), 2u);
    const std::int32_t a = columns[0], b = columns[1];
    const ColumnRecordsAsRead asRead(columns);
    const auto restore = [&] { asRead.PutBack(); };
    const auto designColumn = [](std::int32_t i) {
        double AsX = 0, AsY = 0;
        DesignMemberBars(i, AsX, AsY);
    };

    // Values the bar design does not set itself, each read by the cases
    // only where the walk compares them: the run's least-axial seismic
    // forces and tension flag (taken into the bar choice's member), the bar
    // table and the bar choice's options. `base` sets the state a change is
    // made from.
    struct Change {
        std::string what;
        std::function<void()> base, apply;
    };
    const double minX = ColumnRunWork.SeismicMinAxialForceX, minY = ColumnRunWork.SeismicMinAxialForceY;
    const double tensionFlag = ColumnRunWork.SeismicTensionFlag;
    const engineering::BarLayoutOptions bars = ColumnRun.Bars;
    const model::BarLibraryState library = model::BarLibraries;
    const auto reset = [&] {
        ColumnRunWork.SeismicMinAxialForceX = minX;
        ColumnRunWork.SeismicMinAxialForceY = minY;
        ColumnRunWork.SeismicTensionFlag = tensionFlag;
        ColumnRun.Bars = bars;
        model::BarLibraries = library;
    };
    const auto tension = [](double N, double flag) {
        ColumnRunWork.SeismicMinAxialForceX = N;
        ColumnRunWork.SeismicMinAxialForceY = 0;
        ColumnRunWork.SeismicTensionFlag = flag;
    };
    const std::vector<Change> changes = {
        {"least axial force X", [&] { tension(0, 1); }, [] { ColumnRunWork.SeismicMinAxialForceX = -300; }},
        {"seismic tension flag", [&] { tension(-300, 0); }, [] { ColumnRunWork.SeismicTensionFlag = 1; }},
        {"least column steel ratio", [] {}, [] { ColumnRun.Bars.ColumnMinSteelRatio = 0.03; }},
        {"bars of the column group", [] {}, [] { model::BarLibraries.BarGroupCount[3] = 1; }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const auto undo = [&] {
            reset();
            change.base();
        };
        restore();
        undo();
        const DesignedColumn asBefore = DesignColumnBars(a);
        restore();
        change.apply();
        const DesignedColumn asChanged = DesignColumnBars(a);
        undo();
        if (SameDesign(asBefore, asChanged)) {
            ADD_FAILURE() << "the change leaves the design as it was";
            continue;
        }
        // Taken ahead with the values as they were, both columns' cases
        // designed by the threads; the change made before the walk reaches
        // the first column's cases, undone before the second's.
        std::int32_t neighbour = 0, matched = 0;
        for (int attempt = 1; attempt <= 10 && neighbour == 0; ++attempt) {
            restore();
            EndCasesAhead();
            ASSERT_TRUE(TakeCasesAhead({a, b}, designColumn));
            WalkCasesAhead();
            std::this_thread::sleep_for(std::chrono::milliseconds(10 * attempt));
            const std::int32_t matchedBefore = ColumnRunWork.CasesMatchedAhead;
            change.apply();
            const DesignedColumn walked = DesignColumnBars(a);
            undo();
            matched = ColumnRunWork.CasesMatchedAhead - matchedBefore;
            const std::int32_t takenBefore = ColumnRunWork.CasesTakenAhead;
            DesignColumnBars(b);
            neighbour = ColumnRunWork.CasesTakenAhead - takenBefore;
            EndCasesAhead();
            EXPECT_TRUE(SameDesign(walked, asChanged)) << "attempt " << attempt;
            EXPECT_EQ(matched, 0) << "attempt " << attempt;
        }
        EXPECT_EQ(neighbour, 1) << "the threads never had the columns' cases in time";
        reset();
    }
    restore();
}

}  // namespace
}  // namespace virmon::test
