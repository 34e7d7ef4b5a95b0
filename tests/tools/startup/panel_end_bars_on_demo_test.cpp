// The column design's table values on the demo project with wall panels
// linked to their end columns: a column at a panel end lays out its bars
// uniformly.

#include <gtest/gtest.h>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "platform/gui/dialogs.h"
#include "startup_fixture.h"
#include "tools/demo/demo_building.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"

namespace virmon::test {
namespace {

class PanelEndBarsOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.structuralWalls = true;
        s.seismicCode = demo::SeismicCodeByName("TBDY2018");
        s.analysisMethod = 1;
        s.panelEndColumns = true;
        return s;
    }
};

TEST_F(PanelEndBarsOnDemo, PanelEndColumnsTakeUniformBars) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    int ends = 0, plain = 0;
    for (std::int32_t c = 1; c <= Model.ColumnCount; ++c) {
        SCOPED_TRACE(c);
        const bool end = model::PanelEndCountOf(c) > 0;
        (end ? ends : plain) += 1;
        EXPECT_EQ(MemberTableValuesOf(c).UniformBarsFlag, end ? 1 : 0);
    }
    EXPECT_GT(ends, 0);
    EXPECT_GT(plain, 0);
}

// The shear design of a panel-end column leaves out the confinement ratio
// (the tie area demand falls back to the least ratio) and takes the full
// concrete share.
TEST_F(PanelEndBarsOnDemo, PanelEndColumnsSkipTheConfinementRatioOfTheShearDesign) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    std::int32_t column = 0;
    for (std::int32_t c = 1; c <= Model.ColumnCount && column == 0; ++c)
        if (model::PanelEndCountOf(c) > 0 && Model.ColumnTable[c].SizeX > 0) column = c;
    ASSERT_GT(column, 0);
    const auto demand = [&] {
        ColumnShearText(column, 1, 1, 0);
        model::VerticalMemberRecord col;
        rt::Get(model::ColumnFileNo, column, col);
        return std::pair<double, double>{col.Get(model::VerticalMemberRecord::TieAreaDemand),
                                         MemberBars.Rebar.Get(model::VerticalRebarRecord::ShearSteelArea)};
    };
    const auto atEnd = demand();
    model::PreparedMembers.Columns[column].PanelBeamCount = 0;
    const auto plain = demand();
    EXPECT_NE(atEnd, plain) << atEnd.first << " " << plain.first << " " << atEnd.second << " " << plain.second;
}

}  // namespace
}  // namespace virmon::test
