#include "virmon/design/foundation_windows.h"

#include <gtest/gtest.h>

#include "model/project/working_folder.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/filesys.h"
#include "support/temp_folder.h"
#include "virmon/design/raft_programs.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon::test {
namespace {

constexpr double Caption = 22.0 * 15;  // twips

TEST(FoundationCheckWindowFold, FoldsInTwentyStepsAndUnfoldsFromTheCaptionBar) {
    FoundationWindows = FoundationWindowState{};
    FoundationWindows.CheckWindowFold = 1;
    FoundationWindows.CheckWindowFullHeight = 3375;
    const double span = 3375 - Caption;
    // The pointer inside: nothing happens.
    EXPECT_LT(FoldStepHeight(true), 0);
    EXPECT_EQ(FoundationWindows.FoldCounter, 0);
    // Outside: 19 steps down, the 20th to the caption bar.
    EXPECT_DOUBLE_EQ(FoldStepHeight(false), 19 * span / 20 + Caption);
    for (int k = 2; k < 20; ++k) EXPECT_DOUBLE_EQ(FoldStepHeight(false), (20 - k) * span / 20 + Caption);
    EXPECT_DOUBLE_EQ(FoldStepHeight(false), Caption);
    EXPECT_EQ(FoundationWindows.CheckWindowFold, 2);
    // Folded: stays so, pointer or not, until the caption bar is touched (3).
    EXPECT_LT(FoldStepHeight(true), 0);
    EXPECT_LT(FoldStepHeight(false), 0);
    FoundationWindows.CheckWindowFold = 3;
    EXPECT_DOUBLE_EQ(FoldStepHeight(false), span / 20 + Caption);
    for (int k = 18; k >= 1; --k) EXPECT_DOUBLE_EQ(FoldStepHeight(true), (20 - k) * span / 20 + Caption);
    EXPECT_DOUBLE_EQ(FoldStepHeight(false), 3375);
    EXPECT_EQ(FoundationWindows.CheckWindowFold, 1);
    EXPECT_EQ(FoundationWindows.FoldCounter, 0);
    // No folding at all with 0.
    FoundationWindows.CheckWindowFold = 0;
    EXPECT_LT(FoldStepHeight(false), 0);
}

TEST(FoundationCheckWindowFold, PointerOnTheBorderIsOutside) {
    // Placed at (150, 300) twips, 1500 x 750: pixels 10..110 and 20..70.
    struct Case {
        int x, y;
        bool inside;
    };
    for (const Case c : {Case{11, 21, true}, Case{109, 69, true}, Case{10, 40, false}, Case{110, 40, false},
                         Case{50, 20, false}, Case{50, 70, false}}) {
        EXPECT_EQ(PointerInsideWindow(150, 300, 1500, 750, c.x, c.y), c.inside) << c.x << ',' << c.y;
    }
}

TEST(RaftPrograms, ArgumentListsOfTheTwoPrograms) {
    testing_support::TempFolder dir;
    const std::string data = dir.File("");
    // The raft base path, trailing blanks cut, "^1" directly behind it.
    RaftProgramCall c = RaftProgramFor("/data/R1  ", "P.PRJ", data);
    EXPECT_EQ(c.Program, "TUMBEL.EXE");
    EXPECT_EQ(c.Args, std::vector<std::string>{"/data/R1^1"});
    // No raft results and no ".RAD": "#VIRMON" as the one argument.
    c = RaftProgramFor("", "P.X.PRJ", data);
    EXPECT_EQ(c.Program, "PIRDO.EXE");
    EXPECT_EQ(c.Args, std::vector<std::string>{"#VIRMON"});
    // With "<data>/P.RAD" the project base path (cut at the first point);
    // a name without a point is used whole.
    testing_support::WriteFile(dir.File("P.RAD"), "");
    c = RaftProgramFor("", "P.X.PRJ", data);
    EXPECT_EQ(c.Args, std::vector<std::string>{data + "/P"});
    testing_support::WriteFile(dir.File("NOPOINT.RAD"), "");
    c = RaftProgramFor("", "NOPOINT", data);
    EXPECT_EQ(c.Args, std::vector<std::string>{data + "/NOPOINT"});
    // Blanks or shell signs in the path stay inside the one argument.
    c = RaftProgramFor("/d/a b;rm -rf x", "P.PRJ", data);
    EXPECT_EQ(c.Args, std::vector<std::string>{"/d/a b;rm -rf x^1"});
}

TEST(RaftPrograms, MissingProgramIsNamedAndNothingStarts) {
    testing_support::TempFolder dir;
    model::Paths.ProgramFolder = dir.File("");
    model::Paths.DataFolder = dir.File("");
    model::Paths.ProjectName = "P.PRJ";
    gui::DialogResponder responder;
    responder.AnswerMsgBox(gui::vbOK);
    EXPECT_FALSE(StartRaftProgram(""));
    EXPECT_EQ(responder.Asked().size(), 1u);
    EXPECT_EQ(responder.Pending(), 0);
}

TEST(FoundationWindows, BothWindowsKeepTheirStatesAndShowTheirLayout) {
    FoundationWindows = FoundationWindowState{};
    ToolWindows = ToolWindowState{};
    PunchingWindow& p = ThePunchingWindow();
    p.Show(gui::vbModeless);
    EXPECT_EQ(ToolWindows.Tool6, 2);
    p.List1.AddItem("Vpd = 123.4 t  <  Vpr = 150.0 t");
    ASSERT_TRUE(gui::WriteSnapshot(&p, std::string(ZOV_BINARY_DIR) + "/tool6.png"));
    ClosePunchingWindow();
    EXPECT_EQ(ToolWindows.Tool6, 0);

    FoundationWindows.CheckWindowFold = 1;
    FoundationCheckWindow& c = TheFoundationCheckWindow();
    // Sized as the general foundation check opens it: 500 pixels wide.
    c.SetWidth(500 * gui::TwipsPerPixel);
    c.ZovForm1.SetCaption("FOUNDATIONS CHECK");
    c.Button1.Move(9, 157, 475, c.Button1.Height());
    c.Button1.SetCaption("MAT FOUNDATION FEA ANALYSIS");
    c.Button1.SetVisible(true);
    c.Show(gui::vbModeless);
    EXPECT_EQ(ToolWindows.TemRprFlag, 1);
    ASSERT_TRUE(gui::WriteSnapshot(&c, std::string(ZOV_BINARY_DIR) + "/temrpr.png"));
    // The first activation keeps the full height for the folding.
    c.StartFolding();
    EXPECT_TRUE(c.Timer1.Enabled());
    EXPECT_EQ(FoundationWindows.CheckWindowFullHeight, 3375);
    CloseFoundationCheckWindow();
    EXPECT_EQ(ToolWindows.TemRprFlag, 0);

    // Loaded again and opened taller, the window keeps the full height of
    // its first activation and unfolds back to it.
    FoundationCheckWindow& again = TheFoundationCheckWindow();
    again.SetHeight(5000);
    again.Show(gui::vbModeless);
    again.StartFolding();
    EXPECT_EQ(FoundationWindows.CheckWindowFullHeight, 3375);
    FoundationWindows.CheckWindowFold = 3;
    FoundationWindows.FoldCounter = 1;
    EXPECT_DOUBLE_EQ(FoldStepHeight(false), 3375);
    CloseFoundationCheckWindow();
}

// The main window shows, hides and unloads both windows through its tool
// windows: the check window around a member view, the punching window with
// the other tool windows of a sheet.
TEST(FoundationWindows, TheMainWindowsToolWindowsDriveBothWindows) {
    FoundationWindows = FoundationWindowState{};
    ToolWindows = ToolWindowState{};
    FoundationCheckWindow& c = TheFoundationCheckWindow();
    c.Show(gui::vbModeless);
    ASSERT_EQ(ToolWindows.TemRprFlag, 1);
    HideToolWindow(ToolWindowId::TemRpr);
    EXPECT_FALSE(c.Visible());
    ShowToolWindow(ToolWindowId::TemRpr);
    EXPECT_TRUE(c.Visible());
    UnloadToolWindow(ToolWindowId::TemRpr);
    EXPECT_EQ(OpenFoundationCheckWindow(), nullptr);
    EXPECT_EQ(ToolWindows.TemRprFlag, 0);

    ThePunchingWindow().Show(gui::vbModeless);
    ASSERT_EQ(ToolWindows.Tool6, 2);
    UnloadToolWindow(ToolWindowId::Tool6);
    EXPECT_EQ(OpenPunchingWindow(), nullptr);
    EXPECT_EQ(ToolWindows.Tool6, 0);
}

}  // namespace
}  // namespace virmon::test
