// The load model, statics, effective inertia, deflection and crack width of
// a beam line, worked by hand on straight lines built in memory.

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "engineering/design/section_design_state.h"
#include "engineering/design/section_formulas.h"
#include "model/project/project_model.h"
#include "virmon/beam/beam_deflection_model.h"

namespace {

using model::BeamRebarRecord;
using model::BeamRecord;
using model::Model;
using virmon::BeamLineModel;
using virmon::DeflectionSpan;
using virmon::LineStations;

constexpr double Ec = 300000;             // kgf/cm²
constexpr double EI = Ec * 10 * 0.0054;   // t·m² of a 30 x 60 section

class BeamLineModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        engineering::SectionDesign = engineering::SectionDesignState{};
        Model.BeamCount = 10;
        for (int k = 1; k <= 12; ++k) {
            Model.BeamTable[k].Width = 30;
            Model.BeamTable[k].Depth = 60;
        }
    }

    // A line of `spans` equal spans of length `span` along y = 0, no support
    // widths, with end shears and moments of a uniform load w (dead load).
    BeamLineModel Line(int spans, double span, double w, std::int16_t C, double endMoment = 0) {
        BeamLineModel m;
        m.BeamCount = Model.BeamCount;
        m.Given = 1;
        m.L = spans * span;
        m.EndCondition = C;
        m.Mat.Ec = Ec;
        for (int k = 0; k < spans; ++k) {
            DeflectionSpan s;
            s.Beam = k + 1;
            s.S = {k * span, 0};
            s.E = {(k + 1) * span, 0};
            m.Spans.push_back(s);
        }
        BeamRecord& f = m.Spans.front().Record;
        BeamRecord& l = m.Spans.back().Record;
        f.Set(BeamRecord::LeftShear, 1, static_cast<float>(w * m.L / 2));
        l.Set(BeamRecord::RightShear, 1, static_cast<float>(-w * m.L / 2));
        f.Set(BeamRecord::LeftMoment, 1, static_cast<float>(endMoment));
        l.Set(BeamRecord::RightMoment, 1, static_cast<float>(-endMoment));
        if (w != 0)
            for (DeflectionSpan& s : m.Spans) s.Loads.push_back({0, static_cast<float>(span), float(w), float(w), 0, 0});
        return m;
    }
};

TEST_F(BeamLineModelTest, SimpleLineUnderUniformLoadGivesTheTextbookDiagramsAndDeflection) {
    BeamLineModel m = Line(1, 6, 2, 0);
    virmon::CheckLineDeflection(m);
    EXPECT_EQ(m.EndCondition, 5);  // analysis end moments exactly 0
    EXPECT_NEAR(m.VL, 6, 1e-6);
    EXPECT_NEAR(m.VR, -6, 1e-6);
    EXPECT_NEAR(m.Mspan, 2 * 36 / 8.0, 1e-4);  // wL²/8 (moments kept as 4-byte floats)
    EXPECT_EQ(m.im, 100);
    EXPECT_NEAR(m.SumG, 12, 1e-9);
    const double exact = 5 * 2 * std::pow(6, 4) / (384 * EI);
    // Within the discretisation error of 200 segments.
    EXPECT_NEAR(m.Results[1], exact, exact * 0.01);
    EXPECT_NEAR(m.MaxStation, 100, 1);
    EXPECT_NEAR(m.Allowed, 6000 / 240.0, 1e-9);
}

TEST_F(BeamLineModelTest, FixedLineUnderUniformLoadKeepsTheAnalysisEndMoments) {
    // wL²/12 at both ends: the span moment wL²/24, deflection wL⁴/384EI.
    BeamLineModel m = Line(1, 6, 2, 0, 6);
    m.Spans[0].Record.Set(BeamRecord::StartColumn, std::int16_t{1});
    m.Spans[0].Record.Set(BeamRecord::EndColumn, std::int16_t{2});
    virmon::CheckLineDeflection(m);
    EXPECT_EQ(m.EndCondition, 0);
    EXPECT_NEAR(m.ML, 6, 1e-6);
    EXPECT_NEAR(m.MR, -6, 1e-6);
    EXPECT_NEAR(m.Mspan, 3, 1e-3);
    // Zero-moment points at L (1/2 - sqrt(3)/6) from each end.
    EXPECT_NEAR(m.z1, 6 * (0.5 - std::sqrt(3.0) / 6), 0.031);
    EXPECT_NEAR(m.z2, 6 * (0.5 - std::sqrt(3.0) / 6), 0.031);
    const double exact = 2 * std::pow(6, 4) / (384 * EI);
    EXPECT_NEAR(m.Results[1], exact, exact * 0.01);
}

