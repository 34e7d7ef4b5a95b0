/*
 * Runs the opening of a project's result files on small files written to a temporary folder, then
 * checks which file numbers are open and what was taken from the files. A test writes its inputs,
 * sets the Model fields that matter, calls OpenAll or one of the narrower readers, and looks at
 * the globals ResultFiles, SaveState and Model. These globals and the file table rt::Files outlive
 * a test, so the fixture resets the three before a test and closes the files after it. A test that
 * calls OpenAll twice closes the files in between.
 */
#include "model/results/result_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/results/records.h"

namespace model {
namespace {

// Copies the value's bytes as they lie in memory, so width and byte order are the host's: a float
// adds 4 bytes to a file image, a double 8.
template <typename T>
std::string Bytes(T v) {
    std::string s(sizeof v, '\0');
    std::memcpy(s.data(), &v, sizeof v);
    return s;
}

// Takes exactly the N bytes of the buffer, so joined results lie end to end as in a file of
// fixed-length records.
template <std::size_t N>
std::string Bytes(const rt::Record<N>& r) {
    return std::string(reinterpret_cast<const char*>(r.data()), N);
}

class ResultFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Model = ProjectModel{};
        ResultFiles = ResultFileState{};
        SaveState = ProjectSaveState{};
        // Path without an extension: the code under test appends ".LOA", ".BEA" and so on, which
        // gives the names the tests pass to dir.Write.
        base = dir.File("P");
    }
    // TearDown runs before the fixture's members are destroyed, so the files are closed by the
    // time dir goes.
    void TearDown() override { rt::CloseAll(); }

    // The minimum project: every unconditional file is created empty.
    ResultLengthStatus OpenAll(int startMode = 0, int seismicStoreys = 0) {
        ResultFileContext c{base, startMode, seismicStoreys};
        const ResultLengthStatus s = OpenResultFileSet(c);
        // The call can change the start mode inside its context (the raft test sees 2 become 10),
        // so the value is copied out before the local context is lost.
        startModeAfter = c.StartMode;
        return s;
    }

    testing_support::TempFolder dir;
    std::string base;
    int startModeAfter = 0;
};

TEST_F(ResultFilesTest, EmptyProjectCreatesTheUnconditionalFiles) {
    ASSERT_EQ(OpenAll(), ResultLengthStatus::Ok);
    for (const char* ext : {".FLO", ".LOA", ".BEA", ".COL", ".ERR", ".DMX", ".KMX", ".SMX", ".PMX", ".THE", ".TMX", ".ZEM"})
        EXPECT_TRUE(dir.Exists(std::string("P") + ext)) << ext;
    for (int n : {1, 2, 3, 4, 8, 11, 12, 13, 14, 20, 21, 22}) EXPECT_TRUE(rt::Files.IsOpen(n)) << n;
    // These numbers belong to files that depend on the project. Tests below get 23, 24 and 35
    // opened by writing the files they need.
    for (int n : {5, 15, 16, 19, 23, 24, 25, 26, 29, 35, 36, 38, 60, 61, 77}) EXPECT_FALSE(rt::Files.IsOpen(n)) << n;
    EXPECT_EQ(rt::Files.RecordLength(22), 92);
    EXPECT_EQ(ResultFiles.BmcPresent, 0);
    EXPECT_EQ(ResultFiles.LoadRecordCount, 0);
}

TEST_F(ResultFilesTest, LoadFileOfHundredBytesHasThreeRecords) {
    std::string loa;
    for (int i = 1; i <= 3; ++i) {
        MemberLoadRecord r;
        r.Set(MemberLoadRecord::LoadRef, 40 + i);
        loa += Bytes(r);
    }
    // Three records and these 4 bytes make 100 bytes, so a record has 32. The incomplete fourth
    // record must not be counted.
    loa += std::string(4, '\x7f');
    dir.Write("P.LOA", loa);
    ASSERT_EQ(OpenAll(), ResultLengthStatus::Ok);
    EXPECT_EQ(ResultFiles.LoadRecordCount, 3);
    ASSERT_EQ(ResultFiles.LoadRefTable.size(), 104u);  // entries 1..103
    EXPECT_EQ(ResultFiles.LoadRefTable[1], 41);
    EXPECT_EQ(ResultFiles.LoadRefTable[3], 43);
    // Entries past the last record are zero and do not hold the 0x7f filler.
    EXPECT_EQ(ResultFiles.LoadRefTable[103], 0);
}

TEST_F(ResultFilesTest, WrongBeamOrColumnLengthIsReported) {
    // A length must be a whole number of records: 901 is one byte too many, the 1800 below passes,
    // and 899 for the columns is one byte short.
    dir.Write("P.BEA", std::string(901, '\0'));
    EXPECT_EQ(OpenAll(), ResultLengthStatus::BeamLengthWrong);
    rt::CloseAll();
    dir.Write("P.BEA", std::string(1800, '\0'));
    dir.Write("P.COL", std::string(899, '\0'));
    EXPECT_EQ(OpenAll(), ResultLengthStatus::ColumnLengthWrong);
    EXPECT_FALSE(rt::Files.IsOpen(4));  // nothing after the check is opened
}

