#include "common/controls/but_frm.h"

#include "common/controls/button.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/gui/controls.h"
#include "control_probe.h"
#include "platform/gui/form.h"

namespace common {
namespace {

class Host : public gui::Form {
public:
    Host() { SetClientSize(9000, 6000); }
};

gui::Color Shadow() { return gui::TranslateColor(gui::vbButtonShadow); }
gui::Color Face() { return gui::TranslateColor(gui::vbButtonFace); }

class ButFrmTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame.InitProperties();
        frame.OnMenuClick = [this] { ++menuClicks; };
    }
    gui::Color Px(int x, int y) { return frame.Surface().GetPixel(x, y); }
    // Sets the look and a fixed size in pixels, then draws.
    void Look(int look, int dir, int w, int h, const std::string& caption = "", bool menu = false) {
        frame.SetBorderType(look);
        frame.SetMenuDir(static_cast<std::uint8_t>(dir));
        frame.SetCaption(caption);
        frame.SetMenuEnabled(menu);
        frame.SetPixelSize(w, h);
        frame.RedrawFrame();
    }

    Host host;
    ButFrm frame{host};
    int menuClicks = 0;
    controls_test::PointerProbe probe;
};

TEST_F(ButFrmTest, ColourTableRows) {
    const ButFrm::ColourRow& r0 = frame.ColourTableRow(0);
    EXPECT_EQ(r0[0], 0xFFFFFF);
    EXPECT_EQ(r0[27], 0xD8D8D8);
    EXPECT_EQ(r0[28], 0);
    EXPECT_EQ(r0[41], 0xC3C3C3);
    EXPECT_EQ(r0[42], 0xFAF9FB);
    EXPECT_EQ(r0[44], 0);
    EXPECT_EQ(frame.ColourTableRow(5)[28], 0x8D4D29);
    EXPECT_EQ(frame.ColourTableRow(5)[40], 0xCA784A);
    EXPECT_EQ(frame.ColourTableRow(6)[29], 0x8D4D29);
    EXPECT_EQ(frame.ColourTableRow(6)[43], 0x2A2A2A);
    EXPECT_EQ(frame.ColourTableRow(7), frame.ColourTableRow(6));
    for (gui::Color c : frame.ColourTableRow(8)) EXPECT_EQ(c, 0);
    // Row 4: row 3 with the colours of entries 6 and 19 doubled, 26 entries.
    const ButFrm::ColourRow& r3 = frame.ColourTableRow(3);
    const ButFrm::ColourRow& r4 = frame.ColourTableRow(4);
    EXPECT_EQ(r3[24], 0xE2A981);
    EXPECT_EQ(r3[25], 0);
    EXPECT_EQ(r4[6], 0xFDE6D3);
    EXPECT_EQ(r4[7], 0xFDE6D3);
    EXPECT_EQ(r4[8], 0xFCE5D1);
    EXPECT_EQ(r4[19], 0xEEC2A2);
    EXPECT_EQ(r4[20], 0xEEC2A2);
    EXPECT_EQ(r4[25], 0xE2A981);
    EXPECT_EQ(r4[26], 0);
}

// The main window's vertical frame: no caption, no menu, 540 twips wide,
// columns by the banner-off rule.
TEST_F(ButFrmTest, BlueVerticalFrameWithoutBanner) {
    Look(8, 1, 80, 120);
    EXPECT_EQ(frame.Width(), 540);
    EXPECT_EQ(frame.PixelWidth(), 36);
    const std::map<int, gui::Color> columns = {
        {0, 0xDFAF95}, {1, 0xF1EFE4}, {2, 0xF9F8F0}, {10, 0xE1DBC8}, {29, 0xE1DBC8},
        {32, 0xCA784A}, {33, 0x8D4D29}, {35, 0xCA784A}};
    for (const auto& [x, c] : columns) EXPECT_EQ(Px(x, 60), c) << "column " << x;
    EXPECT_EQ(Px(5, 0), 0xE8C2AE);
    EXPECT_EQ(Px(5, 1), 0xD5916C);
    EXPECT_EQ(Px(5, 2), 0xC87040);
    EXPECT_EQ(Px(5, 3), 0x8D4D29);
    EXPECT_EQ(Px(0, 1), 0xE1B197);
    EXPECT_EQ(Px(5, 119), 0xE8C2AE);
}

