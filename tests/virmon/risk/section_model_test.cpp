// The rectangular wall section model (outline, end-zone rows, web bars,
// welded mesh) and the member-end moment capacity by the stress block on a
// section filled by hand.

#include "virmon/risk/section_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/member_section_state.h"
#include "model/libraries/libraries.h"
#include "model/results/records.h"
#include "virmon/design/member_bars.h"

namespace virmon {
namespace {

using R = model::VerticalRebarRecord;
using engineering::MemberSection;

struct Bar {
    double d, x, y;
};

std::vector<Bar> Bars() {
    std::vector<Bar> v;
    for (int i = 1; i <= MemberSection.SectionBarCount; ++i) {
        const auto& b = MemberSection.SectionBars[i];
        v.push_back({b.Diameter, b.X, b.Y});
    }
    return v;
}

class RectOutline : public ::testing::Test {
protected:
    void SetUp() override {
        common::WorkPolygon = common::WorkPolygonState{};
        MemberSection = engineering::MemberSectionState{};
        model::WorkBuffers = model::RecordWorkBuffers{};
        MemberBars = MemberBarsState{};
        RiskSection = RiskSectionState{};
        model::BarLibraries = model::BarLibraryState{};
        auto& o = MemberBars.Options;
        o.BarCover = 3;
        o.EndZoneMinLength = 20;
        o.EndZoneThicknessFactor = 2;
        o.EndZoneLengthFactor = 0.1;
    }
    static void Record(int buffer, int nEnd, int dEnd, int nWeb, int dWeb) {
        R& r = model::WorkBuffers.Rebar[buffer];
        r.Set(R::MainBarCount, static_cast<std::int16_t>(nEnd));
        r.Set(R::MainBarDiameter, static_cast<std::int16_t>(dEnd));
        r.Set(R::WebBarCount, static_cast<std::int16_t>(nWeb));
        r.Set(R::WebBarCode, static_cast<std::int16_t>(dWeb));
    }
};

// 300 × 25 along X, 6 end bars of 16, 5 web bars of 10 a face: z = max(20,
// 2·25 = 50, 0.1·300 = 30) = 50 (the thickness rule, 4·50 ≤ 300 keeps it);
// three rows per end 25 apart, 2 bars across (t = 25 − 6 = 19); web spacing
// (294 − 100)/6 from the end zone on.
TEST_F(RectOutline, AWallAlongXWithThreeEndRowsAndWebBars) {
    Record(0, 6, 16, 5, 10);
    Record(1, 2, 12, 0, 0);
    SetRectSectionOutline(300, 25, 0);
    const auto& w = common::WorkPolygon;
    ASSERT_EQ(w.WorkPolygonCount, 5);
    EXPECT_FLOAT_EQ(w.WorkPolygonX[1], -150);
    EXPECT_FLOAT_EQ(w.WorkPolygonY[2], 12.5);
    EXPECT_FLOAT_EQ(w.WorkPolygonX[5], -150);
    EXPECT_FLOAT_EQ(w.PolygonMaxX, 150);
    EXPECT_FLOAT_EQ(w.PolygonMinY, -12.5);
    EXPECT_DOUBLE_EQ(MemberSection.WebLength, 200);
    const auto b = Bars();
    ASSERT_EQ(b.size(), 22u);
    // Row j, bar i: (25 j − 147, 19 i − 9.5) and its mirror at the far end.
    int k = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(b[k].x, 25 * j - 147, 1e-4);
            EXPECT_NEAR(b[k].y, 19 * i - 9.5, 1e-4);
            EXPECT_NEAR(b[k + 1].x, 147 - 25 * j, 1e-4);
            EXPECT_EQ(b[k].d, 16);
            k += 2;
        }
    const double ws = 194.0 / 6;
    for (int j = 1; j <= 5; ++j) {
        EXPECT_NEAR(b[k].x, j * ws - 147 + 50, 1e-3);
        EXPECT_NEAR(b[k].y, -9.5, 1e-4);
        EXPECT_NEAR(b[k + 1].y, 9.5, 1e-4);
        EXPECT_EQ(b[k].d, 10);
        k += 2;
    }
}

struct EndCase {
    const char* name;
    double dimX, dimY;
    int nEnd, dEnd, nWeb, dWeb;
    double z;        // end-zone length: WebLength = L − 2 z
    int endBars;     // bars of diameter dEnd
    int webBars;
};

class EndZones : public RectOutline, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndZones, ZoneLengthAndBarCounts) {
    const EndCase& c = GetParam();
    Record(0, c.nEnd, c.dEnd, c.nWeb, c.dWeb);
    SetRectSectionOutline(c.dimX, c.dimY, 0);
    EXPECT_NEAR(MemberSection.WebLength, std::max(c.dimX, c.dimY) - 2 * c.z, 1e-9) << c.name;
    int ends = 0, webs = 0;
    for (const Bar& b : Bars()) (b.d == c.dEnd && c.dEnd != c.dWeb ? ends : webs)++;
    EXPECT_EQ(ends, c.endBars) << c.name;
    EXPECT_EQ(webs, c.webBars) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndZones,
    ::testing::Values(
        // Long along Y; 0.1·600 = 60 beats 2·25 = 50: the length rule keeps z.
        EndCase{"LengthRule", 25, 600, 4, 14, 3, 8, 60, 8, 6},
        // 150 long: z = 50 by the thickness rule is over a quarter: dropped;
        // one row of 5 bars across at each end.
        EndCase{"DroppedZoneFiveAcross", 150, 25, 5, 14, 0, 0, 0, 10, 0},
        // z > 0 with 5 bars: rows of 3 and 2 at each end.
        EndCase{"TwoRowsThreeAndTwo", 300, 25, 5, 14, 0, 0, 50, 10, 0},
        // No end bars: z = 0, still one row of 2 (diameter 14) at each end.
        EndCase{"NoEndBars", 300, 25, 0, 14, 2, 8, 0, 4, 4},
        // Bars 4 cm apart at most: 100 a face on 300 become Near(75).
        EndCase{"CrowdedWeb", 300, 25, 4, 14, 100, 8, 50, 8, 150},
        // A square: the outline without bars.
        EndCase{"Square", 40, 40, 4, 14, 2, 8, 0, 0, 0}));

