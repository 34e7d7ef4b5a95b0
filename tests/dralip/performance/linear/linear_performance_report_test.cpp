// The linear performance report on a demo existing building: the member
// capacities computed, the balanced-capacity chapter printed to the text
// file in both languages and checked against golden files reviewed by hand,
// and its joint lines left for the joint check.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <QImage>

#include "../../chapters/golden_files.h"
#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/selection_dialog.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/wall_effect/wall_effect_chapters.h"
#include "dralip/performance/linear/balanced_moment_performance.h"
#include "dralip/performance/linear/brittle_member_list.h"
#include "dralip/performance/linear/capacity_ratio_tables.h"
#include "dralip/performance/linear/capacity_schedules.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/linear_performance_report.h"
#include "dralip/performance/linear/storey_capacity_comparison.h"
#include "dralip/performance/linear/member_capacities.h"
#include "engineering/capacity/column_case_behaviour.h"
#include "engineering/capacity/ratio_row_shear.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "model/project/project_flags.h"
#include "dralip/retrofit/retrofit_tab_flags.h"

namespace dralip::test {
namespace {

using namespace dralip::linear;

class LinearPerformanceReportOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.capacityRun = true;
        s.polygonColumns = true;  // a circular and a polygon column on the top storey
        s.panelChecks = true;     // the columns' plan positions: the wall panels' chord arms
        s.linearSchedules = true; // the walls' surveyed bars
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        RegisterMemberCapacityChapter();
        RegisterLinearPerformanceChapters();
    }
};

TEST_F(LinearPerformanceReportOnDemo, BalancedCapacityChapterInBothLanguages) {
    ASSERT_TRUE(ChapterRegistered("PrintLinearPerformanceReport"));
    ASSERT_TRUE(ChapterRegistered("BuildingMomentCapacityPerformance"));
    for (const bool english : {false, true}) {
        common::Language.EnglishFlag = english ? 1 : 0;
        const std::string text = PrintText([] { RunChapter("PrintLinearPerformanceReport"); });
        const std::string path = dir.File(english ? "en.PRN" : "tr.PRN");
        testing_support::WriteFile(path, text);
        ExpectGoldenFile(path, "linear_performance", english ? "balanced_capacity_en.PRN" : "balanced_capacity_tr.PRN");
        EXPECT_TRUE(BalancedMoments.Printed);
        EXPECT_GT(BalancedMoments.ColumnJointCount, 0);
        // One line per joint with a column, then the summary.
        EXPECT_EQ(BalancedMoments.JointLines.size(), static_cast<std::size_t>(BalancedMoments.ColumnJointCount) + 1);
        EXPECT_GT(BalancedMoments.Px, 0);
        EXPECT_GT(BalancedMoments.Py, 0);
        // The building tables close the chapter.
        EXPECT_NE(text.find(english ? "BUILDING PERFORMANCE" : "BINA PERFORMANSI"), std::string::npos);
        EXPECT_NE(text.find(english ? "MEMBERS PERCENTAGE GET OUT OF LIFE SAFETY" : "CAN GUVENLIGINI SAGLAMAYAN"), std::string::npos);
    }
}

// The circular and the polygon column of the top storey get both curves in
// ".CAP": compression above tension, a moment between them; the circle's
// two directions alike; the polygon's points spread about its largest moment.
TEST_F(LinearPerformanceReportOnDemo, CircularAndPolygonCurvesInTheCapacityFile) {
    using CAP = model::ColumnCapacityRecord;
    const model::ProjectModel& m = model::Model;
    ComputeMemberCapacities(2);
    int circles = 0, polygons = 0;
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        const std::int32_t p = model::MemberInStorey(m.ColumnTable[c].Number, m.ColumnDivisor);
        const int kind = c > m.ColumnCount ? 3 : m.NodeTable[p].Kind;
        if (kind != 2 && kind != 3) continue;
        CAP r;
        rt::Get(model::ColumnCapacityFileNo, c, r);
        for (int d = 1; d <= 2; ++d) {
            EXPECT_GT(r.Get(CAP::CurveAxialForce(10 * d)), 0) << c;
            EXPECT_LT(r.Get(CAP::CurveAxialForce(10 * d + 9)), 0) << c;
            float largest = 0;
            for (int q = 1; q <= 8; ++q) {
                EXPECT_GE(r.Get(CAP::CurveAxialForce(10 * d + q - 1)), r.Get(CAP::CurveAxialForce(10 * d + q))) << c << " " << q;
                largest = std::max(largest, r.Get(CAP::CurveMoment(10 * d + q)));
            }
            EXPECT_GT(largest, 0) << c;
        }
        if (kind == 2) {
            ++circles;
            for (int q = 0; q <= 9; ++q) EXPECT_EQ(r.Get(CAP::CurveMoment(10 + q)), r.Get(CAP::CurveMoment(20 + q))) << q;
        } else {
            ++polygons;
        }
    }
    EXPECT_EQ(circles, 1);
    EXPECT_EQ(polygons, 1);
}

// Mode 0 (the design results) to the graphic page file: the title ends in
// "(E1)" and the source line names the design results.
TEST_F(LinearPerformanceReportOnDemo, DesignResultsModeToThePageFile) {
    ComputeMemberCapacities(0);
    const std::string page = PrintGraphic([] {
        PrintPageHeader(1);
        PrintBalancedMomentPerformance(0, 0);
    });
    const std::string path = dir.File("mode0.GPR");
    testing_support::WriteFile(path, page);
    ExpectGoldenFile(path, "linear_performance", "balanced_capacity_mode0_tr.GPR");
    EXPECT_NE(page.find("(E1)"), std::string::npos);
    EXPECT_EQ(page.find("(E1-E9)"), std::string::npos);
}

TEST_F(LinearPerformanceReportOnDemo, ExistingBarsModeWithoutRetrofitPrintsNothing) {
    ComputeMemberCapacities(1);
    BalancedMoments.Printed = false;
    const std::string text = PrintText([] { PrintBalancedMomentPerformance(1, 0); });
    if (model::RetrofitProject(model::Model) == 0) {
        EXPECT_TRUE(text.empty());
    }
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

TEST(BrittleListLines, WrapsBeforeOneHundredCharacters) {
    // 20 labels of 5 characters: the test leaves the comma out, so the 17th
    // still joins (95 + 5 = 100) and makes 101 characters, which just fill the
    // line; the 18th opens the next line with a blank label column.
    std::vector<std::string> items(20, "K0101");
    const std::vector<std::string> lines = BrittleListLines("Beam  ", items);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 110u);
    EXPECT_EQ(lines[0].substr(0, 8), "\xA1" "Beam  \xA1");
    std::string first = "K0101";
    for (int i = 0; i < 16; ++i) first += ",K0101";
    EXPECT_EQ(lines[0].substr(8, 101), first);
    EXPECT_EQ(lines[1].substr(0, 8), "\xA1      \xA1");
    EXPECT_EQ(lines[1].substr(8, 18), "K0101,K0101,K0101 ");
    EXPECT_EQ(lines[1].back(), '\xA1');
    EXPECT_TRUE(BrittleListLines("Beam  ", {}).empty());
}

