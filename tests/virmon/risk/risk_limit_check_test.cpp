// The limit check table of the risky-building report: its rows worked by
// hand (m over and under its limit, the participation text, the blanked m
// cell of the 2013 second pass, a member without section), the wall limits
// of a row with the participation rule, the printed wall tables, and the
// closing that removes only what the table wrote.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "engineering/risk/wall_panel_shear.h"
#include "model/project/project_model.h"
#include "virmon/risk/risky_building_check_table.h"
#include "virmon/risk/risky_building_checks.h"
#include "virmon/risk/risky_building_report.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {
namespace {

class RiskCheckTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        RiskyReport = RiskyReportState{};
        RiskCheckTable = RiskCheckTableState{};
        common::Language = common::LanguageState{};
        RiskyReport.RiskRuleYear = 2013;
        RiskyReport.RiskCheckPass = 1;
        row.Member = "¡S101   ";
        row.Row = 2;
        row.Values.N = 100;
        row.Values.Ve = 10;
        row.Values.Vr = 20;
        row.Class = 2;
        row.Values.Nu = 0.25;
        row.Values.Tau = 0.5;
        row.Values.Moment = 6;
        row.Values.Capacity = 2;
        row.Values.M = 3;
        row.Values.Limits = {2.5, 0.01};
        row.Values.Drift = 0.004;
    }
    void TearDown() override {
        RiskyReport = RiskyReportState{};
        RiskCheckTable = RiskCheckTableState{};
        common::Language = common::LanguageState{};
    }
    RiskyReportInputs in;
    RiskRow row;
};

TEST_F(RiskCheckTableTest, ARowOverItsMomentLimitAndUnderItsDriftLimit) {
    const std::string s = RiskRowText(row, in);
    EXPECT_EQ(s.size(), 112u);
    EXPECT_EQ(s,
              "¡S101   ¡+X¡  100.00¡10.00/20.00=0.50    ¡B¡   0.250 ¡    0.500 ¡6.00/2.00=3.00      > 2.50 ñ¡0.004<0.0100    ò¡");
    // Exactly at the limits is over them.
    row.Values.M = 2.5;
    row.Values.Drift = 0.01;
    const std::string at = RiskRowText(row, in);
    EXPECT_NE(at.find("=2.50      > 2.50 ñ"), std::string::npos) << at;
    EXPECT_NE(at.find("¡0.01>0.0100     ñ¡"), std::string::npos) << at;
}

TEST_F(RiskCheckTableTest, SpecialMomentCells) {
    row.Values.Limits.MomentLimit = 100.0;
    std::string s = RiskRowText(row, in);
    EXPECT_NE(s.find("¡ às > 0.5, (ë/h) <0.0075   ò¡"), std::string::npos) << s;
    RiskyReport.RiskRuleYear = 2019;
    s = RiskRowText(row, in);
    EXPECT_NE(s.find("¡ às > 0.4, (ë/h) <0.0075   ò¡"), std::string::npos) << s;
    // The 2013 second pass blanks every m cell.
    RiskyReport.RiskRuleYear = 2013;
    RiskyReport.RiskCheckPass = 2;
    row.Values.Limits.MomentLimit = 2.5;
    s = RiskRowText(row, in);
    EXPECT_NE(s.find("¡" + std::string(13, ' ') + "Ä" + std::string(14, ' ') + "¡"), std::string::npos) << s;
    EXPECT_EQ(s.size(), 112u);
}

TEST_F(RiskCheckTableTest, AMemberWithoutSectionShowsDashesAndNoMarks) {
    row.Values.Defined = false;
    const std::string s = RiskRowText(row, in);
    EXPECT_EQ(s.size(), 112u);
    EXPECT_NE(s.find("¡       - ¡        - ¡"), std::string::npos) << s;
    EXPECT_EQ(s.find("ñ"), std::string::npos);
    EXPECT_EQ(s.find("ò"), std::string::npos);
}

