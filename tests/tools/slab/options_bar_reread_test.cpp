// A reload that redesigns everything reads the project's bar table again and
// raises each bar to the first available diameter not smaller than it; a bar
// file that ends early leaves the rest of the table empty.

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "model/libraries/libraries.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/commands/hand_over.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/slab/options_reload.h"

namespace virmon::test {
namespace {

class OptionsBarReread : public StartupFixture {
protected:
    gui::DialogResponder responder;
};

TEST_F(OptionsBarReread, BarsAreRaisedToTheAvailableDiameters) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    int ended = 0;
    HandOvers.EndViewer = [&] { ++ended; };
    SnapshotOptions();
    // The engineer leaves only 8, 10, 12 and 14 available (a bar change:
    // everything redesigned) and asks for a new analysis, which the viewer
    // cannot start here, so the reload ends after the bar table.
    auto& v = model::Options.Value;
    const double available[13] = {8, 10, 12, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int k = 1; k <= 13; ++k) v[27][k] = available[k - 1];
    v[13][1] += 1;
    // Group 1 in full, group 2 only two bars, then the file ends.
    std::ofstream(model::Paths.ProjectBasePath + ".BAR")
        << "13,40,8,0,10,12,14,9,11,13,8,8,8\n13,14\n";
    responder.AnswerMsgBox(gui::vbOK);
    ReloadOptions();
    ASSERT_EQ(OptionsSnapshot.Mask, 31);
    EXPECT_EQ(ended, 0);
    const auto& b = model::BarLibraries;
    // 13 -> 14, 40 above them all stays 40, 0 stays and is not counted,
    // 9 -> 10, 11 -> 12: twelve bars.
    const float group1[13] = {14, 40, 8, 0, 10, 12, 14, 10, 12, 14, 8, 8, 8};
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(b.BarTable[1][k], group1[k - 1]) << k;
    EXPECT_EQ(b.BarGroupCount[1], 12);
    EXPECT_EQ(b.BarTable[2][1], 14);
    EXPECT_EQ(b.BarTable[2][2], 14);
    for (int k = 3; k <= 13; ++k) EXPECT_EQ(b.BarTable[2][k], 0) << k;
    EXPECT_EQ(b.BarGroupCount[2], 2);
    for (int g = 3; g <= 4; ++g) {
        EXPECT_EQ(b.BarGroupCount[g], 0) << g;
        for (int k = 1; k <= 13; ++k) EXPECT_EQ(b.BarTable[g][k], 0) << g << " " << k;
    }
}

// Option 12.11 counts by the working value the options reader derives from it
// (5 under the 2018 seismic code in a project with both option flags set).
TEST_F(OptionsBarReread, Option12_11CountsByItsWorkingValue) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    auto& o = model::Options;
    struct Case {
        const char* what;
        double storedBefore, workingBefore, storedAfter, workingAfter;
        int mask;
    } cases[] = {
        {"the stored value changes, the working value stays 5", 3, 5, 4, 5, 0},
        {"the working value leaves 5, the stored value stays", 3, 5, 3, 3, 4},
        {"both change alike", 3, 3, 4, 4, 4},
    };
    for (const Case& c : cases) {
        o.Value[12][11] = c.storedBefore;
        o.EffectiveD = c.workingBefore;
        SnapshotOptions();
        o.Value[12][11] = c.storedAfter;
        o.EffectiveD = c.workingAfter;
        ReloadOptions();
        EXPECT_EQ(OptionsSnapshot.Mask, c.mask) << c.what;
    }
}

// The status bar after a reload: panel 2 the seismic code by its index (an
// index outside the list gives an empty text), panel 5 the design code
// caption, kept with one more "DesignCode:" for an index outside its list.
TEST_F(OptionsBarReread, TheCodesInForceOnTheStatusBar) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ZovMain* w = MainWindow();
    ASSERT_NE(w, nullptr);
    auto& v = model::Options.Value;
    struct Case {
        int seismic, design;
        const char* panel2;
        const char* panel5;
    } cases[] = {
        {6, 3, "TBDY2018 CODE", "DesignCode:ACI 318"},
        {9, 5, "ASCE7 CODE", "DesignCode:British Code"},
        {10, 6, "", "DesignCode:DesignCode:British Code"},
        {-1, 0, "", "DesignCode:TS500t"},
    };
    for (const Case& c : cases) {
        v[22][3] = c.seismic;
        v[22][2] = c.design;
        SnapshotOptions();
        ReloadOptions();
        EXPECT_EQ(w->StatusBar1.Panels(2).Text(), c.panel2) << c.seismic;
        EXPECT_EQ(w->StatusBar1.Panels(5).Text(), c.panel5) << c.design;
        EXPECT_EQ(OptionsSnapshot.Mask, 0);
    }
}

}  // namespace
}  // namespace virmon::test
