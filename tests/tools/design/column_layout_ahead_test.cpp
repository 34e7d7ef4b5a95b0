// The walk's first bar layout of a column whose cases it took from a thread
// is the thread's layout only when it was laid out with the walk's own
// arguments, member values and options, and only once; any of them changed,
// or asked again, the walk lays it out itself, and either way the layout is
// the one laid out alone.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "tests/tools/design/designed_columns.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_ahead.h"
#include "virmon/design/member_bars.h"

namespace virmon::test {
namespace {

using R = model::VerticalRebarRecord;

void ExpectSameLayout(const engineering::BarLayout& a, const engineering::BarLayout& b, const std::string& what) {
    EXPECT_EQ(a.Text, b.Text) << what;
    EXPECT_TRUE(SameBytes(a.b, b.b) && SameBytes(a.h, b.h) && SameBytes(a.dL, b.dL)) << what;
    EXPECT_EQ(a.n1, b.n1) << what;
    EXPECT_EQ(a.k1, b.k1) << what;
    EXPECT_EQ(a.n2, b.n2) << what;
    EXPECT_EQ(a.k2, b.k2) << what;
    EXPECT_EQ(a.Uniform, b.Uniform) << what;
}

engineering::BarLayout LaidOutAlone(const ColumnLayoutArguments& a) {
    return LayOutMemberBars(a.b, a.h, a.A1, a.A2, a.maxSpacing, a.wallSwitch, 0, 1);
}

TEST_F(StartupFixture, TheWalkTakesAThreadsBarLayoutOnlyForTheSameArguments) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::vector<std::int32_t> columns = RectangularColumns(6);
    ASSERT_GE(columns.size(), 2u);
    const ColumnRecordsAsRead asRead(columns);
    const auto designColumn = [](std::int32_t i) {
        double AsX = 0, AsY = 0;
        DesignMemberBars(i, AsX, AsY);
    };
    // Each argument the layout depends on, changed a little: the walk of a
    // restart (a larger tie), other areas or sides, the other mode.
    struct Change {
        const char* name;
        void (*apply)(ColumnLayoutArguments&);
    };
    const Change changes[] = {
        {"end area", [](ColumnLayoutArguments& a) { a.A1 += 0.001; }},
        {"web area", [](ColumnLayoutArguments& a) { a.A2 *= 1.5; }},
        {"side b", [](ColumnLayoutArguments& a) { a.b += 0.1; }},
        {"side h", [](ColumnLayoutArguments& a) { a.h += 10; }},
        {"tie spacing", [](ColumnLayoutArguments& a) { a.maxSpacing *= 2; }},
        {"wall mode", [](ColumnLayoutArguments& a) { a.wallSwitch = -a.wallSwitch; }},
    };
    std::size_t taken = 0;
    // A thread late for the walk leaves the cases (and the layout) to it:
    // tried again, with more time for the threads.
    for (int attempt = 1; attempt <= 20 && taken < columns.size(); ++attempt) {
        asRead.PutBack();
        DesignCasesAhead(columns, designColumn);
        std::this_thread::sleep_for(std::chrono::milliseconds(20 * attempt));
        taken = 0;
        for (const std::int32_t i : columns) {
            const std::int32_t casesBefore = ColumnRunWork.CasesTakenAhead;
            double A1 = 0, A2 = 0;
            DesignMemberBars(i, A1, A2);
            const bool casesTaken = ColumnRunWork.CasesTakenAhead > casesBefore;
            R& rec = MemberBars.Rebar;
            const ColumnLayoutArguments a = ColumnLayoutArgumentsAt(
                model::Model.ColumnTable[i], rec.Get(R::LayoutSide), StartTieDiameter(), MemberBars.Column, rec, A1, A2);
            const std::string at = "column " + std::to_string(i) + ", attempt " + std::to_string(attempt);
            // Changed arguments first: the thread's layout is not taken for them.
            for (const Change& c : changes) {
                ColumnLayoutArguments changed = a;
                c.apply(changed);
                const std::int32_t before = ColumnRunWork.LayoutsTakenAhead;
                ExpectSameLayout(LayOutColumnBars(i, changed), LaidOutAlone(changed), at + ", " + c.name);
                EXPECT_EQ(ColumnRunWork.LayoutsTakenAhead, before) << at << ": taken for another " << c.name;
            }
            const std::int32_t before = ColumnRunWork.LayoutsTakenAhead;
            ExpectSameLayout(LayOutColumnBars(i, a), LaidOutAlone(a), at);
            const bool layoutTaken = ColumnRunWork.LayoutsTakenAhead > before;
            EXPECT_TRUE(casesTaken || !layoutTaken) << at << ": a layout taken without the cases before it";
            if (layoutTaken) ++taken;
            // Asked again with the same arguments (the tie rounds back at a
            // diameter), the layout is laid out here: the thread's is taken once.
            const std::int32_t again = ColumnRunWork.LayoutsTakenAhead;
            ExpectSameLayout(LayOutColumnBars(i, a), LaidOutAlone(a), at + ", asked again");
            EXPECT_EQ(ColumnRunWork.LayoutsTakenAhead, again) << at << ": a layout taken twice";
        }
        EndCasesAhead();
    }
    EXPECT_EQ(taken, columns.size()) << "the walk took no layout from the threads";
    // Outside a walk nothing is taken.
    asRead.PutBack();
    double A1 = 0, A2 = 0;
    DesignMemberBars(columns[0], A1, A2);
    R& rec = MemberBars.Rebar;
    const ColumnLayoutArguments a = ColumnLayoutArgumentsAt(model::Model.ColumnTable[columns[0]], rec.Get(R::LayoutSide),
                                                            StartTieDiameter(), MemberBars.Column, rec, A1, A2);
    const std::int32_t before = ColumnRunWork.LayoutsTakenAhead;
    ExpectSameLayout(LayOutColumnBars(columns[0], a), LaidOutAlone(a), "after the walk");
    EXPECT_EQ(ColumnRunWork.LayoutsTakenAhead, before);
    asRead.PutBack();
}

}  // namespace
}  // namespace virmon::test