TEST_F(ButFrmTest, BlueBottomBandWithoutCaption) {
    Look(8, 0, 120, 80);
    EXPECT_EQ(frame.Height(), 480);
    const int H = frame.PixelHeight() - 1;  // 31
    EXPECT_EQ(Px(20, 10), 0xE1DBC8);
    EXPECT_EQ(Px(20, 29), 0x8D4D29);  // the separating line at H - m - 1
    EXPECT_EQ(Px(20, 30), 0xCA784A);
    EXPECT_EQ(Px(20, H), 0xD5916C);   // row 31 takes entry 42
    EXPECT_EQ(Px(0, 10), 0xE8C2AE);
    EXPECT_EQ(Px(3, 10), 0x8D4D29);
}

TEST_F(ButFrmTest, BlueBannerWithCaption) {
    Look(8, 1, 80, 200, "A");
    EXPECT_EQ(frame.Width(), 705);
    EXPECT_EQ(Px(10, 30), 0xE1DBC8);
    EXPECT_EQ(Px(30, 30), 0xE1DBC8);  // x - 5 = entry 25
    EXPECT_EQ(Px(40, 30), 0xCA784A);  // entry 35
    EXPECT_EQ(Px(34, 30), 0x8D4D29);  // the line left of the banner
    EXPECT_EQ(Px(45, 30), 0xD5916C);  // x - 3 = entry 42
}

TEST_F(ButFrmTest, GradientPanelAndEdgeShine) {
    frame.SetBannerColor(5);
    Look(7, 1, 80, 100);
    EXPECT_EQ(frame.Width(), 540);
    EXPECT_EQ(Px(20, 50), 0xFFCAA2);   // entry 10
    EXPECT_EQ(Px(3, 50), 0xFFFDD5);    // line i = 2
    EXPECT_EQ(Px(34, 50), 0xCA784A);   // entry 31 at W - 1
    // Row 1 is the colour of row 2 lightened by 1.2, row H - 1 by 1.1.
    EXPECT_EQ(Px(20, 1), gui::RGB(194, 242, 255));
    EXPECT_EQ(Px(20, 98), gui::RGB(178, 222, 255));
    EXPECT_EQ(Px(0, 50), 0x918E89);
    EXPECT_EQ(Px(35, 50), 0x484542);
}

TEST_F(ButFrmTest, EtchedAndGroupBoxes) {
    Look(3, 0, 100, 60);
    EXPECT_EQ(Px(0, 30), 0x99A8AC);
    EXPECT_EQ(Px(1, 30), 0x656F72);
    EXPECT_EQ(Px(99, 30), 0xFFFFFF);
    EXPECT_EQ(Px(98, 30), 0xE2EFF1);
    EXPECT_EQ(Px(50, 30), 0xF0E9D8);

    Look(2, 0, 100, 60);
    EXPECT_EQ(Px(0, 30), 0xFFFFFF);
    EXPECT_EQ(Px(1, 30), Shadow());
    EXPECT_EQ(Px(99, 30), Shadow());
    EXPECT_EQ(Px(50, 30), Face());

    // Look 5 without a caption draws its top edge at y = 0 and clears nothing.
    Look(5, 0, 100, 60);
    EXPECT_EQ(Px(50, 0), 0xFFFFFF);
    EXPECT_EQ(Px(50, 1), Shadow());
    // With a caption the edge moves down to the font size and the caption's
    // place is cleared.
    frame.SetCaption("Group");
    EXPECT_EQ(Px(90, 8), 0xFFFFFF);
    EXPECT_EQ(Px(90, 9), Shadow());
    EXPECT_EQ(Px(7, 8), Face());
}

