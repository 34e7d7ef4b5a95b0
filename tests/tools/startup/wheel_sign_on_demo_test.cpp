// The wheel's direction comes from the project's options (value 5 of the
// third line): the demo project started with it negative turns the wheel
// round in the 3D view, and with it 0 the wheel zooms in as it turns.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWheelEvent>

#include "platform/gl/host_view.h"
#include "tests/tools/startup/startup_fixture.h"
#include "tests/tools/startup/view3d_steps.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/report/report_window.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view_driver.h"

namespace virmon::test {
namespace {

struct WheelCase {
    const char* option;  // value 3.5 of the demo's options
    int sign;
    bool zoomsIn;
};

class WheelSignOnDemoTest : public StartupFixture, public ::testing::WithParamInterface<WheelCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.optionValues = std::string("3.5=") + GetParam().option;
        return spec;
    }
};

TEST_P(WheelSignOnDemoTest, TheOptionsTurnTheWheelOfTheThreeDView) {
    SheetMouse.WheelSign = 7;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(SheetMouse.WheelSign, GetParam().sign);
    // The report window the start-up shows keeps the view from input.
    CloseReportWindow();
    if (!View3DWindow() || !View3DWindow()->Visible()) Command8Press();
    FinishView3DScene();
    Pump(100);
    ASSERT_NE(View3DWindow(), nullptr);
    CXXX* driver = View3DWindow()->Driver();
    ASSERT_NE(driver, nullptr);
    gl::HostView* host = View3DWindow()->glxCtl1;
    const QPointF at(host->width() / 2.0, host->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, at, host->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(host, &move);
    const float zoom0 = driver->Zoom();
    QWheelEvent wheel(at, host->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(host, &wheel);
    if (GetParam().zoomsIn)
        EXPECT_LT(driver->Zoom(), zoom0);
    else
        EXPECT_GT(driver->Zoom(), zoom0);
    SheetMouse.WheelSign = 1;
}

INSTANTIATE_TEST_SUITE_P(Options, WheelSignOnDemoTest,
                         ::testing::Values(WheelCase{"0", 0, true}, WheelCase{"-1", -1, false}));

}  // namespace
}  // namespace virmon::test
