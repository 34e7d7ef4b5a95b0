// The two section solvers: at a given curvature the strains and the neutral
// axis they return balance the section's forces when the forces are worked
// again by hand from the laws; the clamped arguments are written back; the
// squash load and the zero curvature end early.

#include <gtest/gtest.h>

#include <cmath>

#include "performance_fixture.h"
#include "virmon/performance/material_laws.h"
#include "virmon/performance/section_solvers.h"

namespace {

using namespace virmon;

class SectionSolversTest : public perftest::PerformanceTest {};

struct BeamCase {
    double bw, h, as, as2, phi;
};

TEST_F(SectionSolversTest, BeamSolverBalancesTheSectionAtItsCurvature) {
    const BeamCase cases[] = {{30, 50, 10, 5, 0.1}, {25, 60, 15, 3, 0.2}, {40, 70, 12, 12, 0.05}};
    for (const BeamCase& bc : cases) {
        std::int32_t set = 0;
        double bw = bc.bw, h = bc.h, bf = 0, as = bc.as, as2 = bc.as2, ax = 1.0, ay = 1.0, s = 10, phi = -bc.phi;
        double es = 0, ec = 0, c = 0, legs = 2, ke = 0, fcTest = 0, fywTest = 0;
        ConfinedConcreteModel(set, bw, h, bf, as, as2, ax, ay, s, phi, es, ec, c, legs, ke, fcTest, fywTest);
        EXPECT_EQ(phi, bc.phi);  // the magnitude is written back
        EXPECT_EQ(bf, bw);
        // Strains of the returned axis depth.
        EXPECT_NEAR(ec, c * bc.phi / 100, 1e-12);
        EXPECT_NEAR(es, (bc.h - c - 4) * bc.phi / 100, 1e-12);
        // Forces by hand: the core is bw − 4 by h − 4, two legs.
        const double bo = bc.bw - 4, ho = bc.h - 4, w = bo / 2;
        const double n = 2 + std::nearbyint((ho - 4) / w);
        const double keHand = std::fabs((1 - n * w * w / (6 * bo * ho)) * std::fabs(1 - 10 / (2 * bo)) *
                                        std::fabs(1 - 10 / (2 * ho)) / std::fabs(1 - (bc.as + bc.as2) / (bo * ho)));
        EXPECT_NEAR(ke, keHand, 1e-12);
        const ConfinedConcreteLaw law = ConfinedConcreteParameters(250, 4200, keHand, 1.0 / (ho * 10), 1.0 / (bo * 10), false);
        const double cc = ConfinedConcreteStress(law, ec) * bc.bw * 0.85 * c;
        const double t = SteelStressStrainModel(es, 4200) * bc.as;
        const double c2 = SteelStressStrainModel((c - 4) * bc.phi / 100, 4200) * bc.as2;
        EXPECT_LT(std::fabs(c2 + cc - t), 100) << bc.bw << "x" << bc.h;
    }
}

TEST_F(SectionSolversTest, BeamSolverArgumentsAndZeroCurvature) {
    std::int32_t set = 0;
    // s = 0 takes 30; a wide web takes a core of 60 (80 − 4 capped).
    double bw = 80, h = 50, bf = 100, as = 10, as2 = 5, ax = 1, ay = 1, s = 0, phi = 0;
    double es = 7, ec = 7, c = 0, legs = 1, ke = 0, fcTest = 0, fywTest = 0;
    ConfinedConcreteModel(set, bw, h, bf, as, as2, ax, ay, s, phi, es, ec, c, legs, ke, fcTest, fywTest);
    EXPECT_EQ(s, 30);
    // Curvature 0: only the effectiveness; the strains and the depth are 0,
    // not what the member before left in the caller's variables.
    EXPECT_EQ(c, 0);
    EXPECT_EQ(es, 0);
    EXPECT_EQ(ec, 0);
    // One leg: w = bo = 60, n = 1 + round((46 − 4)/60) = 2.
    const double bo = 60, ho = 46, w = 60, n = 2;
    const double keHand = std::fabs((1 - n * w * w / (6 * bo * ho)) * std::fabs(1 - 30 / (2 * bo)) *
                                    std::fabs(1 - 30 / (2 * ho)) / std::fabs(1 - 15 / (bo * ho)));
    EXPECT_NEAR(ke, keHand, 1e-12);
    set = 11;
    EXPECT_THROW(ConfinedConcreteModel(set, bw, h, bf, as, as2, ax, ay, s, phi, es, ec, c, legs, ke, fcTest, fywTest),
                 rt::VbError);
    // A section smaller than its covers: no confinement, finite strains.
    set = 0;
    bw = 4, h = 4, s = 0, phi = 1;
    ConfinedConcreteModel(set, bw, h, bf, as, as2, ax, ay, s, phi, es, ec, c, legs, ke, fcTest, fywTest);
    EXPECT_EQ(ke, 0);
    EXPECT_EQ(s, 30);
    EXPECT_TRUE(std::isfinite(es) && std::isfinite(ec) && std::isfinite(c));
}

// A 40 × 60 column bent with its compression face at the largest Y: six bars
// of 20 mm at y = ±26 and two at y = 0.
class ColumnSolverTest : public SectionSolversTest {
protected:
    void SetUp() override {
        SectionSolversTest::SetUp();
        Rectangle(40, 60);
        for (float x : {-16.0f, 0.0f, 16.0f}) {
            AddBar(x, 26, 20);
            AddBar(x, -26, 20);
        }
        AddBar(-16, 0, 20);
        AddBar(16, 0, 20);
    }

