// The column run takes the next batch's cases before it walks this one, so
// the inputs the next batch was taken with are those before this batch's
// walk. A column whose record this batch's walk changes gets, at its turn,
// the design of its cases from the record as it stands then, never the
// outcome the threads worked out from the record as it stood before.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tests/tools/design/designed_columns.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_ahead.h"
#include "virmon/design/member_bars.h"

namespace virmon::test {
namespace {

using C = model::VerticalMemberRecord;

TEST_F(StartupFixture, AColumnOfTheNextBatchChangedByThisBatchsWalkGetsTheWalksOwnDesign) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // Two rectangular columns: the first is this batch, the second the next.
    const std::vector<std::int32_t> columns = RectangularColumns(2);
    ASSERT_EQ(columns.size(), 2u);
    const std::int32_t a = columns[0], b = columns[1];
    const ColumnRecordsAsRead asRead(columns);
    // The change this batch's walk makes to the next batch's column: end
    // moments in X of its first case large enough to call for more bars.
    C changed = asRead.column[1];
    changed.Set(C::TopMomentX, 1, 600.0f);
    changed.Set(C::BottomMomentX, 1, -600.0f);
    const auto restore = [&] { asRead.PutBack(); };
    restore();
    const DesignedColumn asBefore = DesignColumnBars(b);
    restore();
    rt::Put(model::ColumnFileNo, b, changed);
    const DesignedColumn asChanged = DesignColumnBars(b);
    ASSERT_FALSE(SameDesign(asBefore, asChanged)) << "the change leaves the design as it was";

    const auto designColumn = [](std::int32_t i) {
        double AsX = 0, AsY = 0;
        DesignMemberBars(i, AsX, AsY);
    };
    // As the run does it: this batch taken and walked, the next taken
    // before the walk; the threads given time to design both.
    std::int32_t matched = 0, taken = 0, first = 0;
    for (int attempt = 1; attempt <= 10; ++attempt) {
        restore();
        EndCasesAhead();
        const std::int32_t matchedBefore = ColumnRunWork.CasesMatchedAhead;
        const std::int32_t takenBefore = ColumnRunWork.CasesTakenAhead;
        ASSERT_TRUE(TakeCasesAhead({a}, designColumn));
        WalkCasesAhead();
        ASSERT_TRUE(TakeCasesAhead({b}, designColumn));
        ASSERT_FALSE(TakeCasesAhead({b}, designColumn)) << "a second batch taken before the first is walked";
        std::this_thread::sleep_for(std::chrono::milliseconds(10 * attempt));
        DesignColumnBars(a);
        rt::Put(model::ColumnFileNo, b, changed);
        first = ColumnRunWork.CasesTakenAhead - takenBefore;
        EndWalk();
        WalkCasesAhead();
        const DesignedColumn walked = DesignColumnBars(b);
        EndCasesAhead();
        EXPECT_TRUE(SameDesign(walked, asChanged)) << "attempt " << attempt;
        matched = ColumnRunWork.CasesMatchedAhead - matchedBefore;
        taken = ColumnRunWork.CasesTakenAhead - takenBefore;
        // The threads had the first batch's cases in time: the second's too.
        if (first == 1) break;
    }
    EXPECT_EQ(first, 1) << "the walk took no cases from the threads";
    EXPECT_EQ(matched, 1) << "only the first batch's column matches its inputs";
    EXPECT_EQ(taken, 1);

    // Unchanged, the next batch's cases are taken from the threads.
    std::int32_t second = 0;
    for (int attempt = 1; attempt <= 10 && second == 0; ++attempt) {
        restore();
        EndCasesAhead();
        ASSERT_TRUE(TakeCasesAhead({a}, designColumn));
        WalkCasesAhead();
        ASSERT_TRUE(TakeCasesAhead({b}, designColumn));
        DesignColumnBars(a);
        EndWalk();
        WalkCasesAhead();
        std::this_thread::sleep_for(std::chrono::milliseconds(10 * attempt));
        const std::int32_t before = ColumnRunWork.CasesTakenAhead;
        const DesignedColumn walked = DesignColumnBars(b);
        second = ColumnRunWork.CasesTakenAhead - before;
        EndCasesAhead();
        EXPECT_TRUE(SameDesign(walked, asBefore)) << "attempt " << attempt;
    }
    EXPECT_EQ(second, 1) << "the next batch's cases were never taken";
    restore();
}

}  // namespace
}  // namespace virmon::test
