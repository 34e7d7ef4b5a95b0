#include "engineering/capacity/beam_schedule_shear.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

// fc = 200 and fy = 4200 kgf/cm², bw = 30 cm, both ends 50 cm deep with a
// 3 cm cover (d - cover = 47 cm), concrete factor 0.8:
//   fctk = 1.106 √200 = 15.641, Vc = 0.8 · 0.65 · 15.641 · 30 · 47 / 1000
//   = 11.468 t;
//   ø8: Asw = 0.0157 · 64 = 1.0048 cm², at 25 cm Vw = 47 · 1.0048 · 4200
//   / 25 / 1000 = 7.934, Vr = 19.402; at 20 cm Vw = 9.917, Vr = 21.386;
//   at 10 cm Vw = 19.835, Vr = 31.303.
// A ø10 whose spacing is missing is taken as ø8 at 25 cm as a whole (19.402,
// not 10 mm at 25 cm: 11.468 + 12.397 = 23.865).
struct StirrupCase {
    double diameter, spacing, spacing2, knowledge;
    double takenDiameter, takenSpacing, Vr;
};

TEST(BeamScheduleShear, StirrupsSpacingsAndTheKnowledgeFactor) {
    const StirrupCase cases[] = {
        {10, 0, 0, 1, 8, 25, 19.4020},   // a missing spacing: 8 mm at 25 cm, both
        {0, 20, 0, 1, 8, 25, 19.4020},   // a missing diameter: the same
        {0, 0, 0, 1, 8, 25, 19.4020},
        {8, 20, 10, 1, 8, 20, 31.3029},  // the end zones' 10 cm is the closer spacing
        {8, 20, 0, 1, 8, 20, 21.3855},   // no second spacing: 20 cm
        {8, 20, 25, 1, 8, 20, 21.3855},  // a wider second spacing is not taken
        {10, 0, 0, 0.75, 8, 25, 14.5515},  // an existing member's knowledge factor 0.75
    };
    for (const StirrupCase& c : cases) {
        const BeamScheduleShear out = BeamScheduleShearCapacity({.fc = 200, .fy = 4200, .Width = 30, .Depth1 = 50, .Depth2 = 50, .Cover = 3,
                                                                 .ConcreteShare = 0.8, .StirrupDiameter = c.diameter,
                                                                 .Spacing = c.spacing, .Spacing2 = c.spacing2, .Knowledge = c.knowledge});
        EXPECT_EQ(out.StirrupDiameter, c.takenDiameter) << c.diameter << " " << c.spacing;
        EXPECT_EQ(out.Spacing, c.takenSpacing) << c.diameter << " " << c.spacing;
        EXPECT_NEAR(out.Vr1, c.Vr, 5e-4) << c.diameter << " " << c.spacing << " " << c.spacing2;
        EXPECT_NEAR(out.Vr2, c.Vr, 5e-4) << c.diameter << " " << c.spacing << " " << c.spacing2;
    }
}

// Each end takes its own depth: a 60 cm haunched second end (d - cover =
// 57) with ø8 at 25 cm: Vc = 0.8 · 0.65 · 15.641 · 30 · 57 / 1000 = 13.908,
// Vw = 57 · 1.0048 · 4200 / 25 / 1000 = 9.622, Vr = 23.530.
TEST(BeamScheduleShear, EachEndTakesItsOwnDepth) {
    const BeamScheduleShear out = BeamScheduleShearCapacity(
        {.fc = 200, .fy = 4200, .Width = 30, .Depth1 = 50, .Depth2 = 60, .Cover = 3, .ConcreteShare = 0.8, .StirrupDiameter = 8, .Spacing = 25});
    EXPECT_NEAR(out.Vr1, 19.4020, 5e-4);
    EXPECT_NEAR(out.Vr2, 23.5301, 5e-4);
}

TEST(BeamScheduleShear, MissingStirrupDataIsTakenAsAWhole) {
    double d = 12, s = 0;
    TakeMissingStirrups(d, s);
    EXPECT_EQ(d, 8);
    EXPECT_EQ(s, 25);
    d = 12, s = 15;
    TakeMissingStirrups(d, s);
    EXPECT_EQ(d, 12);
    EXPECT_EQ(s, 15);
}

}  // namespace
}  // namespace engineering
