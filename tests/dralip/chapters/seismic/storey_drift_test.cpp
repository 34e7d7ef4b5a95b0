// The storey drift chapter: a two-storey case worked by hand, the
// compute-only mode, the Eurocode limits and the largest row count.


#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/storey_drift.h"
#include "tools/demo/demo_building.h"
#include "dralip/chapters/seismic/storey_point_displacement.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "seismic_fixture.h"
#include "support/processor_time.h"

namespace dralip::test {
namespace {

using seismic::DriftArguments;
using seismic::PrintStoreyDrift;

// Two storey rows 3 m apart, X translations 10 and 25 mm under case 1 (the
// other cases alike), no rotation, the drift points at the centres, no
// members (Δm is then the sum of the two point drifts); forces 10 and 5 t;
// vertical loads 300 and 100 t; R = 8.
class TwoStoreyDrift : public SeismicFixture {
protected:
    void SetUp() override {
        SeismicFixture::SetUp();
        model::Options.Value[22][3] = 5;  // TDY2007
        model::Model.StoreyCount = 2;
        model::Model.StoreyTable[1].Level = 3;
        model::Model.StoreyTable[2].Level = 6;
        model::Model.SeismicLoadLevel = 0;
        model::Model.Setting7_6 = 0;
        model::Model.Setting4_7 = 2;
        model::SeismicResultsState& s = model::SeismicResults;
        s = model::SeismicResultsState{};
        s.DiaphragmCount = 2;
        for (long r = 1; r <= 2; ++r) {
            s.DiaphragmStorey[r] = static_cast<int>(r);
            s.DiaphragmLevel[r] = 3.0 * static_cast<double>(r);
            s.DiaphragmLinkA[r] = static_cast<int>(r - 1);
            for (int c = 1; c <= 4; ++c) s.SeismicDisp[c][r] = r == 1 ? 0.010 : 0.025;
        }
        s.DiaphragmLinkB[1] = 2;
        s.DesignForceX[1] = s.DesignForceY[1] = 10;
        s.DesignForceX[2] = s.DesignForceY[2] = 5;
        seismic::DriftPoints = seismic::DriftPointTables{};
        for (long r = 1; r <= 2; ++r)
            for (int p = 1; p <= 2; ++p) seismic::DriftPoints.X[r][p] = seismic::DriftPoints.Y[r][p] = 0;
        seismic::DriftPoints.VerticalLoad[1] = 300;
        seismic::DriftPoints.VerticalLoad[2] = 100;
        seismic::DisplacementFactor = 1;
    }
    void TearDown() override {
        seismic::DriftPoints = seismic::DriftPointTables{};
        SeismicFixture::TearDown();
    }
    static DriftArguments Arguments(int mode) {
        DriftArguments a;
        a.Mode = mode;
        a.AmplificationX = a.AmplificationY = 8;
        a.DriftLimitX = a.DriftLimitY = 0.02;
        a.StabilityLimit = 0.12;
        return a;
    }
};

// Row 1: d = 10 mm at both points, Δm = 20 mm, ηb = 0.5, δr = 0.01·8/3,
// θ = 0.02·300 / (15·3); the row above drifts 15 mm: ηk = (0.02/3)/(0.015/3).
// Row 2: d = 15 mm, Δm = 30 mm, δr = 0.04 > 0.02, θ = 0.03·100 / (5·3) = 0.2.
TEST_F(TwoStoreyDrift, DriftsAndStabilityByHand) {
    DriftArguments a = Arguments(0);
    const auto lines = Lines(PrintText([&] { PrintStoreyDrift(a); }));
    std::string row1, row2;
    for (const std::string& l : lines) {
        if (row1.empty() && l.rfind("  ¡    1 ¡", 0) == 0) row1 = l;
        if (row2.empty() && l.rfind("  ¡    2 ¡", 0) == 0) row2 = l;
    }
    const std::string none = seismic::DriftMemberLabel(0);
    EXPECT_EQ(row1, "  ¡    1 ¡ 0.0100000" + none + "¡ 0.0100000" + none + "¡ 0.0200000¡  0.50 ¡  1.33 ¡ 0.02667 ñ¡ 0.13333 ñ¡ Normal kat¡");
    EXPECT_EQ(row2, "  ¡    2 ¡ 0.0150000" + none + "¡ 0.0150000" + none + "¡ 0.0300000¡  0.50 ¡  0.00 ¡ 0.04000 ñ¡ 0.20000 ñ¡ Üst kat   ¡");
    EXPECT_DOUBLE_EQ(a.LargestTorsion, 0.5);
    EXPECT_NEAR(a.LargestDriftX, 0.04, 1e-12);
    EXPECT_NEAR(a.LargestStabilityX, 0.2, 1e-12);
    EXPECT_NEAR(a.LargestStabilityY, 0.2, 1e-12);
    EXPECT_EQ(a.DriftStatus, 2);
    EXPECT_EQ(a.StiffnessStatus, 0);  // 1.33 within 2.0
}

// The compute-only mode prints nothing and returns the maxima of print mode.
TEST_F(TwoStoreyDrift, ComputeOnlyReturnsThePrintMaxima) {
    DriftArguments printed = Arguments(0), computed = Arguments(1);
    PrintText([&] { PrintStoreyDrift(printed); });
    EXPECT_EQ(PrintText([&] { PrintStoreyDrift(computed); }), "");
    EXPECT_EQ(computed.LargestTorsion, printed.LargestTorsion);
    EXPECT_EQ(computed.LargestDriftX, printed.LargestDriftX);
    EXPECT_EQ(computed.LargestDriftY, printed.LargestDriftY);
    EXPECT_EQ(computed.LargestStabilityX, printed.LargestStabilityX);
    EXPECT_EQ(computed.DriftStatus, printed.DriftStatus);
    EXPECT_EQ(computed.StiffnessStatus, printed.StiffnessStatus);
}

// Under EUROCODE both drift limits are 0.005, the table has six columns.
TEST_F(TwoStoreyDrift, EurocodeLimitsAndTable) {
    model::Options.Value[22][3] = 2;
    DriftArguments a = Arguments(0);
    const std::string text = PrintText([&] { PrintStoreyDrift(a); });
    EXPECT_EQ(a.DriftLimitX, 0.005);
    EXPECT_EQ(a.DriftLimitY, 0.005);
    EXPECT_NE(text.find("v.ôx/h<0.005"), std::string::npos);
    EXPECT_EQ(text.find("nbi"), std::string::npos);
}

// A row of mean height 0 has no line and changes nothing.
TEST_F(TwoStoreyDrift, RowWithoutHeightIsLeftOut) {
    model::SeismicResults.DiaphragmLevel[2] = 3;
    DriftArguments a = Arguments(0);
    const std::string text = PrintText([&] { PrintStoreyDrift(a); });
    EXPECT_EQ(Count(text, "\n  ¡    2 ¡"), 0);  // the joint table has its own rows
    EXPECT_NEAR(a.LargestDriftX, 0.01 * 8 / 3, 1e-12);
}

// TBDY 2018 divides the drift ratio by I and heads it "è·R/I·ôx/h"; the
// seismic joint table follows.
TEST_F(TwoStoreyDrift, TbdyHeaderRatioAndJointTable) {
    model::Options.Value[22][3] = 6;
    model::Model.ImportanceFactor = model::Model.EffectiveImportance = 2;  // the project's I and the spectrum's
    DriftArguments a = Arguments(0);
    const std::string text = PrintText([&] { PrintStoreyDrift(a); });
    EXPECT_NE(text.find("è·R/I·ôx/h"), std::string::npos);
    EXPECT_NEAR(a.LargestDriftX, 0.02, 1e-12);
    EXPECT_NE(text.find("TBDY2018-4.9.3.1"), std::string::npos);
}

// The detailed irregularity report, when chosen, takes the four tables'
// place under the older codes: the worked example comes first and the
// seismic joint table of TDY2007 last; the 2018-family codes keep the four
// tables, and a compute-only run keeps the four tables' values.
TEST_F(TwoStoreyDrift, DetailedReportTakesTheTablesPlace) {
    struct Case {
        int code;
        bool detailed;
        bool jointTable;
    };
    for (const Case c : {Case{5, true, true}, Case{1, true, false}, Case{6, false, true}}) {
        SCOPED_TRACE(c.code);
        model::Options.Value[22][3] = c.code;
        Engine.IrregularityReportDetail = 1;
        model::Model.BehaviourFactorX = model::Model.BehaviourFactorY = 8;
        DriftArguments a = Arguments(0);
        a.LargestDriftY = 0.0123;
        const std::string text = PrintText([&] { PrintStoreyDrift(a); });
        EXPECT_NE(text.find("1. kat X düst = "), std::string::npos);
        EXPECT_EQ(text.find("Göreli kat ötelenmesi kontrolu") != std::string::npos, c.detailed);
        EXPECT_EQ(text.find("ôX düst(m)") != std::string::npos, !c.detailed);
        EXPECT_EQ(text.find(c.code == 6 ? "TBDY2018-4.9.3.1" : "TBDY2007-2.10.3") != std::string::npos, c.jointTable);
        EXPECT_LT(text.find("1. kat X düst = "), text.find("kontrol"));
        // The detailed report's one largest drift ratio comes back in the X
        // ratio alone, and the Y ratio keeps the caller's 0.0123: row 2 drifts
        // 15 mm over 3 m in every case, times R = 8 under TDY2007 (0.04) and
        // times 1 under TDY97 (0.005). The tables' ratio is row 2's times
        // R = 8 too, beyond the limit.
        if (c.detailed) {
            EXPECT_NEAR(a.LargestDriftX, c.code == 5 ? 0.04 : 0.005, 1e-12);
            EXPECT_EQ(a.LargestDriftY, 0.0123);
        } else {
            EXPECT_EQ(a.DriftStatus, 2);
            EXPECT_GT(a.LargestDriftX, 0.02);
        }
        DriftArguments computed = Arguments(1);
        EXPECT_EQ(PrintText([&] { PrintStoreyDrift(computed); }), "");
        EXPECT_NEAR(computed.LargestDriftX, c.detailed ? 0.04 : a.LargestDriftX, 1e-12);
    }
    Engine.IrregularityReportDetail = 0;
}

// The isolation storey's row (row 1, two isolator columns): its drift ratio
// 0.01·8/3 = 0.02667 is above the limit yet sets neither the drift flag nor
// the largest ratio, and its values print as 0 with ticks; its ηb = 0.5
// still counts and so does its ηk: row 2 drifts 11 − 10 = 1 mm at each
// point, Δu = 0.001, ηk = (0.02/3)/(0.001/3) = 20 > 2. Row 2 alone gives
// the largest ratio 0.001·8/3 = 0.0026667 and θ = 0.002·100/(5·3) = 0.013333.
TEST_F(TwoStoreyDrift, IsolationStoreyRowShowsZerosAndCountsNoDrift) {
    for (int c = 1; c <= 4; ++c) model::SeismicResults.SeismicDisp[c][2] = 0.011;
    seismic::ChapterInputs.IsolationStorey = 1;
    seismic::ChapterInputs.IsolatorColumnCount = 2;
    DriftArguments a = Arguments(0);
    std::string row1;
    for (const std::string& l : Lines(PrintText([&] { PrintStoreyDrift(a); })))
        if (row1.empty() && l.rfind("  ¡    1 ¡", 0) == 0) row1 = l;
    const std::string none = seismic::DriftMemberLabel(0);
    EXPECT_EQ(row1, "  ¡    1 ¡ 0.0100000" + none + "¡ 0.0100000" + none + "¡ 0.0000000¡  0.00 ¡  0.00 ¡ 0.00000 ò¡ 0.00000 ò¡ ISOLATOR  ¡");
    EXPECT_EQ(a.DriftStatus, 0);
    EXPECT_NEAR(a.LargestDriftX, 0.001 * 8 / 3, 1e-12);
    EXPECT_NEAR(a.LargestStabilityX, 0.002 * 100 / 15, 1e-12);
    EXPECT_DOUBLE_EQ(a.LargestTorsion, 0.5);
    EXPECT_EQ(a.StiffnessStatus, 2);
}

// ηk of row 1 (Δm = 0.02 over 3 m): TDY97 compares Δm/Δu with 1.5, the other
// codes the ratio of the drift ratios with 2.0.
//   row 2 at 22 mm, 6 m: Δu = 0.012; TDY97 0.02/0.012 = 1.67 > 1.5 fails,
//     TDY2007 (0.02/3)/(0.012/3) = 1.67 within 2.0;
//   row 2 at 25 mm, 7 m: Δu = 0.015, hu = (2·7 − 3 − 3)/2 = 4; TDY97
//     0.02/0.015 = 1.33, TDY2007 (0.02/3)/(0.015/4) = 1.78, both within.
TEST_F(TwoStoreyDrift, StiffnessCoefficientByCode) {
    struct Case {
        int code;
        double disp2, level2;
        const char* eta;
        int status;
    };
    const Case cases[] = {{1, 0.022, 6, "  1.67 ", 2}, {5, 0.022, 6, "  1.67 ", 0}, {1, 0.025, 7, "  1.33 ", 0}, {5, 0.025, 7, "  1.78 ", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.eta);
        model::Options.Value[22][3] = c.code;
        for (int k = 1; k <= 4; ++k) model::SeismicResults.SeismicDisp[k][2] = c.disp2;
        model::SeismicResults.DiaphragmLevel[2] = c.level2;
        DriftArguments a = Arguments(1);
        a.DriftLimitX = a.DriftLimitY = 1;  // only the stiffness flag is looked at
        PrintStoreyDrift(a);
        EXPECT_EQ(a.StiffnessStatus, c.status);
        a = Arguments(0);
        std::string row1;
        for (const std::string& l : Lines(PrintText([&] { PrintStoreyDrift(a); })))
            if (row1.empty() && l.rfind("  ¡    1 ¡", 0) == 0) row1 = l;
        EXPECT_NE(row1.find("¡  0.50 ¡" + std::string(c.eta) + "¡"), std::string::npos) << row1;
    }
}

// The storey kinds with the top storey at storey 1 of 2: storey 1 reaches the
// top storey's level (a top storey), storey 2 lies above it and is the last
// storey (an elevator storey).
TEST_F(TwoStoreyDrift, TopAndElevatorStoreys) {
    model::Model.Setting4_7 = 1;
    for (const int english : {0, 1}) {
        common::Language.EnglishFlag = english;
        DriftArguments a = Arguments(0);
        std::string row1, row2;
        for (const std::string& l : Lines(PrintText([&] { PrintStoreyDrift(a); }))) {
            if (row1.empty() && (l.rfind("  ¡    1 ¡", 0) == 0)) row1 = l;
            if (row2.empty() && (l.rfind("  ¡    2 ¡", 0) == 0)) row2 = l;
        }
        EXPECT_EQ(row1.substr(row1.size() - 13), english ? "¡ Top story ¡" : "¡ Üst kat   ¡");
        EXPECT_EQ(row2.substr(row2.size() - 13), english ? "¡ Elevator  ¡" : "¡ Asansör k.¡");
    }
    common::Language.EnglishFlag = 0;
}

// The drift tables letter a column "S" in both languages; the worked example
// names the member as the member labels do ("C" in English), unpadded.
TEST_F(TwoStoreyDrift, MemberLabelsOfTheTablesAndOfTheWorkedExample) {
    const long column = 1;
    const std::string name = seismic::MemberLabel(model::Model.ColumnTable[column].Number, model::Model.ColumnDivisor);
    const std::string s = "S" + name;
    const std::string table = "»" + std::string(7 - s.size(), ' ') + s;
    seismic::DriftPoints.MembersX[1][1] = column;
    for (const int english : {0, 1}) {
        common::Language.EnglishFlag = english;
        EXPECT_EQ(seismic::DriftMemberLabel(column), table);
        DriftArguments a = Arguments(0);
        const std::string text = PrintText([&] { PrintStoreyDrift(a); });
        const std::string example = english ? "    1. sto X dtop = " : "    1. kat X düst = ";
        const std::size_t at = text.find(example);
        ASSERT_NE(at, std::string::npos);
        std::string line = text.substr(at, text.find('\n', at) - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        EXPECT_EQ(line.substr(line.size() - name.size() - 5), "  (" + std::string(english ? "C" : "S") + name + ")") << line;
    }
    common::Language.EnglishFlag = 0;
}

// The strengthening design of an existing building under TBDY 2018 (the
// demo: the project's I = 1.5, the spectrum's 1.0): the drift ratio is
// divided by the spectrum's I. Row 2: 0.015·8/3 = 0.04 (0.02667 with 1.5).
class StrengtheningDrift : public TwoStoreyDrift {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        spec.seismicCode = 6;
        spec.headerValues = "1.6=1.5";
        return spec;
    }
};

TEST_F(StrengtheningDrift, TheRatioIsDividedByTheSpectrumsImportance) {
    ASSERT_FLOAT_EQ(model::Model.ImportanceFactor, 1.5f);
    ASSERT_FLOAT_EQ(model::Model.EffectiveImportance, 1.0f);
    model::Options.Value[22][3] = 6;
    DriftArguments a = Arguments(0);
    std::string row2;
    for (const std::string& l : Lines(PrintText([&] { PrintStoreyDrift(a); })))
        if (row2.empty() && l.rfind("  ¡    2 ¡", 0) == 0) row2 = l;
    EXPECT_NE(row2.find("¡ 0.04000 ñ¡"), std::string::npos) << row2;
    EXPECT_NEAR(a.LargestDriftX, 0.04, 1e-12);
    EXPECT_EQ(a.DriftStatus, 2);
}

// 1111 storey rows: the four tables in well under a second.
void UseLargestRowCount() {
    model::SeismicResultsState& s = model::SeismicResults;
    s.DiaphragmCount = 1111;
    for (long r = 1; r <= 1111; ++r) {
        s.DiaphragmLevel[r] = 3.0 * static_cast<double>(r);
        s.DiaphragmLinkA[r] = static_cast<int>(r - 1);
        s.DiaphragmLinkB[r] = static_cast<int>(r + 1);
        s.DiaphragmStorey[r] = 1;
        s.DesignForceX[r] = 1;
        for (int c = 1; c <= 4; ++c) s.SeismicDisp[c][r] = 0.001 * static_cast<double>(r);
    }
}

TEST_F(TwoStoreyDrift, LargestRowCount) {
    UseLargestRowCount();
    DriftArguments a = Arguments(0);
    std::string text;
    const double seconds =
        testing_support::FastestProcessorSeconds(3, [&] { text = PrintText([&] { PrintStoreyDrift(a); }); });
    EXPECT_LT(seconds, 0.5 * testing_support::SlowBuildFactor);
    EXPECT_EQ(Count(text, "1111("), 0);
    EXPECT_GT(a.LargestDriftX, 0);
}

// The text file never breaks a table: one head for each of the four tables
// however many rows they hold.
TEST_F(TwoStoreyDrift, TextFileTablesAreNeverBroken) {
    UseLargestRowCount();
    DriftArguments a = Arguments(0);
    long heads = 0;
    for (const std::string& l : Lines(PrintText([&] { PrintStoreyDrift(a); })))
        if (l.rfind("  Ú", 0) == 0) ++heads;
    EXPECT_EQ(heads, 4);
}

TEST_F(SeismicFixture, StoreyDriftGoldenFile) {
    model::Options.Value[22][3] = 6;
    DriftArguments a;
    a.AmplificationX = a.AmplificationY = model::Model.BehaviourFactorX;
    a.DriftLimitX = a.DriftLimitY = 0.008;
    a.StabilityLimit = 0.12;
    ExpectGolden(PrintText([&] { PrintStoreyDrift(a); }), "drift_tbdy_tr.PRN");
}

}  // namespace
}  // namespace dralip::test
