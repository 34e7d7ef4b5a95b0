// Void formers, the clear-distance mark and the edge ribs drawn with the rib grid.

#include <cmath>

#include <gtest/gtest.h>

#include "common/ui/colour_shade.h"
#include "slab_fixture.h"

using namespace model;

namespace {

using gui::RGB;
using namespace model::sheetfields;
using sheettest::SlabTest;

constexpr gui::Color FormerOutline = RGB(10, 44, 69);
constexpr gui::Color Light = RGB(24, 117, 186);
constexpr gui::Color Dark = RGB(20, 99, 156);
constexpr gui::Color SlabFill = RGB(15, 71, 113);

// A void-former slab: ribs 15 cm every 80 cm, formers of catalogue entry 4,
// 3.3 m across the ribs' direction.
class VoidFormerTest : public SlabTest {
protected:
    void SetUp() override {
        SlabTest::SetUp();
        SlabKind(1) = 2;
        SlabFormer(1) = 400;
        SlabType(1) = 2;
        RibWidth(1) = 15;
        RibSpacing(1) = 80;
        for (int k = 1; k <= 4; ++k) SideCode(1, k) = 1;
        Place(100);
    }
    void Place(double scale) {
        SetScale(scale);
        SetOutline({{0, 0}, {4, 0}, {4, 3.3}, {0, 3.3}});
    }
};

TEST_F(VoidFormerTest, SquareFormersAlongEachGap) {
    Draw(1);
    const auto formers = rec.OfKind(gui::DrawKind::Polygon);
    std::vector<gui::DrawRecord> squares;
    for (const auto& p : formers)
        if (p.colour == FormerOutline) squares.push_back(p);
    // The void-former system shows no rib faces; 5 formers of 60 pixels every
    // 65 pixels in each gap whose rib crosses the slab (4: the fifth rib's
    // face lies on side 2-3).
    EXPECT_EQ(Count(gui::DrawKind::Polygon, Light), 0u);
    ASSERT_EQ(squares.size(), 20u);
    const auto& q = squares[0];
    EXPECT_NEAR(q.coords[1], 50 + 32.5 - 30, 1);   // centred 32.5 pixels from the line's start
    EXPECT_NEAR(q.coords[5], 50 + 32.5 + 30, 1);
    EXPECT_NEAR(squares[1].coords[1] - q.coords[1], 65, 1);
    // Filled in the shade of the dark colour.
    EXPECT_EQ(At(0.4, 0.3), common::SplitRgb(Dark, 0.8, 0));
    EXPECT_EQ(pic.FillColor(), 0);  // the edge-rib stage resets it
}

TEST_F(VoidFormerTest, RoundFormersOfTheCatalogue) {
    // Library 4 is a void-former catalogue of round formers.
    model::LoadUse.SlabSystemLibraries[4].Kind = 2;
    model::LoadUse.SlabSystemLibraries[4].Field10 = 1;
    Draw(1);
    const auto circles = rec.OfKind(gui::DrawKind::Circle);
    ASSERT_EQ(circles.size(), 20u);
    EXPECT_NEAR(circles[0].coords[2], 30, 1e-9);
    EXPECT_EQ(circles[0].colour, FormerOutline);
}

TEST_F(VoidFormerTest, FormersNeedMoreThanFifteenPixelsPerMetre) {
    Place(15);
    Draw(1);
    EXPECT_EQ(Count(gui::DrawKind::Polygon, FormerOutline), 0u);
    rec.Clear();
    Place(16);
    Draw(1);
    EXPECT_GT(Count(gui::DrawKind::Polygon, FormerOutline), 0u);
}

TEST_F(VoidFormerTest, FormerOutsideTheCatalogueIsSquare) {
    SlabFormer(1) = 2500;
    model::LoadUse.SlabSystemLibraries[20].Field10 = 1;
    Draw(1);
    EXPECT_EQ(rec.Count(gui::DrawKind::Circle), 0u);
    EXPECT_EQ(Count(gui::DrawKind::Polygon, FormerOutline), 20u);
}

TEST_F(VoidFormerTest, NoFormersWithoutClearSpace) {
    RibWidth(1) = 80;
    Draw(1);
    EXPECT_EQ(Count(gui::DrawKind::Polygon, FormerOutline), 0u);
}

// The clear distance from the last rib of a one-way slab to the beam along side 2-3.
class ClearDistanceTest : public SlabTest {
protected:
    void SetUp() override {
        SlabTest::SetUp();
        SlabKind(1) = 0;
        SlabType(1) = 2;
        RibWidth(1) = 15;
        RibSpacing(1) = 80;
        for (int k = 1; k <= 4; ++k) SideCode(1, k) = 1;
        EdgeBeam(1, 2) = 7;
        BeamAxis(7) = 1002;
        BeamWidth(7) = 30;
        virmon::SheetHost.DrawAreaHeight = 4000;
        SetScale(100);
    }
    std::vector<gui::DrawRecord> Marks() const {
        std::vector<gui::DrawRecord> v;
        for (const auto& r : rec.Records())
            if (r.kind == gui::DrawKind::Text) v.push_back(r);
        return v;
    }
};

TEST_F(ClearDistanceTest, MarkFromTheLastRibToTheBeamFace) {
    Draw(1);
    // Ribs with their first face 15 cm inside the beam's face line: the last
    // one's second face at 3.35 m, the beam's face at 3.85 m.
    const auto t = Marks();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "50");
    EXPECT_EQ(t[0].colour, RGB(255, 255, 128));
    EXPECT_EQ(t[0].angle, -900);
    const int size = 12;  // 100 / 8, halves to even
    EXPECT_EQ(t[0].coords[0], std::nearbyint((385 + 435) / 2.0 - size / 2.0 + 0.8 * size));
    EXPECT_EQ(Count(gui::DrawKind::Line, gui::QBColor(14)), 3u);  // the line and two ticks
    EXPECT_EQ(pic.GetPixel(410, 275), gui::QBColor(14));
}