TEST_F(LinearPerformanceReportOnDemo, BrittleMembersListedOncePerKind) {
    model::ProjectModel& m = model::Model;
    ASSERT_GE(m.ColumnTotal, 2);
    ASSERT_GE(m.BeamCount, 2);
    for (std::int32_t i = 1; i <= m.ColumnTotal; ++i) m.ColumnTable[i].ColumnDamageCode = 0;
    for (std::int32_t i = 1; i <= m.BeamTotal; ++i) m.BeamTable[i].BeamDamageCode = 0;
    m.ColumnTable[2].ColumnDamageCode = 12;   // brittle, zone 2
    m.ColumnTable[1].ColumnDamageCode = 9;    // ductile
    // The first ordinary beam record brittle.
    std::int32_t beam = 0;
    for (std::int32_t i = 1; i <= m.BeamCount && beam == 0; ++i) {
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, i, r);
        if (r.Get(model::BeamRecord::PanelRecord) == 0) beam = i;
    }
    ASSERT_GT(beam, 0);
    m.BeamTable[beam].BeamDamageCode = 11;
    common::Language.EnglishFlag = 1;
    const std::vector<std::string> lines = Lines(PrintText([] { PrintBrittleMemberList(); }));
    ASSERT_GE(lines.size(), 6u);
    EXPECT_NE(lines[1].find("Retrofitting needful brittle member"), std::string::npos);
    std::string column, beams;
    for (const std::string& l : lines) {
        if (l.find("\xA1" "Column\xA1") != std::string::npos) column = l;
        if (l.find("\xA1" "Beam  \xA1") != std::string::npos) beams = l;
    }
    EXPECT_NE(column.find("C" + seismic::MemberLabel(m.ColumnTable[2].Number, m.ColumnDivisor)), std::string::npos) << column;
    EXPECT_EQ(column.find(','), std::string::npos) << column;
    EXPECT_NE(beams.find("B" + seismic::MemberLabel(m.BeamTable[beam].Number, m.BeamDivisor)), std::string::npos) << beams;
    // The bottom rule, then the empty line.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "\xC0" + std::string(6, '\xC4') + "\xC1" + std::string(101, '\xC4') + "\xD9");
    EXPECT_TRUE(lines.back().empty());
}

// The list goes by the members' damage codes alone: the demo's first-storey
// existing members carry a ZUR wrap (beams 101, columns 201: layers x 100 +
// product), and a wrap is no damage. Damage 10 x brittle + worst zone: 4 is
// ductile in the collapse zone (out), 13 brittle in zone 3 (in), 9 is the
// largest ductile code (out), 10 the smallest brittle one (in).
TEST_F(LinearPerformanceReportOnDemo, AWrappedMemberIsListedByItsDamageOnly) {
    model::ProjectModel& m = model::Model;
    std::vector<std::int32_t> beams, columns;
    for (std::int32_t i = 1; i <= m.BeamCount; ++i) {
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, i, r);
        const bool distinct = beams.empty() || m.BeamTable[beams.back()].Number != m.BeamTable[i].Number;
        if (r.Get(model::BeamRecord::PanelRecord) == 0 && m.BeamTable[i].PerformanceCode == 101 && distinct) beams.push_back(i);
    }
    for (std::int32_t i = 1; i <= m.ColumnCount; ++i)
        if (m.ColumnTable[i].PerformanceCode == 201) columns.push_back(i);
    ASSERT_GE(beams.size(), 2u);
    ASSERT_GE(columns.size(), 2u);
    struct Case {
        std::uint8_t firstBeam, secondBeam, firstColumn, secondColumn;
        bool firstBeamListed, secondBeamListed, firstColumnListed, secondColumnListed;
    };
    const Case cases[] = {
        {4, 13, 4, 13, false, true, false, true},
        {9, 10, 10, 9, false, true, true, false},
        {0, 0, 0, 0, false, false, false, false},
    };
    common::Language.EnglishFlag = 1;
    for (const Case& c : cases) {
        for (std::int32_t i = 1; i <= m.ColumnTotal; ++i) m.ColumnTable[i].ColumnDamageCode = 0;
        for (std::int32_t i = 1; i <= m.BeamTotal; ++i) m.BeamTable[i].BeamDamageCode = 0;
        m.BeamTable[beams[0]].BeamDamageCode = c.firstBeam;
        m.BeamTable[beams[1]].BeamDamageCode = c.secondBeam;
        m.ColumnTable[columns[0]].ColumnDamageCode = c.firstColumn;
        m.ColumnTable[columns[1]].ColumnDamageCode = c.secondColumn;
        std::string text;
        for (const std::string& l : Lines(PrintText([] { PrintBrittleMemberList(); }))) text += l + "\n";
        const auto listed = [&](const std::string& label) { return text.find(label) != std::string::npos; };
        const std::string b0 = "B" + seismic::MemberLabel(m.BeamTable[beams[0]].Number, m.BeamDivisor);
        const std::string b1 = "B" + seismic::MemberLabel(m.BeamTable[beams[1]].Number, m.BeamDivisor);
        const std::string c0 = "C" + seismic::MemberLabel(m.ColumnTable[columns[0]].Number, m.ColumnDivisor);
        const std::string c1 = "C" + seismic::MemberLabel(m.ColumnTable[columns[1]].Number, m.ColumnDivisor);
        EXPECT_EQ(listed(b0), c.firstBeamListed) << b0 << "\n" << text;
        EXPECT_EQ(listed(b1), c.secondBeamListed) << b1 << "\n" << text;
        EXPECT_EQ(listed(c0), c.firstColumnListed) << c0 << "\n" << text;
        EXPECT_EQ(listed(c1), c.secondColumnListed) << c1 << "\n" << text;
        // The wrap values are left as the project gave them.
        EXPECT_EQ(m.BeamTable[beams[0]].PerformanceCode, 101);
        EXPECT_EQ(m.ColumnTable[columns[0]].PerformanceCode, 201);
    }
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The report through a print job to PDF, read back by pdftotext: the
// balanced-capacity chapter and the joint check are on the pages. (The tab's
// own dispatcher is not in this build; the test stands it in by the report.)
TEST_F(LinearPerformanceReportOnDemo, PrintedToPdf) {
    RegisterChapter("PrintRetrofitChapters", [](double) { RunChapter("PrintLinearPerformanceReport"); });
    common::Language.EnglishFlag = 1;
    const std::string pdf = dir.File("report.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 4, message)) << message;
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    EXPECT_NE(text.find("EARTHQUAKE LINEAR PERFORMANCE OF BUILDINGS"), std::string::npos);
    EXPECT_NE(text.find("COLUMN-BEAM JOINTS MOMENT CAPACITY CHECK"), std::string::npos);
    EXPECT_NE(text.find("COLUMNS CAPACITY SCHEDULE FOR EXISTING R/C BARS"), std::string::npos);
    EXPECT_NE(text.find("BEAMS CAPACITY SCHEDULE"), std::string::npos);
    EXPECT_NE(text.find("EXISTING & RETROFITTED BUILDING COLAPSE PREVENTION COMPARISONS"), std::string::npos);
    EXPECT_NE(text.find("Story"), std::string::npos);
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The codes of the member capacity files: copied for the plain columns,
// every beam and the walls' panel beams when the files are open and the
// options ask for them; a polygon column keeps code 0; without the option
// every code is 0.
// The ties of an ordinary column: its end zones (the record's spacing at 165)
// confine it when they are 12 cm or closer; where they do not, the middle
// spacing (163) still does when it is 12 cm or closer. So a column with ties
// at 20 cm and no end zones is unconfined, end zones at 10 cm confine it.
TEST_F(LinearPerformanceReportOnDemo, EndZoneTiesConfineAnOrdinaryColumn) {
    using VR = model::VerticalRebarRecord;
    using VM = model::VerticalMemberRecord;
    std::int32_t column = 0;
    for (std::int32_t c = 1; c <= model::Model.ColumnCount && column == 0; ++c) {
        VM r;
        rt::Get(model::ColumnFileNo, c, r);
        if (r.Get(VM::WallDirection) == 0 && r.Get(VM::PanelLink) == 0) column = c;
    }
    ASSERT_GT(column, 0);
    const struct {
        std::int16_t middle, ends;
        std::uint8_t flag;
    } cases[] = {{20, 0, 0}, {20, 10, 1}, {20, 12, 1}, {20, 13, 0}, {10, 0, 1}, {14, 16, 0}};
    for (const auto& c : cases) {
        VR bars;
        rt::Get(model::VerticalRebarFileNo, column, bars);
        bars.Set(VR::TieSpacing, c.middle);
        bars.Set(VR::TieSpacingConfined, c.ends);
        rt::Put(model::VerticalRebarFileNo, column, bars);
        ComputeMemberCapacities(0);
        EXPECT_EQ(LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(column)).ConfinementFlag, c.flag)
            << c.middle << " / " << c.ends;
    }
}

TEST_F(LinearPerformanceReportOnDemo, CapacityFileCodes) {
    model::ProjectModel& m = model::Model;
    // Capacity files of the test's own: joint code 2 everywhere, damage codes
    // 13 (columns), 11 (beams), 12 (walls).
    const auto write = [&](const std::string& ext, std::size_t length, std::int32_t count, std::size_t joint, std::size_t damage, int code) {
        std::string bytes(length * static_cast<std::size_t>(count), '\0');
        for (std::int32_t r = 0; r < count; ++r) {
            if (joint < length) bytes[static_cast<std::size_t>(r) * length + joint] = 2;
            bytes[static_cast<std::size_t>(r) * length + damage] = static_cast<char>(code);
        }
        testing_support::WriteFile(base + ext, bytes);
    };
    write(".GKO", 87, m.ColumnTotal, 73, 74, 13);
    write(".GKI", 97, m.BeamTotal, 95, 96, 11);
    write(".GKW", 58, model::ResultFiles.PanelRecordCount, 58, 57, 12);
    model::ReopenCapacityFiles(base, CapacityWallFileNumber);
    ASSERT_TRUE(model::ResultFiles.CapacityFilesReopened);
    // The codes as the load step leaves them: the ratio tables that end the
    // report write the columns' own damage codes (their tests check those).
    RegisterChapter("PrintCapacityRatioTables", [](double) {});
    std::vector<float> wraps(static_cast<std::size_t>(m.ColumnTotal) + 1, 0.0f);
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) wraps[static_cast<std::size_t>(c)] = m.ColumnTable[c].PerformanceCode;
    ASSERT_NE(std::count(wraps.begin(), wraps.end(), 201.0f), 0);
    for (const bool asked : {true, false}) {
        m.OptionBit16 = asked ? 1 : 0;
        m.OptionBit1 = 1;
        for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) m.ColumnTable[c].ColumnDamageCode = 0;
        (void)PrintText([] { RunChapter("PrintLinearPerformanceReport"); });
        int copied = 0;
        for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
            const std::uint8_t code = LinearCapacity.ColumnCapacityTable[static_cast<std::size_t>(c)].CapacityFileCode;
            model::VerticalMemberRecord r;
            rt::Get(model::ColumnFileNo, c, r);
            const bool plain = c <= m.ColumnCount && r.Get(model::VerticalMemberRecord::PanelLink) == 0;
            EXPECT_EQ(code, asked && plain ? 2 : 0) << c;
            EXPECT_EQ(m.ColumnTable[c].ColumnDamageCode, asked && plain ? 13 : 0) << c;
            // The ZUR wrap of the first storey's existing columns stays.
            EXPECT_EQ(m.ColumnTable[c].PerformanceCode, wraps[static_cast<std::size_t>(c)]) << c;
            copied += code != 0 ? 1 : 0;
        }
        if (asked) {
            EXPECT_GT(copied, 0);
        }
        for (std::size_t b = 1; b < LinearCapacity.BeamCapacityTable.size(); ++b)
            EXPECT_EQ(LinearCapacity.BeamCapacityTable[b].CapacityFileCode, asked ? 2 : 0) << b;
    }
    // The walls' damage code on their panel beams.
    for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) {
        model::VerticalMemberRecord r;
        rt::Get(model::PanelFileNo, w, r);
        EXPECT_EQ(m.BeamTable[r.Get(model::VerticalMemberRecord::PanelLink)].BeamDamageCode, 12) << w;
    }
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;

