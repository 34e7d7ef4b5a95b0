// Layout of rectangular columns and walls for the column editor's picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "virmon/column_results/column_bars.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "virmon/rebar_edit/section_data.h"
#include "virmon/rebar_edit/section_outline_bars.h"
#include "model/geometry/column_outline.h"
#include <cmath>

namespace virmon {
namespace {

struct Expected {
    float x, y;
    int code;
};

class SectionDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ColumnEditor = ColumnEditorState{};
        ColumnBars = ColumnBarState{};
        common::WorkPolygon = common::WorkPolygonState{};
        ColumnEditorOptions& o = ColumnEditor.Options;
        o.ColumnCover = 2.5;
        o.MinClearSpacing = 2.5;
        o.WallAspectLimit = 6;
        o.EndZoneMinLength = 20;
        o.EndZoneThicknessFactorAbove = 1.0;
        o.EndZoneLengthFactorAbove = 0.1;
        o.TieSpacingFactor = 20;
        ColumnEditor.EditTieDia = 8;
    }
    void Expect(const std::vector<Expected>& bars, std::size_t first = 1) {
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const ColumnBar& b = ColumnBars.Bars[first + i];
            EXPECT_NEAR(b.X, bars[i].x, 1e-3) << "bar " << first + i;
            EXPECT_NEAR(b.Y, bars[i].y, 1e-3) << "bar " << first + i;
            EXPECT_EQ(b.SideCode, bars[i].code) << "bar " << first + i;
        }
    }
};

TEST_F(SectionDataTest, Column40x60WithThreeMainAndTwoWebBars) {
    ColumnEditorState& e = ColumnEditor;
    e.EditMainCount = 3, e.EditMainDia = 16, e.EditWebCount = 2, e.EditWebDia = 14;
    LayOutSectionData({40, 60}, e);
    ASSERT_EQ(ColumnBars.BarCount(), 10);
    Expect({{-17.5f, -27.5f, -3}, {-17.5f, 27.5f, -4}, {0, -27.5f, 3}, {0, 27.5f, 4}, {17.5f, -27.5f, -3},
            {17.5f, 27.5f, -4}, {-17.5f, -9.1667f, 1}, {17.5f, -9.1667f, 2}, {-17.5f, 9.1667f, 1}, {17.5f, 9.1667f, 2}});
    EXPECT_EQ(ColumnBars.TieBarFirst, 5);
    EXPECT_EQ(ColumnBars.TieBarSecond, 6);
    EXPECT_DOUBLE_EQ(e.WebLength, 40);
    EXPECT_EQ(e.EditIsWall, 0);
    EXPECT_EQ(e.WallEndZoneLength, 0);
    EXPECT_EQ(ColumnBars.Bars[1].Diameter, 16);
    EXPECT_EQ(ColumnBars.Bars[7].Diameter, 14);
}

TEST_F(SectionDataTest, Wall25x300AlongYIsTurnedAndTakesVariantB) {
    ColumnEditorState& e = ColumnEditor;
    e.EditMainCount = 6, e.EditMainDia = 16, e.EditWebCount = 8, e.EditWebDia = 10;
    SectionDataInput in{25, 300};
    in.StoredWallDirection = 2;
    LayOutSectionData(in, e);
    EXPECT_FLOAT_EQ(e.WallEndZoneLength, 30);
    EXPECT_NEAR(e.WebLength, 240, 1e-4);
    EXPECT_EQ(e.EditIsWall, 1);
    EXPECT_EQ(e.EditLegs[1], 1);
    EXPECT_FLOAT_EQ(e.SectionView[20], 28);
    ASSERT_EQ(ColumnBars.BarCount(), 28);
    // Rows at x = -147.5, -132.5, -117.5 (and mirrored), bars at y = -10 and 10.
    Expect({{-147.5f, -10, -3}, {147.5f, -10, -5}, {-147.5f, 10, -4}, {147.5f, 10, -6},
            {-132.5f, -10, 3}, {132.5f, -10, 5}, {-132.5f, 10, 4}, {132.5f, 10, 6},
            {-117.5f, -10, -3}, {117.5f, -10, -5}, {-117.5f, 10, -4}, {117.5f, 10, -6}});
    for (int i = 1; i <= 8; ++i) {
        const ColumnBar& a = ColumnBars.Bars[static_cast<std::size_t>(12 + 2 * i - 1)];
        const ColumnBar& b = ColumnBars.Bars[static_cast<std::size_t>(12 + 2 * i)];
        EXPECT_NEAR(a.X, 26.111 * i - 117.5, 2e-3);
        EXPECT_FLOAT_EQ(a.Y, -10);
        EXPECT_EQ(a.SideCode, 1);
        EXPECT_FLOAT_EQ(b.Y, 10);
        EXPECT_EQ(b.SideCode, 2);
        EXPECT_EQ(a.Diameter, 10);
    }
}

