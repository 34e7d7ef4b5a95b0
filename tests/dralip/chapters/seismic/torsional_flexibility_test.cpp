// The Eurocode torsion tables and the second-order criterion.


#include "dralip/chapters/seismic/torsional_flexibility.h"

#include <algorithm>
#include "model/project/project_model.h"
#include "model/results/storey_stiffness_file.h"
#include "model/settings/options_file.h"
#include "seismic_fixture.h"
#include "support/processor_time.h"

namespace dralip::test {
namespace {

using seismic::PrintTorsionalFlexibility;

std::string RowOf(const std::vector<std::string>& lines, const std::string& start, int nth = 0) {
    for (const std::string& l : lines)
        if (l.rfind(start, 0) == 0 && nth-- == 0) return l;
    return {};
}

// A stiffness file of two head lines and a matrix with only the diagonal
// given, comma-separated, each line led by its number.
void WriteStiffnessDiagonal(const std::string& path, const std::vector<int>& diagonal) {
    std::string text = "A\r\nB\r\n";
    for (std::size_t i = 0; i < diagonal.size(); ++i) {
        text += std::to_string(i + 1);
        for (std::size_t j = 0; j < diagonal.size(); ++j) text += "," + std::to_string(i == j ? diagonal[i] : 0);
        text += "\r\n";
    }
    testing_support::WriteFile(path, text);
}

// A building of 40 storey rows: 120 columns a line, past any fixed field
// table; only the diagonal is kept. Blanks separate the fields.
TEST_F(SeismicFixture, StiffnessDiagonalOfAnyLength) {
    const int n = 40, dofs = 3 * n;
    std::string text = "MATRIX\r\n120\r\n";
    for (int i = 1; i <= dofs; ++i) {
        text += std::to_string(i);
        for (int j = 1; j <= dofs; ++j) text += " " + std::to_string(i == j ? 1000 + i : (j == i + 1 ? -7 : 0));
        text += "\r\n";
    }
    testing_support::WriteFile(base + ".SSM", text);
    const model::StoreyStiffness k = model::ReadStoreyStiffnessFile(base + ".SSM", n);
    EXPECT_FLOAT_EQ(k.Kx[1], 1001);
    EXPECT_FLOAT_EQ(k.Kx[40], 1040);
    EXPECT_FLOAT_EQ(k.Ky[1], 1041);
    EXPECT_FLOAT_EQ(k.Kr[40], 1120);
    // A file shorter than the matrix leaves the rest at 0; a missing one all.
    testing_support::WriteFile(base + ".SSM", "A\r\nB\r\n1,5\r\n");
    const model::StoreyStiffness cut = model::ReadStoreyStiffnessFile(base + ".SSM", 2);
    EXPECT_FLOAT_EQ(cut.Kx[1], 5);
    EXPECT_FLOAT_EQ(cut.Kr[2], 0);
    EXPECT_FALSE(model::ReadStoreyStiffnessFile(base + ".none", 2).Present);
}

// Three storey rows with Kx, Ky, Kr of (100, 25, 2500), (400, 100, 10000),
// (100, 100, 900): rx = sqrt(Kr/Ky), ry = sqrt(Kr/Kx).
TEST_F(SeismicFixture, RadiiAndEccentricityChecksByHand) {
    WriteStiffnessDiagonal(base + ".SSM", {100, 400, 100, 25, 100, 100, 2500, 10000, 900});
    model::SeismicResultsState& s = model::SeismicResults;
    // Row 1: ex = 3.0 = 0.3 rx exactly (fails), ey = 1.4 < 1.5.
    s.MassCentreX[1] = 8;
    s.CentreX[1] = 5;
    s.MassCentreY[1] = 5.4;
    s.CentreY[1] = 4;
    common::Language.EnglishFlag = 1;
    const auto lines = Lines(PrintText(PrintTorsionalFlexibility));
    EXPECT_EQ(RowOf(lines, "   ¡       1 ¡"), "   ¡       1 ¡      100.00¡       25.00¡         2500.00¡  10.00 ¡   5.00 ¡");
    EXPECT_EQ(RowOf(lines, "   ¡       2 ¡"), "   ¡       2 ¡      400.00¡      100.00¡        10000.00¡  10.00 ¡   5.00 ¡");
    const std::string centres = RowOf(lines, "   ¡       1 ¡", 1);
    EXPECT_NE(centres.find("   3.00 >  3.00 ñ ¡   1.40 <  1.50 ò ¡"), std::string::npos) << centres;
}

// Section 4: θ = dr·Ptot / (h·V) by hand for the top storey; a zero storey
// height gives a dash.
TEST_F(SeismicFixture, SecondOrderThetaByHand) {
    model::SeismicResultsState& s = model::SeismicResults;
    model::Model.BehaviourFactorX = 4;
    model::Model.LiveLoadFactor = 0.3f;
    s.WeightG[3] = 94;
    s.WeightQ[3] = 20;  // W = 94 + 0.3·20 = 100
    s.DesignForceX[3] = 20;
    s.SeismicDisp[1][3] = 0.010;
    s.SeismicDisp[1][2] = 0.007;  // drX = 4·0.003 = 0.012
    model::Model.StoreyTable[2].Level = 6;
    model::Model.StoreyTable[3].Level = 9;
    const auto lines = Lines(PrintText(seismic::PrintSecondOrderEffects));
    const std::string top = RowOf(lines, "¡   3 ¡");
    // θX = 0.012·100 / (3·20) = 0.02.
    EXPECT_NE(top.find("¡    100.0 ¡  3.00¡   20.000 ¡"), std::string::npos) << top;
    EXPECT_NE(top.find("¡ 0.01200000 ¡"), std::string::npos) << top;
    EXPECT_NE(top.find("¡ 0.02000000 ¡"), std::string::npos) << top;
    model::Model.StoreyTable[3].Level = 6;
    EXPECT_NE(RowOf(Lines(PrintText(seismic::PrintSecondOrderEffects)), "¡   3 ¡").find("¡          - ¡"), std::string::npos);
}

// The second-order table and the floor inertia take the participation
// factor of the storey by its number, not of the storey its row number
// names as a diaphragm row.
TEST_F(SeismicFixture, ParticipationByTheStoreyNumber) {
    model::SeismicResultsState& s = model::SeismicResults;
    s.DiaphragmStorey[3] = 1;
    model::Model.StoreyTable[1].LiveLoadFactor = 0;
    model::Model.StoreyTable[3].LiveLoadFactor = 0.3f;
    s.WeightG[3] = 94;
    s.WeightQ[3] = 20;  // W = 94 + 0.3·20 = 100
    const std::string top = RowOf(Lines(PrintText(seismic::PrintSecondOrderEffects)), "¡   3 ¡");
    EXPECT_NE(top.find("¡    100.0 ¡"), std::string::npos) << top;

    const std::vector<double> before = seismic::FloorMassInertia();
    long j = 0;
    for (std::size_t r = 1; r < before.size() && j == 0; ++r)
        if (before[r] > 0) j = static_cast<long>(r);
    ASSERT_GT(j, 0);
    ASSERT_LT(j, 99);
    s.DiaphragmStorey[j] = static_cast<int>(j + 1);
    model::Model.StoreyTable[j + 1].LiveLoadFactor += 0.5f;
    EXPECT_EQ(seismic::FloorMassInertia()[static_cast<std::size_t>(j)], before[static_cast<std::size_t>(j)]);
    model::Model.StoreyTable[j].LiveLoadFactor += 0.5f;
    EXPECT_GT(seismic::FloorMassInertia()[static_cast<std::size_t>(j)], before[static_cast<std::size_t>(j)]);
}

TEST_F(SeismicFixture, SecondOrderStoreyTypes) {
    model::Model.StoreyCount = 5;
    for (int s = 0; s <= 5; ++s) model::Model.StoreyTable[s].Level = 3.0f * static_cast<float>(s);
    model::Model.SeismicLoadLevel = 3;  // storey 1 is a basement
    model::Model.Setting4_7 = 4;        // storey 5 is the machine room
    EXPECT_EQ(seismic::SecondOrderStoreyType(1, 5), "  BODRUM  ");
    EXPECT_EQ(seismic::SecondOrderStoreyType(2, 5), "  NORMAL  ");
    EXPECT_EQ(seismic::SecondOrderStoreyType(4, 5), "  UST KAT ");
    EXPECT_EQ(seismic::SecondOrderStoreyType(5, 5), "  ASANSOR ");
    seismic::ChapterInputs.IsolationStorey = 1;
    seismic::ChapterInputs.IsolatorColumnCount = 4;
    EXPECT_EQ(seismic::SecondOrderStoreyType(1, 5), " ISOLATOR");
    common::Language.EnglishFlag = 1;
    EXPECT_EQ(seismic::SecondOrderStoreyType(1, 5), " ISOLATOR ");
    EXPECT_EQ(seismic::SecondOrderStoreyType(5, 5), "  ELEVATOR");
}

// A slab given clockwise or counter-clockwise gives the same inertia; a slab
// of no area adds nothing.
TEST_F(SeismicFixture, FloorInertiaDoesNotDependOnTheOutlineDirection) {
    const std::vector<double> before = seismic::FloorMassInertia();
    model::FloorEntry& f = model::Model.FloorTable[1];
    std::swap(f.V9, f.V10);
    EXPECT_EQ(seismic::FloorMassInertia(), before);
    f.V10 = f.V9;
    const std::vector<double> flat = seismic::FloorMassInertia();
    double sum = 0, sumBefore = 0;
    for (double v : flat) sum += v;
    for (double v : before) sumBefore += v;
    EXPECT_LE(sum, sumBefore);
}

// The demo's storeys each carry six slabs of 5 m x 4 m (3 x 2 bays) with
// centroids at x = 2.5, 7.5, 12.5 and y = 2, 6, about the mass centre
// (7.5, 4.0): d² = 5² + 2² = 29 at the four outer slabs and 0² + 2² = 4
// at the two middle ones. μ = 0.525 + 0.3 x 0.2 = 0.585 t/m², A·μ = 11.7 t:
//   Lp = 11.7 x (4 x 29 + 2 x 4) = 11.7 x 124 = 1450.80 t·m² on every row.
// With Kx = 100, Ky = 64, Kr = 1600: rx = √(1600/64) = 5, ry = √(1600/100) = 4;
// and W set to 100, 64 and 50 t (no live part):
//   row 3: Ls = √(1450.8/100) = √14.508 = 3.81, below rx and ry
//   row 2: Ls = √(1450.8/64)  = √22.669 = 4.76, below rx, above ry
//   row 1: Ls = √(1450.8/50)  = √29.016 = 5.39, above both
TEST_F(SeismicFixture, FloorInertiaAndFlexibilityRadiusByHand) {
    const std::vector<double> lp = seismic::FloorMassInertia();
    for (std::size_t r = 1; r <= 3; ++r) EXPECT_NEAR(lp[r], 1450.80, 1e-3) << r;
    WriteStiffnessDiagonal(base + ".SSM", {100, 100, 100, 64, 64, 64, 1600, 1600, 1600});
    model::SeismicResultsState& s = model::SeismicResults;
    ASSERT_EQ(s.DiaphragmCount, 3);
    const double weights[4] = {0, 50, 64, 100};
    for (long r = 1; r <= 3; ++r) {
        s.WeightG[r] = weights[r];
        s.WeightQ[r] = 0;
    }
    common::Language.EnglishFlag = 1;
    const std::vector<std::string> lines = Lines(PrintText(PrintTorsionalFlexibility));
    struct Case {
        long row;
        const char* text;
    };
    for (const Case c : {Case{3, "   ¡      3  ¡  100.00 ¡             1450.80   ¡    3.81 ¡   5.00 ò ¡   4.00 ò ¡"},
                         Case{2, "   ¡      2  ¡   64.00 ¡             1450.80   ¡    4.76 ¡   5.00 ò ¡   4.00 ñ ¡"},
                         Case{1, "   ¡      1  ¡   50.00 ¡             1450.80   ¡    5.39 ¡   5.00 ñ ¡   4.00 ñ ¡"}}) {
        SCOPED_TRACE(c.row);
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.text), lines.end());
    }
}

// 1111 storey rows: the torsion tables in well under a second.
TEST_F(SeismicFixture, TorsionForTheLargestRowCount) {
    model::SeismicResults.DiaphragmCount = 1111;
    for (long r = 1; r <= 1111; ++r) model::SeismicResults.WeightG[r] = 10;
    std::string text;
    const double seconds =
        testing_support::FastestProcessorSeconds(3, [&] { text = PrintText(PrintTorsionalFlexibility); });
    EXPECT_LT(seconds, 0.5 * testing_support::SlowBuildFactor);
    EXPECT_GT(Count(text, "¡"), 3 * 1111);
    // The text file never breaks a table: one head for each of the three tables.
    long heads = 0;
    for (const std::string& l : Lines(text))
        if (l.rfind("   Ú", 0) == 0) ++heads;
    EXPECT_EQ(heads, 3);
}

TEST_F(SeismicFixture, TorsionGoldenFiles) {
    ExpectGolden(PrintText(PrintTorsionalFlexibility), "torsion_tr.PRN");
    common::Language.EnglishFlag = 1;
    ExpectGolden(PrintText(PrintTorsionalFlexibility), "torsion_en.PRN");
}

}  // namespace
}  // namespace dralip::test
