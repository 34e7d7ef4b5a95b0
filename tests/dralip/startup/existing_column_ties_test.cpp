// The survey's tie value of an existing column (value 5 of its ".MED"
// record, 10 x tie-leg code + layout side) read through the printing
// program's start-up: the tens are the tie-leg code and the units digit the
// layout side byte, which turns the legs of a square column; the tie
// arrangement the design chose stays as it was.

#include <gtest/gtest.h>

#include <string>

#include "../print_fixture.h"
#include "engineering/design/column_shear_strength.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_building.h"

namespace dralip::test {
namespace {

using VR = model::VerticalRebarRecord;

template <int Value>
class SurveyTieValueTest : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.surveyTieValue = Value;
        return s;
    }
    // The first surveyed column with a square section.
    int SquareExistingColumn() const {
        const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
        for (int k = 1; k <= b.ColumnCount(); ++k)
            if (demo::ExistingColumn(b, k) && model::Model.ColumnTable[k].SizeX == model::Model.ColumnTable[k].SizeY) return k;
        return 0;
    }
};

using LayoutSideTwo = SurveyTieValueTest<212>;
using LayoutSideOne = SurveyTieValueTest<211>;

// Survey value 212: tie-leg code 21, layout side 2, so the square column's
// units digit (1) gives the X legs and the tens (2) the Y legs: 4 and 6. Read
// as a tie arrangement of 2 the digits would stay (6 and 4).
TEST_F(LayoutSideTwo, TheUnitsDigitTurnsTheLegsOfASquareColumn) {
    const int c = SquareExistingColumn();
    ASSERT_GT(c, 0);
    ASSERT_NE(model::ResultFiles.ExistingRebarMode, 0);
    rt::Get(model::VerticalRebarFileNo, c, model::WorkBuffers.Rebar[0]);
    const std::int16_t designed = model::WorkBuffers.Rebar[0].Get(VR::TiePattern);
    int kind = 1;
    model::UseExistingRebar(kind, c, 0);
    const VR& bars = model::WorkBuffers.Rebar[0];
    EXPECT_EQ(bars.Get(VR::TieLegCode), 21);
    EXPECT_EQ(bars.Get(VR::LayoutSide), 2);
    EXPECT_EQ(bars.Get(VR::TiePattern), designed);
    const model::ColumnEntry& e = model::Model.ColumnTable[c];
    int legsX = 0, legsY = 0;
    engineering::RecordTieLegs(bars, e.SizeX, e.SizeY, legsX, legsY);
    EXPECT_EQ(legsX, 4);
    EXPECT_EQ(legsY, 6);
}

// Survey value 211: layout side 1, the tens give the X legs.
TEST_F(LayoutSideOne, TheTensGiveTheFirstSideUnderSideOne) {
    const int c = SquareExistingColumn();
    ASSERT_GT(c, 0);
    int kind = 1;
    model::UseExistingRebar(kind, c, 0);
    const VR& bars = model::WorkBuffers.Rebar[0];
    EXPECT_EQ(bars.Get(VR::LayoutSide), 1);
    const model::ColumnEntry& e = model::Model.ColumnTable[c];
    int legsX = 0, legsY = 0;
    engineering::RecordTieLegs(bars, e.SizeX, e.SizeY, legsX, legsY);
    EXPECT_EQ(legsX, 6);
    EXPECT_EQ(legsY, 4);
}

}  // namespace
}  // namespace dralip::test