    // ΣF of the section at axis depth c and curvature phi, worked by hand.
    static double ForceSum(double c, double phi, double ke) {
        const double k1 = 0.85, ec = c * phi / 100, es = (60 - 4 - c) * phi / 100;
        const double ho = 60 - 4, bo = 40 - 4;
        const ConfinedConcreteLaw law = ConfinedConcreteParameters(250, 4200, ke, 2.0 / (ho * 10), 2.0 / (bo * 10), true);
        double sum = ConfinedConcreteStress(law, ec) * 0.85 * (40 * std::min(60.0, k1 * c));
        const double smax = std::fabs(SteelStressStrainModel(es, 4200));
        const double area = 400 / 127.38;
        for (double y : {26.0, 26.0, 26.0, -26.0, -26.0, -26.0, 0.0, 0.0}) {
            double sigma = 2000000 * 0.003 * (1 + (y - 30) / c);
            if (std::fabs(sigma) > smax) sigma = sigma > 0 ? smax : -smax;
            sum += sigma * area;
        }
        return sum;
    }
};

TEST_F(ColumnSolverTest, NeutralAxisBalancesTheAxialForce) {
    for (double axial : {50.0, 150.0, 300.0}) {
        std::int32_t set = 0, kind = 3;
        double n = axial, dimB = 40, dimH = 60, ay = 2, ax = 2, s = 10, phi = 0.02;
        double es = 0, ec = 0, c = 0, legs = 0, ke = 0, fcTest = 0;
        SectionMomentCurvature(set, n, kind, dimB, dimH, ay, ax, s, phi, es, ec, c, legs, ke, fcTest);
        ASSERT_GT(c, 0) << axial;
        EXPECT_NEAR(ec, c * 0.02 / 100, 1e-12);
        EXPECT_NEAR(es, (60 - 4 - c) * 0.02 / 100, 1e-12);
        const double residual = std::fabs(axial * 1000 - ForceSum(c, 0.02, ke));
        EXPECT_TRUE(residual < 100 || residual < axial) << axial << " residual " << residual;
        EXPECT_EQ(legs, 0);  // the bar table is not empty
    }
}

TEST_F(ColumnSolverTest, TheFourDirectionsOfASymmetricSectionAgree) {
    double depths[5] = {};
    for (std::int32_t kind = 1; kind <= 4; ++kind) {
        std::int32_t set = 0, k = kind;
        // A square 50 × 50 with the same bars on every face.
        common::WorkPolygon = common::WorkPolygonState{};
        engineering::MemberSection = engineering::MemberSectionState{};
        Rectangle(50, 50);
        for (float v : {-21.0f, 0.0f, 21.0f}) {
            AddBar(v, 21, 20);
            AddBar(v, -21, 20);
        }
        AddBar(-21, 0, 20);
        AddBar(21, 0, 20);
        double n = 100, dimB = 50, dimH = 50, ay = 2, ax = 2, s = 10, phi = 0.02;
        double es = 0, ec = 0, c = 0, legs = 0, ke = 0, fcTest = 0;
        SectionMomentCurvature(set, n, k, dimB, dimH, ay, ax, s, phi, es, ec, c, legs, ke, fcTest);
        depths[kind] = c;
    }
    EXPECT_NEAR(depths[1], depths[2], 1e-9);
    EXPECT_NEAR(depths[3], depths[4], 1e-9);
}

TEST_F(ColumnSolverTest, SquashLoadAndZeroCurvatureAndClampedArguments) {
    std::int32_t set = 0, kind = 3;
    // Above the squash load (40·60·250 + bars ≈ 880 t): 0.099 at once, c 0.
    double n = 2000, dimB = 40, dimH = 60, ay = -1, ax = -2, s = 10, phi = 1.2;
    double es = 0, ec = 0, c = 5, legs = 0, ke = 0, fcTest = 0;
    SectionMomentCurvature(set, n, kind, dimB, dimH, ay, ax, s, phi, es, ec, c, legs, ke, fcTest);
    EXPECT_EQ(phi, 0.9);
    EXPECT_EQ(ay, 0);
    EXPECT_EQ(ax, 0);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(es, 0.099);
    EXPECT_EQ(ec, 0.099);

    // Curvature 0 (and axial force 0): only the effectiveness; the strains
    // and the depth are 0, nothing of the member before.
    for (double axial : {100.0, 0.0}) {
        n = axial;
        phi = axial == 0 ? 0.02 : 0;
        es = ec = c = 3;
        ke = -1;
        SectionMomentCurvature(set, n, kind, dimB, dimH, ay, ax, s, phi, es, ec, c, legs, ke, fcTest);
        EXPECT_EQ(es, 0);
        EXPECT_EQ(ec, 0);
        EXPECT_EQ(c, 0);
        EXPECT_GT(ke, 0);
    }

    // An empty bar table with no legs writes legs = 1 back.
    engineering::MemberSection = engineering::MemberSectionState{};
    n = 100;
    phi = 0.02;
    legs = 0;
    SectionMomentCurvature(set, n, kind, dimB, dimH, ay, ax, s, phi, es, ec, c, legs, ke, fcTest);
    EXPECT_EQ(legs, 1);
}

TEST_F(ColumnSolverTest, ASectionSmallerThanItsCoversHasNoConfinement) {
    std::int32_t set = 0, kind = 3;
    double n = 100, dimB = 4, dimH = 4, ay = 2, ax = 2, s = 10, phi = 0.02;
    double es = 0, ec = 0, c = 0, legs = 0, ke = 0, fcTest = 0;
    SectionMomentCurvature(set, n, kind, dimB, dimH, ay, ax, s, phi, es, ec, c, legs, ke, fcTest);
    EXPECT_EQ(ke, 0);
    EXPECT_TRUE(std::isfinite(es) && std::isfinite(ec) && std::isfinite(c));
    // An empty outline: nothing is evaluated, the outputs stay at the best
    // values, 0.
    common::WorkPolygon = common::WorkPolygonState{};
    dimB = 40, dimH = 60;
    es = ec = c = 1;
    SectionMomentCurvature(set, n, kind, dimB, dimH, ay, ax, s, phi, es, ec, c, legs, ke, fcTest);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(es, 0);
    EXPECT_EQ(ec, 0);
}

}  // namespace
