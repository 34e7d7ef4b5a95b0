// The frame strip, the large check box and the progress bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/controls/large_chk.h"
#include "common/controls/prog_bar.h"
#include "common/controls/zov_frm.h"
#include "platform/gui/form.h"
#include "control_probe.h"

namespace common {
namespace {

class Host : public gui::Form {
public:
    Host() { SetClientSize(9000, 6000); }
};

gui::Color Shadow() { return gui::TranslateColor(gui::vbButtonShadow); }

// ---- ZovFrm --------------------------------------------------------------------

TEST(ZovFrmTest, BorderWithoutCaptionAndMinimumSize) {
    Host host;
    ZovFrm f(host);
    f.InitProperties();
    f.SetPixelSize(100, 60);
    EXPECT_FALSE(f.CaptionShown());
    gui::Picture& p = f.Surface();
    EXPECT_EQ(p.GetPixel(0, 30), 0xFFFFFF);
    EXPECT_EQ(p.GetPixel(1, 30), Shadow());
    EXPECT_EQ(p.GetPixel(99, 30), Shadow());
    EXPECT_EQ(p.GetPixel(98, 30), 0xFFFFFF);
    EXPECT_EQ(p.GetPixel(50, 59), Shadow());
    EXPECT_EQ(p.GetPixel(50, 58), 0xFFFFFF);
    EXPECT_EQ(p.GetPixel(50, 5), gui::TranslateColor(gui::vbButtonFace));
    f.SetPixelSize(10, 5);
    EXPECT_EQ(f.PixelWidth(), 20);
    EXPECT_EQ(f.PixelHeight(), 20);
}

// The main window works in pixels: its note box keeps the 20-pixel minimum
// and a size above it, not 20 x 15 = 300 of the window's units.
TEST(ZovFrmTest, MinimumSizeOnAWindowInPixels) {
    Host host;
    host.SetScaleMode(gui::vbPixels);
    ZovFrm f(host);
    f.InitProperties();
    f.Move(10, 10, 120, 45);
    f.SyncSize();
    EXPECT_EQ(f.Width(), 120);
    EXPECT_EQ(f.Height(), 45);
    EXPECT_EQ(f.PixelWidth(), 120);
    f.Move(10, 10, 10, 5);
    f.SyncSize();
    EXPECT_EQ(f.Width(), 20);
    EXPECT_EQ(f.Height(), 20);
}

TEST(ZovFrmTest, CaptionBarAndPointer) {
    Host host;
    ZovFrm f(host);
    f.SetPixelSize(200, 100);
    f.SetCaption("COPPIED MEMBERS");
    ASSERT_TRUE(f.CaptionShown());
    EXPECT_EQ(f.BarWidth(), 198);
    EXPECT_NE(f.Surface().GetPixel(150, 10), gui::TranslateColor(gui::vbButtonFace));  // the bar
    std::vector<std::string> events;
    f.OnMouseDown = [&](int& b, int&, float& x, float& y) {
        events.push_back("down" + std::to_string(b) + "@" + std::to_string(int(x)) + "," + std::to_string(int(y)));
    };
    f.OnMouseUp = [&](int& b, int&, float&, float&) { events.push_back("up" + std::to_string(b)); };
    const QRect label = f.CaptionLabelBox();
    f.MouseDownAt(gui::vbLeftButton, 0, static_cast<float>(label.left() + 3), static_cast<float>(label.top() + 2));
    f.MouseDownAt(gui::vbRightButton, 0, 100, 60);
    f.MouseUpAt(gui::vbRightButton, 0, 100, 60);
    f.MouseUpAt(gui::vbLeftButton, 0, 100, 60);
    f.MouseDownAt(gui::vbLeftButton, 0, 100, 60);
    EXPECT_EQ(events, (std::vector<std::string>{"down1@3,2", "up2", "down1@100,60"}));
    PropertyStore bag;
    f.WriteProperties(bag);
    EXPECT_EQ(bag.Read<std::string>("Caption", std::string{}), "COPPIED MEMBERS");
}

// ---- LargeChk ----------------------------------------------------------------------

class LargeChkTest : public ::testing::Test {
protected:
    void SetUp() override {
        box.InitProperties();
        box.OnClick = [this] { events.push_back("Click"); };
        box.OnMouseUp = [this](int&, int&, float&, float&) { events.push_back("MouseUp"); };
        box.OnChange = [this] { events.push_back("Change"); };
    }
    Host host;
    LargeChk box{host};
    controls_test::PointerProbe probe;
    std::vector<std::string> events;
};

TEST_F(LargeChkTest, NarrowShowsOnlyThePicture) {
    box.SetPixelSize(28, 28);
    EXPECT_FALSE(box.CaptionShown());
    EXPECT_EQ(box.ToolTipText(), "LargeChk");
    box.SetPixelSize(10, 10);
    EXPECT_EQ(box.PixelWidth(), 28);
    EXPECT_EQ(box.PixelHeight(), 28);
}

TEST_F(LargeChkTest, WideShowsTheWrappedCaption) {
    box.SetPixelSize(200, 28);
    box.SetCaption("R/C bar arrangement On/Off");
    ASSERT_TRUE(box.CaptionShown());
    EXPECT_EQ(box.CaptionBox().left(), 30);
    EXPECT_EQ(box.CaptionBox().width(), 170);
    EXPECT_LE(box.CaptionBox().height(), 28);
    EXPECT_EQ(box.ToolTipText(), "");
    // A caption taller than the control is cut to its height, from the top.
    box.SetCaption("a very long caption that wraps over many lines of this narrow check box and more and more");
    box.SetPixelSize(60, 28);
    EXPECT_EQ(box.CaptionBox().top(), 0);
    EXPECT_EQ(box.CaptionBox().height(), 28);
}

// One release toggles Value once, wherever on the control it lands (also on
// its surface outside the picture and the caption).
TEST_F(LargeChkTest, ClickTogglesOnce) {
    box.SetPixelSize(200, 28);
    box.SetCaption("On");
    box.MouseUpAt(gui::vbLeftButton, 0, 150, 3);
    EXPECT_TRUE(box.Value());
    EXPECT_EQ(events, (std::vector<std::string>{"Click", "MouseUp"}));
    box.MouseUpAt(gui::vbLeftButton, 0, 10, 10);
    EXPECT_FALSE(box.Value());
    box.MouseUpAt(gui::vbRightButton, 0, 10, 10);
    EXPECT_FALSE(box.Value());
    EXPECT_EQ(events.size(), 4u);
    events.clear();
    box.SetValue(true);
    EXPECT_EQ(events, std::vector<std::string>{"Change"});
}

TEST_F(LargeChkTest, PicturesAndCaptionColours) {
    box.SetPixelSize(200, 28);
    EXPECT_EQ(box.CheckPicture(), 0);
    EXPECT_EQ(box.CaptionColour(), 0x800000);
    probe.Over(box.Widget(), QPoint(5, 5));
    box.MouseMoveAt(0, 0, 5, 5);
    EXPECT_EQ(box.CheckPicture(), 1);
    EXPECT_EQ(box.CaptionColour(), 0xFF8080);
    EXPECT_TRUE(box.TimerRunning());
    box.MouseUpAt(gui::vbLeftButton, 0, 5, 5);
    EXPECT_EQ(box.CheckPicture(), 3);
    EXPECT_EQ(box.CaptionColour(), 0x80);
    // The pointer leaves: one tick brings the resting look back.
    probe.Away();
    box.TimerTick();
    EXPECT_EQ(box.CheckPicture(), 2);
    EXPECT_FALSE(box.TimerRunning());
    box.SetValue(false);
    box.SetEnabled(false);
    EXPECT_EQ(box.CaptionColour(), 0x808080);
    box.SetValue(true);
    EXPECT_EQ(box.CaptionColour(), 0x808080);
    EXPECT_FALSE(box.Widget()->isEnabled());
    // The picture drawn is the one of the state.
    const QRect pic = box.PictureBox();
    EXPECT_EQ(box.Surface().Image().copy(pic), LargeCheckPictures()[2].convertToFormat(QImage::Format_RGB32));
}

TEST_F(LargeChkTest, StoredProperties) {
    PropertyStore bag;
    box.SetCaption("");
    box.WriteProperties(bag);
    EXPECT_FALSE(bag.Has("Caption"));
    EXPECT_EQ(bag.Read<bool>("Enabled", bool{}), true);  // always written
    EXPECT_TRUE(bag.Has("Font"));
    PropertyStore stored;
    stored.Write("Value", true);
    stored.Write("Enabled", false);
    Host other;
    LargeChk read(other);
    read.ReadProperties(stored);
    EXPECT_TRUE(read.Value());
    EXPECT_FALSE(read.Widget()->isEnabled());
    EXPECT_EQ(read.Caption(), "");
}

// ---- ProgBar -----------------------------------------------------------------------

TEST(ProgBarTest, BarTextAndRows) {
    Host host;
    ProgBar bar(host);
    bar.SetPixelSize(202, bar.PixelHeight());
    EXPECT_EQ(bar.PixelHeight(), 14);
    bar.SetValue(0.7);
    EXPECT_EQ(bar.LabelText(), "%70");
    gui::Picture& p = bar.Surface();
    EXPECT_EQ(p.GetPixel(1, 1), ProgBar::SchemeColour(0, 1));
    EXPECT_EQ(p.GetPixel(140, 12), ProgBar::SchemeColour(0, 12));
    EXPECT_NE(p.GetPixel(142, 12), ProgBar::SchemeColour(0, 12));
    EXPECT_EQ(p.GetPixel(0, 0), 0x783C28);
    EXPECT_EQ(p.GetPixel(201, 13), 0x783C28);
    EXPECT_EQ(bar.LabelColour(), 0x800000);

    bar.SetValue(1.5);
    EXPECT_EQ(bar.LabelText(), "%100");
    EXPECT_EQ(p.GetPixel(199, 6), ProgBar::SchemeColour(0, 6));
    EXPECT_EQ(bar.Value(), 1);
    bar.SetValue(-0.2);
    EXPECT_EQ(bar.LabelText(), "");
    EXPECT_EQ(p.GetPixel(5, 6), 0xDADADA);  // the empty trough
    EXPECT_EQ(bar.Value(), 0);
    bar.SetValue(0.125);
    EXPECT_EQ(bar.LabelText(), "%12");  // 12.5 goes to the even 12
    bar.SetColorNo(3);
    EXPECT_EQ(bar.LabelColour(), 0xFFFFFF);
    EXPECT_EQ(p.GetPixel(5, 1), 0xF39F00);
}

TEST(ProgBarTest, ThinVariantAndUnchangedWrites) {
    Host host;
    ProgBar bar(host);
    bar.SetPixelSize(20, bar.PixelHeight());
    EXPECT_EQ(bar.PixelWidth(), 50);
    bar.SetColorNo(1);
    bar.SetThinTyp(1);
    EXPECT_EQ(bar.PixelHeight(), 8);
    bar.SetValue(0.5);
    EXPECT_EQ(bar.LabelText(), "");
    gui::Picture& p = bar.Surface();
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(p.GetPixel(5, n), ProgBar::SchemeColour(1, 2 * n - 1)) << n;
    std::vector<std::string> changed;
    bar.OnPropertyChanged = [&](const std::string& name) { changed.push_back(name); };
    bar.SetValue(0.5);
    EXPECT_TRUE(changed.empty());
    bar.SetValue(0.6);
    EXPECT_EQ(changed, std::vector<std::string>{"Value"});
    PropertyStore stored;
    stored.Write("ColorNo", std::int32_t{9});
    stored.Write("ThinTyp", std::int32_t{4});
    bar.ReadProperties(stored);
    EXPECT_EQ(bar.ColorNo(), 5);
    EXPECT_EQ(bar.ThinTyp(), 1);
}

// A run moves the bar once a member; a step that changes nothing drawn is
// not drawn again, and the bar shows what a single write of the value shows.
TEST(ProgBarTest, SmallStepsShowWhatOneWriteShows) {
    Host host;
    ProgBar stepped(host);
    ProgBar direct(host);
    stepped.SetPixelSize(175, stepped.PixelHeight());
    direct.SetPixelSize(175, direct.PixelHeight());
    const int n = 26017;
    for (int i = 0; i <= n; ++i) {
        stepped.SetValue(static_cast<double>(i) / n);
        if (i % 997 != 0 && i != n) continue;
        direct.SetValue(static_cast<double>(i) / n);
        EXPECT_EQ(stepped.LabelText(), direct.LabelText()) << i;
        for (int y = 0; y < direct.PixelHeight(); ++y) {
            for (int x = 0; x < direct.PixelWidth(); ++x) {
                ASSERT_EQ(stepped.Surface().GetPixel(x, y), direct.Surface().GetPixel(x, y)) << i << " at " << x << "," << y;
            }
        }
    }
    EXPECT_DOUBLE_EQ(stepped.Value(), 1.0);
}

// The bar keeps its empty trough between redraws: drawn again at a value,
// after other values, a new width and the thin variant, it shows what a
// bar drawn once at that value shows.
TEST(ProgBarTest, AKeptTroughDrawsAsAFirstDrawing) {
    Host host;
    ProgBar bar(host);
    bar.SetPixelSize(175, bar.PixelHeight());
    const auto same = [&](double value, int width, bool thin) {
        ProgBar once(host);
        once.SetPixelSize(width, once.PixelHeight());
        if (thin) once.SetThinTyp(1);
        once.SetValue(value);
        ASSERT_EQ(bar.PixelWidth(), once.PixelWidth());
        ASSERT_EQ(bar.PixelHeight(), once.PixelHeight());
        for (int y = 0; y < once.PixelHeight(); ++y)
            for (int x = 0; x < once.PixelWidth(); ++x)
                ASSERT_EQ(bar.Surface().GetPixel(x, y), once.Surface().GetPixel(x, y)) << value << " at " << x << "," << y;
    };
    bar.SetValue(0.2);
    bar.SetValue(0.63);
    same(0.63, 175, false);
    bar.SetValue(0.1);
    same(0.1, 175, false);
    bar.SetPixelSize(120, bar.PixelHeight());
    bar.SetValue(0.9);
    same(0.9, 120, false);
    bar.SetThinTyp(1);
    bar.SetValue(0.45);
    same(0.45, 120, true);
}

}  // namespace
}  // namespace common
