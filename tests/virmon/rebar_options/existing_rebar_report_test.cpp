/*
 * Runs the existing-rebar report on small buildings written straight into the global model tables,
 * with no project loaded. Each test adds its members first, then writes a survey file and links it
 * through Open, and last compares what the report returns or prints. Since model, file, language
 * and material state are global, the fixture resets them before a test, and the tests that loop
 * over cases call SetUp again for each case. The report lines belong to the fixture object and are
 * not part of that reset.
 */
#include "virmon/rebar_options/existing_rebar_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/med_file_bytes.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {
namespace {

using Values = model::test::MedValues;
using model::Model;

// A five-storey building: beams and columns numbered storey x 100 + n.
class ExistingRebarReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        model::ResetProjectModel();
        model::ResultFiles = model::ResultFileState{};
        model::WorkBuffers = model::RecordWorkBuffers{};
        model::ExistingRebar = model::ExistingRebarState{};
        common::Language = common::LanguageState{};
        common::Materials = common::MaterialState{};
        Model.StoreyCount = 5;
        // With divisor 100, member 401 belongs to storey 4 (401 div 100).
        Model.BeamDivisor = Model.ColumnDivisor = 100;
    }
    // The folder is a fixture member and outlives TearDown, so the file in it is closed before the
    // folder object is destroyed.
    void TearDown() override { rt::Files.CloseAll(); }

    // Rows count from 1, because the counter is raised before use. Material 0 makes the beam a new
    // one, any of the other materials used here an existing one.
    void AddBeam(int number, int material) {
        const int i = ++Model.BeamCount;
        Model.BeamTotal = Model.BeamCount;
        Model.BeamTable[i].Number = number;
        Model.BeamTable[i].MaterialNumber = static_cast<std::uint8_t>(material);
    }
    // The row is emptied first, so a field such as the profile number has to be set after this
    // call. Column 103 also marks node 3 (103 % 100) as in use.
    void AddColumn(int number, int material, int sx, int sy) {
        const int i = ++Model.ColumnCount;
        Model.ColumnTotal = Model.ColumnCount;
        Model.ColumnTable[i] = {};
        Model.ColumnTable[i].Number = number;
        Model.ColumnTable[i].MaterialNumber = static_cast<std::uint8_t>(material);
        Model.ColumnTable[i].SizeX = static_cast<std::int16_t>(sx);
        Model.ColumnTable[i].SizeY = static_cast<std::int16_t>(sy);
        Model.NodeTable[number % 100].Kind = 1;
    }
    // A record is nine values in 18 bytes, two bytes a value. Call this after the members are
    // added, since linking works on the tables as they stand.
    void Open(const std::vector<Values>& records) {
        const std::string bytes = model::test::MedFileBytes(records);
        dir.Write("P.MED", bytes);
        rt::Open(model::ExistingRebarFileNo, dir.File("P.MED"), rt::OpenMode::Random, 18);
        model::LinkExistingRebarFile();
    }

    testing_support::TempFolder dir;
    ReportLineList lines;
};

// Beam 1 complete, beam 2 without montage bars and a negative straight count,
// beam 3 existing without records, beam 4 a new one; columns: a full 50 x 50,
// a 50 x 50 without web bars, a 70 x 40 without web bars, a 40 x 40 without ties.
TEST_F(ExistingRebarReportTest, TheReportListsMissingAndFaultyMembers) {
    AddBeam(101, 1);
    AddBeam(102, 1);
    AddBeam(103, 1);
    AddBeam(104, 0);
    AddColumn(101, 1, 50, 50);
    AddColumn(102, 1, 50, 50);
    AddColumn(103, 1, 70, 40);
    AddColumn(104, 1, 40, 40);
    // A record starts with the member's key, its row in the table and not its number, with 10000
    // added for columns; the part follows. In part 0 a beam has montage 2ø12 as 12, 2 and straight
    // 3ø14 as 14, 3; a column has main bars, web bars (12, 2) and ties (8, 10).
    Open({
        {1, 0, 12, 2, 14, 3, 0, 0, 8},
        {1, 1, 0, 0, 0, 0, 0, 0, 15},
        {1, 2, 0, 0, 0, 0, 0, 0, 0},
        {2, 0, 0, 0, 14, -3, 0, 0, 8},
        {2, 1, 0, 0, 0, 0, 0, 0, 15},
        {10001, 0, 16, 8, 12, 2, 0, 8, 10},
        {10002, 0, 16, 8, 0, 0, 0, 8, 10},
        {10003, 0, 16, 8, 0, 0, 0, 8, 10},
        {10004, 0, 16, 8, 12, 2, 0, 0, 0},
    });
    const ExistingRebarCounts c = WriteExistingRebarReport(lines, 0);
    EXPECT_EQ(c.MissingBeams, 2);
    // Only column 104, without ties, counts here, though the list below also names 102 and 103 for
    // their web bars.
    EXPECT_EQ(c.MissingColumns, 1);
    // Column 103 counts with its side of 70; column 102, with 50, lies between the limits 41 and
    // 61 and is listed without being counted.
    EXPECT_EQ(c.MissingWebBars, 1);
    EXPECT_EQ(c.FaultyBeams, 1);
    EXPECT_EQ(c.FaultyColumns, 0);
    EXPECT_EQ(lines.caption, "MEVCUT DONATI RAPORU");
    EXPECT_EQ(lines.Text(),
              "[12] MEVCUT DONATISI EKSIK OLAN KIRIS VE PANELLER\r\n"
              "K102,K103\r\n"
              "[12] MEVCUT DONATISI EKSIK OLAN KOLON VE PERDELER\r\n"
              "S102,S103,S104\r\n"
              "[12] MEVCUT GOVDE DONATISI EKSIK OLAN KOLON VE PERDELER\r\n"
              "S102,S103\r\n"
              "[3] Eksik mevcut donatılı performans hesapları hatalı sonuç verir\r\n"
              "Hatalı mevcut kiriş donatılarınızı kontrol edin.\r\n");
}

