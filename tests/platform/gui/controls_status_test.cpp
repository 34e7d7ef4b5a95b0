/*
 * Checks the status bar's panels: their geometry, keys, clicks, pictures and the simple style.
 * Panel positions are in twips, 15 to a pixel, whereas mouse points and the grabbed image use
 * pixels, so the tests convert between the two. Clicks and drawing are checked after the form is
 * shown and events have run.
 */
#include "platform/gui/controls_status.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/gui/form.h"
#include "platform/gui/gui_events.h"
#include "platform/rt/errors.h"

namespace gui {
namespace {

TEST(StatusBarControl, PanelsWithTextWidthAndPlace) {
    Form f;
    f.SetBorderStyle(vbBSNone);
    f.resize(600, 300);
    StatusBar s(f);
    EXPECT_EQ(s.PanelCount(), 1);   // a new bar has one panel
    s.Panels(1).SetText("CODE");
    s.Panels(1).SetWidth(1500);
    // The references p2 and p3 are used after further panels are added, so adding must not move
    // existing Panel objects.
    Panel& p2 = s.AddPanel();
    p2.SetText("TDY97 CODE");
    p2.SetWidth(3000);
    Panel& p3 = s.AddPanel(-1, "strong", "GUCLU KOLON KONTROLU");
    p3.SetToolTipText("ipucu");
    EXPECT_EQ(s.PanelCount(), 3);
    EXPECT_EQ(s.FindKey("strong"), &p3);
    EXPECT_EQ(p3.Index(), 3);
    EXPECT_DOUBLE_EQ(s.Panels(1).Width(), 1500);
    EXPECT_DOUBLE_EQ(p2.Left(), s.Panels(1).Left() + s.Panels(1).Width() + 30);   // 2 pixels between panels
    EXPECT_THROW(s.Panels(4), rt::VbError);

    // Stretching a panel to the screen's right edge, as the main window does.
    p2.SetWidth(600 * 15 - p2.Left() - 5 * 15);
    // The form is 600 pixels or 9000 twips wide; leaving 5 pixels puts the right edge at 8925.
    EXPECT_DOUBLE_EQ(p2.Left() + p2.Width(), 595 * 15);

    // A spring panel takes what the others leave.
    Panel& spring = s.AddPanel();
    spring.SetAutoSize(sbrSpring);
    p2.SetWidth(1500);
    f.Show();
    QApplication::processEvents();
    // Allows 3 pixels, or 45 twips, between the spring panel's end and the form's edge.
    EXPECT_NEAR(spring.Left() + spring.Width(), 600 * 15, 3 * 15);
    f.Unload();
}

TEST(StatusBarControl, PanelClickAndPicture) {
    Form f;
    f.SetBorderStyle(vbBSNone);
    f.resize(400, 100);
    StatusBar s(f);
    s.Panels(1).SetWidth(1500);
    Panel& p2 = s.AddPanel();
    p2.SetWidth(1500);
    QImage pic(8, 8, QImage::Format_RGB32);
    pic.fill(QColor(255, 0, 255));
    p2.SetPicture(pic);
    std::vector<int> clicked;
    s.OnPanelClick = [&](Panel& p) { clicked.push_back(p.Index()); };
    f.Show();
    QApplication::processEvents();
    // Twips become pixels, and 20 more land well inside a panel 100 pixels wide.
    const int x = static_cast<int>(p2.Left() / 15) + 20;
    testing::Click(s.Widget(), QPoint(x, 10));
    EXPECT_EQ(clicked, std::vector<int>{2});
    // The picture shows at the panel's left.
    const QImage shot = s.Widget()->grab().toImage();
    // Column 5 must fall inside the 8-pixel picture, so a wider left margin would break this
    // check.
    const int px = static_cast<int>(p2.Left() / 15) + 5;
    EXPECT_EQ(shot.pixelColor(px, s.Widget()->height() / 2), QColor(255, 0, 255));
    f.Unload();
}

TEST(StatusBarControl, RemovingAndSimpleStyle) {
    Form f;
    StatusBar s(f);
    // Inserting at 1 pushes the bar's initial panel to 2; RemovePanel(1) then leaves that one.
    s.AddPanel(1, "first");
    EXPECT_EQ(s.Panels(1).Key(), "first");
    s.RemovePanel(1);
    EXPECT_EQ(s.PanelCount(), 1);
    s.SetStyle(sbrSimple);
    s.SetSimpleText("Aks secin");
    EXPECT_EQ(s.SimpleText(), "Aks secin");
    EXPECT_THROW(s.SetStyle(2), rt::VbError);
    EXPECT_THROW(s.AddPanel(5), rt::VbError);
    s.ClearPanels();
    EXPECT_EQ(s.PanelCount(), 0);
}

}  // namespace
}  // namespace gui
