// The bar side of the rebar selection: the fill from the bar table file,
// the refusals of a diameter click, the minimum boxes and the flags that
// decide what OK re-designs.

#include "virmon/rebar_options/bar_choice.h"

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "model/libraries/libraries.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"
#include "model/settings/options_write.h"
#include "model/settings/viewer_settings.h"
#include "support/temp_folder.h"

namespace virmon {
namespace {

using model::BarLibraries;
using model::Options;

class BarChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        RebarSelection = RebarSelectionState{};
        BarLibraries = model::BarLibraryState{};
        Options = model::OptionsState{};
        model::OptionsWrite = model::OptionsWriteState{};
        model::Settings = model::ViewerSettings{};
        common::Language = common::LanguageState{};
        for (int p = 1; p <= 13; ++p) Options.BarDiameters[p] = static_cast<float>(4 + 2 * p);  // 6..30
        model::Paths = model::ProjectPaths{};
        model::Paths.ProjectBasePath = dir.File("P");
    }
    void Bar(const std::string& text) { testing_support::WriteFile(dir.File("P.BAR"), text); }
    // Every family with all thirteen diameters.
    void AllOn() {
        std::string line;
        for (int p = 1; p <= 13; ++p) line += " " + std::to_string(4 + 2 * p) + " ";
        Bar(line + "\r\n" + line + "\r\n" + line + "\r\n" + line + "\r\n");
    }
    static int OnCount(int f) {
        int n = 0;
        for (int p = 1; p <= 13; ++p) n += RebarSelection.On[f][p];
        return n;
    }
    testing_support::TempFolder dir;
};

TEST_F(BarChoiceTest, FillMovesANumberBetweenTableDiametersUpAndMarksTheFileForWriting) {
    Bar(" 8  11  14  0  0  0  0  0  0  0  0  0  0 \r\n 10  12  32 \r\n");
    FillBarChoice();
    // 11 becomes the button of 12; the list holds 12 and the file is to be written again.
    EXPECT_TRUE(RebarSelection.On[1][4]);
    EXPECT_FALSE(RebarSelection.On[1][3]);
    EXPECT_EQ(BarLibraries.BarTable[1][2], 12);
    EXPECT_EQ(BarLibraries.BarGroupCount[1], 3);
    EXPECT_TRUE(RebarSelection.SaveFlag);
    // A number above every table diameter stays in the list, with no button on.
    EXPECT_EQ(BarLibraries.BarTable[2][3], 32);
    EXPECT_EQ(BarLibraries.BarGroupCount[2], 3);
    EXPECT_EQ(OnCount(2), 2);
    // The file ended in the beam line: columns and foundations are empty.
    EXPECT_EQ(BarLibraries.BarGroupCount[3], 0);
    EXPECT_EQ(OnCount(4), 0);
    for (int f = 1; f <= 4; ++f) EXPECT_FALSE(FamilyDiffers(f));
}

TEST_F(BarChoiceTest, AFillOfTableDiametersKeepsTheFileAsItIs) {
    AllOn();
    FillBarChoice();
    EXPECT_FALSE(RebarSelection.SaveFlag);
    EXPECT_EQ(RedesignMask(), 0);
}

TEST_F(BarChoiceTest, DiameterClicksAreRefusedBelowThreeBarsOrTheFamilyMinimum) {
    Options.Value[10][7] = 12;  // beam straight
    Options.Value[10][9] = 16;  // beam web: the largest beam minimum
    Options.Value[10][10] = 28; // the stirrup minimum never blocks a click
    common::Language.EnglishFlag = 1;
    struct Case {
        const char* line;  // the beam line of the file
        int button;        // 13 + position - 1
        const char* message;
    } cases[] = {
        // Three on: any one off leaves too few.
        {" 12  14  16 ", 13 + 3, "don't select less 3 bars     "},
        // Turning off 16 leaves 14 as the largest, below the web minimum 16.
        {" 10  12  14  16 ", 13 + 5, "Minimum diameter:16, don't select smaller diameter"},
        // Both at once, joined by a carriage return.
        {" 10  12  16 ", 13 + 5, "don't select less 3 bars     \rMinimum diameter:16, don't select smaller diameter"},
        // A fourth on, one off: taken.
        {" 12  14  16  18 ", 13 + 3, ""},
    };
    // A family line padded with zeros to its thirteen numbers.
    const auto padded = [](std::string line) {
        int n = 0;
        for (char ch : line) n += ch == ' ';
        for (n /= 2; n < 13; ++n) line += " 0 ";
        return line + "\r\n";
    };
    for (const Case& c : cases) {
        RebarSelection = RebarSelectionState{};
        const std::string line = padded(" 6  8  10 ");
        Bar(line + padded(c.line) + line + line);
        FillBarChoice();
        const int before = OnCount(2);
        const DiameterClickResult r = ClickDiameterButton(c.button);
        EXPECT_EQ(r.Refused, *c.message != 0) << c.line;
        EXPECT_EQ(r.Message, c.message) << c.line;
        EXPECT_EQ(OnCount(2), r.Refused ? before : before - 1) << c.line;
    }
}

