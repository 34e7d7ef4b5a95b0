// The slab sheet and the slab editor docked below it: the editor follows
// the sheet only while it shows a slab, the sheet docks it 330 pixels above
// the screen's bottom whatever the screen's width, and the second picture
// reaches down to 380 pixels above the sheet's bottom only beside a slab
// editor.

#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/application.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/commands/command_state.h"
#include "virmon/commands/run_command.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/beam_screen.h"
#include "virmon/rebar_edit/open_editors.h"
#include "virmon/rebar_options/edit_window.h"
#include "virmon/slab/slab_results_state.h"
#include "virmon/slab/slab_sheet.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon::test {
namespace {

class SlabSheetEditorState : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabSheetVariants = true;
        return s;
    }
    gui::DialogResponder responder;

    // Two ordinary slabs of the top storey (kind 0, code below 500).
    static std::vector<int> Slabs() {
        std::vector<int> v;
        for (int k = 1; k <= model::Model.FloorCount && v.size() < 2; ++k) {
            const model::FloorEntry& e = model::Model.FloorTable[k];
            if (e.V25 == 0 && e.V13 < 500 && e.V5 < 3 && e.V24 == 0) v.push_back(k);
        }
        return v;
    }
    static std::string SlabCaption(int slab) { return "D" + std::to_string(model::Model.FloorTable[slab].Number); }
};

TEST_F(SlabSheetEditorState, OnASmallScreenOnlyASlabEditorFollowsTheSheet) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::vector<int> s = Slabs();
    ASSERT_EQ(s.size(), 2u);
    MainState.ScreenHeightPx = 860;
    MainState.ScreenWidthPx = 1280;
    // The editor opened on the first slab by the select-rebar command.
    MainState.CurrentMemberKind = 1;
    OpenSlabRebarEditor(s[0]);
    ASSERT_EQ(ToolWindows.Tool2, 2);
    ASSERT_EQ(EditWindow().Caption().rfind(SlabCaption(s[0]), 0), 0u) << EditWindow().Caption();
    // It follows the second slab's sheet.
    ShowSlabResults(s[1], 0);
    EXPECT_EQ(EditWindow().Caption().rfind(SlabCaption(s[1]), 0), 0u) << EditWindow().Caption();
    // A beam's screen in tool2: the sheet leaves it alone.
    ModifyBeam(1);
    const std::string beam = EditWindow().Caption();
    ASSERT_EQ(beam.rfind("K", 0), 0u) << beam;
    ShowSlabResults(s[0], 0);
    EXPECT_EQ(EditWindow().Caption(), beam);
}

// A screen 1000 pixels high and 900 wide: the editor's top is 1000 - 330 =
// 670 pixels below the main window's top.
TEST_F(SlabSheetEditorState, TheSheetDocksTheEditor330PixelsAboveTheBottom) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::vector<int> s = Slabs();
    ASSERT_FALSE(s.empty());
    MainState.ScreenHeightPx = 1000;
    MainState.ScreenWidthPx = 900;
    SlabResults.EditorAutoOpen = 1;
    ShowSlabResults(s[0], 0);
    ASSERT_EQ(ToolWindows.Tool2, 2);
    EXPECT_DOUBLE_EQ(EditWindow().Top(), window->Top() + gui::PixelsToTwips(670.0));
}

// On a 1280-pixel screen the second picture starts at x 700 beside the plan;
// its height is the sheet's bottom less 380 beside a slab editor, less 400
// beside a beam's screen or none. It is shown with automatic redraw on.
TEST_F(SlabSheetEditorState, TheSecondPictureIsTallerOnlyBesideASlabEditor) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::vector<int> s = Slabs();
    ASSERT_FALSE(s.empty());
    MainState.ScreenWidthPx = 1280;
    MainState.ScreenHeightPx = 860;
    const gui::PictureBox& first = window->EKR[0];
    gui::PictureBox& second = window->EKR[1];
    const auto heightBeside = [&]() {
        second.SetVisible(false);
        second.SetAutoRedraw(false);
        ShowSlabResults(s[0], 0);
        EXPECT_TRUE(second.AutoRedraw());
        EXPECT_EQ(second.Left(), 700);
        return second.Height() - (first.Top() + first.Height());
    };
    MainState.CurrentMemberKind = 1;
    OpenSlabRebarEditor(s[0]);
    EXPECT_EQ(heightBeside(), -380);
    ModifyBeam(1);
    EXPECT_EQ(heightBeside(), -400);
}

// Second system code 905 leaves the second picture as it was; 900 draws the
// plan there.
TEST_F(SlabSheetEditorState, Code905LeavesTheSecondPictureAnd900DrawsThePlan) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::vector<int> s = Slabs();
    ASSERT_FALSE(s.empty());
    MainState.ScreenWidthPx = 1280;
    MainState.ScreenHeightPx = 860;
    model::FloorEntry& e = model::Model.FloorTable[s[0]];
    const std::int32_t code = e.V13;
    gui::PictureBox& second = window->EKR[1];
    second.SetVisible(false);
    e.V13 = 905;
    ShowSlabResults(s[0], 0);
    EXPECT_FALSE(second.Visible());
    EXPECT_EQ(ToolWindows.Tool5, 0);
    e.V13 = 900;
    ShowSlabResults(s[0], 0);
    EXPECT_TRUE(second.Visible());
    e.V13 = code;
}

// The editor the sheet opens by itself is no edit command's: the next
// member (command 17) unloads it, and with the auto-open switched off the
// next sheet leaves it closed. Opened by the select-rebar command it stays
// and follows the next slab.
TEST_F(SlabSheetEditorState, SteppingUnloadsAnEditorTheSheetOpenedButNotOneAnEditCommandOpened) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::vector<int> s = Slabs();
    ASSERT_FALSE(s.empty());
    const int next = s[0] + 1;
    ASSERT_LE(next, model::Model.FloorCount);
    ASSERT_NE(model::Model.FloorTable[next].V25, 4);
    MainState.ScreenHeightPx = 1024;
    MainState.ScreenWidthPx = 1280;
    Commands.Tool2EditMode = 0;
    SlabResults.EditorAutoOpen = 1;
    ShowSlabResults(s[0], 0);
    ASSERT_EQ(ToolWindows.Tool2, 2);
    EXPECT_EQ(Commands.Tool2EditMode, 0);
    ASSERT_EQ(MainState.CurrentMemberNumber, s[0]);
    SlabResults.EditorAutoOpen = 0;
    RunCommand(17);
    EXPECT_EQ(MainState.CurrentMemberNumber, next);
    EXPECT_EQ(ToolWindows.Tool2, 0);

    // Opened by the edit command: mode 2, kept through the step.
    MainState.CurrentMemberKind = 1;
    MainState.CurrentMemberNumber = s[0];
    OpenSlabRebarEditor(s[0]);
    ASSERT_EQ(ToolWindows.Tool2, 2);
    EXPECT_EQ(Commands.Tool2EditMode, 2);
    RunCommand(17);
    EXPECT_EQ(MainState.CurrentMemberNumber, next);
    EXPECT_EQ(ToolWindows.Tool2, 2);
    EXPECT_EQ(EditWindow().Caption().rfind(SlabCaption(next), 0), 0u) << EditWindow().Caption();
}

}  // namespace
}  // namespace virmon::test
