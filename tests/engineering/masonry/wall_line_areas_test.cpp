#include "engineering/masonry/wall_line_areas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engineering::masonry {
namespace {

// A wall along X from (0, 0) to (4, 0), 25 cm thick, 2.5 m high, one
// opening 100 cm wide starting 100 cm from its start:
//   Abt = 400 x 25 = 10000, Abo = 25 x 100 = 2500, An = 7500 cm2;
//   centroid X = (10000 x 2 - 2500 x 1.5) / 7500 = 2.1667 m;
//   with a 10 cm jacket Aw = 7500 + 5 x 10 x 400 = 27500 cm2,
//   Kw = 27500 / 2.5 / 10000 = 1.1, Kx = 1.1, Ky = 0; H/t = 250 / 25 = 10.
TEST(WallLineAreas, AreasCentroidAndRigidityOfAWallWithAnOpening) {
    const std::vector<WallOpening> openings{{100, 100, 90, 120}};
    WallAxisShape w;
    w.Hw = 2.5;
    w.X1 = 0, w.Y1 = 0, w.X2 = 4, w.Y2 = 0;
    w.AlongX = true;
    w.Cx = 1, w.Cy = 0;
    w.Bw = 25;
    w.Bc = 10;
    w.Openings = &openings;
    const WallAreas a = WallAreasOf(w, 4.0);
    EXPECT_DOUBLE_EQ(a.Dx, 400);
    EXPECT_DOUBLE_EQ(a.Dy, 25);
    EXPECT_DOUBLE_EQ(a.Abt, 10000);
    EXPECT_DOUBLE_EQ(a.Abo, 2500);
    EXPECT_DOUBLE_EQ(a.An, 7500);
    EXPECT_DOUBLE_EQ(a.Aw, 27500);
    EXPECT_NEAR(a.Kw, 1.1, 1e-12);
    EXPECT_NEAR(a.Kx, 1.1, 1e-12);
    EXPECT_DOUBLE_EQ(a.Ky, 0);
    EXPECT_NEAR(a.X, 16250.0 / 7500.0, 1e-12);
    EXPECT_DOUBLE_EQ(a.Y, 0);
    EXPECT_TRUE(a.SlendernessKnown);
    EXPECT_DOUBLE_EQ(a.Slenderness, 10);
}

// Clear length: axis 5.0 m, a column at the start (supports 0.3 and 0.2:
// half their sum, 0.25, comes off), none at the end (half of 0.3 - 0.2,
// 0.05, is added): 4.80 m. Direction factors on a 45 degree axis:
// cos = sin = 0.7071; a wall along Y on a straight axis: 0 and 1.
TEST(WallLineAreas, ClearLengthAndDirectionFactors) {
    EXPECT_NEAR(WallClearLength(5.0, 0.3, 0.2, true, 0.2, 0.3, false), 4.80, 1e-12);
    EXPECT_NEAR(WallClearLength(5.0, 0.3, 0.2, false, 0.2, 0.3, true), 5.0 + 0.05 - 0.25, 1e-12);
    double cx = 0, cy = 0;
    WallDirectionFactors(true, 1.0, cx, cy);
    EXPECT_NEAR(cx, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(cy, std::sqrt(0.5), 1e-12);
    WallDirectionFactors(false, 0.0, cx, cy);
    EXPECT_NEAR(cx, 0, 1e-12);
    EXPECT_NEAR(cy, 1, 1e-12);
}

}  // namespace
}  // namespace engineering::masonry