TEST_F(BeamLineModelTest, EndForcesThatDisagreeWithTheLoadsGiveWayToTheLineStatics) {
    // Analysis end moments above the fixed-end ones (DM above 0.1): the statics of a fixed line replace them.
    BeamLineModel m = Line(1, 6, 2, 0, 20);
    virmon::BuildLineLoads(m);
    virmon::SolveLineStatics(m);
    EXPECT_NEAR(m.ML, 6, 0.1);
    EXPECT_NEAR(m.MR, -6, 0.1);
    // One far below -0.1 keeps the analysis values.
    BeamLineModel n = Line(1, 6, 2, 0, 1);
    virmon::BuildLineLoads(n);
    virmon::SolveLineStatics(n);
    EXPECT_NEAR(n.ML, 1, 1e-6);
    EXPECT_NEAR(n.MR, -1, 1e-6);
}

// A curved span 6 m long on its chord with a rise of 1 m: the tangent at
// its ends makes 2 · atan(2 · 1 / 6) with the chord, cos 0.8 and sin 0.6,
// turned the other way on a first-family axis (below 2000). The end moments
// 5 t·m with torsions 2 t·m become 5 · 0.8 - 2 · 0.6 = 2.8 (or 5 · 0.8 + 2 ·
// 0.6 = 5.2); unloaded and balanced, the analysis values stand.
TEST_F(BeamLineModelTest, CurvedEndSpansTurnTheirEndMomentsByTheTangent) {
    const struct {
        std::int16_t axis;
        double M;
    } cases[] = {{2001, 2.8}, {1001, 5.2}};
    for (const auto& c : cases) {
        BeamLineModel m = Line(1, 6, 0, 0);
        Model.BeamTable[1].V16 = 1000;
        Model.BeamTable[1].LineAxis = c.axis;
        BeamRecord& r = m.Spans[0].Record;
        r.Set(BeamRecord::LeftMoment, 1, 5.0f);
        r.Set(BeamRecord::LeftTorsion, 1, 2.0f);
        r.Set(BeamRecord::RightMoment, 1, 5.0f);
        r.Set(BeamRecord::RightTorsion, 1, 2.0f);
        virmon::BuildLineLoads(m);
        virmon::SolveLineStatics(m);
        EXPECT_NEAR(m.ML, c.M, 1e-5) << c.axis;
        EXPECT_NEAR(m.MR, c.M, 1e-5) << c.axis;
    }
    Model.BeamTable[1].V16 = 0;
}

// A 6 m line curved with a rise of 1 m: the circle through its ends and
// its top has the radius (3² + 1²) / (2 · 1) = 5 and its centre 4 m off the
// chord, so the rise is √(25 - d²) - 4 at d from the middle: 1 in the
// middle, √22.75 - 4 = 0.76970 at a quarter, 0 at the ends.
TEST_F(BeamLineModelTest, TheArcRiseOfACurvedLine) {
    BeamLineModel m = Line(1, 6, 2, 0);
    virmon::BuildLineLoads(m);
    virmon::StationArray rise{};
    virmon::LineArcRise(m, rise);
    EXPECT_EQ(rise[100], 0);  // a straight line
    Model.BeamTable[1].V16 = 1000;
    virmon::LineArcRise(m, rise);
    EXPECT_NEAR(m.x[50], 1.5, 1e-9);
    EXPECT_NEAR(rise[0], 0, 1e-6);
    EXPECT_NEAR(rise[50], 0.76970, 1e-5);
    EXPECT_NEAR(rise[100], 1, 1e-6);
    EXPECT_NEAR(rise[150], 0.76970, 1e-5);
    EXPECT_NEAR(rise[200], 0, 1e-6);
    Model.BeamTable[1].V16 = 0;
}

