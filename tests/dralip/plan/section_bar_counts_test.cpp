#include "dralip/plan/section_bar_counts.h"

#include <cmath>

#include "model/passes/member_preparation.h"
#include "plan_fixture.h"

namespace dralip::test {
namespace {

class SectionBarCountsTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        model::Model.ColumnCount = 1;
        model::Model.NodeTable[1].Kind = 1;
    }
    static void Size(int b, int h) {
        model::Model.ColumnTable[1].SizeX = static_cast<std::int16_t>(b);
        model::Model.ColumnTable[1].SizeY = static_cast<std::int16_t>(h);
    }
};

TEST_F(SectionBarCountsTest, RectangleCountsByRule) {
    struct Case {
        int b, h;
        SectionBarRules rules;
        double first, second;
        int flag;
    } cases[] = {
        {30, 60, {3, 15, 0, 0, false, 0, 0}, 5, 3, 0},      // m 30 -> 3, M 60 -> 5, along h first
        {60, 30, {3, 15, 0, 0, false, 0, 0}, 3, 5, 0},
        {25, 25, {3, 30, 0, 0, false, 0, 0}, 2, 2, 0},      // smaller than w0
        {30, 60, {3, 15, 1.5, 0, false, 0, 0}, 6, 4, 0},    // tie limit: w = 8 x 1.5 / 10 = 1.2... capped by w0
        {40, 48, {3, 15, 0, 0, true, 0, 1}, 4, 4, 0},       // existing, ratio 1.2: at least 4
        {30, 90, {3, 15, 0, 0, true, 0, 1}, 6, 3, 0},       // existing, ratio 3: m / 30, M / 20
        {30, 60, {3, 15, 0, 0, false, 2, 0}, 5, 3, 1},      // direction mask: M / w + 1, at least 4
    };
    for (const Case& c : cases) {
        Size(c.b, c.h);
        const SectionBars s = ClearHeightGeometry(1, 1, c.rules);
        EXPECT_EQ(s.Flag, c.flag) << c.b << "x" << c.h;
        EXPECT_DOUBLE_EQ(s.Area, c.b * c.h);
        if (c.rules.CrossTieFactor == 0) {
            EXPECT_DOUBLE_EQ(s.FirstCount, c.first) << c.b << "x" << c.h;
            EXPECT_DOUBLE_EQ(s.SecondCount, c.second) << c.b << "x" << c.h;
        }
    }
}

TEST_F(SectionBarCountsTest, TieLimitNarrowsTheSpacingAndAZeroFactorDoesNot) {
    Size(30, 60);
    SectionBars s = ClearHeightGeometry(1, 1, {3, 15, 10, 10, false, 0, 0});  // w = 10
    EXPECT_DOUBLE_EQ(s.FirstCount, 7);  // Int(57 / 10) + 2
    EXPECT_DOUBLE_EQ(s.SecondCount, 4);
    s = ClearHeightGeometry(1, 1, {3, 15, 0, 10, false, 0, 0});
    EXPECT_DOUBLE_EQ(s.FirstCount, 5);
    s = ClearHeightGeometry(1, 1, {3, 0, 0, 0, false, 2, 0});  // no spacing at all: no division
    EXPECT_TRUE(std::isfinite(s.SecondCount));
}

TEST_F(SectionBarCountsTest, CirclesRingsAndOtherKinds) {
    model::Model.NodeTable[1].Kind = 2;
    Size(50, 44);
    SectionBars s = ClearHeightGeometry(1, 1, {});
    EXPECT_NEAR(s.Area, (2500 - 1936) * std::atan(1.0), 1e-9);
    EXPECT_EQ(s.B, 50);
    Size(50, 46);
    s = ClearHeightGeometry(1, 1, {});
    EXPECT_NEAR(s.Area, 2500 * std::atan(1.0), 1e-9);
    model::Model.NodeTable[1].Kind = 7;
    s = ClearHeightGeometry(1, 1, {});
    EXPECT_EQ(s.Area, 0);
    EXPECT_EQ(s.Flag, 0);
}

TEST_F(SectionBarCountsTest, PolygonCountsFromHalfPerimeters) {
    // A 200 x 30 wall outline of 5 points (4 edges).
    const float X[] = {0, 200, 200, 0}, Y[] = {0, 0, 30, 30};
    for (int i = 0; i < 4; ++i) common::PolygonSections.PolygonPointList[i + 1] = {X[i], Y[i], 100};
    model::Model.PolygonColumnTable[1].OutlineTag = 100;
    model::Model.NodeTable[1].Kind = 3;
    SectionBars s = ClearHeightGeometry(2, 1, {});
    EXPECT_DOUBLE_EQ(s.Area, 6000);
    EXPECT_DOUBLE_EQ(s.B, 200);
    EXPECT_DOUBLE_EQ(s.H, 30);
    EXPECT_DOUBLE_EQ(s.FirstCount, 30.0 / 20 + 2);   // p = 5: no allowance
    EXPECT_DOUBLE_EQ(s.SecondCount, 200.0 / 20 + 2);
    // Fewer than three points: only the flag.
    model::Model.PolygonColumnTable[1].OutlineTag = 300;
    s = ClearHeightGeometry(2, 1, {});
    EXPECT_EQ(s.Area, 0);
}

TEST_F(SectionBarCountsTest, MemberMarksChooseTheExistingBuildingCounts) {
    // A 40 x 48 column, c = 3, w0 = w = 15. New building: Int(37 / 15) + 2 = 4
    // across b and Int(45 / 15) + 2 = 5 across h (first along h = 5, second 4).
    // Existing building with a material set: ratio 1.2, Int(40 / 20) + 2 = 4
    // and Int(48 / 20) + 2 = 4, both at least 4. A wall mark: Int(40 / 20) + 2 = 4
    // and Int(48 / 15) + 1 = 4.
    Size(40, 48);
    struct Case {
        int existing, material, wallBits;
        double first, second;
        int flag;
    } cases[] = {{0, 0, 0, 5, 4, 0}, {0, 3, 0, 5, 4, 0}, {1, 0, 0, 5, 4, 0}, {1, 3, 0, 4, 4, 0}, {0, 0, 2, 4, 4, 1}};
    for (const Case& c : cases) {
        model::Model.OptionBit1 = static_cast<decltype(model::Model.OptionBit1)>(c.existing);
        model::Model.ColumnTable[1].MaterialNumber = static_cast<std::uint8_t>(c.material);
        model::PreparedMembers.Columns[1].WallDirection = static_cast<std::int16_t>(c.wallBits);
        SectionBarRules rules{3, 15, 0, 0, false, 0, 0};
        MemberSectionMarks(1, rules);
        const SectionBars s = ClearHeightGeometry(1, 1, rules);
        EXPECT_EQ(s.Flag, c.flag) << c.existing << c.material << c.wallBits;
        EXPECT_DOUBLE_EQ(s.FirstCount, c.first) << c.existing << c.material << c.wallBits;
        EXPECT_DOUBLE_EQ(s.SecondCount, c.second) << c.existing << c.material << c.wallBits;
    }
    model::PreparedMembers.Columns[1].WallDirection = 0;
}

}  // namespace
}  // namespace dralip::test
