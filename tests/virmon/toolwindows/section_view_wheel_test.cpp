// The wheel zoom of a section picture about the pointer.

#include <gtest/gtest.h>

#include "virmon/toolwindows/section_view_wheel.h"

namespace virmon {
namespace {

TEST(SectionViewWheel, ScaleSteps) {
    struct Case {
        float scale;
        int delta, direction, kind, type;
        bool acts;
        float result;
    } cases[] = {
        {4, 120, 1, 3, 1, false, 4},        // a rectangular column: nothing
        {4, 120, 1, 3, 2, false, 4},        // circular: nothing
        {4, 120, 1, 2, 4, false, 4},        // not a column
        {4, 0, 1, 3, 4, false, 4},          // no notch
        {0, 120, 1, 3, 4, false, 0},        // no scale
        {4, 120, 1, 3, 4, true, 4 / 1.5f},  // away from the user: zoom out
        {4, -120, 1, 3, 4, true, 6},        // towards the user: zoom in
        {40, -120, 1, 3, 4, true, 50},      // 60 is cut to 50
        {0.12f, 120, 1, 3, 4, true, 0.1f},  // 0.08 is raised to 0.1
        {4, 120, -1, 3, 4, true, 6},        // a negative wheel direction swaps
    };
    for (const Case& k : cases) {
        SectionView v{10, 20, k.scale};
        int delta = k.delta;
        EXPECT_EQ(ZoomSectionView(v, delta, 100, 80, k.direction, k.kind, k.type), k.acts) << k.scale << " " << k.delta;
        EXPECT_FLOAT_EQ(v.Scale, k.result) << k.scale << " " << k.delta;
    }
}

TEST(SectionViewWheel, ThePointUnderThePointerStays) {
    SectionView v{10, 20, 4};
    int delta = -120;
    const double mx = (100 - v.OriginX) / v.Scale, my = (80 - v.OriginY) / v.Scale;
    ASSERT_TRUE(ZoomSectionView(v, delta, 100, 80, -1, 3, 3));
    EXPECT_EQ(delta, 120);  // given back as used
    EXPECT_NEAR(v.OriginX + v.Scale * mx, 100, 1e-4);
    EXPECT_NEAR(v.OriginY + v.Scale * my, 80, 1e-4);
}

}  // namespace
}  // namespace virmon
