/*
 * Covers three separate helpers: the foot of a point on a segment, the resizing of a form's
 * controls by a density factor, and a list of pending report lines. The controls are built on a
 * form and reach the scaling through that form's own collection. The pending list is shared global
 * state, so its test empties it both before and after use.
 */
#include "common/ui/display_helpers.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/controls/but_frm.h"
#include "common/controls/button.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/rt/errors.h"

namespace common {
namespace {

TEST(DisplayHelpersTest, FootOnASegment) {
    struct Case {
        float x1, y1, x2, y2, px, py;
        float result, fx, fy;
    };
    // A result of 10000 means that the foot lies off the segment. For the line (0, 0) to (10, 5)
    // and the point (0, 5), the foot is at 25 / 125 = 0.2 of the way, so (2, 1), at a distance of
    // sqrt(4 + 16) = 4.472.
    const std::vector<Case> cases = {
        {0, 0, 10, 0, 4, 3, 3, 4, 0},              // horizontal
        {2, 0, 2, 10, 5, 4, 3, 2, 4},              // vertical
        {2, 3, 2, 3, 7, 9, 10000, 2, 9},           // both points the same: foot (x2, py), off the segment
        {0, 0, 10, 10, 10, 0, 7.0710678f, 5, 5},   // |dy| >= |dx|
        {0, 0, 10, 5, 0, 5, 4.472136f, 2, 1},      // |dy| < |dx|
        {0, 0, 10, 0, 10.01f, 2, 10000, 10.01f, 0},  // just beyond the end: off, but moved
        {0, 0, 10, 0, 3, 0, 0, 3, 0},              // on the segment
    };
    for (const Case& c : cases) {
        // Copies, because the call replaces the point with its foot while the message still needs
        // the starting values.
        float px = c.px, py = c.py;
        EXPECT_NEAR(ProjectPointOnSegment(c.x1, c.y1, c.x2, c.y2, px, py), c.result, 1e-4) << c.px << "," << c.py;
        EXPECT_NEAR(px, c.fx, 1e-5);
        EXPECT_NEAR(py, c.fy, 1e-5);
    }
}

TEST(DisplayHelpersTest, ControlsScaledByTheDensityFactor) {
    gui::Form form;
    gui::Label label(form);
    gui::CheckBox check(form);
    gui::ComboBox combo(form);
    gui::CommandButton button(form);
    for (gui::Control* c : std::vector<gui::Control*>{&label, &check, &combo, &button}) {
        c->SetFontSize(10);
        c->Move(1500, 750, 3000, 600);
    }
    // Read back after Move instead of taken as 600; scaling must leave a combo box's height as it
    // is.
    const double comboHeight = combo.Height();
    ScaleControls(form.Controls(), 1.25f);
    EXPECT_NEAR(label.FontSize(), 8, 0.01);
    EXPECT_NEAR(label.Left(), 1200, 15);
    EXPECT_NEAR(label.Top(), 600, 15);
    EXPECT_NEAR(label.Width(), 2400, 15);
    EXPECT_NEAR(label.Height(), 480, 15);
    // A check box's font shrinks by a further 1.01, to about 7.92, and the tolerance is tight
    // enough to tell that from 8.
    EXPECT_NEAR(check.FontSize(), 10 / 1.25 / 1.01, 0.01);
    EXPECT_NEAR(combo.Width(), 2400, 15);
    EXPECT_NEAR(combo.Height(), comboHeight, 15);
    // The plain command button is passed over: neither its font nor its width changes.
    EXPECT_EQ(button.FontSize(), 10);
    EXPECT_NEAR(button.Width(), 3000, 15);

    // At this system's fixed 15 twips per pixel nothing changes.
    ScaleControlsForDpi(form);
    // A second division by 1.25 would have given 1920.
    EXPECT_NEAR(label.Width(), 2400, 15);
}

// The program's own Button and ButFrm keep their font size; width, height,
// left and top are divided by f = 1.25: 3000 x 600 at (1500, 750) becomes
// 2400 x 480 at (1200, 600).
TEST(DisplayHelpersTest, OwnButtonsAndButtonFramesScaleTheirSizesOnly) {
    gui::Form form;
    Button own(form);
    ButFrm frame(form);
    for (gui::Control* c : std::vector<gui::Control*>{&own, &frame}) {
        c->SetFontSize(10);
        c->Move(1500, 750, 3000, 600);
    }
    ScaleControls(form.Controls(), 1.25f);
    for (gui::Control* c : std::vector<gui::Control*>{&own, &frame}) {
        EXPECT_NEAR(c->FontSize(), 10, 0.01);
        EXPECT_NEAR(c->Left(), 1200, 15);
        EXPECT_NEAR(c->Top(), 600, 15);
        EXPECT_NEAR(c->Width(), 2400, 15);
        EXPECT_NEAR(c->Height(), 480, 15);
    }
}

TEST(DisplayHelpersTest, PendingReportLines) {
    ClearListEntries();
    AddListEntry("first", 0);
    AddListEntry("second", 9);
    EXPECT_EQ(PendingReportLines.PendingLineCount, 2);
    // Entries count from 1, so the second one is at index 2.
    EXPECT_EQ(PendingReportLines.PendingLineText[2], "second");
    EXPECT_EQ(PendingReportLines.PendingLineColour[2], 9);
    // Two entries are already in, so starting at 3 fills the list exactly to its limit.
    for (int k = 3; k <= PendingLineLimit; ++k) AddListEntry("x", 0);
    EXPECT_THROW(AddListEntry("one too many", 0), rt::VbError);
    // The refused entry must not have moved the count.
    EXPECT_EQ(PendingReportLines.PendingLineCount, PendingLineLimit);
    ClearListEntries();
    EXPECT_EQ(PendingReportLines.PendingLineCount, 0);
    // Clearing blanks the stored texts as well as resetting the count.
    EXPECT_EQ(PendingReportLines.PendingLineText[1], "");
}

}  // namespace
}  // namespace common
