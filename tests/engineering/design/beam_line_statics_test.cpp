// The statics of a beam line on 200 stations, worked by hand, with the
// printer's single-precision and the viewer's double stations.

#include <gtest/gtest.h>

#include <cmath>

#include "engineering/design/beam_line_statics.h"

namespace engineering {
namespace {

// A 6 m line under 2 t/m: 0.06 t on each 0.03 m station.
template <class T>
BeamLineStatics<T> Solve(int Case, double VL, double VR) {
    BeamLineStaticsInput<T> in;
    in.L = 6, in.dx = static_cast<T>(0.03);
    in.Case = Case;
    in.VL = VL, in.VR = VR;
    DeflectionStationArray<T> x{}, q{};
    for (int i = 0; i < DeflectionStationSlots; ++i) {
        x[i] = static_cast<T>(i * static_cast<double>(in.dx));
        q[i] = static_cast<T>(i >= 1 && i <= DeflectionStations ? 0.06 : 0);
    }
    return SolveBeamLineStatics(in, x, q);
}

// Both ends fixed, the analysis's end forces all 0 (dV = −12 does not
// balance the loads): the fixed-end actions, ML = q L² / 12 = 6 t·m, MR =
// −6, VL = −VR = q L / 2 = 6 t (the loads sit at the station ends, 0.3 %
// off). M(x) = 6 − 6 x + x² is −3 in the middle (q L² / 24) and 0 at
// 3 ∓ √3 = 1.268 m from each end; the first station past it lies at 1.29 m.
TEST(BeamLineStatics, AFixedLineTakesItsFixedEndActions) {
    const BeamLineStatics<float> printed = Solve<float>(0, 0, 0);
    const BeamLineStatics<double> viewer = Solve<double>(0, 0, 0);
    const double ML[2] = {printed.ML, viewer.ML}, MR[2] = {printed.MR, viewer.MR};
    const double VL[2] = {printed.VL, viewer.VL}, VR[2] = {printed.VR, viewer.VR};
    const double span[2] = {printed.Smallest, viewer.Smallest};
    const double z1[2] = {printed.z1, viewer.z1}, z2[2] = {printed.z2, viewer.z2};
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(ML[k], 6, 0.03) << k;
        EXPECT_NEAR(MR[k], -6, 0.03) << k;
        EXPECT_NEAR(VL[k], 6, 0.03) << k;
        EXPECT_NEAR(VR[k], -6, 0.03) << k;
        EXPECT_NEAR(span[k], -3, 0.03) << k;
        EXPECT_NEAR(z1[k], 1.29, 0.031) << k;
        EXPECT_NEAR(z2[k], 1.29, 0.031) << k;
    }
    EXPECT_NEAR(printed.ML, viewer.ML, 1e-5);
    EXPECT_NEAR(printed.Smallest, viewer.Smallest, 1e-4);
}

// A simply supported line whose analysis gave 7 t at each end: the end
// moments balance (0 ≤ 0.1) and the shears carry more than the loads
// (14 − 12 ≥ −0.1), so they stand, scaled to the loads' 12 t: 12 × 7 / 14
// = 6 t each. With 5 t each (10 − 12 < −0.1) the simply supported line
// keeps the analysis's shears.
TEST(BeamLineStatics, TheAnalysisShearsStandScaledToTheLoads) {
    EXPECT_NEAR(Solve<double>(5, 7, -7).VL, 6, 0.01);
    EXPECT_NEAR(Solve<float>(5, 7, -7).VR, -6, 0.01);
    EXPECT_DOUBLE_EQ(Solve<double>(5, 5, -5).VL, 5);
    EXPECT_DOUBLE_EQ(Solve<float>(5, 5, -5).VR, -5);
}

// A simply supported line (C 5) whose analysis shears 7 and -5 t carry the
// 12 t of the load but not evenly. The walk from the left (V = 7 less 0.06
// per station) changes sign at station 117 with Ml = 0.03 · (117 · 7 - 0.06
// · 116 · 117 / 2) = 12.3552; the walk from the right at 84 stations with Mr
// = 0.03 · (84 · 5 - 0.06 · 83 · 84 / 2) = 6.3252. Mm = 9.3402, dl = (Mm -
// Ml) / (117 · 0.03) = -0.85897, dr = (Mm - Mr) / (84 · 0.03) = 1.19643: both
// shears grow by (dl - dr) / 2 = -1.02770, to 5.97230 and -6.02770. The
// second pass: il = 100, Ml = 0.03 · (100 · 5.9723 - 0.06 · 99 · 100 / 2) =
// 9.0069; ir = 101, Mr = 0.03 · (101 · 6.0277 - 0.06 · 100 · 101 / 2) =
// 9.1739; the shears grow by 0.02770, to 6 and -6, and |Ml - Mr| = 0.167 is
// within |Ml + Mr| / 40 = 0.45: the iteration ends.
TEST(BeamLineStatics, TheMatchingIterationEvensOutUnequalEndShears) {
    for (const double VL : {Solve<double>(5, 7, -5).VL, static_cast<double>(Solve<float>(5, 7, -5).VL)})
        EXPECT_NEAR(VL, 6, 0.002);
    EXPECT_NEAR(Solve<double>(5, 7, -5).VR, -6, 0.002);
    // Mirrored: 5 and -7 end at the same place.
    EXPECT_NEAR(Solve<double>(5, 5, -7).VL, 6, 0.002);
}

// Both ends fixed with analysis shears of 7 t and no end moments: DM = 0 - 0
// - 6 + (-6) = -12 is not above 0.1 and DV = 14 - 12 = 2 is not below -0.1,
// so the analysis values stand (ML = 0), unless the last span is a slab strip
// or the analysis took cracked-section rigidities: then the fixed-end actions
// ML = q L² / 12 = 6 t·m replace them.
TEST(BeamLineStatics, SlabStripsAndCrackedRigiditiesTakeTheLinesOwnStatics) {
    const struct {
        bool strip, cracked;
        double ML;
    } cases[] = {{false, false, 0}, {true, false, 6}, {false, true, 6}};
    for (const auto& c : cases) {
        BeamLineStaticsInput<double> in;
        in.L = 6, in.dx = 0.03, in.Case = 0;
        in.VL = 7, in.VR = -7;
        in.SlabStripLast = c.strip, in.CrackedRigidity = c.cracked;
        DeflectionStationArray<double> x{}, q{};
        for (int i = 0; i < DeflectionStationSlots; ++i) {
            x[i] = i * 0.03;
            q[i] = i >= 1 && i <= DeflectionStations ? 0.06 : 0;
        }
        const BeamLineStatics<double> st = SolveBeamLineStatics(in, x, q);
        EXPECT_NEAR(st.ML, c.ML, 0.03) << c.strip << c.cracked;
        EXPECT_NEAR(st.MR, -c.ML, 0.03) << c.strip << c.cracked;
    }
}

}  // namespace
}  // namespace engineering
