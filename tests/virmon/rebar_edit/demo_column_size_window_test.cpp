// The column size window on the demo project: the stack of a column with
// its bar texts, a copy within the stack, and the window's picture
// (ZOV_REBAR_EDIT_SNAPSHOTS names a folder for it).

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/program_folder.h"
#include "virmon/startup/startup_state.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/rebar_edit/column_size_window.h"
#include "virmon/rebar_edit/stack_copy.h"
#include "model/settings/viewer_settings.h"
#include "model/results/rebar_backup_file.h"
#include "virmon/rebar_options/rebar_backup.h"
#include <cstring>
#include "virmon/toolwindows/toolwindow_services.h"
#include "platform/gui/application.h"
#include "virmon/view3d/member_tool_window.h"

namespace virmon::test {
namespace {

using VR = model::VerticalRebarRecord;

class DemoColumnSizeWindow : public ::testing::Test {
protected:
    testing_support::TempFolder dir;

    void SetUp() override {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir));
        model::ResultFiles = model::ResultFileState{};
        const std::string base = model::Paths.ProjectBasePath;
        ASSERT_EQ(model::OpenBeamAndColumnFiles(base), model::ResultLengthStatus::Ok);
        model::OpenDesignFiles(base);
        common::Language = common::LanguageState{};
        MainState = MainWindowState{};
        SizeWindow = ColumnSizeWindowState{};
    }
    void TearDown() override {
        CloseColumnSizeWindow();
        rt::Files.CloseAll();
    }
};

TEST_F(DemoColumnSizeWindow, ShowsTheStackWithItsBarsAndCopiesWithinIt) {
    // The first column of the top storey and its stack.
    std::int32_t top = 0;
    for (std::int32_t c = 1; c <= model::Model.ColumnCount; ++c)
        if (!top || model::Model.ColumnTable[c].Number > model::Model.ColumnTable[top].Number) top = c;
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = top;
    ColumnRebarTable(top);
    ColumnSizeWindow* w = CurrentColumnSizeWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_GE(SizeWindow.List.size(), 2u);
    EXPECT_EQ(SizeWindow.List.front(), top);
    for (std::size_t r = 0; r < SizeWindow.List.size() && r < 10; ++r) {
        EXPECT_NE(w->DON[static_cast<int>(r)].Caption().find('\xF8'), std::string::npos) << r;
        EXPECT_EQ(w->DON[static_cast<int>(r) + 10].Caption().substr(0, 1), "=") << r;
    }
    if (const char* folder = std::getenv("ZOV_REBAR_EDIT_SNAPSHOTS")) {
        w->Show();
        EXPECT_TRUE(gui::WriteSnapshot(w, std::string(folder) + "/kold.png"));
    }
    // A copy onto another plan position does nothing; the copy mode marks the source row.
    w->Check1.SetValue(1);
    EXPECT_EQ(SizeWindow.SourceRow, 0);
    const std::int32_t below = SizeWindow.List[1];
    VR before;
    rt::Get(model::VerticalRebarFileNo, below, before);
    const StackCopyOutcome o = CopyColumnRebar(top, below, true);
    VR after;
    rt::Get(model::VerticalRebarFileNo, below, after);
    if (o == StackCopyOutcome::Copied) {
        VR source;
        rt::Get(model::VerticalRebarFileNo, top, source);
        EXPECT_EQ(after.Get(VR::MainBarCount), source.Get(VR::MainBarCount));
        EXPECT_EQ(after.Get(VR::MainBarDiameter), source.Get(VR::MainBarDiameter));
    } else {
        // Refused or undone: the lower column keeps its own bars.
        EXPECT_EQ(after.Get(VR::MainBarCount), before.Get(VR::MainBarCount));
        EXPECT_EQ(after.Get(VR::MainBarDiameter), before.Get(VR::MainBarDiameter));
    }
}