TEST_F(BeamLineModelTest, PointLoadsBinByTheirStart) {
    struct Case {
        float start;
        int segment;
    } cases[] = {{0, 1}, {0.5f, 6}, {1.0f, 11}, {-0.3f, 1}};
    for (const Case& c : cases) {
        BeamLineModel m = Line(1, 20, 0, 5);
        m.Spans[0].Loads.push_back({c.start, 0, 3, 3, 1, 1});
        virmon::BuildLineLoads(m);
        EXPECT_EQ(m.P[c.segment], 1) << c.start;
        EXPECT_DOUBLE_EQ(m.G[c.segment], 3) << c.start;
        EXPECT_DOUBLE_EQ(m.Q[c.segment], 1) << c.start;
    }
}

TEST_F(BeamLineModelTest, MemberLoadsAreCutAtTheSpanEnd) {
    for (float length : {2.05f, 5.0f, 2.0f}) {
        BeamLineModel m = Line(1, 10, 0, 5);
        m.Spans[0].Loads.push_back({8, length, 1, 1, 0, 0});
        m.Spans[0].Loads.push_back({10.5f, 1, 7, 7, 0, 0});  // starts past the span: skipped
        m.Spans[0].Loads.push_back({1, -1, 7, 7, 0, 0});     // negative length: skipped
        virmon::BuildLineLoads(m);
        EXPECT_NEAR(std::accumulate(m.G.begin(), m.G.end(), 0.0), 2.0, 1e-6) << length;
    }
}

TEST_F(BeamLineModelTest, LoadsPastTheLineStopInTheSpareSegments) {
    BeamLineModel m = Line(1, 10, 0, 5);
    m.L = 9;  // the span runs 1 m past the line
    m.Spans[0].Loads.push_back({0, 10, 1, 1, 0, 0});
    virmon::BuildLineLoads(m);
    EXPECT_NEAR(m.G[205], 10 - 204 * 0.045, 1e-6);
    for (std::size_t i = 206; i < m.G.size(); ++i) EXPECT_EQ(m.G[i], 0) << i;
    EXPECT_NEAR(std::accumulate(m.G.begin(), m.G.end(), 0.0), 10, 1e-6);
}

TEST_F(BeamLineModelTest, SlabStripsCountHalfTheirDistributedLoads) {
    BeamLineModel m = Line(1, 10, 0, 5);
    m.Spans[0].Beam = 11;  // above the beam count
    m.Spans[0].Loads.push_back({0, 10, 1, 1, 2, 2});
    m.Spans[0].Loads.push_back({5, 0, 4, 4, 0, 0});
    virmon::BuildLineLoads(m);
    EXPECT_NEAR(std::accumulate(m.G.begin(), m.G.end(), 0.0), 5 + 4, 1e-6);
    EXPECT_NEAR(std::accumulate(m.Q.begin(), m.Q.end(), 0.0), 10, 1e-6);
}

TEST_F(BeamLineModelTest, FiniteElementResultsDropTheLineLoadButKeepTheHaunchWeight) {
    Model.BeamTable[1].V9 = 20;   // haunch depth
    Model.BeamTable[1].V10 = 100;  // start haunch length
    const double haunch = 2.5 * 30 * 20 / 20000.0 / 10 * 1.0;  // t/m over the span
    for (bool fea : {false, true}) {
        BeamLineModel m = Line(1, 10, 0, 5);
        m.Fea = fea;
        m.Spans[0].LineLoad = 1;
        virmon::BuildLineLoads(m);
        const double total = std::accumulate(m.G.begin(), m.G.end(), 0.0);
        EXPECT_NEAR(total, (fea ? 0 : 10) + haunch * 10, 1e-6) << fea;
    }
}

TEST_F(BeamLineModelTest, LoadsInsideTheStartSupportMoveToItsFace) {
    BeamLineModel m = Line(1, 10, 0, 5);
    BeamRecord& r = m.Spans[0].Record;
    r.Set(BeamRecord::StartColumn, std::int16_t{1});
    r.Set(BeamRecord::StartSupportOuter, 0.2f);
    r.Set(BeamRecord::StartSupportInner, 0.2f);
    m.Spans[0].Loads.push_back({0, 1, 1, 1, 0, 0});
    virmon::BuildLineLoads(m);
    EXPECT_FLOAT_EQ(m.cL, 0.2f);
    EXPECT_EQ(m.iL, 4);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(m.G[i], 0) << i;
    EXPECT_NEAR(m.G[4], 0.2, 1e-6);
    EXPECT_NEAR(m.G[5], 0.05, 1e-6);
}

