// The 3D tool window that the beam loads (command 23) and the column
// interaction diagram (command 36) open on the demo project pins its
// caption strip when the lock bit of that command (4 and 8) is set in the
// strip locks the settings keep; the column line window pins its strip by
// bit value 1, and command 32 then takes its auto-hide and pin off.

#include <gtest/gtest.h>

#include <utility>

#include "tests/tools/startup/startup_fixture.h"
#include "virmon/commands/run_command.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/column_size_window.h"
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

TEST_F(StripLocksTest, TheColumnLineWindowPinsItsStripByBitValueOne) {
    // The column line window of the demo's first column pins its strip by bit
    // value 1 of the locks, not by the 3D tool window's.
    ASSERT_EQ(Start(), StartOutcome::Started);
    CloseReportWindow();
    for (const auto& [locks, pinned] : {std::pair{1, true}, std::pair{12, false}, std::pair{13, true}}) {
        SCOPED_TRACE(locks);
        CloseColumnSizeWindow();
        StripLockFlags() = locks;
        MainState.CurrentMemberKind = 3;
        MainState.CurrentMemberNumber = 1;
        ColumnRebarTable(1);
        ColumnSizeWindow* w = CurrentColumnSizeWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->LeftForm1.MoveLockOps(), pinned);
    }
    CloseColumnSizeWindow();
}

TEST_F(StripLocksTest, TheColumnRebarTableCommandTakesTheStripsAutoHideAndPinOff) {
    // Command 32 opens the same window and then turns its strip's auto-hide
    // off, which takes the pin off with it, whatever the locks hold.
    ASSERT_EQ(Start(), StartOutcome::Started);
    CloseReportWindow();
    for (const int locks : {1, 12, 13}) {
        SCOPED_TRACE(locks);
        CloseColumnSizeWindow();
        StripLockFlags() = locks;
        MainState.CurrentMemberKind = 3;
        MainState.CurrentMemberNumber = 1;
        RunCommand(32);
        ColumnSizeWindow* w = CurrentColumnSizeWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->LeftForm1.RightMoveOps());
        EXPECT_FALSE(w->LeftForm1.MoveLockOps());
        EXPECT_EQ(StripLockFlags(), locks);
    }
    CloseColumnSizeWindow();
}

}  // namespace
}  // namespace virmon::test
