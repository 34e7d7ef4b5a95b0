// Section area, sides and tie legs of columns, wall-like columns and rings,
// worked out by hand from the leg rules.

#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers/polygon_section_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "virmon/checks/section_tie_legs.h"

namespace virmon {
namespace {

class SectionTieLegsTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::Model = model::ProjectModel{};
        model::Options = model::OptionsState{};
        model::PreparedMembers.Columns[1] = model::ColumnDerived{};
        model::WorkBuffers.Rebar[0] = model::VerticalRebarRecord{};
        model::Model.ColumnDivisor = 100;
        model::Model.ColumnCount = 1;
        model::Model.ColumnTable[1].Number = 101;
        model::Model.NodeTable[1].Kind = 1;
        model::Options.Value[12][1] = 2.5;  // cover
        model::Options.Value[12][8] = 25;   // leg spacing factor
        model::Options.Value[22][1] = 25;   // largest leg spacing
    }
};

TEST_F(SectionTieLegsTest, LegsOfRectanglesByRule) {
    struct Case {
        int b, h, material, existing, walls;
        double legsB, legsH;
        int wallFlag;
    };
    const Case cases[] = {
        {30, 60, 0, 0, 0, 4, 3, 0},   // Int(58 / 20) + 2 over h, Int(28 / 20) + 2 over b
        {60, 30, 0, 0, 0, 3, 4, 0},
        {20, 50, 0, 0, 0, 4, 2, 0},   // the 20 cm side is below the largest spacing
        {40, 60, 1, 1, 0, 5, 3, 0},   // existing, l / s 1.5: Int(40 / 30) + 2, Int(60 / 20) + 2
        {40, 50, 1, 1, 0, 4, 4, 0},   // existing, squat: at least four
        {40, 60, 1, 0, 0, 4, 3, 0},   // a material of its own in a new building: the spacing rule
        {25, 200, 0, 0, 1, 11, 3, 1}, // wall-like: Int(200 / 20) + 1, Int(25 / 20) + 2
        {40, 40, 0, 0, 0, 3, 3, 0},   // a square: b counts as the smaller side
    };
    for (const Case& c : cases) {
        model::Model.ColumnTable[1].SizeX = static_cast<std::int16_t>(c.b);
        model::Model.ColumnTable[1].SizeY = static_cast<std::int16_t>(c.h);
        model::Model.ColumnTable[1].MaterialNumber = static_cast<std::uint8_t>(c.material);
        model::Model.OptionBit1 = c.existing;
        model::PreparedMembers.Columns[1].WallDirection = static_cast<std::int16_t>(c.walls);
        double area = 0, legsB = 0, legsH = 0, sideB = 0, sideH = 0;
        std::int32_t wall = -1;
        SectionTieLegs(1, 1, area, legsB, legsH, sideB, sideH, wall);
        EXPECT_EQ(legsB, c.legsB) << c.b << "x" << c.h;
        EXPECT_EQ(legsH, c.legsH) << c.b << "x" << c.h;
        EXPECT_EQ(wall, c.wallFlag) << c.b << "x" << c.h;
        EXPECT_EQ(area, c.b * c.h);
        EXPECT_EQ(sideB, c.b);
        EXPECT_EQ(sideH, c.h);
    }
}

TEST_F(SectionTieLegsTest, TheTieDiameterSetsTheLegSpacing) {
    model::Model.ColumnTable[1].SizeX = 30;
    model::Model.ColumnTable[1].SizeY = 60;
    double area = 0, legsB = 0, legsH = 0, sideB = 0, sideH = 0;
    std::int32_t wall = 0;
    // 12 mm ties: m = min(25, 12 x 25 / 10) = 25; Int(58 / 25) + 2 = 4, Int(28 / 25) + 2 = 3.
    model::WorkBuffers.Rebar[0].Set(model::VerticalRebarRecord::TieDiameter, std::int16_t{12});
    SectionTieLegs(1, 1, area, legsB, legsH, sideB, sideH, wall);
    EXPECT_EQ(legsB, 4);
    EXPECT_EQ(legsH, 3);
    // 6 mm ties: m = 15; Int(58 / 15) + 2 = 5, Int(28 / 15) + 2 = 3.
    model::WorkBuffers.Rebar[0].Set(model::VerticalRebarRecord::TieDiameter, std::int16_t{6});
    SectionTieLegs(1, 1, area, legsB, legsH, sideB, sideH, wall);
    EXPECT_EQ(legsB, 5);
    EXPECT_EQ(legsH, 3);
}