// The capacity schedules of the designed building (mode 0) to the graphic
// page file: the designed bars, the beam figure stored as picture 25, the
// beam schedule; in Turkish.
TEST_F(LinearPerformanceReportOnDemo, CapacitySchedulesOfTheDesignToThePageFile) {
    ASSERT_TRUE(ChapterRegistered("PrintColumnCapacitySchedule"));
    ComputeMemberCapacities(0);
    (void)PrintText([] { PrintBalancedMomentPerformance(0, 0); });  // the beam lines it counts
    const std::string page = PrintGraphic([] {
        PrintPageHeader(1);
        RunChapter("PrintColumnCapacitySchedule", 0);
    });
    const std::string path = dir.File("schedules_mode0.GPR");
    testing_support::WriteFile(path, page);
    ExpectGoldenFile(path, "linear_performance", "capacity_schedules_mode0_tr.GPR");
    EXPECT_NE(page.find("KOLONLARIN KAPAS"), std::string::npos);
    EXPECT_NE(page.find(",0,-3,0,4,25\r\n"), std::string::npos);  // the figure's picture record
    EXPECT_GT(LastListedBeam, 0);
}

// Rows of hand-worked cases through the schedule's own texts: the wall
// panel with end-zone bars only ends its bar text in "+" and has
// As = 4 · 16² · 0.00785 · 2 = 16.08; with 10 ø10 web bars a face
// As = (4 · 256 + 10 · 100) · 0.00785 · 2 = 31.78.
TEST_F(LinearPerformanceReportOnDemo, WallRowsBarTextsAndAreas) {
    ComputeMemberCapacities(2);
    (void)PrintText([] { PrintBalancedMomentPerformance(2, 0); });
    common::Language.EnglishFlag = 1;
    const std::vector<std::string> lines = Lines(PrintText([] { RunChapter("PrintColumnCapacitySchedule", 2); }));
    int onlyEnds = 0, withWebs = 0;
    for (const std::string& l : lines) {
        if (l.rfind("\xA1P", 0) != 0) continue;
        if (l.find("2\xD7" "4\xF8" "16+          \xA1 16.08\xA1") != std::string::npos) ++onlyEnds;
        if (l.find("2\xD7" "4\xF8" "16+2\xD7" "10\xF8" "10 g.\xA1 31.78\xA1") != std::string::npos) ++withWebs;
    }
    EXPECT_EQ(onlyEnds, 1);
    EXPECT_GT(withWebs, 0);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;

// The L-shaped polygon column as a wall along X: its bar lines include the
// end-zone lines (codes 102 and 204), its ties are ø8 at 20 cm with no
// second spacing.
class PolygonWallCapacityOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.capacityRun = true;
        s.polygonColumns = true;
        s.polygonWall = true;
        s.panelChecks = true;
        s.linearSchedules = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        RegisterMemberCapacityChapter();
        RegisterLinearPerformanceChapters();
    }
    static std::int32_t PolygonWall() {
        const model::ProjectModel& m = model::Model;
        for (std::int32_t c = m.ColumnCount + 1; c <= m.ColumnTotal; ++c) return c;
        return 0;
    }
};