TEST_F(ResultFilesTest, RaftFilesNeedTheRteFile) {
    RaftRecord r;
    r.Set(RaftRecord::FeaResultMark, 1.0f);
    dir.Write("P.RHE", Bytes(r) + Bytes(r));
    ASSERT_EQ(OpenAll(), ResultLengthStatus::Ok);
    EXPECT_FALSE(rt::Files.IsOpen(23));
    EXPECT_EQ(ResultFiles.RaftRecordCount, 0);

    rt::CloseAll();
    // With the state cleared, the count of 2 and the mark below can come from the second open
    // alone.
    ResultFiles = ResultFileState{};
    dir.Write("P.RTE", "");
    ASSERT_EQ(OpenAll(2), ResultLengthStatus::Ok);
    EXPECT_TRUE(rt::Files.IsOpen(23));
    EXPECT_TRUE(rt::Files.IsOpen(24));
    EXPECT_EQ(ResultFiles.RaftRecordCount, 2);
    EXPECT_EQ(ResultFiles.RaftFeaResults, 1);
    EXPECT_TRUE(ResultFiles.RaftMenuEntryWanted);
    // Bit 8 is added for the raft files and the caller's bit 2 is kept, giving 10.
    EXPECT_EQ(startModeAfter, 2 | 8);
}

TEST_F(ResultFilesTest, SecondPanelFileNeedsThePanelFile) {
    Model.Nonlinear = 1;
    dir.Write("P.SW2", std::string(900, '\0'));
    ASSERT_EQ(OpenAll(), ResultLengthStatus::Ok);
    EXPECT_FALSE(rt::Files.IsOpen(15));
    EXPECT_FALSE(rt::Files.IsOpen(16));
    EXPECT_FALSE(rt::Files.IsOpen(35));

    rt::CloseAll();
    // The ".SW2" file is on disk in both halves; adding this one is what opens number 35. Its 1800
    // bytes count as two records of 900.
    dir.Write("P.SWL", std::string(1800, '\0'));
    ASSERT_EQ(OpenAll(), ResultLengthStatus::Ok);
    EXPECT_TRUE(rt::Files.IsOpen(35));
    EXPECT_EQ(ResultFiles.PanelRecordCount, 2);
}

// A project without wall panels opened after one with them counts no panel
// records (the start-up's passes would read the panel file, not open).
TEST_F(ResultFilesTest, ProjectWithoutPanelsAfterOneWithThem) {
    dir.Write("P.SWL", std::string(1800, '\0'));
    ASSERT_EQ(OpenAll(), ResultLengthStatus::Ok);
    ASSERT_EQ(ResultFiles.PanelRecordCount, 2);
    // ResultFiles is not reset here, so the 0 at the end proves that the second open itself clears
    // the old count of 2.
    rt::CloseAll();
    std::filesystem::remove(base + ".SWL");
    ASSERT_EQ(OpenAll(), ResultLengthStatus::Ok);
    EXPECT_FALSE(rt::Files.IsOpen(35));
    EXPECT_EQ(ResultFiles.PanelRecordCount, 0);
}

TEST_F(ResultFilesTest, SoilTrailerIsReadAfterTheLastWholeRecord) {
    // Ten whole records of 92 bytes. The 17 floats after them take 68 bytes, less than one record,
    // so the trailer starts at byte 921.
    std::string zem(920, '\0');
    for (int k = 1; k <= 17; ++k) zem += Bytes(static_cast<float>(k * 1.5));
    dir.Write("P.ZEM", zem);
    ASSERT_EQ(OpenAll(), ResultLengthStatus::Ok);
    EXPECT_FLOAT_EQ(ResultFiles.RaftQuantityTable[1], 1.5f);
    EXPECT_FLOAT_EQ(ResultFiles.RaftQuantityTable[17], 25.5f);
    // The length must be 92 again after the trailer is read, because it turns a record number into
    // a file position.
    EXPECT_EQ(rt::Files.RecordLength(22), 92);
}

TEST_F(ResultFilesTest, InsufficientMemberMark) {
    struct Case {
        std::string ger;
        int startMode;
        uint8_t before;
        uint8_t expected;
    };
    InsufficientMemberRecord last;
    last.Set(InsufficientMemberRecord::Mark, 1);
    // The first case has the mark in the second of two records, so reading the first alone would
    // give 0. The 7 is neither 0 nor 1, so a stray write of either would show.
    const Case cases[] = {
        {Bytes(InsufficientMemberRecord{}) + Bytes(last), 0, 0, 1},
        {"", 0, 7, 7},                    // empty file: the flag keeps its value
        {Bytes(last), 15, 0, 0},          // automatic run: not read
    };
    for (const Case& c : cases) {
        dir.Write("P.GER", c.ger);
        SaveState.DuctilityRecheckFlag = c.before;
        ReadInsufficientMemberMark(base, c.startMode);
        EXPECT_EQ(SaveState.DuctilityRecheckFlag, c.expected);
        // The reader closes its file itself, which lets the next pass rewrite "P.GER".
        EXPECT_FALSE(rt::Files.IsOpen(29));
    }
}

