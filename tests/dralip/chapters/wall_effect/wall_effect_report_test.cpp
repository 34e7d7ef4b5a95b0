// The wall-effect seismic report on the demo with its analysed infill
// walls: golden files reviewed by hand, the wall-direction file read afresh
// by every job, the sentence break and the member counts.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/seismic/seismic_chapters.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/chapters/wall_effect/wall_effect_report.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/engine/print_paths.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "wall_effect_fixture.h"

namespace dralip::test {
namespace {

using wall_effect::PrintWallEffectSeismicReport;

class WallEffectReportTest : public WallEffectFixture {
protected:
    std::string Report() { return PrintText([] { PrintWallEffectSeismicReport(); }); }

    // The lines of the report that hold `text`.
    std::vector<std::string> LinesWith(const std::string& report, const std::string& text) {
        std::vector<std::string> out;
        for (const std::string& l : Lines(report))
            if (l.find(text) != std::string::npos) out.push_back(l);
        return out;
    }

    // The wall-direction file rewritten with `values` (8-byte reals).
    void WriteDirectionFile(const std::vector<double>& values) {
        testing_support::WriteFile(base + ".Wdrc",
                                   std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(double)));
    }
};

TEST_F(WallEffectReportTest, TurkishTextFile) { ExpectGolden(Keep(Report(), "WALL_TR.PRN"), "wall_effect_tr.PRN"); }

TEST_F(WallEffectReportTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Keep(Report(), "WALL_EN.PRN"), "wall_effect_en.PRN");
}

// In kN the four force columns and the legend follow the unit; the
// displacements and rotations stay as they are.
TEST_F(WallEffectReportTest, KilonewtonTextFile) {
    common::Language.EnglishFlag = 1;
    model::Options.ForceUnitFactor = 10;
    model::Options.ForceUnitText = "(kN)";
    ExpectGolden(Keep(Report(), "WALL_KN.PRN"), "wall_effect_kn_en.PRN");
}

// Under TBDY2018 the code name changes in both languages; the line keeps its length.
TEST_F(WallEffectReportTest, NewCodeNameKeepsTheLineLength) {
    const std::string before = LinesWith(Report(), "FEMA356").at(0);
    model::Options.Value[22][3] = 6;
    ASSERT_EQ(SeismicCodeIndex(), 6);
    const std::string tbdy = Report();
    ExpectGolden(Keep(tbdy, "WALL_TBDY.PRN"), "wall_effect_tbdy_tr.PRN");
    const std::string after = LinesWith(tbdy, "FEMA356").at(0);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_NE(after.find("TBDY2018 ve FEMA356"), std::string::npos) << after;
    common::Language.EnglishFlag = 1;
    EXPECT_NE(LinesWith(Report(), "FEMA356").at(0).find("code TBDY2018 and FEMA356"), std::string::npos);
}

TEST_F(WallEffectReportTest, GraphicPageFile) {
    ExpectGolden(Keep(PrintGraphic([] { PrintWallEffectSeismicReport(); }), "WALL.GPR"), "wall_effect_tr.GPR");
}

// The storey tables list the top storey first, the periods the first mode first.
TEST_F(WallEffectReportTest, StoreyTablesFromTheTopPeriodsFromTheFirst) {
    const int n = common::NumberText.SeismicStoreyCount;
    ASSERT_GE(n, 2);
    const std::vector<std::string> lines = Lines(Report());
    std::vector<int> storeys;
    std::size_t k = 0;
    while (k < lines.size() && lines[k].find("-X DUVARLI DEPREM ANALIZI") == std::string::npos) ++k;
    for (k += 5; k < lines.size() && lines[k].rfind("¡", 0) == 0; ++k) storeys.push_back(std::stoi(lines[k].substr(1, 4)));
    ASSERT_EQ(static_cast<int>(storeys.size()), n);
    for (int i = 0; i < n; ++i) EXPECT_EQ(storeys[static_cast<std::size_t>(i)], n - i);
    while (k < lines.size() && lines[k].find("PERYODLARI") == std::string::npos) ++k;
    ASSERT_LT(k + 4, lines.size());
    EXPECT_EQ(std::stoi(lines[k + 4].substr(2, 3)), 1);
    EXPECT_EQ(std::stoi(lines[k + 3 + static_cast<std::size_t>(n)].substr(2, 3)), n);
}

