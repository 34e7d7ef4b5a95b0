// A window built of the controls together, as a host lays them out. With
// ZOV_CONTROLS_PICTURE set, its picture is written there for a look.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QPixmap>

#include "common/controls/but_frm.h"
#include "common/controls/large_chk.h"
#include "common/controls/out_top_bar.h"
#include "common/controls/prog_bar.h"
#include "common/controls/sliders.h"
#include "common/controls/zov_frm.h"
#include "platform/gui/application.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace common {
namespace {

// A form of 15255 by 7500 units, which is 1017 by 500 pixels at 15 units per pixel.
class SampleForm : public gui::Form {
public:
    SampleForm() {
        SetClientSize(15255, 7500);
        SetBackColor(gui::RGB(236, 233, 216));
    }
};

// Each control keeps to the form or frame it was built on, so the form is declared first and, as
// locals go in reverse order, is destroyed last.
TEST(SampleFormTest, ControlsTogether) {
    SampleForm f;
    OutTopBar bar(f);
    bar.InitProperties();
    bar.SetLISAN(1);
    bar.SetPROJE("PROJECT : DEMO");
    // This call takes pixels while Move takes units; 1017 is the form's full width.
    bar.SetPixelSize(1017, bar.PixelHeight());
    bar.SetTabPage(2);

    ButFrm side(f);
    side.InitProperties();
    side.SetMenuDir(1);
    side.Move(15, 1200, 540, 4800);
    // Built on the side frame, not on the form. They fit its width of 540 units, as 30 + 450 =
    // 480.
    gui::CommandButton b1(side), b2(side);
    b1.Move(30, 75, 450, 375);
    b1.SetCaption("1");
    b2.Move(30, 480, 450, 375);
    b2.SetCaption("2");

    struct Look {
        int look, dir;
        const char* caption;
        bool menu;
    };
    // One row per border type from 1 to 8. The loop below counts to a fixed 8, so a row added here
    // needs that bound changed too.
    const Look looks[] = {{1, 0, "Tools", true}, {2, 0, "Copy", false}, {3, 0, "Etched", false},
                          {4, 0, "DUZ", true},   {5, 0, "Group", false}, {6, 1, "Modes", true},
                          {7, 0, "Banner", true}, {8, 0, "Blue", true}};
    // Held by pointer so that the vector can grow without moving a control.
    std::vector<std::unique_ptr<ButFrm>> frames;
    for (int i = 0; i < 8; ++i) {
        auto fr = std::make_unique<ButFrm>(f);
        fr->InitProperties();
        fr->SetBannerColor(5);
        fr->SetBorderType(looks[i].look);
        fr->SetMenuDir(static_cast<std::uint8_t>(looks[i].dir));
        fr->SetCaption(looks[i].caption);
        fr->SetMenuEnabled(looks[i].menu);
        // Four columns and two rows. For i = 5 the column and row are both 1, so the frame is at
        // (3300, 3150), pixel (220, 210).
        fr->Move(900 + (i % 4) * 2400, 1500 + (i / 4) * 1650, 2250, 1350);
        frames.push_back(std::move(fr));
    }
    frames[0]->MouseMoveAt(0, 0, 50, 5);  // one strip lit

    ZovFrm panel(f);
    panel.Move(10650, 1500, 4200, 1350);
    panel.SetCaption("COPPIED MEMBERS");
    LargeChk check(f);
    check.InitProperties();
    // Lies within the panel's area but is built on the form, so its position counts from the
    // form's corner.
    check.Move(10800, 2100, 3600, 420);
    check.SetCaption("R/C bar arrangement On/Off");
    check.SetValue(true);
    Xslider slider(f);
    slider.InitProperties();
    slider.Move(900, 5100, 4500, 300);
    slider.SetValue(400);
    Xspace space(f);
    space.InitProperties();
    space.SetCaption("Stirrup spacing");
    space.Move(6000, 5100, 4500, 615);
    space.SetValue(15);
    ProgBar progress(f);
    progress.Move(900, 6300, 4500, 210);
    progress.SetValue(0.7);
    ProgBar thin(f);
    thin.SetColorNo(1);
    thin.SetThinTyp(1);
    thin.Move(6000, 6300, 4500, 120);
    thin.SetValue(0.45);

    f.Show();
    // Lets pending events run before the picture is taken.
    gui::DoEvents();
    const QImage shot = f.grab().toImage();
    // Holds at a device pixel ratio of 1, because the grabbed image is measured in device pixels.
    EXPECT_EQ(shot.width(), 1017);
    // The tab bar across the top and the blue side frame's colour columns.
    EXPECT_EQ(side.Surface().GetPixel(10, 100), 0xE1DBC8);
    // Without the variable nothing is written and only the checks above count. The two enlarged
    // cuts add their endings to the full path, so "a.png" also gives "a.png.tabs.png" at three
    // times the size and "a.png.frames.png" at twice.
    if (const char* path = std::getenv("ZOV_CONTROLS_PICTURE")) {
        shot.save(path);
        shot.copy(340, 0, 420, 80).scaled(1260, 240).save(QString(path) + ".tabs.png");
        shot.copy(0, 80, 720, 240).scaled(1440, 480).save(QString(path) + ".frames.png");
    }
    f.Hide();
}

}  // namespace
}  // namespace common