// A mesh code 10003 takes entry 3: wires of 8 mm every 150 mm, one per place:
// Int((300 − 100)/15) = 13 a face.
TEST_F(RectOutline, WeldedMeshInTheWeb) {
    auto& m = model::BarLibraries.MeshLibrary[3];
    m.MeshSpacing1 = 150;
    m.BarsPerPlace1 = 1;
    m.MeshDiameter1 = 8;
    Record(1, 4, 16, 0, 10003);
    SetRectSectionOutline(300, 25, 1);
    int web = 0;
    for (const Bar& b : Bars()) web += b.d == 8;
    EXPECT_EQ(web, 26);
    // A code outside the library places no web bars.
    Record(1, 4, 16, 0, 12000);
    SetRectSectionOutline(300, 25, 1);
    EXPECT_EQ(MemberSection.SectionBarCount, 8);
}

// ---- Member-end moment capacity ----

class EndCapacity : public ::testing::Test {
protected:
    void SetUp() override {
        common::Materials = common::MaterialState{};
        auto& m = common::Materials;
        m.ConcreteClassStrength[3] = 200;
        m.SteelClassStrength[4] = 4200;
        m.CurrentConcreteClass = 3;
        m.CurrentSteelClass = 4;
        m.DesignMethod = 1;
        common::WorkPolygon = common::WorkPolygonState{};
        MemberSection = engineering::MemberSectionState{};
        RiskSection = RiskSectionState{};
        // 40 deep along X, 30 wide; three 20 mm bars 4 cm in from each X face.
        const float px[5] = {-20, -20, 20, 20, -20}, py[5] = {-15, 15, 15, -15, -15};
        for (int i = 0; i < 5; ++i) {
            common::WorkPolygon.WorkPolygonX[i + 1] = px[i];
            common::WorkPolygon.WorkPolygonY[i + 1] = py[i];
        }
        common::WorkPolygon.WorkPolygonCount = 5;
        common::PolygonExtents();
        for (double x : {16.0, -16.0})
            for (double y : {-11.0, 0.0, 11.0}) {
                auto& b = MemberSection.SectionBars[++MemberSection.SectionBarCount];
                b.X = static_cast<float>(x);
                b.Y = static_cast<float>(y);
                b.Diameter = 20;
            }
    }
};

// The stress-block result of the symmetric rectangle under N = 0 with the
// compression bars elastic and the tension bars yielding:
// 0.85·fc·b·0.85c + As·6000(1 − 4/c) − As·fy = 0, a quadratic in c, and
// M = Fc·(20 − 0.425c) + As·σ'·16 + As·fy·16 about the centre.
double HandMoment(double fc, double& c) {
    const double As = 3 * 400 / 127.38, fy = 4200, k = 0.85 * fc * 30 * 0.85;
    const double b = As * 6000 - As * fy, q = -As * 6000 * 4;
    c = (-b + std::sqrt(b * b - 4 * k * q)) / (2 * k);
    const double sc = 6000 * (1 - 4 / c);
    EXPECT_LT(sc, fy);
    EXPECT_GT(6000 * (36 / c - 1), fy);
    return k * c * (20 - 0.425 * c) + As * sc * 16 + As * fy * 16;
}

TEST_F(EndCapacity, SymmetricRectangleMatchesTheStressBlock) {
    double c = 0;
    const double hand = HandMoment(200, c);
    for (int bending : {1, 2}) {
        double phi = -1;
        MemberEndMomentCapacity(0, bending, phi, 0);
        EXPECT_NEAR(RiskSection.SectionMoment, hand, 0.004 * hand) << bending;
        EXPECT_NEAR(RiskSection.NeutralAxisDepth, c / 100, 0.0005) << bending;
        EXPECT_NEAR(phi, 4200.0 / 2e6 * 100 / (40 - c), 2e-5) << bending;
    }
    // The bar stresses of the last pass: compression at the face of case 1.
    double phi = 0;
    MemberEndMomentCapacity(0, 1, phi, 0);
    EXPECT_NEAR(MemberSection.SectionBars[1].Stress, 6000 * (1 - 4 / c), 40);
    EXPECT_FLOAT_EQ(MemberSection.SectionBars[4].Stress, -4200);
}