TEST_F(ButFrmTest, TitledPanelDeepensWithLargeFont) {
    gui::FontSpec f = frame.Font();
    f.size = 14;
    frame.SetFont(f);
    Look(4, 0, 200, 80, "T");
    EXPECT_EQ(Px(5, 10), 0xCA784A);
    EXPECT_EQ(Px(5, 17), 0xB56235);
    EXPECT_EQ(Px(5, 18), 0x9D6A00);
    EXPECT_EQ(Px(5, 19), Face());
}

TEST_F(ButFrmTest, StripPanelFillsWithTextColourWhenNotSizing) {
    Look(1, 0, 100, 60);
    EXPECT_EQ(Px(50, 30), 0xFFFFFF);
    frame.SetTextColor(0x123456);
    EXPECT_EQ(Px(50, 30), 0x123456);
    EXPECT_EQ(Px(50, 6), 0xF5BE8C);
    frame.SetSizeControl(true);
    EXPECT_EQ(Px(50, 30), 0xF5BE8C);
}

// Hover zone 13 pixels deep, click zone 11: strict comparisons.
TEST_F(ButFrmTest, HoverAndClickZones) {
    struct Case {
        int look, dir;
        float x, y;
        bool click, lit;
    };
    // Frames 100 x 60 (looks 7 and 8 take their own width or height).
    const Case cases[] = {
        {1, 0, 50, 10, true, true},   {1, 0, 50, 11, false, true}, {1, 0, 50, 12, false, true},
        {1, 0, 50, 13, false, false}, {1, 0, 0, 5, false, true},   {6, 1, 10, 30, true, true},
        {6, 1, 12, 30, false, true},  {6, 1, 13, 30, false, false}, {1, 2, 90, 30, true, true},
        {1, 2, 88, 30, false, true},  {1, 2, 87, 30, false, false}, {1, 3, 50, 50, true, true},
        {1, 3, 50, 48, false, true},  {1, 3, 50, 47, false, false}, {4, 2, 50, 10, true, true},
        {4, 0, 50, 12, false, true},
    };
    for (const Case& c : cases) {
        Look(c.look, c.dir, 100, 60, "", true);
        menuClicks = 0;
        frame.MouseMoveAt(0, 0, -100, -100);
        frame.MouseMoveAt(0, 0, c.x, c.y);
        EXPECT_EQ(frame.HoverState() == 1, c.lit) << c.look << "/" << c.dir << " at " << c.x << "," << c.y;
        frame.MouseDownAt(gui::vbLeftButton, 0, c.x, c.y);
        EXPECT_EQ(menuClicks, c.click ? 1 : 0) << c.look << "/" << c.dir << " at " << c.x << "," << c.y;
        EXPECT_EQ(frame.HoverState() == 2, c.click && c.lit);
        frame.MouseUpAt(gui::vbLeftButton, 0, c.x, c.y);
    }
}

TEST_F(ButFrmTest, BannerZonesOfBlueFrames) {
    Look(8, 1, 80, 100, "", true);  // 47 pixels wide
    const float SW = static_cast<float>(frame.PixelWidth());
    frame.MouseMoveAt(0, 0, SW - 12, 50);
    EXPECT_EQ(frame.HoverState(), 1);
    frame.MouseDownAt(gui::vbLeftButton, 0, SW - 12, 50);
    EXPECT_EQ(menuClicks, 0);
    EXPECT_EQ(frame.HoverState(), 1);
    frame.MouseDownAt(gui::vbLeftButton, 0, SW - 10, 50);
    EXPECT_EQ(menuClicks, 1);
    EXPECT_EQ(frame.HoverState(), 2);
    Look(8, 0, 100, 80, "", true);  // 44 pixels high
    frame.MouseMoveAt(0, 0, 50, 5);
    EXPECT_EQ(frame.HoverState(), 0);
    frame.MouseMoveAt(0, 0, 50, 28);
    EXPECT_EQ(frame.HoverState(), 1);
    menuClicks = 0;
    frame.MouseDownAt(gui::vbLeftButton, 0, 50, 28);
    EXPECT_EQ(menuClicks, 0);
    frame.MouseDownAt(gui::vbLeftButton, 0, 50, 29);
    EXPECT_EQ(menuClicks, 1);
}

