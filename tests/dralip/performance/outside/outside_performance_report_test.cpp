// The outside performance short report on a demo whose outside analysis
// left DD1, DD2 and DD4 (DD3 missing): golden text in both languages, the
// level targets and data block, the member strain tables (a member the file
// has no record for keeps blank cells), the storey summary and drift tables
// of the last level; a failed DD4 analysis shows its stored message and
// ends the report before the summary; the tables' decision cases by hand.

#include <gtest/gtest.h>

#include <string>

#include "../../chapters/golden_files.h"
#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/performance/outside/outside_performance_report.h"
#include "dralip/performance/outside/perform_member_tables.h"
#include "dralip/performance/outside/perform_storey_summary.h"
#include "dralip/plan/section_workspace.h"
#include "dralip/retrofit/retrofit_tab_flags.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/settings.h"
#include "platform/rt/filetable.h"
#include "model/results/records.h"
#include "model/results/result_files.h"

namespace dralip::test {
namespace {

using namespace dralip::outside;

std::size_t Occurrences(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class OutsidePerformanceOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = true;
        s.rebarLibraries = true;
        s.seismicCode = 6;
        s.performLevels = true;
        s.polygonColumns = true;  // a circular and a polygon column on the top storey
        return s;
    }
};

class FailedOutsidePerformanceOnDemo : public OutsidePerformanceOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = OutsidePerformanceOnDemo::Spec();
        s.performLevelsFailed = true;
        return s;
    }
};

TEST_F(OutsidePerformanceOnDemo, ReportInBothLanguages) {
    ASSERT_TRUE(ChapterRegistered("PrintExternalPerformanceReport"));
    std::vector<std::string> called;
    ChapterCallObserver = [&](std::string_view name, double argument) {
        if (name == "PrintLinearPerformanceRatios" && argument == 1) called.emplace_back(name);
    };
    for (const bool english : {false, true}) {
        common::Language.EnglishFlag = english ? 1 : 0;
        called.clear();
        const std::string text = PrintText([] { RunChapter("PrintExternalPerformanceReport"); });
        const std::string path = dir.File(english ? "en.PRN" : "tr.PRN");
        testing_support::WriteFile(path, text);
        ExpectGoldenFile(path, "outside_performance", english ? "outside_performance_en.PRN" : "outside_performance_tr.PRN");
        // Levels 1, 2 and 4; the missing DD3 is skipped without a word.
        EXPECT_NE(text.find(" DD1-"), std::string::npos);
        EXPECT_NE(text.find(" DD2-"), std::string::npos);
        EXPECT_EQ(text.find(" DD3-"), std::string::npos);
        EXPECT_NE(text.find(" DD4-"), std::string::npos);
        // The summary and the drift section of the last level, then the
        // tall-building ratio chapter under TBDY2018.
        EXPECT_EQ(Occurrences(text, english ? " direction performance result" : " yönü performans sonucu"), 2u);
        EXPECT_NE(text.find(english ? "RELATIVE STORY DRIFTS" : "GÖRELİ KAT ÖTELEMELERİ"), std::string::npos);
        EXPECT_EQ(called.size(), 1u);
    }
}

TEST_F(OutsidePerformanceOnDemo, GraphicPages) {
    common::Language.EnglishFlag = 1;
    // The text file stores no chapter page; the graphic pages do.
    ChapterIndexList[PerformanceReportChapter].StartPage = 0;
    PrintText([] { RunChapter("PrintExternalPerformanceReport"); });
    EXPECT_EQ(ChapterIndexList[PerformanceReportChapter].StartPage, 0);
    const std::string pages = PrintGraphic([] { RunChapter("PrintExternalPerformanceReport"); });
    EXPECT_GT(ChapterIndexList[PerformanceReportChapter].StartPage, 0);
    const std::string path = dir.File("en.GPR");
    testing_support::WriteFile(path, pages);
    ExpectGoldenFile(path, "outside_performance", "outside_performance_en.GPR");
}

