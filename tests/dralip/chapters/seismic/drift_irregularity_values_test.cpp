// The detailed drift and irregularity tables of the printed seismic report
// on the demo project with three storey rows of its own, worked by hand:
// drifts and ratios with the behaviour factor, the basement row above the
// limit, ηb above 1 with its eccentricity, θ, ηk against its threshold,
// TDY97's plain ratios, an end of no height, and the report's displacement
// factor on every displacement.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/drift_irregularity_checks.h"
#include "dralip/chapters/seismic/storey_drift.h"
#include "dralip/chapters/seismic/storey_point_displacement.h"
#include "model/project/project_model.h"
#include "model/results/buckling_records.h"
#include "model/results/records.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

// Rows 1, 2, 3 at 3, 6 and 10 m, each on the one below, row 1 on the
// foundation; the basement top is 3 m in both directions (row 1 is the
// basement). The two drift points of every row lie 5 m either side of the
// centre. Translations 0.020, 0.030, 0.036 m and rotations 0, 0.0004,
// 0.0004 rad give the end displacements
//   row 1: 0.020, 0.020;  row 2: 0.028, 0.032;  row 3: 0.034, 0.038
// and so the end drifts
//   row 1: 0.020, 0.020;  row 2: 0.008, 0.012;  row 3: 0.006, 0.006.
// Storey forces 40, 30, 20 t; gravity loads 300, 200, 150 t; R = 4;
// eccentricity 5 %. Row 2 is compared with row 3, row 1 with row 2 (a
// basement row: not compared), row 3 with none. All four cases alike.
class DriftIrregularityValues : public SeismicFixture {
protected:
    void SetUp() override {
        SeismicFixture::SetUp();
        if (HasFatalFailure()) return;
        common::Language.EnglishFlag = 1;
        model::Model.BehaviourFactorX = model::Model.BehaviourFactorY = 4;
        model::Model.SeismicLoadLevel = 3;
        model::Model.Setting7_6 = 3;
        model::Model.Eccentricity = 5;
        model::SeismicResultsState& s = model::SeismicResults;
        s = model::SeismicResultsState{};
        s.DiaphragmCount = 3;
        const double level[] = {0, 3, 6, 10}, move[] = {0, 0.020, 0.030, 0.036}, turn[] = {0, 0, 0.0004, 0.0004};
        const double force[] = {0, 40, 30, 20}, load[] = {0, 300, 200, 150};
        const int adjacent[] = {0, 2, 3, 0};
        seismic::DriftPoints = seismic::DriftPointTables{};
        for (long r = 1; r <= 3; ++r) {
            s.DiaphragmLevel[r] = level[r];
            s.DiaphragmLinkA[r] = static_cast<int>(r - 1);
            s.DiaphragmLinkB[r] = adjacent[r];
            s.CentreX[r] = s.CentreY[r] = 5;
            s.DesignForceX[r] = s.DesignForceY[r] = force[r];
            for (int c = 1; c <= 4; ++c) s.SeismicDisp[c][r] = move[r], s.SeismicRot[c][r] = turn[r];
            for (auto* t : {&seismic::DriftPoints.X, &seismic::DriftPoints.Y}) (*t)[static_cast<std::size_t>(r)][1] = 0, (*t)[static_cast<std::size_t>(r)][2] = 10;
            seismic::DriftPoints.VerticalLoad[static_cast<std::size_t>(r)] = load[r];
        }
        seismic::DisplacementFactor = 1;
    }
    void TearDown() override {
        seismic::DriftPoints = seismic::DriftPointTables{};
        seismic::DisplacementFactor = 1;
        SeismicFixture::TearDown();
    }

    // The row lines of the twelve tables in print order (rows 3, 2, 1 of
    // each), each split into its cells, blanks trimmed.
    struct Printed {
        std::vector<std::vector<std::string>> Rows;
        seismic::DriftIrregularityResults Results;
        // Table t (0..11), storey row r (1..3).
        const std::vector<std::string>& Row(int t, int r) const { return Rows.at(static_cast<std::size_t>(t * 3 + 3 - r)); }
    };
    Printed Print(int code, double limit) {
        model::Options.Value[22][3] = code;
        Printed p;
        const std::string text = PrintText([&] { seismic::PrintDriftIrregularityChecks(p.Results, limit); });
        for (const std::string& line : Lines(text)) {
            if (line.rfind("   \xA1", 0) != 0 || line.find("Story") != std::string::npos) continue;
            std::vector<std::string> cells;
            std::size_t start = 4;
            for (std::size_t bar; (bar = line.find('\xA1', start)) != std::string::npos; start = bar + 1) cells.push_back(Trim(line.substr(start, bar - start)));
            p.Rows.push_back(cells);
        }
        EXPECT_EQ(p.Rows.size(), 36u) << text;
        return p;
    }
    static std::string Trim(const std::string& s) {
        const std::size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
        return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
    }
};

