// Batches of cases designed ahead of the column walk are renewed for the
// next ones, larger or smaller than they were, and a new one may hold more
// entries than its batch has columns: whatever the sizes, the walk takes
// every column's cases from the threads as its own design leaves them.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/gui/dialogs.h"
#include "tests/tools/design/designed_columns.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_ahead.h"
#include "virmon/design/member_bars.h"

namespace virmon::test {
namespace {

TEST_F(StartupFixture, BatchesOfEverySizeInTurnTakeEachColumnsCasesAsItsDesignAloneLeavesThem) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::vector<std::int32_t> all = RectangularColumns(6);
    ASSERT_EQ(all.size(), 6u);
    const ColumnRecordsAsRead asRead(all);
    std::vector<DesignedColumn> alone;
    for (const std::int32_t i : all) {
        asRead.PutBack();
        alone.push_back(DesignColumnBars(i));
    }
    const auto designColumn = [](std::int32_t i) {
        double AsX = 0, AsY = 0;
        DesignMemberBars(i, AsX, AsY);
    };
    // Larger than the batches before, smaller, and larger again than the
    // batch renewed for it; the walk of one column from the middle.
    const struct {
        std::size_t first, count;
    } sizes[] = {{0, 2}, {0, 6}, {3, 3}, {1, 5}, {0, 6}, {2, 2}, {0, 4}};
    for (const auto& s : sizes) {
        const std::vector<std::int32_t> columns(all.begin() + static_cast<long>(s.first),
                                                all.begin() + static_cast<long>(s.first + s.count));
        std::int32_t taken = 0;
        for (int attempt = 1; attempt <= 20 && taken < static_cast<std::int32_t>(columns.size()); ++attempt) {
            asRead.PutBack();
            const std::int32_t before = ColumnRunWork.CasesTakenAhead;
            DesignCasesAhead(columns, designColumn);
            std::this_thread::sleep_for(std::chrono::milliseconds(20 * attempt));
            std::vector<DesignedColumn> walked;
            for (const std::int32_t i : columns) {
                asRead.PutBack();
                walked.push_back(DesignColumnBars(i));
            }
            EndCasesAhead();
            taken = ColumnRunWork.CasesTakenAhead - before;
            for (std::size_t k = 0; k < columns.size(); ++k)
                EXPECT_TRUE(SameDesign(walked[k], alone[s.first + k]))
                    << "column " << columns[k] << " of a batch of " << s.count << ", attempt " << attempt;
        }
        EXPECT_EQ(taken, static_cast<std::int32_t>(columns.size()))
            << "the walk of a batch of " << s.count << " from " << s.first << " took cases from no thread";
    }
    asRead.PutBack();
}

}  // namespace
}  // namespace virmon::test