TEST_F(OutsidePerformanceOnDemo, DispatcherReachesTheReport) {
    const retrofit::RetrofitTabFlags f = retrofit::ReadRetrofitTabFlags();
    EXPECT_EQ(f.NonlinearAnalysis, 1);
    EXPECT_EQ(f.PerformResults, 1);
    std::vector<std::string> called;
    ChapterCallObserver = [&](std::string_view name, double) { called.emplace_back(name); };
    Choices.Check4[0] = 1;
    PrintText([] { RunChapter("PrintRetrofitChapters"); });
    EXPECT_NE(std::find(called.begin(), called.end(), "PrintExternalPerformanceReport"), called.end());
}

TEST_F(FailedOutsidePerformanceOnDemo, FailedLevelShowsItsMessageAndEndsTheReport) {
    rt::SaveSetting("Melvora V14.0", "Perform", "LastCrC", "DEMO-RUN-4");
    rt::SaveSetting("Melvora V14.0", "Perform", "ErrTr", "Analiz durdu");
    rt::SaveSetting("Melvora V14.0", "Perform", "ErrEN", "The analysis stopped");
    common::Language.EnglishFlag = 1;
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK);
    const std::string text = PrintText([] { RunChapter("PrintExternalPerformanceReport"); });
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].prompt, "The analysis stopped");
    EXPECT_NE(text.find(" DD2-"), std::string::npos);
    EXPECT_EQ(text.find(" DD4-"), std::string::npos);
    EXPECT_EQ(text.find("direction performance result"), std::string::npos);
}

