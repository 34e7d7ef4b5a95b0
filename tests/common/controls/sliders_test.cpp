#include "common/controls/sliders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "platform/gui/form.h"
#include "control_probe.h"

namespace common {
namespace {

class Host : public gui::Form {
public:
    Host() { SetClientSize(6000, 3000); }
};

class XsliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.InitProperties();  // Min 0, Max 1000, LargeValue 100
        s.SetPixelSize(200, s.PixelHeight());
        s.OnChange = [this] { events.push_back("Change"); };
        s.OnScroll = [this] { events.push_back("Scroll"); };
    }
    Host host;
    Xslider s{host};
    std::vector<std::string> events;
};

TEST_F(XsliderTest, Layout) {
    EXPECT_EQ(s.PixelHeight(), 20);
    EXPECT_EQ(s.TravelPx(), 187);
    EXPECT_EQ(s.ThumbBox(), QRect(1, 2, 11, 19));
    EXPECT_EQ(s.TrackBox(), QRect(1, 14, 198, 4));
    s.SetValue(500);
    EXPECT_EQ(s.ThumbBox().left(), 94);  // 93.5 + 1 to the even 94
    EXPECT_EQ(s.FillBox(), QRect(1, 15, 93, 4));
    s.SetPixelSize(10, s.PixelHeight());
    EXPECT_EQ(s.PixelWidth(), 40);
}

// A click on the track pages by LargeValue and rounds to the nearest ten
// (halves to the even ten), within Min..Max.
TEST_F(XsliderTest, TrackClicks) {
    struct Case {
        int from;
        bool right;
        int to;
    };
    const Case cases[] = {{960, true, 1000}, {40, false, 0}, {125, false, 20}, {135, false, 40}, {500, true, 600}};
    for (const Case& c : cases) {
        s.SetValue(c.from);
        const float x = c.right ? 197.0f : 0.5f + 2;
        s.MouseUpAt(gui::vbLeftButton, 0, x, 14);
        EXPECT_EQ(s.Value(), c.to) << c.from;
    }
    // A click on the thumb's own columns of the track does not page.
    s.SetValue(500);
    s.MouseUpAt(gui::vbLeftButton, 0, static_cast<float>(s.ThumbBox().left() + 11), 14);
    EXPECT_EQ(s.Value(), 500);
    EXPECT_EQ(events.size(), 6u);
    // The rounding to ten never passes Max: 995 rounds to the even 1000, kept
    // at 995 (the Value property keeps to Min..Max too).
    s.SetMax(995);
    s.SetValue(900);
    s.MouseUpAt(gui::vbLeftButton, 0, 197, 14);
    EXPECT_EQ(s.Value(), 995);
}

// A click beside the track maps its place onto 0..1000 in steps of ten,
// rounded once, whatever Min and Max are, and is then kept within them.
// On 200 pixels with an 11 pixel thumb: a = nearest(x - 10 - 5.5),
// b = nearest(200 - 20 - 11) = 169, Value = nearest(a x 100 / b) x 10.
TEST_F(XsliderTest, BackgroundClicksMapOntoTensOfAThousand) {
    struct Case {
        float x;
        int min, max;
        int value;
    };
    const Case cases[] = {
        {15.5f, 0, 1000, 0},      // a 0
        {184.5f, 0, 1000, 1000},  // a 169: 100 x 10
        {199, 0, 1000, 1000},     // a = nearest(183.5) = 184: 1090, lowered to Max
        // a 11: 1100 / 169 = 6.509 gives 70 (rounding 65.09 to 65 first and
        // then to ten would give 60).
        {26.5f, 0, 1000, 70},
        // a = nearest(84.5) = 84: 8400 / 169 = 49.7 gives 500, lowered to Max 400.
        {100, 200, 400, 400},
        // a = nearest(-13.5) = -14: -8.28 gives -80, raised to Min 200.
        {2, 200, 400, 200},
        // a = nearest(58.5) = 58: 5800 / 169 = 34.32 gives 340, within 200..400.
        {74, 200, 400, 340},
    };
    for (const Case& c : cases) {
        s.SetMin(0);
        s.SetMax(c.max);
        s.SetMin(c.min);
        s.MouseUpAt(gui::vbLeftButton, 0, c.x, 1);
        EXPECT_EQ(s.Value(), c.value) << c.x;
    }
    EXPECT_EQ(events, std::vector<std::string>(7, "Change"));
}

