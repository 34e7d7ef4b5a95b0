/*
 * Drives HoverHelpPicture tick by tick, as a timer would, and checks the fading help picture it
 * shows for the control under the pointer. The port tells which widget is under the pointer and
 * records pictures, opacities and positions; the fade itself lives in the global HelpHover state
 * between ticks. That state holds raw pointers to the fixture's widgets, so it is filled in SetUp
 * and emptied in TearDown.
 */
#include "common/ui/help_picture.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "common/ui/viewer_port.h"

namespace common {
namespace {

class HelpPort : public ViewerPort {
public:
    QPoint pointer{100, 200};
    const QWidget* under = nullptr;
    std::vector<int> shownPictures, opacities;
    int hidden = 0;
    QPoint placed;
    std::vector<std::string> written;

    QPoint PointerPosPx() const override { return pointer; }
    // Ignores the point, so a test picks the widget without placing any window.
    const QWidget* WindowAtPx(QPoint) const override { return under; }
    void ShowHelpPicture(std::int32_t picture) override { shownPictures.push_back(picture); }
    void SetHelpOpacity(std::int32_t alpha) override { opacities.push_back(alpha); }
    void MoveHelpWindow(std::int32_t x, std::int32_t y) override { placed = QPoint(x, y); }
    void HideHelpWindow() override { ++hidden; }
    void WriteOnHelpPicture(std::int32_t picture, std::int32_t x, std::int32_t y, std::int32_t colour,
                            const std::string& text, bool bold, double size) override {
        // Both notes share the picture, place, colour and size, so these are checked on each call
        // and just the text is kept.
        EXPECT_EQ(picture, 34);
        EXPECT_EQ(x, 44);
        EXPECT_EQ(y, 210);
        EXPECT_EQ(colour, 15);
        EXPECT_FALSE(bold);
        EXPECT_EQ(size, 10);
        written.push_back(text);
    }
};

class HelpPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        HelpHover = HelpHoverState{};
        SetViewerPort(&port);
        HelpHover.HelpHoverControl[1] = &a;
        HelpHover.HelpHoverPicture[1] = 3;
        HelpHover.HelpHoverControl[2] = &b;
        HelpHover.HelpHoverPicture[2] = 4;
    }
    void TearDown() override {
        SetViewerPort(nullptr);
        HelpHover = HelpHoverState{};
    }
    HelpPort port;
    QWidget a, b, other;
};

TEST_F(HelpPictureTest, FadesInAndOut) {
    port.under = &a;
    // The opacity starts at 5 and grows by 10 a tick: 5 + 25 x 10 = 255 on tick 26, and the last
    // four ticks set nothing.
    for (int tick = 0; tick < 30; ++tick) HoverHelpPicture();
    EXPECT_EQ(port.shownPictures, (std::vector<int>{3}));
    ASSERT_GE(port.opacities.size(), 26u);
    EXPECT_EQ(port.opacities[0], 5);
    EXPECT_EQ(port.opacities[1], 15);
    EXPECT_EQ(port.opacities[24], 245);
    EXPECT_EQ(port.opacities[25], 255);
    EXPECT_EQ(port.opacities.size(), 26u);  // stays at 255
    // The window stands off the pointer by (15, 20): 100 + 15 and 200 + 20.
    EXPECT_EQ(port.placed, QPoint(115, 220));
    // This is the row in the hover table, not the picture number 3; 0 means no control.
    EXPECT_EQ(HelpHover.HelpHoverLast, 1);

    port.under = &other;
    int ticks = 0;
    // The limit of 100 ends the loop if the picture is never hidden.
    while (port.hidden == 0 && ticks < 100) {
        HoverHelpPicture();
        ++ticks;
    }
    EXPECT_EQ(ticks, 26);
    EXPECT_EQ(HelpHover.HelpHoverAlpha, 0);
    EXPECT_EQ(HelpHover.HelpHoverLast, 0);
    // Once hidden, a further tick must not hide the window again.
    HoverHelpPicture();
    EXPECT_EQ(port.hidden, 1);
}

TEST_F(HelpPictureTest, AnotherControlShowsItsPictureAtOnce) {
    port.under = &a;
    HoverHelpPicture();
    HoverHelpPicture();
    port.under = &b;
    HoverHelpPicture();
    EXPECT_EQ(port.shownPictures, (std::vector<int>{3, 4}));
    // The two ticks on the first control had reached 15; the new picture starts over at 5 without
    // fading the old one out.
    EXPECT_EQ(HelpHover.HelpHoverAlpha, 5);
    EXPECT_EQ(HelpHover.HelpHoverLast, 2);
}

TEST_F(HelpPictureTest, EmptyTableShowsNothing) {
    HelpHover = HelpHoverState{};
    port.under = &a;
    HoverHelpPicture();
    EXPECT_TRUE(port.shownPictures.empty());
    EXPECT_EQ(HelpHover.HelpHoverLast, 0);
}

TEST_F(HelpPictureTest, RatioNote) {
    MarkRatioOnHelpPicture(1);
    MarkRatioOnHelpPicture(2);
    // Argument 3 has no note, so two texts are expected from three calls.
    MarkRatioOnHelpPicture(3);
    EXPECT_EQ(port.written, (std::vector<std::string>{"0.2", "0.3"}));
}

}  // namespace
}  // namespace common
