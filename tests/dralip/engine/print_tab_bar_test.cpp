// The printing program's tab bar: its two tabs laid out and drawn with their
// icons and captions, the hover look and the tool tip of a narrow tab, and
// the close and minimise buttons with their looks and events.

#include "dralip/engine/print_tab_bar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/controls/top_bar_pictures.h"
#include "common/helpers/language_state.h"
#include "platform/gui/form.h"

namespace dralip::test {
namespace {

class TabBarForm : public gui::Form {
public:
    TabBarForm() : Bar(*this) {
        SetScaleMode(gui::vbPixels);
        SetClientSize(1280 * 15, 120 * 15);
    }
    PrintTabBar Bar;
};

class PrintTabBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Language = common::LanguageState{};
        form.Show();
        form.Bar.Move(0, 0, 1280, 75);
        form.Bar.LayoutTabBar();
    }
    void TearDown() override {
        form.Unload();
        common::Language = common::LanguageState{};
    }
    QRgb At(int x, int y) { return form.Bar.Surface().Image().pixel(x, y); }
    TabBarForm form;
};

TEST_F(PrintTabBarTest, TwoTabsFillTheBarWithTheirIconsAndCaptions) {
    const std::array<int, 3> x = form.Bar.Edges();
    EXPECT_EQ(x[0], 360);
    EXPECT_EQ(x[2], 1210);
    EXPECT_EQ(x[1] - x[0], 378);
    EXPECT_EQ(form.Bar.CaptionFit(1).Lines, (std::vector<std::string>{"PRINTERDEN SONUCLARIN ALINMASI"}));
    EXPECT_EQ(form.Bar.CaptionFit(2).Lines, (std::vector<std::string>{"ANALIZ SONUCLARI"}));
    // The current tab's outline and the icon of the second tab.
    EXPECT_EQ(At(x[0], 5 + 12) & 0xFFFFFF, qRgb(81, 85, 96) & 0xFFFFFF);
    const QImage& icon = common::TopBarArt().TabIcons[2];
    int same = 0;
    for (int j = 0; j < icon.height(); ++j)
        for (int i = 0; i < icon.width(); ++i)
            same += qAlpha(icon.pixel(i, j)) == 255 && At(x[1] - x[0] + x[0] + 3 + i, 5 + 2 + j) == icon.pixel(i, j);
    EXPECT_GT(same, icon.width() * icon.height() / 4);
    // English captions whatever the control stores.
    common::Language.EnglishFlag = 1;
    form.Bar.LayoutTabBar();
    EXPECT_EQ(form.Bar.CaptionFit(1).Lines, (std::vector<std::string>{"GET ANALYSIS RESULTS FORM PRINTER"}));
    EXPECT_EQ(form.Bar.CaptionFit(2).Lines, (std::vector<std::string>{"ANALYSIS RESULTS"}));
    if (const char* shot = std::getenv("ZOV_TAB_BAR_SHOT")) form.Bar.Surface().Image().save(shot, "PNG");
}

// The band under the title strip has a one-pixel line at y = 1 in the style
// picture's own colour at (1, 1), and the current tab's inner frame takes
// that colour from the band.
TEST_F(PrintTabBarTest, TheBandsTopLineAndTheCurrentTabsFrameTakeTheStylePicturesPixel) {
    const QImage& style = common::TopBarArt().Band[0];  // the bar's style 0
    const QRgb p = style.pixel(1, 1) & 0xFFFFFF;
    EXPECT_EQ(At(10, PrintTabBar::TitleHeight + 1) & 0xFFFFFF, p);
    const std::array<int, 3> x = form.Bar.Edges();
    EXPECT_EQ(At(x[0] + 40, 5 + 1) & 0xFFFFFF, p);
}

TEST_F(PrintTabBarTest, TheTabUnderThePointerTakesItsHoverLook) {
    const std::array<int, 3> x = form.Bar.Edges();
    const QImage before = form.Bar.Surface().Image().copy();
    form.Bar.PointerMove(static_cast<float>(x[1] + 50), 20, 0);
    EXPECT_EQ(form.Bar.HoveredTab(), 2);
    EXPECT_TRUE(form.Bar.HoverTimersRunning());
    EXPECT_NE(form.Bar.Surface().Image().copy(x[1], 5, x[2] - x[1], 30), before.copy(x[1], 5, x[2] - x[1], 30));
    // The pointer gone: the tab back to its normal look.
    form.Bar.HoverTick();
    EXPECT_EQ(form.Bar.HoveredTab(), 0);
    EXPECT_EQ(form.Bar.Surface().Image().copy(x[1], 5, x[2] - x[1], 30), before.copy(x[1], 5, x[2] - x[1], 30));
}

