// Moment capacities of sections: hand-worked points of the interaction
// tables, their reading at an axial force, and the circular ring.

#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/polygon_section_state.h"
#include "engineering/design/member_section_state.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/settings/options_file.h"
#include "virmon/checks/section_moment_capacity.h"
#include "virmon/design/capacity_iteration.h"

namespace virmon {
namespace {

class SectionCapacityTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Materials = common::MaterialState{};
        common::WorkPolygon = common::WorkPolygonState{};
        common::PolygonSections = common::PolygonSectionState{};
        engineering::MemberSection = engineering::MemberSectionState{};
        model::Model = model::ProjectModel{};
        model::ExistingRebar.CorrosionPercent = 0;
        CapacityWork = CapacityWorkState{};
        auto& m = common::Materials;
        m.ConcreteClassStrength[1] = 250;
        m.SteelClassStrength[1] = 4200;
        m.CurrentConcreteClass = 1;
        m.CurrentSteelClass = 1;
        m.CurrentConcreteFactor = 1;
        m.CurrentSteelFactor = 1;
        m.DesignMethod = 1;
        Square(40);
    }
    void TearDown() override { model::ExistingRebar.CorrosionPercent = 0; }

    // A b × b square about the origin with four 20 mm corner bars at ±16 cm.
    static void Square(float b) {
        auto& w = common::WorkPolygon;
        const float h = b / 2;
        const float xs[] = {-h, h, h, -h, -h}, ys[] = {-h, -h, h, h, -h};
        for (int i = 0; i < 5; ++i) {
            w.WorkPolygonX[i + 1] = xs[i];
            w.WorkPolygonY[i + 1] = ys[i];
        }
        w.WorkPolygonCount = 5;
        common::PolygonExtents();
        CapacityWork.SectionArea = b * b;
        auto& s = engineering::MemberSection;
        s.SectionBarCount = 4;
        const float bx[] = {-16, 16, 16, -16}, by[] = {-16, -16, 16, 16};
        for (int i = 0; i < 4; ++i) {
            s.SectionBars[i + 1].X = bx[i];
            s.SectionBars[i + 1].Y = by[i];
            s.SectionBars[i + 1].Diameter = 20;
        }
    }
};

TEST_F(SectionCapacityTest, CompressedPartOfTheOutlineBeyondTheCut) {
    struct Case { int direction; double cut, area, centroid; };
    const Case cases[] = {
        {1, -0.825, 40 * 20.825, (20 - 0.825) / 2},  // X >= cut
        {2, 10, 40 * 30, -5},                        // X <= cut
        {3, 15, 40 * 5, 17.5},
        {4, -15, 40 * 5, -17.5},
        {1, 25, 0, 0},                               // nothing beyond the face
        {1, -30, 1600, 0},                           // the whole section
    };
    for (const Case& c : cases) {
        double a = -1, g = -1;
        CapacityIteration(c.direction, c.cut, a, g);
        EXPECT_NEAR(a, c.area, 1e-6) << c.direction << " " << c.cut;
        EXPECT_NEAR(g, c.centroid, 1e-6) << c.direction << " " << c.cut;
    }
    // The bar coordinates of the direction are copied.
    double a = 0, g = 0;
    CapacityIteration(3, 0, a, g);
    EXPECT_EQ(CapacityWork.BarCoordinate[2], -16.0f);
    CapacityIteration(1, 0, a, g);
    EXPECT_EQ(CapacityWork.BarCoordinate[2], 16.0f);
}

