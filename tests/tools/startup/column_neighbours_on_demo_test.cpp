// The reinforcement labels of the columns above and below a column of the
// demo project, as the column tool window prints them: the stack is found
// by the column's number within its storey, each label is built from the
// neighbour's ".SMX" record.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/lang_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "startup_fixture.h"
#include "virmon/column_results/column_neighbours.h"
#include "virmon/rebar_edit/column_editor.h"

namespace virmon::test {
namespace {

using VR = model::VerticalRebarRecord;

class ColumnNeighboursOnDemo : public StartupFixture {};

// The label of column c as the tool window shows it: letter, member number,
// sizes and the bars of its record.
std::string Expected(std::int32_t c) {
    VR r;
    rt::Get(VerticalRebarFileNo, c, r);
    const model::ColumnEntry& e = Model.ColumnTable[c];
    std::string label = common::ElementLetter("S") + std::to_string(e.Number) + " (" + std::to_string(e.SizeX) + "/" +
                        std::to_string(e.SizeY) + ")-" + std::to_string(r.Get(VR::MainBarCount)) + static_cast<char>(248) +
                        std::to_string(r.Get(VR::MainBarDiameter));
    if (r.Get(VR::WebBarCount) > 0 && r.Get(VR::WebBarCode) <= 10000)
        label += "+" + std::to_string(r.Get(VR::WebBarCount)) + static_cast<char>(248) + std::to_string(r.Get(VR::WebBarCode)) +
                 common::LangText(" (govde)", " (web)  ");
    return label;
}

TEST_F(ColumnNeighboursOnDemo, MiddleStoreyColumnNamesTheColumnsAboveAndBelow) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_GE(Model.StoreyCount, 3);
    const std::int32_t divisor = Model.ColumnDivisor;
    // The first column of the second storey and its stack.
    std::int32_t middle = 0, above = 0, below = 0;
    for (std::int32_t c = 1; c <= Model.ColumnCount && middle == 0; ++c)
        if (Model.ColumnTable[c].Number / divisor == 2) middle = c;
    ASSERT_GT(middle, 0);
    const std::int32_t n = Model.ColumnTable[middle].Number % divisor;
    for (std::int32_t c = 1; c <= Model.ColumnCount; ++c) {
        if (Model.ColumnTable[c].Number == 3 * divisor + n) above = c;
        if (Model.ColumnTable[c].Number == 1 * divisor + n) below = c;
    }
    ASSERT_GT(above, 0);
    ASSERT_GT(below, 0);
    std::string up, down;
    ColumnNeighbourRebar(middle, up, down);
    EXPECT_EQ(up, Expected(above));
    EXPECT_EQ(down, Expected(below));
    EXPECT_EQ(ColumnsAbove[2], middle);
    // A first-storey column has nothing below, a top-storey one nothing above.
    ColumnNeighbourRebar(below, up, down);
    EXPECT_EQ(up, Expected(middle));
    EXPECT_TRUE(down.empty());
    std::int32_t top = 0;
    for (std::int32_t c = 1; c <= Model.ColumnCount; ++c)
        if (Model.ColumnTable[c].Number == Model.StoreyCount * divisor + n) top = c;
    ASSERT_GT(top, 0);
    ColumnNeighbourRebar(top, up, down);
    EXPECT_TRUE(up.empty());
    EXPECT_FALSE(down.empty());
}

TEST_F(ColumnNeighboursOnDemo, ColumnToolWindowGetsTheLabelsAboveAndBelow) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t divisor = Model.ColumnDivisor;
    std::int32_t middle = 0, above = 0, below = 0;
    for (std::int32_t c = 1; c <= Model.ColumnCount && middle == 0; ++c)
        if (Model.ColumnTable[c].Number / divisor == 2) middle = c;
    ASSERT_GT(middle, 0);
    const std::int32_t n = Model.ColumnTable[middle].Number % divisor;
    for (std::int32_t c = 1; c <= Model.ColumnCount; ++c) {
        if (Model.ColumnTable[c].Number == 3 * divisor + n) above = c;
        if (Model.ColumnTable[c].Number == 1 * divisor + n) below = c;
    }
    ASSERT_GT(above, 0);
    ASSERT_GT(below, 0);
    ColumnNeighbourLabels = ColumnNeighbourLabelState{};
    OpenColumnEditor(middle);
    EXPECT_EQ(ColumnNeighbourLabels.Above, Expected(above));
    EXPECT_EQ(ColumnNeighbourLabels.Below, Expected(below));
    // The editor works on the column's own record again.
    VR own;
    rt::Get(VerticalRebarFileNo, middle, own);
    EXPECT_EQ(model::WorkBuffers.Rebar[0].Get(VR::MainBarCount), own.Get(VR::MainBarCount));
}

}  // namespace
}  // namespace virmon::test
