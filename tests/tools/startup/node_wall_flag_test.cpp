// The node wall flag of the member record preparation on the demo project:
// with bit value 2 of option 33.7 set, a wall standing on a plain node (node
// kind 1) whose record holds a wall direction is marked (the column
// variety's one wall-like column); with the bit clear no member is.

#include <gtest/gtest.h>

#include <string>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "tools/reach/reach_lists.h"
#include "tools/startup/demo_probe.h"

namespace virmon::test {
namespace {

std::string MarkedMembers() {
    int marked = 0;
    for (long e = 1; e <= model::Model.ColumnTotal; ++e) marked += model::PreparedMembers.Columns[e].NodeWall;
    return std::to_string(marked);
}

TEST(NodeWallFlagOnDemo, TheBitMarksTheWallsOfPlainNodes) {
    // The column variety's wall-like column carries a wall direction.
    demo::BuildingSpec off;
    off.columnVariety = true;
    demo::BuildingSpec on = off;
    off.optionValues = "33.7=0";
    on.optionValues = "33.7=2";
    EXPECT_EQ(Probe(off, MarkedMembers), "0");
    const std::string marked = Probe(on, MarkedMembers);
    EXPECT_EQ(marked, "1");
    // The value-reach lists keep the bit as read by this preparation alone.
    bool listed = false;
    for (const reach::PreparedOnlyFlag& f : reach::PreparedOnlyFlags()) listed = listed || f.value == "option 33.7 bit 2";
    EXPECT_TRUE(listed);
}

}  // namespace
}  // namespace virmon::test
