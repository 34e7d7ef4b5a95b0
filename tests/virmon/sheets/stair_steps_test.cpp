// Steps of inclined slabs, drawn by the slab drawing's stair branch.

#include <gtest/gtest.h>

#include "slab_fixture.h"

using namespace model;

namespace {

using gui::RGB;
using namespace model::sheetfields;
using sheettest::SlabTest;

constexpr gui::Color FirstShadow = RGB(17, 84, 134);
constexpr gui::Color SecondShadow = RGB(17, 96, 147);
constexpr gui::Color Flight = RGB(27, 130, 205);

class StairStepsTest : public SlabTest {
protected:
    void SetUp() override {
        SlabTest::SetUp();
        SlabKind(1) = 1;
        SlopeCode(1) = 1;  // runs from side 1-2 towards side 4-3
        LevelOffsetA(1) = 0;
        LevelOffsetB(1) = 300;  // 3 m: 18 steps of 17 cm
    }
};

TEST_F(StairStepsTest, StepLinesAlongTheFlight) {
    Draw(20);
    EXPECT_EQ(Count(gui::DrawKind::Line, 0), 19u);  // steps 0..18
    // The stringers, in the dense colour since the steps are under 8 pixels.
    EXPECT_EQ(Count(gui::DrawKind::Line, RGB(18, 89, 141)), 2u);
    EXPECT_EQ(Count(gui::DrawKind::Line, FirstShadow), 0u);
    // Across the flight a pixel column meets every step line.
    EXPECT_EQ(RunsAlongColumn(50, 0), 19);
    EXPECT_EQ(pic.DrawWidth(), 1);
}

TEST_F(StairStepsTest, ShadingByScale) {
    struct Case {
        double scale;
        std::size_t black, first, second, flight;
    };
    for (const Case c : {Case{10, 0, 19, 0, 2}, Case{20, 19, 0, 0, 2}, Case{45, 19, 19, 0, 21},
                         Case{61, 19, 19, 19, 21}}) {
        rec.Clear();
        SetScale(c.scale);
        SetOutline({{0, 0}, {4, 0}, {4, 8}, {0, 8}});  // 8 m: steps of 44 cm
        Draw(20);
        EXPECT_EQ(Count(gui::DrawKind::Line, 0), c.black) << c.scale;
        EXPECT_EQ(Count(gui::DrawKind::Line, FirstShadow), c.first) << c.scale;
        EXPECT_EQ(Count(gui::DrawKind::Line, SecondShadow), c.second) << c.scale;
        EXPECT_EQ(Count(gui::DrawKind::Line, Flight), c.flight) << c.scale;
    }
}

TEST_F(StairStepsTest, NoStepsWithoutRiseOrRoom) {
    LevelOffsetB(1) = 0;
    Draw(20);
    EXPECT_EQ(rec.Count(gui::DrawKind::Line), 0u);
    // A 3 m flight at 1 pixel per metre: steps too close to draw.
    LevelOffsetB(1) = 300;
    SetScale(1);
    Draw(20);
    EXPECT_EQ(rec.Count(gui::DrawKind::Line), 0u);
    // A flat slab of a stair kind: the fill only.
    SetScale(20);
    SlopeCode(1) = 0;
    rec.Clear();
    Draw(20);
    EXPECT_EQ(rec.Count(gui::DrawKind::Line), 0u);
    EXPECT_EQ(rec.Count(gui::DrawKind::Polygon), 1u);
}

TEST_F(StairStepsTest, AngleCodesGiveTheRunDirection) {
    // 100: 9 degrees, run along sides 1-2 and 4-3: vertical step lines.
    SlopeCode(1) = 100;
    Draw(20);
    EXPECT_EQ(RunsAlongRow(40, 0), 19);
    sheettest::PreparePicture(pic, Back);
    // 910: 90 degrees, run along sides 1-4 and 2-3: horizontal step lines.
    SlopeCode(1) = 910;
    Draw(20);
    EXPECT_EQ(RunsAlongColumn(50, 0), 19);
}

TEST_F(StairStepsTest, BuiltStairTreads) {
    SlabKind(1) = 3;
    SlopeCode(1) = 6;
    virmon::SheetHost.SlabGeometry = [](int32_t, int32_t mode) {
        ASSERT_EQ(mode, 1);
        auto& rows = virmon::SheetHost.StairRows;
        for (int r = 0; r <= 4; ++r) {
            rows[r].LastPoint = 1;
            rows[r].LowerX[0] = 0, rows[r].LowerY[0] = 0.5f * r;
            rows[r].LowerX[1] = 1, rows[r].LowerY[1] = 0.5f * r;
            rows[r].UpperX[0] = 3, rows[r].UpperY[0] = 0.5f * r;
            rows[r].UpperX[1] = 2, rows[r].UpperY[1] = 0.5f * r;
        }
        virmon::SheetHost.StairRowCount = 4;
    };
    ShapeFlags(1) = 1;
    Draw(20);
    const auto polys = rec.OfKind(gui::DrawKind::Polygon);
    ASSERT_EQ(polys.size(), 4u);  // four treads; a corner-raised slab gets no area fill
    EXPECT_EQ(polys[0].coords.size(), 2u * 6u);  // lower 0..1, next row's two, upper 1..0
    EXPECT_EQ(Count(gui::DrawKind::Line, 0), 5u);  // one black line per row
    EXPECT_EQ(Count(gui::DrawKind::Line, RGB(43, 146, 221)), 5u);
}

}  // namespace
