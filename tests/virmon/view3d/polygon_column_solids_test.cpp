// The polygon column lists: side faces and caps, the isolator band and
// plates, colours, list numbers shared with the column copy, and the DXF.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "common/helpers/polygon_section_state.h"
#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/view3d/frame_geometry_services.h"

namespace {

using namespace virmon;
using Blocks = std::vector<RecordingGlCalls::Block>;

class PolygonColumnSolids : public FrameSolidsTest {
protected:
    void SetUp() override {
        FrameSolidsTest::SetUp();
        common::PolygonSections = common::PolygonSectionState{};
        AddColumn(1, 1, 1);  // one plain column before the polygon columns
    }
    // Element `tag` with the given points (cm), after those already listed.
    void AddElement(int tag, std::initializer_list<std::pair<float, float>> points) {
        for (const auto& [x, y] : points) common::PolygonSections.PolygonPointList[++points_] = {x, y, tag};
    }
    static void AddPolygonColumn(int i, int storey, int node, int tag) {
        auto& e = model::Model.PolygonColumnTable[i];
        e.Number = storey * 100 + node;
        e.OutlineTag = tag;
        e.V11 = 3.0f * storey;  // head at the storey's level (storeys 3 m)
        e.V12 = 3.0f * (storey - 1);
    }
    static Blocks Build(std::int32_t& counter, std::int32_t number) {
        ScopedGlRecorder rec;
        BuildPolygonColumnList(counter, number);
        return rec.Recorder.Blocks();
    }
    int points_ = 0;
};

TEST_F(PolygonColumnSolids, ASquareHasSidesAndCapsAndSharesItsListWithTheColumnCopy) {
    AddElement(101, {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}});
    AddPolygonColumn(1, 1, 2, 101);
    StartDxf();
    std::int32_t counter = 7;
    const Blocks b = Build(counter, 0);
    EXPECT_EQ(counter, 8);
    EXPECT_EQ(KeptListId(MemberListIds.PolygonColumn, 1), 8);
    EXPECT_EQ(KeptListId(MemberListIds.Column, 2), 8);  // column count 1 + 1
    const ListRecord r = ListRecordOf(8);
    EXPECT_EQ(r.Kind, PickKind::PolygonColumn);
    EXPECT_EQ(r.Row, 1);
    EXPECT_FLOAT_EQ(r.Radius, 1.5f + 2);
    EXPECT_FLOAT_EQ(r.CentreX, 6);
    ASSERT_GE(b.size(), 3u);
    EXPECT_EQ(b[0].Vertices.size(), 16u);
    double xmax = -1;
    for (const auto& v : b[0].Vertices) xmax = std::max(xmax, v[0]);
    EXPECT_NEAR(xmax, 6.2, 1e-5);
    // Sides only go to the DXF.
    EXPECT_EQ(Faces(), 4);
}

TEST_F(PolygonColumnSolids, ATriangleHasSidesOnly) {
    AddElement(101, {{0, 0}, {40, 0}, {0, 40}});
    AddPolygonColumn(1, 1, 1, 101);
    std::int32_t counter = 1;
    const Blocks b = Build(counter, 0);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].Vertices.size(), 12u);
}

TEST_F(PolygonColumnSolids, ElementsWithoutPoints) {
    // A number below 100 loads nothing: a registered, empty list.
    AddPolygonColumn(1, 1, 1, 12);
    // A number of 100 or more without points: no list at all.
    AddPolygonColumn(2, 1, 2, 150);
    std::int32_t counter = 1;
    ScopedGlRecorder rec;
    BuildPolygonColumnList(counter, 0);
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(ListRecordOf(2).Kind, PickKind::PolygonColumn);
    EXPECT_TRUE(rec.Recorder.Blocks().empty());
    EXPECT_EQ(rec.Recorder.Named("NewList").size(), 1u);
    EXPECT_EQ(KeptListId(MemberListIds.PolygonColumn, 2), 0);
}