TEST_F(SectionCapacityTest, ReinforcedRectangleTablePoints) {
    double M = -1;
    ColumnMomentCapacity(1, 1, 100000, M);
    const auto& N = CapacityWork.CapacityTableN;
    const auto& T = CapacityWork.CapacityTableM;
    const double As = 4 * 400 / 127.38;
    EXPECT_EQ(CapacityWork.CapacityPointCount, 40);
    // Point 1: 0.85 fc A + fy As.
    EXPECT_NEAR(N[1], 0.85 * 250 * 1600 + 4200 * As, 0.1);
    EXPECT_EQ(T[1], 0.0f);
    // Step 20 (point 21): c = 48 - 20 x 1.2 + 0.5 = 24.5 cm, block 20.825 cm
    // deep; top bars yield (4200), bottom bars -2816.33 kg/cm2.
    EXPECT_NEAR(N[21], 185702.55, 0.5);
    EXPECT_NEAR(T[21] / 1e5, 24.02155, 1e-4);
    // Point 41 is pure tension, the last step not kept.
    EXPECT_NEAR(N[41], -As * 4200, 0.05);
    EXPECT_EQ(T[41], 0.0f);
    // Reading at the force of point 21 gives its moment.
    ColumnMomentCapacity(1, 1, N[21], M);
    EXPECT_NEAR(M, T[21] / 1e5, 1e-4);
}

TEST_F(SectionCapacityTest, ReadingAtTheEndsOfTheTable) {
    double M = -1;
    ColumnMomentCapacity(1, 1, 0, M);
    const float n1 = CapacityWork.CapacityTableN[1], n41 = CapacityWork.CapacityTableN[41];
    struct Case { double axial; bool zero; };
    const Case cases[] = {{n1, true}, {n1 + 1.0, true}, {n41, true}, {n41 - 1.0, true}, {0, false}, {n41 / 2, false}};
    for (const Case& c : cases) {
        ColumnMomentCapacity(1, 1, c.axial, M);
        if (c.zero) EXPECT_EQ(M, 0.0) << c.axial;
        else EXPECT_GT(M, 1.0) << c.axial;
    }
}

TEST_F(SectionCapacityTest, ClassStrengthsAndTheExistingBarShare) {
    common::Materials.CurrentConcreteFactor = 1.5f;
    common::Materials.CurrentSteelFactor = 1.15f;
    double M = 0;
    ColumnMomentCapacity(1, 1, 0, M);
    EXPECT_NEAR(CapacityWork.DesignConcreteStrength, 250 / 1.5, 1e-3);
    EXPECT_NEAR(CapacityWork.DesignSteelStrength, 4200 / 1.15, 1e-2);
    ColumnMomentCapacity(1, -1, 0, M);
    EXPECT_EQ(CapacityWork.DesignConcreteStrength, 250.0f);
    EXPECT_EQ(CapacityWork.DesignSteelStrength, 4200.0f);
    const double As = 4 * 400 / 127.38;
    EXPECT_NEAR(CapacityWork.CapacityTableN[41], -As * 4200, 0.05);
    // An existing member of its own material with a fifth of its bars lost.
    model::Model.OptionBit1 = 1;
    model::Model.ColumnTable[1].MaterialNumber = 1;
    model::ExistingRebar.CorrosionPercent = 20;
    ColumnMomentCapacity(1, -1, 0, M);
    EXPECT_NEAR(CapacityWork.CapacityTableN[41], -0.8 * As * 4200, 0.05);
    // The design strengths keep the whole bars.
    ColumnMomentCapacity(1, 1, 0, M);
    EXPECT_NEAR(CapacityWork.CapacityTableN[41], -As * 4200 / 1.15f, 0.1);
}

TEST_F(SectionCapacityTest, PlainSectionFromTheElasticLimit) {
    common::Materials.CurrentSteelClass = 6;
    common::Materials.SteelClassStrength[6] = 250;
    CapacityWork.SectionInertiaX = 40.0f * 40 * 40 * 40 / 12 / 10000;
    double M = 0;
    ColumnMomentCapacity(1, 1, 200000, M);  // half of A fc
    const double W = 40.0 * 40 * 40 / 6;
    EXPECT_NEAR(M, 125 * W / 1e5, 1e-3);
    EXPECT_NEAR(CapacityWork.CapacityTableN[41], -400000, 0.5);
    ColumnMomentCapacity(1, 1, -1, M);
    EXPECT_EQ(M, 0.0);
}

