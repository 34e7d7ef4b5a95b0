#include "platform/gui/controls_tabs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gui/controls_basic.h"
#include "platform/gui/form.h"
#include "platform/gui/gui_events.h"
#include "platform/rt/errors.h"

namespace gui {
namespace {

using testing::Click;

TEST(TabControl, PagesHoldControlsInTwipsFromTheControlsCorner) {
    Form f;
    f.SetScaleMode(vbPixels);
    TabControl tabs(f);
    tabs.Move(33, 3, 526, 581);
    EXPECT_EQ(tabs.Tabs(), 3);
    EXPECT_EQ(tabs.Tab(), 0);
    Label a(tabs.Page(0)), b(tabs.Page(1));
    // A label at 180, 375 twips of the tab control: 12, 25 pixels from its
    // corner, the tab row of 20 pixels above its page.
    a.Move(180, 375, 4785, 270);
    b.Move(180, 375, 5340, 270);
    const QPoint corner = a.Widget()->mapTo(tabs.Widget(), QPoint(0, 0));
    EXPECT_EQ(corner, QPoint(12, 25));
    EXPECT_EQ(a.Width(), 4785);
    EXPECT_EQ(a.Top(), 375);
    // The controls of every page belong to the form.
    const auto& all = f.Controls();
    EXPECT_NE(std::find(all.begin(), all.end(), &b), all.end());
    // Only the current tab's page is shown.
    f.Show();
    EXPECT_TRUE(a.Widget()->isVisible());
    EXPECT_FALSE(b.Widget()->isVisible());
    EXPECT_TRUE(b.Visible());  // hidden with its page, not by itself
}

TEST(TabControl, ClickOnATabMakesItCurrentAndNamesThePreviousOne) {
    Form f;
    f.SetScaleMode(vbPixels);
    TabControl tabs(f);
    tabs.Move(0, 0, 300, 200);
    tabs.SetTabCaption(0, "1. Aşama");
    tabs.SetTabCaption(2, "3. Aşama");
    EXPECT_EQ(tabs.TabCaption(0), "1. Aşama");
    Label last(tabs.Page(2));
    int previous = -1, clicks = 0;
    tabs.OnTabClick = [&](int& p) {
        previous = p;
        ++clicks;
    };
    f.Show();
    // Three equal tabs of 100 pixels: x 250 is the third one.
    EXPECT_EQ(tabs.TabAt(250, 5), 2);
    EXPECT_EQ(tabs.TabAt(250, 25), -1);  // below the row: the page
    Click(tabs.Widget(), QPoint(250, 5));
    EXPECT_EQ(tabs.Tab(), 2);
    EXPECT_EQ(previous, 0);
    EXPECT_TRUE(last.Widget()->isVisible());
    // The current tab again, or the page under the row, changes nothing.
    Click(tabs.Widget(), QPoint(260, 8));
    Click(tabs.Widget(), QPoint(50, 100));
    EXPECT_EQ(clicks, 1);
    tabs.SetTab(1);
    EXPECT_EQ(previous, 2);
    EXPECT_FALSE(last.Widget()->isVisible());
}

TEST(TabControl, TabNumbersOutsideTheRowAreRefused) {
    Form f;
    TabControl tabs(f, 2);
    EXPECT_THROW(tabs.SetTab(2), rt::VbError);
    EXPECT_THROW(tabs.SetTabCaption(-1, "x"), rt::VbError);
    EXPECT_THROW(tabs.Page(5), rt::VbError);
    EXPECT_THROW(tabs.SetTabs(0), rt::VbError);
    tabs.SetTab(1);
    tabs.SetTabs(1);  // the current tab goes with its page
    EXPECT_EQ(tabs.Tab(), 0);
}

}  // namespace
}  // namespace gui
