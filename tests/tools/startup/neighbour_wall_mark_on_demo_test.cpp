// The bars of a polygon column shown as the label of the column above a
// column of the demo whose wall mark differs from its own: the polygon's
// lines are counted by its own wall mark, not by the one of the column the
// sheet has in the shared member buffer.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/lang_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "startup_fixture.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/record_patch.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_neighbours.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/rebar_options/storey_common_lists.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

struct WallMarks {
    std::int16_t sheet;    // the column below the polygon, shown on the sheet
    std::int16_t polygon;  // the polygon column above it
    const char* bars;      // the polygon's bars in the label above
};

class NeighbourWallMarkOnDemo : public StartupFixture, public testing::WithParamInterface<WallMarks> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.polygonColumns = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        if (HasFatalFailure()) return;
        const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
        polygon = b.ColumnCount();
        sheet = b.ColumnIndex(b.spec.storeys - 1, b.columns[static_cast<std::size_t>(polygon)].node);
        demo::RecordPatch<VM> col(data + "/DEMO.COL");
        col[static_cast<std::size_t>(sheet)].Set(VM::WallDirection, GetParam().sheet);
        col[static_cast<std::size_t>(polygon)].Set(VM::WallDirection, GetParam().polygon);
        col.Write();
        // A web of single 10 mm bars in the polygon's design record: it
        // stands for every line of a wall-like section only.
        demo::RecordPatch<VR> smx(data + "/DEMO.SMX");
        smx[static_cast<std::size_t>(polygon)].Set(VR::WebBarCode, std::int16_t{10});
        // Its bars taken over from the column below: a row of the storey
        // common reinforcement list.
        smx[static_cast<std::size_t>(polygon)].Set(VR::CommonSourceMember, static_cast<std::int16_t>(sheet));
        smx.Write();
    }
    std::int32_t polygon = 0, sheet = 0;
};

TEST_P(NeighbourWallMarkOnDemo, ThePolygonAboveCountsItsLinesByItsOwnWallMark) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(ColumnShapeKindOf(polygon), 3);
    FindColumnsAbove(sheet);
    ASSERT_EQ(ColumnsAbove[static_cast<std::size_t>(Model.StoreyCount)], polygon);
    // The sheet holds its own column's records in the shared buffers.
    rt::Get(model::ColumnFileNo, sheet, model::WorkBuffers.Vertical[0]);
    rt::Get(model::VerticalRebarFileNo, sheet, model::WorkBuffers.Rebar[0]);
    ASSERT_EQ(model::WorkBuffers.Vertical[0].Get(VM::WallDirection), GetParam().sheet);
    std::string up, down;
    ColumnNeighbourRebar(sheet, up, down);
    // The L's six lines of 4, 2, 2, 2, 2 and 4 bars of 16 mm, none coded 101
    // or more: with wall mark 0 all are counted (16ø16); with a wall mark
    // the 10 mm web (at most 10000) stands for all of them and none is.
    const std::string tail = std::string("-") + GetParam().bars;
    ASSERT_GE(up.size(), tail.size()) << up;
    EXPECT_EQ(up.substr(up.size() - tail.size()), tail) << up;

    // The common reinforcement list reads the polygon's ".SMX" record into a
    // buffer of its own: its row has the same bars, by the polygon's own
    // wall mark and web.
    rt::Get(model::ColumnFileNo, sheet, model::WorkBuffers.Vertical[0]);
    rt::Get(model::VerticalRebarFileNo, sheet, model::WorkBuffers.Rebar[0]);
    const CommonReport list = ColumnPanelCommonReport();
    const std::string name = common::ElementLetter("S") + std::to_string(Model.ColumnTable[polygon].Number);
    int rows = 0;
    for (const std::vector<std::string>& row : list.Rows) {
        if (row.empty() || row[0] != name) continue;
        ++rows;
        ASSERT_EQ(row.size(), 4u);
        EXPECT_EQ(row[3], GetParam().bars);
    }
    EXPECT_EQ(rows, 1);
}

INSTANTIATE_TEST_SUITE_P(Marks, NeighbourWallMarkOnDemo,
                         testing::Values(WallMarks{1, 0, "16\xF8" "16"}, WallMarks{0, 1, ""}),
                         [](const testing::TestParamInfo<WallMarks>& i) {
                             return "Sheet" + std::to_string(i.param.sheet) + "Polygon" + std::to_string(i.param.polygon);
                         });

}  // namespace
}  // namespace virmon::test