TEST_F(BeamLineModelTest, WallOpeningsTakeTheirShareOfTheWallLoad) {
    Model.BeamTable[1].V18 = 10300;  // a 3 m wall
    struct Case {
        double sill, height, removed;
    } cases[] = {
        {100, 300, 2.0 / 3},  // cut to the wall: 2 m of 3
        {0, 150, 0.5},
        {310, 50, 0},  // lies on the wall top: ignored
    };
    for (const Case& c : cases) {
        BeamLineModel m = Line(1, 10, 0, 5);
        m.Spans[0].LineLoad = 1;
        m.Spans[0].Openings.push_back({100, 100, c.sill, c.height});
        virmon::BuildLineLoads(m);
        EXPECT_NEAR(std::accumulate(m.G.begin(), m.G.end(), 0.0), 10 - c.removed, 1e-6) << c.sill;
    }
}

TEST_F(BeamLineModelTest, AnInnerSupportForceIsAFlaggedStepOfTheShear) {
    BeamLineModel m = Line(2, 5, 1, 5);
    m.Spans[0].Record.Set(BeamRecord::RightShear, 1, -3.0f);
    m.Spans[1].Record.Set(BeamRecord::LeftShear, 1, 2.0f);
    virmon::BuildLineLoads(m);
    const int j = static_cast<int>(std::floor(5 / m.dx)) + 1;
    EXPECT_EQ(m.P[j], 1);
    EXPECT_NEAR(m.G[j], 1 * m.dx - 5, 1e-6);
    EXPECT_NEAR(m.Offset[1], 5, 1e-9);
}

TEST_F(BeamLineModelTest, CubeRuleCombinesGrossAndCrackedInertia) {
    struct Case {
        double Mspan;  // t·m
    } cases[] = {{9}, {3}, {40}};
    for (const Case& c : cases) {
        BeamLineModel m = Line(1, 6, 2, 5);
        m.Mspan = c.Mspan;
        m.Mat.fct = 12.7;
        BeamRebarRecord& k = m.Spans[0].Rebar;
        k.Set(BeamRebarRecord::BottomStraightCount, std::int16_t{4});
        k.Set(BeamRebarRecord::BottomStraightDiameter, std::int16_t{16});
        virmon::EvaluateEffectiveInertia(m, 0);
        const double Ig = 0.3 * 0.216 / 12;
        double Icr = 0, y = 0;
        engineering::CrackedSectionInertia(Icr, y, 4 * 256 / 127.3, 30, 60, m.Mat.fcd, m.Mat.fyk / m.Mat.SteelFactor, Ec);
        const double Mcr = 25 * 12.7 * Ig / 0.3;
        const double r = std::pow(Mcr / c.Mspan, 3);
        const double Ie = std::min(Ig, r * Ig + (1 - r) * Icr);
        EXPECT_NEAR(m.Ie[1], Ie, 1e-12) << c.Mspan;
        EXPECT_DOUBLE_EQ(m.Ie[0], m.Ie[1]);  // simply supported: the mid section everywhere
        EXPECT_DOUBLE_EQ(m.Ie[2], m.Ie[1]);
        EXPECT_DOUBLE_EQ(m.Iefo, m.Ie[1]);
        EXPECT_NEAR(m.Yt[1], y, 1e-12);
    }
}

