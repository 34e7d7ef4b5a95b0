#include <gtest/gtest.h>

#include "dralip/engine/print_scroll_bar.h"
#include "platform/gui/form.h"

namespace dralip::test {
namespace {

class Host : public gui::Form {
public:
    explicit Host(double height) : bar(*this) {
        SetClientSize(3000, 4000);
        bar.Move(0, 0, 255, height);
        bar.LayOut();
    }
    VScroll bar;
};

TEST(VScrollTest, DefaultsOfThePrintingProgram) {
    Host host(3000);
    EXPECT_EQ(host.bar.Max(), 255);
    EXPECT_EQ(host.bar.LargeChange(), 10);
    EXPECT_EQ(host.bar.SmallChange(), 1);
    EXPECT_EQ(host.bar.Width(), 255);
    EXPECT_TRUE(host.bar.RepeatTimer().Enabled());
    EXPECT_EQ(host.bar.RepeatTimer().Interval(), 100);
    EXPECT_EQ(VScroll::BarColor(1, 0), gui::RGB(60, 127, 177));
}

TEST(VScrollTest, HoldingTheDownArrowStepsToMaxAndStopsAfterRelease) {
    Host host(3000);
    host.bar.SetMax(5);
    int changes = 0;
    host.bar.Change = [&] { ++changes; };
    const double downArrow = host.bar.ScaleHeight() - 5;
    host.bar.MouseDown(1, downArrow);
    EXPECT_EQ(host.bar.RepeatTimer().Interval(), 100);
    for (int i = 0; i < 8; ++i) host.bar.RepeatTick();
    EXPECT_EQ(host.bar.Value(), 5);
    EXPECT_GT(changes, 5);
    host.bar.MouseUp();
    host.bar.RepeatTick();
    EXPECT_FALSE(host.bar.RepeatTimer().Enabled());
    host.bar.RepeatTick();
    EXPECT_EQ(host.bar.Value(), 5);
}

TEST(VScrollTest, HoldingTheUpArrowStopsAtMinAboveZero) {
    Host host(3000);
    host.bar.SetMin(3);
    host.bar.SetValue(6);
    host.bar.MouseDown(1, 5);
    for (int i = 0; i < 10; ++i) host.bar.RepeatTick();
    EXPECT_EQ(host.bar.Value(), 3);
}

TEST(VScrollTest, PagingBelowTheThumbStepsAtOnceThenUntilTheThumbReachesThePointer) {
    Host host(3000);
    host.bar.SetMax(100);
    const double y = host.bar.ThumbTop() + host.bar.ThumbHeight() + 60;
    ASSERT_EQ(host.bar.PartAt(y), 5);
    host.bar.MouseDown(1, y);
    EXPECT_EQ(host.bar.Value(), 10);
    EXPECT_EQ(host.bar.RepeatTimer().Interval(), 200);
    for (int i = 0; i < 30 && host.bar.RepeatTimer().Enabled(); ++i) host.bar.RepeatTick();
    EXPECT_FALSE(host.bar.RepeatTimer().Enabled());
    EXPECT_LE(host.bar.ThumbTop(), y);
    EXPECT_GE(host.bar.ThumbTop() + host.bar.ThumbHeight(), y);
    EXPECT_LT(host.bar.Value(), 100);
}

TEST(VScrollTest, AShortBarDrawsNoThumb) {
    Host host(600);   // 40 pixels, below 705 twips
    const QImage image = host.bar.Surface().Image();
    bool thumb = false;
    for (int y = 0; y < image.height(); ++y)
        thumb |= image.pixel(8, y) == gui::ToQColor(VScroll::BarColor(0, 7)).rgb();
    EXPECT_FALSE(thumb);
    Host tall(3000);
    const QImage tallImage = tall.bar.Surface().Image();
    EXPECT_EQ(tallImage.pixel(8, tall.bar.ThumbTop() + 3), gui::ToQColor(VScroll::BarColor(0, 7)).rgb());
}

}  // namespace
}  // namespace dralip::test
