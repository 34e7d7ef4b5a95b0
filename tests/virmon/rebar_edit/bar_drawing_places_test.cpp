// Where the column editor's section pictures put their axes, tie pens and the
// bar legend, by pixel.

#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/rebar_rules_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/bar_drawing.h"
#include "virmon/rebar_edit/editor_surfaces.h"
#include "virmon/rebar_edit/section_data.h"

namespace virmon {
namespace {

class BarDrawingPlacesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ColumnEditor = ColumnEditorState{};
        ColumnBars = ColumnBarState{};
        common::WorkPolygon = common::WorkPolygonState{};
        section.SetScaleMode(gui::vbPixels);
        form.SetScaleMode(gui::vbPixels);
        section.SetBackColor(back);
        form.SetBackColor(back);
        ColumnEditorSurfaces.Section = &section;
        ColumnEditorSurfaces.Form = &form;
        ColumnEditorSurfaces.ScreenWidth = 1000;
        keptMain = MainState;
        keptRules = common::RebarRules;
    }
    void TearDown() override {
        ColumnEditorSurfaces = ColumnEditorSurfaceSet{};
        MainState = keptMain;
        common::RebarRules = keptRules;
        model::WorkBuffers.Vertical[0] = model::VerticalMemberRecord{};
        model::Model.ColumnTable[1] = model::ColumnEntry{};
        model::Options = model::OptionsState{};
    }
    // The first row (from the top) holding a pixel of `colour` within the box.
    static int TopRowOf(const gui::Picture& p, gui::Color colour, int x1, int x2, int y1, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (p.Point(x, y) == colour) return y;
        return -1;
    }
    const gui::Color back = gui::RGB(0, 0, 64);
    gui::Picture section{600, 400};
    gui::Picture form{1000, 260};
    MainWindowState keptMain;
    common::RebarRuleState keptRules;
};

// A circular column, 60 cm in a 600 x 400 picture: centre (300, 200), disc
// radius (400 - 80) / 60 · 60 / 2 = 160, so rows 0..39 and 361..399 of the
// centre column hold only the vertical axis and the letter. The axis runs
// from row 20 to H - 5 = 395; the "Y" has its top-left corner at (300, 22).
TEST_F(BarDrawingPlacesTest, CircularAxisEndsFivePixelsAboveTheBottomAndItsLetterAt22) {
    ColumnEditorState& e = ColumnEditor;
    e.SectionKindNow = 2;
    e.CurrentMemberNumber = 1;
    e.Options.ColumnCover = 3;
    e.EditMainCount = 8, e.EditMainDia = 16;
    model::Model.ColumnTable[1].SizeX = 60;
    model::Model.ColumnTable[1].SizeY = 0;
    DrawCircularColumnSection();
    const gui::Color red = gui::QBColor(12), yellow = gui::QBColor(14);
    int below = 0, near = 0;
    for (int y = 396; y <= 399; ++y) below += section.Point(300, y) == red;
    for (int y = 380; y <= 395; ++y) near += section.Point(300, y) == red;
    EXPECT_EQ(below, 0);
    EXPECT_GT(near, 0);
    // The letter's own top row, printed the same way at a known corner.
    gui::Picture ref{600, 400};
    ref.SetScaleMode(gui::vbPixels);
    ref.SetBackColor(back);
    ref.SetForeColor(yellow);
    ref.SetFontTransparent(true);
    ref.SetCurrentX(100), ref.SetCurrentY(100);
    ref.Print("Y");
    const int glyphTop = TopRowOf(ref, yellow, 95, 130, 90, 140) - 100;
    ASSERT_GE(glyphTop, 0);
    EXPECT_EQ(TopRowOf(section, yellow, 296, 330, 0, 39), 22 + glyphTop);
}

// An outline section's legend: G = the main plan picture's width less 5
// (800 here, the tool window 1000 wide), c = 4 rows: L = 800 - 30·4 - 10 = 670;
// the panel ends at x2 = 30·4 + 670 + 30 = 820 and the last row's circle is
// centred at 30·4 + 670 + 10 = 800.
TEST_F(BarDrawingPlacesTest, LegendIsAnchoredAtTheMainPlanPicturesWidth) {
    MainState.PlanWidth = 800;
    common::RebarRules.BarGroupCount[3] = 4;
    const float diameters[] = {10, 12, 14, 16};
    for (int i = 1; i <= 4; ++i) common::RebarRules.BarTable[3][i] = diameters[i - 1];
    ColumnEditorState& e = ColumnEditor;
    e.SectionKindNow = 1;
    e.Options.ColumnCover = 2.5;
    e.EditMainCount = 3, e.EditMainDia = 16, e.EditWebCount = 2, e.EditWebDia = 8;
    LayOutSectionData({40, 60}, e);
    DrawColumnBars();
    EXPECT_NE(form.Point(819, 20), back);   // the panel
    EXPECT_NE(form.Point(820, 20), back);   // its right edge
    EXPECT_EQ(form.Point(821, 20), back);
    EXPECT_EQ(form.Point(800, 13), SectionBarColour(16));
}

// Pen widths w = rnd(scale / 2) + 1 with halves to the even neighbour: a
// 40 x 40 column in 600 x 400 takes scale min(520 / 40, 360 / 40) = 9, so
// w = rnd(4.5) + 1 = 4 + 1 = 5 and the core w2 = 3 (not 6 and 4). The left
// leg of the hoop lies at x = -(20 - 2.5 + 1.5) = -19 cm, 171 pixels left of
// the origin: across it, 3 core pixels and 5 pixels of tube in all.
TEST_F(BarDrawingPlacesTest, TiePensRoundHalvesToEven) {
    ColumnEditorState& e = ColumnEditor;
    e.SectionKindNow = 1;
    e.Options.ColumnCover = 2.5;
    e.EditMainCount = 3, e.EditMainDia = 16, e.EditWebCount = 2, e.EditWebDia = 8;
    LayOutSectionData({40, 40}, e);
    DrawColumnBars();
    ASSERT_FLOAT_EQ(e.SectionView[3], 9);
    const long x0 = std::lround(e.SectionView[1] - 171), y = std::lround(e.SectionView[2] + 10);
    int core = 0, rim = 0;
    for (long x = x0 - 8; x <= x0 + 8; ++x) {
        const gui::Color c = section.Point(x, y);
        core += c == gui::RGB(0, 141, 202);
        rim += c == gui::QBColor(1);
    }
    EXPECT_EQ(core, 3);
    EXPECT_EQ(core + rim, 5);
}

}  // namespace
}  // namespace virmon
