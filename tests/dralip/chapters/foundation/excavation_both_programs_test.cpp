// The excavation of the viewer's quantity take-off and of the printed
// quantity chapter on one demo project: one ground outline and one pit
// routine, the screen's pit going down to the tie beams too, the printed
// one to the footings and slab foundations only.

#include <gtest/gtest.h>

#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/quantity/foundation_quantities.h"
#include "dralip/quantity/quantity_state.h"
#include "engineering/quantity/excavation_outline.h"
#include "model/project/project_model.h"
#include "virmon/quantity/foundation_quantities.h"
#include "virmon/quantity/quantity_tables.h"

namespace dralip::test {
namespace {

class ExcavationBothPrograms : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationBars = s.groundOutline = s.foundationQuantities = true;
        return s;
    }
};

// The demo's outline runs round its outer axes, 3 x 5 = 15 m by 2 x 4 = 8 m;
// here the ground is level at 0, the first tie beam goes down to -3 m and
// the first single footing to -2 m, below every other foundation. Each
// corner moves out sqrt 2 along its bisector: bottom 17 x 10 = 170 m2.
// The screen's pit, 3 m deep to the tie beam: the top twice as far out,
// 19 x 12 = 228 m2; the side wedges are trapezoids 1 m wide,
// 2 x (17 + 19) / 2 + 2 x (10 + 12) / 2 = 58 m2, so 3 x 170 + 3 / 2 x 58 =
// 597; the mean of the end areas (170 + 228) / 2 x 3 = 597: 597 m3.
// The printed pit, 2 m deep to the footing: the top 1 + 2 / 3 m out,
// 55 / 3 x 34 / 3 = 1870 / 9 m2; the wedges 2 / 3 m wide,
// 2 x (17 + 55 / 3) / 2 x 2 / 3 + 2 x (10 + 34 / 3) / 2 x 2 / 3 = 340 / 9 m2,
// so 2 x 170 + 340 / 9 = 3400 / 9; the mean of the end areas
// (1530 / 9 + 1870 / 9) / 2 x 2 = 3400 / 9: 377.78 m3. A row after the
// closing one that has its flag but no first axis ends the outline, in both
// programs.
TEST_F(ExcavationBothPrograms, TheScreensPitGoesDownToTheTieBeamsThePrintedOneNot) {
    model::ProjectModel& m = model::Model;
    ASSERT_NE(m.TieBeamTable[1].V3, 0);
    ASSERT_NE(m.SingleFootingTable[1].V1, 0);
    m.TieBeamTable[1].V7 = -3.0f;
    m.SingleFootingTable[1].V7 = -2.0f;
    for (long i = 1; i <= 5; ++i) {
        ASSERT_EQ(m.GroundPointTable[i].Used, 1) << i;
        m.GroundPointTable[i].Level = 0;
    }
    m.GroundPointTable[6].Used = 1;
    m.GroundPointTable[6].X = 0;
    m.GroundPointTable[6].Y = 2001;
    EXPECT_DOUBLE_EQ(engineering::LowestFoundationBottom(engineering::ScreenExcavation), -3.0);
    EXPECT_DOUBLE_EQ(engineering::LowestFoundationBottom(engineering::PrintedExcavation), -2.0);
    EXPECT_EQ(engineering::ReadGroundOutline(engineering::ScreenGroundOutlineRows).X.size(), 5u);
    EXPECT_EQ(engineering::ReadGroundOutline(engineering::PrintedGroundOutlineRows).X.size(), 5u);

    double concrete = 0, formwork = 0, viewer = 0, printer = 0;
    virmon::ComputeFoundationQuantities(concrete, formwork, viewer);
    concrete = formwork = 0;
    quantity::Quantity = quantity::QuantityChapterState{};
    quantity::CollectFoundationRebar(concrete, formwork, printer);
    EXPECT_NEAR(viewer, 597, 1e-3);
    EXPECT_NEAR(printer, 3400.0 / 9, 1e-3);
    EXPECT_DOUBLE_EQ(virmon::Quantities.LowestFoundationLevel, -3.0);
    EXPECT_DOUBLE_EQ(quantity::Quantity.LowestFoundationLevel, -2.0);
}

// The screen's take-off reads the ground outline's first 100 rows, the
// printed chapter the whole table: an outline of 120 rows in use gives the
// printer all 120 points (the closing one among them) and the screen 100.
TEST_F(ExcavationBothPrograms, ThePrintedOutlineReadsEveryRowOfTheTable) {
    model::ProjectModel& m = model::Model;
    for (long i = 1; i <= 120; ++i) {
        m.GroundPointTable[i].Used = 1;
        m.GroundPointTable[i].X = 1001 + (i % 2);
        m.GroundPointTable[i].Y = 2001 + (i % 3);
        m.GroundPointTable[i].Level = 0;
    }
    m.GroundPointTable[121].Used = 0;
    EXPECT_EQ(engineering::ReadGroundOutline(engineering::PrintedGroundOutlineRows).X.size(), 120u);
    EXPECT_EQ(engineering::ReadGroundOutline(engineering::ScreenGroundOutlineRows).X.size(), 100u);
}

}  // namespace
}  // namespace dralip::test
