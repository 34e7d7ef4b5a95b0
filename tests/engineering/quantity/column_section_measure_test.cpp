// A column's section and its drop panel in the quantity take-off, worked by
// hand.

#include <gtest/gtest.h>

#include <numbers>

#include "engineering/quantity/column_section_measure.h"

namespace {

TEST(ColumnSectionMeasure, RectangleAndCircle) {
    EXPECT_DOUBLE_EQ(engineering::RectangularColumnMeasure(40, 60).Area, 2400);
    EXPECT_DOUBLE_EQ(engineering::RectangularColumnMeasure(40, 60).Perimeter, 200);
    // A circle of 50 cm: 0.785 x 2500 = 1962.5 cm², the whole part of 157.0 cm.
    EXPECT_DOUBLE_EQ(engineering::CircularColumnMeasure(50).Area, 1962.5);
    EXPECT_DOUBLE_EQ(engineering::CircularColumnMeasure(50).Perimeter, 157);
}

// A 40 x 60 cm column with a drop panel of 140 cm, 25 cm thick, projects 50
// cm beyond each face: 160 x 140 cm, 0.25 x 1.60 x 1.40 = 0.56 m³, edges
// 0.25 x 6.00 = 1.50 m². The quantity demo's 0.90 x 0.20 m panel under a
// 30 x 30 column: 0.162 m³ and 0.72 m²; under its circular column the
// panel's edges run π x 0.90 round: 0.5655 m².
TEST(ColumnSectionMeasure, DropPanels) {
    const struct {
        bool circle;
        double b, h, Dd, td, L1, L2, concrete, formwork;
    } cases[] = {
        {false, 40, 60, 140, 25, 160, 140, 0.56, 1.50},
        {false, 60, 40, 140, 25, 160, 140, 0.56, 1.50},
        {false, 30, 30, 90, 20, 90, 90, 0.162, 0.72},
        {true, 30, 30, 90, 20, 90, 90, 0.162, 0.2 * std::numbers::pi * 0.9},
        {false, 30, 30, 90, 0, 0, 0, 0, 0},  // no thickness: no panel
        {true, 30, 30, 0, 20, 0, 0, 0, 0},   // no size: no panel
    };
    for (const auto& c : cases) {
        const engineering::ColumnDropPanel p = c.circle ? engineering::CircularDropPanel(c.Dd, c.td, std::numbers::pi)
                                                        : engineering::RectangularDropPanel(c.b, c.h, c.Dd, c.td);
        EXPECT_NEAR(p.L1, c.L1, 1e-9) << c.b << " " << c.h << " " << c.Dd;
        EXPECT_NEAR(p.L2, c.L2, 1e-9);
        EXPECT_NEAR(p.Concrete, c.concrete, 1e-9);
        EXPECT_NEAR(p.Formwork, c.formwork, 1e-9);
    }
}


// A 30 x 30 column over a 90 cm panel of 20 cm: under the printed rules a
// rectangle (section kind 0 or 1) takes 0.9 x 0.9 x 0.2 = 0.162 m³ and 4 x
// 0.9 x 0.2 = 0.72 m², a circle 0.162 m³ and 0.2 x π x 0.9 m², a polygon
// nothing; the screen's rules take in no panel of any kind.
TEST(ColumnSectionMeasure, DropPanelsUnderEachProgramsRules) {
    const struct {
        int kind;
        double concrete, formwork;
    } cases[] = {{0, 0.162, 0.72}, {1, 0.162, 0.72}, {2, 0.162, 0.2 * std::numbers::pi * 0.9}, {3, 0, 0}};
    for (const auto& c : cases) {
        const engineering::ColumnDropPanel p = engineering::ColumnDropPanelOf(
            c.kind, 30, 30, 90, 20, std::numbers::pi, engineering::PrintedColumnMeasureRules());
        EXPECT_NEAR(p.Concrete, c.concrete, 1e-9) << c.kind;
        EXPECT_NEAR(p.Formwork, c.formwork, 1e-9) << c.kind;
        const engineering::ColumnDropPanel s = engineering::ColumnDropPanelOf(
            c.kind, 30, 30, 90, 20, std::numbers::pi, engineering::ScreenColumnMeasureRules());
        EXPECT_EQ(s.Concrete, 0.0) << c.kind;
        EXPECT_EQ(s.Formwork, 0.0) << c.kind;
    }
}

}  // namespace
