// The capacity run's balancing and arrangement where two columns are linked:
// the demo's existing building with a new companion column C beside an
// existing column E on the first storey (".COL" names each as the other's
// linked column), each with a column above it (DE above E, DC above C).
// The run is made ready by the viewer's own start-up and one capacity run;
// then every beam's end moments are set to 0 but those of one chain, whose
// lengths and shares are set too, and the pair's axial and bending shares
// are set, so that the balancing and the arrangement run again on values
// worked by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tests/tools/capacity/capacity_settings_fixture.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/capacity/member_capacity_run.h"

namespace virmon::test {
namespace {

using namespace capacity_records;

// The chain's end moments of every case and its lengths and shares:
// V = F·(A + C)/(G + H + K) = F·(2 + 2)/(0.5 + 4 + 0.5) = 0.8·F, so with
// ShareX 1 and ShareY 0.5 the X cases' V is 0.8 and the Y cases' 0.4.
constexpr float EndMoment = 2.0f;
constexpr float ShareX = 1.0f, ShareY = 0.5f;
constexpr double ChainShear[] = {0, 0.8, 0.8, 0.4, 0.4};
// The case sign: +1 for the cases 1 and 3, -1 for 2 and 4.
constexpr double CaseSign[] = {0, 1, -1, 1, -1};

// A column of capacity M at any axial force (points N = 1000 down to
// -1000) and no gravity moments: top = bottom = M in every case.
void FlatCurve(std::int32_t c, float M) {
    V& r = CapacityRun.Columns[static_cast<std::size_t>(c)];
    for (const rt::LoadCaseField f : {V::TopMomentX, V::BottomMomentX, V::TopMomentY, V::BottomMomentY})
        for (const int i : {1, 2}) r.Set(f, i, 0.0f);
    CAP& curve = CapacityRun.Curves[static_cast<std::size_t>(c)];
    for (const int d : {1, 2})
        for (int k = 0; k <= 9; ++k) {
            curve.Set(CAP::CurveAxialForce(10 * d + k), 1000.0f - 2000.0f * static_cast<float>(k) / 9);
            curve.Set(CAP::CurveMoment(10 * d + k), M);
        }
}

// Every wall panel's moments 0.
void NoWallMoments() {
    for (std::size_t w = 1; w < Capacity.WallCapacities.size(); ++w)
        for (int k = 1; k <= 4; ++k) Capacity.WallCapacities[w].Set(CapacityValue(WR::CapacityMoment, k), 0.0f);
}

class LinkedColumnCapacityOnDemoTest : public CapacitySettingsFixture {
protected:
    demo::BuildingSpec Spec() const override {
        return CompanionPairSpec();
    }
    void SetUp() override {
        CapacitySettingsFixture::SetUp();
        ASSERT_EQ(Start(), StartOutcome::Started);
        WriteCapacityFiles(1);
        for (std::int32_t c = 1; c <= CapacityRun.In.ColumnCount && E == 0; ++c) {
            const std::int32_t L = Record(c).Get(V::LinkedMember);
            if (L >= 1 && Model.ColumnTable[c].MaterialNumber != 0 && Model.ColumnTable[L].MaterialNumber == 0) E = c, C = L;
        }
        ASSERT_GT(E, 0);
        ASSERT_LT(E, C);  // the storey's columns are shared in member order: E before C
        ASSERT_EQ(Record(C).Get(V::LinkedMember), E);
        ASSERT_EQ(CapacityRun.ColumnStorey[static_cast<std::size_t>(E)], 1);
        ASSERT_EQ(CapacityRun.ColumnStorey[static_cast<std::size_t>(C)], 1);
        DE = Record(E).Get(V::MemberAbove);
        DC = Record(C).Get(V::MemberAbove);
        ASSERT_GE(DE, 1);
        ASSERT_GE(DC, 1);
        ASSERT_NE(Record(E).Get(V::TopJoint), Record(C).Get(V::TopJoint));
        for (std::int32_t c = 1; c <= CapacityRun.In.ColumnCount; ++c) {
            if (c == E || c == C) continue;
            ASSERT_EQ(Record(c).Get(V::LinkedMember), 0) << c;
        }
    }
    static const V& Record(std::int32_t c) { return CapacityRun.Columns[static_cast<std::size_t>(c)]; }
    static const B& BeamRec(std::int32_t b) { return CapacityRun.Beams[static_cast<std::size_t>(b)]; }
    static CR& Col(std::int32_t c) { return Capacity.ColumnEndCapacities[static_cast<std::size_t>(c)]; }
    static float Get(std::int32_t c, std::size_t field, int k) { return Col(c).Get(CapacityValue(field, k)); }
    static std::int32_t Last(std::int32_t b) {
        const std::int32_t last = Capacity.BeamEndCapacities[static_cast<std::size_t>(b)].Get(BR::ChainLastBeam);
        return last < b ? b : last;
    }
    struct Chain {
        std::int32_t first = 0, j1 = 0, c1 = 0, j2 = 0, c2 = 0;
    };
    // The first chain one of whose end columns is `column` (and none of
    // whose end columns is `besides`).
    static Chain ChainAt(std::int32_t column, std::int32_t besides) {
        for (std::int32_t b = 1; b <= CapacityRun.In.BeamCount; b = Last(b) + 1) {
            if (BeamRec(b).Get(B::PanelRecord) >= 1) continue;  // a wall panel's beam is no chain
            const B& f = BeamRec(b);
            const B& l = BeamRec(Last(b));
            const Chain ch{b, f.Get(B::StartNode), f.Get(B::StartColumn), l.Get(B::EndNode), l.Get(B::EndColumn)};
            const bool at = (ch.c1 == column && ch.j1 >= 1) || (ch.c2 == column && ch.j2 >= 1);
            const bool other = besides != 0 && (ch.c1 == besides || ch.c2 == besides);
            if (at && !other && ch.j1 >= 1 && ch.c1 >= 1 && ch.j2 >= 1 && ch.c2 >= 1) return ch;
        }
        return {};
    }
    // Every beam's end moments 0 but the chain's; the chain's lengths and
    // shares as above. The pair's and their upper columns' shares:
    //   axial: E 0.25, C 0.75;
    //   bending X: E 0.4, DE 0.6, C 0.2, DC 0.8; bending Y: E 0.3, DE 0.7,
    //   C 0.1, DC 0.9.
    void Prepare(const Chain& ch) {
        SetChainAndShares(ch);
        // Columns stronger than the chain's 2 t·m at every joint: the
        // first pass scales nothing and the second ends the balancing.
        ASSERT_EQ(BalanceJointCapacities(1), 2);
    }
    void SetChainAndShares(const Chain& ch) {
        for (std::size_t b = 1; b < Capacity.BeamEndCapacities.size(); ++b)
            for (int k = 1; k <= 4; ++k) {
                BR& e = Capacity.BeamEndCapacities[b];
                const bool on = static_cast<std::int32_t>(b) == ch.first;
                e.Set(CapacityValue(BR::CapacityMomentLeft, k), on ? EndMoment : 0.0f);
                e.Set(CapacityValue(BR::CapacityMomentRight, k), on ? EndMoment : 0.0f);
            }
        BR& e = Capacity.BeamEndCapacities[static_cast<std::size_t>(ch.first)];
        e.Set(BR::SpanLength, 4.0f);
        e.Set(BR::EndLength1, 0.5f);
        e.Set(BR::EndLength2, 0.5f);
        e.Set(BR::ShareX, ShareX);
        e.Set(BR::ShareY, ShareY);
        Col(E).Set(CR::AxialShare, 0.25f);
        Col(C).Set(CR::AxialShare, 0.75f);
        const struct {
            std::int32_t c;
            float x, y;
        } shares[] = {{E, 0.4f, 0.3f}, {DE, 0.6f, 0.7f}, {C, 0.2f, 0.1f}, {DC, 0.8f, 0.9f}};
        for (const auto& s : shares) {
            Col(s.c).Set(CR::BendingShareX, s.x);
            Col(s.c).Set(CR::BendingShareY, s.y);
        }
    }
    // +V·s(c) at the chain's first-end column, -V·s(c) at its second.
    static double Direct(const Chain& ch, std::int32_t column, int k) {
        double v = 0;
        if (ch.c1 == column) v += ChainShear[k] * CaseSign[k];
        if (ch.c2 == column) v -= ChainShear[k] * CaseSign[k];
        return v;
    }
    std::int32_t E = 0, C = 0, DE = 0, DC = 0;
};

// The carry-down: a storey-1 column takes its axial share of the force of
// the column above it, and of the force of the column above its linked
// column too. The only chain is one at DC (none of its ends at DE), so
//   AxialForce(DC) = ±V·s(c) = ±{0.8, -0.8, 0.4, -0.4}  (+ at its first end),
//   AxialForce(C)  = 0.75·AxialForce(DC) = ±{0.6, -0.6, 0.3, -0.3},
//   AxialForce(E)  = 0.25·AxialForce(DC) = ±{0.2, -0.2, 0.1, -0.1},
// E's own column above carrying nothing.
TEST_F(LinkedColumnCapacityOnDemoTest, TheLinkedColumnTakesItsShareOfTheForceAboveItsPartner) {
    const Chain ch = ChainAt(DC, DE);
    ASSERT_GT(ch.first, 0);
    ASSERT_NE(ch.c1 == DC, ch.c2 == DC);
    ASSERT_TRUE(ch.c1 != E && ch.c2 != E && ch.c1 != C && ch.c2 != C);
    Prepare(ch);
    const double sigma = ch.c1 == DC ? 1.0 : -1.0;
    const double dc[] = {0, 0.8, -0.8, 0.4, -0.4};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(Get(DC, CR::CapacityAxial, k), sigma * dc[k], 1e-5) << k;
        EXPECT_NEAR(Get(DE, CR::CapacityAxial, k), 0.0, 1e-5) << k;
        EXPECT_NEAR(Get(C, CR::CapacityAxial, k), sigma * 0.75 * dc[k], 1e-5) << k;
        EXPECT_NEAR(Get(E, CR::CapacityAxial, k), sigma * 0.25 * dc[k], 1e-5) << k;
    }
}

// The line of E's plan position and the joint shares at the pair's joints,
// with the only chain ending at C's top joint:
// - The line's capacity is E's balanced second-end capacity plus C's, plus
//   min(ΣMc, ΣMb) at E's top joint and at C's (a joint of its own): ΣMb is
//   2 at each of the chain's end joints and 0 elsewhere (where the minimum
//   is 0), so line = End2(E) + End2(C) + 2 (+ 2 more when the chain's other
//   end is E's top joint). It is spread over the line's storeys by their
//   storey moments; the base flag is 1 when 2·End2(E) ≥ line.
// - C's own position line stays empty (its entry was taken by E's line):
//   every share and its base flag 0.
// - At C's top joint (T = C, U = DC, linked: divisor 2, wt = gt, wu = gu)
//   ΣMb = 2: St = gt·2/2 = gt, Su = gu·2/2 = gu; C's line is empty, so the
//   column above does not govern, and End1(C), End2(DC) (above 1 t·m) are
//   above both: End1(C) = St = 0.2 (X), 0.1 (Y) and End2(DC) = Su = 0.8
//   (X), 0.9 (Y).
TEST_F(LinkedColumnCapacityOnDemoTest, TheLinkedColumnJoinsItsPartnersLineAndSharesByStiffness) {
    const Chain ch = ChainAt(C, 0);
    ASSERT_GT(ch.first, 0);
    const std::int32_t jE = Record(E).Get(V::TopJoint), jC = Record(C).Get(V::TopJoint);
    ASSERT_TRUE(ch.j1 == jC || ch.j2 == jC);
    Prepare(ch);
    const auto& jc = JointMoments.JointColumnMomentTable;
    const auto& jb = JointMoments.JointBeamMomentTable;
    const float atE = EndMoment * ((ch.j1 == jE) + (ch.j2 == jE));
    const std::int32_t pE = CapacityRun.ColumnPosition[static_cast<std::size_t>(E)];
    const std::int32_t pC = CapacityRun.ColumnPosition[static_cast<std::size_t>(C)];
    ASSERT_LT(pE, pC);
    // E's line bottom up: E, DE, and the columns above.
    std::vector<std::int32_t> line;
    for (std::int32_t m = E; m >= 1; m = Record(m).Get(V::MemberAbove)) line.push_back(m);
    ASSERT_GE(line.size(), 2u);
    double DX = 0, DY = 0;
    for (const std::int32_t m : line) {
        DX += CapacityStoreyMoment(Record(m).Get(V::DiaphragmRow), true);
        DY += CapacityStoreyMoment(Record(m).Get(V::DiaphragmRow), false);
    }
    double expected[5] = {};
    for (int k = 1; k <= 4; ++k) {
        const std::size_t kc = static_cast<std::size_t>(k);
        ASSERT_FLOAT_EQ(jb[jC][kc], EndMoment) << k;
        ASSERT_FLOAT_EQ(jb[jE][kc], atE) << k;
        ASSERT_GT(jc[jC][kc], EndMoment) << k;
        ASSERT_GT(jc[jE][kc], atE) << k;
        for (std::size_t i = 1; i < line.size(); ++i) ASSERT_FLOAT_EQ(jb[Record(line[i]).Get(V::TopJoint)][kc], 0.0f);
        ASSERT_GT(Get(C, CR::CapacityMomentTop, k), 1.0f) << k;
        ASSERT_GT(Get(DC, CR::CapacityMomentBottom, k), 1.0f) << k;
        expected[k] = Get(E, CR::CapacityMomentBottom, k) + Get(C, CR::CapacityMomentBottom, k) + EndMoment + atE;
    }
    const double flagged[] = {0, 2.0 * Get(E, CR::CapacityMomentBottom, 1), 2.0 * Get(E, CR::CapacityMomentBottom, 2),
                              2.0 * Get(E, CR::CapacityMomentBottom, 3), 2.0 * Get(E, CR::CapacityMomentBottom, 4)};
    ArrangeJointCapacities();
    for (int k = 1; k <= 4; ++k) {
        const bool x = k <= 2;
        for (const std::int32_t m : line) {
            const std::int32_t s = CapacityRun.ColumnStorey[static_cast<std::size_t>(m)];
            const double M = CapacityStoreyMoment(Record(m).Get(V::DiaphragmRow), x);
            EXPECT_NEAR(CapacityLineShare(k, s, pE), expected[k] / (x ? DX : DY) * M, 1e-4 * expected[k]) << k << " " << s;
        }
        EXPECT_EQ(CapacityLineShare(k, 0, pE), flagged[k] >= expected[k] ? 1.0f : 0.0f) << k;
        for (std::int32_t s = 0; s <= CapacityRun.In.StoreyCount; ++s) EXPECT_EQ(CapacityLineShare(k, s, pC), 0.0f) << k << " " << s;
        EXPECT_EQ(CapacityJointGovern(k, jC), 0) << k;
        EXPECT_NEAR(Get(C, CR::CapacityMomentTop, k), x ? 0.2 : 0.1, 1e-6) << k;
        EXPECT_NEAR(Get(DC, CR::CapacityMomentBottom, k), x ? 0.8 : 0.9, 1e-6) << k;
    }
    // The chain's shear at C: ∓V·s(c) directly (E's and C's columns above
    // carry nothing down).
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(Get(C, CR::CapacityAxial, k), Direct(ch, C, k), 1e-5) << k;
}

// The balancing's pass limit. The only chain runs from E's top joint to the
// top joint of an unlinked storey-1 column X, with ShareX = ShareY = 1, so
// V = (A + C)/5 in every case. E's and X's gravity loads are set to 0 and
// both their curves to M = a·|N| (points N = 1, 0.75, ..., -1.25), a =
// 2.495, the columns above them to no moment at all, the wall panels'
// moments to 0: each end joint then has ΣMb = A (= C) and ΣMc = a·|V·s(c)|
// = a·2A/5, so its ratio is q = 2a/5 = 0.998 in every pass and every case,
// below 0.999: the ends are scaled by 0.998 again and again, A_k = 2·0.998^k
// after pass k, and the loop stops at the limit, after pass 1000's scaling.
// Its axial forces are then those of pass 1000's chain shear
// V999 = 0.4·A_999 (at E +σ·V·s(c), at X -σ·V·s(c), σ = +1 with E at the
// chain's first end, -1 at its second) plus the shares of the
// scaled shear V1000 = 0.4·A_1000, E's share to E and to its linked column C
// (axial shares E 0.25, C 0.75, X 0.5):
//   0.998^1000 = e^(1000·ln 0.998) = e^-2.0020027 = 0.135064, 0.998^999 =
//   0.135335; V999 = 0.8·0.135335 = 0.108268, V1000 = 0.8·0.135064 = 0.108051;
//   AxialForce(E) = σ·s·(0.108268 + 0.25·0.108051) = σ·s·0.135281,
//   AxialForce(C) = σ·s·0.75·0.108051 = σ·s·0.081038,
//   AxialForce(X) = -σ·s·(0.108268 + 0.5·0.108051) = -σ·s·0.162294,
// and the chain's end moments are 2·0.135064 = 0.270128, its shear V1000.
TEST_F(LinkedColumnCapacityOnDemoTest, ThePassLimitKeepsTheLinkedColumnsShareOfTheLastScaledShear) {
    const Chain ch = ChainAt(E, C);
    ASSERT_GT(ch.first, 0);
    // sigma = +1 with E at the chain's first end, -1 at its second.
    const double sigma = ch.c1 == E ? 1.0 : -1.0;
    const std::int32_t X = ch.c1 == E ? ch.c2 : ch.c1;
    ASSERT_NE(X, E);
    ASSERT_EQ(Record(X).Get(V::LinkedMember), 0);
    ASSERT_EQ(ch.c1 == E ? ch.j1 : ch.j2, Record(E).Get(V::TopJoint));
    ASSERT_EQ(ch.c1 == E ? ch.j2 : ch.j1, Record(X).Get(V::TopJoint));
    const std::int32_t DX = Record(X).Get(V::MemberAbove);
    SetChainAndShares(ch);
    BR& e = Capacity.BeamEndCapacities[static_cast<std::size_t>(ch.first)];
    e.Set(BR::ShareY, 1.0f);
    Col(X).Set(CR::AxialShare, 0.5f);
    NoWallMoments();
    constexpr double a = 2.495;
    for (const std::int32_t c : {E, X, DE, DX}) {
        if (c < 1) continue;
        ASSERT_TRUE(ColumnKindOf(c) != 1 || ColumnAngleOf(c) == 0) << c;
        V& r = CapacityRun.Columns[static_cast<std::size_t>(c)];
        for (const rt::LoadCaseField f : {V::AxialForce, V::TopMomentX, V::BottomMomentX, V::TopMomentY, V::BottomMomentY})
            for (const int i : {1, 2}) r.Set(f, i, 0.0f);
        CAP& curve = CapacityRun.Curves[static_cast<std::size_t>(c)];
        const bool own = c == E || c == X;
        for (const int d : {1, 2})
            for (int k = 0; k <= 9; ++k) {
                const double N = 1.0 - 0.25 * k;
                curve.Set(CAP::CurveAxialForce(10 * d + k), static_cast<float>(N));
                curve.Set(CAP::CurveMoment(10 * d + k), own ? static_cast<float>(a * std::fabs(N)) : 0.0f);
            }
    }
    EXPECT_EQ(BalanceJointCapacities(1), 1000);
    for (int k = 1; k <= 4; ++k) {
        const double s = sigma * CaseSign[k];
        EXPECT_NEAR(Get(E, CR::CapacityAxial, k), s * 0.135281, 2e-4) << k;
        EXPECT_NEAR(Get(C, CR::CapacityAxial, k), s * 0.081038, 2e-4) << k;
        EXPECT_NEAR(Get(X, CR::CapacityAxial, k), -s * 0.162294, 2e-4) << k;
        EXPECT_NEAR(e.Get(CapacityValue(BR::CapacityMomentLeft, k)), 0.270128, 4e-4) << k;
        EXPECT_NEAR(e.Get(CapacityValue(BR::CapacityMomentRight, k)), 0.270128, 4e-4) << k;
        EXPECT_NEAR(e.Get(CapacityValue(BR::CapacityShear, k)), 0.108051, 2e-4) << k;
    }
}

// The column above governs E's joint share, with the capacity above the
// joint taken from both columns above the pair. The only chain ends at E's
// top joint (ΣMb = 2 there, 0 at every other joint of E's line and at C's
// top joint); wall moments 0; flat curves: E 20, C 5, DE 10, DC 4. Then
// - E's line: 20 + 5 + min(ΣMc, 2) = 27, spread by the storey moments:
//   share of storey 1 = 27·M1 / (M1 + M2 + M3); base flag 1 (2·20 ≥ 27);
// - at E's top joint: ΣMc = 20 + 10 = 30, Mu = End2(DE) + End2(DC) = 14,
//   Mt = 30 - 14 = 16 > 2·2, Mu > ΣMb: the column above governs (-1):
//   qu = 10/14, qt = 20/16 = 1.25, Sx = 20 - share·1.25 < 20, so
//   Su = 2·10/14 + Sx and St = Su - 2; then 1.01·10 ≥ Su and 1.01·20 ≥ St:
//   End1(E) = St, End2(DE) = Su.
// With the demo's storey moments 86.5405, 86.5405 and 57.6937 (both
// directions): share = 27·0.375 = 10.125, Sx = 20 - 12.65625 = 7.34375,
// Su = 1.428571 + 7.34375 = 8.772321, St = 6.772321.
TEST_F(LinkedColumnCapacityOnDemoTest, BothColumnsAboveThePairBoundTheGoverningShare) {
    const Chain ch = ChainAt(E, C);
    ASSERT_GT(ch.first, 0);
    const std::int32_t jE = Record(E).Get(V::TopJoint);
    ASSERT_EQ(ch.c1 == E ? ch.j1 : ch.j2, jE);
    SetChainAndShares(ch);
    NoWallMoments();
    FlatCurve(E, 20);
    FlatCurve(C, 5);
    FlatCurve(DE, 10);
    FlatCurve(DC, 4);
    ASSERT_EQ(BalanceJointCapacities(1), 2);
    const std::int32_t pE = CapacityRun.ColumnPosition[static_cast<std::size_t>(E)];
    std::vector<std::int32_t> line;
    for (std::int32_t m = E; m >= 1; m = Record(m).Get(V::MemberAbove)) line.push_back(m);
    ASSERT_EQ(line.size(), 3u);
    double M[3][2] = {};
    for (std::size_t i = 0; i < 3; ++i)
        for (const bool x : {true, false}) M[i][x] = CapacityStoreyMoment(Record(line[i]).Get(V::DiaphragmRow), x);
    for (const bool x : {true, false}) {
        ASSERT_NEAR(M[0][x], 86.5405, 1e-3);
        ASSERT_NEAR(M[1][x], 86.5405, 1e-3);
        ASSERT_NEAR(M[2][x], 57.6937, 1e-3);
    }
    ArrangeJointCapacities();
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(CapacityLineShare(k, 1, pE), 10.125, 1e-3) << k;
        EXPECT_EQ(CapacityLineShare(k, 0, pE), 1.0f) << k;
        EXPECT_EQ(CapacityJointGovern(k, jE), -1) << k;
        EXPECT_NEAR(Get(E, CR::CapacityMomentTop, k), 6.772321, 1e-4) << k;
        EXPECT_NEAR(Get(DE, CR::CapacityMomentBottom, k), 8.772321, 1e-4) << k;
    }
}