// With an end-zone bar line the wall's end-zone ties count at 10 cm, so it
// is confined (10 <= 12) although its own spacings (no end zones, 20 cm in
// the middle) confine nothing; with the designed lines' codes at 100 or below it stays
// unconfined in mode 0, while mode 2 takes the surveyed groups (".MED",
// codes 102 and 204 still) and stays confined.
TEST_F(PolygonWallCapacityOnDemo, EndZoneBarLineConfinesTheWall) {
    const std::int32_t wall = PolygonWall();
    ASSERT_GT(wall, 0);
    using VR = model::VerticalRebarRecord;
    // End-zone ties at 0 (none given), middle ties at 20 cm: neither confines.
    {
        VR bars;
        rt::Get(model::VerticalRebarFileNo, wall, bars);
        bars.Set(VR::TieSpacingConfined, std::int16_t{0});
        rt::Put(model::VerticalRebarFileNo, wall, bars);
    }
    for (const std::int32_t mode : {0, 2}) {
        ComputeMemberCapacities(mode);
        EXPECT_EQ(LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(wall)).ConfinementFlag, 1) << mode;
    }
    // The same wall with plain line codes: ".PMX" rewritten through its reader's layout.
    {
        const long file = model::PmxFileNo;
        const long n = rt::LOF(file) / model::PmxRecord::Size;
        for (long r = 1; r <= n; ++r) {
            model::PmxRecord line;
            rt::Get(file, r, line);
            if (line.Get(model::PmxRecord::Member) != wall) continue;
            const std::int16_t code = line.Get(model::PmxRecord::LineCode);
            line.Set(model::PmxRecord::LineCode, static_cast<std::int16_t>(code > 100 ? code % 100 : code));
            rt::Put(file, r, line);
        }
    }
    ComputeMemberCapacities(0);
    EXPECT_EQ(LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(wall)).ConfinementFlag, 0);
    // The surveyed groups keep their end-zone codes.
    ComputeMemberCapacities(2);
    EXPECT_EQ(LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(wall)).ConfinementFlag, 1);
    // The rebar record keeps its own spacings (not written back).
    VR bars;
    rt::Get(model::VerticalRebarFileNo, wall, bars);
    EXPECT_EQ(bars.Get(VR::TieSpacingConfined), 0);
    EXPECT_EQ(bars.Get(VR::TieSpacing), 20);
}

// The polygon wall's record marks a wall along X; its plan extents (300 and
// 200 cm, both above 140) make it a wall in both directions, as the start-up
// keeps it. So its Y cases take the wall's own shear demand, the gravity
// shear with half the earthquake shear, capped by the combination's, and
// not the shear of the column's end capacities.
TEST_F(PolygonWallCapacityOnDemo, TheWallFlagIsTheStartUpsOfThePlanExtents) {
    using VM = model::VerticalMemberRecord;
    const std::int32_t wall = PolygonWall();
    ASSERT_GT(wall, 0);
    VM r;
    rt::Get(model::ColumnFileNo, wall, r);
    ASSERT_EQ(r.Get(VM::WallDirection), 1);
    ASSERT_EQ(model::ColumnWallFlagOf(wall), 3);
    ComputeMemberCapacities(2);
    const ScheduleParameters s = LoadScheduleParameters();
    const ColumnRatioValues v = ColumnCapacityValues(wall, 2, s);
    rt::Get(model::ColumnFileNo, wall, r);
    const double n = s.Assessment && !s.RiskyRegulation ? s.LiveLoadReduction : 1.0;
    const double EY = CapacityRunValues.SeismicFactorY;
    const double g = r.Get(VM::ShearY, 1) + n * r.Get(VM::ShearY, 2);
    const double VEY = std::max(std::fabs(r.Get(VM::ShearY, 11)), std::fabs(r.Get(VM::ShearY, 12)));
    ASSERT_GT(VEY, 0);
    EXPECT_EQ(v.BetaY, 1);  // not the 2007 code
    for (const int k : {3, 4}) {
        const double sigma = k == 3 ? -1 : 1;
        const double own = std::fabs(g + EY * sigma * VEY / 2), combination = std::fabs(g + EY * sigma * VEY);
        EXPECT_NEAR(v.Ve[static_cast<std::size_t>(k)], std::min(own, combination), 1e-9) << k;
    }
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;

// The report's mode, from the existing bars alone: a project whose survey of
// the existing bars (".MED") is loaded is mode 2 and one without it mode 0,
// whatever its existing-building bit, and an outside performance analysis
// of any kind changes neither (it never makes mode 1).
TEST_F(LinearPerformanceReportOnDemo, ModeFromThePerformanceAnalysis) {
    model::ProjectModel& m = model::Model;
    ASSERT_EQ(model::ResultFiles.ExistingRebarMode, 1);
    const std::int32_t bit1 = m.OptionBit1;
    struct Case {
        int survey, existing, analysis, kind, mode;
    };
    const Case cases[] = {{1, 1, 0, 2, 2}, {0, 1, 0, 2, 0}, {1, 0, 0, 2, 2}, {0, 0, 0, 2, 0}, {1, 1, 1, 1, 2},
                          {1, 1, 1, 2, 2}, {1, 1, 1, 3, 2}, {0, 0, 1, 2, 0}, {0, 0, 1, 1, 0}, {0, 1, 1, 3, 0}};
    for (const Case& c : cases) {
        model::ResultFiles.ExistingRebarMode = c.survey;
        m.OptionBit1 = c.existing;
        m.OptionFlag2B = c.analysis;
        retrofit::RetrofitFlags().PerformanceKind = c.kind;
        EXPECT_EQ(LinearReportMode(), c.mode) << c.survey << c.existing << c.analysis << c.kind;
    }
    model::ResultFiles.ExistingRebarMode = 1;
    m.OptionBit1 = bit1;
    m.OptionFlag2B = 0;
    retrofit::ResetRetrofitFlags();
}

// The existing bars take the designed bars' place whenever the project's
// survey of them (".MED") is there: in a project whose existing-building
// option is off the survey is loaded all the same, the report is that of
// the retrofit project and the existing-bar capacities are printed.
class SurveyOnlyReportOnDemo : public LinearPerformanceReportOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = LinearPerformanceReportOnDemo::Spec();
        s.surveyOnly = true;
        return s;
    }
};

TEST_F(SurveyOnlyReportOnDemo, TheSurveyMakesTheRetrofitReport) {
    ASSERT_EQ(model::RetrofitProject(model::Model), 0);
    EXPECT_EQ(model::ResultFiles.ExistingRebarMode, 1);
    EXPECT_EQ(LinearReportMode(), 2);
    ComputeMemberCapacities(1);
    BalancedMoments.Printed = false;
    EXPECT_FALSE(PrintText([] { PrintBalancedMomentPerformance(1, 0); }).empty());
}

