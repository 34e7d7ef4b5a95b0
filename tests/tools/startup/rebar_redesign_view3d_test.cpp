// A redesign from the rebar selection dialog rebuilds the open 3D view only
// while the view's insufficient-member button is down: the button is the
// switch the dialog reads, whatever the start-up had read.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/settings.h"
#include "startup_fixture.h"
#include "virmon/commands/run_command.h"
#include "virmon/rebar_options/bar_choice.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "virmon/rebar_options/rebar_selection_dialog.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view_driver.h"

namespace virmon::test {
namespace {

// The parameter: the view's button is down before the redesign; the start
// read the other value.
class RebarRedesignInTheView : public StartupFixture, public ::testing::WithParamInterface<bool> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.rebarOptions = true;
        return s;
    }
    void TearDown() override {
        CloseRebarOptionsDialog();
        CloseView3D();
        StartupFixture::TearDown();
    }
};

TEST_P(RebarRedesignInTheView, TheInsufficientButtonDecidesWhetherTheViewIsRebuilt) {
    const bool down = GetParam();
    ASSERT_EQ(Start(), StartOutcome::Started);
    if (View3D.ViewState == 0) Command8Press();
    FinishView3DScene();
    ASSERT_NE(View3DWindow(), nullptr);
    VIEW3D& v = *View3DWindow();
    QElapsedTimer t;
    t.start();
    while (View3D.ViewState != 2 && t.elapsed() < 10000) QApplication::processEvents();
    ASSERT_EQ(View3D.ViewState, 2);
    model::Settings.OpenGlGerOps = !down;
    v.Button1.SetValue(down ? gui::vbUnchecked : gui::vbChecked);
    v.Button1.SetValue(down ? gui::vbChecked : gui::vbUnchecked);
    FinishView3DScene();
    ASSERT_EQ(View3D.InsufficientMode, down);
    RunCommand(1);
    donsec* d = CurrentRebarOptionsDialog();
    ASSERT_NE(d, nullptr);
    // The beam family loses 26 mm: the beams are designed again.
    d->DiameterClick(13 + 9);
    ASSERT_NE(RedesignMask(), 0);
    const std::int32_t drivers = View3D.DriverCount;
    gui::DialogResponder responder;
    d->Confirm();
    EXPECT_EQ(View3D.DriverCount != drivers, down);
}

INSTANTIATE_TEST_SUITE_P(Button, RebarRedesignInTheView, testing::Bool());

}  // namespace
}  // namespace virmon::test