// A size button on a lower row gives its column the size, carries it down
// the stack, makes the column current and closes the window with tool3; the
// strip of a sliding window keeps its lock in the user's strip settings.
TEST_F(DemoColumnSizeWindow, SizeButtonClosesTheWindowWithTool3AndTheStripKeepsItsLock) {
    std::int32_t top = 0;
    for (std::int32_t c = 1; c <= model::Model.ColumnCount; ++c)
        if (!top || model::Model.ColumnTable[c].Number > model::Model.ColumnTable[top].Number) top = c;
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = top;
    ColumnRebarTable(top);
    ColumnSizeWindow* w = CurrentColumnSizeWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_GE(SizeWindow.List.size(), 2u);
    const std::int32_t row1 = SizeWindow.List[static_cast<std::size_t>(SizeWindow.Top) + 1];
    const std::int16_t bx = model::Model.ColumnTable[row1].SizeX;
    const int kept = model::Settings.LftFrmLock;
    model::Settings.LftFrmLock = 0;
    w->LeftForm1.SetRightMoveOps(true);
    w->LeftForm1.SetMoveLockOps(true);
    ToolWindows.Tool3 = 2;
    SizeWindow.Row = 1;
    SizeWindow.Box = 1;
    const int index = (bx + 10 - 20) / 5;  // the button of Bx + 10 cm
    w->SizeKeyClick(index);
    EXPECT_EQ(model::Model.ColumnTable[row1].SizeX, bx + 10);
    for (std::size_t k = static_cast<std::size_t>(SizeWindow.Top) + 2; k < SizeWindow.List.size(); ++k)
        EXPECT_GE(model::Model.ColumnTable[SizeWindow.List[k]].SizeX, bx + 10) << k;
    EXPECT_EQ(MainState.CurrentMemberNumber, row1);
    EXPECT_EQ(SizeWindow.State, 0);
    EXPECT_EQ(ToolWindows.Tool3, 0);
    EXPECT_EQ(model::Settings.LftFrmLock & 1, 1);
    model::Settings.LftFrmLock = kept;
    ToolWindows = ToolWindowState{};
}

// A size button whose value the column already has, over a box showing
// other text: the box takes the value and the button still carries it
// through the stack, makes the column current and closes the window.
TEST_F(DemoColumnSizeWindow, ASizeButtonOfTheStoredSizeStillClosesTheWindow) {
    std::int32_t top = 0;
    for (std::int32_t c = 1; c <= model::Model.ColumnCount; ++c)
        if (!top || model::Model.ColumnTable[c].Number > model::Model.ColumnTable[top].Number) top = c;
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = top;
    ColumnRebarTable(top);
    ColumnSizeWindow* w = CurrentColumnSizeWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_GE(SizeWindow.List.size(), 2u);
    const std::int32_t row1 = SizeWindow.List[static_cast<std::size_t>(SizeWindow.Top) + 1];
    const std::int16_t bx = model::Model.ColumnTable[row1].SizeX;
    ASSERT_EQ((bx - 20) % 5, 0);
    SizeWindow.Row = 1;
    SizeWindow.Box = 1;
    w->tex1[1].SetText("x");
    w->SizeKeyClick((bx - 20) / 5);  // the button of the stored Bx
    EXPECT_EQ(model::Model.ColumnTable[row1].SizeX, bx);
    EXPECT_EQ(MainState.CurrentMemberNumber, row1);
    EXPECT_EQ(SizeWindow.State, 0);
    ToolWindows = ToolWindowState{};
}