TEST_F(SectionDataTest, WallVariantAPutsEndFaceAndAxisBarsOnTheAxis) {
    ColumnEditorState& e = ColumnEditor;
    ColumnEditorOptions& o = e.Options;
    o.WallEdgeCountOption = 1;
    o.EndZoneMinLength = 45;
    e.EditMainDia = 16;
    SectionDataInput in{30, 300};
    in.StoredWallDirection = 2;
    struct Case {
        int bars;
        int count;      // main bars placed
        int axisBars;   // codes 9 and 10
    };
    for (const Case c : {Case{8, 16, 4}, Case{6, 12, 0}}) {
        e.EditMainCount = static_cast<float>(c.bars);
        LayOutSectionData(in, e);
        EXPECT_FLOAT_EQ(e.WallEndZoneLength, 45);
        ASSERT_EQ(ColumnBars.BarCount(), c.count) << c.bars;
        int axis = 0;
        for (std::int32_t i = 1; i <= ColumnBars.BarCount(); ++i) {
            const ColumnBar& b = ColumnBars.Bars[static_cast<std::size_t>(i)];
            if (b.SideCode == 9 || b.SideCode == 10) {
                ++axis;
                EXPECT_FLOAT_EQ(b.Y, 0);
            }
        }
        EXPECT_EQ(axis, c.axisBars) << c.bars;
    }
    // The eight-bar layout: end-face bars (-147.5, 0) code 9, (147.5, 0) code
    // 10, then the axis bars at the end zones' inner edge.
    e.EditMainCount = 8;
    LayOutSectionData(in, e);
    Expect({{-147.5f, 0, 9}, {147.5f, 0, 10}, {-102.5f, 0, 9}, {102.5f, 0, 10}});
}

TEST_F(SectionDataTest, SquareColumnTooNarrowForOneRowGetsTwoRows) {
    ColumnEditorState& e = ColumnEditor;
    e.EditMainCount = 8, e.EditMainDia = 20;
    LayOutSectionData({30, 30}, e);
    ASSERT_EQ(ColumnBars.BarCount(), 16);
    for (int k = 0; k < 6; ++k) {
        const ColumnBar& a = ColumnBars.Bars[static_cast<std::size_t>(2 * k + 1)];
        EXPECT_NEAR(a.X, -12.505, 1e-3);
        EXPECT_NEAR(a.Y, -12.5 + 5 * k, 1e-4);
        EXPECT_EQ(a.SideCode, (k == 0 || k == 5) ? -3 : 3);
    }
    Expect({{-8.505f, -12.5f, -3}, {8.505f, -12.5f, -4}, {-8.505f, 12.5f, -3}, {8.505f, 12.5f, -4}}, 13);
}

TEST_F(SectionDataTest, EdgeDirectionOfASquareColumnChoosesTheMainFaces) {
    ColumnEditorState& e = ColumnEditor;
    e.EditMainCount = 3, e.EditMainDia = 16;
    for (const int dir : {0, 1, 2}) {
        e.EditDirection = dir;
        LayOutSectionData({30, 30}, e);
        const ColumnBar& first = ColumnBars.Bars[1];
        const ColumnBar& second = ColumnBars.Bars[2];
        if (dir == 2) {
            EXPECT_FLOAT_EQ(first.Y, -second.Y) << dir;  // faces at y = ±y0
            EXPECT_FLOAT_EQ(first.X, second.X) << dir;
        } else {
            EXPECT_FLOAT_EQ(first.X, -second.X) << dir;  // faces at x = ±x0
            EXPECT_FLOAT_EQ(first.Y, second.Y) << dir;
        }
    }
}

TEST_F(SectionDataTest, StoredDirectionDecidesBetweenWallAndColumn) {
    ColumnEditorState& e = ColumnEditor;
    e.EditMainCount = 4, e.EditMainDia = 16;
    SectionDataInput in{25, 300};
    LayOutSectionData(in, e);  // stored 0: a column
    EXPECT_EQ(e.EditIsWall, 0);
    EXPECT_EQ(e.WallEndZoneLength, 0);
    EXPECT_DOUBLE_EQ(e.WebLength, 25);
    in = SectionDataInput{30, 100};
    in.StoredWallDirection = 2;  // a column by size, a wall by its record
    LayOutSectionData(in, e);
    EXPECT_EQ(e.EditIsWall, 1);
    EXPECT_FLOAT_EQ(e.WallEndZoneLength, 20);  // max(20, 100/6, 10)
}

