// Similar-storey detection on the demo project, whose three storeys repeat
// one another: runs of consecutive storeys take the first storey of their
// run; a column without an alike column breaks the run there.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "model/project/project_model.h"
#include "support/demo_project.h"
#include "virmon/rebar_options/similar_storeys.h"

namespace virmon {
namespace {

using model::Model;

// The first slab (column) of storey s.
std::int32_t FirstSlabOf(int s) {
    for (std::int32_t i = 1; Model.FloorTable[i].Number != 0; ++i)
        if (model::MemberStorey(Model.FloorTable[i].Number, Model.SlabDivisor) == s) return i;
    return 0;
}
std::int32_t FirstColumnOf(int s) {
    for (std::int32_t i = 1; i <= Model.ColumnCount; ++i)
        if (model::MemberStorey(Model.ColumnTable[i].Number, Model.ColumnDivisor) == s) return i;
    return 0;
}

TEST(SimilarStoreys, RunsOfRepeatedStoreysTakeTheirFirstStorey) {
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<int> table;  // storeys 1..3
    };
    // The three storeys of the demo project repeat one another. A slab or
    // beam whose only candidate differs still counts as present; a column
    // without an alike column ends the run.
    const Case cases[] = {
        {"all alike", [] {}, {1, 1, 1}},
        {"storey 1 has a thicker slab", [] { Model.FloorTable[FirstSlabOf(1)].V2 += 2; }, {1, 1, 1}},
        {"storey 1 has a larger column", [] { Model.ColumnTable[FirstColumnOf(1)].SizeX += 10; }, {1, 2, 2}},
        // Storey 3 repeats storey 1, but the run of storey 1 ends at storey 2.
        {"storey 2 has a larger column", [] { Model.ColumnTable[FirstColumnOf(2)].SizeX += 10; }, {1, 2, 3}},
        {"storey 3 has a larger column", [] { Model.ColumnTable[FirstColumnOf(3)].SizeX += 10; }, {1, 1, 3}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        testing_support::TempFolder dir;
        ASSERT_TRUE(testing_support::OpenDemoProject(dir));
        t.change();
        SimilarStoreys = SimilarStoreyState{};
        DetectSimilarStoreys();
        std::vector<int> got;
        for (int s = 1; s <= 3; ++s) got.push_back(SimilarStoreys.SimilarStoreyTable[s]);
        EXPECT_EQ(got, t.table);
        EXPECT_EQ(SimilarStoreys.SimilarStoreyTable[4], 0);
    }
}

TEST(SimilarStoreys, AOneStoreyBuildingRepeatsNothing) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--storeys", "1"}));
    SimilarStoreys = SimilarStoreyState{};
    DetectSimilarStoreys();
    EXPECT_EQ(SimilarStoreys.SimilarStoreyTable[1], 1);
}

TEST(SimilarStoreys, TouchingExtentsOverlap) {
    const MemberExtent a{0, 1, 0, 1, 1};
    EXPECT_TRUE(ExtentsOverlap(a, MemberExtent{1, 2, 1, 2, 2}));
    EXPECT_FALSE(ExtentsOverlap(a, MemberExtent{1.01f, 2, 0, 1, 2}));
    EXPECT_FALSE(ExtentsOverlap(a, MemberExtent{0, 1, -2, -0.01f, 2}));
}

}  // namespace
}  // namespace virmon
