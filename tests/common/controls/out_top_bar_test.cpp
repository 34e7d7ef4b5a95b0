#include "common/controls/out_top_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/form.h"
#include "control_probe.h"

namespace common {
namespace {

class Host : public gui::Form {
public:
    Host() { SetClientSize(16000, 3000); }
};

class OutTopBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        bar.OnTabPageChange = [this](std::int16_t& p) { pages.push_back(p); };
        bar.OnButtonClick = [this](std::int16_t& c) { buttons.push_back(c); };
        bar.InitProperties();
        bar.SetPixelSize(1017, bar.PixelHeight());
    }
    // The centre of tab k on the bar.
    float TabX(int k) const { return (bar.TabEdge(k) + bar.TabEdge(k + 1)) / 2.0f; }

    Host host;
    OutTopBar bar{host};
    controls_test::PointerProbe probe;
    std::vector<int> pages;
    std::vector<int> buttons;
};

TEST_F(OutTopBarTest, TabsFitTheWidth) {
    EXPECT_EQ(bar.PixelHeight(), 75);
    const int wide[7] = {0, 360, 458, 580, 702, 825, 947};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(bar.TabEdge(k), wide[k]) << k;
    EXPECT_EQ(bar.TabStrip().PixelWidth(), 590);
    bar.SetPixelSize(900, bar.PixelHeight());
    const int base[7] = {0, 360, 440, 540, 640, 740, 840};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(bar.TabEdge(k), base[k]) << k;
    EXPECT_EQ(bar.TabCount(), 5);
}

TEST_F(OutTopBarTest, LanguageOfTheTexts) {
    EXPECT_EQ(bar.TabText(1), "ANALIZ SONUCLARI");
    EXPECT_EQ(bar.TitleCaption(), "YAPI TASARIMI");
    bar.SetLISAN(1);
    EXPECT_EQ(bar.TabText(1), "ANALYSIS RESULTS");
    EXPECT_EQ(bar.TabText(5), "PROJECT INPUT DATA");
    EXPECT_EQ(bar.TitleCaption(), "BUILDING DESIGN");
    bar.SetLISAN(7);
    EXPECT_EQ(bar.TabText(4), "FOUNDATION EDITING");
}

// A caption too wide for its tab goes on two lines at the first word that
// would pass the tab's text width; line 1 keeps its spaces, each word of
// line 2 is followed by one.
TEST_F(OutTopBarTest, WideCaptionsSplitIntoTwoLines) {
    bar.SetLISAN(1);
    bar.SetPixelSize(900, bar.PixelHeight());
    const auto& lines = bar.TabCaptionLines(5);
    EXPECT_TRUE(lines[0] == "PROJECT" || lines[0] == "PROJECT INPUT") << lines[0];
    EXPECT_EQ(lines[0] == "PROJECT" ? "INPUT DATA " : "DATA ", lines[1]);
    const auto& two = bar.TabCaptionLines(2);
    EXPECT_FALSE(two[1].empty());
    EXPECT_EQ(two[1].back(), ' ');
}

TEST_F(OutTopBarTest, SelectedTabLookAndClick) {
    EXPECT_EQ(bar.SelectedTab(), 1);  // the first layout selects tab 1
    // The selected tab's outline and rounded corners.
    EXPECT_EQ(bar.TabStrip().GetPixel(10, 0), 0x605551);
    EXPECT_EQ(bar.TabStrip().GetPixel(0, 0), 0xF9EDE9);
    EXPECT_EQ(bar.Surface().GetPixel(360 + 10, 5), 0x605551);

    bar.MouseDownAt(gui::vbLeftButton, 0, TabX(3), 15);
    EXPECT_EQ(pages, std::vector<int>{3});
    EXPECT_EQ(bar.TabPage(), 3);
    EXPECT_EQ(bar.SelectedTab(), 3);
    EXPECT_NE(bar.TabStrip().GetPixel(10, 0), 0x605551);  // tab 1 normal again
    EXPECT_EQ(bar.TabStrip().GetPixel(bar.TabEdge(3) - 360 + 10, 0), 0x605551);
    // The selected tab and the gap at an edge take nothing.
    bar.MouseDownAt(gui::vbLeftButton, 0, TabX(3), 15);
    bar.MouseDownAt(gui::vbLeftButton, 0, static_cast<float>(bar.TabEdge(4)), 15);
    EXPECT_EQ(pages.size(), 1u);
    // Writing TabPage raises the event even for the selected tab.
    bar.SetTabPage(3);
    EXPECT_EQ(pages, (std::vector<int>{3, 3}));
}