// Under an outside performance analysis the report of a project whose
// existing bars are surveyed stays that of the retrofit project (mode 2)
// whatever the analysis's kind: under the linear and the nonlinear
// moment-capacity kind alike the schedule is the retrofit project's, the
// storey comparison is printed, and none of the existing-bar (mode 1)
// variants is.
TEST_F(LinearPerformanceReportOnDemo, AnOutsideAnalysisKeepsTheRetrofitReport) {
    model::ProjectModel& m = model::Model;
    common::Language.EnglishFlag = 1;
    const auto count = [](const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    m.OptionFlag2B = 1;
    for (const int kind : {1, 2}) {
        retrofit::RetrofitFlags().PerformanceKind = kind;
        const std::string text = PrintText([] { RunChapter("PrintLinearPerformanceReport"); });
        const int retrofit = count(text, "RETROFITING PROJECT: COLUMNS CAPACITY SCHEDULE FOR EXISTING R/C BARS");
        EXPECT_GT(retrofit, 0) << kind;
        EXPECT_EQ(count(text, "COLUMNS CAPACITY SCHEDULE FOR EXISTING R/C BARS"), retrofit) << kind;
        EXPECT_EQ(text.find("NONLINEAR SEISMIC ANALYSIS"), std::string::npos) << kind;
        EXPECT_NE(text.find("EXISTING & RETROFITTED BUILDING COLAPSE PREVENTION COMPARISONS"), std::string::npos) << kind;
    }
    m.OptionFlag2B = 0;
    retrofit::ResetRetrofitFlags();
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;

// The capacity files count as open only for the project that has them: a
// later project without ".GKO" finds them closed, so the report's code
// loading reads nothing (it had read the closed files of the earlier one).
TEST_F(LinearPerformanceReportOnDemo, CapacityFilesOfAnEarlierProjectAreNotOpen) {
    testing_support::WriteFile(base + ".GKO", std::string(87 * static_cast<std::size_t>(model::Model.ColumnTotal), '\0'));
    testing_support::WriteFile(base + ".GKI", std::string(97, '\0'));
    testing_support::WriteFile(base + ".GKW", std::string(58, '\0'));
    model::ReopenCapacityFiles(base, CapacityWallFileNumber);
    ASSERT_TRUE(model::ResultFiles.CapacityFilesReopened);
    rt::Close(model::CapacityColumnFileNo);
    std::filesystem::remove(base + ".GKO");
    model::ReopenCapacityFiles(base, CapacityWallFileNumber);
    EXPECT_FALSE(model::ResultFiles.CapacityFilesReopened);
    (void)PrintText([] { RunChapter("PrintLinearPerformanceReport"); });
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;

// The column capacity file of the retrofit project as written: one record
// per column (rectangular, circular and polygon ones), the unused first
// third zero and the two interaction curves of ten points each, held as text against
// a golden file reviewed by hand.
TEST_F(LinearPerformanceReportOnDemo, CapacityFileOfTheRetrofitProject) {
    using CAP = model::ColumnCapacityRecord;
    const model::ProjectModel& m = model::Model;
    ComputeMemberCapacities(2);
    const std::string bytes = testing_support::ReadFile(model::ResultPath(model::Paths.ProjectBasePath, ".CAP"));
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(m.ColumnTotal) * CAP::size());
    std::string text;
    char line[160];
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        CAP r;
        rt::Get(model::ColumnCapacityFileNo, c, r);
        std::snprintf(line, sizeof line, "S%s head %.0f\n", seismic::MemberLabel(m.ColumnTable[c].Number, m.ColumnDivisor).c_str(),
                      static_cast<double>(r.Get(CAP::CapacityHead)));
        text += line;
        for (int curve = 1; curve <= 2; ++curve) {
            text += curve == 1 ? " N1" : " N2";
            for (int i = 0; i < 10; ++i) {
                std::snprintf(line, sizeof line, " %.2f", static_cast<double>(r.Get(CAP::CurveAxialForce(10 * curve + i))));
                text += line;
            }
            text += curve == 1 ? "\n M1" : "\n M2";
            for (int i = 0; i < 10; ++i) {
                std::snprintf(line, sizeof line, " %.2f", static_cast<double>(r.Get(CAP::CurveMoment(10 * curve + i))));
                text += line;
            }
            text += "\n";
        }
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(r.Get(CAP::CurveAxialForce(i)), 0.0f) << c << " " << i;
            EXPECT_EQ(r.Get(CAP::CurveMoment(i)), 0.0f) << c << " " << i;
        }
    }
    const std::string path = dir.File("capacity.txt");
    testing_support::WriteFile(path, text);
    ExpectGoldenFile(path, "linear_performance", "capacity_file_retrofit.txt");
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;

class CapacityCodesOnDemo : public LinearPerformanceReportOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = LinearPerformanceReportOnDemo::Spec();
        s.capacityCodes = true;  // ".GKO", ".GKI", ".GKW" of an earlier check
        return s;
    }
};

// The member capacity files the demo writes are opened by the start-up and
// their codes copied by the report: the second column's joint code makes its
// cases brittle by the joint check ("CJ>BR" on its second line, "BR" in
// every case) and the second beam keeps its joint code; the other members
// keep 0.
TEST_F(CapacityCodesOnDemo, CodesOfTheCapacityFilesReachTheTables) {
    const model::ProjectModel& m = model::Model;
    ASSERT_TRUE(model::ResultFiles.CapacityFilesReopened);
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { RunChapter("PrintLinearPerformanceReport"); });
    EXPECT_EQ(LinearCapacity.ColumnCapacityTable.at(2).CapacityFileCode, 1);
    EXPECT_EQ(LinearCapacity.ColumnCapacityTable.at(1).CapacityFileCode, 0);
    EXPECT_EQ(LinearCapacity.BeamCapacityTable.at(2).CapacityFileCode, 2);
    EXPECT_EQ(LinearCapacity.BeamCapacityTable.at(1).CapacityFileCode, 0);
    // The second column's rows: all four cases brittle, the joint mark shown.
    const std::string label =
        "\xA1" + common::ElementLetter("S") + seismic::Pad(seismic::MemberLabel(m.ColumnTable[2].Number, m.ColumnDivisor), 6) + "\xA1-X\xA1";
    const std::size_t at = text.find(label);
    ASSERT_NE(at, std::string::npos);
    const std::vector<std::string> rows = Lines(text.substr(at));
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[1].rfind("\xA1" "CJ>BR \xF1", 0), 0u) << rows[1];
    for (int k = 0; k < 4; ++k) EXPECT_NE(rows[static_cast<std::size_t>(k)].find("\xA1" "BR\xA1"), std::string::npos) << rows[static_cast<std::size_t>(k)];
    EXPECT_GE(m.ColumnTable[2].ColumnDamageCode, 11);
    EXPECT_EQ(text.find("nan"), std::string::npos);
}

TEST_F(LinearPerformanceReportOnDemo, NoCapacityFilesLeaveTheCodesAtZero) {
    ASSERT_FALSE(model::ResultFiles.CapacityFilesReopened);
    (void)PrintText([] { RunChapter("PrintLinearPerformanceReport"); });
    for (std::size_t c = 1; c < LinearCapacity.ColumnCapacityTable.size(); ++c) EXPECT_EQ(LinearCapacity.ColumnCapacityTable[c].CapacityFileCode, 0) << c;
    for (std::size_t b = 1; b < LinearCapacity.BeamCapacityTable.size(); ++b) EXPECT_EQ(LinearCapacity.BeamCapacityTable[b].CapacityFileCode, 0) << b;
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;

// A new building's project (no survey, no ".MED"): the report runs in mode 0
// on the design results, "(E1)", with the design-results capacity source and
// no collapse-load comparison.
class DesignResultsReportOnDemo : public LinearPerformanceReportOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelChecks = true;
        return s;
    }
};

TEST_F(DesignResultsReportOnDemo, ModeZeroReportToTheTextFile) {
    ASSERT_EQ(model::RetrofitProject(model::Model), 0);
    ASSERT_EQ(LinearReportMode(), 0);
    common::Language.EnglishFlag = 1;
    // The storey forces an earlier report's comparison table left: a report
    // without that table has none of its own, so no capacity ratio line.
    // (none below the first storey above the basement, as that table stores them).
    for (std::vector<float>* v : {&StoreyComparison.StoreyForceAboveX, &StoreyComparison.StoreyForceAboveY}) {
        v->assign(20, 10.0f);
        (*v)[0] = (*v)[1] = 0.0f;
    }
    const std::string text = PrintText([] { RunChapter("PrintLinearPerformanceReport"); });
    EXPECT_NE(text.find("(E1)"), std::string::npos);
    EXPECT_EQ(text.find("(E1-E9)"), std::string::npos);
    EXPECT_NE(text.find("   Capacity check for Design Results"), std::string::npos);
    EXPECT_EQ(text.find("EXISTING & RETROFITTED BUILDING COLAPSE PREVENTION COMPARISONS"), std::string::npos);
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("story : Vr/Ve="), std::string::npos);
    const std::string path = dir.File("mode0_en.PRN");
    testing_support::WriteFile(path, text);
    ExpectGoldenFile(path, "linear_performance", "design_results_mode0_en.PRN");
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;

