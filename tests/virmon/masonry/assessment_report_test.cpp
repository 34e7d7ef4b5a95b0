// The masonry wall assessment of the demo's buildings through the real
// readers: its golden files (the design path in Turkish and English, the
// risk path of the 2018 rules, the mixed building in kN), the storey
// shears split by rigidity, the storey forces adding up to the base shear,
// the edge concrete a pier needs, the verdicts written back, the risk
// verdict stored in ".SWX", the minimum size check and the Hd/t table.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/project/working_folder.h"
#include "model/results/masonry_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"
#include "support/golden_file.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "tests/virmon/masonry/masonry_demo.h"
#include "virmon/masonry/assessment_report.h"
#include "virmon/masonry/assessment_report_run.h"
#include "virmon/masonry/piers.h"
#include "virmon/masonry/storey_shear_capacity_report.h"
#include "virmon/risk/risky_building_report.h"

namespace virmon {
namespace {

using model::Model;
using B = model::BeamRecord;

class AssessmentTest : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    void Open(const std::string& kind, std::vector<std::string> extra = {}) {
        model::SeismicResults = model::SeismicResultsState{};
        ASSERT_TRUE(OpenMasonryDemo(dir, kind, extra));
        MasonryReport = MasonryReportState{};
        MasonryAssessment = MasonryAssessmentState{};
        RiskyResults = RiskyResultState{};
        PrepareMasonryStoreyWalls();
        ASSERT_GT(MasonryPiers.MasonryWallCount, 0);
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }
};

std::string Text(const std::vector<MasonryReportLine>& lines) {
    std::string t;
    for (const MasonryReportLine& l : lines) {
        if (l.StoreyPicture > 0) t += "[storey " + std::to_string(l.StoreyPicture) + " wall picture]";
        else if (l.Illustration > 0) t += "[illustration " + std::to_string(l.Illustration) + "] " + l.Text;
        else t += (l.Colour ? "{" + std::to_string(l.Colour) + "}" : "") + l.Text;
        t += "\r\n";
    }
    return t;
}

std::string Golden(const std::string& name) { return std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/masonry/" + name; }

TEST_F(AssessmentTest, TheMasonryBuildingsDesignPathMatchesItsGoldenFilesInBothLanguages) {
    for (const int english : {0, 1}) {
        rt::Files.CloseAll();
        Open("masonry", {"--storeys", "3", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,existing"});
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        std::vector<MasonryReportLine> lines = MasonryWallAssessmentLines(1);
        const std::vector<MasonryReportLine> tail = MasonryStoreyShearCapacity(1).Lines;
        lines.insert(lines.end(), tail.begin(), tail.end());
        testing_support::ExpectGoldenFile(Golden(english ? "assessment_masonry_en.txt" : "assessment_masonry_tr.txt"), Text(lines));
    }
}

TEST_F(AssessmentTest, TheRiskPathOfTheNewerRulesMatchesItsGoldenFile) {
    Open("masonry", {"--storeys", "3", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,risky", "--code", "TBDY2018"});
    common::Language.EnglishFlag = 1;
    ASSERT_EQ(common::Materials.SeismicCodeIndex, 6);
    ASSERT_EQ(model::RiskyBuildingAssessment(Model), 1);
    testing_support::ExpectGoldenFile(Golden("assessment_masonry_risk_en.txt"), Text(MasonryWallAssessmentLines(2)));
}

// The shear capacity table of the risk rules: 13 + 12 + 4 x 7 + 21 + 3
// characters between nine bars make 86; the last cell is the mark between
// two blanks (" \xF1 " failed, " \xF2 " passed), so every row is as wide as
// the frame above it.
TEST_F(AssessmentTest, EveryRowOfTheRiskCapacityTableIsAsWideAsItsFrame) {
    Open("masonry", {"--storeys", "3", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,risky", "--code", "TBDY2018"});
    common::Language.EnglishFlag = 1;
    const std::vector<MasonryReportLine> lines = MasonryWallAssessmentLines(2);
    std::size_t head = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].Text.find("Mlimit") != std::string::npos) head = i;
    ASSERT_GT(head, 0u);
    ASSERT_EQ(lines[head].Text.size(), 86u);
    ASSERT_EQ(lines[head - 1].Text.size(), 86u);
    int rows = 0;
    for (std::size_t i = head + 2; i < lines.size() && lines[i].Text.rfind("\xC0", 0) != 0; ++i, ++rows) {
        const std::string& t = lines[i].Text;
        SCOPED_TRACE(t);
        ASSERT_EQ(t.size(), 86u);
        const std::string last = t.substr(t.size() - 5);
        EXPECT_TRUE(last == "\xA1 \xF1 \xA1" || last == "\xA1 \xF2 \xA1");
    }
    EXPECT_GT(rows, 0);
}

// The storey forces of the masonry building in kN: the weights, forces and
// the sum line carry the factor u, the levels do not. In t (worked by hand
// from the demo's storeys): Wi = 93.45 + 0.3 x 8 = 95.85 on each of three
// storeys, W = 287.55, sum Wi Hi = 95.85 (3 + 6 + 9) = 1725.30,
// Vt = 287.55 x 0.4 x 1 x 2.5 / 2 = 143.775, Ft = 0.0075 x 3 x Vt = 3.235,
// the top row (143.775 - 3.235) 862.65 / 1725.30 + 3.235 = 73.505.
TEST_F(AssessmentTest, TheStoreyForcesInKilonewtonsCarryTheUnitFactor) {
    Open("masonry", {"--storeys", "3", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,existing", "--option", "3.2=1"});
    common::Language.EnglishFlag = 1;
    const double u = model::Options.ForceUnitFactor;
    ASSERT_GT(u, 1.5);
    const std::vector<MasonryReportLine> lines = MasonryWallAssessmentLines(1);
    std::size_t title = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].Text.rfind("SEISMIC FORCES", 0) == 0) title = i;
    ASSERT_GT(title, 0u);
    EXPECT_EQ(lines[title].Text, "SEISMIC FORCES   (kN)");
    EXPECT_EQ(lines[title].Colour, 12);
    std::size_t units = 0;
    for (std::size_t i = title; i < lines.size() && units == 0; ++i)
        if (lines[i].Text.rfind("¡   no ¡", 0) == 0) units = i;
    ASSERT_GT(units, 0u);
    EXPECT_EQ(lines[units].Text, "¡   no ¡   m   ¡    kN   ¡    kN   ¡       ¡     kN   ¡      kNm   ¡   kN    ¡   kN    ¡");
    // The top row (storey 3): fields between the bars.
    std::vector<double> top;
    const std::string bar = "¡";
    const std::string& row = lines[units + 2].Text;
    for (std::size_t a = row.find(bar); a != std::string::npos;) {
        const std::size_t b = row.find(bar, a + bar.size());
        if (b == std::string::npos) break;
        top.push_back(std::atof(row.substr(a + bar.size(), b - a - bar.size()).c_str()));
        a = b;
    }
    ASSERT_EQ(top.size(), 9u) << row;
    EXPECT_EQ(top[0], 3);
    EXPECT_NEAR(top[1], 9.00, 1e-9);            // the level, unchanged
    EXPECT_NEAR(top[2], u * 93.45, 0.006);      // Wg
    EXPECT_NEAR(top[3], u * 8.00, 0.006);       // Wq
    EXPECT_NEAR(top[4], 0.30, 1e-9);            // n, unchanged
    EXPECT_NEAR(top[5], u * 95.85, 0.006);      // Wi
    EXPECT_NEAR(top[6], u * 862.65, 0.006);     // Wi Hi
    EXPECT_NEAR(top[7], u * 73.505, 0.01 * u);  // Vkx
    EXPECT_NEAR(top[8], u * 73.505, 0.01 * u);  // Vky
    // The sum line under the bottom frame: W, sum Wi Hi, Vtx, Vty.
    std::string sum;
    for (std::size_t i = units; i < lines.size() && sum.empty(); ++i)
        if (lines[i].Text.find("ä=") != std::string::npos) sum = lines[i].Text;
    ASSERT_FALSE(sum.empty());
    double w = 0, wh = 0, vx = 0, vy = 0;
    ASSERT_EQ(std::sscanf(sum.substr(sum.find("ä=") + std::string("ä=").size()).c_str(), "%lf %lf %lf %lf", &w, &wh, &vx, &vy), 4) << sum;
    EXPECT_NEAR(w, u * 287.55, 0.006);
    EXPECT_NEAR(wh, u * 1725.30, 0.006);
    EXPECT_NEAR(vx, u * 143.775, 0.006);
    EXPECT_NEAR(vy, u * 143.775, 0.006);
}

TEST_F(AssessmentTest, TheMixedBuildingInKilonewtonsMatchesItsGoldenFile) {
    Open("mixed", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--option", "3.2=1", "--code", "TBDY2018"});
    common::Language.EnglishFlag = 1;
    ASSERT_FALSE(model::BuildingClass.MasonryClass & 2);
    testing_support::ExpectGoldenFile(Golden("assessment_mixed_en.txt"), Text(MasonryWallAssessmentLines(0)));
}

TEST_F(AssessmentTest, TheStoreyForcesAddUpToTheBaseShearAndASymmetricStoreySplitsItByRigidity) {
    Open("masonry", {"--storeys", "3", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,existing"});
    ASSERT_TRUE(model::BuildingClass.MasonryClass & 2);
    MasonryWallAssessmentLines(0);
    const MasonryAssessmentState& a = MasonryAssessment;
    double fx = 0, W = 0;
    for (std::int32_t r = 1; r <= 3; ++r) {
        fx += a.StoreyForceX[static_cast<std::size_t>(r)];
        W += model::SeismicResults.WeightG[r] + Model.StoreyTable[r].LiveLoadFactor * model::SeismicResults.WeightQ[r];
    }
    // The zone path: Vt = W Ao I 2.5 / 2, the top force included at the top.
    EXPECT_NEAR(fx, W * Model.ZoneCoefficient * Model.ImportanceFactor * 2.5 / 2, 1e-3 * fx);
    // The mass centre on the rigidity centre: no torsion, the piers' shears
    // of a storey row add up to its storey shear.
    for (std::int32_t r = 1; r <= 3; ++r) {
        model::SeismicResults.MassCentreX[r] = MasonryReport.RigidityCentreX[static_cast<std::size_t>(r)];
        model::SeismicResults.MassCentreY[r] = MasonryReport.RigidityCentreY[static_cast<std::size_t>(r)];
    }
    PrepareMasonryStoreyWalls();
    MasonryWallAssessmentLines(0);
    for (std::int32_t r = 1; r <= 3; ++r) {
        double v = 0, sx = 0;
        for (std::int32_t j = r; j <= 3; ++j) v += MasonryAssessment.StoreyForceX[static_cast<std::size_t>(j)];
        for (std::int32_t w = 1; w <= MasonryPiers.MasonryWallCount; ++w)
            if (MasonryPiers.MasonryWallTable[static_cast<std::size_t>(w)].Storey == r)
                sx += MasonryAssessment.WallK[static_cast<std::size_t>(w)][5];
        EXPECT_NEAR(sx, v, 1e-6 * v) << r;
    }
}

TEST_F(AssessmentTest, ThePiersShortOfCapacityKeepTheEdgeConcreteTheyNeedAndTheVerdictsAreWrittenBack) {
    Open("masonry", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,existing"});
    const std::string gki = model::Paths.ProjectBasePath + ".GKI";
    testing_support::WriteFile(gki, std::string(static_cast<std::size_t>(97) * static_cast<std::size_t>(Model.BeamTotal), '\0'));
    rt::Open(model::CapacityBeamFileNo, gki, rt::OpenMode::Random, 97);
    for (const std::int32_t mode : {0, 2}) {
        SCOPED_TRACE(mode);
        PrepareMasonryStoreyWalls();
        MasonryWallAssessmentLines(mode);
        int needing = 0, shortPiers = 0;
        for (std::int32_t w = 1; w <= MasonryPiers.MasonryWallCount; ++w) {
            const MasonryWallSegment& p = MasonryPiers.MasonryWallTable[static_cast<std::size_t>(w)];
            if (p.TooShort) {
                ++shortPiers;
                EXPECT_EQ(p.MinBc, 0);
            }
            if (p.MinBc > 0) {
                ++needing;
                EXPECT_GE(p.MinBc, 5);
                EXPECT_GT(p.MinBc, p.Bc);
            }
            // The pier's verdict in the beam table, ".BEA" and, in the
            // risky-building report's mode, ".GKI" (the last pier of a wall
            // decides).
            const float code = Model.BeamTable[p.BeamNo].PerformanceCode;
            B bea;
            rt::Get(model::BeamFileNo, p.BeamNo, bea);
            EXPECT_EQ(bea.Get(B::MemberPerformance), code);
            model::BeamEndCapacityRecord g;
            rt::Get(model::CapacityBeamFileNo, p.BeamNo, g);
            EXPECT_EQ(g.Get(model::masonry_fields::CapacityPerformanceCode), mode == 2 ? code : 0);
        }
        EXPECT_GT(needing, 0);
        EXPECT_GT(shortPiers, 0);
    }
}

TEST_F(AssessmentTest, TheMinimumSizeCheckLeavesAPierExactlyAtTheLeastLengthIn) {
    Open("masonry", {"--storeys", "1", "--bays-x", "2", "--bays-y", "1"});
    ASSERT_EQ(model::NamedSettingValue("MasonryMinimumSizeCheck"), 1);
    const MinimumSegmentLengths l = MinimumSegmentLengthsOf(Model.ZoneCoefficient);
    // The first pier of a wall (no continuation) at the corner length, the
    // next one 1 cm below the pier length.
    std::int32_t first = 0, later = 0;
    for (std::int32_t w = 1; w <= MasonryPiers.MasonryWallCount; ++w) {
        MasonryWallSegment& p = MasonryPiers.MasonryWallTable[static_cast<std::size_t>(w)];
        if (p.ContinuationLink == 0 && first == 0) first = w, p.Lw = static_cast<float>(l.Corner);
        else if (p.ContinuationLink > 0 && later == 0) later = w, p.Lw = static_cast<float>(l.Pier - 1);
    }
    ASSERT_GT(first, 0);
    ASSERT_GT(later, 0);
    MasonryWallAssessmentLines(0);
    EXPECT_EQ(MasonryPiers.MasonryWallTable[static_cast<std::size_t>(first)].TooShort, 0);
    EXPECT_EQ(MasonryPiers.MasonryWallTable[static_cast<std::size_t>(later)].TooShort, 1);
    EXPECT_EQ(MasonryAssessment.WallK[static_cast<std::size_t>(later)][1], 0);
    EXPECT_EQ(MasonryAssessment.WallK[static_cast<std::size_t>(later)][2], 0);
}

// Only an assessment under the risky-building rules gives the building its
// risk class; the design path leaves the last verdict as it stands.
TEST_F(AssessmentTest, TheDesignPathLeavesTheBuildingRiskClassAlone) {
    Open("masonry", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,existing"});
    MasonryAssessment.BuildingRiskClass = 0;
    MasonryWallAssessmentLines(1);
    EXPECT_EQ(MasonryAssessment.BuildingRiskClass, 0);
}

TEST_F(AssessmentTest, TheRiskVerdictGoesIntoTheStoreyTableAndTheWallPanelRecord) {
    Open("masonry", {"--storeys", "3", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,risky", "--code", "TBDY2018"});
    ASSERT_TRUE(rt::Files.IsOpen(model::PanelRebarFileNo));
    // A masonry building alone: the storey rows carry their risk texts.
    model::BuildingClass.MasonryClass = 2;
    common::Language.EnglishFlag = 1;
    const std::vector<MasonryReportLine> lines = MasonryWallAssessmentLines(2);
    const std::string text = Text(lines);
    EXPECT_NE(text.find("ñ Risky story %100>%35"), std::string::npos);
    EXPECT_NE(text.find("Masonry building performance:(%100.0>%35)  Risky building including.   ñ"), std::string::npos);
    EXPECT_EQ(MasonryAssessment.BuildingRiskClass, 2);
    int failed = 0;
    for (std::int32_t w = 1; w <= MasonryPiers.MasonryWallCount; ++w)
        failed += MasonryPiers.MasonryWallTable[static_cast<std::size_t>(w)].CheckFailed;
    EXPECT_GT(failed, 0);
    for (std::int32_t d = 1; d <= 3; ++d) EXPECT_FLOAT_EQ(RiskyResults.StoreyRiskTable[7][d], 1.0f) << d;
    model::VerticalRebarRecord rec;
    rt::Get(model::PanelRebarFileNo, 1, rec);
    EXPECT_EQ(rec.Get(model::VerticalRebarRecord::RiskReportState), 2);
    // The critical storey: the largest ratio's, every storey being above the flagged one.
    EXPECT_EQ(rec.Get(model::masonry_fields::RiskCriticalStorey), 1);
    // Under the risky-building rules no pier keeps edge concrete.
    for (std::int32_t w = 1; w <= MasonryPiers.MasonryWallCount; ++w)
        EXPECT_EQ(MasonryPiers.MasonryWallTable[static_cast<std::size_t>(w)].Bc, 0);
}

// The storey verdict from storey sums set by hand on the demo's three
// storeys: ratios 2/10 = 0.2, 7/20 = 0.35 and 1/10 = 0.1 in X. Exactly 35 %
// makes storey 2 a risky storey but leaves the building out (class 1); the
// critical storey is the largest ratio's (2) while it is above the flagged
// storey and none is selected, else 1; mode 10 takes the selected one, 0
// included. The storey shears of the mixed table grow by Rx / Ra times the
// shares of each analysis row: Rx 4, Ra 1, share c + 10 r of row r, and rows
// 3 and 4 both of storey 3.
TEST_F(AssessmentTest, TheStoreyVerdictTakesTheExactLimitTheCriticalStoreyAndTheRowShears) {
    Open("masonry", {"--storeys", "3", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,risky", "--code", "TBDY2018"});
    ASSERT_TRUE(rt::Files.IsOpen(model::PanelRebarFileNo));
    common::Language.EnglishFlag = 1;
    model::BuildingClass.MasonryClass = 2;
    const struct {
        int mode, selected, flagged, critical;
    } cases[] = {{2, 0, 0, 2}, {2, 0, 2, 1}, {2, 3, 0, 1}, {10, 0, 0, 0}, {10, 3, 0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.selected) + " " + std::to_string(c.flagged));
        RiskyResults = RiskyResultState{};
        MasonryAssessment.Ra = 1;
        Model.BehaviourFactorX = 4;
        Model.Setting7_4 = c.selected;
        MasonryReport.MasonryShareStorey = c.flagged;
        common::NumberText.SeismicStoreyCount = 4;
        for (int r = 1; r <= 4; ++r) {
            common::NumberText.SeismicRowStorey[r] = static_cast<std::int16_t>(r < 4 ? r : 3);
            MasonryReport.StoreyMasonryWallCount[static_cast<std::size_t>(r)] = 1;
            for (int k = 1; k <= 4; ++k) model::BuildingClass.StoreyShearSums[k][r] = static_cast<float>(k + 10 * r);
        }
        const double sums[4][2] = {{0, 0}, {10, 2}, {20, 7}, {10, 1}};
        for (int d = 1; d <= 3; ++d) {
            auto& row = MasonryReport.StoreyShearSums[static_cast<std::size_t>(d)];
            row = {};
            row[3] = sums[d][0], row[5] = sums[d][1];
        }
        masonry_assessment::Run run;
        run.Mode = c.mode, run.Code = 6, run.Risk = true, run.Existing = true;
        masonry_assessment::StoreyRiskVerdict(run);
        const std::string text = Text(run.Out);
        EXPECT_NE(text.find("ò Without risk %20<%35"), std::string::npos);
        EXPECT_NE(text.find("ñ Risky story %35>%35"), std::string::npos);
        EXPECT_NE(text.find("ò Without risk %10<%35"), std::string::npos);
        EXPECT_NE(text.find("Masonry building performance:(%35.0<%35)  Risky building not including  ò"), std::string::npos);
        EXPECT_EQ(MasonryAssessment.BuildingRiskClass, 1);
        EXPECT_FLOAT_EQ(RiskyResults.StoreyRiskTable[7][2], 0.35f);
        model::VerticalRebarRecord rec;
        rt::Get(model::PanelRebarFileNo, 1, rec);
        EXPECT_EQ(rec.Get(model::masonry_fields::RiskCriticalStorey), c.critical);
        EXPECT_EQ(rec.Get(model::VerticalRebarRecord::RiskReportState), 1);
        // 4 (k + 10 r): storey 1 takes row 1, storey 3 rows 3 and 4.
        for (int k = 1; k <= 4; ++k) {
            EXPECT_FLOAT_EQ(RiskyResults.StoreyRiskTable[k][1], 4.0f * (k + 10)) << k;
            EXPECT_FLOAT_EQ(RiskyResults.StoreyRiskTable[k][2], 4.0f * (k + 20)) << k;
            EXPECT_FLOAT_EQ(RiskyResults.StoreyRiskTable[k][3], 4.0f * (k + 30) + 4.0f * (k + 40)) << k;
        }
    }
}

TEST_F(AssessmentTest, TheLegendListsTheMasonryStrengthsWithTheKnowledgeFactorOfAnExistingBuilding) {
    Open("masonry", {"--storeys", "1", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,existing"});
    common::Language.EnglishFlag = 1;
    struct Case {
        float factor;
        const char* strengths;
    } cases[] = {{1.0f, "fem=20.00 (E2),  fem=12.00 (E4)"}, {0.8f, "fem=0.80 · 20.00 (E2),  fem=0.80 · 12.00 (E4)"}};
    for (const Case& c : cases) {
        Model.Setting7_7 = c.factor;
        PrepareMasonryStoreyWalls();
        const std::string text = Text(MasonryWallAssessmentLines(0));
        EXPECT_NE(text.find(std::string("Wall slenderness allowable stress    : ") + c.strengths + "\r\n"), std::string::npos)
            << c.factor;
        // The stone class (kind 8) is not listed; the brick's own cracking stress is.
        EXPECT_NE(text.find("Masonry wall crack allowable stress  : Ôo=1.20 (E4)"), std::string::npos);
        EXPECT_NE(text.find("Shear strength of concrete           : fctd="), std::string::npos);
    }
}


// A brick building on a site of low seismicity: its storeys fall short in
// different shares, so the storey rows take each of their three texts (no
// wall short, short below 35 %, short above it) and the building is risky
// from its worst storey.
TEST_F(AssessmentTest, TheBrickBuildingsStoreysTakeEachRiskText) {
    for (const int english : {0, 1}) {
        rt::Files.CloseAll();
        Open("brick,risky", {"--storeys", "4", "--bays-x", "2", "--bays-y", "1", "--code", "TBDY2018"});
        ASSERT_TRUE(model::BuildingClass.MasonryClass & 2);
        ASSERT_FALSE(model::BuildingClass.MasonryClass & 1);
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        const std::string text = Text(MasonryWallAssessmentLines(2));
        testing_support::ExpectGoldenFile(Golden(english ? "assessment_brick_risk_en.txt" : "assessment_brick_risk_tr.txt"), text);
        if (english == 0) continue;
        EXPECT_NE(text.find("ñ Risky story %51>%35"), std::string::npos);
        EXPECT_NE(text.find("ò Without risk %17<%35"), std::string::npos);
        EXPECT_NE(text.find("ò Limited Damage"), std::string::npos);
        EXPECT_EQ(MasonryAssessment.BuildingRiskClass, 2);
        // Each storey's ratio is the larger of its two directions: nothing short in X.
        for (std::int32_t d = 1; d <= 4; ++d) EXPECT_FLOAT_EQ(RiskyResults.StoreyRiskTable[7][d], 0.0f) << d;
        EXPECT_NEAR(RiskyResults.StoreyRiskTable[8][1], 13.02 / 25.46, 1e-3);
        EXPECT_NEAR(RiskyResults.StoreyRiskTable[8][2], 3.80 / 22.99, 1e-3);
        EXPECT_FLOAT_EQ(RiskyResults.StoreyRiskTable[8][3], 0.0f);
    }
}


// The Hd/t limit reduction table: under codes 6 and 8 each storey whose bit
// the mask sets reads 0.55, the others 1.00, from the top storey down; no
// table without a marked storey or under another code.
TEST_F(AssessmentTest, TheDiaphragmReductionTableMarksTheMaskedStoreys) {
    Open("masonry", {"--storeys", "3", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,existing"});
    common::Language.EnglishFlag = 1;
    const struct {
        int code, mask;
        std::vector<std::string> factors;  // storeys 3, 2, 1
    } cases[] = {
        {6, 0b101, {"0.55", "1.00", "0.55"}},
        {8, 0b010, {"1.00", "0.55", "1.00"}},
        {6, 0, {}},
        {5, 0b111, {}},
    };
    for (const auto& c : cases) {
        masonry_assessment::Run run;
        run.Code = c.code;
        run.DiaphragmMask = c.mask;
        masonry_assessment::DiaphragmReductionTable(run);
        if (c.factors.empty()) {
            EXPECT_TRUE(run.Out.empty()) << c.code << " " << c.mask;
            continue;
        }
        ASSERT_EQ(run.Out.size(), 4 + c.factors.size() + 2) << c.code;
        EXPECT_EQ(run.Out[0].Text, "  Hd/t limit value reduction factor depending on diaphragm rigidity in masonry structure");
        for (std::size_t k = 0; k < c.factors.size(); ++k) {
            const std::string& line = run.Out[4 + k].Text;
            EXPECT_NE(line.find(std::to_string(3 - k)), std::string::npos) << line;
            EXPECT_NE(line.find(c.factors[k]), std::string::npos) << line;
        }
    }
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

std::vector<std::string> Texts(const std::vector<MasonryReportLine>& lines) {
    std::vector<std::string> t;
    for (const MasonryReportLine& l : lines) t.push_back(l.Text);
    return t;
}

// The Hd/t limit of the axial check: bit s - 1 of the project's storey
// mask (header 12.8) takes 0.55 of storey s's limit, that storey alone.
TEST_F(AssessmentTest, TheStoreyMaskReducesTheSlendernessLimitOfItsOwnStoreyOnly) {
    for (const int mask : {0, 2}) {
        rt::Files.CloseAll();
        Open("masonry", {"--storeys", "3", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,risky", "--code",
                         "TBDY2018", "--header", "12.8=" + std::to_string(mask)});
        common::Language.EnglishFlag = 1;
        ASSERT_EQ(model::DiaphragmReductionMask(Model), mask);
        // The demo's Sd1 lies at or above 0.4, so the limit is 16, or 11 on
        // the top storey of three above ground; mask 2 (bit 1) gives
        // storey 2 16 * 0.55 = 8.8, printed with no decimals as "  9".
        ASSERT_GE(static_cast<float>(model::GroundMotionSpectraOf(Model).Sd1[2]), 0.4f);
        const std::vector<std::string> t = Texts(MasonryWallAssessmentLines(2));
        std::size_t row = 0;
        while (row < t.size() && t[row].find("Hd/t <Nlimit") == std::string::npos) ++row;
        ASSERT_LT(row, t.size());
        int seen[4] = {0, 0, 0, 0};
        for (row += 2; row < t.size() && t[row].rfind("¡P", 0) == 0; ++row) {
            const std::string& line = t[row];
            std::vector<std::string> cells;
            for (std::size_t a = 0, b; (b = line.find("¡", a + 1)) != std::string::npos; a = b) cells.push_back(line.substr(a + 1, b - a - 1));
            ASSERT_GE(cells.size(), 8u) << line;
            const std::size_t w = cells[0].find('W');
            ASSERT_NE(w, std::string::npos) << line;
            const int storey = cells[0][w + 1] - '0';  // W<storey><nn>
            ASSERT_TRUE(storey >= 1 && storey <= 3) << line;
            ++seen[storey];
            const double limit = storey == 1 ? 16 : storey == 3 ? 11 : mask == 2 ? 8.8 : 16;
            const char* limitText = limit == 16 ? " 16" : limit == 11 ? " 11" : "  9";
            const std::string& cell = cells[3];  // Hd/t(5) + sign(2) + limit(3) + mark(2)
            ASSERT_EQ(cell.size(), 12u) << line;
            const bool slender = std::stod(cell.substr(0, 5)) > limit;
            EXPECT_EQ(cell.substr(5), std::string(slender ? " >" : " <") + limitText + (slender ? " ñ" : " ò")) << line;
            if (slender) {
                EXPECT_EQ(cells[7], " ñ ") << line;
            }
            // Every storey-2 wall is at least 10.8 slender: over 8.8.
            if (storey == 2 && mask == 2) {
                EXPECT_TRUE(slender) << line;
            }
        }
        EXPECT_GT(seen[1], 0);
        EXPECT_GT(seen[2], 0);
        EXPECT_GT(seen[3], 0);
    }
}

}  // namespace
}  // namespace virmon
