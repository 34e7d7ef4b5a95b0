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
        ColumnShearText(column, 1, 1, 0, MemberBars.Rebar);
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

// The tie step of the shear design under a code that lays out the legs
// (TBDY2018, a modern code): a plain column's ".COL" record keeps its
// confinement ratio and its ".SMX" record the legs laid out for it, which the
// record in work takes too; a panel-end column's demand is its shear ratio.
// Under an older code neither record gets legs: the plain column takes the
// least ratio and the panel-end column none.
TEST_F(PanelEndBarsOnDemo, TheTieStepLaysOutTheLegsInTheColumnsOwnRecords) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    using VM = model::VerticalMemberRecord;
    using VR = model::VerticalRebarRecord;
    std::int32_t end = 0, plain = 0;
    for (std::int32_t c = 1; c <= Model.ColumnCount; ++c) {
        if (Model.ColumnTable[c].SizeX <= 0 || Model.ColumnTable[c].SizeY <= 0) continue;
        if (model::PreparedMembers.Columns[c].WallDirection != 0) continue;
        if (model::PanelEndCountOf(c) > 0) {
            if (end == 0) end = c;
        } else if (plain == 0) {
            plain = c;
        }
    }
    ASSERT_GT(end, 0);
    ASSERT_GT(plain, 0);
    const std::int32_t modern = ColumnRun.Ties.ModernSeismicCode;
    ASSERT_EQ(modern, 1);
    for (const bool layout : {true, false}) {
        ColumnRun.Ties.ModernSeismicCode = layout ? 1 : 0;
        for (const std::int32_t c : {plain, end}) {
            SCOPED_TRACE(std::to_string(c) + (layout ? " layout" : " older code"));
            VR smx;
            rt::Get(model::VerticalRebarFileNo, c, smx);
            smx.Set(VR::ExtraLegsX, std::int16_t{77});
            rt::Put(model::VerticalRebarFileNo, c, smx);
            MemberBars.Rebar = smx;
            ColumnShearText(c, 1, 1, 0, MemberBars.Rebar);
            VM col;
            rt::Get(model::ColumnFileNo, c, col);
            const float demand = col.Get(VM::TieAreaDemand);
            EXPECT_FLOAT_EQ(MemberBars.Column.Get(VM::TieAreaDemand), demand);
            rt::Get(model::VerticalRebarFileNo, c, smx);
            if (layout) {
                EXPECT_GT(demand, 0);
                EXPECT_NE(smx.Get(VR::ExtraLegsX), 77);
                EXPECT_EQ(MemberBars.Rebar.Get(VR::ExtraLegsX), smx.Get(VR::ExtraLegsX));
                EXPECT_EQ(MemberBars.Rebar.Get(VR::ExtraLegsY), smx.Get(VR::ExtraLegsY));
            } else {
                EXPECT_EQ(smx.Get(VR::ExtraLegsX), 77);
                if (c == end)
                    EXPECT_EQ(demand, 0);
                else
                    EXPECT_GT(demand, 0);
            }
        }
    }
    ColumnRun.Ties.ModernSeismicCode = modern;
}

}  // namespace
}  // namespace virmon::test
