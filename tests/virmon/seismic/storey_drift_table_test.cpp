#include "virmon/seismic/storey_drift_table.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "model/results/seismic_results.h"

namespace virmon {
namespace {

using namespace ::model;

// Two storey rows 3 m apart on the base; case k displaces row d by
// 0.001·d·k at the centre and turns it by 0.0001 rad, so the two extreme
// points 10 m apart (y = 0 and y = 10, centre 5) drift differently.
// The lines of the drift tables, without the seismic joint table that
// follows them under TDY2007 and TBDY2018.
std::vector<std::pair<std::string, int>> DriftLines(const ReportLineList& out) {
    std::vector<std::pair<std::string, int>> lines;
    for (const auto& line : out.lines) {
        if (line.first.find("Maximum seismic displacement") != std::string::npos) break;
        lines.push_back(line);
    }
    return lines;
}

class DriftTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        SeismicResults = SeismicResultsState{};
        common::NumberText = common::NumberTextState{};
        ReportRun = SeismicReportRun{};
        common::Language.EnglishFlag = 1;
        SeismicResultsState& s = SeismicResults;
        s.DiaphragmCount = 2;
        for (int d = 1; d <= 2; ++d) {
            s.DiaphragmLevel[d] = 3.0 * d;
            s.DiaphragmStorey[d] = d;
            s.DiaphragmLinkA[d] = d - 1;  // the row below
            s.CentreX[d] = s.CentreY[d] = 5;
            s.DesignForceX[d] = s.DesignForceY[d] = 10;
            for (int k = 1; k <= 4; ++k) {
                s.SeismicDisp[k][d] = 0.001 * d * k;
                s.SeismicRot[k][d] = 0.0001;
            }
        }
        s.DiaphragmLinkB[1] = 2;  // the row above
        in.SeismicCode = 5;
        in.StoreyCount = 2;
        in.I = 1;
        in.StoreyLevel[1] = 3;
        in.StoreyLevel[2] = 6;
        source.X = source.Y = {{}, {1, 2, 0, 10}, {3, 4, 0, 10}};
        source.Weight = {0, 100, 100};
        limits.FactorX = limits.FactorY = 1;
        limits.LimitX = limits.LimitY = 0.02f;
        limits.StabilityLimit = 0.12f;
    }
    void TearDown() override { common::Language = common::LanguageState{}; }
    SeismicReportInputs in;
    DriftTableSource source;
    engineering::DriftLimits limits;
};

TEST_F(DriftTableTest, GoverningValuesAndRows) {
    ReportLineList out;
    StoreyDriftReport(out, in, source, limits, 0);
    const SeismicReportRun& r = ReportRun;
    EXPECT_TRUE(r.DriftTableWritten);
    // Row 1, case 1: drifts 0.001 ∓ 0.0005 at the two points → ηbi = 0.0015 / 0.001.
    // Row 2 turns with row 1, so its two points drift alike.
    EXPECT_NEAR(r.EtaBi, 1.5, 1e-9);
    EXPECT_NEAR(r.DriftMaxY, 0.0045 / 3, 1e-6);
    EXPECT_EQ(r.DriftExcess, 0);
    // θ of row 2, case 2 in X: 0.002·100/(10·3) (row 1 carries twice the shear).
    EXPECT_NEAR(r.ThetaX, 0.002 * 100 / (10 * 3.0), 1e-9);
    // Four tables of two rows, top row first.
    int rows = 0;
    for (const auto& [t, c] : DriftLines(out))
        if (t.rfind("   ¡    ", 0) == 0) ++rows;
    EXPECT_EQ(rows, 8) << out.Text();
    EXPECT_NE(out.Text().find("R·ôx/h"), std::string::npos);  // TDY2007 ratio column
    EXPECT_NE(out.Text().find("Top story "), std::string::npos);
}

// Every table closes with a bottom border as wide as its top border, its
// joints under the top border's joints (both layouts).
TEST_F(DriftTableTest, BottomBordersMatchTheTopBorders) {
    for (const int code : {5, 2}) {
        in.SeismicCode = code;
        ReportLineList out;
        StoreyDriftReport(out, in, source, limits, 0);
        std::string top;
        int bottoms = 0;
        for (const auto& [t, c] : out.lines) {
            if (t.rfind("   Ú", 0) == 0) top = t;
            if (t.rfind("   À", 0) != 0) continue;
            ++bottoms;
            ASSERT_EQ(t.size(), top.size()) << code << "\n" << top << "\n" << t;
            const char bottomJoint = std::string("Á")[0], topJoint = std::string("Â")[0];
            for (std::size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i] == bottomJoint, top[i] == topJoint) << code << " at " << i;
        }
        EXPECT_GE(bottoms, 2) << code;
    }
}