// A masonry building's report opens with the building's 3D view page and
// prints no balanced-capacity chapter; a reinforced-concrete building's
// has no view page.
class MasonryLinearReportOnDemo : public LinearPerformanceReportOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = LinearPerformanceReportOnDemo::Spec();
        s.masonry = true;
        return s;
    }
    void SetUp() override {
        LinearPerformanceReportOnDemo::SetUp();
        if (HasFatalFailure()) return;
        wall_effect::RegisterWallEffectChapters();
    }
};

TEST_F(MasonryLinearReportOnDemo, OpensWithTheBuildingViewAndLeavesOutTheBalancedCapacities) {
    ASSERT_EQ(model::BuildingClass.MasonryClass, 2);
    // The project's building view, which the selection dialog shows.
    QImage view(400, 300, QImage::Format_RGB32);
    view.fill(Qt::white);
    ASSERT_TRUE(view.save(QString::fromStdString(base + ".BMP"), "BMP"));
    ShowPrintSelection();
    common::Language.EnglishFlag = 1;
    const std::string page = PrintGraphic([] { PrintLinearPerformanceReport(); });
    common::Language.EnglishFlag = 0;
    SelectionDialog().Unload();
    EXPECT_NE(page.find("BUILDING 3D VIEW"), std::string::npos);
    EXPECT_EQ(page.find("BALANCED MOMENT CAPACITIES"), std::string::npos);
}

TEST_F(LinearPerformanceReportOnDemo, AConcreteBuildingHasNoViewPage) {
    ASSERT_NE(model::BuildingClass.MasonryClass, 2);
    wall_effect::RegisterWallEffectChapters();
    common::Language.EnglishFlag = 1;
    const std::string page = PrintGraphic([] { PrintLinearPerformanceReport(); });
    common::Language.EnglishFlag = 0;
    EXPECT_EQ(page.find("BUILDING 3D VIEW"), std::string::npos);
    EXPECT_NE(page.find("BALANCED MOMENT CAPACITIES"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;

// Under TDY75 the balanced-capacity chapter closes with the comparison of
// each direction's seismic base shear with its plastic capacity, the
// building's verdict, the two note lines and the joint moment check; under
// the later codes it has none of them.
class Tdy75ReportOnDemo : public LinearPerformanceReportOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = LinearPerformanceReportOnDemo::Spec();
        s.seismicCode = 0;
        return s;
    }
};

// The number after `lead` in `text`.
double NumberAfter(const std::string& text, const std::string& lead) {
    const std::size_t at = text.find(lead);
    return at == std::string::npos ? -1 : std::atof(text.c_str() + at + lead.size());
}

TEST_F(Tdy75ReportOnDemo, ClosesWithTheBaseShearChecks) {
    ASSERT_EQ(model::Options.SeismicCodeIndex(), 0);
    common::Language.EnglishFlag = 1;
    ComputeMemberCapacities(2);
    const std::string text = PrintText([] { PrintBalancedMomentPerformance(2, 0); });
    common::Language.EnglishFlag = 0;
    bool failed = false;
    for (const char* d : {"x", "y"}) {
        const std::string lead = std::string("    Ve") + d + "=";
        const std::size_t at = text.find(lead);
        ASSERT_NE(at, std::string::npos) << d;
        const std::string line = text.substr(at, text.find('\r', at) - at);
        const double ve = NumberAfter(line, lead), vr = NumberAfter(line, std::string("Vr") + d + "=");
        EXPECT_GT(ve, 0) << line;
        EXPECT_GT(vr, 0) << line;
        const bool fails = ve > vr;
        failed = failed || fails;
        EXPECT_NE(line.find(fails ? " > " : " < "), std::string::npos) << line;
        EXPECT_NE(line.find(fails ? "Increase. \xF1" : "sufficient. \xF2"), std::string::npos) << line;
    }
    EXPECT_NE(text.find(failed ? "The structure did not provide linear performance in both directions."
                               : "The structure provided linear performance in both directions."),
              std::string::npos);
    EXPECT_NE(text.find("according to the TDY75 earthquake regulation."), std::string::npos);
    EXPECT_NE(text.find("COLUMN-BEAM JOINTS MOMENT CAPACITY CHECK"), std::string::npos);
    // The plastic capacity is the base shear times the column and beam
    // moment sums over the sum of F·h (the demo's Px = 28.85 x (530.42 +
    // 63.25) / 144.23 = 118.75, printed of the unrounded terms 118.73), the
    // capacity the base shear check compares with.
    const std::size_t px = text.find(" Px=");
    ASSERT_NE(px, std::string::npos);
    const std::string line = text.substr(px, text.find('\r', px) - px);
    const double f = NumberAfter(line, " Px="), mc = NumberAfter(line, "( "), mb = NumberAfter(line, " + "), fh = NumberAfter(line, " ) / ");
    const double p = NumberAfter(line, " = ");
    ASSERT_GT(fh, 0) << line;
    EXPECT_NEAR(p, f * (mc + mb) / fh, 0.05) << line;
    EXPECT_NEAR(NumberAfter(text, "Vrx="), p, 0.01);
}

// Storey forces ten times as large leave the plastic capacity as it is
// (forces and their moments about the base grow alike) but take the base
// shear past it: both directions fail and so does the building.
TEST_F(Tdy75ReportOnDemo, ABaseShearPastTheCapacityFails) {
    model::SeismicResultsState& s = model::SeismicResults;
    for (std::int32_t i = 1; i <= s.DiaphragmCount; ++i) {
        s.DesignForceX[i] *= 10;
        s.DesignForceY[i] *= 10;
    }
    common::Language.EnglishFlag = 1;
    ComputeMemberCapacities(2);
    const std::string text = PrintText([] { PrintBalancedMomentPerformance(2, 0); });
    common::Language.EnglishFlag = 0;
    for (const char* lead : {"    Vex=", "    Vey="}) {
        const std::size_t at = text.find(lead);
        ASSERT_NE(at, std::string::npos) << lead;
        const std::string line = text.substr(at, text.find('\r', at) - at);
        EXPECT_NE(line.find(" > "), std::string::npos) << line;
        EXPECT_NE(line.find("Increase. \xF1"), std::string::npos) << line;
    }
    EXPECT_NE(text.find("The structure did not provide linear performance in both directions."), std::string::npos);
}

TEST_F(LinearPerformanceReportOnDemo, LaterCodesHaveNoBaseShearChecks) {
    ASSERT_GT(model::Options.SeismicCodeIndex(), 0);
    common::Language.EnglishFlag = 1;
    ComputeMemberCapacities(2);
    const std::string text = PrintText([] { PrintBalancedMomentPerformance(2, 0); });
    common::Language.EnglishFlag = 0;
    EXPECT_NE(text.find("BALANCED MOMENT CAPACITIES"), std::string::npos);
    EXPECT_EQ(text.find("    Vex="), std::string::npos);
    EXPECT_EQ(text.find("according to the TDY75 earthquake regulation."), std::string::npos);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;

// A building of two blocks prints a storey capacity table per block, each
// opened by its caption; one block has no caption.
class TwoBlockReportOnDemo : public LinearPerformanceReportOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = LinearPerformanceReportOnDemo::Spec();
        s.twoBlocks = true;
        return s;
    }
};

TEST_F(TwoBlockReportOnDemo, EveryBlockHasItsCaptionedTable) {
    common::Language.EnglishFlag = 1;
    ComputeMemberCapacities(2);
    const std::string text = PrintText([] { PrintBalancedMomentPerformance(2, 0); });
    common::Language.EnglishFlag = 0;
    const std::size_t first = text.find("   1. Building Block Story Capacity Check"), second = text.find("   2. Building Block Story Capacity Check");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    // Each block's table has its own head after its caption.
    const std::string head = "   \xA1Story \xA1  Column   \xA1";
    const std::size_t firstHead = text.find(head, first);
    EXPECT_LT(firstHead, second);
    EXPECT_NE(text.find(head, second), std::string::npos);
}