// The rest left below a linked joint when the column above cannot take its
// share: ΣMb times the mean of the two stiffness shares, less the column
// above's capacity. The only chain ends at C's top joint (ΣMb = 2 in the
// case 1 and 3); C's and DC's bending shares 0.5 in both directions, so
// St = Su = 0.5·2/2 = 0.5 and R = (0.5 + 0.5)/2 = 0.5; wall moments 0; DC
// of capacity 0.49502, C of 1.5 with the gravity moments +1 at its first
// end and -1 at its second in both directions, so in the cases 1 and 3
// (t = +1) C's top is 2.5 and its bottom 0.5 (ΣMc = 2.99502 ≥ 2: nothing
// scaled there). C's line is empty (no governing). Then
//   1.01·0.49502 = 0.49997 < Su: Sw = 0.5 + 0.5 - 0.49502 = 0.50498, not
//     below End2(C) = 0.5: nothing;
//   1.01·2.5 ≥ St: End1(C) = 0.5;
//   1.01·0.49502 < Su: Sr = 2·0.5 - 0.49502 = 0.50498, and 1.01·0.5 =
//     0.505 > Sr: End1(C) = 0.50498; End2(DC) stays 0.49502.
TEST_F(LinkedColumnCapacityOnDemoTest, BelowALinkedJointTheRestIsTheBeamSumsMeanShareLessTheColumnAbove) {
    const Chain ch = ChainAt(C, 0);
    ASSERT_GT(ch.first, 0);
    const std::int32_t jC = Record(C).Get(V::TopJoint);
    ASSERT_TRUE(ch.j1 == jC || ch.j2 == jC);
    SetChainAndShares(ch);
    NoWallMoments();
    for (const std::int32_t c : {C, DC}) {
        Col(c).Set(CR::BendingShareX, 0.5f);
        Col(c).Set(CR::BendingShareY, 0.5f);
    }
    FlatCurve(DC, 0.49502f);
    FlatCurve(C, 1.5f);
    ASSERT_TRUE(ColumnKindOf(C) != 1 || ColumnAngleOf(C) == 0);
    V& r = CapacityRun.Columns[static_cast<std::size_t>(C)];
    r.Set(V::TopMomentX, 1, 1.0f);
    r.Set(V::BottomMomentX, 1, -1.0f);
    r.Set(V::TopMomentY, 1, 1.0f);
    r.Set(V::BottomMomentY, 1, -1.0f);
    ASSERT_LT(BalanceJointCapacities(1), 1000);
    const auto& jb = JointMoments.JointBeamMomentTable;
    for (const int k : {1, 3}) {
        ASSERT_FLOAT_EQ(jb[jC][static_cast<std::size_t>(k)], EndMoment) << k;
        ASSERT_FLOAT_EQ(Get(C, CR::CapacityMomentTop, k), 2.5f) << k;
        ASSERT_FLOAT_EQ(Get(C, CR::CapacityMomentBottom, k), 0.5f) << k;
    }
    ArrangeJointCapacities();
    for (const int k : {1, 3}) {
        EXPECT_NEAR(Get(C, CR::CapacityMomentTop, k), 0.50498, 1e-6) << k;
        EXPECT_NEAR(Get(DC, CR::CapacityMomentBottom, k), 0.49502, 1e-6) << k;
    }
}