TEST_F(ButFrmTest, BlueBannerStates) {
    Look(8, 1, 80, 100, "", true);
    const int W = frame.PixelWidth() - 1;
    EXPECT_EQ(Px(W - 5, 50), 0xCA784A);  // the full redraw: the colour table
    frame.MouseMoveAt(0, 0, static_cast<float>(W - 4), 50);
    EXPECT_EQ(Px(W - 5, 50), 0xD38F6B);
    EXPECT_EQ(Px(W - 11, 20), 0xF1DDD1);
    frame.MouseDownAt(gui::vbLeftButton, 0, static_cast<float>(W - 4), 50);
    EXPECT_EQ(Px(W - 5, 50), 0xBD6637);
    EXPECT_EQ(Px(W - 11, 20), 0x602E0F);
    frame.MouseUpAt(gui::vbLeftButton, 0, static_cast<float>(W - 4), 50);
    EXPECT_EQ(frame.HoverState(), 1);
    frame.MouseMoveAt(0, 0, 5, 50);
    EXPECT_EQ(frame.HoverState(), 0);
    EXPECT_EQ(Px(W - 5, 50), 0xCE7D4E);  // lit once: the lighter idle blue
    EXPECT_FALSE(frame.OverTimerRunning());
}

TEST_F(ButFrmTest, GradientBannerStates) {
    frame.SetBannerColor(5);
    Look(7, 0, 100, 80, "Panel", true);
    const int H = frame.PixelHeight() - 1;
    frame.MouseMoveAt(0, 0, 50, static_cast<float>(H - 2));
    EXPECT_EQ(frame.HoverState(), 1);
    EXPECT_EQ(Px(3, H - 6), 0xE6E6E6);
    EXPECT_EQ(Px(1, H - 6), 0xFFFFFF);
}

TEST_F(ButFrmTest, MenuStripStatesOfLookOne) {
    Look(1, 0, 100, 60, "", true);
    frame.MouseMoveAt(0, 0, 50, 5);
    EXPECT_EQ(Px(50, 6), 0xF5BE8C);
    frame.MouseDownAt(gui::vbLeftButton, 0, 50, 5);
    EXPECT_EQ(Px(50, 6), 0xD79C68);
}

// The menu strip drawn again without a caption paints over the arrow the
// full redraw drew; look 4 goes back to its top strip.
TEST_F(ButFrmTest, MenuPartRedrawnWithoutCaptionAndLookFourStrip) {
    Look(4, 2, 100, 60, "", true);
    EXPECT_EQ(frame.MenuDir(), 2);
    frame.MouseMoveAt(0, 0, 50, 5);
    EXPECT_EQ(frame.HoverState(), 1);
    EXPECT_EQ(frame.MenuDir(), 0);
    frame.MouseMoveAt(0, 0, 50, 40);
    EXPECT_EQ(frame.HoverState(), 0);

    Look(1, 0, 100, 60, "", true);
    const int W = frame.PixelWidth() - 1;
    EXPECT_EQ(Px(W - 15 + 4, 5 + 3), 0);  // the arrow's tip
    frame.MouseMoveAt(0, 0, 50, 5);
    EXPECT_EQ(Px(W - 15 + 4, 5 + 3), 0xF5BE8C);
}

TEST_F(ButFrmTest, PressesOtherThanTheLeftButtonAndLooksWithoutMenu) {
    Look(5, 0, 100, 60);
    frame.MouseDownAt(gui::vbRightButton, 0, 50, 30);
    EXPECT_EQ(menuClicks, 0);
    frame.MouseDownAt(gui::vbLeftButton, 0, 50, 30);
    frame.MouseDownAt(gui::vbLeftButton, 0, 2, 2);
    EXPECT_EQ(menuClicks, 2);
    frame.DblClickAt(gui::vbLeftButton, 0, 2, 2);  // the second press of a double click
    EXPECT_EQ(menuClicks, 2);
    // A blue frame whose menu never lights still raises MenuClick from its banner.
    Look(8, 1, 80, 100);
    menuClicks = 0;
    const float x = static_cast<float>(frame.PixelWidth() - 5);
    frame.MouseMoveAt(0, 0, x, 50);
    EXPECT_EQ(frame.HoverState(), 0);
    frame.MouseDownAt(gui::vbLeftButton, 0, x, 50);
    EXPECT_EQ(menuClicks, 1);
}