// A 70 x 40 column (larger side 70 >= 61) with main bars and ties but no web
// bars raises the web counter only when its section is a plain one; with a
// steel profile it is laid out in section parts and raises none, though it
// is still listed (larger side 70 >= 41) when another member writes the list.
TEST_F(ExistingRebarReportTest, AColumnInSectionPartsRaisesNoWebCounter) {
    struct Case {
        int profile, webCount;
    };
    for (const Case k : {Case{0, 1}, Case{2, 0}}) {
        SCOPED_TRACE(k.profile);
        SetUp();
        AddColumn(101, 1, 70, 40);
        // Set after AddColumn, which would clear it.
        Model.ColumnTable[1].ProfileNumber = static_cast<std::int16_t>(k.profile);
        Open({{10001, 0, 16, 8, 0, 0, 0, 8, 10}});
        const ExistingRebarCounts c = WriteExistingRebarReport(lines, 0);
        EXPECT_EQ(c.MissingWebBars, k.webCount);
        EXPECT_EQ(c.MissingColumns, 0);
        rt::Files.CloseAll();
    }
}

TEST_F(ExistingRebarReportTest, SeventeenMissingBeamsMakeTwoLinesInEnglishLetters) {
    for (int n = 1; n <= 17; ++n) AddBeam(100 + n, 2);
    // The only record names a column row that does not exist, so all 17 beams are left without
    // bars.
    Open({{10001, 0, 0, 0, 0, 0, 0, 0, 0}});
    common::Language.EnglishFlag = 1;
    WriteExistingRebarReport(lines, 0);
    // Guards the indexing below: a heading, then 15 labels, then the remaining 2.
    ASSERT_GE(lines.lines.size(), 3u);
    EXPECT_EQ(lines.caption, "EXIST REBAR REPORT");
    EXPECT_EQ(lines.lines[1].first, "B101,B102,B103,B104,B105,B106,B107,B108,B109,B110,B111,B112,B113,B114,B115");
    EXPECT_EQ(lines.lines[2].first, "B116,B117");
}

TEST_F(ExistingRebarReportTest, NoMissingBarsShowsNothingButFindsTheAddedStorey) {
    struct Case {
        std::vector<int> newStoreys;  // storeys 1..5 holding only new members
        int purpose, expected;
    };
    // New storeys 4 and 5 give 4. Storey 5 alone is not below the storey count, so it gives 0
    // unless the purpose is 1. New members in storey 1 alone, under existing storeys, give 0.
    const Case cases[] = {
        {{4, 5}, 0, 4},
        {{5}, 0, 0},
        {{5}, 1, 5},
        {{}, 0, 0},
        {{1}, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.expected);
        SetUp();
        for (int s = 1; s <= 5; ++s) {
            const bool isNew = std::find(k.newStoreys.begin(), k.newStoreys.end(), s) != k.newStoreys.end();
            AddBeam(s * 100 + 1, isNew ? 0 : 1);
        }
        std::vector<Values> records;
        for (int i = 1; i <= 5; ++i) {
            records.push_back({i, 0, 12, 2, -14, 3, 0, 0, 8});  // a negative straight diameter is no fault
            records.push_back({i, 1, 0, 0, 0, 0, 0, 0, 15});
        }
        // Key 2 now occurs twice in the file, and the report still counts one faulty beam.
        records.push_back({2, 0, 12, 2, 14, -3, 0, 0, 8});  // a faulty count alone shows nothing
        records.push_back({2, 1, 0, 0, 0, 0, 0, 0, 15});
        Open(records);
        // SetUp does not empty the lines, so each case starts with a fresh list.
        lines = ReportLineList{};
        const ExistingRebarCounts c = WriteExistingRebarReport(lines, k.purpose);
        EXPECT_EQ(c.FirstAddedStorey, k.expected);
        EXPECT_EQ(c.FaultyBeams, 1);
        EXPECT_TRUE(lines.lines.empty());
        rt::Files.CloseAll();
    }
}

}  // namespace
}  // namespace virmon
