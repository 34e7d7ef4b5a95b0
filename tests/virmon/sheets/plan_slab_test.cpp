#include "virmon/sheets/plan_slab.h"

#include <gtest/gtest.h>

#include "slab_fixture.h"

using namespace model;

namespace {

using gui::RGB;
using namespace model::sheetfields;
using sheettest::SlabTest;

class PlanSlabTest : public SlabTest {};

struct FillCase {
    int32_t code;
    gui::Color centre;
    gui::Color outline;
};

TEST_F(PlanSlabTest, AreaFillByFillCode) {
    for (const FillCase c : {FillCase{5, gui::QBColor(5), gui::QBColor(9)},
                             FillCase{1, RGB(20, 99, 156), RGB(83, 170, 213)},
                             FillCase{20, RGB(22, 109, 173), RGB(83, 170, 213)},
                             FillCase{21, RGB(137, 167, 188), gui::QBColor(9)},
                             FillCase{22, RGB(45, 71, 162), gui::QBColor(9)},
                             FillCase{25, RGB(0, 160, 208), gui::QBColor(9)},
                             FillCase{26, RGB(160, 160, 160), gui::QBColor(9)}}) {
        sheettest::PreparePicture(pic, Back);
        Draw(c.code);
        EXPECT_EQ(At(2, 1.5), c.centre) << c.code;
        EXPECT_EQ(At(2, 0), c.outline) << c.code;  // a point of side 1-2
    }
}

TEST_F(PlanSlabTest, HatchedSystemFills) {
    Draw(27);
    // The solid fill, then the downward diagonal hatch in its second colour.
    EXPECT_GT(RunsAlongRow(40, RGB(0, 128, 192)), 0);
    EXPECT_GT(RunsAlongRow(40, RGB(0, 64, 128)), 0);
    // A corner-raised slope keeps the solid fill only.
    sheettest::PreparePicture(pic, Back);
    SlopeCode(1) = 6;
    Draw(27);
    EXPECT_GT(RunsAlongRow(40, RGB(0, 128, 192)), 0);
    EXPECT_EQ(RunsAlongRow(40, RGB(0, 64, 128)), 0);
}

TEST_F(PlanSlabTest, RibbedSlabClearsTheHatchAndHidesItsOutline) {
    SlabType(1) = 1;
    RibWidth(1) = 10;
    RibSpacing(1) = 50;
    SlabKind(1) = 0;
    Draw(20, 6);
    EXPECT_EQ(hatchStyle, 0);
    EXPECT_EQ(Count(gui::DrawKind::Polygon, RGB(0, 0, 160)), 0u);
    // Ribbed with fill code 20: the fill darkens and the outline takes the fill.
    EXPECT_EQ(rec.OfKind(gui::DrawKind::Polygon)[0].colour, RGB(15, 71, 113));
}

TEST_F(PlanSlabTest, HatchOverlayOfAPlainSlab) {
    Draw(1, 2);
    EXPECT_EQ(hatchStyle, 2);
    const auto polys = rec.OfKind(gui::DrawKind::Polygon);
    ASSERT_EQ(polys.size(), 2u);
    EXPECT_EQ(pic.FillColor(), RGB(0, 0, 160));
    EXPECT_EQ(pic.FillStyle(), 2);
    // Horizontal hatch lines cross a pixel column inside the slab.
    EXPECT_GT(RunsAlongColumn(50, RGB(0, 0, 160)), 2);
}

TEST_F(PlanSlabTest, DomeRingsAndRays) {
    SlabType(1) = 3;
    Draw(1);
    EXPECT_EQ(hatchStyle, 0);
    EXPECT_EQ(rec.Count(gui::DrawKind::Circle), 8u);
    EXPECT_EQ(Count(gui::DrawKind::Line, RGB(47, 140, 185)), 4u);  // one ray per outline point
    const auto rings = rec.OfKind(gui::DrawKind::Circle);
    EXPECT_EQ(rings[0].colour, RGB(62, 157, 203));
    EXPECT_EQ(rings[7].colour, RGB(55, 136, 175));
    // Corners 11 and 13 closer than 32 pixels: the fill alone.
    rec.Clear();
    SetScale(6);  // 5 m diagonal = 30 pixels
    Draw(1);
    EXPECT_EQ(rec.Count(gui::DrawKind::Circle), 0u);
    EXPECT_EQ(rec.Count(gui::DrawKind::Line), 0u);
}

TEST_F(PlanSlabTest, CylindricalShellLines) {
    SlabType(1) = 5;
    SetScale(40);
    SetOutline({{0, 0}, {4, 0}, {4, 10}, {0, 10}});
    Draw(1);
    // 7 lines along side 1-4 and one straight line per metre of it.
    EXPECT_EQ(Count(gui::DrawKind::Line, RGB(47, 140, 185)), 17u);
    rec.Clear();
    SetScale(4);  // side 1-2 is 16 pixels long
    Draw(1);
    EXPECT_EQ(rec.Count(gui::DrawKind::Line), 0u);
}

}  // namespace