TEST_F(ButFrmTest, MouseMoveRaisedBeforeHover) {
    Look(1, 0, 100, 60, "", true);
    std::vector<int> seen;
    frame.OnMouseMove = [&](int&, int&, float&, float& y) { seen.push_back(frame.HoverState() * 100 + int(y)); };
    frame.MouseMoveAt(0, 0, 50, 5);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], 5);  // raised while still idle
}

TEST_F(ButFrmTest, LeaveDetectionByTimerTick) {
    Look(1, 0, 100, 60, "", true);
    frame.MouseMoveAt(0, 0, 50, 5);
    EXPECT_TRUE(frame.OverTimerRunning());
    probe.Over(frame.Widget(), QPoint(50, 5));
    frame.OverTimerTick();
    EXPECT_EQ(frame.HoverState(), 1);
    // A button placed there: the window under the pointer is the button's.
    gui::Label child(frame);
    child.Move(40 * 15, 0, 20 * 15, 10 * 15);
    frame.OverTimerTick();
    EXPECT_EQ(frame.HoverState(), 0);
    EXPECT_FALSE(frame.OverTimerRunning());
}

TEST_F(ButFrmTest, BorderTypeSetsCaptionColour) {
    frame.SetBorderType(5);
    EXPECT_EQ(frame.TextColor(), 0x000080);
    frame.SetBorderType(1);
    EXPECT_EQ(frame.TextColor(), 0xFFFFFF);
    frame.SetTextColor(0x00FF00);
    frame.SetBorderType(1);
    EXPECT_EQ(frame.TextColor(), 0x00FF00);
}

TEST_F(ButFrmTest, StoredProperties) {
    std::vector<std::string> changed;
    frame.OnPropertyChanged = [&](const std::string& p) { changed.push_back(p); };
    frame.SetSpaceButton(4);
    EXPECT_EQ(frame.SpaceButton(), 4);
    EXPECT_EQ(changed, std::vector<std::string>{"SpaceButton"});

    PropertyStore bag;
    frame.WriteProperties(bag);
    EXPECT_EQ(bag.Read<std::int32_t>("BorderType", std::int32_t{}), 8);
    EXPECT_EQ(bag.Read<std::int32_t>("SpaceButton", std::int32_t{}), 4);
    EXPECT_FALSE(bag.Has("Caption"));      // equal to its default
    EXPECT_FALSE(bag.Has("TextColor"));
    EXPECT_TRUE(bag.Has("Font"));          // always written
    EXPECT_EQ(bag.Read<bool>("SizeControl", bool{}), false);

    Host other;
    ButFrm read(other);
    read.InitProperties();
    PropertyStore stored;
    stored.Write("Caption", std::string("X"));
    stored.Write("MenuDir", std::string("not a number"));  // cannot be read: the field stays
    read.SetMenuDir(2);
    read.ReadProperties(stored);
    EXPECT_EQ(read.BorderType(), 1);   // no key: look 1, while a new frame starts as 8
    EXPECT_EQ(read.Caption(), "X");
    EXPECT_EQ(read.MenuDir(), 2);
    EXPECT_TRUE(read.SizeControl());
    EXPECT_EQ(read.SpaceButton(), 1);
    EXPECT_EQ(read.WidthButton(), 30);
    EXPECT_EQ(read.HeightButton(), 25);
}

