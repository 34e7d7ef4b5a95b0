// The deflection line of a beam on 200 stations, worked by hand: the
// elastic deflection of a simply supported beam, the depths of the second
// pass and the flanged range under the viewer's and the printed chapter's
// rules, in double and in single precision.

#include <gtest/gtest.h>

#include <cmath>

#include "engineering/design/beam_deflection_line.h"

namespace engineering {
namespace {

// A 6 m beam 30 × 60 between point supports under 2 t/m: VL = 6 t.
DeflectionLineInput SimpleBeam() {
    DeflectionLineInput in;
    in.L = 6, in.dx = 6.0 / DeflectionStations;
    in.Case = 5;
    in.VL = 6, in.VR = -6;
    in.Ec = 300000;
    in.Depth = in.FirstDepth = in.LastDepth = 60, in.Width = 30;
    return in;
}

template <class T>
void Stations(const DeflectionLineInput& in, double q, DeflectionStationArray<T>& x, DeflectionStationArray<T>& load) {
    for (int i = 0; i < DeflectionStationSlots; ++i) {
        x[i] = static_cast<T>(i * in.dx);
        load[i] = static_cast<T>(i >= 1 && i <= DeflectionStations ? q * in.dx : 0);
    }
}

template <class T>
DeflectionLine<T> Passes(const DeflectionLineInput& in, double q, const DeflectionLineCallbacks& c, const DeflectionPassRules& r) {
    DeflectionStationArray<T> x{}, load{}, arc{};
    Stations(in, q, x, load);
    return DeflectionPasses<T>(in, x, load, arc, c, r);
}

// 5 q L⁴ / (384 EI) with EI = 3 000 000 t/m² × 0.3 × 0.6³ / 12 m⁴ = 16 200
// t·m²: 5 × 2 × 1296 / (384 × 16 200) = 2.0833 mm, in the middle. The
// conjugate beam weighs each segment's angle at its end station, which
// leaves the start rotation short by q L² dx / (24 EI) and the sag by
// q L³ dx / (48 EI) = 2 × 216 × 0.03 / (48 × 16 200) = 0.0167 mm: 2.0667 mm.
TEST(BeamDeflectionLine, ASimpleBeamUnderAUniformLoadSagsByFiveQLToTheFourth) {
    const DeflectionLineInput in = SimpleBeam();
    const DeflectionLineCallbacks none;
    const DeflectionLine<double> viewer = Passes<double>(in, 2, none, ViewerDeflectionPassRules);
    const DeflectionLine<float> printed = Passes<float>(in, 2, none, PrintedDeflectionPassRules);
    for (const double f : {viewer.Result[1], printed.Result[1]}) EXPECT_NEAR(f * 1000, 2.0667, 0.0005);
    EXPECT_NEAR(viewer.Station[1], 100, 1);
    EXPECT_NEAR(printed.Result[1], viewer.Result[1], 1e-6);
    // Without an effective section the second pass keeps the gross section.
    EXPECT_NEAR(viewer.Result[2], viewer.Result[1], 1e-12);
    EXPECT_EQ(viewer.FirstPass[100], viewer.y[100]);
}

// The second pass of a beam with a 20 cm haunch over 1 m at its left end,
// its first span 50 deep: the depths of a station in the haunch (segment 10,
// x = 0.285 m) and of one in the span (segment 100).
TEST(BeamDeflectionLine, TheSecondPassDepthsOfEachRuleSet) {
    const struct {
        const char* name;
        double inertia;  // the effective section's, m⁴ (width 30)
        double hh;       // its haunch height
        int Case;
        double viewerHaunch, viewerSpan, printedHaunch, printedSpan;
    } cases[] = {
        // he = 70 (0.3 × 0.7³ / 12 = 0.008575): the span is capped at its
        // depth 60, the end at 50 + 20 = 70. The viewer drops the haunch
        // lengths of a haunched beam, the printer keeps 1 m of them.
        {"effective depth above the beam's", 0.008575, 20, 5, 60, 60, 70, 60},
        // No effective inertia, no haunch, both ends continuous (hogging
        // zones at least a fifth of the 6 m: 1.2 m): the viewer tapers from
        // the beam's 60 at the face to the first span's 50, 60 − 10 ×
        // 0.285 / 1.2 = 57.625; the printer caps the end at the first
        // span's 50 and takes it as the inner depth too.
        {"no effective inertia", 0, 0, 0, 57.625, 60, 50, 60},
    };
    for (const auto& c : cases) {
        DeflectionLineInput in = SimpleBeam();
        in.Case = c.Case;
        in.FirstDepth = 50;
        in.HaunchDepth = c.hh;
        in.HaunchLeft = c.hh > 0, in.HaunchLeftLength = 100;
        DeflectionLineCallbacks cb;
        cb.Section = [&] { return EffectiveLineSection{c.inertia, 30, c.hh}; };
        const DeflectionLine<double> viewer = Passes<double>(in, 2, cb, ViewerDeflectionPassRules);
        const DeflectionLine<float> printed = Passes<float>(in, 2, cb, PrintedDeflectionPassRules);
        EXPECT_NEAR(viewer.h[10], c.viewerHaunch, 1e-9) << c.name;
        EXPECT_NEAR(viewer.h[100], c.viewerSpan, 1e-9) << c.name;
        EXPECT_NEAR(printed.h[10], c.printedHaunch, 1e-4) << c.name;
        EXPECT_NEAR(printed.h[100], c.printedSpan, 1e-4) << c.name;
    }
}

// A 5 m beam with 0.25 m to each face, continuous at the right (case 2):
// the flanged range starts at zL' + cL = 4.5 / 5 + 0.25 = 1.15 m and ends at
// L. With dx the single 0.025, station 46 lies at 46 · dx = 1.1500000171 m,
// inside the range, but its single-precision position 1.1499999762 m lies
// outside: the printed rule flanges stations 46 to 199, the viewer's 47 to
// 199 (station 200 at L itself is outside under both).
TEST(BeamDeflectionLine, TheFlangedRangeIsTestedWhereEachRuleSetPutsTheStations) {
    DeflectionLineInput in = SimpleBeam();
    in.L = 5, in.dx = 0.025f;
    in.cL = in.cR = 0.25;
    in.Case = 2;
    // The flanged section's inertia stands out from the rectangle's
    // (0.3 × 0.6³ / 12 = 0.0054 m⁴).
    DeflectionLineCallbacks cb;
    cb.Flanged = [](double) { return 7.0; };
    const auto flanged = [&](const DeflectionPassRules& rules, int& first, int& last) {
        const DeflectionLine<float> line = Passes<float>(in, 2, cb, rules);
        int count = 0;
        first = last = 0;
        for (int i = 1; i <= DeflectionStations; ++i) {
            if (line.I[i] != 7.0f) continue;
            ++count;
            if (first == 0) first = i;
            last = i;
        }
        return count;
    };
    int first = 0, last = 0;
    EXPECT_EQ(flanged(PrintedDeflectionPassRules, first, last), 154);
    EXPECT_EQ(first, 46);
    EXPECT_EQ(last, 199);
    EXPECT_EQ(flanged(ViewerDeflectionPassRules, first, last), 153);
    EXPECT_EQ(first, 47);
    EXPECT_EQ(last, 199);
}

// A cantilever free at its left end (case 3) is integrated from its fixed
// right end: the line is 0 there and the free end sags by q L⁴ / (8 EI) =
// 2 × 1296 / (8 × 16 200) = 20.0 mm, less the discretisation.
TEST(BeamDeflectionLine, ACantileverIsIntegratedFromItsFixedEnd) {
    DeflectionLineInput in = SimpleBeam();
    in.Case = 3;
    in.VR = -12, in.MR = -36;
    in.iL = 1, in.iR = DeflectionStations;
    const DeflectionLine<float> printed = Passes<float>(in, 2, {}, PrintedDeflectionPassRules);
    const DeflectionLine<double> viewer = Passes<double>(in, 2, {}, ViewerDeflectionPassRules);
    EXPECT_EQ(printed.y[DeflectionStations + 1], 0);
    for (const double f : {printed.Result[1], viewer.Result[1]}) EXPECT_NEAR(std::fabs(f) * 1000, 20.0, 0.2);
    EXPECT_EQ(viewer.Station[1], 1);
}

}  // namespace
}  // namespace engineering