// Drift table, TDY2007: the larger-drift end M and r = R·Δ/h:
//   row 3: M = 1, top 0.034, Δ 0.006, r = 4·0.006/4 = 0.006;
//   row 2: M = 2, top 0.032, Δ 0.012, r = 4·0.012/3 = 0.016;
//   row 1: M = 1, top 0.020, Δ 0.020, r = 4·0.020/3 = 0.0266667.
// With the limit 0.02 only the basement row shows ">", which leaves the
// exceeded flag 0 but is the largest ratio; with 0.015 row 2 sets the flag.
TEST_F(DriftIrregularityValues, DriftRatiosWithTheBehaviourFactorAndTheBasementRowOverTheLimit) {
    const Printed p = Print(5, 0.02);
    const std::vector<std::vector<std::string>> expected = {
        {"3", "0.0340000", "0.0060000", "0.0060000", "<", "0.02", "Normal sto"},
        {"2", "0.0320000", "0.0120000", "0.0160000", "<", "0.02", "Normal sto"},
        {"1", "0.0200000", "0.0200000", "0.0266667", ">", "0.02", "Basement"},
    };
    for (int t = 0; t < 4; ++t)
        for (int r = 3; r >= 1; --r) EXPECT_EQ(p.Row(t, r), expected[static_cast<std::size_t>(3 - r)]) << "table " << t << " row " << r;
    EXPECT_EQ(p.Results.DriftExceeded, 0);
    EXPECT_NEAR(p.Results.MaxDriftRatio, 0.08 / 3, 1e-12);
    EXPECT_EQ(Print(5, 0.015).Results.DriftExceeded, 1);
}

// A1 table: ends exchanged where Δ1 < Δ2 (row 2), ηb = Δmax/Δort,
// eccentricity 0.05·√(ηb/1.2), θ = W·Δort/(V·hm) above 3 + 0.5 m:
//   row 3: 0.038, 0.034, 0.006, 0.006, ηb 1.00, 0.05·√(1/1.2) = 0.045644,
//          θ = 150·0.006/(20·4) = 0.01125;
//   row 2: 0.028, 0.032, 0.012, 0.010, ηb 1.20, 0.050000,
//          θ = 200·0.010/(50·3) = 0.0133333;
//   row 1: 0.020, 0.020, 0.020, 0.020, ηb 1.00, 0.045644, θ 0 (basement).
// The largest ηb above the basement is 1.2.
// B2 table, threshold 2.0: row 2 against row 3: Δk = 0.006, hk =
// (2·10 − 6 − 6)/2 = 4, ηk = (0.010/3)/(0.006/4) = 2.22 > 2.0; rows 1 (a
// basement row) and 3 (no row to compare with) show 0.00. dm = |top1 +
// top2|/2: 0.036, 0.030, 0.020.
TEST_F(DriftIrregularityValues, TorsionAndSoftStoreyValuesByHand) {
    const Printed p = Print(5, 0.02);
    const std::vector<std::vector<std::string>> torsion = {
        {"3", "0.0380000", "0.0340000", "0.0060000", "0.0060000", "1.00", "0.045644", "0.01125", "Normal sto"},
        {"2", "0.0280000", "0.0320000", "0.0120000", "0.0100000", "1.20", "0.050000", "0.01333", "Normal sto"},
        {"1", "0.0200000", "0.0200000", "0.0200000", "0.0200000", "1.00", "0.045644", "0.00000", "Basement"},
    };
    const std::vector<std::vector<std::string>> soft = {
        {"3", "4.000", "0.0360000", "0.0060000", "0.00", "<", "2.0", "Normal sto"},
        {"2", "3.000", "0.0300000", "0.0100000", "2.22", ">", "2.0", "Normal sto"},
        {"1", "3.000", "0.0200000", "0.0200000", "0.00", "<", "2.0", "Basement"},
    };
    for (int t = 0; t < 4; ++t)
        for (int r = 3; r >= 1; --r) {
            EXPECT_EQ(p.Row(4 + t, r), torsion[static_cast<std::size_t>(3 - r)]) << "A1 table " << t << " row " << r;
            EXPECT_EQ(p.Row(8 + t, r), soft[static_cast<std::size_t>(3 - r)]) << "B2 table " << t << " row " << r;
        }
    EXPECT_NEAR(p.Results.MaxTorsionRatio, 1.2, 1e-12);
    EXPECT_EQ(p.Results.SoftStoreyFound, 1);
}

