// The 3D tool window that the beam loads (command 23) and the column
// interaction diagram (command 36) open on the demo project pins its
// caption strip when the lock bit of that command (4 and 8) is set in the
// strip locks the settings keep.

#include <gtest/gtest.h>

#include "tests/tools/startup/startup_fixture.h"
#include "virmon/commands/run_command.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/report/report_window.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/member_tool_window.h"

namespace virmon::test {
namespace {

class StripLocksTest : public StartupFixture {};

TEST_F(StripLocksTest, EachCommandPinsTheStripByItsOwnBit) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    CloseReportWindow();
    struct Case {
        std::int16_t command;
        std::int32_t kind, member, locks;
        bool pinned;
    };
    // Column 1 and beam 1 of the demo.
    for (const Case c : {Case{36, 3, 1, 8, true}, Case{36, 3, 1, 4, false}, Case{23, 2, 1, 4, true},
                         Case{23, 2, 1, 8, false}, Case{36, 3, 1, 12, true}}) {
        SCOPED_TRACE(std::to_string(c.command) + " " + std::to_string(c.locks));
        if (ToolWindows.Tool1 != 0) UnloadToolWindow(ToolWindowId::Tool1);
        StripLockFlags() = c.locks;
        MainState.CurrentMemberKind = c.kind;
        MainState.CurrentMemberNumber = c.member;
        RunCommand(c.command);
        EXPECT_EQ(MemberToolWindow().LeftForm1.MoveLockOps(), c.pinned);
        EXPECT_EQ(StripLockFlags(), c.locks);  // opening changes no lock
    }
    // The locks are the settings' value, saved when the main window ends.
    EXPECT_EQ(model::Settings.LftFrmLock, 12);
}

}  // namespace
}  // namespace virmon::test