// The thumb stays under the point where it was grabbed.
TEST_F(XsliderTest, DragKeepsTheGrabPoint) {
    s.SetValue(500);
    const int left = s.ThumbBox().left();
    s.MouseDownAt(gui::vbLeftButton, 0, static_cast<float>(left + 5), 5);
    EXPECT_TRUE(s.Dragging());
    s.MouseMoveAt(gui::vbLeftButton, 0, static_cast<float>(left + 25), 5);
    EXPECT_EQ(s.ThumbBox().left(), left + 20);
    EXPECT_EQ(s.Value(), 604);
    s.MouseMoveAt(gui::vbLeftButton, 0, -400, 5);  // far left: the travel's start
    EXPECT_EQ(s.Value(), 0);
    EXPECT_EQ(s.ThumbBox().left(), 1);
    s.MouseMoveAt(gui::vbLeftButton, 0, 900, 5);
    EXPECT_EQ(s.Value(), 1000);
    s.MouseUpAt(gui::vbLeftButton, 0, 900, 5);
    EXPECT_FALSE(s.Dragging());
    EXPECT_EQ(events, (std::vector<std::string>{"Scroll", "Scroll", "Scroll", "Change"}));
}

TEST_F(XsliderTest, MinAndMaxWrites) {
    s.SetMax(50);
    s.SetMin(50);
    EXPECT_EQ(s.Value(), 50);
    EXPECT_EQ(s.ThumbBox().left(), 1);
    s.MouseDownAt(gui::vbLeftButton, 0, 3, 5);
    s.MouseMoveAt(gui::vbLeftButton, 0, 120, 5);
    EXPECT_EQ(s.Value(), 50);
    s.MouseUpAt(gui::vbLeftButton, 0, 120, 5);

    s.SetMax(1000);
    s.SetMin(300);
    s.SetMax(200);
    EXPECT_EQ(s.Min(), 200);
    EXPECT_EQ(s.Value(), 200);
    s.SetMin(500);
    EXPECT_EQ(s.Max(), 200);
    EXPECT_EQ(s.Value(), 500);
    s.SetMin(-5);
    EXPECT_EQ(s.Min(), 0);
}

TEST_F(XsliderTest, HighlightEndsWhenThePointerLeaves) {
    controls_test::PointerProbe probe;
    probe.Over(s.Widget(), QPoint(5, 5));
    s.MouseMoveAt(0, 0, static_cast<float>(s.ThumbBox().left() + 3), 5);
    EXPECT_FALSE(s.HoverIdle());
    s.TimerTick();
    EXPECT_FALSE(s.HoverIdle());
    probe.Away();
    s.TimerTick();
    EXPECT_TRUE(s.HoverIdle());
    EXPECT_FALSE(s.TimerRunning());
    // Losing the focus also gives the thumb its normal look.
    probe.Over(s.Widget(), QPoint(5, 5));
    s.MouseMoveAt(0, 0, static_cast<float>(s.ThumbBox().left() + 3), 5);
    EXPECT_FALSE(s.HoverIdle());
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(s.Widget(), &out);
    EXPECT_TRUE(s.HoverIdle());
}

class XspaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.InitProperties();  // Min 0, Max 30, band 10..25
        s.SetPixelSize(200, s.PixelHeight());
    }
    Host host;
    Xspace s{host};
};

TEST_F(XspaceTest, ValueKeepsToTheBand) {
    s.SetValue(5);
    EXPECT_EQ(s.Value(), 10);
    s.SetValue(30);
    EXPECT_EQ(s.Value(), 25);
    // A value written before the band is widened stays clamped to the old band.
    s.SetValue(28);
    s.SetLargeValue(30);
    EXPECT_EQ(s.Value(), 25);
}

