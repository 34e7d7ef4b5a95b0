// The required section area of a column: the printer's column chapter and
// the viewer's design take it from the one routine, each with its rules,
// and give the same value for the demo's first column.

#include <gtest/gtest.h>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/column_wall/required_section.h"
#include "engineering/design/end_section_area.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using model::VerticalRebarRecord;

class RequiredAreaBeside : public SlabBeamFixture {
protected:
    void TearDown() override {
        engineering::SectionDesign = engineering::SectionDesignState{};
        SlabBeamFixture::TearDown();
    }
    // The viewer's area of column 1 with its material in force.
    static double ViewerArea(const VerticalRebarRecord& x, double betaX, double betaY) {
        common::SetElementMaterial(model::Model.ColumnTable[1].MaterialNumber);
        engineering::SectionDesign.ReducedAreaOption = 1;
        double area = 0;
        engineering::EndSectionValues(area, betaX, betaY, model::Model.ColumnTable[1].SizeX, model::Model.ColumnTable[1].SizeY, x);
        return area;
    }
};

// The demo's first column, 30 x 30 cm of fc 250 and fs 4200 kg/cm²
// (k = 0.084), with its ".SMX" record as the demo wrote it, and with X (G+Q)
// forces of 3 t·m and 45 t alone: ν = 45000 / (30 · 250 · 30) = 0.2, the
// middle range, x = √(2.92 · 300000 / (30 · 250 · 0.276)) = 20.572 cm,
// area 30 x = 617.15 cm² (within 450 .. 900); the other cases give 450.
TEST_F(RequiredAreaBeside, PrinterAndViewerGiveOneArea) {
    ASSERT_EQ(model::Options.Value[12][13], 1.0);
    ASSERT_EQ(model::Model.ColumnTable[1].SizeX, 30);
    ASSERT_EQ(model::Model.ColumnTable[1].SizeY, 30);
    VerticalRebarRecord demo;
    rt::Get(model::VerticalRebarFileNo, 1, demo);
    const auto printed = column_wall::RequiredColumnSectionArea(1, demo, demo.Get(VerticalRebarRecord::BetaX), demo.Get(VerticalRebarRecord::BetaY));
    ASSERT_TRUE(printed);
    // Single against double precision: the same area to the printed 0.001 cm².
    EXPECT_NEAR(*printed, ViewerArea(demo, demo.Get(VerticalRebarRecord::BetaX), demo.Get(VerticalRebarRecord::BetaY)), 0.001);

    VerticalRebarRecord hand;
    hand.Set(VerticalRebarRecord::CaseMajorMomentX(1), 3.0f);
    hand.Set(VerticalRebarRecord::CaseAxialForceX(1), 45.0f);
    const auto printedHand = column_wall::RequiredColumnSectionArea(1, hand, 1, 1);
    ASSERT_TRUE(printedHand);
    EXPECT_NEAR(*printedHand, 617.146, 0.001);
    EXPECT_NEAR(ViewerArea(hand, 1, 1), 617.146, 0.001);
}

}  // namespace
}  // namespace dralip::test