// A stored wall direction outside 0 to 2 names no direction: the size test
// stands, as with a negative one.
TEST_F(SectionDataTest, UnknownStoredDirectionLeavesTheSizeTest) {
    ColumnEditorState& e = ColumnEditor;
    e.EditMainCount = 4, e.EditMainDia = 16;
    struct Case {
        double bx, by;
        int stored, wall;
    } cases[] = {{25, 300, 3, 1}, {25, 300, -1, 1}, {30, 100, 7, 0}, {30, 100, -2, 0}};
    for (const Case c : cases) {
        SectionDataInput in{c.bx, c.by};
        in.StoredWallDirection = c.stored;
        LayOutSectionData(in, e);
        EXPECT_EQ(e.EditIsWall, c.wall) << c.stored;
        EXPECT_EQ(e.WallEndZoneLength > 0, c.wall == 1) << c.stored;
    }
}

TEST_F(SectionDataTest, LargeCoverIsCutToFourOnThinSections) {
    ColumnEditorState& e = ColumnEditor;
    e.Options.ColumnCover = 5;
    e.EditMainCount = 2, e.EditMainDia = 16;
    struct Case {
        double bx, by;
        int stored;
        float x0;  // half width of the bar rectangle along x
    };
    for (const Case c : {Case{20, 50, 0, 6}, Case{20, 300, 2, 146}, Case{300, 20, 1, 145}}) {
        SectionDataInput in{c.bx, c.by};
        in.StoredWallDirection = c.stored;
        LayOutSectionData(in, e);
        float maxX = 0;
        for (std::int32_t i = 1; i <= ColumnBars.BarCount(); ++i)
            maxX = std::max(maxX, ColumnBars.Bars[static_cast<std::size_t>(i)].X);
        EXPECT_FLOAT_EQ(maxX, c.x0) << c.bx << "x" << c.by;
    }
}

// Distance of (x, y) from the closed outline in the work polygon.
double OutlineDistance(double x, double y) {
    const common::WorkPolygonState& w = common::WorkPolygon;
    double best = 1e9;
    for (std::int32_t k = 1; k < w.WorkPolygonCount; ++k) {
        const double ax = w.WorkPolygonX[k], ay = w.WorkPolygonY[k];
        const double bx = w.WorkPolygonX[k + 1], by = w.WorkPolygonY[k + 1];
        const double l2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
        double t = l2 > 0 ? ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / l2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, std::hypot(x - ax - t * (bx - ax), y - ay - t * (by - ay)));
    }
    return best;
}

// A plan position whose long sides arch: the bars laid out on the rectangle
// move onto the real outline, each at the cover from it, the bars of the
// straight short faces keep their places and the long faces' bars follow
// the arch; a wall along Y is turned with its outline. A square section
// with the same shape value has no arched side and keeps its bars.
TEST_F(SectionDataTest, BarsMoveOntoTheRealOutlineOfTheirPlanPosition) {
    struct Case {
        std::int16_t bx, by;
        int stored;
        float main, web;
        bool arched;  // the outline has arched sides
    };
    for (const Case c : {Case{30, 60, 0, 3, 2, true}, Case{25, 300, 2, 6, 4, true}, Case{40, 40, 0, 3, 1, false}}) {
        model::ResetProjectModel();
        model::ColumnOutlineSides = model::ColumnOutlineSideState{};
        SectionOutline = SectionOutlineState{};
        model::Model.NodeTable[3].Kind = 1;
        model::Model.NodeTable[3].V11 = 6;
        model::Model.NodeTable[3].V12 = 1;
        model::Model.ColumnTable[1].SizeX = c.bx;
        model::Model.ColumnTable[1].SizeY = c.by;
        ColumnEditorState& e = ColumnEditor;
        e.EditMainCount = c.main, e.EditMainDia = 16, e.EditWebCount = c.web, e.EditWebDia = 14;
        SectionDataInput in{static_cast<double>(c.bx), static_cast<double>(c.by)};
        in.StoredWallDirection = c.stored;
        LayOutSectionData(in, e);
        const std::vector<ColumnBar> plain = ColumnBars.Bars;
        in.RealOutline = true;
        in.Position = 3;
        in.Member = 1;
        LayOutSectionData(in, e);
        ASSERT_EQ(ColumnBars.Bars.size(), plain.size()) << c.bx << "x" << c.by;
        int moved = 0;
        for (std::size_t i = 1; i < plain.size(); ++i) {
            const ColumnBar& b = ColumnBars.Bars[i];
            EXPECT_NEAR(OutlineDistance(b.X, b.Y), 2.5, 0.05) << c.bx << "x" << c.by << " bar " << i;
            EXPECT_EQ(b.SideCode, plain[i].SideCode);
            const double shift = std::hypot(b.X - plain[i].X, b.Y - plain[i].Y);
            moved += shift > 0.5 ? 1 : 0;
            if (!c.arched) {
                EXPECT_FLOAT_EQ(static_cast<float>(shift), 0) << i;
            }
        }
        if (c.arched) {
            EXPECT_GT(common::WorkPolygon.WorkPolygonCount, 5);
            EXPECT_GE(moved, 2) << c.bx << "x" << c.by;
            EXPECT_EQ(SectionOutline.OutlineCopyCount, common::WorkPolygon.WorkPolygonCount - 1);
        } else {
            EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 5);
        }
        // The laid-out rectangle's quarter turn carries the outline along:
        // a wall along Y lies along x.
        const common::WorkPolygonState& w = common::WorkPolygon;
        EXPECT_EQ(w.PolygonMaxX - w.PolygonMinX > w.PolygonMaxY - w.PolygonMinY, c.stored == 2) << c.bx << "x" << c.by;
    }
}