TEST_F(PolygonColumnSolids, IsolatorBandAndPlatesStayOutOfTheDxf) {
    AddElement(101, {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}});
    AddPolygonColumn(1, 1, 1, 101);
    model::Model.PolygonColumnTable[1].V9 = 250;
    StartDxf();
    std::int32_t counter = 1;
    const Blocks b = Build(counter, 0);
    // Segment 1 [0, 2.0] and segment 2 [2.3, 3.0] with their sides.
    EXPECT_FLOAT_EQ(b[0].Vertices[0][1], 2.0f);
    const RecordingGlCalls::Block& plates = b.back();
    ASSERT_EQ(plates.Vertices.size(), 6u * 4 * 4);
    EXPECT_NEAR(plates.Vertices[0][1], 2.0, 1e-6);
    EXPECT_NEAR(plates.Vertices[plates.Vertices.size() - 1][1], 2.3, 1e-6);
    // A counter-clockwise outline gets its band 3 cm outside.
    const RecordingGlCalls::Block& band = b[b.size() - 2];
    ASSERT_EQ(band.Vertices.size(), 16u);
    for (const auto& v : band.Vertices) EXPECT_NEAR(std::max(std::abs(v[0]), std::abs(v[2])), 0.23, 1e-5);
    EXPECT_EQ(Faces(), 8);
}

TEST_F(PolygonColumnSolids, Colours) {
    AddElement(101, {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}});
    AddPolygonColumn(1, 1, 1, 101);
    AddPolygonColumn(2, 1, 2, 101);
    model::Model.PolygonColumnTable[1].PerformanceCode = 101;
    model::Model.PolygonColumnTable[2].PerformanceCode = 101;
    model::SaveState.InsufficientMemberList[1] = {3 * 1000000 + 102, 1};
    model::SaveState.InsufficientMemberCount = 1;
    View3D.InsufficientMode = true;
    std::int32_t counter = 1;
    ScopedGlRecorder rec;
    BuildPolygonColumnList(counter, 0);
    const auto colours = rec.Recorder.Named("Color");
    const GlColour col = Scene.GlColourTable[GlColumn];
    // The wrapped column: blue-grey sides, the caps in the column colour.
    EXPECT_NEAR(colours[0].Reals[1] / colours[0].Reals[2], 0.6 / 0.7, 1e-5);
    EXPECT_NEAR(colours[4].Reals[0], col.Red, 1e-6);
    EXPECT_FALSE(ListRecordOf(2).Insufficient);
    // The failing one: (0.85, 0.4, 0.6) on sides and caps, ZUR or not.
    bool found = false;
    for (std::size_t k = 6; k < colours.size(); ++k)
        if (std::abs(colours[k].Reals[0] - 0.85f) < 1e-6 && std::abs(colours[k].Reals[1] - 0.4f) < 1e-6) found = true;
    EXPECT_TRUE(found);
    EXPECT_TRUE(ListRecordOf(3).Insufficient);
}

}  // namespace

namespace {

using namespace virmon;
using Blocks = std::vector<RecordingGlCalls::Block>;

// The foundation pass keeps a polygon column's base in the polygon's own
// slot, after the column table rows; the builder takes it from there and not
// from the slot of the column copy.
TEST_F(PolygonColumnSolids, TheFootIsTheBaseTheFoundationPassFoundForThePolygon) {
    AddElement(101, {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}});
    AddPolygonColumn(1, 2, 2, 101);  // storey 2: its stored foot is 3.0
    model::Model.ColumnTotal = 2;    // row 2 is the polygon's copy
    NodeFoundations.PolygonSlot = 2;
    NodeFoundations.ColumnBaseLevel.assign(4, 0.0f);
    NodeFoundations.ColumnBaseLevel[2] = 5.0f;  // the copy's slot
    NodeFoundations.ColumnBaseLevel[3] = 2.5f;  // the polygon's own slot
    std::int32_t counter = 1;
    const Blocks b = Build(counter, 0);
    ASSERT_FALSE(b.empty());
    double ymin = 1e9;
    for (const auto& v : b[0].Vertices) ymin = std::min(ymin, v[1]);
    EXPECT_NEAR(ymin, 2.5, 1e-5);
}

// The head is the polygon column's own top, not its storey's level: a head
// of 2.5 m on storey 1 (level 3 m) puts the sides' top at 2.5.
TEST_F(PolygonColumnSolids, TheHeadIsTheColumnsOwnTopNotItsStoreysLevel) {
    AddElement(101, {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}});
    AddPolygonColumn(1, 1, 2, 101);
    model::Model.PolygonColumnTable[1].V11 = 2.5f;
    std::int32_t counter = 1;
    const Blocks b = Build(counter, 0);
    ASSERT_FALSE(b.empty());
    double ymax = -1e9;
    for (const auto& v : b[0].Vertices) ymax = std::max(ymax, v[1]);
    EXPECT_NEAR(ymax, 2.5, 1e-5);
}

}  // namespace