// The demo's polygonal jacket (BuildingSpec::columnVariety on the existing
// building): a polygon column J on the top storey, linked both ways in
// ".COL" to the ordinary column I it surrounds, its own record keeping the
// joints of the building's last column (other joints than I's).
class LinkedPolygonColumnCapacityOnDemoTest : public CapacitySettingsFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        spec.capacityRun = true;
        spec.columnVariety = true;
        spec.seismicCode = 5;
        return spec;
    }
    void SetUp() override {
        CapacitySettingsFixture::SetUp();
        ASSERT_EQ(Start(), StartOutcome::Started);
        WriteCapacityFiles(1);
        J = Model.ColumnTotal;
        ASSERT_GT(J, Model.ColumnCount);
        ASSERT_EQ(ColumnKindOf(J), 3);
        I = Record(J).Get(V::LinkedMember);
        ASSERT_GE(I, 1);
        ASSERT_EQ(Record(I).Get(V::LinkedMember), J);
        ASSERT_LT(ColumnKindOf(I), 3);
        ASSERT_TRUE(ColumnKindOf(I) != 1 || ColumnAngleOf(I) == 0);
        ASSERT_LT(I, J);  // the storey's columns are shared in member order: I before J
        ASSERT_EQ(CapacityRun.ColumnStorey[static_cast<std::size_t>(I)], CapacityRun.ColumnStorey[static_cast<std::size_t>(J)]);
        ASSERT_NE(Record(J).Get(V::TopJoint), Record(I).Get(V::TopJoint));
        ASSERT_NE(Record(J).Get(V::BottomJoint), Record(I).Get(V::BottomJoint));
        ASSERT_EQ(Record(I).Get(V::MemberAbove), 0);  // the top storey
        ASSERT_EQ(Record(J).Get(V::MemberAbove), 0);
    }
    static const V& Record(std::int32_t c) { return CapacityRun.Columns[static_cast<std::size_t>(c)]; }
    static CR& Col(std::int32_t c) { return Capacity.ColumnEndCapacities[static_cast<std::size_t>(c)]; }
    static float Get(std::int32_t c, std::size_t field, int k) { return Col(c).Get(CapacityValue(field, k)); }
    std::int32_t I = 0, J = 0;
};

