// The marks of the members at a footing's ends on a hand-built column
// table: two plain columns, one polygon column after them, and a wall
// panel's support entry beyond all the columns that names its panel beam.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/helpers/language_state.h"
#include "engineering/foundation/footing_end_label.h"
#include "model/project/project_model.h"

namespace engineering {
namespace {

TEST(FootingEndLabel, ColumnsPolygonColumnsAndPanels) {
    const auto owner = std::make_unique<model::ProjectModel>();
    model::ProjectModel& m = *owner;
    common::Language.EnglishFlag = 0;
    m.ColumnCount = 2, m.ColumnTotal = 3;
    m.ColumnTable[1].Number = 101, m.ColumnTable[2].Number = 102, m.ColumnTable[3].Number = 314;
    m.ColumnTable[14].Number = 25, m.ColumnTable[14].V18 = 4;  // a node number, never a mark
    m.BeamTable[4].Number = 101;
    const struct {
        std::int32_t entry;
        const char* mark;
    } cases[] = {{1, "S101"}, {2, "S102"}, {3, "S314"}, {14, "P101"}, {0, ""}, {-1, ""}};
    for (const auto& c : cases) EXPECT_EQ(FootingEndLabel(m, c.entry), c.mark) << c.entry;
}

}  // namespace
}  // namespace engineering