TEST_F(RiskCheckTableTest, TheTitlesAndTheHeading) {
    ReportLineList lines;
    common::Language.EnglishFlag = 1;
    RiskyReport.RiskRuleYear = 2013;
    RiskyReport.RiskCheckPass = 2;
    RiskyReport.LargestDriftStorey = 3;
    RiskyReport.LargestDrift = 0.0123456f;
    OpenRiskCheckTable(lines, in);
    ASSERT_EQ(lines.lines.size(), 5u);
    EXPECT_EQ(lines.lines[0].first, "LARGEST STOREY DRIFT COLUMN and SHEAR WALL RISKY LIMITATION CHECK   ( 3. story  ë/h=0.012346)");
    EXPECT_EQ(lines.lines[0].second, 12);
    EXPECT_EQ(lines.lines[1].first, "The story drift limit values are checked just in Largest story drift.");
    for (std::size_t k = 2; k < 5; ++k) EXPECT_EQ(lines.lines[k].first.size(), 112u) << k;
    lines.Clear();
    RiskyReport.RiskRuleYear = 2019;
    RiskyReport.CheckedStorey = 4;
    common::Language.EnglishFlag = 0;
    OpenRiskCheckTable(lines, in);
    EXPECT_EQ(lines.lines[0].first, "4. KAT, KOLON ve PERDELERİN RİSK SINIR KONTROLU");
    EXPECT_EQ(lines.lines.size(), 4u);
}

TEST_F(RiskCheckTableTest, TheClosingRemovesOnlyWhatTheTableWrote) {
    ReportLineList lines;
    lines.AddItem("a line of an earlier section");
    CloseRiskCheckTable(lines);  // no table opened: the line stays, nothing is added
    ASSERT_EQ(lines.lines.size(), 1u);
    EXPECT_EQ(lines.lines[0].first, "a line of an earlier section");

    OpenRiskCheckTable(lines, in);
    const std::size_t opened = lines.lines.size();
    CloseRiskCheckTable(lines);  // a table without members: its rule under the heading becomes the bottom rule
    ASSERT_EQ(lines.lines.size(), opened + 1);
    EXPECT_EQ(lines.lines[opened - 1].first, RiskBottomRule());
    EXPECT_EQ(lines.lines[opened].first, "");
    EXPECT_EQ(lines.lines[0].first, "a line of an earlier section");
}

TEST_F(RiskCheckTableTest, JacketNotesAndDetailParts) {
    common::Language.EnglishFlag = 1;
    const std::string note = RiskNoteRow("¡S101   ", 1, "Due to the article, jacketed column reinforcements will be neglected.");
    EXPECT_EQ(note.size(), 112u);
    EXPECT_EQ(note.substr(0, 14), "¡S101   ¡-X¡  ");
    EXPECT_EQ(note.back(), '\xA1');
    EXPECT_EQ(RiskPairBarText(4, 16, 0, 12), "2×4\xF8" "16");
    EXPECT_EQ(RiskPairBarText(4, 16, 2, 12), "2×4\xF8" "16 + 2×2\xF8" "12");
    const std::string middle = RiskDetailMiddle(4, 3, 2.01, 1.5, true, 2.5);
    EXPECT_EQ(middle, " X tie: 4¡  Y tie: 3¡Ash= 2.01/ 1.50 Hw/Lw= 2.50 ¡");
    EXPECT_EQ(RiskDetailMiddle(2, 2, 1, 1, false, 0).size(), middle.size());
}

TEST(WallPanelShear, SizesLegsAndFactorsWorkedByHand) {
    const auto Capacity = [](double bx, double by, double ac, double phi, double s, double s2, double fct, double fyw, double level) {
        return engineering::risk::WallPanelShearCapacity(bx, by, ac, phi, s, s2, fct, fyw, level,
                                                         engineering::risk::ViewerWallPanelShearRules);
    };
    double bx = 0, by = 0;
    std::int32_t orientation = 0;
    PanelPlanSize(2003, 25, 4.0, 0.15, 0.10, bx, by, orientation);
    EXPECT_NEAR(bx, 425, 1e-9);
    EXPECT_EQ(by, 25);
    EXPECT_EQ(orientation, 1);
    PanelPlanSize(1003, 25, 4.0, 0.15, 0.10, bx, by, orientation);
    EXPECT_EQ(bx, 25);
    EXPECT_NEAR(by, 425, 1e-9);
    EXPECT_EQ(orientation, 2);
    // bx 25, by 300, phi 8: legs Y 2, legs X Int(300 / 20) + 1 = 16; and the other way round.
    engineering::risk::WallPanelShear w = Capacity(25, 300, 7500, 8, 20, 0, 17.5, 4200, 1.0);
    EXPECT_EQ(w.LegsY, 2);
    EXPECT_EQ(w.LegsX, 16);
    EXPECT_NEAR(w.AshX, 16 * 0.00785 * 64, 1e-12);
    // Vc = 0.65 17.5 7500 / 1000 = 85.3125; VsX = AshX 25 4200 / 20 / 1000.
    EXPECT_NEAR(w.VrX, 85.3125 + w.AshX * 25 * 4200 / 20 / 1000, 1e-9);
    w = Capacity(300, 25, 7500, 8, 20, 0, 17.5, 4200, 0.9);
    EXPECT_EQ(w.LegsX, 2);
    EXPECT_EQ(w.LegsY, 16);
    EXPECT_NEAR(w.VrY, (85.3125 + 4200 * w.AshY * 25 / 20 / 1000) * 0.9, 1e-9);
    // phi 0 reads as 6; a first spacing of 0 takes the second, both 0 give 20.
    EXPECT_EQ(Capacity(300, 25, 7500, 0, 0, 15, 17.5, 4200, 1).Diameter, 6);
    EXPECT_EQ(Capacity(300, 25, 7500, 0, 0, 15, 17.5, 4200, 1).Spacing, 15);
    EXPECT_EQ(Capacity(300, 25, 7500, 0, 0, 0, 17.5, 4200, 1).Spacing, 20);
    // CeX 2.5 with Rx 4 gives 2.0; 1.5 gives 1.5.
    EXPECT_DOUBLE_EQ(WallShearFactor(2.5f, 4), 2.0);
    EXPECT_DOUBLE_EQ(WallShearFactor(1.5f, 4), 1.5);
}

