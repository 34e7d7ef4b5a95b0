// The earth-pressure coefficients worked by hand for a soil of 30 degrees.

#include <gtest/gtest.h>

#include "engineering/walls/earth_pressure.h"

namespace engineering {
namespace {

TEST(SoilPressureCoefficients, WorkedByHandForThirtyDegrees) {
    struct Case {
        const char* name;
        double C, lambda, Kae;
    } const cases[] = {
        // C = 0 leaves the active coefficient: cos2 30 / (1 + sin 30)2 = 0.75 / 2.25.
        {"no seismic coefficient", 0, 0, 0.33333},
        // lambda = atan 0.24 = 0.23554; s = sin 30 sin(30 - 13.496) / cos 13.496 = 0.14608;
        // Kae = cos2 16.504 / cos2 13.496 / (1 + sqrt s)2 = 0.91930 / 0.94558 / 1.91045 = 0.50890.
        {"C 0.24", 0.24, 0.23554, 0.50890},
        // lambda = 45 degrees beyond phi: s below 0 counts 0, Kae = cos2(-15) / cos2 45 = 1.86603.
        {"C 1, lambda beyond phi", 1, 0.78540, 1.86603},
    };
    for (const Case& c : cases) {
        const SoilPressureCoefficients k = SoilPressureCoefficientsOf(30, c.C);
        EXPECT_NEAR(k.K0, 0.5, 1e-4) << c.name;
        // The turn into radians by 57.297 degrees moves the fifth decimal.
        EXPECT_NEAR(k.Ka, 0.33333, 5e-5) << c.name;
        EXPECT_NEAR(k.Lambda, c.lambda, 1e-5) << c.name;
        EXPECT_NEAR(k.Kae, c.Kae, 5e-5) << c.name;
    }
}

}  // namespace
}  // namespace engineering
