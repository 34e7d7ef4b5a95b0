// The anchor rod's shear capacity: the embedment search, its cap at 15 rod
// diameters (plus 2 mm) and a concrete without strength.

#include "engineering/design/anchor_rod_capacity.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

// A 20 mm rod (e = 2.2 cm) with S420 (fy 4200): Mp = 2.2³ π 4200 / 32 =
// 4390.5 kg cm. With a = 2 s / 3 the bearing V = 3 e σ a / 8 leaves the
// zero-shear depth x = a / 2, so M(s) = e σ x³ / (6 a) = e σ a² / 48.
//  - σ = 0.8 x 250 = 200: M passes Mp between 32.8 and 32.9 cm, below the
//    cap of 33 cm: l = 329 mm, V = 3 x 2.2 x 200 x 21.933 / 8 = 3619 kg;
//  - σ = 0.8 x 160 = 128: M reaches Mp only near 41 cm, while M(33) =
//    2839 < Mp: capped at l = 330 mm, V(33) = 3 x 2.2 x 128 x 22 / 8 = 2323.2 kg;
//  - σ = 1: the coarse search runs out at 61 cm; capped at 330 mm again,
//    V = 18.15 kg;
//  - a 14 mm rod (e = 1.6 cm) in σ = 200: Mp = 1.6³ π 4200 / 32 = 1688.9,
//    M = 320 a² / 48 passes it between 23.8 and 23.9 cm (a² 251.75 and
//    253.87 against 253.34), under the cap of 24 cm: l = 239 mm,
//    V = 3 x 1.6 x 200 x 15.933 / 8 = 1912 kg;
//  - no concrete strength: no capacity and no length (the chapter then
//    places no rods of its own).
TEST(AnchorRodCapacity, EmbedmentSearchAndCap) {
    struct Case {
        double diameter, sigma, capacity, length;
    };
    const Case cases[] = {{20, 200, 3.619, 329}, {20, 128, 2.3232, 330}, {20, 1, 0.01815, 330},
                          {14, 200, 1.912, 239}, {20, 0, 0, 0}};
    for (const Case& c : cases) {
        const AnchorRodCapacity r = AnchorRodCapacityOf(c.diameter, c.sigma, 4200);
        EXPECT_NEAR(r.Capacity, c.capacity, 0.0005) << c.diameter << " " << c.sigma;
        EXPECT_NEAR(r.Length, c.length, 1e-6) << c.diameter << " " << c.sigma;
    }
}

}  // namespace
}  // namespace engineering