// TDY97: R = 1, so r = Δ/h: 0.006/4 = 0.0015, 0.012/3 = 0.004,
// 0.020/3 = 0.0066667; ηk is the plain ratio 0.010/0.006 = 1.67, above the
// threshold 1.5.
TEST_F(DriftIrregularityValues, Tdy97TakesNoBehaviourFactorAndThePlainStiffnessRatio) {
    const Printed p = Print(1, 0.02);
    EXPECT_EQ(p.Row(0, 3)[3], "0.0015000");
    EXPECT_EQ(p.Row(0, 2)[3], "0.0040000");
    EXPECT_EQ(p.Row(0, 1)[3], "0.0066667");
    EXPECT_EQ(p.Row(0, 1)[5], "0.02/R  or  0.0035");
    const std::vector<std::string> soft = {"2", "3.000", "0.0300000", "0.0100000", "1.67", ">", "1.5", "Normal sto"};
    EXPECT_EQ(p.Row(8, 2), soft);
    EXPECT_EQ(p.Results.SoftStoreyFound, 1);
    EXPECT_EQ(p.Results.DriftExceeded, 0);
}

// Row 3's second drift point on a column whose record puts its lower end in
// row 3 itself: h2 = 0 (0.5 m or less), h1 = 4, hm = 2; the bottom of end 2
// is its top, so Δ2 = 0 and r = R·Δ1/hm = 4·0.006/2 = 0.012 (not
// R·Δ1/h1 = 0.006).
TEST_F(DriftIrregularityValues, AnEndOfNoHeightTakesTheLargerDriftOverTheMeanHeight) {
    model::VerticalMemberRecord column;
    rt::Get(model::ColumnFileNo, 1, column);
    column.Set(model::VerticalMemberRecord::SecondDiaphragmRow, std::int16_t{3});
    rt::Put(model::ColumnFileNo, 1, column);
    seismic::DriftPoints.MembersX[3][2] = 1;
    const Printed p = Print(5, 0.02);
    const std::vector<std::string> row = {"3", "0.0340000", "0.0060000", "0.0120000", "<", "0.02", "Normal sto"};
    EXPECT_EQ(p.Row(0, 3), row);
}

// The report's displacement factor multiplies every displacement. At 0.4
// (after a cracked-section P-delta or nonlinear analysis) the drift table's
// row 2 reads top 0.4·0.032 = 0.0128, Δ 0.0048, r = 4·0.0048/3 = 0.0064,
// below the limit 0.015 that the same row passes at 1.0 (r 0.016); the
// largest ratio is 0.4·0.0266667 = 0.0106667; θ of row 2 is
// 200·0.004/(50·3) = 0.0053333; ηb and ηk keep their values (1.20, 2.22).
TEST_F(DriftIrregularityValues, TheReportsDisplacementFactorScalesEveryDisplacement) {
    const struct {
        double factor;
        std::vector<std::string> drift2;
        const char* theta2;
        int exceeded;
        double maxRatio;
    } cases[] = {
        {1.0, {"2", "0.0320000", "0.0120000", "0.0160000", ">", "0.02", "Normal sto"}, "0.01333", 1, 0.08 / 3},
        {0.4, {"2", "0.0128000", "0.0048000", "0.0064000", "<", "0.02", "Normal sto"}, "0.00533", 0, 0.032 / 3},
    };
    for (const auto& c : cases) {
        seismic::DisplacementFactor = c.factor;
        const Printed p = Print(5, 0.015);
        EXPECT_EQ(p.Row(0, 2), c.drift2) << c.factor;
        EXPECT_EQ(p.Row(4, 2)[7], c.theta2) << c.factor;
        EXPECT_EQ(p.Row(4, 2)[5], "1.20") << c.factor;
        EXPECT_EQ(p.Row(8, 2)[4], "2.22") << c.factor;
        EXPECT_EQ(p.Results.DriftExceeded, c.exceeded) << c.factor;
        EXPECT_NEAR(p.Results.MaxDriftRatio, c.maxRatio, 1e-9) << c.factor;
    }
}

}  // namespace
}  // namespace dralip::test