TEST_F(DriftTableTest, ComputeOnlyWritesNothingAndGivesTheSameEta) {
    ReportLineList printed, quiet;
    StoreyDriftReport(printed, in, source, limits, 0);
    const double eta = ReportRun.EtaBi;
    ReportRun = SeismicReportRun{};
    StoreyDriftReport(quiet, in, source, limits, 1);
    EXPECT_TRUE(quiet.lines.empty());
    EXPECT_DOUBLE_EQ(ReportRun.EtaBi, eta);
}

TEST_F(DriftTableTest, EurocodeLimitsAndLayout) {
    in.SeismicCode = 2;
    limits.FactorX = limits.FactorY = 8;  // dropped: 0.5·Δ/h
    ReportLineList out;
    StoreyDriftReport(out, in, source, limits, 0);
    EXPECT_NEAR(ReportRun.DriftMaxY, 0.5 * 0.0045 / 3, 1e-6);
    EXPECT_NE(out.Text().find("v.ôx/h<0.005"), std::string::npos);
}

TEST_F(DriftTableTest, ARowWithoutHeightIsLeftOut) {
    SeismicResults.DiaphragmLevel[1] = 0;  // row 1 at the base level: mean height 0
    ReportLineList out;
    StoreyDriftReport(out, in, source, limits, 0);
    int rows = 0;
    for (const auto& [t, c] : DriftLines(out))
        if (t.rfind("   ¡    1 ¡", 0) == 0) ++rows;
    EXPECT_EQ(rows, 0);
    int upper = 0;
    for (const auto& [t, c] : DriftLines(out))
        if (t.rfind("   ¡    2 ¡", 0) == 0) ++upper;
    EXPECT_EQ(upper, 4);
}

// The stiffness coefficient of row 1 compares it with row 2, whose two
// columns (3 and 4) stand on the base by their lower ends but name row 1 in
// their records' lower-end row field: the X tables measure row 2 from the
// base, the Y tables from row 1.
TEST_F(DriftTableTest, TheRowAboveStartsAtItsColumnsLowerEndsInXAndAtTheirRecordFieldInY) {
    for (int k = 1; k <= 4; ++k) SeismicResults.SeismicDisp[k][2] = 0.004 * k;
    source.ColumnCount = 10;
    source.LowerEnd = [](int e, int& row, double& level) {
        if (e != 3 && e != 4) return false;
        row = 0;
        level = 0;
        return true;
    };
    source.ColumnLowerRow = [](int e) { return e == 3 || e == 4 ? 1 : 0; };
    ReportLineList out;
    StoreyDriftReport(out, in, source, limits, 0);
    std::vector<std::string> etaKi;
    for (const auto& [t, c] : DriftLines(out)) {
        if (t.rfind("   ¡    1 ¡", 0) != 0) continue;
        std::vector<std::string> cells;
        std::size_t from = 0;
        for (std::size_t at; (at = t.find("¡", from)) != std::string::npos; from = at + 1) cells.push_back(t.substr(from, at - from));
        ASSERT_GE(cells.size(), 7u) << t;
        etaKi.push_back(cells[6]);
    }
    // X: (0.001/3) / (0.004/6); Y: (0.003/3) / (0.009/3).
    EXPECT_EQ(etaKi, (std::vector<std::string>{"  0.50 ", "  0.50 ", "  0.33 ", "  0.33 "})) << out.Text();
}

// Under TDY2007 the seismic joint table follows the last drift table at
// once, and the section closes with one empty line after it.
TEST_F(DriftTableTest, TheSeismicJointsCloseTheSection) {
    ReportLineList out;
    StoreyDriftReport(out, in, source, limits, 0);
    const std::size_t drift = DriftLines(out).size();
    ASSERT_LT(drift, out.lines.size());
    EXPECT_EQ(out.lines[drift - 1].first.rfind("   À", 0), 0u);
    EXPECT_EQ(out.lines[drift].first.rfind("    TBDY2007-2.10.3 Maximum seismic displacement", 0), 0u);
    EXPECT_EQ(out.lines.back().first, "");
    EXPECT_EQ(out.lines[out.lines.size() - 2].first.rfind("   À", 0), 0u);
    in.SeismicCode = 3;
    ReportLineList other;
    StoreyDriftReport(other, in, source, limits, 0);
    EXPECT_EQ(DriftLines(other).size(), other.lines.size());
}

}  // namespace
}  // namespace virmon