TEST_F(BeamLineModelTest, NarrowerBeamCountsItsShareOfTheNeighbourSupportBarsAndTheIncreaseGrowsSpanSteel) {
    BeamLineModel m = Line(1, 6, 2, 0, 6);
    m.Mspan = 9;
    m.Mat.fct = 12.7;
    Model.BeamTable[5].Width = 60;
    m.RightNeighbour = 5;
    m.RightRebar.Set(BeamRebarRecord::StartExtraTopCount, std::int16_t{4});
    m.RightRebar.Set(BeamRebarRecord::StartExtraTopDiameter, std::int16_t{20});
    BeamRebarRecord& k = m.Spans[0].Rebar;
    k.Set(BeamRebarRecord::BottomStraightCount, std::int16_t{3});
    k.Set(BeamRebarRecord::BottomStraightDiameter, std::int16_t{16});
    m.Spans[0].Record.Set(BeamRecord::RightMoment, 1, -6.0f);
    const double fyd = m.Mat.fyk / m.Mat.SteelFactor;
    auto expected = [&](double As, double M) {
        const double Ig = 0.0054;
        double Icr = 0, y = 0;
        engineering::CrackedSectionInertia(Icr, y, As, 30, 60, m.Mat.fcd, fyd, Ec);
        const double r = std::pow(25 * 12.7 * Ig / 0.3 / M, 3);
        return std::min(Ig, r * Ig + (1 - r) * Icr);
    };
    virmon::EvaluateEffectiveInertia(m, 0);
    EXPECT_NEAR(m.Ie[2], expected(4 * 400 / 127.3 * 30 / 60, 6), 1e-12);
    EXPECT_NEAR(m.Ie[1], expected(3 * 256 / 127.3, 9), 1e-12);
    m.Mode = 2;
    m.RebarIncreasePercent = 20;
    virmon::EvaluateEffectiveInertia(m, 0);
    EXPECT_NEAR(m.Ie[1], expected(3 * 256 / 127.3 * 1.2, 9), 1e-12);
}

TEST_F(BeamLineModelTest, LongTimeFactorFollowsTheCompressionSteelAndTheLimitTheWallCode) {
    // Without top bars lambda is 2: dead load only triples the deflection.
    BeamLineModel m = Line(1, 6, 2, 5);
    virmon::CheckLineDeflection(m);
    EXPECT_NEAR(m.Results[3], 3 * m.Results[2], 1e-12);
    // rho' = 0.02 gives lambda 1.
    BeamLineModel n = Line(1, 6, 2, 5);
    n.Spans[0].Rebar.Set(BeamRebarRecord::TopHangerCount, std::int16_t{4});
    n.Spans[0].Rebar.Set(BeamRebarRecord::TopHangerDiameter, std::int16_t{20});
    n.Opt.ConcreteCover = 60 - (4 * 400 / 127.3) / (0.02 * 30);
    virmon::CheckLineDeflection(n);
    EXPECT_NEAR(n.Results[3], 2 * n.Results[2], 1e-9);
    // A wall above 10000 in code takes the second divisor; a short line 500 / D.
    Model.BeamTable[1].V18 = 10250;
    BeamLineModel w = Line(1, 6, 2, 5);
    virmon::CheckLineDeflection(w);
    EXPECT_NEAR(w.Allowed, 6000 / 480.0, 1e-9);
    Model.BeamTable[1].V18 = 0;
    BeamLineModel s = Line(1, 0.4, 2, 5);
    virmon::CheckLineDeflection(s);
    EXPECT_NEAR(s.Allowed, 500 / 240.0, 1e-9);
    EXPECT_TRUE(s.Passes);
    // Of a line of spans the last span's evaluation gives b: here the wider
    // second span halves rho'.
    Model.BeamTable[2].Width = 60;
    BeamLineModel t = Line(2, 5, 2, 5);
    t.Spans[0].Rebar.Set(BeamRebarRecord::TopHangerCount, std::int16_t{4});
    t.Spans[0].Rebar.Set(BeamRebarRecord::TopHangerDiameter, std::int16_t{20});
    virmon::CheckLineDeflection(t);
    const double rho = 4 * 400 / 127.3 / (60 * (60 - t.Opt.ConcreteCover));
    EXPECT_EQ(t.b, 60);
    EXPECT_NEAR(t.Results[3], t.Results[2] * (1 + 2 / (1 + 50 * rho)), 1e-9);
}

