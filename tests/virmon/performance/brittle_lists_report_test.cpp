// The brittle and damaged member lists on the demo's existing building: the
// marks of the brittle columns (shear, joint, axial), brittle beams and
// panels, repeated beam numbers, the wrapping of a long group, the damaged
// members with their degrees and ZUR, and the list button's state; against
// golden files reviewed by hand (tests/fixtures/performance).

#include "virmon/performance/brittle_lists_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/performance/brittle_lists_state.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {
namespace {

class BrittleListsDemo : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace model;
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--capacity-run"}));
        ResultFiles = ResultFileState{};
        ASSERT_EQ(OpenBeamAndColumnFiles(Paths.ProjectBasePath), ResultLengthStatus::Ok);
        OpenPanelFiles(Paths.ProjectBasePath);
        BrittleMembers = BrittleMemberState{};
        PlanMembers = PlanMemberValueState{};
        MainEvents = MainEventState{};
        common::Language = common::LanguageState{};
        BarLibraries.ZurTable[1].Name = "DEMO ZUR 300";
    }
    void TearDown() override {
        rt::Files.CloseAll();
        BrittleMembers = BrittleMemberState{};
        PlanMembers = PlanMemberValueState{};
        MainEvents = MainEventState{};
        common::Language = common::LanguageState{};
        model::BarLibraries = model::BarLibraryState{};
    }
    // Brittle members of each kind and mark, a repeated beam number, damaged
    // members of each degree (one above 3) and a ZUR-wrapped one.
    void MarkMembers() {
        model::ProjectModel& m = model::Model;
        ASSERT_GE(m.ColumnTotal, 6);
        ASSERT_GE(m.BeamCount, 4);
        MarkColumnBrittle(1);
        m.ColumnTable[1].PerformanceMark = 12;  // brittle and a failed joint: ¹
        m.ColumnTable[2].PerformanceMark = 12;  // the joint alone: ²
        BrittleMembers.ColumnAxialFlags.assign(static_cast<std::size_t>(m.ColumnTotal) + 1, 0);
        BrittleMembers.ColumnAxialFlags[3] = 1;  // the axial check alone: ³
        // The first plain beams of the table (its first entries are panel segments).
        std::int32_t b = 0, panel = 0;
        for (std::int32_t e = 1; e < m.BeamCount && b == 0; ++e) {
            model::BeamRecord r;
            rt::Get(model::BeamFileNo, e, r);
            if (r.Get(model::BeamRecord::PanelRecord) > 0 && panel == 0) panel = e;
            if (r.Get(model::BeamRecord::PanelRecord) == 0) b = e;
        }
        ASSERT_GT(b, 0);
        ASSERT_GT(panel, 0);
        m.BeamTable[panel].PerformanceMark = 11;  // a brittle panel
        m.BeamTable[b].PerformanceMark = 11;
        m.BeamTable[b + 1].PerformanceMark = 11;
        m.BeamTable[b + 1].Number = m.BeamTable[b].Number;  // a second piece of the same beam
        m.BeamTable[m.BeamCount + 1].PerformanceMark = 11;  // a further line member, when there is one
        PlanMembers.Columns[4].DamageLevel = 1;
        PlanMembers.Columns[5].DamageLevel = 7;
        m.ColumnTable[5].PerformanceCode = 101;  // carries ZUR
        PlanMembers.Beams[panel].DamageLevel = 2;
        PlanMembers.Beams[b].DamageLevel = 3;
        PlanMembers.Beams[b + 1].DamageLevel = 3;
    }
    testing_support::TempFolder dir;
};

TEST_F(BrittleListsDemo, BothListsMatchTheGoldenFilesInBothLanguages) {
    MarkMembers();
    for (int english : {0, 1}) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        MainEvents.ListButtonAction = 0;
        ReportLineList lines;
        ReportBrittleMembersToRetrofit(lines, 3);
        testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/performance/brittle_lists_" +
                                              (english ? "en" : "tr") + ".txt",
                                          lines.Text());
        for (const auto& [text, colour] : lines.lines) {
            if (text.rfind("¡", 0) == 0) {
                EXPECT_EQ(text.size(), 108u) << text;
            }
        }
        // Not every damaged member carries ZUR: the button is armed for the ZUR marking.
        EXPECT_EQ(MainEvents.ListButtonAction, 5);
    }
    EXPECT_EQ(PlanMembers.Columns[5].DamageLevel, 3);
}

TEST_F(BrittleListsDemo, ACountOfZeroLeavesTheBrittleListOutAndNoDamageWritesNothing) {
    MarkMembers();
    ReportLineList lines;
    ReportBrittleMembersToRetrofit(lines, 0);
    EXPECT_EQ(lines.Text().find("Gevrek Elemanlar"), std::string::npos);
    EXPECT_NE(lines.Text().find("hasar almış"), std::string::npos);
    PlanMembers = PlanMemberValueState{};
    ReportLineList none;
    MainEvents.ListButtonAction = 4;
    ReportBrittleMembersToRetrofit(none, 0);
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(MainEvents.ListButtonAction, 4);
}