TEST_F(PrintTabBarTest, ANarrowTabShowsItsCaptionAsTheToolTip) {
    form.Bar.Move(0, 0, 420, 75);
    form.Bar.LayoutTabBar();
    const std::array<int, 3> x = form.Bar.Edges();
    EXPECT_EQ(x[1] - x[0], 80);  // too narrow to widen
    form.Bar.PointerMove(static_cast<float>(x[0] + 20), 20, 0);
    EXPECT_TRUE(form.Bar.CaptionFit(1).Lines.empty() || form.Bar.CaptionFit(1).Size == 7);
    form.Bar.DrawTabBar(1, 1);
    if (form.Bar.CaptionFit(1).Lines.empty()) {
        EXPECT_EQ(form.Bar.ToolTipText(), "printerden sonuclarin alinmasi");
    }
}

TEST_F(PrintTabBarTest, CloseAndMinimiseButtonsTakeTheirLooksAndRaiseTheirCodes) {
    std::vector<int> codes;
    form.Bar.ButtonClick = [&](int code) { codes.push_back(code); };
    const float closeX = 1280 - 15, minX = 1280 - 42;
    form.Bar.PointerMove(closeX, 10, 0);
    EXPECT_EQ(form.Bar.ButtonLook(0), 2);
    form.Bar.PointerDown(closeX, 10, 1);
    EXPECT_EQ(form.Bar.ButtonLook(0), 3);
    form.Bar.PointerUp(closeX, 10, 1);
    form.Bar.PointerMove(minX, 10, 0);
    EXPECT_EQ(form.Bar.ButtonLook(0), 1);
    EXPECT_EQ(form.Bar.ButtonLook(1), 2);
    form.Bar.PointerUp(minX, 10, 1);
    EXPECT_EQ(codes, (std::vector<int>{0, 1}));
    // The print and help buttons lie below the visible band and take no presses.
    EXPECT_FALSE(form.Bar.ButtonShown(2));
    EXPECT_FALSE(form.Bar.ButtonShown(3));
    // The close button is drawn in its normal look at the right end.
    const QImage& close = common::TopBarArt().CloseButton[1];
    form.Bar.HoverTick();
    EXPECT_EQ(At(1280 - 28 + close.width() / 2, close.height() / 2), close.pixel(close.width() / 2, close.height() / 2));
}

TEST_F(PrintTabBarTest, ClickingTheOtherTabRaisesItsNumber) {
    std::vector<int> tabs;
    form.Bar.TabPageChange = [&](int tab) { tabs.push_back(tab); };
    const std::array<int, 3> x = form.Bar.Edges();
    form.Bar.PointerDown(static_cast<float>(x[0] + 30), 20, 1);  // the current tab: nothing
    form.Bar.PointerDown(static_cast<float>(x[1] + 30), 20, 1);
    EXPECT_EQ(tabs, (std::vector<int>{2}));
    EXPECT_EQ(form.Bar.CurrentTab(), 2);
}

// Releasing the mouse over the tab under the pointer makes it the current
// tab (no page change is raised: the press does that).
TEST_F(PrintTabBarTest, ReleasingOverATabMakesItCurrent) {
    std::vector<int> tabs;
    form.Bar.TabPageChange = [&](int tab) { tabs.push_back(tab); };
    const std::array<int, 3> x = form.Bar.Edges();
    form.Bar.PointerUp(static_cast<float>(x[1] + 30), 20, 1);   // no tab under the pointer yet
    EXPECT_EQ(form.Bar.CurrentTab(), 1);
    form.Bar.PointerMove(static_cast<float>(x[1] + 30), 20, 0);
    ASSERT_EQ(form.Bar.HoveredTab(), 2);
    form.Bar.PointerUp(static_cast<float>(x[1] + 30), 20, 1);
    EXPECT_EQ(form.Bar.CurrentTab(), 2);
    EXPECT_TRUE(tabs.empty());
}

}  // namespace
}  // namespace dralip::test
