// The docked beam window on the demo project with its designed bars, shear
// walls and polygon columns, started as the program starts: the beam sheet
// docks it under a main window of at least 861 pixels and its arrows step
// along a beam line of three elements.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "model/project/project_model.h"
#include "platform/gui/application.h"
#include "startup_fixture.h"
#include "virmon/beam/beam_results.h"
#include "virmon/commands/command_state.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/toolwindows/beam_tool_state.h"
#include "virmon/toolwindows/beam_tool_window.h"

namespace virmon::test {
namespace {

class BeamToolOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.polygonColumns = true;
        return s;
    }
    void TearDown() override {
        UnloadBeamTool();
        StartupFixture::TearDown();
    }
    // The beam sheet of `beam`, opened as a click on the plan opens it.
    static void OpenSheet(std::int32_t beam) {
        MainState.CurrentMemberKind = 2;
        MainState.CurrentMemberNumber = beam;
        MainEvents.BeamToolRequestTime = 0;
        beam::BeamResults(beam, 0);
    }
};

TEST_F(BeamToolOnDemo, DocksUnderAHighMainWindowAndStepsAlongTheLine) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    ASSERT_EQ(d.spec.baysX, 3);
    ASSERT_GE(MainState.ScreenHeightPx, 861);
    Commands.BeamToolMode = 1;
    // The X line of row 1 on storey 1: three elements, end to end.
    const std::int32_t first = d.XBeam(1, 0, 1);
    OpenSheet(first);
    ASSERT_EQ(ToolWindows.ToolKir, 2);
    BeamToolWindow* w = OpenBeamToolWindowIfLoaded();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Visible());
    // Docked along the bottom of the main window, 308 pixels high.
    EXPECT_NEAR(w->Height(), 308 * gui::TwipsPerPixelY(), 15);
    EXPECT_NEAR(w->Top(), window->Top() + (MainState.ScreenHeightPx - 308) * gui::TwipsPerPixelY(), 15);
    EXPECT_EQ(BeamTool.CurrentBeam, first);
    EXPECT_EQ(BeamTool.FirstRunBeam, first);
    EXPECT_EQ(BeamTool.LastRunBeam, first);  // a run of one element per span
    if (const char* dir = std::getenv("ZOV_TEST_PICTURES")) w->Surface().SavePicture(std::string(dir) + "/toolkir_demo.png");
    for (const std::int32_t next : {first + 1, first + 2, first + 2}) {  // no element after the third
        w->StepBeam(1);
        EXPECT_EQ(BeamTool.CurrentBeam, next);
        EXPECT_EQ(MainState.CurrentMemberNumber, next);
    }
    w->StepBeam(-1);
    EXPECT_EQ(BeamTool.CurrentBeam, first + 1);

    // A main window of 860 pixels gets no docked window.
    UnloadBeamTool();
    MainState.ScreenHeightPx = 860;
    OpenSheet(first);
    EXPECT_EQ(ToolWindows.ToolKir, 0);
}

}  // namespace
}  // namespace virmon::test
