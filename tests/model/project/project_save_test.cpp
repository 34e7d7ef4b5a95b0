/*
 * Saves a small project in a temporary folder and checks which files the save writes, keeps or
 * removes. The model, paths, save state and options are globals: the fixture resets them, writes a
 * first project text and backdates it. A test then opens the result files, changes some state and
 * calls the save. The save closes every file, so the result files must be opened again before each
 * further save. Several tests finish by clearing the state and reading the files back.
 */
#include "model/project/project_save.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include "common/helpers/axis_state.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/project/working_folder.h"
#include "model/project_fixture.h"
#include "model/project/startup_log.h"
#include "model/settings/options_file.h"
#include "model/settings/options_write.h"

namespace model {
namespace {

using Clock = rt::FileClock;

template <std::size_t N>
std::string Bytes(const rt::Record<N>& r) {
    // The explicit length keeps the zero bytes of a record, which a plain C string would be cut
    // at.
    return std::string(reinterpret_cast<const char*>(r.data()), N);
}

class ProjectSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProjectModel();
        ResultFiles = ResultFileState{};
        SaveState = ProjectSaveState{};
        SaveHooks = SaveProjectHooks{};
        Options = OptionsState{};
        OptionsWrite = OptionsWriteState{};
        ClearStartupLog();
        Paths = ProjectPaths{};
        Paths.ProjectPath = dir.File("P.ZO4");
        Paths.ProjectBasePath = dir.File("P");
        // One storey: two columns, a beam between them and a slab.
        Model.StoreyCount = 1;
        // With the divisor 100, number 101 is member 1 of storey 1.
        Model.SlabDivisor = Model.BeamDivisor = Model.ColumnDivisor = 100;
        Model.NodeCount = 2;
        Model.XAxisCount = 2;
        Model.YAxisCount = 1;
        Model.NodeTable[1] = {1, 1001, 2001};
        Model.NodeTable[2] = {1, 1002, 2001};
        common::Axes.XAxisTable[2].Coefficient2 = 5;
        Model.ColumnTable[1].Number = 101;
        Model.ColumnTable[2].Number = 102;
        Model.ColumnTable[1].SizeX = Model.ColumnTable[1].SizeY = 40;
        Model.ColumnCount = Model.ColumnTotal = 2;
        Model.BeamTable[1].Number = 101;
        Model.BeamTable[1].Width = 30;
        Model.BeamCount = Model.BeamTotal = 1;
        Model.FloorTable[1].Number = 101;
        Model.FloorCount = 1;
        Model.Setting8_8 = Model.Setting8_9 = 1;  // values the reader keeps as they are
        Model.Setting13_4High = 20;
        Model.Setting13_4Low = 30;
        // The model was built by hand, not read, so it has to be marked as complete; otherwise the
        // save would refuse to rewrite the text.
        Model.ProjectTextComplete = true;
        // Writing the text from the filled model makes disk and model agree, so a save without a
        // further change has nothing to do.
        WriteProjectText(Paths.ProjectPath);
        original = dir.Read("P.ZO4");
        // Old file times, a day back.
        oldTimes.lastWrite = std::chrono::floor<std::chrono::seconds>(Clock::now()) - std::chrono::hours(24);
        oldTimes.lastAccess = oldTimes.lastWrite;
        // This comes after the write, which would set a new time. The times are whole seconds, so
        // a fraction lost by the file system cannot upset the later comparison.
        ASSERT_TRUE(rt::SetFileTimes(Paths.ProjectPath, oldTimes));
    }
    void TearDown() override { rt::CloseAll(); }

    // Opens the files the save reads: ".SMX" with `rebar` as the record of
    // column 2, and ".THE" with `footings`.
    void OpenFiles(const VerticalRebarRecord& rebar = {}, const std::string& footings = "") {
        // Records are 300 bytes and numbered by column: an empty one for column 1, then the given
        // one for column 2.
        dir.Write("P.SMX", Bytes(VerticalRebarRecord{}) + Bytes(rebar));
        dir.Write("P.THE", footings);
        rt::Open(VerticalRebarFileNo, dir.File("P.SMX"), rt::OpenMode::Random, 300);
        rt::Open(FoundationFileNo, dir.File("P.THE"), rt::OpenMode::Random, 700);
        // The count has to match the file: two footings make 1400 bytes and give 2.
        ResultFiles.FoundationRecordCount = static_cast<int32_t>(footings.size() / 700);
    }

