// The three option dialogs of the rebar selection: the beam stirrup option,
// the slab montage option and the foundation minimum diameters; what their
// OK stores, what it counts as a change and the rules of their boxes.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "common/helpers/language_state.h"
#include "model/settings/options_file.h"
#include "model/settings/options_write.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/clock.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "virmon/design/design_services.h"
#include "virmon/design/foundation_design.h"
#include "virmon/design/slab_design.h"
#include "virmon/rebar_options/bar_choice.h"
#include "virmon/rebar_options/foundation_minimum_dialog.h"
#include "virmon/rebar_options/option_values.h"
#include "virmon/rebar_options/slab_montage_dialog.h"
#include "virmon/rebar_options/stirrup_option_dialog.h"
#include "support/environment.h"

namespace virmon {
namespace {

using model::Settings;

std::string Stored(const char* key) { return rt::GetSetting(model::SettingsApp, "VIRMON", key, "(none)"); }

class OptionDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.SubFolder("settings").c_str());
        Settings = model::ViewerSettings{};
        model::Options = model::OptionsState{};
        model::OptionsWrite = model::OptionsWriteState{};
        RebarSelection = RebarSelectionState{};
        RebarOptionValues = RebarOptionValuesState{};
        SlabDesign = SlabDesignState{};
        FoundationDesign = FoundationDesignState{};
        common::Language = common::LanguageState{};
        for (int p = 1; p <= 13; ++p) model::Options.BarDiameters[p] = static_cast<float>(4 + 2 * p);
    }
    void TearDown() override { testing_support::ClearEnvironment("ZOV_SETTINGS_DIR"); }
    testing_support::TempFolder dir;
};

TEST_F(OptionDialogsTest, SecondStirrupSwitchesStayARunEndingAtTwelve) {
    struct Case {
        std::array<int, 3> boxes;  // after the click on box i
        int i;
        std::array<int, 3> run;
    } cases[] = {
        {{1, 0, 0}, 0, {1, 1, 1}},  // ticking 8 ticks 10 and 12
        {{1, 1, 0}, 2, {0, 0, 0}},  // unticking 12 unticks 8 and 10
        {{1, 0, 1}, 1, {0, 0, 1}},  // unticking 10 unticks 8
        {{0, 1, 0}, 1, {0, 1, 1}},  // ticking 10 ticks 12
    };
    for (const Case& c : cases) EXPECT_EQ(SecondStirrupRun(c.boxes, c.i), c.run) << c.i;
}

TEST_F(OptionDialogsTest, StirrupOptionsAreStoredAndAChangeSwitchesTheBeamsOn) {
    StirrupOptionInput in = StirrupOptionsShown();
    EXPECT_EQ(in.Spacing[0], "10");
    EXPECT_EQ(in.Width, "60");
    // Nothing changed: the settings are written again, nothing is switched on.
    EXPECT_FALSE(ConfirmStirrupOptions(in));
    EXPECT_EQ(Stored("Kir2EtrQ8"), "10");
    EXPECT_EQ(Stored("Kir2EtrOpsQ12"), "1");
    EXPECT_EQ(RebarSelection.Switch[2], 0);
    // A comma is a decimal point, the value rounded half to even; the store keeps the text.
    in.Spacing[1] = "12,5";
    EXPECT_TRUE(ConfirmStirrupOptions(in));
    EXPECT_EQ(Settings.Kir2EtrQ10, 12);
    EXPECT_EQ(Stored("Kir2EtrQ10"), "12,5");
    EXPECT_EQ(RebarSelection.Switch[2], 1);
    EXPECT_EQ(model::OptionsWrite.OptionsChanged, 0);
    // be of 0 is a change but keeps its value.
    RebarSelection.Switch[2] = 0;
    in.Width = "0";
    EXPECT_TRUE(ConfirmStirrupOptions(in));
    EXPECT_EQ(RebarOptionValues.SecondStirrupMinWidth, 60);
    EXPECT_EQ(RebarSelection.Switch[2], 1);
    // A new be goes to the options.
    in.Width = "45";
    in.Steps5 = 1;
    EXPECT_TRUE(ConfirmStirrupOptions(in));
    EXPECT_EQ(RebarOptionValues.SecondStirrupMinWidth, 45);
    EXPECT_EQ(model::OptionsWrite.OptionsChanged, 1);
    EXPECT_EQ(Stored("Etr5cm"), "1");
    EXPECT_EQ(ConfinementRuleText(), "min s= (e, d/4 , 8.\xED)");
}

TEST_F(OptionDialogsTest, SlabMontageListsFindTheirItems) {
    const struct {
        float diameter;
        int index;
    } diameters[] = {{9, 2}, {22, 1}, {8, 1}, {6, 0}};
    for (const auto& d : diameters) {
        Settings.DOSMONCAP = d.diameter;
        EXPECT_EQ(MontageDiameterIndex(), d.index) << d.diameter;
    }
    Settings.DOSMONMAXARA = "45";
    EXPECT_EQ(MontageSpacingIndex(), 1);
    Settings.DOSMONMAXARA = "2 x D";
    EXPECT_EQ(MontageSpacingIndex(), 7);
}