TEST_F(XspaceTest, HeightFollowsTheCaption) {
    EXPECT_EQ(s.PixelHeight(), 29);
    s.SetCaption("Spacing");
    EXPECT_EQ(s.PixelHeight(), 41);
    EXPECT_EQ(s.ThumbBox().top(), 20);
    EXPECT_EQ(s.Surface().GetPixel(2, 5), 0xBE5A41);
    s.SetCaption("");
    EXPECT_EQ(s.PixelHeight(), 29);
}

// Ticks: Max intervals (at most 50), every fifth labelled with its tick
// index, a blank ahead of the digits, at x - 8 below 10 and x - 6 from 10 on.
// On 200 pixels with a 22 pixel thumb tick i stands at
// x = nearest(12 + 176 i / n).
TEST_F(XspaceTest, TicksAreLabelledWithTheirIndexes) {
    EXPECT_EQ(s.TickCount(), 30);
    ASSERT_EQ(s.TickLabels().size(), 7u);
    EXPECT_EQ(s.TickLabels()[0], std::make_pair(12 - 8, std::string(" 0")));
    // i 5 of 30: x = nearest(12 + 29.33) = 41; i 30: x = 188.
    EXPECT_EQ(s.TickLabels()[1], std::make_pair(41 - 8, std::string(" 5")));
    EXPECT_EQ(s.TickLabels()[6], std::make_pair(188 - 6, std::string(" 30")));
    // Max 80: 50 intervals numbered 0, 5, ... 50; i 10 of 50: x = nearest(12 + 35.2) = 47.
    s.SetMax(80);
    EXPECT_EQ(s.TickCount(), 50);
    ASSERT_EQ(s.TickLabels().size(), 11u);
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(s.TickLabels()[i].second, " " + std::to_string(5 * i));
    EXPECT_EQ(s.TickLabels()[2].first, 47 - 6);
    // The numbers stay tick indexes whatever Min is.
    s.SetMin(20);
    s.SetMax(40);
    EXPECT_EQ(s.TickCount(), 40);
    EXPECT_EQ(s.TickLabels().front().second, " 0");
    EXPECT_EQ(s.TickLabels().back().second, " 40");
}

// A click maps its place onto 0..Max (not Min..Max) and is kept to the band:
// a = nearest(x - 10 - 11), b = nearest(200 - 20 - 22) = 158,
// Value = nearest(a x Max / b).
TEST_F(XspaceTest, ClickMapsOntoZeroToMaxWithinTheBand) {
    int changes = 0;
    s.OnChange = [&] { ++changes; };
    s.SetMin(10);
    s.SetLargeValue(30);
    s.MouseUpAt(gui::vbLeftButton, 0, 100, 3);  // a 79: 79 x 30 / 158 = 15
    EXPECT_EQ(s.Value(), 15);
    s.MouseUpAt(gui::vbLeftButton, 0, 199, 3);  // a 178: 33.8 gives 34, lowered to 30
    EXPECT_EQ(s.Value(), 30);
    s.MouseUpAt(gui::vbLeftButton, 0, 40, 3);   // a 19: 3.6 gives 4, raised to the band's 10
    EXPECT_EQ(s.Value(), 10);
    // The track takes no clicks.
    s.MouseUpAt(gui::vbLeftButton, 0, 20, static_cast<float>(s.TrackBox().top()));
    EXPECT_EQ(s.Value(), 10);
    EXPECT_EQ(changes, 3);
}

