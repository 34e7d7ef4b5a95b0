// The bars of a slab steel area, from the worked cases of the bar choice.

#include <gtest/gtest.h>

#include <initializer_list>

#include "model/libraries/libraries.h"
#include "virmon/design/slab_design.h"
#include "virmon/shells/slab_bar_choice.h"

namespace virmon {
namespace {

class SlabBarChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedLib = model::BarLibraries;
        savedOptions = SlabDesign.Options;
        SlabDesign.Options.MinMainDiameter = 0;
        SlabDesign.Options.MinBarSpacing = 10;
    }
    void TearDown() override {
        model::BarLibraries = savedLib;
        SlabDesign.Options = savedOptions;
    }
    static void Diameters(std::initializer_list<float> d) {
        int i = 0;
        for (float v : d) model::BarLibraries.BarTable[1][++i] = v;
        model::BarLibraries.BarGroupCount[1] = i;
    }
    model::BarLibraryState savedLib;
    SlabDesignOptions savedOptions;
};

TEST_F(SlabBarChoiceTest, WorkedCases) {
    struct Case {
        std::initializer_list<float> diameters;
        double As, t, smax, minDiameter;
        double d, s;
    };
    const Case cases[] = {
        {{8, 10, 12, 14}, 3.0, 12, 0, 0, 8, 16},    // 16 stays under 33 and 18, not below 12 or 10
        {{8, 10, 12, 14}, 10.0, 12, 0, 0, 14, 10},  // 5, 7, 11 all below 1.5 d: the last at 10 cm
        {{10, 12, 14}, 2.0, 8, 0, 0, 14, 10},       // every spacing cut to 12 cm
        {{8, 10, 12, 14}, 1.0, 12, 20, 0, 8, 20},   // 50 > 20: the largest spacing
        {{8, 10, 12, 14}, 3.0, 12, 0, 16, 14, 10},  // no diameter reaches the least one
        {{8, 10, 12, 14}, 0.0, 12, 0, 0, 0, 0},     // no area, no bars
        {{8, 10, 12, 14}, 0.5, 40, 0, 0, 8, 33},    // 100 cm cut to 33
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.As);
        Diameters(c.diameters);
        SlabDesign.Options.MinMainDiameter = c.minDiameter;
        double d = -1, s = -1;
        ChooseBarsForArea(c.As, d, s, c.t, c.smax);
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(s, c.s);
    }
}

TEST_F(SlabBarChoiceTest, TheThicknessCutIsNotRoundedAgain) {
    // 8 mm at 1.5 · 11 = 16.5 cm.
    Diameters({8, 10});
    double d = 0, s = 0;
    ChooseBarsForArea(2.0, d, s, 11, 0);
    EXPECT_EQ(d, 8);
    EXPECT_DOUBLE_EQ(s, 16.5);
}

}  // namespace
}  // namespace virmon