TEST_F(SectionTieLegsTest, RingsAndSolidCircles) {
    model::Model.NodeTable[1].Kind = 2;
    const double pi = std::acos(-1.0);
    struct Case { int b, h; double area; };
    const Case cases[] = {{60, 56, 3600 * pi / 4}, {60, 40, (3600 - 1600) * pi / 4}, {60, 0, 3600 * pi / 4}};
    for (const Case& c : cases) {
        model::Model.ColumnTable[1].SizeX = static_cast<std::int16_t>(c.b);
        model::Model.ColumnTable[1].SizeY = static_cast<std::int16_t>(c.h);
        double area = 0, legsB = 0, legsH = 0, sideB = 0, sideH = 0;
        std::int32_t wall = 1;
        SectionTieLegs(1, 1, area, legsB, legsH, sideB, sideH, wall);
        EXPECT_NEAR(area, c.area, 1e-6) << c.h;
        EXPECT_EQ(legsB, 2);
        EXPECT_EQ(legsH, 2);
        EXPECT_EQ(sideB, 60);
        EXPECT_EQ(sideH, 60);
        EXPECT_EQ(wall, 0);
    }
}

// The polygon column after the plain ones (member 2, the first polygon
// entry), the L (0,0)-(60,0)-(60,30)-(30,30)-(30,60)-(0,60): area 2700,
// Ex = Ey = 60, 7 points closed, deduction 20: 4 and 4 legs. Its record's
// least half width (bytes 794) 50 > Ex / 2 = 30 makes Ex = 50: legsH =
// (50 - 20) / 20 + 2 = 3.5.
TEST_F(SectionTieLegsTest, APolygonTakesItsRecordsLeastHalfWidth) {
    common::PolygonSections = common::PolygonSectionState{};
    const float corners[6][2] = {{0, 0}, {60, 0}, {60, 30}, {30, 30}, {30, 60}, {0, 60}};
    for (int i = 0; i < 6; ++i) {
        common::PolygonSections.PolygonPointList[i + 1].X = corners[i][0];
        common::PolygonSections.PolygonPointList[i + 1].Y = corners[i][1];
        common::PolygonSections.PolygonPointList[i + 1].Tag = 102;
    }
    model::Model.ColumnTable[2].Number = 101;
    model::Model.PolygonColumnTable[1].OutlineTag = 102;
    model::PreparedMembers.Columns[2] = model::ColumnDerived{};
    model::WorkBuffers.Vertical[0] = model::VerticalMemberRecord{};
    struct Case {
        std::int16_t least;
        double legsB, legsH;
    };
    for (const Case c : {Case{0, 4, 4}, Case{50, 4, 3.5}}) {
        model::WorkBuffers.Vertical[0].Set(model::VerticalMemberRecord::PolygonWidthX, c.least);
        double area = 0, legsB = 0, legsH = 0, sideB = 0, sideH = 0;
        std::int32_t wall = -1;
        SectionTieLegs(2, 1, area, legsB, legsH, sideB, sideH, wall);
        EXPECT_NEAR(area, 2700, 1e-6) << c.least;
        EXPECT_NEAR(legsB, c.legsB, 1e-9) << c.least;
        EXPECT_NEAR(legsH, c.legsH, 1e-9) << c.least;
        EXPECT_EQ(wall, 0);
    }
}

}  // namespace
}  // namespace virmon
