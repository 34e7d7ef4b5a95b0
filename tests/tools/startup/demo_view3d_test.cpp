// The demo project in the 3D view after a real start-up, with the real member
// builders: it shows, turns, zooms, pans and names the member under the
// mouse, and its DXF reads clean in ezdxf. With ZOV_DEMO_VIEW3D_SNAPSHOT set
// to a file the view is written there as a PNG to be looked at.

#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "platform/gl/host_view.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/snapshot.h"
#include "tests/tools/startup/startup_fixture.h"
#include "tests/tools/startup/view3d_steps.h"
#include "tests/virmon/view3d/ezdxf_report.h"
#include "virmon/view3d/dxf_export.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/report/report_window.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view_driver.h"

namespace virmon::test {
namespace {

class DemoView3DTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        ASSERT_EQ(Start(), StartOutcome::Started);
        // The engineer closes the report window first: the views stay
        // disabled while it is open.
        CloseReportWindow();
    }
    void TearDown() override {
        CloseView3D();
        StartupFixture::TearDown();
    }
    // Opens the view as the 3D button does and waits for its lists.
    CXXX* OpenView() {
        OpenView3DAt640By480();
        if (!Driver()) return nullptr;
        host = View3DWindow()->glxCtl1;
        host->RequestRedraw();
        Pump(150);
        return Driver();
    }
    static CXXX* Driver() { return View3DWindow() ? View3DWindow()->Driver() : nullptr; }
    void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint at) {
        QMouseEvent e(type, QPointF(at), host->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(host, &e);
    }
    // A pixel that is not the background, near the middle of a fresh frame.
    QPoint BuildingPixel() {
        const QImage img = host->HostImage();
        const QRgb back = img.pixel(1, 1);
        for (int r = 0; r < img.height() / 2; ++r)
            for (int dx = -r; dx <= r; ++dx) {
                const QPoint p(img.width() / 2 + dx, img.height() / 2 + r);
                if (img.valid(p) && img.pixel(p) != back) return p;
            }
        return QPoint(-1, -1);
    }
    gl::HostView* host = nullptr;
};

TEST_F(DemoView3DTest, TheDemoProjectShowsTurnsZoomsPansAndNamesItsMembers) {
    CXXX* d = OpenView();
    ASSERT_NE(d, nullptr);
    // Every column and beam of the demo has a list of its own.
    EXPECT_GT(d->ListCount(), ::model::Model.ColumnCount + ::model::Model.BeamCount);
    const QPoint p = BuildingPixel();
    ASSERT_GE(p.x(), 0);
    if (const char* png = std::getenv("ZOV_DEMO_VIEW3D_SNAPSHOT")) {
        EXPECT_TRUE(gui::WriteSnapshot(View3DWindow(), png));
    }

    // Turning with the left button.
    const float turn0 = d->RotationY();
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(3, 3));
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(43, 3));
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(43, 3));
    EXPECT_NE(d->RotationY(), turn0);
    // Panning with the right button.
    const float pan0 = d->PanX();
    Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, QPoint(3, 3));
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, QPoint(23, 3));
    Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, QPoint(23, 3));
    EXPECT_NE(d->PanX(), pan0);
    // Zooming with the wheel.
    const float zoom0 = d->Zoom();
    QWheelEvent e(QPointF(320, 240), host->mapToGlobal(QPointF(320, 240)), QPoint(), QPoint(0, 120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(host, &e);
    EXPECT_NE(d->Zoom(), zoom0);

    // Back to the first view: the selection mode names the member under the mouse.
    d->SetView(zoom0, pan0, 0, turn0, 0);
    host->RequestRedraw();
    Pump(100);
    const QPoint q = BuildingPixel();
    ASSERT_GE(q.x(), 0);
    View3DWindow()->Command1[2].SetValue(gui::vbChecked);
    ASSERT_EQ(d->InteractionMode(), 3);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, q);
    EXPECT_GT(d->HoverListId(), 0);
    ASSERT_FALSE(View3D.PickLabel.empty());
    const char letter = View3D.PickLabel[0];
    EXPECT_TRUE(letter == 'S' || letter == 'K' || letter == 'P' || letter == 'D') << View3D.PickLabel;
}

TEST_F(DemoView3DTest, TheDemoProjectsDxfReadsCleanInEzdxf) {
    ::model::Options.DxfTextStyle = "STANDARD";
    ::model::Options.DxfFontFile = "";
    gui::DialogResponder answers;
    ASSERT_TRUE(ExportDxf3D());
    EXPECT_TRUE(answers.Asked().empty());
    const std::string report = ezdxf_report::Report(::model::Paths.ProjectBasePath + ".DXF");
    EXPECT_NE(report.find("errors 0"), std::string::npos) << report;
    EXPECT_NE(report.find("BEAM"), std::string::npos) << report;
    EXPECT_NE(report.find("COLUMN"), std::string::npos) << report;
    EXPECT_EQ(report.find("faces 0 "), std::string::npos) << report;
}

// The 3D preparation reads the records again each time the view opens; the
// model keeps its own levels and links.
TEST_F(DemoView3DTest, PreparingTheViewLeavesTheModelAsItWas) {
    std::vector<float> tops, bases;
    for (int c = 1; c <= ::model::Model.ColumnTotal; ++c) {
        tops.push_back(::model::Model.ColumnTable[c].V22);
        bases.push_back(::model::Model.ColumnTable[c].V23);
    }
    PrepareShellFrames();
    int stacked = 0;
    for (int c = 1; c <= ::model::Model.ColumnTotal; ++c) {
        EXPECT_EQ(::model::Model.ColumnTable[c].V22, tops[static_cast<std::size_t>(c - 1)]) << c;
        EXPECT_EQ(::model::Model.ColumnTable[c].V23, bases[static_cast<std::size_t>(c - 1)]) << c;
        if (ViewColumnBelow(c) >= 1) {
            ++stacked;
            EXPECT_EQ(ViewColumnBelow(c), ::model::PreparedMembers.Columns[c].MemberBelow) << c;
        }
    }
    EXPECT_GT(stacked, 0);
}

}  // namespace
}  // namespace virmon::test