TEST_F(LinearPerformanceReportOnDemo, OneBlockHasNoBlockCaption) {
    common::Language.EnglishFlag = 1;
    ComputeMemberCapacities(2);
    const std::string text = PrintText([] { PrintBalancedMomentPerformance(2, 0); });
    common::Language.EnglishFlag = 0;
    EXPECT_NE(text.find("BALANCED MOMENT CAPACITIES"), std::string::npos);
    EXPECT_EQ(text.find("Building Block Story Capacity Check"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;

// With the capacity codes, the second column is of a class-7 material set
// (the existing material with class 7) and the sixth, a wall in X with a
// large earthquake shear, names it as its companion
// (BuildingSpec::linearSteelColumns).
class SteelColumnsOnDemo : public CapacityCodesOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = CapacityCodesOnDemo::Spec();
        s.linearSteelColumns = true;
        return s;
    }
    // The printed lines from column c's first case row on; none when the table
    // has no block of it.
    static std::vector<std::string> ColumnCaseRows(const std::string& text, std::int32_t c) {
        const model::ProjectModel& m = model::Model;
        const std::string label =
            "\xA1" + common::ElementLetter("S") + seismic::Pad(seismic::MemberLabel(m.ColumnTable[c].Number, m.ColumnDivisor), 6) + "\xA1-X\xA1";
        const std::size_t at = text.find(label);
        return at == std::string::npos ? std::vector<std::string>{} : Lines(text.substr(at));
    }
};

// The zone of a printed damage cell (IO 1, LS 2, CP 3, CC 4).
int PrintedZone(const std::string& row) {
    const char* const texts[4] = {"  IO \xA1", "  LS \xA1", "  CP \xA1", "  CC \xA1"};
    for (int z = 0; z < 4; ++z)
        if (row.size() >= 6 && row.compare(row.size() - 6, 6, texts[z]) == 0) return z + 1;
    return 0;
}

// The second column's joint failed its check (".GKO" joint flag 1), which
// alone would make all four cases brittle ("CJ>BR", code 10 + zone, as
// CodesOfTheCapacityFilesReachTheTables shows). Its material being of class
// 7 clears the flag first and makes each case ductile, so the later rules
// find the flag clear: "DC" in every case, "CJ ò" on the second line, and
// the damage code is the worst zone alone (10 × 0 + z, at most 4). The sixth
// column, a wall in X with an earthquake shear of 100 t, names it as its
// companion: its X cases fail the shear test (Ve above the shown Vr), its
// joint flag is clear and the companion's material index 2 > 0 is of class
// 7, so they are ductile too.
TEST_F(SteelColumnsOnDemo, AClassSevenColumnAndItsCompanionAreDuctile) {
    const model::ProjectModel& m = model::Model;
    ASSERT_TRUE(model::ResultFiles.CapacityFilesReopened);
    ASSERT_EQ(m.MaterialCount, 2);
    ASSERT_EQ(m.ColumnTable[2].MaterialNumber, 2);
    ASSERT_EQ(m.MaterialTable[2].SteelClass, 7.0f);
    ASSERT_EQ(m.MaterialTable[2].MaterialConcreteStrength, m.MaterialTable[1].MaterialConcreteStrength);
    ASSERT_NE(m.MaterialTable[1].SteelClass, 7.0f);
    model::MemberCapacityRecord stored;
    rt::Get(model::CapacityColumnFileNo, 2, stored);
    ASSERT_EQ(stored.Get(model::MemberCapacityRecord::JointFlag), 1);  // the joint failed its check
    model::VerticalMemberRecord sixth;
    rt::Get(model::ColumnFileNo, 6, sixth);
    ASSERT_EQ(sixth.Get(model::VerticalMemberRecord::LinkedMember), 2);
    ASSERT_EQ(m.ColumnTable[6].MaterialNumber, 1);
    ASSERT_EQ(model::ColumnWallFlagOf(2), 0);
    ASSERT_EQ(model::ColumnWallFlagOf(6), 1);
    // Its X shear: no dead or live part, 100 t in both earthquake cases.
    using VM = model::VerticalMemberRecord;
    ASSERT_EQ(sixth.Get(VM::ShearX, 1), 0.0f);
    ASSERT_EQ(sixth.Get(VM::ShearX, 2), 0.0f);
    ASSERT_EQ(sixth.Get(VM::ShearX, 9), 100.0f);
    ASSERT_EQ(sixth.Get(VM::ShearX, 10), 100.0f);
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { RunChapter("PrintLinearPerformanceReport"); });
    ASSERT_EQ(m.BehaviourFactorX, 8.0f);
    ASSERT_EQ(CapacityRunValues.SeismicFactorX, 8.0f);
    // The wall shear factor of its X direction, at least 1.
    const double betaX = ColumnCapacityValues(6, LinearReportMode(), LoadScheduleParameters()).BetaX;
    ASSERT_GE(betaX, 1.0);
    for (const std::int32_t c : {2, 6}) {
        SCOPED_TRACE(c);
        const std::vector<std::string> rows = ColumnCaseRows(text, c);
        ASSERT_GE(rows.size(), 4u);
        EXPECT_EQ(rows[1].rfind("\xA1" "CJ \xF2   \xA1", 0), 0u) << rows[1];
        int worst = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_NE(rows[k].find("\xA1" "DC\xA1"), std::string::npos) << rows[k];
            EXPECT_EQ(rows[k].find("\xA1" "BR\xA1"), std::string::npos) << rows[k];
            if (c == 6 && k < 2) {
                // The Ve and Vr cells (8 characters each after "¡" + 7 + "¡-X¡").
                // A wall in X: Ve = min(|0.5·s·E·VE + VG + n·VQ|·βv, |VG + n·VQ + s·E·VE|)
                // with the seismic factor E = R = 8 (three storeys, one a
                // basement: no 0.85): min(0.5·8·100·βv, 8·100) = 400·βv t
                // (βv ≤ 2), far above the shown Vr.
                ASSERT_GE(rows[k].size(), 29u);
                const double Ve = std::atof(rows[k].substr(12, 8).c_str());
                EXPECT_NEAR(Ve, std::min(400.0 * betaX, 800.0), 0.005) << rows[k];
                EXPECT_GT(Ve, std::atof(rows[k].substr(21, 8).c_str())) << rows[k];
            }
            const int z = PrintedZone(rows[k]);
            EXPECT_GE(z, 1) << rows[k];
            worst = std::max(worst, z);
        }
        EXPECT_EQ(m.ColumnTable[c].ColumnDamageCode, worst);
        EXPECT_LE(m.ColumnTable[c].ColumnDamageCode, 4);
        EXPECT_EQ(LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(c)).CapacityFileCode, 0);
    }
}