TEST_F(BeamLineModelTest, FiniteElementDisplacementsOfTheLineNodesGiveTheDeflection) {
    // Two spans of member 7, a neighbour of member 8 after them; node deflections |dead + live| in m.
    Model.BeamTable[1].Number = Model.BeamTable[2].Number = 7;
    Model.BeamTable[3].Number = 8;
    virmon::FeaModelTables t;
    t.Nodes = {{0.0005f, 0.0005f}, {0.006f, 0.004f}, {-0.010f, -0.002f}, {0.001f, 0.001f}, {0.5f, 0}, {0.5f, 0}};
    t.Members = {{1, 1, 1, 2, 1}, {1, 1, 2, 3, 0}, {1, 2, 3, 4, 2}, {1, 3, 5, 6, 0}, {7, 1, 5, 6, 0}};
    struct Row {
        std::int16_t C;
        float stored;  // the last span's stored position of the largest deflection, m
        double f;
        int station;
    };
    // dA = 0.001 (start node of the first element), dB = 0.002 (end node of the last), dmax = 0.012.
    for (const Row& r : {Row{0, 0, 0.012 - 0.0015, 100}, Row{0, 2.5f, 0.012 - 0.0015, 50}, Row{3, 4, 0.001, 0},
                         Row{4, 0, 0.001, 200}}) {
        BeamLineModel m = Line(2, 5, 2, r.C);
        virmon::CheckLineDeflection(m);
        const double longTime = m.Results[3] / m.Results[2];
        m.EndCondition = r.C;
        m.Spans.back().Record.Set(BeamRecord::SpanMomentPosition, r.stored);
        ASSERT_TRUE(virmon::FeaLineDeflection(m, t, longTime));
        EXPECT_NEAR(m.Results[1], r.f, 1e-9) << r.C;
        EXPECT_EQ(m.Results[2], m.Results[1]);  // the same elastic and instantaneous value
        EXPECT_NEAR(m.Results[3], r.f * longTime, 1e-9);
        EXPECT_EQ(m.MaxStation, r.station) << r.C << " " << r.stored;
        EXPECT_NEAR(m.Drawn, 0.012, 1e-9);
    }
    // Without dead load the long-time value of the line stays; a slab strip seeks the slab-beam
    // elements (kind 7) of its own member, and tables without them change nothing.
    BeamLineModel m = Line(2, 5, 2, 0);
    virmon::CheckLineDeflection(m);
    const double keep = m.Results[3];
    ASSERT_TRUE(virmon::FeaLineDeflection(m, t, 0));
    EXPECT_EQ(m.Results[3], keep);
    BeamLineModel strip = Line(1, 5, 2, 0);
    strip.Given = strip.Spans[0].Beam = 11;
    virmon::CheckLineDeflection(strip);
    const double own = strip.Results[1];
    EXPECT_FALSE(virmon::FeaLineDeflection(strip, t, 1));
    EXPECT_EQ(strip.Results[1], own);
    // Wired into the check: finite-element results with empty tables keep the line's own values.
    BeamLineModel fea = Line(2, 5, 2, 0);
    fea.Fea = true;
    const virmon::FeaModelTables empty;
    fea.FeaTables = &empty;
    virmon::CheckLineDeflection(fea);
    EXPECT_GT(fea.Results[1], 0);
    fea.FeaTables = &t;
    virmon::CheckLineDeflection(fea);
    EXPECT_NEAR(fea.Results[2], 0.0105, 1e-9);
    EXPECT_EQ(fea.Passes, fea.Allowed >= 10.5);
}