TEST_F(EndCapacity, AConcreteFloorAboveTheClassReplacesIt) {
    double c = 0, phi = 0;
    const double hand = HandMoment(300, c);
    MemberEndMomentCapacity(0, 1, phi, 300);
    EXPECT_NEAR(RiskSection.SectionMoment, hand, 0.004 * hand);
    // A floor below the class strength changes nothing.
    const double classHand = HandMoment(200, c);
    MemberEndMomentCapacity(0, 1, phi, 150);
    EXPECT_NEAR(RiskSection.SectionMoment, classHand, 0.004 * classHand);
}

struct NoCapacityCase {
    const char* name;
    double axial;  // t
    int bending;
    bool curvatureZero;
};

class EndCapacityLimits : public EndCapacity, public ::testing::WithParamInterface<NoCapacityCase> {};

TEST_P(EndCapacityLimits, NoCapacityIsTheTenthOfAKgCm) {
    const NoCapacityCase& p = GetParam();
    double phi = 7;
    MemberEndMomentCapacity(p.axial, p.bending, phi, 0);
    EXPECT_FLOAT_EQ(RiskSection.SectionMoment, NoSectionCapacity) << p.name;
    if (p.curvatureZero) {
        EXPECT_EQ(phi, 0) << p.name;
    }
    EXPECT_FALSE(std::isnan(phi)) << p.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, EndCapacityLimits,
                         ::testing::Values(
                             // All six bars at yield carry 79 t in tension.
                             NoCapacityCase{"TensionBeyondTheBars", -100, 1, false},
                             // The squash load is about 0.85·200·1200 + 79 t = 283 t.
                             NoCapacityCase{"AboveTheCrushingLoad", 400, 3, true},
                             NoCapacityCase{"CaseOutsideTheTable", 0, 5, false}));

// A class strength of 0 is no stop: the bisection runs on, and the section
// keeps what the other material carries. By hand, on the 40 x 30 section:
// - fc = 0, N = 0: only the bars. c starts at 0.3 x 40 = 12 (the face bars'
//   stress 6000 x (1 - 4/12) = 4000, the far bars' 6000 x (1 - 36/12) capped
//   at -4200: a net tension), then (48 + 12)/2 = 30 (far bars -1200: net
//   compression), then (12 + 30)/2 = 21, where both rows are capped at
//   +-4200 (4857 and -4286) and the sum is 0: c = 21, M = 2 x 3 x 400/127.38
//   x 4200 x 16 = 1266132.8 kg·cm, fy/Es x 100/(40 - 21) = 0.0110526.
// - fy = 0, N = 50 t: the bars carry nothing and the stress block alone
//   balances 50000 kg: 0.85 x 200 x 30 x 0.85c = 4335c = 50000, c = 11.534,
//   a = 9.804, M = 50000 x (20 - 9.804/2) = 754902 kg·cm (the bisection
//   stops within 100 kg, 0.2 %), and the yield curvature 0/Es... = 0.
// - A flat outline (no depth): the stress block of depth 0 has no area, the
//   first pass's stop: 0.1 and the curvature not written.
TEST_F(EndCapacity, AStrengthOf0LeavesTheOtherMaterialsCapacity) {
    double phi = 3;
    common::Materials.ConcreteClassStrength[3] = 0;
    MemberEndMomentCapacity(0, 1, phi, 0);
    EXPECT_NEAR(RiskSection.SectionMoment, 1266132.8, 1);
    EXPECT_NEAR(RiskSection.NeutralAxisDepth, 0.21, 1e-6);
    EXPECT_NEAR(phi, 0.21 / 19, 1e-7);
    common::Materials.ConcreteClassStrength[3] = 200;

    common::Materials.SteelClassStrength[4] = 0;
    phi = 3;
    MemberEndMomentCapacity(50, 1, phi, 0);
    EXPECT_NEAR(RiskSection.SectionMoment, 754902, 0.002 * 754902);
    EXPECT_NEAR(RiskSection.NeutralAxisDepth, 0.11534, 0.0003);
    EXPECT_EQ(phi, 0);
    common::Materials.SteelClassStrength[4] = 4200;

    for (int i = 1; i <= 5; ++i) common::WorkPolygon.WorkPolygonX[i] = 0;
    common::PolygonExtents();
    phi = 3;
    MemberEndMomentCapacity(0, 1, phi, 0);
    EXPECT_FLOAT_EQ(RiskSection.SectionMoment, NoSectionCapacity);
    EXPECT_EQ(phi, 3);
}

}  // namespace
}  // namespace virmon
