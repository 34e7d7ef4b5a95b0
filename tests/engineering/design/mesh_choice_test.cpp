#include "engineering/design/mesh_choice.h"

#include <gtest/gtest.h>

#include "section_design_fixture.h"

namespace {

using engineering::ChooseMesh;

void Mesh(int k, const char* name, float s1, float s2, std::int16_t c1, float d1, std::int16_t c2, float d2,
          float a1, float a2, float weight) {
    model::MeshEntry& m = model::BarLibraries.MeshLibrary[k];
    m.MeshName = name;
    m.MeshSpacing1 = s1;
    m.MeshSpacing2 = s2;
    m.BarsPerPlace1 = c1;
    m.MeshDiameter1 = d1;
    m.BarsPerPlace2 = c2;
    m.MeshDiameter2 = d2;
    m.V9 = a1;
    m.V10 = a2;
    m.MeshValue11 = weight;
    m.MeshUsable = 1;
    if (k > model::BarLibraries.MeshCount) model::BarLibraries.MeshCount = k;
}

struct Choice {
    std::int32_t row = -1, cx = -1, cy = -1;
    double dx = -1, sx = -1, dy = -1, sy = -1;
};

Choice Choose(double AX, double AY, std::int32_t orientations, std::int32_t strips) {
    Choice c;
    ChooseMesh(AX, AY, c.cx, c.dx, c.sx, c.cy, c.dy, c.sy, c.row, orientations, strips);
    return c;
}

class MeshChoiceTest : public SectionDesignTest {
protected:
    void SetUp() override {
        SectionDesignTest::SetUp();
        Mesh(1, "Q221", 150, 150, 1, 6.5, 1, 6.5, 2.21, 2.21, 3.5);
        Mesh(2, "R317", 150, 250, 1, 7.8, 1, 6, 3.17, 1.13, 3.7);
        Mesh(3, "TR295", 250, 150, 1, 6, 1, 7.5, 1.13, 2.95, 2.0);
    }
};

TEST_F(MeshChoiceTest, FullestUseWinsInEitherOrientation) {
    // Q221 carries 2 and 2 (sum 1.81); R317 cannot carry 2 across.
    Choice c = Choose(2, 2, 3, 0);
    EXPECT_EQ(c.row, 1);
    // 3 along X only fits R317 as laid; along Y only turned.
    c = Choose(0.5, 3, 3, 0);
    EXPECT_EQ(c.row, 2);
    EXPECT_EQ(c.dx, 6);
    EXPECT_EQ(c.sx, 25);
    EXPECT_FLOAT_EQ(c.dy, 7.8f);
    EXPECT_EQ(c.sy, 15);
    // Turning not allowed: no mesh.
    c = Choose(0.5, 3, 1, 0);
    EXPECT_EQ(c.row, 0);
    EXPECT_EQ(c.cx, -1);
}

TEST_F(MeshChoiceTest, ZeroNeedCountsAsNominal) {
    // 0.1 / 1.13 still fits: the fuller use of R317 wins over Q221.
    const Choice c = Choose(3, 0, 1, 0);
    EXPECT_EQ(c.row, 2);
}

TEST_F(MeshChoiceTest, StripMeshesOnlyWhenAllowed) {
    EXPECT_EQ(Choose(1.0, 2.9, 1, 0).row, 0);
    EXPECT_EQ(Choose(1.0, 2.9, 1, 1).row, 3);
}

TEST_F(MeshChoiceTest, SteelRatioFactorScalesTheNeed) {
    engineering::SectionDesign.SteelRatioFactor = 2;
    EXPECT_EQ(Choose(2, 2, 3, 0).row, 0);
    EXPECT_EQ(Choose(1, 1, 3, 0).row, 1);
}

TEST(WallMeshWebAreas, DemandsBelowTheMinimumTakeItOverTheStrengthRatio) {
    struct Case {
        double h, v, Amin, f;
        double H, V;
    } cases[] = {
        {1.0, 1.0, 3.0, 1.0, 3.0, 3.0},      // both below: the minimum
        {5.0, 5.0, 3.0, 1.0, 5.0, 5.0},      // both above, ratio 1
        {5.0, 5.0, 3.0, 1.25, 4.0, 5.0},     // the horizontal demand is divided, the vertical one kept
        {2.0, 2.0, 3.0, 1.25, 2.4, 2.4},     // f x 2 = 2.5 < 3: 3 / 1.25
        {2.6, 2.6, 3.0, 1.25, 2.6, 2.6},     // f x 2.6 = 3.25: carried, and not above the minimum
        {3.0, 1.0, 3.0, 1.0, 3.0, 3.0},      // equal to the minimum: kept
        {4.0, 4.0, 3.0, 0.0, 4.0, 4.0},      // no mesh strength: ratio 1
    };
    for (const Case& c : cases) {
        const engineering::MeshWebAreas a = engineering::WallMeshWebAreas(c.h, c.v, c.Amin, c.f);
        EXPECT_DOUBLE_EQ(a.Horizontal, c.H) << c.h << " " << c.f;
        EXPECT_DOUBLE_EQ(a.Vertical, c.V) << c.v << " " << c.f;
    }
}

}  // namespace