TEST_F(ButFrmTest, RunTimeLookChangeLinesUpAndDressesMarkedButtons) {
    frame.SetBorderType(1);
    frame.SetSizeControl(true);
    frame.SetPixelSize(60, 200);
    Button a(frame), b(frame);
    gui::Label text(frame);
    a.InitProperties();
    b.InitProperties();
    a.SetStyle(5);
    b.SetStyle(1);  // a plain face: never dressed
    a.Move(195, 405, 450, 375);
    b.Move(195, 900, 450, 375);
    text.Move(195, 1395, 450, 375);  // not a button, not marked
    frame.SetChildMarked(a, true);
    frame.SetChildMarked(b, true);
    frame.SetMenuDir(1);  // every child to 13 px for look 1
    EXPECT_EQ(a.Left(), 195);
    frame.SetBorderType(8);
    // Look 8, MenuDir 1, no caption: 540 twips wide, children at 2 px from the
    // left, the first at 5 px from the top.
    EXPECT_EQ(frame.Width(), 540);
    EXPECT_EQ(a.Left(), 30);
    EXPECT_EQ(a.Top(), 75);
    EXPECT_EQ(b.Left(), 30);
    EXPECT_EQ(b.Top(), 570);
    EXPECT_EQ(text.Left(), 195);  // unmarked: stays
    EXPECT_EQ(a.Style(), 11);
    EXPECT_EQ(a.BarType(), 4);
    EXPECT_EQ(a.BackColor(), 0xFFE0C0);
    EXPECT_EQ(a.BackOver(), 0xC0E0FF);
    EXPECT_EQ(b.Style(), 1);
    // BannerColor on look 8 dresses again with its own colours.
    frame.SetBannerColor(3);
    EXPECT_EQ(a.BackColor(), 0xFFCAA2);
    EXPECT_EQ(a.BackOver(), 0xFFE0D0);
    // Look 7 takes the banner row plus one for the bar type.
    frame.SetBorderType(7);
    frame.SetBannerColor(6);
    EXPECT_EQ(a.BarType(), 7);
    EXPECT_EQ(a.BackColor(), 0xFFE0C0);
    EXPECT_EQ(a.BackOver(), 0xC0E0FF);
}

TEST_F(ButFrmTest, RunTimeResizeOfBlueFrameFixesOneDimension) {
    Look(8, 1, 80, 100);
    frame.SetPixelSize(90, 150);
    EXPECT_EQ(frame.Width(), 540);
    EXPECT_EQ(frame.PixelHeight(), 150);
}

// The main window works in pixels; its blue frames still take their fixed
// dimension in twips: 540 twips = 36 pixels across a column frame without
// banner, 480 twips = 32 pixels down a row frame without band. The run-time
// arrangement measures in twips too: a look-8 column frame whose buttons
// end at 900 twips grows to 10 px + 900 - 75 = 975 twips = 65 pixels.
TEST(ButFrmOnPixelWindow, BlueFramesKeepTheirTwipsSizesOnAWindowInPixels) {
    gui::Form form;
    form.SetClientSize(9000, 6000);
    form.SetScaleMode(gui::vbPixels);
    ButFrm column(form);
    column.InitProperties();
    column.SetMenuDir(1);
    column.Move(1, 75, 40, 200);
    column.SyncSize();
    EXPECT_EQ(column.Width(), 36);
    EXPECT_EQ(column.PixelWidth(), 36);
    EXPECT_EQ(column.Height(), 200);
    ButFrm row(form);
    row.InitProperties();
    row.SetMenuDir(0);
    row.Move(300, 2, 170, 50);
    row.SyncSize();
    EXPECT_EQ(row.Height(), 32);
    EXPECT_EQ(row.Width(), 170);

    ButFrm sized(form);
    sized.InitProperties();
    sized.SetMenuDir(1);
    sized.SetSizeControl(true);
    sized.Move(100, 75, 40, 20);
    sized.SyncSize();
    Button a(sized), b(sized);
    a.Move(30, 75, 450, 375);
    b.Move(30, 480, 450, 420);
    sized.SetBorderType(8);
    EXPECT_EQ(sized.Width(), 36);
    EXPECT_EQ(sized.Height(), 65);
}

}  // namespace
}  // namespace common