TEST_F(BrittleListsDemo, EveryDamagedMemberWithZurDisarmsTheButton) {
    model::ProjectModel& m = model::Model;
    PlanMembers.Columns[4].DamageLevel = 2;
    m.ColumnTable[4].PerformanceCode = 203;
    MainEvents.ListButtonAction = 5;
    ReportLineList lines;
    ReportBrittleMembersToRetrofit(lines, 0);
    EXPECT_NE(lines.Text().find("HASARLI ELEMANLARDA ZUR ILE GUCLENDIRME YAPILMISTIR."), std::string::npos);
    EXPECT_EQ(MainEvents.ListButtonAction, 0);
}

// A damaged entry's panel value puts it in the damaged list's panel group
// (1 or more) or its beam group (0); a negative value is neither, though the
// entry still counts towards the damaged members.
TEST_F(BrittleListsDemo, TheDamagedListGroupsAnEntryByItsPanelValue) {
    model::ProjectModel& m = model::Model;
    std::int32_t b = 0;
    model::BeamRecord r;
    for (std::int32_t e = 2; e <= m.BeamCount && b == 0; ++e) {
        rt::Get(model::BeamFileNo, e, r);
        if (r.Get(model::BeamRecord::PanelRecord) == 0 && m.BeamTable[e].Number != m.BeamTable[e - 1].Number) b = e;
    }
    ASSERT_GT(b, 0);
    const struct {
        std::int16_t panelValue;
        bool beamLine, panelLine;
    } cases[] = {{-1, false, false}, {0, true, false}, {1, false, true}, {3, false, true}};
    for (const auto& c : cases) {
        r.Set(model::BeamRecord::PanelRecord, c.panelValue);
        rt::Put(model::BeamFileNo, b, r);
        PlanMembers = PlanMemberValueState{};
        PlanMembers.Beams[b].DamageLevel = 3;
        ReportLineList lines;
        ReportBrittleMembersToRetrofit(lines, 0);
        const std::string text = lines.Text();
        EXPECT_NE(text.find("hasar almış"), std::string::npos) << c.panelValue;
        EXPECT_EQ(text.find("¡Kiris ¡K") != std::string::npos, c.beamLine) << c.panelValue;
        EXPECT_EQ(text.find("¡Panel ¡P") != std::string::npos, c.panelLine) << c.panelValue;
        EXPECT_EQ(text.find("¡Kolon ¡"), std::string::npos) << c.panelValue;
    }
}

TEST_F(BrittleListsDemo, ALongGroupWrapsWithBlankLabels) {
    model::ProjectModel& m = model::Model;
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) MarkColumnBrittle(c);
    ReportLineList lines;
    ReportBrittleMembersToRetrofit(lines, 1);
    int columnLines = 0, continuation = 0;
    for (const auto& [text, colour] : lines.lines) {
        if (text.rfind("¡Kolon ¡", 0) == 0) ++columnLines;
        if (text.rfind("¡      ¡S", 0) == 0) ++continuation;
        if (text.rfind("¡", 0) == 0) {
            // Every text fits: the group's texts plus 8 stay within the width.
            EXPECT_EQ(text.size(), 108u);
            EXPECT_EQ(text.back(), '\xA1');
        }
    }
    EXPECT_EQ(columnLines, 1);
    EXPECT_GE(continuation, m.ColumnTotal > 20 ? 1 : 0);
}

// A group's line takes texts while its texts, the next one and 8 stay
// within 107: sixteen texts of five characters fill 16·5 + 15 commas = 95,
// and a seventeenth would make 95 + 5 + 8 = 108, so it opens the next line.
// Every brittle column is listed once, none cut off at the line's end.
TEST_F(BrittleListsDemo, AColumnLineTakesSixteenFiveLetterTextsAndNoneIsLost) {
    model::ProjectModel& m = model::Model;
    ASSERT_GE(m.ColumnTotal, 17);
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) MarkColumnBrittle(c);
    ReportLineList lines;
    ReportBrittleMembersToRetrofit(lines, 1);
    std::vector<std::vector<std::string>> groupLines;
    for (const auto& [text, colour] : lines.lines) {
        if (text.rfind("\xA1Kolon \xA1", 0) != 0 && text.rfind("\xA1      \xA1S", 0) != 0) continue;
        std::string texts = text.substr(8, text.size() - 9);
        texts.erase(texts.find_last_not_of(' ') + 1);
        std::vector<std::string> row;
        for (std::size_t at = 0; at <= texts.size();) {
            const std::size_t comma = std::min(texts.find(',', at), texts.size());
            row.push_back(texts.substr(at, comma - at));
            at = comma + 1;
        }
        groupLines.push_back(row);
    }
    ASSERT_GE(groupLines.size(), 2u);
    std::size_t listed = 0;
    for (const auto& row : groupLines) {
        for (const std::string& t : row) ASSERT_EQ(t.size(), 5u) << t;
        listed += row.size();
    }
    for (std::size_t i = 0; i + 1 < groupLines.size(); ++i) EXPECT_EQ(groupLines[i].size(), 16u) << i;
    EXPECT_EQ(listed, static_cast<std::size_t>(m.ColumnTotal));
}

}  // namespace
}  // namespace virmon
