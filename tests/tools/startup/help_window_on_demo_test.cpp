// The help window of the rebar selection dialog on the demo project: while
// the pointer rests on one of the dialog's registered boxes the dialog's
// help timer shows that box's help picture beside the pointer, fading in,
// and fades it out and hides the window when the pointer leaves; and the
// start-up's ratio note on help picture 34.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QThread>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "common/ui/help_picture.h"
#include "common/ui/viewer_port.h"
#include "model/project/project_model.h"
#include "platform/gui/snapshot.h"
#include "startup_fixture.h"
#include "virmon/commands/run_command.h"
#include "virmon/mainwindow/help_window.h"
#include "virmon/rebar_options/rebar_selection_dialog.h"
#include "virmon/report/detail_pictures.h"

namespace virmon::test {
namespace {

// Only the pointer is made up: the help calls go to the viewer's window.
class PointerPort : public common::ViewerPort {
public:
    QPoint pointer{300, 400};
    const QWidget* under = nullptr;
    QPoint PointerPosPx() const override { return pointer; }
    const QWidget* WindowAtPx(QPoint) const override { return under; }
};

class HelpWindowOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.rebarOptions = true;
        return s;
    }
    void TearDown() override {
        common::SetViewerPort(before);
        HelpWindow().hide();
        CloseRebarOptionsDialog();
        StartupFixture::TearDown();
    }
    common::ViewerPort* before = nullptr;
};

// Bright white (colour 15) pixels of `image` in the box of the note.
int WhiteInNoteBox(const QImage& image) {
    int n = 0;
    for (int y = 210; y < 230 && y < image.height(); ++y)
        for (int x = 44; x < 80 && x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu;
    return n;
}

TEST_F(HelpWindowOnDemo, TheBoxesHelpPictureFadesInBesideThePointerAndOut) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    RunCommand(1);
    donsec* d = CurrentRebarOptionsDialog();
    ASSERT_NE(d, nullptr);
    // The boxes are registered as the dialog becomes active: on a busy
    // machine the activation can come a while after the show.
    // An earlier dialog of the same run may have left its entries behind.
    for (int i = 0; i < 300 && common::HelpHover.HelpHoverControl[3] != d->Check4.Widget(); ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    // Check4 (end zones in panel walls) is the third box: picture 2.
    ASSERT_EQ(common::HelpHover.HelpHoverControl[3], d->Check4.Widget());
    ASSERT_EQ(common::HelpHover.HelpHoverPicture[3], 2);
    PointerPort port;
    before = common::CurrentViewerPort();
    common::SetViewerPort(&port);
    port.under = d->Check4.Widget();
    HelpForm& w = HelpWindow();

    d->TimerHelp.OnTimer();
    // Picture BMP(2) is 485 x 69: the window 487 x 71, 15 right of and 20
    // below the pointer (300, 400), at opacity 5.
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isActiveWindow());
    EXPECT_EQ(w.PictureNumber(), 2);
    EXPECT_EQ(w.Picture1.Surface().Image().size(), QSize(485, 69));
    EXPECT_EQ(w.size(), QSize(487, 71));
    EXPECT_EQ(w.pos(), QPoint(315, 420));
    EXPECT_EQ(w.Opacity(), 5);
    EXPECT_NEAR(w.windowOpacity(), 5 / 255.0, 0.01);
    // The shown picture is the store's, texts and all.
    EXPECT_EQ(w.Picture1.Surface().Image().convertToFormat(QImage::Format_RGB32),
              DetailPicture("BMP", 2).convertToFormat(QImage::Format_RGB32));
    // 5 + 10 a tick: 15 after the second tick, 255 after the 26th, and there it stays.
    d->TimerHelp.OnTimer();
    EXPECT_EQ(w.Opacity(), 15);
    port.pointer = QPoint(310, 405);
    for (int tick = 3; tick <= 30; ++tick) d->TimerHelp.OnTimer();
    EXPECT_EQ(w.Opacity(), 255);
    EXPECT_EQ(w.pos(), QPoint(325, 425));  // it follows the pointer
    if (const char* dir = std::getenv("ZOV_TEST_PICTURES")) gui::WriteSnapshot(&w, std::string(dir) + "/help_window.png");

    // Off the boxes: down by 10 a tick, hidden at 0 after 26 ticks (255 - 250 = 5, then 0).
    port.under = nullptr;
    for (int tick = 1; tick <= 25; ++tick) d->TimerHelp.OnTimer();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Opacity(), 5);
    d->TimerHelp.OnTimer();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.Opacity(), 0);
    EXPECT_EQ(common::HelpHover.HelpHoverLast, 0);

    // Another box shows its own picture at once: Check5 is the fourth, picture 3 (117 x 175).
    port.under = d->Check5.Widget();
    d->TimerHelp.OnTimer();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.PictureNumber(), 3);
    EXPECT_EQ(w.size(), QSize(119, 177));
    EXPECT_EQ(w.Opacity(), 5);
}