TEST_F(BarChoiceTest, AnAcceptedClickRewritesTheListAndTheFlagsOfEveryFamily) {
    AllOn();
    FillBarChoice();
    // A slab minimum changed: the slab switch is on.
    EXPECT_TRUE(ChooseMinimum(0, 2));
    EXPECT_EQ(Options.Value[21][1], 10);
    EXPECT_EQ(model::OptionsWrite.OptionsChanged, 1);
    EXPECT_EQ(RedesignMask(), 1);
    // A beam button off: the beam list follows at once, and the recomputation
    // takes the slab switch off again (the slab diameters are as loaded).
    const DiameterClickResult r = ClickDiameterButton(13 + 12);  // beam 30
    EXPECT_FALSE(r.Refused);
    EXPECT_EQ(BarLibraries.BarGroupCount[2], 12);
    EXPECT_EQ(BarLibraries.BarTable[2][12], 28);
    EXPECT_EQ(BarLibraries.BarTable[2][13], 0);
    EXPECT_EQ(RedesignMask(), 2);
    EXPECT_TRUE(RebarSelection.SaveFlag);
    // The same button on again: nothing differs, nothing to re-design.
    ClickDiameterButton(13 + 12);
    EXPECT_EQ(RedesignMask(), 0);
    // The switch toggled by hand.
    ToggleRearrangement(3);
    EXPECT_EQ(RedesignMask(), 8);
}

TEST_F(BarChoiceTest, MinimumBoxesListTheDiametersUpToTheLargestAllowedOne) {
    Bar(" 6  8  10  12  14  16  18  20 \r\n");
    Options.Value[21][1] = 25;  // slab straight above the largest slab bar 20
    Options.Value[21][2] = 9;   // slab bent: the first entry reaching 9 is 10
    FillBarChoice();
    const std::vector<std::string> entries = MinimumBoxEntries(0);
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_EQ(entries[0], "\xF8 6");
    EXPECT_EQ(entries[7], "\xF8 20");
    // No entry reaches 25: the second entry, and the setting becomes its diameter.
    EXPECT_EQ(RebarSelection.MinimumIndex[0], 1);
    EXPECT_EQ(Options.Value[21][1], 8);
    EXPECT_EQ(RebarSelection.MinimumIndex[1], 2);
    EXPECT_EQ(Options.Value[21][2], 9);
    EXPECT_EQ(std::string(MinimumBoxCaption(16, true)), "min. TIE");
}

TEST_F(BarChoiceTest, AMinimumAboveTheLargestAllowedDiameterReturnsSilently) {
    AllOn();
    FillBarChoice();
    EXPECT_TRUE(ChooseMinimum(3, 4));  // beam straight 14
    // Turn the beam family's 22..30 off: its largest allowed is then 20.
    for (int p = 13; p >= 9; --p) ASSERT_FALSE(ClickDiameterButton(13 + p - 1).Refused);
    const double before = Options.Value[10][7];
    EXPECT_FALSE(ChooseMinimum(3, 10));  // 26: above 20
    EXPECT_EQ(RebarSelection.MinimumIndex[3], 4);
    EXPECT_EQ(Options.Value[10][7], before);
    // While the dialog fills, a choice is not handled at all.
    RebarSelection.Filling = true;
    EXPECT_FALSE(ChooseMinimum(3, 2));
    EXPECT_EQ(Options.Value[10][7], before);
}

TEST_F(BarChoiceTest, TheConfinementWarningFollowsBeamTenOnAndColumnTenOff) {
    AllOn();
    FillBarChoice();
    model::Settings.KolSarEtrAra8 = 8;
    // Column 10 off: beam 10 on, spacing 8 above 7: the warning.
    EXPECT_TRUE(ClickDiameterButton(26 + 2).ConfinementWarning);
    // Every further accepted click warns again, whatever its family.
    EXPECT_TRUE(ClickDiameterButton(39 + 12).ConfinementWarning);
    model::Settings.KolSarEtrAra8 = 7;
    EXPECT_FALSE(ClickDiameterButton(39 + 12).ConfinementWarning);
}

TEST_F(BarChoiceTest, WithoutABarTableFileTheListsInMemoryStandIn) {
    for (int f = 1; f <= 4; ++f) {
        for (int p = 1; p <= 5; ++p) BarLibraries.BarTable[f][p] = static_cast<float>(4 + 2 * p);
        BarLibraries.BarGroupCount[f] = 5;
    }
    FillBarChoice();
    EXPECT_EQ(OnCount(3), 5);
    EXPECT_EQ(BarLibraries.BarGroupCount[3], 5);
    EXPECT_EQ(LargestAllowedDiameter(3), 14);
}

}  // namespace
}  // namespace virmon