TEST(OutsidePerformanceTargets, LevelTargetsByClasses) {
    common::Language.EnglishFlag = 1;
    struct Case {
        int level, height, use;
        float sds;
        const char* target;
    } cases[] = {
        {1, 1, 1, 0.5f, "Controlled damage performance level (KH)"},
        {3, 1, 1, 0.5f, "Limited damage performans level (SH)"},
        {1, 1, 1, 0.49f, "Collapse Prevention performance level (GÖ)"},
        {3, 1, 1, 0.49f, "-"},
        {1, 2, 2, 0.3f, "Controlled damage performance level (KH)"},
        {1, 1, 2, 0.8f, "Collapse Prevention performance level (GÖ)"},
        {2, 1, 1, 0.8f, "-"},
        {4, 1, 1, 0.8f, "-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelTargetText(c.level, c.height, c.use, c.sds), c.target) << c.level << " " << c.height << " " << c.sds;
    common::Language = common::LanguageState{};
}

class OutsidePerformanceTables : public SlabBeamFixture {
protected:
    // Storey levels 0..5, one analysis.
    static common::PerformResults Levels() {
        common::PerformResults r;
        r.StoreyDamage.resize(6);
        r.Drifts.resize(2);
        r.Drifts[1].Name = "PUSH+X";
        r.Drifts[1].Exceeded = true;
        r.Drifts[1].Storeys.resize(6);
        return r;
    }
};

TEST_F(OutsidePerformanceTables, BuildingDamageIsTheLargestStoreyZone) {
    common::Language.EnglishFlag = 1;
    common::PerformResults r = Levels();
    const int x[] = {1, 0, 2}, y[] = {0, 1, 1};
    for (int l = 1; l <= 3; ++l) {
        r.StoreyDamage[static_cast<std::size_t>(l)][0].DamageLevel = static_cast<std::uint8_t>(x[l - 1]);
        r.StoreyDamage[static_cast<std::size_t>(l)][1].DamageLevel = static_cast<std::uint8_t>(y[l - 1]);
    }
    r.StoreyDamage[1][0].Zones[0].ColumnShearShare = 0.354f;
    r.StoreyDamage[1][0].Zones[0].ColumnShear = 123456;
    // A byte past the zones prints "-" and does not count.
    r.StoreyDamage[5][1].DamageLevel = 7;
    int zone = -1;
    const std::string text = PrintText([&] { zone = PrintPerformStoreySummary(r); });
    EXPECT_EQ(zone, 2);
    EXPECT_NE(text.find("BUILDING DAMAGE: Collapse Prevention"), std::string::npos);
    EXPECT_NE(text.find("¡  1¡     ¡     ¡  12.3¡   35¡"), std::string::npos) << text;
    EXPECT_NE(text.find("¡  5¡"), std::string::npos);
    EXPECT_EQ(text.find("¡  6¡"), std::string::npos);
    EXPECT_NE(text.find(" - ¡"), std::string::npos);
    common::Language.EnglishFlag = 0;
    const std::string turkish = PrintText([&] { PrintPerformStoreySummary(r); });
    EXPECT_NE(turkish.find("YAPI HASARI: Göçme Önlenmesi"), std::string::npos);
    EXPECT_EQ(StoreyDamageCode(4), "-");
}

TEST_F(OutsidePerformanceTables, DriftRowsStopTwoLevelsShortAndStepsCountFromOne) {
    common::Language.EnglishFlag = 1;
    common::PerformResults r = Levels();
    r.Drifts[1].Storeys[1].StepX = 0;
    r.Drifts[1].Storeys[1].MemberX = "S101";
    r.Exceedances[0].X = 0.0012;
    const std::string text = PrintText([&] { PrintPerformDriftTables(r); });
    EXPECT_NE(text.find("Analysis: PUSH+XDrifts too much ñ"), std::string::npos);
    EXPECT_NE(text.find("¡   1 ¡   1¡S101       ¡"), std::string::npos) << text;
    EXPECT_NE(text.find("¡   3 ¡"), std::string::npos);
    EXPECT_EQ(text.find("¡   4 ¡"), std::string::npos);
    EXPECT_NE(text.find("Maximum average drift X:0.0012   Y:0"), std::string::npos);
    // Without analyses nothing at all.
    common::PerformResults none = Levels();
    none.Drifts.resize(1);
    none.UnfinishedAnalysis = "PUSH+Y";
    EXPECT_EQ(PrintText([&] { PrintPerformDriftTables(none); }), "");
}

TEST_F(OutsidePerformanceTables, MembersWithoutRecordsKeepBlankCells) {
    common::Language.EnglishFlag = 1;
    common::PerformResults r;  // no member records at all
    const std::string text = PrintText([&] { PrintPerformMemberTables(1, r); });
    EXPECT_NE(text.find(" BEAMS STRAIN CHORDS PERFORMANCE REPORT"), std::string::npos);
    EXPECT_NE(text.find(" COLUMS STRAIN CHORDS PERFORMANCE REPORT"), std::string::npos);
    EXPECT_EQ(text.find("IO"), std::string::npos);
    EXPECT_EQ(text.find("CC"), std::string::npos);
    // Each table closes with its bottom rule.
    EXPECT_EQ(Occurrences(text, "À"), 2u);
}

// The column table works on each column's own section (its bars give the
// bar sum and the confinement term): whatever bars an earlier member left in
// the section in work, the table prints the same. The columns' strains
// sweep the concrete limits.
TEST_F(OutsidePerformanceOnDemo, ColumnCodesTakeTheColumnsOwnSection) {
    common::Language.EnglishFlag = 1;
    common::PerformResults r;
    r.Columns.resize(static_cast<std::size_t>(model::Model.ColumnTotal) + 1);
    float strain = 0.002f;
    for (std::size_t c = 1; c < r.Columns.size(); ++c) {
        common::PerformanceMemberRecord& e = r.Columns[c];
        e.MinConcreteStrain1 = strain, e.MaxConcreteStrain1 = strain + 0.0001f;
        e.MinConcreteStrain2 = strain + 0.0002f, e.MaxConcreteStrain2 = strain + 0.0003f;
        e.ShearRatio1 = e.ShearRatio2 = 100;
        strain += 0.0008f;
    }
    const auto print = [&](std::int32_t bars, double diameter) {
        SectionWorkspace.SectionBarCount = bars;
        for (std::int32_t k = 1; k <= bars; ++k) SectionWorkspace.SectionBarDiameter[k] = diameter;
        return PrintText([&] { PrintPerformMemberTables(1, r); });
    };
    const std::string none = print(0, 0), crowded = print(120, 32), fine = print(8, 8);
    EXPECT_EQ(none, crowded);
    EXPECT_EQ(none, fine);
    EXPECT_NE(none.find(" CP "), std::string::npos);
    EXPECT_NE(none.find(" CC "), std::string::npos);
    // The polygon column sums its own surveyed bars: 16 of 12 mm,
    // 16 x 144 / 127.3 = 18.1 cm2 (an earlier member's bars gave 4.5).
    EXPECT_NE(none.find("C314      top¡  60 ¡ 1.01 ¡ 18.1 ¡"), std::string::npos) << none;
}

// The assessment's purpose value of the project decides whether the
// surveyed bars enter the tables: any value but 2 takes them (the polygon
// column's 16 surveyed bars of 12 mm: 16 x 144 / 127.3 = 18.1 cm2), 2 takes
// the design bars (16 of 16 mm: 16 x 256 / 127.3 = 32.2 cm2).
TEST_F(OutsidePerformanceOnDemo, AssessmentPurposeTwoTakesTheDesignBars) {
    common::Language.EnglishFlag = 1;
    common::PerformResults r;
    r.Columns.resize(static_cast<std::size_t>(model::Model.ColumnTotal) + 1);
    const struct {
        const char* stored;  // nullptr: nothing stored, the default 0
        const char* area;
    } cases[] = {{nullptr, " 18.1 ¡"}, {"1", " 18.1 ¡"}, {"2", " 32.2 ¡"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "default");
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        if (c.stored != nullptr) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "AssessmentPurpose", c.stored);
        model::LoadNamedSettingsFromStore();
        const std::string text = PrintText([&] { PrintPerformMemberTables(1, r); });
        const std::size_t at = text.find("C314      top¡");
        ASSERT_NE(at, std::string::npos) << text;
        const std::string row = text.substr(at, text.find('\n', at) - at);
        EXPECT_NE(row.find(c.area), std::string::npos) << row;
    }
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
}

// The tie legs of the column rows by section kind, sides, tie layout,
// cross-tie code, extra legs and the wall-like mark of the ".COL" record.
TEST(OutsidePerformanceTieLegs, ByKindSidesLayoutAndWallMark) {
    using VR = model::VerticalRebarRecord;
    using VM = model::VerticalMemberRecord;
    struct Case {
        std::int32_t kind, layout, code, extraA, extraB, wall;
        double bx, by;
        std::int32_t a, b;
    };
    const Case cases[] = {
        {1, 2, 21, 0, 0, 0, 60, 40, 4, 6},  // layout 2: units to a
        {1, 0, 21, 0, 0, 0, 40, 60, 4, 6},  // bx < by: units to a
        {1, 1, 21, 0, 0, 0, 40, 40, 6, 4},  // layout 1: tens to a
        {1, 0, 21, 1, 2, 0, 60, 40, 7, 6},  // bx > by: tens to a, extras added
        {1, 0, 21, 1, 0, 0, 40, 40, 3, 2},  // square, no layout: the code is not used
        {1, 0, 21, 0, 0, 1, 40, 60, 4, 6},  // the wall mark leaves a rectangle alone
        {2, 0, 21, 1, 3, 0, 50, 50, 3, 5},  // circle: extras only
        {3, 0, 0, 2, 2, 1, 60, 60, 2, 2},   // wall-like polygon: two each way
        {2, 0, 0, 4, 0, 2, 50, 50, 2, 2},
    };
    for (const Case& c : cases) {
        VR bars;
        VM rec;
        bars.Set(VR::LayoutSide, static_cast<std::uint8_t>(c.layout));
        bars.Set(VR::TieLegCode, static_cast<std::int16_t>(c.code));
        bars.Set(VR::ExtraLegsX, static_cast<std::int16_t>(c.extraA));
        bars.Set(VR::ExtraLegsY, static_cast<std::int16_t>(c.extraB));
        rec.Set(VM::WallDirection, static_cast<std::int16_t>(c.wall));
        std::int32_t a = 0, b = 0;
        PerformColumnTieLegs(c.kind, rec, bars, c.bx, c.by, a, b);
        EXPECT_EQ(a, c.a) << c.kind << " " << c.layout << " " << c.bx << "x" << c.by << " wall " << c.wall;
        EXPECT_EQ(b, c.b) << c.kind << " " << c.layout << " " << c.bx << "x" << c.by << " wall " << c.wall;
    }
}

TEST(OutsidePerformanceCodes, ResultZoneBytes) {
    common::Language.EnglishFlag = 1;
    EXPECT_EQ(ResultZoneCode(0), "IO");
    EXPECT_EQ(ResultZoneCode(1), "LS");
    EXPECT_EQ(ResultZoneCode(2), "CP");
    EXPECT_EQ(ResultZoneCode(3), "CC");
    EXPECT_EQ(ResultZoneCode(9), "CC");
    common::Language = common::LanguageState{};
}

}  // namespace
}  // namespace dralip::test
namespace dralip::test {
namespace {

// The beam rows' cells of B104 by hand, from the surveyed bars of B104 and
// of B105, the beam that continues its line beyond its end (none continues
// it beyond its start). Bar areas are count x d^2 / 127.3. B104: top hangers
// 2 ø12 (2.262 cm2), bottom bars 3 ø14 (4.619), no bent-up bars, at the
// start 2 ø16 extra on top (4.022) and none below, at the end 1 ø16 extra on
// top (2.011) and 2 ø12 below (2.262); two stirrup sets of ø8 at 15 cm, 10 cm
// in the confined zone. B105 adds at B104's end its start extras, full
// counts (the neighbour-bar option off, the two beams flush): 2 ø14 on top
// (3.079) and 1 ø12 below (1.131), no bent-up bars.
// - left row: Bw 30; Asw = 2 legs of ø8 = 2 x 64 / 127.3 = 1.005 -> 1.01;
//   Asu = 2.262 + 4.022 = 6.284 -> 6.3; Asa = 4.619 -> 4.6;
// - right row: D 50; s = the first spacing, 15; Asu = 2.262 + 2.011 +
//   3.079 = 7.352 -> 7.4; Asa = 4.619 + 2.262 + 1.131 = 8.012 -> 8.0.
TEST_F(OutsidePerformanceOnDemo, BeamRowCellsFromTheSurveyedBars) {
    common::Language.EnglishFlag = 1;
    const model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.BeamTable[4].Number, 104);
    ASSERT_EQ(m.BeamTable[4].Width, 30);
    ASSERT_EQ(m.BeamTable[4].Depth, 50);
    model::BeamRecord beam;
    rt::Get(model::BeamFileNo, 4, beam);
    ASSERT_EQ(beam.Get(model::BeamRecord::PreviousSpan), 0);
    ASSERT_EQ(beam.Get(model::BeamRecord::NextSpan), 5);
    ASSERT_EQ(m.BeamTable[5].Number, 105);
    // The survey's three records of each beam (key = beam index): part 0 the
    // hangers, bottom bars, bent-ups and 100 x (sets - 1) + stirrup
    // diameter; part 1 the start's extra top and bottom bars and the
    // spacing; part 2 the end's extras and the confined spacing.
    using M = model::MedRecord;
    const std::int16_t parts[2][3][7] = {{{12, 2, 14, 3, 0, 0, 108}, {0, 0, 16, 2, 0, 0, 15}, {16, 1, 12, 2, 0, 0, 10}},
                                         {{12, 2, 14, 3, 0, 0, 108}, {0, 0, 14, 2, 12, 1, 15}, {0, 0, 0, 0, 0, 0, 10}}};
    int patched = 0;
    const std::int32_t records = static_cast<std::int32_t>(rt::LOF(model::ExistingRebarFileNo) / 18);
    for (std::int32_t n = 1; n <= records; ++n) {
        M r;
        rt::Get(model::ExistingRebarFileNo, n, r);
        const std::int16_t key = r.Get(M::MemberKey), part = r.Get(M::PartNo);
        if ((key != 4 && key != 5) || part < 0 || part > 2) continue;
        for (int k = 1; k <= 7; ++k) r.Set(M::Data(k), parts[key - 4][part][k - 1]);
        rt::Put(model::ExistingRebarFileNo, n, r);
        ++patched;
    }
    ASSERT_EQ(patched, 6);
    common::PerformResults r;
    const std::string text = PrintText([&] { PrintPerformMemberTables(1, r); });
    const std::size_t at = text.find("\xA1" "B104 ");
    ASSERT_NE(at, std::string::npos);
    const std::size_t next = text.find('\n', at) + 1;
    const std::string left = text.substr(at, text.find('\r', at) - at), right = text.substr(next, text.find('\r', next) - next);
    EXPECT_NE(left.find(" Lft\xA1  30 \xA1 1.01 \xA1  6.3 \xA1  4.6 \xA1"), std::string::npos) << left;
    EXPECT_NE(right.find(" Rgt\xA1  50 \xA1   15 \xA1  7.4 \xA1  8.0 \xA1"), std::string::npos) << right;
}

// The beam table on the demo with the three-span beam of the top storey
// (BuildingSpec::beamChain, lines 52 to 54, all of member 318): a member is
// printed once, whatever the number of its lines, and a line that carries a
// wall panel (a panel record: the shear walls 101, 102, 103, 107, 108, 109,
// 110, 111, 116 and 117 of the first storey, 201, 210, 301 and 310 above)
// gets no row: of the 51 lines of the building 37 print, and the run of
// three one row more, 38 in all. With the
// chain's lines made wall panels too, the table ends with panel lines: it
// closes with its bottom rule right under the last printed member, B317.
class OutsidePerformanceBeamChain : public OutsidePerformanceOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = OutsidePerformanceOnDemo::Spec();
        s.beamChain = true;
        return s;
    }
};

