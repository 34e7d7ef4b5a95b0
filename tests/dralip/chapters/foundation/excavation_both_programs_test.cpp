// The excavation of the viewer's quantity take-off and of the printed
// quantity chapter on one demo project: one ground outline, one lowest
// foundation bottom (the tie beams' too), one pit.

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
// here the ground is level at 0 and the first tie beam goes down to -3 m,
// below every other foundation. Each corner moves out sqrt 2 along its
// bisector: bottom 17 x 10 = 170 m2; the top twice as far, 19 x 12 = 228 m2;
// h = 3. Prism and side wedges: the wedges are trapezoids 1 m wide between
// the bottom and top edges, (17 + 19) / 2 and (10 + 12) / 2 long, together
// 2 x 18 + 2 x 11 = 58 m2, so 3 x 170 + 3 / 2 x 58 = 597; the mean of the
// end areas (170 + 228) / 2 x 3 = 597. Excavation 597 m3. A row after the closing one that has its flag
// but no first axis ends the outline, in both programs.
TEST_F(ExcavationBothPrograms, OnePitFromTheTieBeamsBottom) {
    model::ProjectModel& m = model::Model;
    ASSERT_NE(m.TieBeamTable[1].V3, 0);
    m.TieBeamTable[1].V7 = -3.0f;
    for (long i = 1; i <= 5; ++i) {
        ASSERT_EQ(m.GroundPointTable[i].Used, 1) << i;
        m.GroundPointTable[i].Level = 0;
    }
    m.GroundPointTable[6].Used = 1;
    m.GroundPointTable[6].X = 0;
    m.GroundPointTable[6].Y = 2001;
    EXPECT_DOUBLE_EQ(engineering::LowestFoundationBottom(), -3.0);
    EXPECT_EQ(engineering::ReadGroundOutline(engineering::ScreenGroundOutlineRows).X.size(), 5u);
    EXPECT_EQ(engineering::ReadGroundOutline(engineering::PrintedGroundOutlineRows).X.size(), 5u);

    double concrete = 0, formwork = 0, viewer = 0, printer = 0;
    virmon::ComputeFoundationQuantities(concrete, formwork, viewer);
    concrete = formwork = 0;
    quantity::Quantity = quantity::QuantityChapterState{};
    quantity::CollectFoundationRebar(concrete, formwork, printer);
    EXPECT_NEAR(viewer, 597, 1e-3);
    EXPECT_NEAR(printer, 597, 1e-3);
    EXPECT_DOUBLE_EQ(virmon::Quantities.LowestFoundationLevel, -3.0);
    EXPECT_DOUBLE_EQ(quantity::Quantity.LowestFoundationLevel, -3.0);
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