// The capacity sentence: Turkish breaks at the blank at 102, English at
// 100 inside its trailing blanks; a short text stays whole.
TEST(WallEffectSentence, BreaksAtTheFirstBlankFromTheHundredth) {
    const std::string tr =
        "   Duvar etkili yapı analizinde; yapı deprem yükleri, duvarların kat taşıma kapasitesine göre kontrol edilerek yapılmıştır.";
    ASSERT_EQ(tr.size(), 123u);
    const wall_effect::BrokenSentence a = wall_effect::BreakSentence(tr);
    EXPECT_EQ(a.First.size(), 102u);
    EXPECT_EQ(a.First.substr(a.First.size() - 8), "kontrol ");
    EXPECT_EQ(a.Second, "   edilerek yapılmıştır.");
    const std::string en =
        "   Seismic forces of wall effect is corrected according to walls ultimate capacity.                                        ";
    const wall_effect::BrokenSentence b = wall_effect::BreakSentence(en);
    EXPECT_EQ(b.First.size(), 100u);
    EXPECT_EQ(b.Second, "   " + std::string(en.size() - 100, ' '));
    const wall_effect::BrokenSentence c = wall_effect::BreakSentence("   short");
    EXPECT_EQ(c.First, "   short");
    EXPECT_EQ(c.Second, "");
}

// A job without the wall-direction file prints zero tables, never what an
// earlier job read; a short file reads zeros past its end.
TEST_F(WallEffectReportTest, EachJobReadsTheDirectionFileAfresh) {
    const std::string first = Report();
    ASSERT_NE(model::ResultFiles.WallDirectionTable1[1][1], 0);
    const int n = common::NumberText.SeismicStoreyCount;
    // Only storey 1 of direction -X: Xr 12.34, Yr 5.67, T 0.4321, Vew 100, Vwr 20, sum 30.
    WriteDirectionFile({12.34, 5.67, 0.4321, 100, 20, 30});
    const std::string shortFile = Report();
    EXPECT_EQ(model::ResultFiles.WallDirectionTable1[1][1], 12.34);
    EXPECT_EQ(model::ResultFiles.WallDirectionTable1[1][2], 0);
    EXPECT_EQ(model::ResultFiles.WallShareTable[n][12], 0);
    EXPECT_EQ(model::ResultFiles.WallDirectionTable3[1][1], 0.4321);
    const std::vector<std::string> rows = LinesWith(shortFile, "  12.34 ¡   5.67 ¡");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NE(rows[0].find("   20.00 ¡  100.00 ¡   30.00 ¡"), std::string::npos) << rows[0];
    std::filesystem::remove(base + ".Wdrc");
    Report();
    for (int s = 0; s <= n; ++s)
        for (int d = 1; d <= 4; ++d) {
            EXPECT_EQ(model::ResultFiles.WallDirectionTable1[s][d], 0);
            EXPECT_EQ(model::ResultFiles.WallDirectionTable3[s][d], 0);
            EXPECT_EQ(model::ResultFiles.WallShareTable[s][3 * d], 0);
        }
    EXPECT_NE(Report().find("¡    0.00 ¡    0.00 ¡"), std::string::npos);
}

// Nothing at all without the wall member file, without its records or
// without the project's wall effect switch.
TEST_F(WallEffectReportTest, GateLeavesNoPage) {
    model::Model.Setting8_10 = 0;
    EXPECT_EQ(Report(), "");
    model::Model.Setting8_10 = 1;
    const std::int32_t records = model::ResultFiles.WallMemberRecordCount;
    model::ResultFiles.WallMemberRecordCount = 0;
    EXPECT_EQ(Report(), "");
    model::ResultFiles.WallMemberRecordCount = records;
    rt::Close(model::WallMemberFileNo);
    std::filesystem::remove(base + ".Wmem");
    EXPECT_EQ(Report(), "");
}