TEST_F(OptionDialogsTest, SlabMontageOkStoresItsLimitsAndSwitchesTheSlabsOnWhenChanged) {
    Settings.PlakMonOps = 1;
    Settings.PlakMonPurOps = 2;
    SlabDesign.Options.SlabBarOptions = 4;  // bit 2 for the slab design survives
    SlabMontageInput in = SlabMontageShown(false);
    EXPECT_EQ(in.Ratio, 1);
    EXPECT_EQ(in.ThirdOfArea, 0);
    EXPECT_EQ(in.RatioText, "0.001");
    EXPECT_EQ(in.BentBars, 1);
    // OK without changes writes the values back and switches nothing.
    ConfirmSlabMontage(in, false);
    EXPECT_EQ(Stored("PlakMonPurOps"), "2");
    EXPECT_EQ(Stored("PlakMonPur"), ".001");
    EXPECT_EQ(RebarSelection.Switch[1], 0);
    EXPECT_EQ(model::OptionsWrite.OptionsChanged, 0);
    // A thickness of 8 is stored as 10, a clear span of 0.5 as 1; no bent bars.
    in.ThicknessText = "8";
    in.ClearSpanText = "0,5";
    in.BentBars = 0;
    ConfirmSlabMontage(in, false);
    EXPECT_EQ(Settings.PlakMonDmin, 10);
    EXPECT_EQ(SlabDesign.Options.MinBentSpan, 1);
    EXPECT_EQ(SlabDesign.Options.SlabBarOptions, 5);
    EXPECT_EQ(model::OptionsWrite.OptionsChanged, 1);
    EXPECT_EQ(RebarSelection.Switch[1], 1);
}

TEST_F(OptionDialogsTest, TheStartUpReminderCountsItsDismissals) {
    rt::SaveSetting(model::SettingsApp, "VIRMON", "PlakMonOpsSa", "1");
    SlabMontageInput in = SlabMontageShown(true);
    EXPECT_EQ(in.ColumnStrip, 1);
    // Nothing chosen: OK raises the count below 2, the unload again below 3.
    in.TopMontage = 0;
    in.ColumnStrip = 0;
    ConfirmSlabMontage(in, true);
    EXPECT_EQ(Stored("PlakMonOpsSa"), "2");
    rt::SaveSetting(model::SettingsApp, "VIRMON", "PlakMonOpsDay", std::to_string(rt::Now().day));
    CountSlabMontageReminder();
    EXPECT_EQ(Stored("PlakMonOpsSa"), "3");
    ConfirmSlabMontage(in, true);
    CountSlabMontageReminder();
    EXPECT_EQ(Stored("PlakMonOpsSa"), "3");
    EXPECT_EQ(RebarSelection.Switch[1], 0);
    // The column strips chosen: the reminder stops for good.
    in.ColumnStrip = 1;
    DesignRuns = DesignRunState{};
    DesignRuns.Active = true;  // the run itself is the design's: it is asked for, not run here
    ConfirmSlabMontage(in, true);
    EXPECT_EQ(DesignRuns.RedesignMask, 2);
    EXPECT_EQ(Stored("PlakMonOpsSa"), "0");
    CountSlabMontageReminder();
    EXPECT_EQ(Stored("PlakMonOpsSa"), "0");
}

TEST_F(OptionDialogsTest, FoundationMinimumsTakeTheTableDiameterAtOrAboveTheValue) {
    FoundationMinimum(0) = 11;  // 12 selected
    FoundationMinimum(4) = 40;  // above every diameter: nothing selected
    EXPECT_EQ(FoundationMinimumIndex(0), 3);
    EXPECT_EQ(FoundationMinimumIndex(4), -1);
    const std::array<int, FoundationMinimumCount> shown = {FoundationMinimumIndex(0), FoundationMinimumIndex(1),
                                                           FoundationMinimumIndex(2), FoundationMinimumIndex(3),
                                                           FoundationMinimumIndex(4)};
    // OK without a change stores 12 for the 11 and counts it as a change.
    EXPECT_TRUE(ConfirmFoundationMinimums(shown, "60"));
    EXPECT_EQ(FoundationMinimum(0), 12);
    EXPECT_EQ(FoundationMinimum(4), 40);
    EXPECT_EQ(RebarSelection.Switch[4], 1);
    EXPECT_EQ(model::OptionsWrite.OptionsChanged, 1);
    const struct {
        const char* typed;
        double stored;
    } spacings[] = {{"250", 200}, {"10", 20}, {"45,5", 46}, {"x", 20}};
    for (const auto& s : spacings) {
        ConfirmFoundationMinimums(shown, s.typed);
        EXPECT_EQ(StirrupLegSpacing(), s.stored) << s.typed;
    }
    RebarSelection.Switch[4] = 0;
    model::OptionsWrite.OptionsChanged = 0;
    EXPECT_FALSE(ConfirmFoundationMinimums({FoundationMinimumIndex(0), FoundationMinimumIndex(1), FoundationMinimumIndex(2),
                                            FoundationMinimumIndex(3), -1},
                                           "20"));
    EXPECT_EQ(RebarSelection.Switch[4], 0);
    EXPECT_EQ(FoundationDiameterItems()[0], "\xF8 6");
}

}  // namespace
}  // namespace virmon