TEST_F(OutsidePerformanceBeamChain, AMemberOnceAndNoWallPanelLine) {
    common::Language.EnglishFlag = 1;
    const model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.BeamCount, 54);
    for (std::int32_t b = 52; b <= 54; ++b) ASSERT_EQ(m.BeamTable[b].Number, 318);
    common::PerformResults r;
    const std::string text = PrintText([&] { PrintPerformMemberTables(1, r); });
    const struct {
        const char* member;
        std::size_t rows;
    } cases[] = {{"B101", 0}, {"B103", 0}, {"B104", 1}, {"B110", 0}, {"B115", 1}, {"B117", 0},
                   {"B201", 0}, {"B202", 1}, {"B310", 0}, {"B317", 1}, {"B318", 1}};
    for (const auto& c : cases) EXPECT_EQ(Occurrences(text, std::string("\xA1") + c.member + " "), c.rows) << c.member;
    EXPECT_EQ(Occurrences(text, " Lft\xA1"), 38u);

    for (std::int32_t b = 52; b <= 54; ++b) {
        model::BeamRecord rec;
        rt::Get(model::BeamFileNo, b, rec);
        rec.Set(model::BeamRecord::PanelRecord, static_cast<std::int16_t>(10 + b));
        rt::Put(model::BeamFileNo, b, rec);
    }
    const std::string closed = PrintText([&] { PrintPerformMemberTables(1, r); });
    EXPECT_EQ(Occurrences(closed, "\xA1" "B318 "), 0u);
    const std::size_t last = closed.find("\xA1" "B317 ");
    ASSERT_NE(last, std::string::npos);
    // Its two rows, then the bottom rule.
    std::size_t at = closed.find('\n', last);
    at = closed.find('\n', at + 1);
    EXPECT_EQ(closed.compare(at + 1, 1, "\xC0"), 0) << closed.substr(last, 400);
}

}  // namespace
}  // namespace dralip::test