// The polygon column sums its capacities at its linked column's joints, and
// its joint share is taken at its linked column's top joint. Every beam's
// and wall panel's moments are set to 0 (ΣMb = 0 at every joint, no
// scaling: two passes), I's capacity is 5 and J's K (flat curves):
// - ΣMc at I's top joint = 5 + K (the top storey: no column above), at I's
//   bottom joint it grows by K as K grows, at J's own two joints it does
//   not change with K;
// - the joint shares (linked: divisor 2, wt = gt; U = 0): ΣMb = 0 and
//   ΣMc = 5 + K above each top capacity, so St = gt·(5 + K)/2; with gt of
//   I 0.4 (X), 0.6 (Y) and of J 0.6 (X), 0.4 (Y):
//     K = 3: End1(I) = 0.4·8/2 = 1.6 (X), 2.4 (Y); End1(J) = 2.4 (X), 1.6 (Y);
//     K = 7: End1(I) = 0.4·12/2 = 2.4 (X), 3.6 (Y); End1(J) = 3.6 (X), 2.4 (Y).
TEST_F(LinkedPolygonColumnCapacityOnDemoTest, ThePolygonColumnTakesItsLinkedColumnsJoints) {
    struct Case {
        float K;
        double sumTop, endIX, endIY, endJX, endJY;
    };
    for (std::size_t b = 1; b < Capacity.BeamEndCapacities.size(); ++b)
        for (int k = 1; k <= 4; ++k) {
            Capacity.BeamEndCapacities[b].Set(CapacityValue(BR::CapacityMomentLeft, k), 0.0f);
            Capacity.BeamEndCapacities[b].Set(CapacityValue(BR::CapacityMomentRight, k), 0.0f);
        }
    NoWallMoments();
    const auto& jc = JointMoments.JointColumnMomentTable;
    const std::int32_t iTop = Record(I).Get(V::TopJoint), iBottom = Record(I).Get(V::BottomJoint);
    const std::int32_t jTop = Record(J).Get(V::TopJoint), jBottom = Record(J).Get(V::BottomJoint);
    FlatCurve(I, 5.0f);
    float before[5][3] = {};
    for (const Case t : {Case{3, 8, 1.6, 2.4, 2.4, 1.6}, Case{7, 12, 2.4, 3.6, 3.6, 2.4}}) {
        FlatCurve(J, t.K);
        Col(I).Set(CR::BendingShareX, 0.4f);
        Col(I).Set(CR::BendingShareY, 0.6f);
        Col(J).Set(CR::BendingShareX, 0.6f);
        Col(J).Set(CR::BendingShareY, 0.4f);
        ASSERT_EQ(BalanceJointCapacities(1), 2);
        for (int k = 1; k <= 4; ++k) {
            const std::size_t kc = static_cast<std::size_t>(k);
            EXPECT_FLOAT_EQ(Get(J, CR::CapacityMomentTop, k), t.K) << k;
            EXPECT_FLOAT_EQ(Get(J, CR::CapacityMomentBottom, k), t.K) << k;
            EXPECT_FLOAT_EQ(jc[iTop][kc], t.sumTop) << t.K << " " << k;
            if (t.K == 3) {
                before[k][0] = jc[iBottom][kc];
                before[k][1] = jc[jTop][kc];
                before[k][2] = jc[jBottom][kc];
            } else {
                EXPECT_NEAR(jc[iBottom][kc] - before[k][0], 4.0, 1e-4) << k;
                EXPECT_FLOAT_EQ(jc[jTop][kc], before[k][1]) << k;
                EXPECT_FLOAT_EQ(jc[jBottom][kc], before[k][2]) << k;
            }
        }
        ArrangeJointCapacities();
        for (int k = 1; k <= 4; ++k) {
            const bool x = k <= 2;
            EXPECT_NEAR(Get(I, CR::CapacityMomentTop, k), x ? t.endIX : t.endIY, 1e-5) << t.K << " " << k;
            EXPECT_NEAR(Get(J, CR::CapacityMomentTop, k), x ? t.endJX : t.endJY, 1e-5) << t.K << " " << k;
            EXPECT_EQ(CapacityJointGovern(k, iTop), 0) << k;
        }
    }
}

