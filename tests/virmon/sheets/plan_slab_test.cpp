#include "virmon/sheets/plan_slab.h"

#include <gtest/gtest.h>

#include "slab_fixture.h"
#include "virmon/sheets/slab_drawing.h"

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

// Fill code 28 (a lowered slab): the outline filled solid in RGB(19, 95, 151)
// at once, then the area again with the diagonal cross (style 7) in
// RGB(21, 111, 176), outlined in RGB(83, 170, 213); a corner-raised slope
// keeps the solid pass only.
TEST_F(PlanSlabTest, LoweredSlabFillIsSolidThenCrossHatched) {
    Draw(28);
    EXPECT_GT(RunsAlongRow(40, RGB(19, 95, 151)), 0);
    EXPECT_GT(RunsAlongRow(40, RGB(21, 111, 176)), 0);
    EXPECT_EQ(pic.FillStyle(), 7);
    EXPECT_EQ(pic.FillColor(), RGB(21, 111, 176));
    EXPECT_EQ(At(2, 0), RGB(83, 170, 213));  // a point of side 1-2
    sheettest::PreparePicture(pic, Back);
    SlopeCode(1) = 6;
    Draw(28);
    EXPECT_GT(RunsAlongRow(40, RGB(19, 95, 151)), 0);
    EXPECT_EQ(RunsAlongRow(40, RGB(21, 111, 176)), 0);
}

// The scheme colours the later stages draw with, by fill code: fill code 20
// on a slab that is not ribbed takes the middle colour RGB(0, 64, 112); on a
// ribbed slab of type 1 middle and dark are exchanged instead (the starting
// light, middle, dark: RGB(24, 117, 186), RGB(20, 99, 156), RGB(15, 71, 113)).
TEST_F(PlanSlabTest, SchemeColoursByFillCode) {
    const gui::Color light = RGB(24, 117, 186), middle = RGB(20, 99, 156), dark = RGB(15, 71, 113);
    const struct {
        int fill, ribWidth, ribSpacing, type;
        gui::Color light, middle, dark;
    } cases[] = {
        {20, 0, 0, 0, light, RGB(0, 64, 112), dark},
        {20, 10, 50, 1, light, dark, middle},
        {20, 10, 50, 3, light, RGB(0, 64, 112), dark},  // a dome counts as not ribbed
        {1, 0, 0, 0, light, middle, dark},
        {1, 10, 50, 1, light, dark, middle},
        {28, 0, 0, 0, light, middle, dark},
        {27, 0, 0, 0, RGB(0, 128, 160), RGB(0, 0, 160), RGB(0, 0, 160)},
    };
    for (const auto& c : cases) {
        RibWidth(1) = static_cast<std::int16_t>(c.ribWidth);
        RibSpacing(1) = static_cast<std::int16_t>(c.ribSpacing);
        SlabType(1) = static_cast<std::int16_t>(c.type);
        const virmon::slabdraw::SchemeColours sc = virmon::slabdraw::FillCodeScheme(1, c.fill);
        EXPECT_EQ(sc.light, c.light) << c.fill << " " << c.ribWidth << " " << c.type;
        EXPECT_EQ(sc.middle, c.middle) << c.fill << " " << c.ribWidth << " " << c.type;
        EXPECT_EQ(sc.dark, c.dark) << c.fill << " " << c.ribWidth << " " << c.type;
    }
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