    Clock::time_point LastWrite() {
        rt::FileTimes t;
        EXPECT_TRUE(rt::GetFileTimes(Paths.ProjectPath, t));
        return t.lastWrite;
    }

    testing_support::TempFolder dir;
    std::string original;
    rt::FileTimes oldTimes;
};

TEST_F(ProjectSaveTest, NothingChangedWritesNothing) {
    // A list left by an earlier save; as there are no insufficient members now, the save removes
    // it.
    dir.Write("P.GER", "old!");
    OpenFiles();
    EXPECT_EQ(SaveProject(), SaveOutcome::NothingChanged);
    EXPECT_FALSE(dir.Exists("P.BAK"));
    EXPECT_FALSE(dir.Exists("P.GER"));
    EXPECT_EQ(dir.Read("P.ZO4"), original);
    EXPECT_EQ(rt::FreeFile(), 1);  // every file closed
}

TEST_F(ProjectSaveTest, DerivedChangeKeepsTheFileTimesAndReloadsTheSameModel) {
    // The rebar record alone changes the text: ZurLayers 1 and ZurProduct 5 end up as
    // PerformanceCode 105 of column 2, while ProjectModified stays 0.
    VerticalRebarRecord rebar;
    rebar.Set(VerticalRebarRecord::ZurLayers, 1);
    rebar.Set(VerticalRebarRecord::ZurProduct, 5);
    OpenFiles(rebar);
    EXPECT_EQ(SaveProject(), SaveOutcome::Written);
    EXPECT_EQ(SaveState.ProjectModified, 0);
    EXPECT_EQ(dir.Read("P.BAK"), original);
    // A change that only follows from the results does not count as an edit, so the rewritten file
    // keeps its old time.
    EXPECT_EQ(LastWrite(), oldTimes.lastWrite);
    const std::string saved = dir.Read("P.ZO4");
    EXPECT_NE(saved, original);

    ResetProjectModel();
    ReadProjectTextFile(Paths.ProjectPath);
    EXPECT_TRUE(Model.ProjectTextComplete);
    EXPECT_EQ(Model.ColumnTable[2].PerformanceCode, 105);
    EXPECT_EQ(Model.ColumnCount, 2);
    EXPECT_EQ(ProjectTextImage(), saved);  // the reloaded model writes the same file
}

TEST_F(ProjectSaveTest, EditedProjectGetsNewFileTimes) {
    VerticalRebarRecord rebar;
    rebar.Set(VerticalRebarRecord::ZurProduct, 3);
    OpenFiles(rebar);
    SaveState.ProjectModified = 1;  // an editor changed the project as well
    EXPECT_EQ(SaveProject(), SaveOutcome::Written);
    // The old time is a day back, so the margin of an hour leaves no doubt that the time is new.
    EXPECT_GT(LastWrite(), oldTimes.lastWrite + std::chrono::hours(1));
    EXPECT_EQ(dir.Read("P.BAK"), original);
}

TEST_F(ProjectSaveTest, PartlyReadProjectIsNotRewritten) {
    OpenFiles();
    // The flag is cleared by hand, without a reading that stopped at some section. The save then
    // refuses outright, even though the project is marked as modified.
    Model.ProjectTextComplete = false;
    SaveState.ProjectModified = 1;
    EXPECT_EQ(SaveProject(), SaveOutcome::NotWrittenPartial);
    EXPECT_EQ(dir.Read("P.ZO4"), original);
    EXPECT_FALSE(dir.Exists("P.BAK"));
    EXPECT_EQ(rt::FreeFile(), 1);
    // The refusal is in the project's log.
    EXPECT_NE(dir.Read("P.ERR").find("PROJECT NOT SAVED"), std::string::npos);
}

