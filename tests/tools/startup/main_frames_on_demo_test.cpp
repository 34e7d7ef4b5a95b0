// The main window's own controls on the demo, as the start-up leaves them:
// the blue button frames with their columns of command buttons, the macro
// menu's drawn list, the sheet title's dark label and the hover note box.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "common/controls/but_frm.h"
#include "platform/gui/dialogs.h"
#include "startup_fixture.h"
#include "virmon/mainwindow/macro_menu.h"
#include "virmon/mainwindow/main_window_state.h"

namespace virmon::test {
namespace {

class MainFramesOnDemo : public StartupFixture {};

// The colour at a pixel of a widget's grab, as 0xBBGGRR.
gui::Color GrabbedAt(QWidget* w, int x, int y) {
    const QImage image = w->grab().toImage();
    const QRgb c = image.pixel(x, y);
    return static_cast<gui::Color>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
}

TEST_F(MainFramesOnDemo, TheCommandButtonsStandInBlueColumnFrames) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ZovMain& w = *window;
    common::ButFrm& main = w.Frame[0];
    EXPECT_EQ(main.BorderType(), 8);
    EXPECT_EQ(main.MenuDir(), 1);
    EXPECT_FALSE(main.MenuEnabled());
    EXPECT_EQ(main.Caption(), "");
    // No caption and no menu: no banner, 540 twips = 36 pixels wide, on the
    // window that works in pixels.
    EXPECT_EQ(main.Width(), 36);
    EXPECT_EQ(w.FrmHelp.BorderType(), 8);
    EXPECT_EQ(w.FrmHelp.MenuDir(), 0);
    EXPECT_EQ(w.FrmHelp.Height(), 32);
    // Banner off, SW = 36: column x takes row 6 entry x below 28 (10: the
    // body 0xE1DBC8), x - 4 below 32 (29 -> 25: 0xE1DBC8, 31 -> 27), and
    // x + 42 - 36 from 32 on (32 -> 38: 0xCA784A); the cap line at
    // W - m - 1 = 35 - 1 - 1 = 33 is 0x8D4D29. Rows 0 and H are the caps
    // (0xE8C2AE).
    QWidget* frame = main.Widget();
    ASSERT_TRUE(frame->isVisible());
    const int midY = frame->height() / 2;
    EXPECT_EQ(GrabbedAt(frame, 35, midY), 0xCA784A) << "the right edge of the frame";
    EXPECT_EQ(GrabbedAt(frame, 33, midY), 0x8D4D29);
    EXPECT_EQ(GrabbedAt(frame, 10, 0), 0xE8C2AE);
    EXPECT_EQ(GrabbedAt(frame, 10, frame->height() - 1), 0xE8C2AE);
    // The buttons of the main frame in their column: 2 pixels in, the
    // first 5 pixels down, 25 high and 2 apart (75, 480, 885 twips ...).
    gui::Control& first = w.Command[3];
    EXPECT_EQ(first.ContainerOf(), static_cast<gui::Container*>(&main));
    EXPECT_EQ(first.Left(), 30);
    EXPECT_EQ(first.Top(), 75);
    EXPECT_EQ(first.Width(), 450);
    EXPECT_EQ(first.Height(), 375);
    EXPECT_EQ(w.Command[68].Top(), 480);
    EXPECT_EQ(w.Command[1].Top(), 885);
    // A frame headed by its "main menu" button: that one is 450 high, the
    // next follows 30 twips below it.
    EXPECT_EQ(w.Command[40].Height(), 450);
    EXPECT_EQ(w.Command[41].Top(), 75 + 450 + 30);
    // The frame ends 5 pixels after its last button: 7 buttons end at
    // 75 + 7 x 405 - 30 = 2880 twips = 192 pixels.
    EXPECT_EQ(main.Height(), 197);
}

TEST_F(MainFramesOnDemo, TheMacroMenuIsADrawnListThatReportsThePickedEntry) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ZovMain& w = *window;
    ASSERT_GE(w.PopMenu1.ListCount(), 7);
    EXPECT_EQ(w.PopMenu1.Item(1), "Genel Deprem Raporu");
    EXPECT_EQ(w.PopMenu1.LineHeight(), 18);
    EXPECT_EQ(w.PopMenu1.FontSize(), 8);
    MacroMenuRollOut(w);
    ASSERT_EQ(MainState.TopMenuOpen, 1);
    EXPECT_TRUE(w.PopMenu1.Visible());
    // n entries of 18 pixels and the two outline rows.
    EXPECT_EQ(w.PopMenu1.PixelHeight(), 18 * w.PopMenu1.ListCount() + 2);
    // The second entry runs from y = 19 to 36: the pointer over it lights it,
    // a left press picks it. Its command is made one the menu does not know,
    // so that only the menu's own handling shows.
    MainState.PopMenuCodes[2] = 99;
    w.PopMenu1.MouseMoveAt(0, 0, 40, 27);
    EXPECT_EQ(w.PopMenu1.Hovered(), 2);
    w.PopMenu1.MouseDownAt(1, 0, 40, 27);
    EXPECT_EQ(MainState.TopMenuOpen, 0);
    EXPECT_FALSE(w.PopMenu1.Visible());
    EXPECT_EQ(w.TopMenu.Height(), 23);
}

TEST_F(MainFramesOnDemo, TheSheetTitleIsADarkLabelAndTheNoteABoxWithACaptionBar) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ZovMain& w = *window;
    EXPECT_EQ(w.SCRLabel1.ContainerOf(), static_cast<gui::Container*>(&w.SCR));
    EXPECT_EQ(w.SCRLabel1.LabelType(), 1);
    w.SCRLabel1.SetCaption("KIRISLERIN SEHIM KONTROLU");
    // Dark look: the frame line at (0, 0) and the body in 0x800000.
    EXPECT_EQ(w.SCRLabel1.Surface().GetPixel(0, 0), 0xDCC8C8);
    EXPECT_EQ(w.SCRLabel1.Surface().GetPixel(1, w.SCRLabel1.PixelHeight() - 2), 0x800000);
    EXPECT_EQ(w.SCRLabel1.PixelWidth(), w.SCRLabel1.TextSize().width() + 6);

    EXPECT_FALSE(w.ZOVref.Visible());
    w.SetNote("Not", "Mr = 12.5 tm");
    EXPECT_EQ(w.ZOVref.Caption(), "Not");
    EXPECT_TRUE(w.ZOVref.CaptionShown());
    EXPECT_EQ(w.RefLabel.Caption(), "Mr = 12.5 tm");
    // The box takes the label's size: width + 5 and height + 22 pixels.
    EXPECT_EQ(w.ZOVref.Width(), w.RefLabel.Width() / 15 + 5);
    EXPECT_EQ(w.ZOVref.Height(), w.RefLabel.Height() / 15 + 22);
    EXPECT_LT(w.ZOVref.Width(), 300);
}

}  // namespace
}  // namespace virmon::test