// A box of another column closes the window to reopen it on that column by
// way of the main window's column-sheet command; while the main window is
// hidden or disabled (a list open over it) the return waits, and nothing
// raises.
TEST_F(DemoColumnSizeWindow, ABoxOfAnotherColumnWaitsWhileTheMainWindowCannotTakeTheFocus) {
    std::int32_t top = 0;
    for (std::int32_t c = 1; c <= model::Model.ColumnCount; ++c)
        if (!top || model::Model.ColumnTable[c].Number > model::Model.ColumnTable[top].Number) top = c;
    virmon::Startup.ExeFolder = testing_support::ProgramFolderWithoutProject(dir);
    auto main = std::make_unique<ZovMain>();
    const struct {
        bool shown, enabled;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        MainEvents = MainEventState{};
        MainState.CurrentMemberKind = 3;
        MainState.CurrentMemberNumber = top;
        ColumnRebarTable(top);
        ColumnSizeWindow* w = CurrentColumnSizeWindow();
        ASSERT_NE(w, nullptr) << c.shown;
        ASSERT_GE(SizeWindow.List.size(), 2u);
        main->SetVisible(c.shown);
        main->SetEnabled(c.enabled);
        const std::int32_t below = SizeWindow.List[static_cast<std::size_t>(SizeWindow.Top) + 1];
        EXPECT_NO_THROW(w->SizeBoxGotFocus(2, 1)) << c.shown;
        EXPECT_EQ(MainState.CurrentMemberNumber, below) << c.shown;
        EXPECT_EQ(MainEvents.ColumnEditReturn, 1) << c.shown;
        EXPECT_EQ(SizeWindow.State, 0) << c.shown;
        CloseColumnSizeWindow();
        SizeWindow = ColumnSizeWindowState{};
    }
    main.reset();
}

// The window stands with its right edge on the plan picture's and its top
// at the tool windows' top (the plan's top on the screen, 30 twips below
// the main window's top plus the plan's): here 2415 twips, not the
// main window's 300 + 75 x 15 = 1425.
TEST_F(DemoColumnSizeWindow, OpensAtTheToolWindowsTopBesideThePlansRightEdge) {
    std::int32_t top = 0;
    for (std::int32_t c = 1; c <= model::Model.ColumnCount; ++c)
        if (!top || model::Model.ColumnTable[c].Number > model::Model.ColumnTable[top].Number) top = c;
    virmon::Startup.ExeFolder = testing_support::ProgramFolderWithoutProject(dir);
    auto main = std::make_unique<ZovMain>();
    main->Move(1500, 300, 15000, 11000);
    main->SCR.Move(43, 75, 900, 600);
    const double kept = MemberTool.ToolWindowTop;
    MemberTool.ToolWindowTop = 2415;
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = top;
    ColumnRebarTable(top);
    ColumnSizeWindow* w = CurrentColumnSizeWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_DOUBLE_EQ(w->Top(), 2415);
    EXPECT_DOUBLE_EQ(w->Left() + w->Width(), 1500 + gui::PixelsToTwips(43 + 900));
    CloseColumnSizeWindow();
    MemberTool.ToolWindowTop = kept;
    main.reset();
}

// After a copy down the stack the existing-bar recheck marks the sections
// of the column that took the bars (the backup names plain columns), and
// the work buffer holds the current column's bars again.
TEST_F(DemoColumnSizeWindow, CopyRechecksTheTargetAndRestoresTheCurrentBars) {
    std::int32_t top = 0;
    for (std::int32_t c = 1; c <= model::Model.ColumnCount; ++c)
        if (!top || model::Model.ColumnTable[c].Number > model::Model.ColumnTable[top].Number) top = c;
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = top;
    ColumnRebarTable(top);
    ASSERT_GE(SizeWindow.List.size(), 2u);
    const std::int32_t below = SizeWindow.List[1];
    VR marked;
    rt::Get(model::VerticalRebarFileNo, below, marked);
    marked.Set(VR::CaseConcreteValueX(1), -5.0f);
    rt::Put(model::VerticalRebarFileNo, below, marked);
    RebarBackups = RebarBackupState{};
    RebarBackups.BackupKindMask = model::BackupColumns;
    CopyColumnRebar(top, below, true);
    VR after, current;
    rt::Get(model::VerticalRebarFileNo, below, after);
    rt::Get(model::VerticalRebarFileNo, top, current);
    EXPECT_NE(after.Get(VR::CaseConcreteValueX(1)), -5.0f);
    EXPECT_EQ(std::memcmp(model::WorkBuffers.Rebar[0].data(), current.data(), VR::Size), 0);
    RebarBackups = RebarBackupState{};
}

}  // namespace
}  // namespace virmon::test