TEST_F(ProjectSaveTest, BlankLinesBetweenSectionsDoNotStopTheSave) {
    dir.Write("P.ZO4", test::WithBlankLines(test::MakeSampleProject()));
    // The fixture's model has to go before the sample is read, as the save writes what Model
    // holds.
    ResetProjectModel();
    ReadProjectTextFile(Paths.ProjectPath);
    ASSERT_TRUE(Model.ProjectTextComplete);
    OpenFiles();
    SaveState.ProjectModified = 1;
    EXPECT_EQ(SaveProject(), SaveOutcome::Written);
    const std::string saved = dir.Read("P.ZO4");
    EXPECT_EQ(saved, ProjectTextImage());
    EXPECT_NE(saved.find("/EndNotes/"), std::string::npos);
    ResetProjectModel();
    ReadProjectTextFile(Paths.ProjectPath);
    EXPECT_TRUE(Model.ProjectTextComplete);
    EXPECT_EQ(Model.ProjectNotes, "note one\r\nnote two");
}

TEST_F(ProjectSaveTest, APartlyReadProjectIsSavedWithTheRestOfTheOldFile) {
    test::SampleProject p = test::MakeSampleProject();
    // The misspelt heading is one the reader does not know, so it stops there and leaves the model
    // incomplete.
    for (auto& section : p.sections)
        if (section.first == "/Walls/") section.first = "/Wals/";
    const std::string text = p.Text();
    dir.Write("P.ZO4", text);
    ResetProjectModel();
    ReadProjectTextFile(Paths.ProjectPath);
    ASSERT_FALSE(Model.ProjectTextComplete);
    OpenFiles();
    SaveState.ProjectModified = 1;
    EXPECT_EQ(SaveProject(), SaveOutcome::WrittenKeepingUnread);
    EXPECT_EQ(dir.Read("P.BAK"), text);
    const std::string saved = dir.Read("P.ZO4");
    // Everything from the unknown heading to the end of the old text, which must come back byte
    // for byte as the tail of the new one.
    const std::string rest = text.substr(text.find("/Wals/"));
    // Guards the unsigned subtraction below, which would wrap around if the saved text were the
    // shorter one.
    ASSERT_GT(saved.size(), rest.size());
    EXPECT_EQ(saved.substr(saved.size() - rest.size()), rest);  // walls, windows ... notes as they were
    EXPECT_NE(saved.find("/Slab foundations/"), std::string::npos);
    EXPECT_NE(dir.Read("P.ERR").find("THE REST KEPT AS IT WAS"), std::string::npos);
}

TEST_F(ProjectSaveTest, ChangedOptionsAreWrittenByTheSave) {
    const std::string options = test::OptionsText({});
    dir.Write("P.OPS", options);
    ReadOptionsFile();
    ASSERT_EQ(Options.OptionsFromProject, 1);
    OpenFiles();
    Options.Value[12][8] = 33;
    EXPECT_EQ(SaveProject(), SaveOutcome::NothingChanged);
    EXPECT_EQ(dir.Read("P.OPS"), options);  // options not marked as changed are not written

    // The save above closed the files, so they are opened again for the second one.
    OpenFiles();
    OptionsWrite.OptionsChanged = 1;
    SaveProject();
    EXPECT_EQ(OptionsWrite.OptionsChanged, 0);
    ASSERT_TRUE(dir.Exists("P.OPS"));
    Options = OptionsState{};
    ReadOptionsFile();
    EXPECT_EQ(Options.OptionsFromProject, 1);
    EXPECT_DOUBLE_EQ(Options.Value[12][8], 33);
}

TEST_F(ProjectSaveTest, TheWindowStateIsReleasedAfterTheWrites) {
    OpenFiles();
    OptionsWrite.OptionsChanged = 1;
    SaveState.ProjectModified = 1;
    // Stays false if the hook is not called at all, so the test covers the call as well as its
    // place after both writes.
    bool optionsWritten = false;
    SaveHooks.ReleaseWindowState = [&] { optionsWritten = dir.Exists("P.OPS") && dir.Exists("P.BAK"); };
    SaveProject();
    EXPECT_TRUE(optionsWritten);
}

TEST_F(ProjectSaveTest, RecheckFlagAloneGivesTheEndRecord) {
    OpenFiles();
    SaveState.DuctilityRecheckFlag = 1;
    WriteInsufficientMemberFile();
    // The length 4 is needed because the text starts with a zero byte. The three zero bytes are
    // kind and index, the last byte is the mark carrying the flag.
    EXPECT_EQ(dir.Read("P.GER"), std::string("\0\0\0\x01", 4));
}

