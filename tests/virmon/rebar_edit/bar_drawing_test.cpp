// The section picture and the header band of the column editor, by pixel.

#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/columns/bar_colours.h"
#include "virmon/rebar_edit/bar_drawing.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/rebar_edit/editor_surfaces.h"
#include "virmon/rebar_edit/section_data.h"

namespace virmon {
namespace {

class BarDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ColumnEditor = ColumnEditorState{};
        ColumnBars = ColumnBarState{};
        common::WorkPolygon = common::WorkPolygonState{};
        section.SetScaleMode(gui::vbPixels);
        form.SetScaleMode(gui::vbPixels);
        section.SetBackColor(gui::RGB(0, 0, 64));
        form.SetBackColor(gui::RGB(0, 0, 64));
        ColumnEditorSurfaces.Section = &section;
        ColumnEditorSurfaces.Form = &form;
        ColumnEditorSurfaces.ScreenWidth = 1000;
    }
    void TearDown() override { ColumnEditorSurfaces = ColumnEditorSurfaceSet{}; }
    gui::Picture section{600, 400};
    gui::Picture form{1000, 260};
};

TEST_F(BarDrawingTest, FirstDrawingFitsTheViewAndDrawsEachBarInItsColour) {
    ColumnEditorState& e = ColumnEditor;
    e.SectionKindNow = 1;
    e.Options.ColumnCover = 2.5;
    e.EditMainCount = 3, e.EditMainDia = 16, e.EditWebCount = 2, e.EditWebDia = 8;
    LayOutSectionData({40, 60}, e);
    DrawColumnBars();
    // 40 x 60 in 600 x 400: the height governs, (400 - 40) / 60 = 6 pixels per cm.
    EXPECT_FLOAT_EQ(e.SectionView[3], 6);
    EXPECT_FLOAT_EQ(e.SectionView[13], 6);
    EXPECT_FLOAT_EQ(e.SectionView[1], (600 - 80 - 40 * 6) / 2.0f + 40 + 20 * 6);
    EXPECT_FLOAT_EQ(e.SectionView[0], 1);
    const auto at = [&](const ColumnBar& b) {
        return section.Point(std::lround(e.SectionView[1] + b.X * 6), std::lround(e.SectionView[2] + b.Y * 6));
    };
    EXPECT_EQ(at(ColumnBars.Bars[1]), SectionBarColour(16));
    EXPECT_EQ(at(ColumnBars.Bars[7]), SectionBarColour(8));
    // Bars below 10 mm take colour code 7.
    EXPECT_EQ(SectionBarColour(8), RebarColour(7));
    EXPECT_NE(at(ColumnBars.Bars[7]), gui::RGB(0, 0, 64));
}

TEST_F(BarDrawingTest, BarRadiusStaysBetweenLimits) {
    struct Case {
        double d, r;
    };
    for (const Case c : {Case{8, 0.6}, Case{16, 0.8}, Case{32, 1.1}, Case{40, 1.1}})
        EXPECT_DOUBLE_EQ(SectionBarRadius(c.d), c.r) << c.d;
}

TEST_F(BarDrawingTest, HeaderBandIsDeeperLeftThanRight) {
    DrawEditorHeaderBand(form, 1000);
    const gui::Color blue = gui::QBColor(1);
    EXPECT_EQ(form.Point(10, 10), blue);
    EXPECT_EQ(form.Point(100, 240), blue);    // left part 255 deep
    EXPECT_NE(form.Point(900, 240), blue);    // right part only 210 deep
    EXPECT_EQ(form.Point(900, 200), blue);
    EXPECT_EQ(form.Point(300, 255), gui::RGB(0, 0, 215));  // the edge
}

TEST_F(BarDrawingTest, ClearTextStripTakesTheColourOutsideItsCorner) {
    form.Line(0, 0, 200, 100, gui::RGB(10, 20, 30), gui::BoxMode::Filled);
    form.Line(50, 50, 60, 60, gui::RGB(255, 255, 255), gui::BoxMode::Filled);  // an old text
    ClearTextStrip(form, 40, 40, 80, 70);
    EXPECT_EQ(form.Point(55, 55), gui::RGB(10, 20, 30));
}

TEST_F(BarDrawingTest, TieBarCountLineText) {
    const std::string line = TieBarCountLine(2, 3);
    EXPECT_NE(line.find(" X=2, Y=3"), std::string::npos) << line;
}

}  // namespace
}  // namespace virmon