TEST_F(SectionCapacityTest, CircularRingCoordinates) {
    model::Options.Value[12][1] = 4;
    std::int32_t basis = 0;
    struct Case { std::int32_t n; std::vector<double> x; };
    const double rb = 26;
    const double c72 = std::cos(2 * std::acos(-1.0) / 5), c144 = std::cos(4 * std::acos(-1.0) / 5);
    const Case cases[] = {
        {6, {-rb, -rb / 2, -rb / 2, rb / 2, rb / 2, rb}},
        {5, {-rb, -rb * c72, -rb * c72, -rb * c144, -rb * c144}},
    };
    for (const Case& c : cases) {
        std::int32_t n = c.n;
        double M = 0;
        CircularMomentCapacity(30, n, 16, 100000, M, basis);
        for (std::size_t j = 0; j < c.x.size(); ++j)
            EXPECT_NEAR(CapacityWork.RingCoordinate[static_cast<std::int32_t>(j + 1)], c.x[j], 1e-4) << c.n << " " << j;
    }
    std::int32_t none = 0;
    double M = 0;
    CircularMomentCapacity(30, none, 16, 100000, M, basis);
    EXPECT_EQ(none, 4);
}

TEST_F(SectionCapacityTest, CircularTablePointsAndExtrapolation) {
    model::Options.Value[12][1] = 4;
    std::int32_t basis = 1, n = 8;
    double M = 0;
    CircularMomentCapacity(20, n, 20, 0, M, basis);
    const auto& N = CapacityWork.CapacityTableN;
    const auto& T = CapacityWork.CapacityTableM;
    const double a = 400 / 127.38;
    EXPECT_NEAR(N[1], 0.85 * 250 * 3.14 * 400 + 8 * a * 4200, 0.5);
    // Step 20: c = 41 - 20, block 0.85 c = 17.85 cm (< r): the cap formulas.
    const double r = 20, d = 0.85 * (2.05 * r - 20 * 2.05 * r / 41);
    const double hc = std::sqrt(2 * r * d - d * d), beta = std::atan(hc / (r - d));
    const double Ac = r * r * (beta - std::sin(2 * beta) / 2);
    const double lever = 2 * r * r * r * std::pow(std::sin(beta), 3) / (3 * Ac);
    const double c = 2.05 * r - 20 * 2.05 * r / 41;
    double Nh = Ac * 0.85 * 250, Mh = Nh * lever;
    for (int j = 1; j <= 8; ++j) {
        const double x = CapacityWork.RingCoordinate[j];
        double s = 6000 * ((x - r) / c + 1);
        s = std::fabs(s) > 4200 ? std::copysign(4200.0, s) : s;
        Nh += a * s;
        Mh += x * a * s;
    }
    EXPECT_NEAR(N[21], Nh, 0.5);
    EXPECT_NEAR(T[21], Mh, 5);
    // A force above every table force is extrapolated, not zero.
    CircularMomentCapacity(20, n, 20, N[1] * 2, M, basis);
    EXPECT_GT(M, 0.0);
}