// The drag offset is raised to Min, not 0, and lowered to the travel.
// Min 5, Max 30 on 200 pixels: travel 176, 25 / 176 per pixel. Far left the
// offset is 5: nearest(5 + 5 x 25 / 176 = 5.71) = 6, and the thumb sits at
// nearest(1 / 25 x 176 + 1 = 8.04) = 8.
TEST_F(XspaceTest, DragOffsetIsRaisedToMin) {
    s.SetMin(5);
    s.SetSmallValue(5);
    s.SetValue(15);
    const int left = s.ThumbBox().left();
    s.MouseDownAt(gui::vbLeftButton, 0, static_cast<float>(left + 4), 15);
    EXPECT_TRUE(s.BubbleShown());
    s.MouseMoveAt(gui::vbLeftButton, 0, -300, 15);
    EXPECT_EQ(s.Value(), 6);
    EXPECT_EQ(s.ThumbBox().left(), 8);
    EXPECT_EQ(s.BubbleText(), "6");
    EXPECT_EQ(s.BubbleBox().left(), 8 + 13 + 12);
    s.MouseMoveAt(gui::vbLeftButton, 0, 500, 15);
    EXPECT_EQ(s.Value(), 25);  // the band's top
    EXPECT_EQ(s.BubbleBox().left(), s.ThumbBox().left() - 30 + 12);
    s.MouseUpAt(gui::vbLeftButton, 0, 500, 15);
    EXPECT_FALSE(s.BubbleShown());
}

TEST_F(XspaceTest, BandStrip) {
    // travel 176, range 30: band 10..25 from 11 + 58.67 to a width of 88.
    EXPECT_EQ(s.BandBox(), QRect(70, 23, 88, 4));
    s.SetSmallValue(0);
    EXPECT_EQ(s.BandBox(), QRect(0, 23, 11 + 147, 4));
}

TEST_F(XspaceTest, StoredProperties) {
    PropertyStore bag;
    s.WriteProperties(bag);
    ASSERT_EQ(bag.Size(), 1u);  // the value kept to the band: 10
    EXPECT_EQ(bag.Read<std::int32_t>("Value", std::int32_t{}), 10);
    PropertyStore stored;
    stored.Write("Max", std::int32_t{50});
    stored.Write("Caption", std::string("Stirrups"));
    Host other;
    Xspace read(other);
    read.ReadProperties(stored);
    EXPECT_EQ(read.Max(), 50);
    EXPECT_EQ(read.SmallValue(), 10);
    EXPECT_EQ(read.LargeValue(), 25);
    EXPECT_EQ(read.PixelHeight(), 41);
}

// A key on either slider raises KeyDown (its key code), KeyPress (the
// character it types; an arrow types none) and, when released, KeyUp, each
// passed on unchanged; the value does not move. "a" is key code 65 (its
// upper-case letter) typing character 97; the right arrow is key code 39.
TEST(SliderKeys, AKeyOnlyRaisesItsKeyEventsAndLeavesTheValue) {
    Host host;
    Xslider plain(host);
    plain.InitProperties();
    plain.SetValue(500);
    Xspace spacing(host);
    spacing.InitProperties();
    spacing.SetValue(15);
    SliderBase* sliders[] = {&plain, &spacing};
    for (SliderBase* s : sliders) {
        std::vector<std::string> events;
        s->OnKeyDown = [&](int& code, int& shift) {
            events.push_back("KeyDown " + std::to_string(code) + " " + std::to_string(shift));
        };
        s->OnKeyPress = [&](int& ascii) { events.push_back("KeyPress " + std::to_string(ascii)); };
        s->OnKeyUp = [&](int& code, int& shift) {
            events.push_back("KeyUp " + std::to_string(code) + " " + std::to_string(shift));
        };
        bool changed = false;
        s->OnChange = [&] { changed = true; };
        s->OnScroll = [&] { changed = true; };
        const std::int32_t before = s->Value();
        for (const auto& [key, text] : {std::pair<int, QString>{Qt::Key_A, "a"}, {Qt::Key_Right, QString()}}) {
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
            QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
            QCoreApplication::sendEvent(s->Widget(), &down);
            QCoreApplication::sendEvent(s->Widget(), &up);
        }
        EXPECT_EQ(events, (std::vector<std::string>{"KeyDown 65 0", "KeyPress 97", "KeyUp 65 0", "KeyDown 39 0",
                                                    "KeyUp 39 0"}));
        EXPECT_EQ(s->Value(), before);
        EXPECT_FALSE(changed);
    }
}

}  // namespace
}  // namespace common