// The polygon column's signs, axial forces and shears come from its linked
// column's analysis values. In ".COL" I's seismic first-end moments
// (element 9 of the X array, 11 of the Y array) are set to -1 and its
// second-end ones to +1, J's own the other way round; I's seismic axial
// forces (elements 9 to 12) 1, 2, 3, 4, its X shears (9, 10) 5, 6 and Y
// shears (11, 12) 7, 8, J's own ten times those. With the analysis' axial
// forces (the named setting "CapacityAnalysisAxialForces"):
//   e1 = -1 and e2 = +1 from I's moments, both negated for the cases 1 and
//   3: End1(J) > 0 and End2(J) < 0 for the cases 1 and 3, End1(J) < 0 and
//   End2(J) > 0 for 2 and 4;
//   t = -1 for the cases 1 and 3, +1 for 2 and 4: AxialForce(J) = t·I's
//   element c + 8 = -1, 2, -3, 4; Shear(J) = -5, 6, -7, 8.
// J's own length is set to twice I's; without the analysis' axial forces
// the shear is t·|End1 + End2| over J's own length.
TEST_F(LinkedPolygonColumnCapacityOnDemoTest, ThePolygonColumnIsSignedByItsLinkedColumnsAnalysis) {
    gui::DialogResponder responder;
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "CapacityAnalysisAxialForces", "1");
    model::LoadNamedSettingsFromStore();
    V i, j;
    rt::Get(model::ColumnFileNo, I, i);
    rt::Get(model::ColumnFileNo, J, j);
    // sign: I's end moments' signs (J's the other way round); m: the scale
    // of the axial forces and shears (I 1, J 10).
    const auto set = [](V& r, float sign, float m) {
        r.Set(V::TopMomentX, 9, -sign);
        r.Set(V::BottomMomentX, 9, sign);
        r.Set(V::TopMomentY, 11, -sign);
        r.Set(V::BottomMomentY, 11, sign);
        for (int e = 9; e <= 12; ++e) r.Set(V::AxialForce, e, m * static_cast<float>(e - 8));
        r.Set(V::ShearX, 9, 5 * m);
        r.Set(V::ShearX, 10, 6 * m);
        r.Set(V::ShearY, 11, 7 * m);
        r.Set(V::ShearY, 12, 8 * m);
    };
    set(i, 1.0f, 1.0f);
    set(j, -1.0f, 10.0f);
    // J's own length twice I's: the shear of the moments takes J's own.
    ASSERT_GT(i.Get(V::Height), 0.0f);
    j.Set(V::Height, 2 * i.Get(V::Height));
    rt::Put(model::ColumnFileNo, I, i);
    rt::Put(model::ColumnFileNo, J, j);
    WriteCapacityFiles(1);
    ASSERT_NE(CapacityRun.In.AxialForceOption, 0);
    const double axial[] = {0, -1, 2, -3, 4}, shear[] = {0, -5, 6, -7, 8};
    for (int k = 1; k <= 4; ++k) {
        const double top = Get(J, CR::CapacityMomentTop, k), bottom = Get(J, CR::CapacityMomentBottom, k);
        const bool odd = k == 1 || k == 3;
        EXPECT_TRUE(odd ? top > 0 : top < 0) << k << " " << top;
        EXPECT_TRUE(odd ? bottom < 0 : bottom > 0) << k << " " << bottom;
        EXPECT_FLOAT_EQ(Get(J, CR::CapacityAxial, k), axial[k]) << k;
        EXPECT_FLOAT_EQ(Get(J, CR::CapacityShear, k), shear[k]) << k;
    }
    // Without the analysis' axial forces: Shear(J) = t·|End1 + End2| / J's
    // own length.
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "CapacityAnalysisAxialForces", "0");
    model::LoadNamedSettingsFromStore();
    WriteCapacityFiles(1);
    ASSERT_EQ(CapacityRun.In.AxialForceOption, 0);
    for (int k = 1; k <= 4; ++k) {
        const double t = k == 1 || k == 3 ? -1.0 : 1.0;
        const double sum = std::fabs(Get(J, CR::CapacityMomentTop, k) + Get(J, CR::CapacityMomentBottom, k));
        EXPECT_NEAR(Get(J, CR::CapacityShear, k), t * sum / j.Get(V::Height), 1e-5 * std::max(1.0, sum)) << k;
    }
}

}  // namespace
}  // namespace virmon::test
