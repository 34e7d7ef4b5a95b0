// The first sections of the pier-based masonry analysis on the demo's
// masonry building: the opening notes and the Hd/t reduction table, and the
// pier shear rigidity centre with its slenderness factors, storey sums and
// rigidity centres; the sequence as the panel design chapter runs it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../golden_files.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/column_wall/panel_design.h"
#include "dralip/chapters/masonry/masonry_report.h"
#include "dralip/chapters/masonry/masonry_values.h"
#include "dralip/chapters/masonry/pier_table.h"
#include "dralip/chapters/masonry/wall_assessment.h"
#include "dralip/engine/page_header.h"
#include "engineering/masonry/masonry_wall_values.h"
#include "masonry_fixture.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"

namespace dralip::test {
namespace {

namespace mr = dralip::masonry;
using model::Model;

// Ca below the new spectrum (codes 6, 8 and 9); under it the stepped factor
// of lambda, reduced for a wall restrained on both sides, and the eta table
// with the elastic analysis. Code 9 is of the new spectrum in print; the
// viewer keeps Ca there.
TEST(PierSlenderness, FactorsOfTheHandWorkedCases) {
    using engineering::masonry::PrintedSlendernessRules;
    using engineering::masonry::SlenderFactor;
    using engineering::masonry::ViewerSlendernessRules;
    const struct {
        int code, elastic;
        double lambda;
        bool restrained;
        double factor;
    } cases[] = {
        {5, 0, 6, false, 1.0},   {5, 0, 15, false, 1 - 0.49 * 9 / 18}, {5, 0, 30, false, 0.51},
        {6, 0, 16, false, 0.0},  {6, 0, 16, true, 0.7},                {8, 0, 10, false, 0.8},
        {6, 1, 6, false, 1.0},   {6, 1, 24, false, 0.51},              {6, 1, 9, false, 0.95 + 1 * (0.89 - 0.95) / 2},
        {9, 0, 16, true, 0.7},   {9, 1, 9, false, 0.92},               {7, 0, 15, false, 0.755},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(SlenderFactor(c.code, c.elastic == 1, c.lambda, c.restrained, PrintedSlendernessRules), c.factor, 1e-9)
            << c.code << " " << c.elastic << " " << c.lambda;
    EXPECT_NEAR(SlenderFactor(5, false, 15, false, PrintedSlendernessRules), 0.755, 1e-9);
    // lambda 16 under code 9: 0.7 with both restraints in print (16 x 0.75 =
    // 12), Ca = 1 - 0.49 x 10/18 = 0.72778 on screen.
    EXPECT_NEAR(SlenderFactor(9, false, 16, true, ViewerSlendernessRules), 1 - 0.49 * 10 / 18, 1e-9);
}

TEST(JacketLayers, AddsTheTwoFaces) {
    EXPECT_EQ(mr::JacketLayers(1005), 15);
    EXPECT_EQ(mr::JacketLayers(-1206), 18);
    EXPECT_EQ(mr::JacketLayers(0), 0);
}

class WallAssessmentTest : public MasonryFixture {
protected:
    std::string Sections() {
        return PrintText([] {
            mr::PrepareMasonryStoreyWalls();
            mr::PrintMasonryOpeningNotes();
            mr::PrintPierRigidityCentre();
        });
    }
};

// Per storey row: the table, its sums and Xr = sum Ky.X / sum Ky.
TEST_F(WallAssessmentTest, RigidityCentreOfEveryStoreyRow) {
    const std::string text = Sections();
    EXPECT_EQ(Count(text, "YIĞMA DUVARLARIN KAYMA RİJİTLİK MERKEZİ"), 1);
    const mr::MasonryReportState& s = mr::Masonry;
    int rows = 0;
    for (std::int32_t r = 1; r <= 99; ++r) {
        if (s.StoreyMasonryWallCount[r] == 0) continue;
        ++rows;
        double kx = 0, ky = 0, kyx = 0;
        for (std::int32_t j = 1; j <= s.MasonryPierCount; ++j)
            if (s.MasonryPiers[j].PierStorey == r) {
                kx += s.PierStiffnessTable[j][1];
                ky += s.PierStiffnessTable[j][2];
                kyx += s.PierStiffnessTable[j][2] * s.PierStiffnessTable[j][3];
            }
        ASSERT_GT(ky, 0) << r;
        EXPECT_NEAR(s.SumKx[r], kx, 1e-9 * std::max(1.0, kx));
        EXPECT_NEAR(s.StoreyRigidityCentreX[r], kyx / ky, 1e-6) << r;
        EXPECT_EQ(Count(text, std::to_string(r) + ". kat kayma rijitlik merkezi"), 1) << r;
    }
    EXPECT_GT(rows, 0);
    EXPECT_EQ(Count(text, "   Kat toplamı"), rows);
}

// The storey wall lengths are the sums of cos and sin of each pier's angle
// times its length (m), and a second run of the report in the same print
// job (the column chapters and the risk chapter both run it) sums them
// afresh: the same lengths, the same printed length ratios under TDY2007.
TEST_F(WallAssessmentTest, SecondRunSumsTheWallLengthsAfresh) {
    common::Materials.SeismicCodeIndex = 5;
    const auto run = [] {
        PrintPageHeader(0);
        mr::RunMasonryReport(2, 10);
    };
    const std::string first = PrintText(run);
    const mr::MasonryReportState& s = mr::Masonry;
    int rows = 0;
    for (std::int32_t r = 1; r <= 99; ++r) {
        if (s.StoreyMasonryWallCount[r] == 0) continue;
        double lx = 0, ly = 0;
        for (std::int32_t j = 1; j <= s.MasonryPierCount; ++j)
            if (s.MasonryPiers[j].PierStorey == r) {
                double c = std::cos(s.MasonryPiers[j].WallAngle), sn = std::sin(s.MasonryPiers[j].WallAngle);
                if (std::fabs(c) < 1e-7) c = 0;
                if (std::fabs(sn) < 1e-7) sn = 0;
                lx += c * s.MasonryPiers[j].PierLength / 100;
                ly += sn * s.MasonryPiers[j].PierLength / 100;
            }
        ASSERT_GT(lx + ly, 0) << r;
        EXPECT_NEAR(s.StoreyWallLengthSums[1][r], lx, 1e-9) << r;
        EXPECT_NEAR(s.StoreyWallLengthSums[2][r], ly, 1e-9) << r;
        ++rows;
    }
    ASSERT_GT(rows, 0);
    const auto lx1 = s.StoreyWallLengthSums[1][1], ly1 = s.StoreyWallLengthSums[2][1];
    const std::string second = PrintText(run);
    EXPECT_DOUBLE_EQ(s.StoreyWallLengthSums[1][1], lx1);
    EXPECT_DOUBLE_EQ(s.StoreyWallLengthSums[2][1], ly1);
    const auto ratioLines = [](const std::string& text) {
        std::string out;
        for (const std::string& line : Lines(text))
            if (line.find("äLx/Akat=") != std::string::npos) out += line + "\n";
        return out;
    };
    EXPECT_NE(ratioLines(first), "");
    EXPECT_EQ(ratioLines(first), ratioLines(second));
}

// A storey row whose piers all run along X has no rigidity along Y: Xr
// prints "-" and is kept as 0.
TEST_F(WallAssessmentTest, NoRigidityInADirectionPrintsADash) {
    mr::PrepareMasonryStoreyWalls();
    mr::MasonryReportState& s = mr::Masonry;
    for (std::int32_t j = 1; j <= s.MasonryPierCount; ++j) s.MasonryPiers[j].WallAngle = 0;
    const std::string text = PrintText([] {
        mr::PrintMasonryOpeningNotes();
        mr::PrintPierRigidityCentre();
    });
    EXPECT_GT(Count(text, "Xr=äKy·X/äKy=      -m"), 0);
    EXPECT_EQ(s.StoreyRigidityCentreX[1], 0);
}

// The minimum size check: a pier 90 cm long that continues another wall
// passes under Ao 0.25 (Lmin2 80) and is left out under Ao 0.3 (100).
TEST_F(WallAssessmentTest, MinimumSizeCheckFollowsAo) {
    const struct {
        float ao;
        std::uint8_t excluded;
    } cases[] = {{0.25f, 0}, {0.3f, 1}};
    for (const auto& c : cases) {
        Model.ZoneCoefficient = c.ao;
        mr::PrepareMasonryStoreyWalls();
        mr::MasonryPierRecord& p = mr::Masonry.MasonryPiers[1];
        p.PierLength = 90;
        p.LinkedPier = 2;
        PrintText([] {
            mr::PrintMasonryOpeningNotes();
            mr::PrintPierRigidityCentre();
        });
        EXPECT_EQ(mr::Masonry.MasonryPiers[1].PierExcluded, c.excluded) << c.ao;
        if (c.excluded) {
            EXPECT_EQ(mr::Masonry.PierStiffnessTable[1][1], 0);
            EXPECT_EQ(mr::Masonry.PierStiffnessTable[1][2], 0);
        }
    }
}

// The Hd/t reduction table under the new spectrum: storeys from the top
// down, 0.55 where the diaphragm mask has the storey's bit.
TEST_F(WallAssessmentTest, DiaphragmReductionTable) {
    Model.StoreyCount = 4;
    const std::string text = PrintText([] { mr::PrintDiaphragmReductionTable(5); });
    const std::size_t at = text.find("Hd/t sınır değer azaltma çarpanı");
    ASSERT_NE(at, std::string::npos);
    const std::string table = text.substr(at);
    const std::size_t s4 = table.find("¡   4 ¡"), s3 = table.find("¡   3 ¡"), s2 = table.find("¡   2 ¡"), s1 = table.find("¡   1 ¡");
    ASSERT_TRUE(s4 < s3 && s3 < s2 && s2 < s1 && s1 != std::string::npos) << table;
    EXPECT_NE(table.substr(s4, 30).find("1.00"), std::string::npos);
    EXPECT_NE(table.substr(s3, 30).find("0.55"), std::string::npos);
    EXPECT_NE(table.substr(s2, 30).find("1.00"), std::string::npos);
    EXPECT_NE(table.substr(s1, 30).find("0.55"), std::string::npos);
}

// The panel design chapter runs the sequence first for a new masonry
// building, not for an existing one.
TEST_F(WallAssessmentTest, PanelDesignRunsTheMasonryReport) {
    ASSERT_GT(mr::BuildingKindFlags(), 0);
    EXPECT_EQ(Count(PrintText(column_wall::PrintPanelDesign), "YIĞMA DUVARLARIN KAYMA RİJİTLİK MERKEZİ"), 1);
    Model.OptionBit1 = 1;
    EXPECT_EQ(Count(PrintText(column_wall::PrintPanelDesign), "YIĞMA DUVARLARIN KAYMA RİJİTLİK MERKEZİ"), 0);
    Model.OptionBit1 = 0;
}

// The sections printed under TBDY2018 and TDY2007, text and page files.
TEST_F(WallAssessmentTest, GoldenFiles) {
    const struct {
        int code;
        int english;
        const char* name;
    } cases[] = {{6, 1, "masonry_tbdy_en"}, {5, 0, "masonry_tdy_tr"}};
    for (const auto& c : cases) {
        common::Materials.SeismicCodeIndex = c.code;
        common::Language.EnglishFlag = c.english;
        const auto run = [] {
            PrintPageHeader(0);
            mr::RunMasonryReport(2, 10);
        };
        const std::string prn = dir.File(std::string(c.name) + ".PRN"), gpr = dir.File(std::string(c.name) + ".GPR");
        testing_support::WriteFile(prn, PrintText(run));
        ExpectGoldenFile(prn, "masonry", std::string(c.name) + ".PRN");
        testing_support::WriteFile(gpr, PrintGraphic(run));
        ExpectGoldenFile(gpr, "masonry", std::string(c.name) + ".GPR");
    }
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The goldens of the other demo variants: the existing masonry building
// assessed by the risky-building rules, and the mixed building.
struct VariantGolden {
    const char* kind;
    int code;
    int english;
    const char* name;
};

class MasonryVariantTest : public MasonryFixture, public ::testing::WithParamInterface<VariantGolden> {
protected:
    std::string Kind() const override { return GetParam().kind; }
};

TEST_P(MasonryVariantTest, GoldenFiles) {
    const VariantGolden& c = GetParam();
    common::Materials.SeismicCodeIndex = c.code;
    common::Language.EnglishFlag = c.english;
    const auto run = [] {
        PrintPageHeader(0);
        mr::RunMasonryReport(2, 10);
    };
    const std::string prn = dir.File(std::string(c.name) + ".PRN"), gpr = dir.File(std::string(c.name) + ".GPR");
    testing_support::WriteFile(prn, PrintText(run));
    ExpectGoldenFile(prn, "masonry", std::string(c.name) + ".PRN");
    testing_support::WriteFile(gpr, PrintGraphic(run));
    ExpectGoldenFile(gpr, "masonry", std::string(c.name) + ".GPR");
}

INSTANTIATE_TEST_SUITE_P(Variants, MasonryVariantTest,
                         ::testing::Values(VariantGolden{"masonry,risky", 6, 0, "masonry_risky_tbdy_tr"},
                                           VariantGolden{"masonry,risky", 5, 1, "masonry_risky_tdy_en"},
                                           VariantGolden{"mixed", 6, 1, "mixed_tbdy_en"}, VariantGolden{"mixed", 5, 0, "mixed_tdy_tr"},
                                           VariantGolden{"mixed,risky", 6, 0, "mixed_risky_tbdy_tr"},
                                           VariantGolden{"masonry,piers,kn", 5, 0, "masonry_piers_kn_tdy_tr"},
                                           VariantGolden{"masonry,piers", 6, 1, "masonry_piers_tbdy_en"}));

// The demo's masonry options: pier heights from the openings (a pier takes
// the height of the opening after it, lowered to the next one's), the
// factor 1.2 on the area of a pier that meets another member at a wall end,
// and the 1 m rule that raises a low pier beside openings to its wall's
// height times its length over its length with half of each opening beside
// it (at most 1 m); forces in kN.
class MasonryPierOptionsTest : public MasonryFixture {
protected:
    std::string Kind() const override { return "masonry,piers,kn"; }
};

TEST_F(MasonryPierOptionsTest, HeightsJunctionFactorAndLowPiers) {
    ASSERT_EQ(mr::MasonryOptionBits() & 14, 14);
    ASSERT_NE(model::Options.ForceUnitFactor, 1.0);
    common::Materials.SeismicCodeIndex = 5;
    const std::string text = PrintText([] {
        PrintPageHeader(0);
        mr::RunMasonryReport(2, 10);
    });
    const mr::MasonryReportState& s = mr::Masonry;
    int fromOpenings = 0, raised = 0, junctions = 0;
    for (std::int32_t j = 1; j <= s.MasonryPierCount; ++j) {
        const mr::MasonryPierRecord& p = s.MasonryPiers[j];
        if (p.PierHeight != std::lround(p.WallHeight)) ++fromOpenings;
        const double w = (static_cast<double>(p.LeftGap) + p.RightGap) / 2 + p.PierLength;
        if (w > 0 && p.PierHeight <= 100 && (p.LeftGap > 0 || p.RightGap > 0)) {
            // No pier beside openings stays below the 1 m rule's height.
            EXPECT_GE(p.PierHeight + 0.5, std::min(100.0, p.WallHeight * p.PierLength / w)) << j;
            if (p.PierHeight == std::lround(std::min(100.0, p.WallHeight * p.PierLength / w))) ++raised;
        }
        if (p.PierEnds != 0) {
            ++junctions;
            // K = 100 A / H with A raised by 1.2 under TDY2007.
            const double A = 1.2 * (p.WallThickness + 5.0 * p.JacketThickness) * p.PierLength / 10000;
            const double K = p.PierExcluded == 1 ? 0 : 100 * A / p.PierHeight;
            double c = std::cos(p.WallAngle), sn = std::sin(p.WallAngle);
            if (std::fabs(c) < 1e-7) c = 0;
            if (std::fabs(sn) < 1e-7) sn = 0;
            EXPECT_NEAR(s.PierStiffnessTable[j][1], c * K, 1e-9) << j;
            EXPECT_NEAR(s.PierStiffnessTable[j][2], sn * K, 1e-9) << j;
        }
    }
    EXPECT_GT(fromOpenings, 0);
    EXPECT_GT(raised, 0);
    EXPECT_GT(junctions, 0);
    EXPECT_GT(Count(text, " : k=1.2"), 0);
    EXPECT_GT(Count(text, "ÚÄÄÄ¿ 1.2¡"), 0);
    EXPECT_EQ(Count(text, "1m den küçük boşluk kenarındaki rijitlik, tam dolu duvar rijitliğini geçemez"), 1);
    EXPECT_GT(Count(text, "DEPREM KUVVETİ   (kN)"), 0);
}

}  // namespace
}  // namespace dralip::test
