#include "engineering/capacity/beam_line_shear_capacity.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace engineering {
namespace {

// fctm = 1.106 √250 = 17.4874 and fy = 4200 kgf/cm², cover 3 cm, concrete
// factor 0.8; the first record 30 × 60 cm (D1 − cover = 57 cm):
//   Vc1 = 0.65 · 0.8 · 17.4874 · 30 · 57 / 1000 = 15.5498 t;
//   one set of ø8: Asw = 2 · 0.00785 · 64 = 1.0048 cm²; at 10 cm Vw = 1.0048
//   · 4200 · 57 / 10 / 1000 = 24.0549, at 20 cm 12.0275, at 25 cm 9.6220.
// A 25 × 50 cm last record (47 cm): Vc2 = 0.52 · 17.4874 · 25 · 47 / 1000 =
// 10.6848, with the first record's Vw.
struct LineCase {
    const char* what;
    std::array<double, 2> last;      // the last record's bw and D, cm
    std::array<double, 4> stirrups;  // sets, ø (mm), spacing and end spacing (cm)
    std::array<double, 2> factors;   // bar-loss, knowledge
    std::array<double, 2> Vr;        // first and last end, t
};

TEST(BeamLineShearCapacity, ConcreteAtEachEndStirrupsOfTheFirstRecord) {
    const LineCase cases[] = {
        {"no stirrup sets: the concrete alone", {30, 60}, {0, 8, 20, 10}, {1, 1}, {15.5498, 15.5498}},
        {"the end zones' 10 cm is the closer spacing", {30, 60}, {1, 8, 20, 10}, {1, 1}, {39.6047, 39.6047}},
        {"two sets twice the stirrups", {30, 60}, {2, 8, 20, 10}, {1, 1}, {63.6596, 63.6596}},
        {"a wider second spacing is not taken", {30, 60}, {1, 8, 20, 25}, {1, 1}, {27.5772, 27.5772}},
        {"a missing spacing: 8 mm at 25 cm", {30, 60}, {1, 10, 0, 0}, {1, 1}, {25.1718, 25.1718}},
        {"the last record's own concrete, the first one's stirrups", {25, 50}, {1, 8, 20, 0}, {1, 1}, {27.5772, 22.7123}},
        // (15.5498 + 0.9 · 24.0549) · 0.75 = 27.8994
        {"the bar-loss and knowledge factors", {30, 60}, {1, 8, 20, 10}, {0.9, 0.75}, {27.8994, 27.8994}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        const BeamLineShear out = BeamLineShearCapacity({.fctm = 1.106 * std::sqrt(250.0), .fy = 4200, .Width1 = 30, .Depth1 = 60,
                                                         .Width2 = c.last[0], .Depth2 = c.last[1], .Cover = 3, .ConcreteShare = 0.8,
                                                         .StirrupSets = c.stirrups[0], .StirrupDiameter = c.stirrups[1], .Spacing = c.stirrups[2],
                                                         .Spacing2 = c.stirrups[3], .BarFactor = c.factors[0], .Knowledge = c.factors[1]});
        EXPECT_NEAR(out.Vr1, c.Vr[0], 5e-4);
        EXPECT_NEAR(out.Vr2, c.Vr[1], 5e-4);
    }
}

}  // namespace
}  // namespace engineering