// Record i holds list entry i: 1 beam 101 (beam index 1, mark 259 - 256 = 3);
// 2 kind 7 is no member kind: Kind 7 with the index of the entry written
// before it (1); 3 column 102 (index 2); 4 no beam 999: record 4 unwritten,
// zeros; 5 code 2015: a = 2, number 2015 - 2000 = 15, Kind 2 + 6 = 8;
// record n + 1 = 6 the end record (0, 0, recheck flag 1): 6 x 4 = 24 bytes.
TEST_F(ProjectSaveTest, InsufficientMembersKeepTheirListPositions) {
    FoundationRecord footing;
    footing.Set(FoundationRecord::FoundationKind, 2);
    footing.Set(FoundationRecord::FoundationNumber, 15);
    // The footing is the second record of the file but has number 15. The list entry is expected
    // to carry 15, so position and number cannot be confused.
    OpenFiles({}, Bytes(FoundationRecord{}) + Bytes(footing));
    // A code is the kind times 1000000 plus the member number: 2000101 is kind 2, number 101. The
    // foundation code 2015 has no millions and is split by thousands instead.
    const InsufficientMember list[] = {
        {2000101, 256 + 3},  // beam 101: mark loses bit value 256
        {7000001, 9},        // another kind
        {3000102, 4},        // column 102
        {2000999, 5},        // no such beam
        {2015, 6},           // foundation type 2 number 15
    };
    // The list counts from 1, so the count is raised before it is used as the index.
    for (const InsufficientMember& m : list) SaveState.InsufficientMemberList[++SaveState.InsufficientMemberCount] = m;
    SaveState.DuctilityRecheckFlag = 1;
    WriteInsufficientMemberFile();
    const std::string ger = dir.Read("P.GER");
    // This has to stop the test on a short file, since the copies below read up to byte 24.
    ASSERT_EQ(ger.size(), 24u);
    auto record = [&](int n) {
        InsufficientMemberRecord r;
        // Records count from 1: record 6 starts at byte 20.
        std::memcpy(r.data(), ger.data() + 4 * (n - 1), 4);
        return std::array<int, 3>{r.Get(InsufficientMemberRecord::Kind), r.Get(InsufficientMemberRecord::Index),
                                  r.Get(InsufficientMemberRecord::Mark)};
    };
    EXPECT_EQ(record(1), (std::array<int, 3>{2, 1, 3}));
    EXPECT_EQ(record(2), (std::array<int, 3>{7, 1, 9}));
    EXPECT_EQ(record(3), (std::array<int, 3>{3, 2, 4}));
    EXPECT_EQ(record(4), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(record(5), (std::array<int, 3>{8, 15, 6}));
    EXPECT_EQ(record(6), (std::array<int, 3>{0, 0, 1}));
    // The start-up reads the recheck flag back from the last record.
    SaveState.DuctilityRecheckFlag = 0;
    ReadInsufficientMemberMark(Paths.ProjectBasePath, 0);
    EXPECT_EQ(SaveState.DuctilityRecheckFlag, 1);
}

TEST_F(ProjectSaveTest, MarkThatDoesNotFitAByteIsAnError) {
    OpenFiles();
    // A byte ends at 255, and 600 is still too large with 256 taken off, which leaves 344.
    SaveState.InsufficientMemberList[1] = {2000101, 600};
    SaveState.InsufficientMemberCount = 1;
    try {
        WriteInsufficientMemberFile();
        // Reached only if the write raised nothing, which would otherwise pass unnoticed.
        ADD_FAILURE();
    } catch (const rt::VbError& e) {
        // Number 6 is the Visual Basic overflow error.
        EXPECT_EQ(e.number, 6);
    }
}

TEST_F(ProjectSaveTest, BackupPathReplacesTheExtension) {
    EXPECT_EQ(BackupPath("/d/TOWER.ZO4"), "/d/TOWER.BAK");
    // Only the extension of the file name is replaced; the dot in the folder name stays.
    EXPECT_EQ(BackupPath("/d/a.b/TOWER.ZO4"), "/d/a.b/TOWER.BAK");
}

}  // namespace
}  // namespace model