TEST_F(ClearDistanceTest, TextHeightBounds) {
    for (const auto& [scale, size] : {std::pair{400.0, 50}, std::pair{1000.0, 72}, std::pair{60.0, 11}}) {
        rec.Clear();
        SetScale(scale);
        Draw(1);
        const auto t = Marks();
        ASSERT_EQ(t.size(), 1u) << scale;
        const double mid = (3.35 + 3.85 + 2 * 0.5) / 2 * scale;  // between the rib face and the beam face
        EXPECT_NEAR(t[0].coords[0], mid - size / 2.0 + 0.8 * size, 1.01) << scale;
    }
}

TEST_F(ClearDistanceTest, NoMarkWhenOutOfItsLimits) {
    SetScale(50);  // 50 pixels per metre is not enough
    Draw(1);
    EXPECT_TRUE(Marks().empty());
    SetScale(100);
    BeamWidth(7) = 200;  // the face 1 m in: the distance leaves 10..80 cm
    rec.Clear();
    Draw(1);
    for (const auto& m : Marks()) {
        const int d = std::stoi(m.text);
        EXPECT_GE(d, 10);
        EXPECT_LE(d, 80);
    }
    SlabType(1) = 1;
    rec.Clear();
    Draw(1);
    EXPECT_TRUE(Marks().empty());
}

// Edge ribs along the free sides of a ribbed slab.
class EdgeRibTest : public SlabTest {
protected:
    void SetUp() override {
        SlabTest::SetUp();
        SlabKind(1) = 0;
        SlabType(1) = 1;
        RibWidth(1) = 10;
        RibSpacing(1) = 50;
    }
    // One stroke along each free side per width drawn.
    std::size_t EdgeLines() const { return rec.Count(gui::DrawKind::Polyline); }
    // Colours across side 4-1 (x = 0) along the pixel row y.
    std::vector<gui::Color> Across(int y) const {
        const int x0 = static_cast<int>(std::nearbyint(0.5 * virmon::SheetHost.PlanScale));
        std::vector<gui::Color> v;
        for (int x = x0 - 3; x <= x0 + 3; ++x) v.push_back(pic.GetPixel(x, y));
        return v;
    }
};

TEST_F(EdgeRibTest, NarrowAndWideEdgeRibs) {
    Draw(1);  // 20 pixels per metre: t = 3, one dark line
    EXPECT_EQ(EdgeLines(), 4u);
    EXPECT_EQ(pic.DrawWidth(), 1);
    EXPECT_EQ(pic.FillStyle(), gui::vbFSTransparent);
    const auto narrow = Across(40);
    EXPECT_EQ(narrow[2], Dark);
    EXPECT_EQ(narrow[3], Dark);
    EXPECT_EQ(narrow[4], Dark);
    EXPECT_NE(narrow[0], Dark);
    EXPECT_NE(narrow[6], Dark);

    sheettest::PreparePicture(pic, Back);
    rec.Clear();
    SetScale(40);  // t = 5: a light 5-pixel line with a dark 3-pixel core
    Draw(1);
    EXPECT_EQ(EdgeLines(), 8u);
    const auto wide = Across(60);
    EXPECT_EQ(wide[1], Light);
    EXPECT_EQ(wide[2], Dark);
    EXPECT_EQ(wide[3], Dark);
    EXPECT_EQ(wide[4], Dark);
    EXPECT_EQ(wide[5], Light);
}

TEST_F(EdgeRibTest, OnlyFreeSidesOfRibbedSlabs) {
    SideCode(1, 3) = 4;  // side 1-2 has a neighbour
    EdgeBeam(1, 2) = 9;  // side 2-3 has a beam
    Draw(1);
    EXPECT_EQ(EdgeLines(), 2u);
    rec.Clear();
    FillerCode(1) = 400;
    Draw(1);
    EXPECT_EQ(EdgeLines(), 0u);
    FillerCode(1) = 0;
    SlabKind(1) = 2;  // a void-former system without rib sizes
    RibWidth(1) = 0;
    RibSpacing(1) = 0;
    rec.Clear();
    Draw(1);
    EXPECT_EQ(EdgeLines(), 0u);
}

TEST_F(EdgeRibTest, TwoWaySlabDrawsEachFreeSideTwice) {
    SlabType(1) = 0;
    Draw(1);
    const auto lines = rec.OfKind(gui::DrawKind::Polyline);
    ASSERT_EQ(lines.size(), 8u);
    // Ending with sides 1-2 and 3-4 on top.
    EXPECT_EQ(lines[6].coords, (std::vector<double>{10, 10, 90, 10}));
    EXPECT_EQ(lines[7].coords, (std::vector<double>{90, 70, 10, 70}));
}

}  // namespace
