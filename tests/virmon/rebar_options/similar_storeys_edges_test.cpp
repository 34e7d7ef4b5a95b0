// Similar-storey detection on the demo project (three storeys repeating one
// another): openings, polygon sections, storeys without slabs and a second
// candidate slab that stays unvisited.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/helpers/polygon_section_state.h"
#include "model/project/project_model.h"
#include "support/demo_project.h"
#include "virmon/rebar_options/similar_storeys.h"

namespace virmon {
namespace {

using model::Model;

std::int32_t FirstSlabOf(int s) {
    for (std::int32_t i = 1; Model.FloorTable[i].Number != 0; ++i)
        if (model::MemberStorey(Model.FloorTable[i].Number, Model.SlabDivisor) == s) return i;
    return 0;
}
std::int32_t SlabCount() {
    std::int32_t n = 0;
    while (Model.FloorTable[n + 1].Number != 0) ++n;
    return n;
}
std::int32_t OpeningCount() {
    std::int32_t n = 0;
    while (Model.OpeningTable[n + 1].V1 != 0) ++n;
    return n;
}
void AddOpening(std::int32_t slab, int x, int w, int y, int h) {
    model::OpeningEntry& o = Model.OpeningTable[OpeningCount() + 1];
    o.V1 = static_cast<std::int16_t>(slab);
    o.V2 = 4;
    o.V3 = static_cast<std::int16_t>(x), o.V4 = static_cast<std::int16_t>(w);
    o.V5 = static_cast<std::int16_t>(y), o.V6 = static_cast<std::int16_t>(h);
}
std::vector<int> Table() {
    SimilarStoreys = SimilarStoreyState{};
    DetectSimilarStoreys();
    std::vector<int> got;
    for (int s = 1; s <= 3; ++s) got.push_back(SimilarStoreys.SimilarStoreyTable[s]);
    return got;
}

class SimilarStoreyEdges : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testing_support::OpenDemoProject(dir)); }
    testing_support::TempFolder dir;
};

// Slab a of storey 1 lists openings (100, 50, 200, 60) and (300, 40, 100, 40),
// slab b of storey 2 the same two the other way round: after the sort by
// value 3 both lists read 100 then 300, alike. A width of 41 instead of 40
// makes them differ.
TEST_F(SimilarStoreyEdges, OpeningsListedInAnotherOrderAreAlike) {
    const std::int32_t a = FirstSlabOf(1), b = FirstSlabOf(2);
    ASSERT_GT(a * b, 0);
    AddOpening(a, 100, 50, 200, 60);
    AddOpening(a, 300, 40, 100, 40);
    AddOpening(b, 300, 40, 100, 40);
    AddOpening(b, 100, 50, 200, 60);
    EXPECT_EQ(CompareSlabs(a, b), 0);
    Model.OpeningTable[OpeningCount() - 1].V4 = 41;
    EXPECT_EQ(CompareSlabs(a, b), 1);
}

// Only the first 50 openings of a slab take part: slabs with the same 50 and
// a different 51st are alike.
TEST_F(SimilarStoreyEdges, TheFirstFiftyOpeningsOfASlabAreCompared) {
    const std::int32_t a = FirstSlabOf(1), b = FirstSlabOf(2);
    for (int k = 1; k <= 50; ++k) {
        AddOpening(a, 10 * k, 5, 20, 5);
        AddOpening(b, 10 * k, 5, 20, 5);
    }
    AddOpening(a, 700, 5, 20, 5);
    AddOpening(b, 900, 9, 20, 9);
    EXPECT_EQ(CompareSlabs(a, b), 0);
}

// Two polygon columns of one polygon section are alike at once.
TEST_F(SimilarStoreyEdges, PolygonColumnsOfOneSectionAreAlike) {
    Model.PolygonColumnTable[1].OutlineTag = 7;
    Model.PolygonColumnTable[2].OutlineTag = 7;
    EXPECT_EQ(ComparePolygonColumns(1, 2), 0);
}

// A storey's slabs moved to a storey the building has not (9): storey 1
// without slabs, storey 2 with them: 2 does not repeat 1, 3 repeats 2.
// Storey 2 without slabs: 2 does not repeat 1 and 3 does not repeat 2.
TEST_F(SimilarStoreyEdges, AStoreyWithoutSlabsIsLikeNoStoreyWithSlabs) {
    for (const auto& [emptied, table] : {std::pair{1, std::vector<int>{1, 2, 2}}, std::pair{2, std::vector<int>{1, 2, 3}}}) {
        SCOPED_TRACE(emptied);
        testing_support::TempFolder fresh;
        ASSERT_TRUE(testing_support::OpenDemoProject(fresh));
        for (std::int32_t i = 1; i <= SlabCount(); ++i) {
            model::FloorEntry& f = Model.FloorTable[i];
            if (model::MemberStorey(f.Number, Model.SlabDivisor) == emptied) f.Number += (9 - emptied) * Model.SlabDivisor;
        }
        EXPECT_EQ(Table(), table);
    }
}

// A copy of storey 2's first slab at its axes: storey 1's slab stops at the
// first alike candidate, the copy stays unvisited and storey 2 does not repeat
// storey 1. Storey 2's two slabs both find storey 3's slab: 3 repeats 2.
TEST_F(SimilarStoreyEdges, ASecondCandidateLeftUnvisitedEndsTheRun) {
    const std::int32_t n = SlabCount();
    Model.FloorTable[n + 1] = Model.FloorTable[FirstSlabOf(2)];
    EXPECT_EQ(Table(), (std::vector<int>{1, 2, 2}));
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// The demo's polygon column and a copy of it whose section is another
// polygon with the same points: alike by area, centroid and moments. A point
// moved by 0.0001 cm changes them by far less than 0.01: still alike; moved
// by 1 cm the area changes by centimetres squared: different.
TEST(SimilarPolygonColumns, OutlinesAgreeingWithinAHundredthAreAlike) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--polygon-columns"}));
    const std::int32_t P = Model.ColumnCount;
    ASSERT_GE(Model.ColumnTotal, P + 1);
    const std::int32_t tag = Model.PolygonColumnTable[1].OutlineTag;
    ASSERT_GE(tag, 100);
    auto& list = common::PolygonSections.PolygonPointList;
    std::int32_t end = 1;
    while (!(list[end].Tag == 0 && list[end + 1].Tag == 0)) ++end;
    std::vector<std::int32_t> copies;
    for (std::int32_t i = 1; i < end; ++i)
        if (list[i].Tag == tag) copies.push_back(i);
    ASSERT_GE(copies.size(), 3u);
    const std::int32_t copyTag = 9001;
    std::vector<std::int32_t> placed;
    for (std::int32_t i : copies) {
        list[end] = list[i];
        list[end].Tag = copyTag;
        placed.push_back(end++);
    }
    Model.PolygonColumnTable[2] = Model.PolygonColumnTable[1];
    Model.PolygonColumnTable[2].OutlineTag = copyTag;
    Model.ColumnTable[P + 2] = Model.ColumnTable[P + 1];
    EXPECT_EQ(ComparePolygonColumns(1, 2), 0);
    list[placed[1]].X += 0.0001f;
    EXPECT_EQ(ComparePolygonColumns(1, 2), 0);
    list[placed[1]].X += 1.0f;
    EXPECT_EQ(ComparePolygonColumns(1, 2), 1);
}

}  // namespace
}  // namespace virmon
