// The walk's bar design of a column takes the outcome of its cases designed
// ahead on a thread as its own design of them leaves it: the bar record and
// the steel areas, and the member record too, which the cases write where a
// top rigid end zone is too long for the dead-load moment (they clear it)
// and leave as it was otherwise.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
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
using R = model::VerticalRebarRecord;

TEST_F(StartupFixture, CasesTakenFromAThreadLeaveTheMemberRecordTheirDesignLeaves) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // Two rectangular columns; the first is given a dead-load shear in X
    // that makes its top zone too long for its dead-load moment.
    const std::vector<std::int32_t> columns = RectangularColumns(2);
    ASSERT_EQ(columns.size(), 2u);
    C column[2];
    R rebar[2];
    for (int k = 0; k < 2; ++k) {
        rt::Get(model::ColumnFileNo, columns[k], column[k]);
        rt::Get(model::VerticalRebarFileNo, columns[k], rebar[k]);
    }
    // 40 kN over a 50 cm zone takes 20 kNm off a top moment of 5.
    column[0].Set(C::RigidZoneX, std::int16_t{50});
    column[0].Set(C::ShearX, 1, 40.0f);
    column[0].Set(C::TopMomentX, 1, 5.0f);
    const auto restore = [&] {
        for (int k = 0; k < 2; ++k) {
            rt::Put(model::ColumnFileNo, columns[k], column[k]);
            rt::Put(model::VerticalRebarFileNo, columns[k], rebar[k]);
        }
    };
    const auto walk = [&] {
        std::vector<DesignedColumn> out;
        for (int k = 0; k < 2; ++k) out.push_back(DesignColumnBars(columns[k]));
        return out;
    };
    restore();
    const std::vector<DesignedColumn> alone = walk();
    EXPECT_EQ(alone[0].column.Get(C::RigidZoneX), 0) << "the cases kept the long zone";

    // The cases designed ahead, taken once the threads are through with
    // them (a thread late for the walk leaves them to it: tried again).
    const auto designColumn = [](std::int32_t i) {
        double AsX = 0, AsY = 0;
        DesignMemberBars(i, AsX, AsY);
    };
    std::int32_t taken = 0;
    for (int attempt = 1; attempt <= 20 && taken < 2; ++attempt) {
        restore();
        const std::int32_t before = ColumnRunWork.CasesTakenAhead;
        DesignCasesAhead(columns, designColumn);
        std::this_thread::sleep_for(std::chrono::milliseconds(20 * attempt));
        const std::vector<DesignedColumn> walked = walk();
        EndCasesAhead();
        taken = ColumnRunWork.CasesTakenAhead - before;
        for (int k = 0; k < 2; ++k) {
            EXPECT_TRUE(SameBytes(walked[k].column, alone[k].column)) << "column " << columns[k] << ", attempt " << attempt;
            EXPECT_TRUE(SameBytes(walked[k].rebar, alone[k].rebar)) << "column " << columns[k];
            EXPECT_EQ(walked[k].AsX, alone[k].AsX);
            EXPECT_EQ(walked[k].AsY, alone[k].AsY);
        }
    }
    EXPECT_EQ(taken, 2) << "the walk took no cases from the threads";
    restore();
}

}  // namespace
}  // namespace virmon::test