TEST_F(ResultFilesTest, WallDirectionRecordsByDirectionAndStorey) {
    Model.Setting8_10 = 1;  // infill wall effect
    dir.Write("P.Wmem", std::string(150 * 5 + 80, '\0'));
    std::string wdrc;
    // Six doubles for each of 4 directions and 3 storeys, with the storey running faster:
    // direction d, storey s starts at record (d - 1) * 18 + (s - 1) * 6 + 1.
    for (int r = 1; r <= 6 * 4 * 3; ++r) wdrc += Bytes(static_cast<double>(r));
    dir.Write("P.Wdrc", wdrc);
    OpenWallMemberFiles(base, 3);
    // Direction 2, storey 1: records 19 to 24.
    EXPECT_EQ(ResultFiles.WallDirectionTable1[1][2], 19.0);
    EXPECT_EQ(ResultFiles.WallDirectionTable3[1][2], 21.0);
    // Records 4 to 6 of a group go to columns 3 * (d - 1) + 1 to 3 * d, so direction 2 fills 4 to
    // 6 and direction 4 ends in column 12 with record 72.
    EXPECT_EQ(ResultFiles.WallShareTable[1][4], 22.0);
    EXPECT_EQ(ResultFiles.WallShareTable[1][6], 24.0);
    EXPECT_EQ(ResultFiles.WallShareTable[3][12], 72.0);
    EXPECT_FALSE(rt::Files.IsOpen(61));
    EXPECT_TRUE(ResultFiles.WallSeismicCommand);
    EXPECT_EQ(ResultFiles.WallMemberRecordCount, 6);  // 5.53 rounded to the nearest
}

TEST_F(ResultFilesTest, LeadingRecordsGiveBuildingValues) {
    Model.ColumnTotal = 3;
    Model.BeamTotal = 1;
    Model.HighDuctility = 0;
    VerticalMemberRecord c;
    std::string col = Bytes(c) + Bytes(c);
    // Only the third and last column record carries the check values, so the result depends on the
    // reader getting as far as Model.ColumnTotal.
    c.Set(VerticalMemberRecord::StrongColumnCheck1, 1.0f);
    c.Set(VerticalMemberRecord::StrongColumnCheck2, 1.5f);
    dir.Write("P.COL", col + Bytes(c));
    VerticalRebarRecord r1, r2;
    r1.Set(VerticalRebarRecord::BuildingValue, 77);
    // The number splits at 10000: 1250085 / 10000 gives 125, the remainder is 85, and both are
    // divided by 100.
    r2.Set(VerticalRebarRecord::BuildingValue, 1250085);  // 125 -> 1.25, 85 -> 0.85
    dir.Write("P.SMX", Bytes(r1) + Bytes(r2));
    BeamRebarRecord k;
    k.Set(BeamRebarRecord::DuctilitySelection, 2);
    dir.Write("P.KMX", Bytes(k));
    ASSERT_EQ(OpenAll(), ResultLengthStatus::Ok);
    EXPECT_EQ(ResultFiles.StrongColumnFailed, 1);
    EXPECT_EQ(ResultFiles.DesignFlagsWord, 77);
    EXPECT_DOUBLE_EQ(ResultFiles.PackedFactorA, 1.25);
    EXPECT_DOUBLE_EQ(ResultFiles.PackedFactorB, 0.85);
    EXPECT_EQ(Model.HighDuctility, 1.0f);
}

TEST_F(ResultFilesTest, OptionalFilesSetTheirFlags) {
    Model.PileEntryCount = 1;
    Model.AnalysisVariant = 1;
    dir.Write("P.BMC", std::string(70, '\0'));
    // An empty file is enough here: the flags follow from the file's existence, not its content.
    dir.Write("P.HCR", "");
    dir.Write("P.PDE", "");
    // 525 bytes hold four whole records of 130; the 5 left over are not counted.
    dir.Write("P.PILE", std::string(130 * 4 + 5, '\0'));
    dir.Write("P.1MC", "");
    dir.Write("P.MAS", "masses");
    ASSERT_EQ(OpenAll(), ResultLengthStatus::Ok);
    EXPECT_EQ(ResultFiles.BmcPresent, 1);
    EXPECT_EQ(ResultFiles.HcrPresent, 1);
    EXPECT_EQ(ResultFiles.BucklingPresent, 1);
    EXPECT_TRUE(ResultFiles.BucklingCommand);
    EXPECT_EQ(ResultFiles.PileRecordCount, 4);
    EXPECT_EQ(ResultFiles.Mc1Present, 1);
    // The file is moved, not copied: the old name must be gone and the content found under
    // ".MASS".
    EXPECT_FALSE(dir.Exists("P.MAS"));
    EXPECT_EQ(dir.Read("P.MASS"), "masses");
}

}  // namespace
}  // namespace model
