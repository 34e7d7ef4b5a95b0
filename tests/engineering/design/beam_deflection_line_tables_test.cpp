// Every table of the deflection line, byte for byte: the depths, shears,
// moments, inertias, angle changes, rotations and both passes' deflections
// of all 302 slots, the results and stations, and the calls of the
// callbacks that leave their evaluations behind (the section's and the
// spans'), over lines that take each end condition, haunches, a line of
// several spans whose last span reaches past station 200, an effective
// section with and without inertia, an uncracked one, flanged sections and
// an arc.
// The digests were taken from the computation as it stood before its work
// tables were reused from one pass to the next; a change of any bit of any
// slot (a slot left unwritten, a table not cleared, an operation reordered)
// changes them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engineering/design/beam_deflection_line.h"

namespace engineering {
namespace {

struct Digest {
    std::uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class V>
    void Value(const V& v) {
        Bytes(&v, sizeof v);
    }
};

struct LineCase {
    const char* name;
    int Case;
    bool haunches;
    int spans;          // 1, or a line of several spans
    double inertia;     // the effective section's (m⁴); below 0 no Section callback
    double haunchHeight;
    bool flanged;
    bool arc;
    int iL, iR;
    bool oneDepth = false;  // every span, the first and the last of the given beam's depth
};

DeflectionLineInput InputOf(const LineCase& c) {
    DeflectionLineInput in;
    in.L = 7.3, in.dx = in.L / DeflectionStations;
    in.cL = 0.2, in.cR = 0.25, in.eL = 0.05, in.eR = 0.04;
    in.zL = 1.1, in.zR = 1.6;
    in.Case = c.Case;
    in.iL = c.iL, in.iR = c.iR;
    in.VL = 9.7, in.ML = -7.1, in.VR = -10.3, in.MR = -8.9;
    if (c.Case == 3) in.VL = 0, in.ML = 0, in.VR = -19.9, in.MR = -41.0;
    if (c.Case == 4) in.VR = 0, in.MR = 0, in.VL = 21.4, in.ML = -43.0;
    in.Ec = 285000;
    in.Depth = 55, in.Width = 30, in.HaunchDepth = c.haunches ? 25 : 0;
    in.FirstDepth = c.oneDepth ? 55 : 50, in.LastDepth = c.oneDepth ? 55 : 45;
    in.HaunchLeft = in.HaunchRight = c.haunches;
    in.HaunchLeftLength = 90, in.HaunchRightLength = 120;
    if (c.spans > 1) {
        // Spans of 2.5, 3.1, 2.6 and 2.2 m: the third and fourth end past the
        // line's 7.3 m, so their stations run beyond station 200.
        double s = 0;
        const double lengths[] = {2.5, 3.1, 2.6, 2.2};
        const double depths[] = {50, 60, 45, 40};
        for (int k = 0; k < c.spans; ++k) {
            in.Spans.push_back({s, s + lengths[k], depths[k], 25.0 + 5 * k});
            s += lengths[k];
        }
    }
    return in;
}

template <class T>
std::uint64_t DigestOf(const LineCase& c, const DeflectionPassRules& rules) {
    const DeflectionLineInput in = InputOf(c);
    DeflectionStationArray<T> x{}, q{}, a{};
    for (int i = 0; i < DeflectionStationSlots; ++i) {
        x[i] = static_cast<T>(static_cast<float>(i * in.dx));
        q[i] = static_cast<T>(i >= 1 && i <= DeflectionStations ? (2.3 + 0.01 * (i % 17)) * in.dx : 0);
        if (i == 57 || i == 143) q[i] += static_cast<T>(4.5);
        if (c.arc) a[i] = static_cast<T>(0.3 * std::sin(3.14159 * i / (DeflectionStations + 1)));
    }
    Digest d;
    DeflectionLineCallbacks cb;
    if (c.inertia >= 0)
        cb.Section = [&] {
            d.Value(1);
            return EffectiveLineSection{c.inertia, 30, c.haunchHeight};
        };
    cb.SpanMiddle = [&](std::size_t k) {
        d.Value(k);
        return 0.002 + 0.001 * double(k);
    };
    if (c.flanged)
        cb.Flanged = [](double depth) {
            return 1.6 * 30 * depth * depth * depth / 12 * 1e-8;
        };
    const DeflectionLine<T> line = DeflectionPasses<T>(in, x, q, a, cb, rules);
    for (const auto* t : {&line.h, &line.V, &line.M, &line.w, &line.theta, &line.y, &line.FirstPass})
        d.Bytes(t->data(), sizeof(T) * t->size());
    d.Bytes(line.I.data(), sizeof(double) * line.I.size());
    d.Bytes(line.Result, sizeof line.Result);
    d.Bytes(line.Station, sizeof line.Station);
    return d.h;
}

const LineCase Cases[] = {
    {"simple, gross sections only", 5, false, 1, -1, 0, false, false, 1, 200},
    {"both ends continuous, haunched, effective inertia", 0, true, 1, 0.0031, 0, true, false, 4, 197},
    {"haunched with the effective section's haunch", 0, true, 1, 0.0031, 25, true, false, 4, 197},
    {"left end pinned, no effective inertia", 1, false, 1, 0, 0, true, false, 1, 197},
    {"right end pinned, three spans past station 200", 2, false, 3, 0.0042, 0, true, false, 4, 200},
    {"free at the left, four spans", 3, true, 4, 0.0025, 0, true, false, 3, 196},
    {"free at the right, curved", 4, false, 1, 0.0025, 0, false, true, 5, 199},
    {"continuous, curved, two spans", 0, false, 2, 0.0035, 0, true, true, 4, 197},
    // The effective section is the gross one (its depth above the beam's):
    // the second pass has the first's depths.
    {"uncracked, flanged, of one depth", 0, false, 1, 0.01, 0, true, false, 4, 197, true},
    // One depth, but the effective inertia's depth below it.
    {"cracked, flanged, of one depth", 0, false, 1, 0.003, 0, true, false, 4, 197, true},
};

// Recorded from the computation before its work tables were reused.
const std::uint64_t ViewerDouble[] = {0xb4739bc68d8c0addull, 0xe8babc5fcb550cc3ull, 0x409319b01f3cdcc2ull, 0xc3f44676d59dddbdull,
                                      0x0e7ef0dd5972e62full, 0xbce0d41c350ff5b2ull, 0xd42333bbaf6bd48cull, 0xf9f449fe1d0e9a59ull,
                                      0x8355964c7bdea156ull, 0x1fd685752d10feebull};
const std::uint64_t PrintedFloat[] = {0x38110bebd0dd8f09ull, 0x1e876b312c5f4a76ull, 0x2fcebcce0c7870bbull, 0xd166f1a1b2f0823dull,
                                      0x6d0780456de0b0e9ull, 0xa8fc56553654e9cbull, 0xe488bc9ddbf68254ull, 0x7f71f631d690ebbfull,
                                      0x170db023e81adcd0ull, 0x414e9bc3ae444192ull};

TEST(BeamDeflectionLineTables, EveryTableIsThatOfTheComputationBeforeItsTablesWereReused) {
    for (std::size_t k = 0; k < std::size(Cases); ++k) {
        SCOPED_TRACE(Cases[k].name);
        const std::uint64_t viewer = DigestOf<double>(Cases[k], ViewerDeflectionPassRules);
        const std::uint64_t printed = DigestOf<float>(Cases[k], PrintedDeflectionPassRules);
        EXPECT_EQ(viewer, ViewerDouble[k]);
        EXPECT_EQ(printed, PrintedFloat[k]);
        // The same line again gives the same tables: nothing is carried from
        // one computation to the next.
        EXPECT_EQ(DigestOf<double>(Cases[k], ViewerDeflectionPassRules), viewer);
    }
}

// Of one beam of one depth, the uncracked line's second pass is its first;
// the cracked line's, its effective inertia alone changed, is its own.
TEST(BeamDeflectionLineTables, OnlyTheSecondPassWithTheFirstsDepthsIsTheFirst) {
    for (const int k : {8, 9}) {
        const LineCase& c = Cases[k];
        const DeflectionLineInput in = InputOf(c);
        DeflectionStationArray<double> x{}, q{}, a{};
        for (int i = 0; i < DeflectionStationSlots; ++i) x[i] = i * in.dx, q[i] = i >= 1 && i <= 200 ? 0.05 : 0;
        DeflectionLineCallbacks cb;
        cb.Section = [&] { return EffectiveLineSection{c.inertia, 30, 0}; };
        cb.Flanged = [](double d) { return 1.6 * 30 * d * d * d / 12 * 1e-8; };
        const DeflectionLine<double> line = DeflectionPasses<double>(in, x, q, a, cb, ViewerDeflectionPassRules);
        EXPECT_EQ(line.Result[2] == line.Result[1], k == 8) << c.name;
        EXPECT_EQ(line.y == line.FirstPass, k == 8) << c.name;
        EXPECT_GT(line.Result[1], 0) << c.name;
    }
}

// The lines of several spans reach past station 200: their depths stand
// there, so a table that kept a slot of one line or pass would show.
TEST(BeamDeflectionLineTables, TheLinesOfSeveralSpansReachPastStation200) {
    for (const int k : {4, 5}) {
        const LineCase& c = Cases[k];
        const DeflectionLineInput in = InputOf(c);
        DeflectionStationArray<double> x{}, q{}, a{};
        for (int i = 0; i < DeflectionStationSlots; ++i) x[i] = i * in.dx;
        const DeflectionLine<double> line = DeflectionPasses<double>(in, x, q, a, {}, ViewerDeflectionPassRules);
        EXPECT_GT(line.h[DeflectionStations + 10], 0) << c.name;
        EXPECT_EQ(line.h[0], 0) << c.name;
    }
}

}  // namespace
}  // namespace engineering