// The counted members: a wall-effect case strictly above every seismic case
// of an array counts; an equal one does not; a panel beam never counts but
// stays in the total.
TEST_F(WallEffectReportTest, MembersCountedByHand) {
    using B = model::BeamRecord;
    const long beams = model::Model.BeamTotal;
    ASSERT_GE(beams, 3);
    // Beams 1..3 rewritten: 1 larger, 2 equal, 3 a panel beam that is larger.
    for (int j = 1; j <= 3; ++j) {
        B r;
        for (int c = 9; c <= 12; ++c) r.Set(B::LeftShear, c, c == 10 ? -4.0f : 2.0f);
        r.Set(B::LeftShear, 20, j == 2 ? 4.0f : -4.5f);
        r.Set(B::RightMoment, 11, 1.0f);
        r.Set(B::RightMoment, 21, -1.0f);
        if (j == 3) r.Set(B::PanelRecord, std::int16_t{1});
        rt::Put(model::BeamFileNo, j, r);
    }
    // All other beams without any force.
    for (long j = 4; j <= beams; ++j) rt::Put(model::BeamFileNo, j, B{});
    // Columns: the axial force of column 1 grows with the walls; all others none.
    using V = model::VerticalMemberRecord;
    for (long j = 1; j <= model::Model.ColumnTotal; ++j) {
        V r;
        if (j == 1) r.Set(V::AxialForce, 21, -7.0f), r.Set(V::AxialForce, 9, 6.5f);
        rt::Put(model::ColumnFileNo, j, r);
    }
    for (long j = 1; j <= model::ResultFiles.PanelRecordCount; ++j) rt::Put(model::PanelFileNo, j, V{});
    common::Language.EnglishFlag = 1;
    const std::string report = Report();
    EXPECT_NE(report.find("   " + CountText(beams) + " in total beams, 1 beam, wall effect larger."), std::string::npos);
    const long members = model::Model.ColumnTotal + model::ResultFiles.PanelRecordCount;
    EXPECT_NE(report.find("   " + CountText(members) + " in total columns, 1 columns, wall effect larger."), std::string::npos);
}

// The seismic report reaches the chapter as its last step when the design
// flags of the reinforcement file ask for it.
TEST_F(WallEffectReportTest, TheSeismicReportReachesTheChapter) {
    ASSERT_GT(seismic::ReportInputs.WallEffectIndicator, 0);
    seismic::RegisterSeismicChapters();
    wall_effect::RegisterWallEffectChapters();
    std::vector<std::string> calls;
    ChapterCallObserver = [&](std::string_view name, double) { calls.emplace_back(name); };
    const std::string report = PrintText([] { seismic::PrintSeismicReport(); });
    ChapterCallObserver = nullptr;
    EXPECT_NE(report.find("DUVAR ETKILI DEPREM ANALIZI RAPORU"), std::string::npos);
}


// The same demo with the project's wall-effect switch (value 10 of header
// group 8) off, as the start-up reads it: the wall records lie beside the
// project, but the analysis did not take the walls' effect, so the start-up
// leaves them closed and there is no report.
class WallEffectSwitchOffTest : public WallEffectReportTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = WallEffectFixture::Spec();
        s.headerValues = "8.10=0";
        return s;
    }
};

TEST_F(WallEffectSwitchOffTest, NoReportWithoutTheProjectsWallEffect) {
    ASSERT_EQ(model::Model.Setting8_10, 0);
    ASSERT_TRUE(std::filesystem::exists(base + ".Wmem"));
    EXPECT_EQ(model::ResultFiles.WallMemberRecordCount, 0);
    EXPECT_EQ(Report(), "");
}
}  // namespace
}  // namespace dralip::test