// A column set off its node: its outline is built about the node, and is
// brought to the section's centre before the bars move onto it, so every
// bar stays at the cover from the outline and the outline lies where the
// outline of the same column on its node lies.
TEST_F(SectionDataTest, BarsOfAColumnSetOffItsNodeMoveOntoItsCentredOutline) {
    float centred[4] = {};
    for (const std::int32_t offsetMm : {0, 100, -50}) {
        model::ResetProjectModel();
        model::ColumnOutlineSides = model::ColumnOutlineSideState{};
        SectionOutline = SectionOutlineState{};
        model::Model.NodeTable[3].Kind = 1;
        model::Model.NodeTable[3].V11 = 6;
        model::Model.NodeTable[3].V12 = 1;
        model::Model.NodeTable[3].OffsetX = offsetMm;
        model::Model.NodeTable[3].OffsetY = offsetMm;
        model::Model.ColumnTable[1].SizeX = 30;
        model::Model.ColumnTable[1].SizeY = 60;
        ColumnEditorState& e = ColumnEditor;
        e.EditMainCount = 3, e.EditMainDia = 16, e.EditWebCount = 2, e.EditWebDia = 14;
        SectionDataInput in{30.0, 60.0};
        in.RealOutline = true;
        in.Position = 3;
        in.Member = 1;
        LayOutSectionData(in, e);
        const common::WorkPolygonState& w = common::WorkPolygon;
        ASSERT_GT(w.WorkPolygonCount, 5);
        const float extents[4] = {w.PolygonMinX, w.PolygonMaxX, w.PolygonMinY, w.PolygonMaxY};
        if (offsetMm == 0) std::copy(extents, extents + 4, centred);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(extents[k], centred[k], 0.01) << offsetMm << " extent " << k;
        for (std::int32_t i = 1; i <= ColumnBars.BarCount(); ++i) {
            const ColumnBar& b = ColumnBars.Bars[static_cast<std::size_t>(i)];
            EXPECT_NEAR(OutlineDistance(b.X, b.Y), 2.5, 0.05) << offsetMm << " bar " << i;
        }
    }
    SectionOutline = SectionOutlineState{};
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// The section data takes the member's own material class and the run's
// existing-reinforcement mode from the project; the wall-ratio rule needs
// the rule switch as well, which stands off.
TEST(SectionDataInput, TakesTheOwnMaterialAndTheExistingBarMode) {
    model::Model.ColumnTable[1] = model::ColumnEntry{};
    model::Model.ColumnTable[1].SizeX = 30;
    model::Model.ColumnTable[1].SizeY = 150;
    model::Model.ColumnTable[1].MaterialNumber = 2;
    model::ResultFiles.ExistingRebarMode = 1;
    model::BarLibraries.ZurUsageMask = 1;
    const SectionDataInput in = SectionDataInputOf(1, 1);
    EXPECT_TRUE(in.OwnMaterial);
    EXPECT_TRUE(in.ExistingRebarMode);
    EXPECT_FALSE(in.ZurWallRule);
    model::ResultFiles.ExistingRebarMode = 0;
    EXPECT_FALSE(SectionDataInputOf(1, 1).ExistingRebarMode);
    model::BarLibraries = model::BarLibraryState{};
    model::Model.ColumnTable[1] = model::ColumnEntry{};
}

}  // namespace
}  // namespace virmon
