// The design of a column ahead of the walk puts back every shared state it
// wrote: the work outline too where the column's position lays one out
// (polygonal or circular), while columns of other positions, whose steps up
// to the cases never touch it, leave it as it is.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_ahead.h"

namespace virmon::test {
namespace {

TEST_F(StartupFixture, TheOutlineAColumnAheadLaysOutIsPutBack) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    model::ProjectModel& m = model::Model;
    std::vector<std::int32_t> columns;
    for (std::int32_t i = 1; i <= m.ColumnCount && columns.size() < 2; ++i)
        if (m.ColumnTable[i].Number != 0 && ColumnSectionKindOf(i) == 1) columns.push_back(i);
    ASSERT_EQ(columns.size(), 2u);
    const std::int32_t d = ColumnStoreyDivisor();
    const std::int32_t number = m.ColumnTable[columns[0]].Number;
    const std::int32_t position = number - number / d * d;
    ASSERT_GE(position, 1);
    ASSERT_LE(position, 10001);
    // The first column stands on a polygonal position now.
    const auto kind = m.NodeTable[position].Kind;
    m.NodeTable[position].Kind = 3;
    common::WorkPolygonState& w = common::WorkPolygon;
    w.WorkPolygonCount = 5;
    w.WorkPolygonX[1] = 12.5f;
    w.PolygonMaxX = 40;
    // Each column's design lays out an outline of its own.
    const auto design = [&](std::int32_t i) {
        w.WorkPolygonCount = 100 + i;
        w.WorkPolygonX[1] = static_cast<float>(i);
        w.PolygonMaxX = -1;
    };
    DesignCasesAhead({columns[0]}, design);
    EndCasesAhead();
    EXPECT_EQ(w.WorkPolygonCount, 5);
    EXPECT_EQ(w.WorkPolygonX[1], 12.5f);
    EXPECT_EQ(w.PolygonMaxX, 40.0f);
    m.NodeTable[position].Kind = kind;
    // Of a plain position the outline is not put back: none of its steps
    // writes it, so what this design wrote stays.
    DesignCasesAhead({columns[1]}, design);
    EndCasesAhead();
    EXPECT_EQ(w.WorkPolygonCount, 100 + columns[1]);
}

}  // namespace
}  // namespace virmon::test
