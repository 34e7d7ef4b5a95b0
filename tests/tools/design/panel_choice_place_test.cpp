// The panel choice list of command 20 opens at the tool-window place the
// main window keeps, every time, and its close button sits 90 pixels per
// display scale step left of the window's 400-pixel width.

#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/panel_choice.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/view3d/member_tool_window.h"

namespace virmon::test {
namespace {

class PanelChoicePlace : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelSlab = true;
        return s;
    }
};

TEST_F(PanelChoicePlace, OpensAtTheToolWindowPlaceWithTheScaledCloseButton) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    MainState.CurrentMemberKind = 1;
    MainState.CurrentMemberNumber = 1;
    // Scale 1: 400 - 90 = 310; scale 1.5: 400 - 135 = 265; scale 1.25:
    // 400 - 112.5 = 287.5, rounded to the even 288. The second and third
    // openings find the window shown and still move it to the kept place.
    const struct {
        float scale;
        int left, top, button;
    } cases[] = {{1.0f, 1200, 900, 310}, {1.5f, 2400, 600, 265}, {1.25f, 300, 1500, 288}};
    for (const auto& c : cases) {
        MainState.PixelScale = c.scale;
        MemberTool.ToolWindowLeft = c.left;
        MemberTool.ToolWindowTop = c.top;
        SlabOptimisationCommand(1);
        SizeToolWindow* w = OpenSizeToolWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Left(), c.left) << c.scale;
        EXPECT_EQ(w->Top(), c.top) << c.scale;
        EXPECT_EQ(w->Command[0].Left(), 20) << c.scale;
        EXPECT_EQ(w->Command[1].Left(), c.button) << c.scale;
        EXPECT_EQ(w->Command[1].Top(), 180) << c.scale;
    }
    MainState.PixelScale = 1;
}

}  // namespace
}  // namespace virmon::test