TEST_F(OutTopBarTest, HoverOfTabsEndsWithTheTimer) {
    bar.MouseMoveAt(0, 0, TabX(2), 15);
    EXPECT_EQ(bar.HoveredTab(), 2);
    EXPECT_TRUE(bar.Timer2Running());
    probe.Over(bar.Widget(), QPoint(static_cast<int>(TabX(2)), 15));
    bar.Timer2Tick();
    EXPECT_EQ(bar.HoveredTab(), 2);
    probe.Away();
    bar.Timer2Tick();
    EXPECT_EQ(bar.HoveredTab(), 0);
    EXPECT_FALSE(bar.Timer2Running());
}

TEST_F(OutTopBarTest, StyleAndEnabled) {
    bar.SetStyle(7);
    EXPECT_EQ(bar.Style(), 0);
    bar.SetStyle(3);
    EXPECT_EQ(bar.Style(), 3);
    const int W = bar.PixelWidth();
    EXPECT_EQ(bar.PartAt(W - 10, 5), OutTopBar::Part::CloseButton);
    bar.SetEnabled(false);
    EXPECT_EQ(bar.PartAt(W - 10, 5), OutTopBar::Part::Surface);
    // Tabs still react.
    bar.MouseDownAt(gui::vbLeftButton, 0, TabX(2), 15);
    EXPECT_EQ(pages, std::vector<int>{2});
}

TEST_F(OutTopBarTest, PictureButtons) {
    const float closeX = static_cast<float>(bar.PixelWidth() - 10);
    const float minX = closeX - 27;
    bar.MouseMoveAt(0, 0, closeX, 5);
    EXPECT_EQ(bar.HoverButton(), 0);
    EXPECT_EQ(bar.ButtonLook(0), 2);
    bar.MouseMoveAt(0, 0, minX, 5);
    EXPECT_EQ(bar.ButtonLook(0), 1);
    EXPECT_EQ(bar.ButtonLook(1), 2);
    // A right click only shows the hover picture.
    bar.MouseDownAt(gui::vbRightButton, 0, closeX, 5);
    bar.MouseUpAt(gui::vbRightButton, 0, closeX, 5);
    EXPECT_TRUE(buttons.empty());
    EXPECT_EQ(bar.ButtonLook(0), 2);
    bar.MouseDownAt(gui::vbLeftButton, 0, closeX, 5);
    EXPECT_EQ(bar.ButtonLook(0), 3);
    bar.MouseUpAt(gui::vbLeftButton, 0, closeX, 5);
    EXPECT_EQ(buttons, std::vector<int>{0});
    // Leaving the bar: the timer gives the button its normal picture.
    bar.MouseMoveAt(0, 0, closeX, 5);
    probe.Over(bar.Widget(), QPoint(bar.PixelWidth() - 10, 5));
    bar.Timer1Tick();
    EXPECT_EQ(bar.HoverButton(), 0);
    probe.Away();
    bar.Timer1Tick();
    EXPECT_EQ(bar.HoverButton(), -1);
    EXPECT_EQ(bar.ButtonLook(0), 1);
}

TEST_F(OutTopBarTest, StoredProperties) {
    PropertyStore bag;
    bar.SetPROJE("PROJE : A");
    bar.WriteProperties(bag);
    EXPECT_FALSE(bag.Has("TabPage"));
    EXPECT_EQ(bag.Read<std::string>("PROJE", std::string{}), "PROJE : A");

    Host other;
    OutTopBar read(other);
    PropertyStore stored;
    stored.Write("TabPage", std::int32_t{3});
    stored.Write("PrnOff", false);
    read.ReadProperties(stored);
    read.SetPixelSize(1017, read.PixelHeight());
    EXPECT_FALSE(read.PrnOff());
    EXPECT_EQ(read.TabPage(), 3);
    EXPECT_EQ(read.SelectedTab(), 1);  // tab 1 drawn selected until the host writes TabPage
}

}  // namespace
}  // namespace common
