// The foundation minimum diameters come from the project's options (line 33)
// into the foundation design, and the dialog's OK puts a changed value back.

#include <gtest/gtest.h>

#include <array>

#include "demo_results.h"
#include "model/settings/options_file.h"
#include "model/settings/options_write.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/design/foundation_design.h"
#include "virmon/rebar_options/foundation_minimum_dialog.h"
#include "virmon/rebar_options/option_values.h"
#include "virmon/startup/project_values.h"

namespace virmon {
namespace {

class FoundationMinimumOptions : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::OpenDemoResults(dir);
        RebarOptionValues = RebarOptionValuesState{};
        FoundationDesign = FoundationDesignState{};
        model::OptionsWrite = model::OptionsWriteState{};
    }
    void TearDown() override { rt::Files.CloseAll(); }
    testing_support::TempFolder dir;
};

// The demo's options line 33 reads 10,10,14,8,60,15: the peripheral beams'
// upstand vertical and horizontal bars at least ø10 and ø10, the tie beams'
// bars ø14 and stirrups ø8, the stirrup legs at most 60 cm apart. Its bar
// table (line 27) reads 8, 10, 12 ... 32.
TEST_F(FoundationMinimumOptions, TheDesignTakesTheOptionsOfLine33) {
    LoadSlabFoundationValues();
    const FoundationDesignOptions& o = FoundationDesign.Options;
    EXPECT_EQ(o.UpstandVerticalDiameter, 10);
    EXPECT_EQ(o.UpstandHorizontalDiameter, 10);
    EXPECT_EQ(o.TieBeamBarDiameter, 14);
    EXPECT_EQ(o.TieBeamStirrupDiameter, 8);
    EXPECT_EQ(o.MaxStirrupLegSpacing, 60);
    // The lists show them: ø10 is entry 2 of 8, 10, 12 ...; ø14 entry 4, ø8 entry 1.
    EXPECT_EQ(FoundationMinimumIndex(0), 1);
    EXPECT_EQ(FoundationMinimumIndex(3), 3);
    EXPECT_EQ(FoundationMinimumIndex(2), 0);
}

// OK with ø16 for the first peripheral value (entry 5: 8, 10, 12, 14, 16)
// and ø12 for the tie beam's stirrup (entry 3): options 33.1 and 33.4 take
// them, the design reads them again after a reload of the project's values.
TEST_F(FoundationMinimumOptions, ChangedValuesGoBackIntoTheOptions) {
    LoadSlabFoundationValues();
    std::array<int, FoundationMinimumCount> shown{};
    for (int i = 0; i < FoundationMinimumCount; ++i) shown[static_cast<std::size_t>(i)] = FoundationMinimumIndex(i);
    shown[0] = 4;
    shown[2] = 2;
    ASSERT_TRUE(ConfirmFoundationMinimums(shown, "60"));
    EXPECT_EQ(model::Options.Value[33][1], 16);
    EXPECT_EQ(model::Options.Value[33][2], 10);
    EXPECT_EQ(model::Options.Value[33][3], 14);
    EXPECT_EQ(model::Options.Value[33][4], 12);
    EXPECT_EQ(model::OptionsWrite.OptionsChanged, 1);
    LoadSlabFoundationValues();
    EXPECT_EQ(FoundationDesign.Options.UpstandVerticalDiameter, 16);
    EXPECT_EQ(FoundationDesign.Options.TieBeamStirrupDiameter, 12);
}

}  // namespace
}  // namespace virmon