// The seventh column of the first storey, an existing column (material 1)
// that counts as a wall in X and whose joint failed its check (".GKO" joint
// flag 1). The report copies the flag (an ordinary position, no wall panel
// named in its record). In each case: its class is not 7, so the flag stays;
// the set flag makes it brittle; its record names no panel; the companion
// rule needs a clear flag. So "BR" in all four cases, "CJ>BR" on the second
// line, "/P" on the fourth (a wall-like column), and the code 10 + the worst
// zone. Brittle with a wall flag, it counts among the walls: at case 1 its X
// flag adds 1 to the flagged tally 3 of its level; at case 3 it has no Y
// flag, so tally 4 gains nothing; and a column with a wall flag adds to
// neither 5 nor 6. Every other member of the level is ductile (the sixth
// column by its companion, the rest by their shear), so level 1 reads 1, 0
// in the flagged tallies 3, 4 and 0, 0 in slots 5, 6.
TEST_F(SteelColumnsOnDemo, AWallLikeColumnWithAFailedJointCountsAmongTheWalls) {
    const model::ProjectModel& m = model::Model;
    ASSERT_TRUE(model::ResultFiles.CapacityFilesReopened);
    using VM = model::VerticalMemberRecord;
    constexpr std::int32_t c = 7;
    VM seventh;
    rt::Get(model::ColumnFileNo, c, seventh);
    ASSERT_EQ(seventh.Get(VM::PanelLink), 0);
    ASSERT_EQ(seventh.Get(VM::LinkedMember), 0);
    ASSERT_EQ(seventh.Get(VM::DiaphragmRow), 1);
    ASSERT_EQ(model::ColumnWallFlagOf(c), 1);
    ASSERT_EQ(m.ColumnTable[c].MaterialNumber, 1);
    ASSERT_NE(m.MaterialTable[1].SteelClass, 7.0f);
    model::MemberCapacityRecord stored;
    rt::Get(model::CapacityColumnFileNo, c, stored);
    ASSERT_EQ(stored.Get(model::MemberCapacityRecord::JointFlag), 1);
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { RunChapter("PrintLinearPerformanceReport"); });
    const std::vector<std::string> rows = ColumnCaseRows(text, c);
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[1].rfind("\xA1" "CJ>BR \xF1", 0), 0u) << rows[1];
    EXPECT_EQ(rows[3].substr(0, 8).substr(6), "/P") << rows[3];
    int worst = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NE(rows[k].find("\xA1" "BR\xA1"), std::string::npos) << rows[k];
        const int z = PrintedZone(rows[k]);
        EXPECT_GE(z, 1) << rows[k];
        worst = std::max(worst, z);
    }
    EXPECT_EQ(m.ColumnTable[c].ColumnDamageCode, 10 + worst);
    EXPECT_EQ(LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(c)).CapacityFileCode, 1);
    const auto& flagged = RatioTallies.StoreyFlaggedTally[1];
    const auto& members = RatioTallies.StoreyMemberTally[1];
    EXPECT_EQ(flagged[3], 1);
    EXPECT_EQ(flagged[4], 0);
    EXPECT_EQ(members[5], 0);
    EXPECT_EQ(members[6], 0);
}

// The existing column at the inner end of the second storey's front shear
// wall is that panel's end zone (".COL" names its ".SWL" record) and no wall.
// A window 60 cm high in the panel, 50 cm from it, leaves it free over the
// window alone: in X its clear height is 0.6 m. The survey found 3 ø22 on
// each face and ø6 ties at 30 cm, two legs, 10 % corrosion; its X earthquake
// shear is 2 t. Worked from the rows' rules:
// - Vw = 0.9 · 2 · 0.00785 · 6² · 30 · 2200 / 30 / 1000 = 1.119 t (the
//   corrosion's 0.9; no bar loss on the demo), Vc = (1 + 0.7·(NG + NQ)/Ac) ·
//   0.65 · fct · Ac / 1000 with fct = 1.106·√160 = 13.990 and Ac = 900, and
//   Vr = 0.9 · (0.8·Vc + Vw) with the knowledge level 0.9: about 7.0 t.
// - Ve = min(the ends' share, Vd). Vd = |VG + n·VQ ± 8·2| is about 16 t. At
//   the top joint the beams' share reaches the column's own capacity, which
//   caps it in case 1 (−X); at the foot both beams are wall panels', which
//   carry none: so the share is Mr0 / 0.6, about 8 t, above Vr (and below
//   Vmax = 0.22 · 900 · 160 / 1000 = 31.68 t). The shear test alone makes
//   case 1 brittle (in case 2 the top joint's share stays below Mr0).
// - Its ".GKO" flag is not copied (a panel's end column) and stays 0; its
//   class is not 7; so the panel-end rule (a record naming a panel, wall flag
//   0) makes each case ductile: "DC" in all four, code = the worst zone
//   (at most 4), and nothing in slots 5/6 of its level.
TEST_F(SteelColumnsOnDemo, APanelEndColumnBrittleInShearIsDuctile) {
    const model::ProjectModel& m = model::Model;
    using VM = model::VerticalMemberRecord;
    constexpr std::int32_t c = 14;
    VM rec;
    rt::Get(model::ColumnFileNo, c, rec);
    ASSERT_GE(rec.Get(VM::PanelLink), 1);
    ASSERT_EQ(model::ColumnWallFlagOf(c), 0);
    ASSERT_EQ(m.ColumnTable[c].MaterialNumber, 1);
    ASSERT_NE(m.MaterialTable[1].SteelClass, 7.0f);
    ASSERT_EQ(rec.Get(VM::ShearX, 9), 2.0f);
    ASSERT_EQ(rec.Get(VM::ShearX, 10), 2.0f);
    const std::int32_t L = rec.Get(VM::DiaphragmRow);
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { RunChapter("PrintLinearPerformanceReport"); });
    const ScheduleParameters s = LoadScheduleParameters();
    ASSERT_NEAR(s.KnowledgeLevel, 0.9, 1e-6);
    const ColumnRatioValues v = ColumnCapacityValues(c, LinearReportMode(), s);
    EXPECT_NEAR(v.lnX, 0.6, 1e-6);
    EXPECT_NEAR(v.fct, 13.990, 0.001);
    EXPECT_NEAR(v.VwX, 1.119, 0.001);
    const double Vc = (1 + 0.7 * (rec.Get(VM::AxialForce, 1) + rec.Get(VM::AxialForce, 2)) / 900) * 0.65 * 13.990 * 900 / 1000;
    EXPECT_NEAR(v.VrX, 0.9 * (0.8 * Vc + 1.119), 0.002);
    EXPECT_NEAR(v.Vmax, 31.68, 0.001);
    const std::vector<std::string> rows = ColumnCaseRows(text, c);
    ASSERT_GE(rows.size(), 4u);
    int worst = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        if (k == 0) {
            // The shear test alone: Ve = Mr0 / 0.6 above Vr, below Vmax.
            EXPECT_NEAR(v.Ve[k + 1], v.Mr0[k + 1] / 0.6, 0.001);
            EXPECT_TRUE(engineering::CaseShearBrittle(v.Ve[k + 1], v.VrX, v.Vmax));
            const double Ve = std::atof(rows[k].substr(12, 8).c_str()), Vr = std::atof(rows[k].substr(21, 8).c_str());
            EXPECT_GT(Ve, Vr) << rows[k];
            EXPECT_NEAR(Vr, v.VrX, 0.005) << rows[k];
            // The rule that keeps it ductile: the same case at a column that
            // names no panel stays brittle.
            engineering::ColumnCaseFacts facts{.JointFlag = 0, .PanelEnd = true, .WallFlag = 0};
            EXPECT_FALSE(engineering::ColumnCaseOverrides(true, facts).Brittle);
            facts.PanelEnd = false;
            EXPECT_TRUE(engineering::ColumnCaseOverrides(true, facts).Brittle);
        }
        EXPECT_NE(rows[k].find("\xA1" "DC\xA1"), std::string::npos) << rows[k];
        const int z = PrintedZone(rows[k]);
        EXPECT_GE(z, 1) << rows[k];
        worst = std::max(worst, z);
    }
    EXPECT_EQ(rows[1].rfind("\xA1" "CJ \xF2   \xA1", 0), 0u) << rows[1];
    EXPECT_EQ(m.ColumnTable[c].ColumnDamageCode, worst);
    EXPECT_EQ(LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(c)).CapacityFileCode, 0);
    EXPECT_EQ(RatioTallies.StoreyMemberTally[L][5], 0);
    EXPECT_EQ(RatioTallies.StoreyMemberTally[L][6], 0);
}

}  // namespace
}  // namespace dralip::test
