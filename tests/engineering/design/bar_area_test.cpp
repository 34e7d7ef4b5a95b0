// The bar area rules: counts, spacings, packed codes, rib widths, mesh
// codes and slab-beam spacings, with the worked numbers of each rule.

#include "engineering/design/bar_area.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"

namespace engineering {
namespace {

class BarAreaTest : public testing::Test {
protected:
    void SetUp() override {
        model::BarLibraries = model::BarLibraryState{};
        model::Model.BeamCount = 10;
    }
    void TearDown() override { model::Model.BeamCount = 0; }
};

TEST_F(BarAreaTest, CountsOfBars) {
    EXPECT_NEAR(BarArea(1, 10), 0.78555, 1e-5);
    EXPECT_NEAR(BarArea(4, 16), 8.0440, 1e-4);
    EXPECT_EQ(BarArea(0, 16), 0.0);
    EXPECT_EQ(BarArea(3, 0), 0.0);
}

TEST_F(BarAreaTest, PerMetreForms) {
    struct Case {
        double d, x, w, area;
    } cases[] = {
        {10, 20, 0, 3.9277},     // 10 mm at 20 cm
        {1080, 20, 0, 2.5137},   // packed: one 8 mm bar at 20 cm
        {2055, 15, 0, 3.1684},   // packed: two 5.5 mm wires at 15 cm
        {12, 3, 50, 6.7871},     // three 12 mm bars per rib at a rib spacing of 50 cm
        {1000, 100, 0, 7855.46},  // 1000 is a plain diameter
        {1001, 100, 0, 0.0000785546},  // one bar of 0.1 mm
        {0, 20, 50, 0},
        {12, 0, 50, 0},
        {0, 20, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(BarAreaPerMetre(c.d, c.x, c.w), c.area, c.area * 1e-4 + 1e-9) << c.d << " " << c.x << " " << c.w;
}

TEST_F(BarAreaTest, APositiveWidthTakesThePackedCodeUnchanged) {
    EXPECT_NEAR(BarAreaPerMetre(1080, 2, 50), 100.0 * 2 * 1080 * 1080 / 127.3 / 50, 1.0);
}

TEST_F(BarAreaTest, MeshCodesUseTheFirstWireDiameterOfTheirRow) {
    model::BarLibraries.MeshLibrary[1].MeshDiameter1 = 6;
    model::BarLibraries.MeshLibrary[1].MeshDiameter2 = 8;
    EXPECT_NEAR(BarOrMeshArea(3, 12), 3.3936, 1e-4);
    EXPECT_EQ(BarOrMeshArea(3, 12), BarArea(3, 12));
    EXPECT_NEAR(BarOrMeshArea(2, 10000), 2.0 * 10000 * 10000 / 127.3, 10);
    EXPECT_NEAR(BarOrMeshArea(5, 10001), BarArea(5, 6), 1e-6);
    EXPECT_EQ(BarOrMeshArea(5, 10002), 0.0);  // a row with no mesh
    EXPECT_EQ(BarOrMeshArea(5, 11001), 0.0);  // a row outside the library
    EXPECT_EQ(BarOrMeshArea(0, 10001), 0.0);
    EXPECT_EQ(BarOrMeshArea(3, 0), 0.0);
}

TEST_F(BarAreaTest, SlabBeamsTakeSpacingsBeamsCounts) {
    EXPECT_NEAR(BarAreaPerWidth(20, 10, 11), 3.9277, 1e-4);  // above the beam count: a spacing
    EXPECT_NEAR(BarAreaPerWidth(20, 10, 10), 15.711, 1e-3);  // the beam count itself is a beam
    EXPECT_EQ(BarAreaPerWidth(0, 10, 11), 0.0f);
    EXPECT_EQ(BarAreaPerWidth(0, 10, 3), 0.0f);
}

// Every rule gives a 32-bit real: the area is worked out in double precision
// and then rounded once. 4 bars of 16 mm: 1024/127.3 = 8.04399057... in
// double, which a float cannot hold, so the result is the float nearest it.
TEST_F(BarAreaTest, EveryResultIsASingleRoundedOnce) {
    static_assert(std::is_same_v<decltype(BarArea(1, 1)), float>);
    static_assert(std::is_same_v<decltype(BarOrMeshArea(1, 1)), float>);
    static_assert(std::is_same_v<decltype(BarAreaPerMetre(1, 1, 0)), float>);
    static_assert(std::is_same_v<decltype(BarAreaPerWidth(1, 1, 1)), float>);
    const double exact = 4.0 * 16 * 16 / 127.3;
    const double single = static_cast<float>(exact);
    ASSERT_NE(single, exact);
    EXPECT_EQ(static_cast<double>(BarArea(4, 16)), single);
    EXPECT_EQ(static_cast<double>(BarOrMeshArea(4, 16)), single);
    // A mesh code: row 1's first wire of 6 mm, 5 wires: 180/127.3.
    model::BarLibraries.MeshLibrary[1].MeshDiameter1 = 6;
    EXPECT_EQ(static_cast<double>(BarOrMeshArea(5, 10001)), static_cast<double>(static_cast<float>(5.0 * 6 * 6 / 127.3)));
}

}  // namespace
}  // namespace engineering
