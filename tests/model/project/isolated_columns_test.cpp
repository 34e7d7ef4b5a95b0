// The columns on seismic isolators and the isolation storey, worked by hand
// from the rule of the model's completion: a column counts when both its
// isolator code and its isolator count are above 0, over every column up to
// the polygon columns appended after the plain ones; the storey 1..StoreyCount
// (at most 99) with most of them is the isolation storey, the lowest on a tie.

#include "model/project/isolated_columns.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/project/project_model.h"

namespace model {
namespace {

struct Column {
    std::int32_t storey;
    std::int16_t code, count;
};

struct Case {
    const char* name;
    std::vector<Column> columns;  // table order; the last `polygons` are polygon copies
    std::int32_t polygons;
    std::int32_t storeys;
    std::int32_t count, storey;
};

TEST(IsolatedColumns, CountAndStoreyByTheCompletionsRule) {
    const std::vector<Case> cases = {
        {"none", {{1, 0, 0}, {2, 0, 0}}, 0, 3, 0, 0},
        // Two on storey 2, one on storey 1.
        {"most", {{1, 101, 1}, {2, 204, 2}, {2, 105, 1}}, 0, 3, 3, 2},
        // A code without a count, or a count without a code, is no isolator.
        {"code and count", {{1, 101, 0}, {1, 0, 2}, {2, 101, 1}}, 0, 3, 1, 2},
        // One each on storeys 3 and 1: the lower.
        {"tie", {{3, 101, 1}, {1, 101, 1}}, 0, 3, 2, 1},
        // The polygon copies after the plain columns count too: 1 plain on
        // storey 1 against 2 polygons on storey 2.
        {"polygon copies", {{1, 101, 1}, {2, 101, 1}, {2, 101, 1}}, 2, 3, 3, 2},
        // Storey 0 and a storey above StoreyCount are counted but never chosen.
        {"outside storeys", {{0, 101, 1}, {0, 101, 1}, {4, 101, 1}, {4, 101, 1}, {2, 101, 1}}, 0, 3, 5, 2},
        {"only outside", {{0, 101, 1}, {4, 101, 1}}, 0, 3, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The model is too large for the stack.
        const auto model = std::make_unique<ProjectModel>();
        ProjectModel& m = *model;
        m.ColumnDivisor = 100;
        m.StoreyCount = c.storeys;
        std::int32_t row = 0;
        for (const Column& k : c.columns) {
            ColumnEntry& e = m.ColumnTable[++row];
            e.Number = k.storey * 100 + row;
            e.V20 = k.code;
            e.V21 = k.count;
        }
        m.ColumnTotal = row;
        m.ColumnCount = row - c.polygons;
        m.PolygonColumnCount = c.polygons;
        const IsolatedColumns r = IsolatedColumnsOf(m);
        EXPECT_EQ(r.Count, c.count);
        EXPECT_EQ(r.Storey, c.storey);
    }
}

}  // namespace
}  // namespace model
