// The bevelled label: it sizes itself to its caption, draws its two looks,
// and lays out only when the caption changes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/controls/scr_label.h"
#include "control_probe.h"
#include "platform/gui/form.h"

namespace {

using common::ScrLabel;
using controls_test::Px;

TEST(ScrLabel, SizesToTheCaptionInBothLooks) {
    gui::Form form;
    ScrLabel label(form);
    EXPECT_EQ(label.Caption(), "SCRLabel");
    label.SetCaption("");
    const QSize empty = label.TextSize();
    EXPECT_EQ(label.PixelWidth(), empty.width() + 6);
    EXPECT_EQ(label.PixelHeight(), empty.height() + 2);
    label.SetCaption("BEAMS DEFLECTION CHECK");
    const QSize t = label.TextSize();
    EXPECT_EQ(label.PixelWidth(), t.width() + 6);
    const int W = label.PixelWidth();
    const int H = label.PixelHeight();
    const gui::Picture& s = label.Surface();
    EXPECT_EQ(Px(s, 0, 0), 0xC0FFFF);
    EXPECT_EQ(Px(s, 1, 1), 0x00C0C0);
    EXPECT_EQ(Px(s, W - 2, H - 2), 0x00C0C0);
    label.SetLabelType(1);
    EXPECT_EQ(Px(s, 0, 0), 0xDCC8C8);
    EXPECT_EQ(Px(s, 2, H / 2 - 4), 0x800000);
    EXPECT_EQ(Px(s, W - 1, H - 1), 0xDCC8C8);
}

TEST(ScrLabel, SameCaptionDoesNotLayOutAgain) {
    gui::Form form;
    ScrLabel label(form);
    label.SetCaption("PLAN");
    label.Surface().SetPixel(2, 2, 0x123456);
    label.SetCaption("PLAN");
    EXPECT_EQ(label.Caption(), "PLAN");
    EXPECT_EQ(Px(label.Surface(), 2, 2), 0x123456);
    label.SetCaption("PLANS");
    EXPECT_NE(Px(label.Surface(), 2, 2), 0x123456);
}

// Both setters tell the host which property changed.
TEST(ScrLabel, SettersMarkTheirProperty) {
    gui::Form form;
    ScrLabel label(form);
    std::vector<std::string> changed;
    label.OnPropertyChanged = [&](const std::string& p) { changed.push_back(p); };
    label.SetCaption("KOLON");
    label.SetLabelType(1);
    EXPECT_EQ(changed, (std::vector<std::string>{"Caption", "LabelType"}));
}

}  // namespace
