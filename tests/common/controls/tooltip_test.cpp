// The tooltip wrapper: what Create puts on the tip, which settings act on a
// live tip, and Create/Destroy in any order.

#include <gtest/gtest.h>

#include "common/controls/tooltip.h"
#include "platform/gui/form.h"

namespace {

using common::CTooltip;

TEST(CTooltip, CreateTakesTheSettingsAndZeroColoursKeepTheStandardOnes) {
    gui::Form form;
    CTooltip tip;
    EXPECT_EQ(tip.DelayTime(), 200);
    EXPECT_EQ(tip.VisibleTime(), 5000);
    tip.SetStyle(1);
    tip.SetIcon(1);
    tip.SetTipText("Kat secin");
    tip.SetDelayTime(500);
    tip.Create(&form);
    ASSERT_TRUE(tip.HasTip());
    const CTooltip::TipState& s = tip.Tip();
    EXPECT_TRUE(s.balloon);
    EXPECT_TRUE(s.hasTitle) << "an icon alone sets a title on Create";
    EXPECT_EQ(s.title, "");
    EXPECT_EQ(s.icon, 1);
    EXPECT_EQ(s.textColour, -1);
    EXPECT_EQ(s.backColour, -1);
    EXPECT_EQ(s.initial, 500);
    EXPECT_EQ(s.autoPop, 5000);
    tip.SetForeColor(0);
    EXPECT_EQ(tip.Tip().textColour, 0) << "the setter sends 0 to a live tip";
}

TEST(CTooltip, LiveSettersAndNextCreateSettings) {
    gui::Form form;
    CTooltip tip;
    tip.Create(&form);
    tip.SetIcon(2);
    EXPECT_FALSE(tip.Tip().hasTitle) << "an icon without a title sets nothing on a live tip";
    tip.SetTitle("Kat");
    EXPECT_TRUE(tip.Tip().hasTitle);
    EXPECT_EQ(tip.Tip().icon, 2);
    tip.SetTipText("new text");
    EXPECT_EQ(tip.Tip().text, "new text");
    tip.SetStyle(1);
    tip.SetVisibleTime(100);
    EXPECT_FALSE(tip.Tip().balloon);
    EXPECT_EQ(tip.Tip().autoPop, 5000);
    tip.Destroy();
    tip.Destroy();
    EXPECT_FALSE(tip.HasTip());
    tip.Create(&form);
    EXPECT_TRUE(tip.Tip().balloon);
    EXPECT_EQ(tip.Tip().autoPop, 100);
    tip.ShowNow(QPoint(10, 10));
    EXPECT_TRUE(tip.TipVisible());
}

}  // namespace
