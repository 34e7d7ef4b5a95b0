// The anchor rod's shear capacity: the embedment search, its cap at 15 rod
// diameters (plus 2 mm) and a concrete without strength.

#include <gtest/gtest.h>

#include "dralip/retrofit/rod_shear_capacity.h"

namespace dralip::test {
namespace {

// A 20 mm rod (e = 2.2 cm) with S420 (fy 4200): Mp = 2.2³ π 4200 / 32 =
// 4390.5 kg cm, and M(s) = e σ a² / 48 with a = 2 s / 3.
//  - σ = 0.8 x 250 = 200: M passes Mp between 32.8 and 32.9 cm, below the
//    cap of 33 cm: l = 329 mm, V = 3 x 2.2 x 200 x 21.933 / 8 = 3619 kg;
//  - σ = 0.8 x 160 = 128: M reaches Mp only near 41 cm, while M(33) =
//    2839 < Mp: capped at l = 330 mm, V(33) = 3 x 2.2 x 128 x 22 / 8 = 2323.2 kg;
//  - σ = 1: the coarse search runs out at 61 cm; capped at 330 mm again,
//    V = 18.15 kg;
//  - no concrete strength: no capacity and no length (the chapter then
//    places no rods of its own).
TEST(RodShearCapacity, EmbedmentSearchAndCap) {
    struct Case {
        double diameter, sigma, capacity, length;
    };
    const Case cases[] = {
        {20, 200, 3.619, 329}, {20, 128, 2.3232, 330}, {20, 1, 0.01815, 330}, {20, 0, 0, 0}};
    for (const Case& c : cases) {
        const retrofit::RodCapacity r = retrofit::RodShearCapacityOf(c.diameter, c.sigma, 4200);
        EXPECT_NEAR(r.Capacity, c.capacity, 0.0005) << c.sigma;
        EXPECT_NEAR(r.Length, c.length, 1e-6) << c.sigma;
    }
}

}  // namespace
}  // namespace dralip::test