// A wall without its own height takes the mean height of its end columns,
// each its own top level less its bottom level (not the storey's height).
TEST(WallPanelShear, EndColumnHeightsAreTheColumnsOwnLevels) {
    model::ProjectModel& m = model::Model;
    const std::int32_t keptTotal = m.ColumnTotal;
    const model::ColumnEntry kept[3] = {m.ColumnTable[1], m.ColumnTable[2], m.ColumnTable[3]};
    m.ColumnTotal = 3;
    m.ColumnTable[1].V22 = 9.5f;  // a column standing on a beam 1.5 m above the storey below
    m.ColumnTable[1].V23 = 7.0f;
    m.ColumnTable[2].V22 = 6.0f;
    m.ColumnTable[2].V23 = 5.9f;  // below 0.2 m: taken as 1.0
    m.ColumnTable[3].V22 = 3.0f;
    m.ColumnTable[3].V23 = 0.0f;
    const struct {
        std::int32_t column;
        double height;
    } cases[] = {{1, 2.5}, {2, 1.0}, {3, 3.0}, {0, 1.0}, {4, 1.0}};
    for (const auto& c : cases) EXPECT_NEAR(PanelEndColumnHeight(c.column), c.height, 1e-6) << c.column;
    for (int k = 0; k < 3; ++k) m.ColumnTable[k + 1] = kept[k];
    m.ColumnTotal = keptTotal;
}

TEST(WallRiskLimits, ThePrintedWallTables) {
    ReportLineList lines;
    WriteWallClassTables(lines, 1);
    ASSERT_EQ(lines.lines.size(), 8u);
    EXPECT_EQ(lines.lines[0].first, "PERDE SINIFLANDIRMA TABLOSU");
    EXPECT_EQ(lines.lines[1].first, "Ú" + std::string(16, '\xC4') + "Â" + std::string(13, '\xC4') + "Â" + std::string(13, '\xC4') + "¿");
    EXPECT_EQ(lines.lines[4].first, "¡  2.0 Ë Hw/lw   ¡      A      ¡      B      ¡");
    EXPECT_EQ(lines.lines[7].first, "");
    lines.Clear();
    WriteWallClassTables(lines, 2);
    // A: title, fifteen lines and an empty one; B: title, six lines and an empty one.
    ASSERT_EQ(lines.lines.size(), 25u);
    EXPECT_EQ(lines.lines[0].first, "A grubu perdeler için m sınır ve (ë/h) sınır değerleri");
    for (std::size_t k = 1; k <= 15; ++k) EXPECT_EQ(lines.lines[k].first.size(), lines.lines[1].first.size()) << k;
    EXPECT_EQ(lines.lines[17].first, "B grubu perdeler için m sınır ve (ë/h) sınır değerleri");
    EXPECT_EQ(lines.lines[21].first, "¡     Ë 0.9      ¡     4.0     ¡   0.020     ¡");
    EXPECT_EQ(lines.lines[24].first, "");
}

}  // namespace
}  // namespace virmon