// The elements indexed by beam give every line the deflection of the search
// through the whole table: beams whose elements are split by another beam's,
// two entries of one number, slab-beam elements (kind 7) and elements of no
// entry of the table.
TEST_F(BeamLineModelTest, ElementsIndexedByBeamGiveTheDeflectionOfTheWholeTable) {
    Model.BeamTable[1].Number = Model.BeamTable[2].Number = 7;
    Model.BeamTable[3].Number = 8;
    Model.BeamTable[4].Number = 9;
    virmon::FeaModelTables t;
    for (int k = 1; k <= 12; ++k) t.Nodes.push_back({0.001f * k, 0.0005f * (k % 3)});
    t.Members = {{1, 1, 1, 2, 1}, {1, 3, 2, 3, 1}, {1, 1, 3, 4, 0}, {1, 2, 4, 5, 0}, {7, 1, 5, 6, 1},
                 {1, 2, 6, 7, 2}, {1, 4, 7, 8, 1}, {7, 3, 8, 9, 0},  {1, 3, 9, 10, 2}, {1, 0, 10, 11, 0},
                 {7, 1, 11, 12, 2}, {1, 4, 12, 1, 2}};
    struct Outcome {
        bool found;
        double r1, r2, r3, drawn;
        int station;
    };
    const auto check = [&](const virmon::FeaModelTables& tables, std::int32_t given, std::int32_t count,
                           std::int16_t C) {
        BeamLineModel m = Line(2, 5, 2, C);
        m.Given = given;
        m.BeamCount = count;
        virmon::CheckLineDeflection(m);
        m.Spans.back().Record.Set(BeamRecord::SpanMomentPosition, 2.5f);
        const bool found = virmon::FeaLineDeflection(m, tables, 1.5);
        return Outcome{found, m.Results[1], m.Results[2], m.Results[3], m.Drawn, m.MaxStation};
    };
    struct Given {
        std::int32_t given, count;
    };
    const Given lines[] = {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {1, 0}, {3, 0}, {9, 10}};
    std::vector<Outcome> whole;
    for (const Given& l : lines)
        for (const std::int16_t C : {0, 3, 4}) whole.push_back(check(t, l.given, l.count, C));
    {
        const virmon::FeaBeamElementIndex index(t);
        ASSERT_TRUE(t.Indexed);
        std::size_t i = 0;
        for (const Given& l : lines)
            for (const std::int16_t C : {0, 3, 4}) {
                const Outcome o = check(t, l.given, l.count, C), w = whole[i++];
                EXPECT_EQ(o.found, w.found) << l.given << " " << l.count << " " << C;
                EXPECT_EQ(o.r1, w.r1) << l.given << " " << l.count << " " << C;
                EXPECT_EQ(o.r2, w.r2);
                EXPECT_EQ(o.r3, w.r3);
                EXPECT_EQ(o.drawn, w.drawn);
                EXPECT_EQ(o.station, w.station);
            }
    }
    // The elements were found where they are, and the index goes with its run.
    EXPECT_TRUE(whole[0].found);
    EXPECT_FALSE(whole[18].found);
    EXPECT_FALSE(t.Indexed);
    EXPECT_TRUE(t.ElementsByBeam.empty());
}

TEST_F(BeamLineModelTest, CrackWidthByBothMethods) {
    BeamLineModel m = Line(1, 6, 2, 5);
    m.Opt.ConcreteCover = 4;
    m.Mat.fck = 300;
    BeamRebarRecord k;
    k.Set(BeamRebarRecord::BottomStraightCount, std::int16_t{4});
    k.Set(BeamRebarRecord::BottomStraightDiameter, std::int16_t{16});
    EXPECT_NEAR(virmon::LineCrackWidth(m, k, nullptr, false, 30), 0.424747, 1e-5);
    // A 20 cm web: 4 bars in one row, 6 in two.
    EXPECT_NEAR(virmon::LineCrackWidth(m, k, nullptr, false, 20), 0.354573, 1e-5);
    k.Set(BeamRebarRecord::BottomStraightCount, std::int16_t{6});
    EXPECT_NEAR(virmon::LineCrackWidth(m, k, nullptr, false, 20), 0.333131, 1e-5);
    k.Set(BeamRebarRecord::BottomStraightCount, std::int16_t{4});
    m.Mat.fyk = 2200;
    EXPECT_NEAR(virmon::LineCrackWidth(m, k, nullptr, false, 30), 0.270821, 1e-5);
    m.Mat.fyk = 4200;
    m.Opt.CrackWidthMethod = 1;
    k.Set(BeamRebarRecord::AsSpan, 10.0f);
    EXPECT_NEAR(virmon::LineCrackWidth(m, k, nullptr, false, 30), 0.219064, 1e-5);
    k.Set(BeamRebarRecord::AsSpan, 5.0f);  // 1.2 x 5 below the bars
    EXPECT_NEAR(virmon::LineCrackWidth(m, k, nullptr, false, 30), 0.182553, 1e-5);
    // Bars below 8 mm take 14 mm for the crack spacing.
    m.Opt.CrackWidthMethod = 0;
    k.Set(BeamRebarRecord::BottomStraightDiameter, std::int16_t{6});
    EXPECT_NEAR(virmon::LineCrackWidth(m, k, nullptr, false, 30), 1.496848, 1e-5);
    // No tension steel: no width.
    EXPECT_LT(virmon::LineCrackWidth(m, BeamRebarRecord{}, nullptr, false, 30), 0);
}

}  // namespace
