/*
 * Drives the VScroll control on a bare form by calling its mouse handlers and RepeatTick directly,
 * so no test waits for real time. A press picks the part under the pointer and sets the repeat
 * interval, ticks then move the value, and release ends the repetition. Drawing is checked through
 * single pixels of the bar's surface, in column 8. The remaining tests cover default values,
 * stored properties and the focus event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dralip/engine/print_scroll_bar.h"
#include "platform/gui/form.h"

namespace dralip::test {
namespace {

// Heights are in twips, 15 to a pixel, so 3000 gives a 200-pixel bar. LayOut follows Move, since
// the thumb's place depends on the height.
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

TEST(VScrollTest, StoredPropertiesLeaveOutTheirDefaults) {
    Host host(3000);
    common::PropertyStore bag;
    host.bar.WriteProperties(bag);
    EXPECT_EQ(bag.Size(), 0u);   // every value its default: nothing stored
    Host loaded(3000);
    // A Max of 40 shows that reading an empty store puts the defaults back instead of leaving the
    // current values.
    loaded.bar.SetMax(40);
    loaded.bar.ReadProperties(bag);
    EXPECT_EQ(loaded.bar.Max(), 255);
    EXPECT_EQ(loaded.bar.LargeChange(), 10);
    host.bar.SetMax(32767);
    // 300 lies beyond the default Max of 255, so Max is raised first.
    host.bar.SetValue(300);
    host.bar.WriteProperties(bag);
    EXPECT_EQ(bag.Keys(), (std::vector<std::string>{"Max", "Value"}));
    EXPECT_EQ(bag.Read<std::int32_t>("Max", 0), 32767);
    loaded.bar.ReadProperties(bag);
    EXPECT_EQ(loaded.bar.Max(), 32767);
    EXPECT_EQ(loaded.bar.Value(), 300);
}

TEST(VScrollTest, FocusIsReported) {
    Host host(3000);
    int focused = 0;
    host.bar.Focused = [&] { ++focused; };
    host.bar.OnGotFocus();
    EXPECT_EQ(focused, 1);
}

// A 200-pixel bar with Max 255 and LargeChange 10: the thumb is 10 pixels
// (10 / 265 x 166 = 6.3, at least 10) with its top at 156 / 255 x Value + 17:
// 17 at 0, 139.4 -> 139 at 200, 78.2 -> 78 at 100. The track part last under
// the pointer keeps its highlight when Value moves the thumb to 78: below it
// y = 88..182, above it 17..77.
TEST(VScrollTest, ANewValueKeepsTheHoveredTrackPartHighlighted) {
    struct Case {
        long before;
        double pointer;   // under the track below (thumb at 17) or above (thumb at 139)
        int highlighted, plain;
    } cases[] = {{0, 150, 120, 40}, {200, 40, 40, 120}};
    for (const Case& c : cases) {
        Host host(3000);
        host.bar.SetValue(c.before);
        host.bar.MouseMove(0, c.pointer);
        host.bar.SetValue(100);
        // The rows sampled below belong to the intended track parts only with the thumb at 78.
        ASSERT_EQ(host.bar.ThumbTop(), 78);
        gui::Picture& p = host.bar.Surface();
        EXPECT_EQ(p.GetPixel(8, c.highlighted), VScroll::TrackHighlight) << c.before;
        EXPECT_EQ(p.GetPixel(8, c.plain), gui::RGB(238, 238, 238)) << c.before;
    }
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
    // Going from 0 to 5 takes five steps, so Change is also raised at least once without a new
    // value.
    EXPECT_GT(changes, 5);
    host.bar.MouseUp();
    // The timer's state is checked after one tick following the release; the next tick then shows
    // that the value no longer moves.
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
    // Three steps lead from 6 to 3; the other ticks press against Min.
    for (int i = 0; i < 10; ++i) host.bar.RepeatTick();
    EXPECT_EQ(host.bar.Value(), 3);
}

TEST(VScrollTest, PagingBelowTheThumbStepsAtOnceThenUntilTheThumbReachesThePointer) {
    Host host(3000);
    host.bar.SetMax(100);
    // A point 60 pixels below the thumb, in part 5, the track under it.
    const double y = host.bar.ThumbTop() + host.bar.ThumbHeight() + 60;
    ASSERT_EQ(host.bar.PartAt(y), 5);
    host.bar.MouseDown(1, y);
    EXPECT_EQ(host.bar.Value(), 10);
    // Paging repeats every 200 ms, half as often as the arrows with their 100 ms.
    EXPECT_EQ(host.bar.RepeatTimer().Interval(), 200);
    // The bound of 30 makes a timer that never stops fail the next check instead of looping
    // forever.
    for (int i = 0; i < 30 && host.bar.RepeatTimer().Enabled(); ++i) host.bar.RepeatTick();
    EXPECT_FALSE(host.bar.RepeatTimer().Enabled());
    EXPECT_LE(host.bar.ThumbTop(), y);
    EXPECT_GE(host.bar.ThumbTop() + host.bar.ThumbHeight(), y);
    // Paging ended because the thumb reached the pointer, not because the value ran into Max.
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
    // Finding the thumb's colour in the same column of a tall bar proves that the search above
    // looks for the right colour.
    EXPECT_EQ(tallImage.pixel(8, tall.bar.ThumbTop() + 3), gui::ToQColor(VScroll::BarColor(0, 7)).rgb());
}

}  // namespace
}  // namespace dralip::test