// Each of the six boxes the dialog registers has a help picture of its own
// in the store: none of them falls back to the 16 x 16 blank.
TEST_F(HelpWindowOnDemo, EveryRegisteredBoxHasAStoredHelpPicture) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    RunCommand(1);
    ASSERT_NE(CurrentRebarOptionsDialog(), nullptr);
    // An earlier dialog of the same run may have left its entries behind.
    donsec* d = CurrentRebarOptionsDialog();
    for (int i = 0; i < 300 && common::HelpHover.HelpHoverControl[3] != d->Check4.Widget(); ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    // Pictures 0, 1, 2, 3, 4, 4 for the boxes 1 to 6.
    const int pictures[7] = {0, 0, 1, 2, 3, 4, 4};
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        ASSERT_NE(common::HelpHover.HelpHoverControl[k], nullptr);
        EXPECT_EQ(common::HelpHover.HelpHoverPicture[k], pictures[k]);
        EXPECT_NE(DetailPicture("BMP", pictures[k]).size(), QSize(16, 16));
    }
    if (const char* dir = std::getenv("ZOV_TEST_PICTURES"))
        DetailPicture("BMP", 1).save(QString::fromStdString(std::string(dir) + "/help_picture_1.png"));
}

// The note "0.2" (setting 1) or "0.3" (setting 2) in white at (44, 210) on
// help picture 34 (dark ground); setting 3 leaves the picture as drawn.
TEST_F(HelpWindowOnDemo, TheRatioNoteIsWrittenOnHelpPicture34) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    // The demo's setting 8.8 is 1: the start-up wrote "0.2".
    ASSERT_EQ(model::Model.Setting8_8, 1);
    const QImage started = DetailPicture("Picture1", 34).copy();
    UnloadDetailPictures();
    const QImage plain = DetailPicture("Picture1", 34).copy();
    EXPECT_EQ(WhiteInNoteBox(plain), 0);
    EXPECT_GT(WhiteInNoteBox(started), 10);
    EXPECT_NE(started, plain);
    // The same note through the helper again, on a freshly drawn picture.
    UnloadDetailPictures();
    common::MarkRatioOnHelpPicture(1);
    EXPECT_EQ(DetailPicture("Picture1", 34), started);
    UnloadDetailPictures();
    common::MarkRatioOnHelpPicture(2);
    const QImage three = DetailPicture("Picture1", 34).copy();
    EXPECT_GT(WhiteInNoteBox(three), 10);
    EXPECT_NE(three, started);
    UnloadDetailPictures();
    common::MarkRatioOnHelpPicture(3);
    EXPECT_EQ(DetailPicture("Picture1", 34), plain);
    if (const char* dir = std::getenv("ZOV_TEST_PICTURES")) started.save(QString::fromStdString(std::string(dir) + "/help_picture_34.png"));
}

}  // namespace
}  // namespace virmon::test
