// The storey shear check of the risky-building report on a storey none of
// whose columns has a height to take a drift over (a storey of wall panels
// only, or none at all): its drift ratios are the 0 the storey values start
// from, printed as such, and its infill walls may still take a quarter off
// eta. Sums set by hand.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "model/passes/member_preparation.h"
#include "virmon/risk/risky_building_report.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {
namespace {

class UnmeasuredDriftStorey : public ::testing::Test {
protected:
    void SetUp() override {
        RiskyReport = RiskyReportState{};
        RiskyResults = RiskyResultState{};
        RiskyReportState& r = RiskyReport;
        r.RiskRuleYear = 2013;
        r.CriticalStorey = 1;
        r.StoreysAboveBasementX = r.StoreysAboveBasementY = 2;
        r.EtaX = r.EtaY = 1;
        // 100 m2 of plan, 0.5 m2 of framed walls in X and 0.3 m2 in Y, no
        // cantilever; no member, so no drift ratio and no stress.
        r.StoreyAreaTable[1] = {100, 0.5, 0.3, 0};
        RiskyResults.CeX = RiskyResults.CeY = 2;
        in.StoreyCount = 1;
        in.WallEffectOption = 1;
        common::Language.EnglishFlag = 1;
    }
    void TearDown() override {
        common::Language = common::LanguageState{};
        RiskyReport = RiskyReportState{};
        RiskyResults = RiskyResultState{};
    }
    RiskyReportInputs in;
};

// Ap = 100 + 0.001 - 0 = 100.001 m2. X: 0.5 / 100.001 = 0.0049999 > 0.002 x 2
// = 0.004 and (d/h) = 0 < 0.015: factor 0.75, CeX = 2 x 0.75 = 1.5.
// Y: 0.3 / 100.001 = 0.0029999 < 0.004: factor 1.0, CeY stays 2.
TEST_F(UnmeasuredDriftStorey, ItsZeroDriftLetsTheWallsReduceEta) {
    ComputeWallEffectFactors(in);
    EXPECT_DOUBLE_EQ(RiskyReport.WallEffectFactorX, 0.75);
    EXPECT_DOUBLE_EQ(RiskyReport.WallEffectFactorY, 1.0);
    EXPECT_FLOAT_EQ(RiskyResults.CeX, 1.5f);
    EXPECT_FLOAT_EQ(RiskyResults.CeY, 2.0f);

    ReportLineList lines;
    WriteWallEffectCheck(lines, in);
    ASSERT_GE(lines.lines.size(), 4u);
    EXPECT_EQ(lines.lines[2].first,
              " X dir.:  äAkn/Ap="
              "0.0050>0.002×N=0.0040,   (ë/h)= 0.00000<0.015  >> èx=0.75×1.0=0.75");
    EXPECT_EQ(lines.lines[3].first, "          äAkn/Ap>0.002 N  and  (ë/h)<0.015 conditions not provided  è=0.75×è has been.");
}

// The storey's row: k = 0 counts as 1, sigma = 0, r = 0, Ct = 0.35, and both
// drift cells 0 in the field of 8 with 5 decimals.
TEST_F(UnmeasuredDriftStorey, ItsRowShowsTheZeroDrifts) {
    ReportLineList lines;
    WriteStoreyShearCheck(lines, in);
    ASSERT_GE(lines.lines.size(), 5u);
    const std::string& row = lines.lines[4].first;
    EXPECT_EQ(row.rfind("¡   1 ¡ 0.000 = 0.000×fcm >> V/Vk=0.350¡ 0.00000 ¡ 0.00000 ¡", 0), 0u) << row;
    EXPECT_EQ(RiskyReport.LargestDriftStorey, 1);
    EXPECT_FLOAT_EQ(RiskyReport.LargestDriftCt, 0);
}

// Storeys 3 and 2 with the same X drift 0.0021 (single 0.0020999999),
// storey 1 with 0.0005, no Y drift: from the top down the upper storey 3
// takes it, and storey 2's equal ratio is not larger.
TEST_F(UnmeasuredDriftStorey, OfTwoEqualDriftsTheUpperStoreyIsTheLargest) {
    in.StoreyCount = 3;
    RiskyReport.StoreyDriftRatio[3] = {0.0021, 0};
    RiskyReport.StoreyDriftRatio[2] = {0.0021, 0};
    RiskyReport.StoreyDriftRatio[1] = {0.0005, 0};
    ReportLineList lines;
    WriteStoreyShearCheck(lines, in);
    EXPECT_EQ(RiskyReport.LargestDriftStorey, 3);
    EXPECT_EQ(RiskyReport.LargestDrift, 0.0021f);
}

// Under the 2013 rules a critical storey without a full-height infill wall
// (its count of such walls 0) gets "Wall not found." and an empty line, and
// the section ends: no wall is gathered, so every storey's ΣAkn stays 0, as
// the printed check leaves them; the storey rows then show 0.000 for both.
TEST_F(UnmeasuredDriftStorey, WallNotFoundLeavesTheWallSumsAtZero) {
    RiskyReport.StoreyAreaTable[1] = {100, 0, 0, 0};
    const float kept = model::BuildingClass.StoreyMemberCounts[3][1];
    model::BuildingClass.StoreyMemberCounts[3][1] = 0;
    ReportLineList lines;
    WriteInfillWallInventory(lines, in, 1000, 8);
    model::BuildingClass.StoreyMemberCounts[3][1] = kept;
    ASSERT_EQ(lines.lines.size(), 2u);
    EXPECT_EQ(lines.lines[0].first, "Wall not found.");
    EXPECT_EQ(lines.lines[1].first, "");
    EXPECT_EQ(RiskyReport.StoreyAreaTable[1][1], 0);
    EXPECT_EQ(RiskyReport.StoreyAreaTable[1][2], 0);
    ReportLineList rows;
    WriteStoreyShearCheck(rows, in);
    ASSERT_GE(rows.lines.size(), 5u);
    EXPECT_NE(rows.lines[4].first.find("¡   0.000 ¡   0.000 ¡"), std::string::npos) << rows.lines[4].first;
}

}  // namespace
}  // namespace virmon
