// The strong-column run starts from cleared required moments: whatever the
// columns' records held there before (a stale value, a negative zero), the
// run leaves the ".COL" file as a run from cleared records leaves it.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/checks/strong_column_run.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;

std::vector<VM> Columns() {
    std::vector<VM> out(static_cast<std::size_t>(model::Model.ColumnTotal));
    for (std::int32_t i = 1; i <= model::Model.ColumnTotal; ++i) rt::Get(model::ColumnFileNo, i, out[i - 1]);
    return out;
}

// Every column's two required moments set to values of the column's turn.
void SetRequired(float (*x)(std::int32_t), float (*y)(std::int32_t)) {
    VM r;
    for (std::int32_t i = 1; i <= model::Model.ColumnTotal; ++i) {
        rt::Get(model::ColumnFileNo, i, r);
        r.Set(VM::RequiredStrongColumnMomentX, x(i));
        r.Set(VM::RequiredStrongColumnMomentY, y(i));
        rt::Put(model::ColumnFileNo, i, r);
    }
}

class StrongColumnClearsRequired : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        JointData = StrongColumnJointState{};
    }
};

TEST_F(StrongColumnClearsRequired, StaleAndNegativeZeroValuesLeaveTheFileOfClearedOnes) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_GT(model::Model.ColumnTotal, 4);
    SetRequired([](std::int32_t) { return 0.0f; }, [](std::int32_t) { return 0.0f; });
    RunStrongColumnCheck();
    ASSERT_GE(CheckRuns.StrongColumnResult, StrongColumnStoreyFails);
    const std::vector<VM> cleared = Columns();
    // Some column is left with a required moment, some without.
    std::int32_t raised = 0;
    for (const VM& r : cleared) raised += r.Get(VM::RequiredStrongColumnMomentX) > 0 || r.Get(VM::RequiredStrongColumnMomentY) > 0;
    EXPECT_GT(raised, 0);
    EXPECT_LT(raised, model::Model.ColumnTotal);

    // A negative zero equals 0 but is not its bytes; a stale value above any
    // the run requires would stand if not cleared.
    SetRequired([](std::int32_t i) { return i % 2 == 0 ? -0.0f : 1.0e6f; },
                [](std::int32_t i) { return i % 3 == 0 ? 1.0e6f : -0.0f; });
    RunStrongColumnCheck();
    ASSERT_GE(CheckRuns.StrongColumnResult, StrongColumnStoreyFails);
    const std::vector<VM> after = Columns();
    ASSERT_EQ(after.size(), cleared.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(std::memcmp(after[i].data(), cleared[i].data(), VM::Size), 0) << "column " << i + 1;
}

}  // namespace
}  // namespace virmon::test
