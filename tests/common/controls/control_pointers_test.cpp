// The pop-up menu's and the frame strip caption's pointers, and the bevelled
// label's stored type and its captions of several lines.

#include <gtest/gtest.h>

#include <QWidget>

#include "common/controls/pop_menu.h"
#include "common/controls/scr_label.h"
#include "common/controls/zov_frm.h"
#include "control_probe.h"
#include "platform/gui/desktop.h"
#include "platform/gui/form.h"

namespace {

using controls_test::Px;

TEST(ControlPointers, MenuShowsItsOwnPointerAndTheStripCaptionTheHand) {
    gui::Form form;
    form.SetClientSize(9000, 6000);
    common::PopMenu menu(form);
    EXPECT_EQ(menu.Widget()->cursor().shape(), gui::HandCursor().shape());

    common::ZovFrm strip(form);
    strip.SetPixelSize(200, 100);
    strip.SetCaption("KOPYALANAN ELEMANLAR");
    const QRect label = strip.CaptionLabelBox();
    ASSERT_FALSE(label.isEmpty());
    // Over the caption at (19, 2): the hand; over the panel: the default again.
    strip.MouseMoveAt(0, 0, static_cast<float>(label.left() + 2), static_cast<float>(label.top() + 2));
    EXPECT_EQ(strip.Widget()->cursor().shape(), Qt::PointingHandCursor);
    strip.MouseMoveAt(0, 0, 100, 60);
    EXPECT_EQ(strip.Widget()->cursor().shape(), Qt::ArrowCursor);
}

TEST(ScrLabelStore, TypeZeroIsNotWrittenTypeOneIs) {
    gui::Form form;
    common::ScrLabel label(form);
    common::PropertyStore bag;
    label.WriteProperties(bag);
    EXPECT_FALSE(bag.Has("LabelType"));
    label.SetLabelType(1);
    common::PropertyStore dark;
    label.WriteProperties(dark);
    EXPECT_EQ(dark.Read<std::int32_t>("LabelType", 0), 1);
}

TEST(ScrLabelLines, CaptionOfSeveralLinesSizesToItsWidestLineAndStartsEachAtThree) {
    gui::Form form;
    common::ScrLabel one(form);
    one.SetCaption(" dx=12.5 mm");
    const int lineH = one.TextSize().height();
    const int wide = one.TextSize().width();
    common::ScrLabel label(form);
    label.SetLabelType(1);
    // A picked joint's caption: four lines, the second the widest.
    label.SetCaption(" I= 7\r dx=12.5 mm\r dy=1 mm\r dz=2 mm");
    // Width: widest line + 6; height: four lines + 2.
    EXPECT_EQ(label.PixelWidth(), wide + 6);
    EXPECT_EQ(label.PixelHeight(), 4 * lineH + 2);
    // The second line's ink starts at x 3 or just after it, as the first
    // line's does on a label of one line; nothing is drawn left of it.
    auto firstInk = [](const gui::Picture& s, int y0, int y1, int W) {
        for (int x = 1; x < W; ++x)
            for (int y = y0; y < y1; ++y)
                if (Px(s, x, y) != 0x800000) return x;
        return -1;
    };
    common::ScrLabel single(form);
    single.SetLabelType(1);
    single.SetCaption("dx=12.5 mm");
    label.SetCaption("I= 7\rdx=12.5 mm");
    EXPECT_EQ(label.PixelHeight(), 2 * lineH + 2);
    const int W = label.PixelWidth();
    EXPECT_EQ(firstInk(label.Surface(), 1 + lineH, 1 + 2 * lineH, W - 1),
              firstInk(single.Surface(), 1, 1 + lineH, single.PixelWidth() - 1));
    EXPECT_GE(firstInk(label.Surface(), 1 + lineH, 1 + 2 * lineH, W - 1), 3);
}

}  // namespace