TEST_F(SectionCapacityTest, HollowCircleTakesOutTheHoleItsZoneReaches) {
    model::Options.Value[12][1] = 4;
    std::int32_t basis = 1, n = 8;
    double M = 0;
    CircularMomentCapacity(20, n, 20, 0, M, basis);
    const auto solidN = CapacityWork.CapacityTableN;
    const auto solidM = CapacityWork.CapacityTableM;
    CircularMomentCapacity(20, n, 20, 0, M, basis, 10);
    const auto& N = CapacityWork.CapacityTableN;
    const auto& T = CapacityWork.CapacityTableM;
    const double a = 400 / 127.38;
    EXPECT_NEAR(N[1], 0.85 * 250 * 3.14 * (400 - 100) + 8 * a * 4200, 0.5);
    // Step 20: the block 0.85 c = 17.85 cm passes the hole's face at 10 cm by
    // 7.85 cm: the hole's cap of a 10 cm circle comes off the zone.
    const double r = 20, ri = 10, c = 2.05 * r - 20 * 2.05 * r / 41, d = 0.85 * c;
    auto cap = [](double R, double depth, double& A, double& y) {
        const double h = std::sqrt(2 * R * depth - depth * depth), beta = std::atan(h / (R - depth));
        A = R * R * (beta - std::sin(2 * beta) / 2);
        y = 2 * R * R * R * std::pow(std::sin(beta), 3) / (3 * A);
    };
    double Ao = 0, yo = 0, Ah = 0, yh = 0;
    cap(r, d, Ao, yo);
    cap(ri, d - (r - ri), Ah, yh);
    const double Ac = Ao - Ah, lever = (Ao * yo - Ah * yh) / Ac;
    double Nh = Ac * 0.85 * 250, Mh = Nh * lever;
    for (int j = 1; j <= 8; ++j) {
        const double x = CapacityWork.RingCoordinate[j];
        double s = 6000 * ((x - r) / c + 1);
        s = std::fabs(s) > 4200 ? std::copysign(4200.0, s) : s;
        Nh += a * s;
        Mh += x * a * s;
    }
    EXPECT_NEAR(N[21], Nh, 0.5);
    EXPECT_NEAR(T[21], Mh, 5);
    EXPECT_LT(N[21], solidN[21]);
    // Step 35: the block of 5.1 cm stays clear of the hole: the solid point.
    EXPECT_DOUBLE_EQ(N[36], solidN[36]);
    EXPECT_DOUBLE_EQ(T[36], solidM[36]);
    // No hole: the solid table itself.
    CircularMomentCapacity(20, n, 20, 0, M, basis, 0);
    for (int i = 1; i <= 41; ++i) EXPECT_EQ(CapacityWork.CapacityTableN[i], solidN[i]) << i;
}

}  // namespace
// A hollow section's table takes the ring's concrete: the squash load loses
// 0.85 fc pi Ri^2; where the block reaches past the hole's edge the zone is
// the outer cap less the hole's; above the hole the zone is the solid
// section's; an inner radius of 0 gives the solid table.
TEST_F(SectionCapacityTest, AHollowCircleTakesTheRingsConcrete) {
    model::Options.Value[12][1] = 4;
    std::int32_t basis = 1, n = 8;
    double M = 0;
    CircularMomentCapacity(20, n, 20, 0, M, basis);
    const auto solidN = CapacityWork.CapacityTableN, solidM = CapacityWork.CapacityTableM;
    CircularMomentCapacity(20, n, 20, 0, M, basis, 0.0);
    for (int i = 1; i <= 41; ++i) EXPECT_EQ(CapacityWork.CapacityTableN[i], solidN[i]) << i;
    CircularMomentCapacity(20, n, 20, 0, M, basis, 10);
    const auto& N = CapacityWork.CapacityTableN;
    const double a = 400 / 127.38;
    EXPECT_NEAR(N[1], 0.85 * 250 * 3.14 * (400 - 100) + 8 * a * 4200, 0.5);
    EXPECT_NEAR(solidN[1] - N[1], 0.85 * 250 * 3.14 * 100, 0.5);
    // Step 36: c = 41 - 36 = 5 cm, block 4.25 cm, short of the hole (10 cm in): as the solid section.
    EXPECT_NEAR(N[37], solidN[37], 0.5);
    EXPECT_NEAR(CapacityWork.CapacityTableM[37], solidM[37], 5);
    // Step 20: block 17.85 cm, 7.85 cm into the hole: the hole's cap of depth 7.85 cm leaves the zone.
    const double d = 0.85 * (2.05 * 20 - 20 * 2.05 * 20 / 41) - 10, ri = 10;
    const double hc = std::sqrt(2 * ri * d - d * d), beta = std::atan(hc / (ri - d));
    const double hole = ri * ri * (beta - std::sin(2 * beta) / 2);
    EXPECT_NEAR(solidN[21] - N[21], hole * 0.85 * 250, 2.0);
}

}  // namespace virmon
