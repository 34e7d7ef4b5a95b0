// The reinforcement backup of the demo project: a backup, an edit of every
// saved bar field and a restore give back the records of the chosen kinds
// byte for byte, for the members the material choice takes, and leave every
// other record as the edit left it. A backup cut short or broken gives back
// the entries before the break, quietly.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/pmx_index.h"
#include "model/results/rebar_backup_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/record.h"
#include "support/demo_project.h"
#include "demo_results.h"
#include "virmon/rebar_options/rebar_backup.h"

namespace virmon {
namespace {

using model::Model;

// The bytes of every record of a file.
template <typename R>
std::vector<std::string> Records(int file, long long count) {
    std::vector<std::string> out;
    R r;
    for (long long i = 1; i <= count; ++i) {
        rt::Get(file, i, r);
        out.emplace_back(reinterpret_cast<const char*>(r.data()), R::Size);
    }
    return out;
}

// Adds one to every 16-bit field of the byte ranges (the saved bar fields).
template <typename R>
void Scramble(int file, long long count, const std::vector<std::pair<std::size_t, std::size_t>>& ranges) {
    R r;
    for (long long i = 1; i <= count; ++i) {
        rt::Get(file, i, r);
        for (auto [from, to] : ranges)
            for (std::size_t o = from; o + 1 <= to; o += 2) r.Set(model::I16{o}, static_cast<std::int16_t>(r.Get(model::I16{o}) + 1));
        rt::Put(file, i, r);
    }
}

struct Kind {
    const char* name;
    int mask;
    int file;
    std::size_t size;
    std::vector<std::pair<std::size_t, std::size_t>> fields;  // byte ranges the backup keeps
};

class RebarBackupTest : public testing::Test {
protected:
    void SetUp() override {
        testing_support::OpenDemoResults(dir, {"--polygon-columns", "--foundation-chapters"});
        if (HasFatalFailure()) return;
        RebarBackups = RebarBackupState{};
        // Every third member has a material of its own.
        for (std::int32_t i = 1; Model.FloorTable[i].Number != 0; ++i) Model.FloorTable[i].V24 = i % 3 == 0 ? 1 : 0;
        for (std::int32_t i = 1; Model.BeamTable[i].Number != 0; ++i) Model.BeamTable[i].MaterialNumber = i % 3 == 0 ? 1 : 0;
        for (std::int32_t i = 1; Model.ColumnTable[i].Number != 0; ++i) Model.ColumnTable[i].MaterialNumber = i % 3 == 0 ? 1 : 0;
    }
    void TearDown() override { rt::Files.CloseAll(); }

    long long Count(int file, std::size_t size) { return rt::LOF(file) / static_cast<long long>(size); }

    std::vector<std::string> Snapshot(const Kind& k) {
        const long long n = Count(k.file, k.size);
        return k.size == 250 ? Records<rt::Record<250>>(k.file, n) : Records<rt::Record<300>>(k.file, n);
    }
    void Edit(const Kind& k) {
        const long long n = Count(k.file, k.size);
        if (k.size == 250)
            Scramble<rt::Record<250>>(k.file, n, k.fields);
        else
            Scramble<rt::Record<300>>(k.file, n, k.fields);
    }
    testing_support::TempFolder dir;
};

// The material set of record i of a kind (the table position is the record
// number); -1 for a record the kind's restore never writes (past the table's
// end, or a column that is no plain column).
int MaterialOf(const Kind& k, long long record) {
    const auto i = static_cast<std::int32_t>(record);
    switch (k.mask) {
        case model::BackupSlabs: return i <= 15001 && Model.FloorTable[i].Number != 0 ? Model.FloorTable[i].V24 : -1;
        case model::BackupBeams: return i <= 30001 && Model.BeamTable[i].Number != 0 ? Model.BeamTable[i].MaterialNumber : -1;
        case model::BackupColumns: {
            if (i > 15001 || Model.ColumnTable[i].Number == 0) return -1;
            const int kind = Model.NodeTable[model::MemberInStorey(Model.ColumnTable[i].Number, Model.ColumnDivisor)].Kind;
            return kind == 1 || kind == 2 ? Model.ColumnTable[i].MaterialNumber : -1;
        }
        case model::BackupPanels: {
            if (record > model::ResultFiles.PanelRecordCount) return -1;
            // A panel's material is that of its beam.
            model::VerticalMemberRecord m;
            rt::Get(model::PanelFileNo, record, m);
            const std::int32_t beam = m.Get(model::VerticalMemberRecord::PanelLink);
            return beam >= 1 && beam <= 30001 ? Model.BeamTable[beam].MaterialNumber : -1;
        }
        default: {
            if (record > model::ResultFiles.FoundationRecordCount) return -1;
            // A footing's material is that of its entry in its kind's table.
            model::FoundationRecord r;
            rt::Get(model::FoundationFileNo, record, r);
            const int index = r.Get(model::FoundationRecord::FoundationNumber);
            switch (r.Get(model::FoundationRecord::FoundationKind)) {
                case 1: return Model.ContinuousFootingTable[index].V20;
                case 2: return Model.SingleFootingTable[index].V12;
                case 4: return Model.SlabFoundationTable[index].V16;
                default: return 0;
            }
        }
    }
}

TEST_F(RebarBackupTest, ARestoreGivesBackTheChosenKindsRecordsByteForByte) {
    // Beam records 178/179 are the continuity bytes: they travel in the
    // header's entry value; the vertical records keep the tie pattern, the
    // leg code and the extra legs beside the seven bar fields.
    const std::vector<Kind> kinds = {
        {"slabs", model::BackupSlabs, model::SlabDesignFileNo, model::SlabDesignRecord::Size, {{96, 148}}},
        {"beams", model::BackupBeams, model::BeamRebarFileNo, model::BeamRebarRecord::Size, {{108, 152}}},
        {"columns", model::BackupColumns, model::VerticalRebarFileNo, model::VerticalRebarRecord::Size, {{161, 179}}},
        {"footings", model::BackupFoundations, model::FoundationDesignFileNo, model::FoundationDesignRecord::Size,
         {{100, 140}, {150, 154}}},
        {"panels", model::BackupPanels, model::PanelRebarFileNo, model::VerticalRebarRecord::Size, {{161, 167}, {171, 179}}},
    };
    BackupNotes notes;
    const model::RebarBackup saved = CollectRebarBackup(63, notes);
    model::RebarBackup parsed;
    std::string message;
    ASSERT_TRUE(model::ParseRebarBackup(model::FormatRebarBackup(saved), parsed, message)) << message;

    for (const Kind& k : kinds)
        for (int choice : {1, 2, 3}) {
            SCOPED_TRACE(std::string(k.name) + ", material choice " + std::to_string(choice));
            std::vector<std::vector<std::string>> before;
            for (const Kind& other : kinds) before.push_back(Snapshot(other));
            for (const Kind& other : kinds) Edit(other);
            std::vector<std::vector<std::string>> edited;
            for (const Kind& other : kinds) edited.push_back(Snapshot(other));

            const RestoreCounts counts = ApplyRebarBackup(parsed, k.mask, choice);
            EXPECT_EQ(counts.NotFound, 0);
            for (std::size_t o = 0; o < kinds.size(); ++o) {
                const std::vector<std::string> after = Snapshot(kinds[o]);
                ASSERT_EQ(after.size(), before[o].size());
                int restored = 0, kept = 0;
                for (std::size_t i = 0; i < after.size(); ++i) {
                    const int material = MaterialOf(kinds[o], static_cast<long long>(i + 1));
                    const bool taken = &kinds[o] == &k && ((material == 0 && (choice & 1) != 0) || (material >= 1 && (choice & 2) != 0));
                    if (taken) {
                        EXPECT_EQ(after[i], before[o][i]) << kinds[o].name << " record " << i + 1;
                        ++restored;
                    } else {
                        EXPECT_EQ(after[i], edited[o][i]) << kinds[o].name << " record " << i + 1;
                        ++kept;
                    }
                }
                if (&kinds[o] == &k) {
                    EXPECT_GT(restored, 0) << k.name;
                }
            }
            // Back to the saved bars for the next case.
            ApplyRebarBackup(parsed, 63, 3);
        }
}

// A beam header's entry value is 10 x byte 179 + byte 178 of its record:
// (178, 179) = (1, 2) gives 10 x 2 + 1 = 21, (3, 0) gives 3, (0, 4) gives 40.
TEST_F(RebarBackupTest, ABeamHeaderCarriesItsEndFlagBytesTopFirst) {
    using K = model::BeamRebarRecord;
    struct Case {
        int b178, b179, value;
    };
    for (const Case c : {Case{1, 2, 21}, Case{3, 0, 3}, Case{0, 4, 40}}) {
        K k;
        rt::Get(model::BeamRebarFileNo, 1, k);
        k.Set(K::BottomContinuation, static_cast<std::uint8_t>(c.b178));
        k.Set(K::TopContinuation, static_cast<std::uint8_t>(c.b179));
        rt::Put(model::BeamRebarFileNo, 1, k);
        BackupNotes notes;
        const model::RebarBackup saved = CollectRebarBackup(model::BackupBeams, notes);
        const auto first = std::find_if(saved.Entries.begin(), saved.Entries.end(),
                                        [](const model::BackupEntry& e) { return e.Kind == model::BeamEntryKind; });
        ASSERT_NE(first, saved.Entries.end());
        EXPECT_EQ(first->LocalNo, model::MemberInStorey(Model.BeamTable[1].Number, Model.BeamDivisor));
        EXPECT_EQ(first->EntryValue, c.value) << c.b178 << " " << c.b179;
    }
}

TEST_F(RebarBackupTest, PolygonColumnBarLinesComeBackForTheMaterialChoice) {
    BackupNotes notes;
    const model::RebarBackup saved = CollectRebarBackup(model::BackupPolygonColumns, notes);
    ASSERT_FALSE(saved.Entries.empty());
    const long long n = rt::LOF(model::PmxFileNo) / model::PmxRecord::Size;
    ASSERT_GT(n, 0);
    // The lines of the polygon columns come back; those of the other columns
    // keep the edit.
    std::vector<bool> polygonLine(static_cast<std::size_t>(n), false);
    for (std::int32_t i = 1; Model.ColumnTable[i].Number != 0; ++i)
        if (Model.NodeTable[model::MemberInStorey(Model.ColumnTable[i].Number, Model.ColumnDivisor)].Kind == 3)
            for (std::int32_t r : model::PmxRecordsOf(i)) polygonLine[static_cast<std::size_t>(r - 1)] = true;
    ASSERT_NE(std::count(polygonLine.begin(), polygonLine.end(), true), 0);
    const std::vector<std::string> before = Records<model::PmxRecord>(model::PmxFileNo, n);
    Scramble<model::PmxRecord>(model::PmxFileNo, n, {{2, 8}});
    const std::vector<std::string> edited = Records<model::PmxRecord>(model::PmxFileNo, n);
    // Columns of a material of their own, restored for the project's
    // materials only: their lines are not written, but the tie values of
    // each polygon column (161, 163, 165) come back as soon as it is found.
    std::vector<std::uint8_t> materials;
    for (std::int32_t i = 1; Model.ColumnTable[i].Number != 0; ++i) {
        materials.push_back(Model.ColumnTable[i].MaterialNumber);
        Model.ColumnTable[i].MaterialNumber = 1;
    }
    const auto ties = Records<model::VerticalRebarRecord>(model::VerticalRebarFileNo, Model.ColumnTotal);
    Scramble<model::VerticalRebarRecord>(model::VerticalRebarFileNo, Model.ColumnTotal, {{161, 167}});
    const auto editedTies = Records<model::VerticalRebarRecord>(model::VerticalRebarFileNo, Model.ColumnTotal);
    ApplyRebarBackup(saved, model::BackupPolygonColumns, 1);
    EXPECT_EQ(Records<model::PmxRecord>(model::PmxFileNo, n), edited);
    const auto tiesAfter = Records<model::VerticalRebarRecord>(model::VerticalRebarFileNo, Model.ColumnTotal);
    int polygonColumns = 0;
    for (std::int32_t i = 1; Model.ColumnTable[i].Number != 0; ++i) {
        const bool polygon = Model.NodeTable[model::MemberInStorey(Model.ColumnTable[i].Number, Model.ColumnDivisor)].Kind == 3;
        polygonColumns += polygon ? 1 : 0;
        EXPECT_EQ(tiesAfter[static_cast<std::size_t>(i - 1)], polygon ? ties[static_cast<std::size_t>(i - 1)] : editedTies[static_cast<std::size_t>(i - 1)])
            << "column " << i;
    }
    EXPECT_GT(polygonColumns, 0);
    for (std::size_t i = 0; i < materials.size(); ++i) Model.ColumnTable[static_cast<std::int32_t>(i + 1)].MaterialNumber = materials[i];
    ApplyRebarBackup(saved, model::BackupPolygonColumns, 3);
    const std::vector<std::string> after = Records<model::PmxRecord>(model::PmxFileNo, n);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t r = 0; r < after.size(); ++r) EXPECT_EQ(after[r], polygonLine[r] ? before[r] : edited[r]) << "line " << r + 1;
}

// The lines of a text (CR LF).
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        out.push_back(text.substr(at, end - at));
        if (end == std::string::npos) break;
        at = end + 2;
    }
    return out;
}

TEST_F(RebarBackupTest, ABrokenBackupGivesBackTheEntriesBeforeTheBreakQuietly) {
    ASSERT_TRUE(BackupReinforcement(model::BackupBeams));
    const std::string path = model::Paths.ProjectBasePath + ".OLD";
    const std::vector<std::string> lines = SplitLines(testing_support::ReadFile(path));
    // Line 1 the mask, then three lines a beam: header, 10 values, 12 values.
    ASSERT_GT(lines.size(), 1u + 3u * 4u);
    ASSERT_EQ(lines[0], "2");
    const Kind beams{"beams", model::BackupBeams, model::BeamRebarFileNo, model::BeamRebarRecord::Size, {{108, 152}}};
    const std::vector<std::string> before = Snapshot(beams);
    auto join = [](const std::vector<std::string>& l, std::size_t count) {
        std::string t;
        for (std::size_t i = 0; i < count; ++i) t += l[i] + "\r\n";
        return t;
    };
    std::vector<std::string> foreignKind = lines;
    foreignKind[7] = "9" + foreignKind[7].substr(1);  // the third beam's header
    std::vector<std::string> slabMask = lines;
    slabMask[0] = "1";
    struct Case {
        const char* name;
        std::string text;
        int restored;  // beams (in table order) that get their saved bars back
    };
    const int all = static_cast<int>((lines.size() - 2) / 3);
    const Case cases[] = {
        // Beams 1 and 2 are whole (lines 2 to 7); the third ends in its
        // second value line, cut in the middle.
        {"cut", join(lines, 9) + lines[9].substr(0, lines[9].size() / 2), 2},
        // The same file without its end mark: every entry is whole.
        {"no end mark", join(lines, lines.size() - 1), all},
        // A kind 9 at the third header ends the reading there.
        {"kind 9", join(foreignKind, foreignKind.size()), 2},
        // Line 1 saying "slabs only" is ignored: the dialog's mask decides.
        {"line 1", join(slabMask, slabMask.size()), all},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Edit(beams);
        const std::vector<std::string> edited = Snapshot(beams);
        testing_support::WriteFile(path, c.text);
        gui::DialogResponder answers;  // any message would fail the test
        EXPECT_TRUE(RestoreReinforcement(model::BackupBeams, 3, 0));
        const std::vector<std::string> after = Snapshot(beams);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (MaterialOf(beams, static_cast<long long>(i + 1)) < 0) continue;
            const std::string& want = static_cast<int>(i) < c.restored ? before[i] : edited[i];
            EXPECT_EQ(after[i].substr(108, 44), want.substr(108, 44)) << "beam " << i + 1;
        }
    }
}

TEST_F(RebarBackupTest, ARestoreOfAWholeBackupRunsItsPassesAndKeepsTheBars) {
    const int mask = model::BackupSlabs | model::BackupBeams | model::BackupColumns | model::BackupFoundations;
    ASSERT_TRUE(BackupReinforcement(mask));
    const Kind beams{"beams", model::BackupBeams, model::BeamRebarFileNo, model::BeamRebarRecord::Size, {{108, 152}}};
    const std::vector<std::string> before = Snapshot(beams);
    Edit(beams);
    gui::DialogResponder answers;  // any message would fail the test
    EXPECT_TRUE(RestoreReinforcement(mask, 3, 0));
    EXPECT_EQ(RebarBackups.BackupKindMask, mask);
    EXPECT_TRUE(RebarBackups.RaisedMemberList.empty());
    // The passes rewrite the marks; the saved bars are back.
    const std::vector<std::string> after = Snapshot(beams);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (MaterialOf(beams, static_cast<long long>(i + 1)) < 0) continue;
        EXPECT_EQ(after[i].substr(108, 44), before[i].substr(108, 44)) << "beam " << i + 1;
    }
}

TEST(BackupFitsRecords, AValueTooLargeForItsFieldRefusesTheWholeBackup) {
    struct Case {
        model::BackupEntry entry;
        bool fits;
    };
    const std::vector<double> column = {8, 10, 20, 3, 16, 2, 14, 102};
    const Case cases[] = {
        {{model::ColumnEntryKind, 1, 3, 1002, 2001, 3011, {column}}, true},
        {{model::ColumnEntryKind, 1, 3, 1002, 2001, 99999011, {column}}, false},  // tie pattern past 16 bits
        {{model::BeamEntryKind, 1, 2, 1001, 2002, 12, {std::vector<double>(10, 5), std::vector<double>(12, 40000)}}, false},
        {{model::BeamEntryKind, 1, 2, 1001, 2002, 2600, {std::vector<double>(10, 5), std::vector<double>(12, 5)}}, false},  // a byte of 260
        {{model::SlabEntry, 1, 1, 1001, 2001, 0, {std::vector<double>(9, 1), std::vector<double>(9, -32768), std::vector<double>(8, 32767)}}, true},
    };
    for (const Case& t : cases) {
        model::RebarBackup b;
        b.KindMask = 63;
        b.Entries.push_back(t.entry);
        std::string message;
        EXPECT_EQ(BackupFitsRecords(b, message), t.fits) << t.entry.Kind << " " << t.entry.EntryValue;
        EXPECT_EQ(message.empty(), t.fits);
    }
}

TEST(RaisedMemberReport, TenLabelsALineAndANewLineAtEachKind) {
    model::ResetProjectModel();
    Model.SlabDivisor = Model.BeamDivisor = Model.ColumnDivisor = 1000;
    for (int i = 1; i <= 12; ++i) Model.BeamTable[i].Number = 1000 + i;
    Model.FloorTable[1].Number = 2001;
    RebarBackups = RebarBackupState{};
    AppendRaisedMember(1, 1, 0);
    for (int i = 1; i <= 12; ++i) AppendRaisedMember(2, i, 1);
    const std::vector<std::string> lines = RaisedMemberReportLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(std::count(lines[1].begin(), lines[1].end(), ','), 9);
    EXPECT_EQ(std::count(lines[2].begin(), lines[2].end(), ','), 1);
    RebarBackups = RebarBackupState{};
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

TEST(MatFoundationBackup, TheMatValuesComeBackIntoTheOutsideFile) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--mat-foundation"}));
    rt::Files.CloseAll();
    model::ResultFiles = model::ResultFileState{};
    const std::string so1 = model::Paths.ProjectBasePath + ".SO1";
    const std::string before = testing_support::ReadFile(so1);
    ASSERT_EQ(before.size(), 3 * model::MatFoundationRecord::Size);
    BackupNotes notes;
    const model::RebarBackup saved = CollectRebarBackup(model::BackupFoundations, notes);
    EXPECT_EQ(notes.MatFoundation, "");
    ASSERT_FALSE(saved.Entries.empty());
    EXPECT_EQ(saved.Entries.back().Kind, model::MatFoundationEntry);
    EXPECT_EQ(saved.Entries.back().StoreyNo, 3);
    model::RebarBackup parsed;
    std::string message;
    ASSERT_TRUE(model::ParseRebarBackup(model::FormatRebarBackup(saved), parsed, message)) << message;

    // The analysis program wrote other values since: the restore puts the
    // carried ones back and leaves the rest of each record.
    std::string changed = before;
    for (std::size_t k = 0; k < changed.size(); k += 7) changed[k] = static_cast<char>(changed[k] ^ 0x5a);
    testing_support::WriteFile(so1, changed);
    const RestoreCounts counts = ApplyRebarBackup(parsed, model::BackupFoundations, 3);
    EXPECT_TRUE(counts.MatValues) << counts.MatMessage;
    const std::string after = testing_support::ReadFile(so1);
    ASSERT_EQ(after.size(), before.size());
    model::MatFoundationRecord a, b, c;
    for (int j = 0; j < 3; ++j) {
        std::memcpy(a.data(), after.data() + j * a.Size, a.Size);
        std::memcpy(b.data(), before.data() + j * b.Size, b.Size);
        std::memcpy(c.data(), changed.data() + j * c.Size, c.Size);
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(a.Get(model::MatFoundationRecord::Value(0, k)), b.Get(model::MatFoundationRecord::Value(0, k)));
        for (int k = 2; k <= 9; ++k) EXPECT_EQ(a.Get(model::MatFoundationRecord::Value(k, 0)), b.Get(model::MatFoundationRecord::Value(k, 0)));
        EXPECT_EQ(a.Get(model::MatFoundationRecord::Value(20, 20)), c.Get(model::MatFoundationRecord::Value(20, 20)));
    }

    // A file cut short since the backup is left as it is.
    testing_support::WriteFile(so1, changed.substr(0, model::MatFoundationRecord::Size + 100));
    const RestoreCounts cut = ApplyRebarBackup(parsed, model::BackupFoundations, 3);
    EXPECT_FALSE(cut.MatValues);
    EXPECT_FALSE(cut.MatMessage.empty());
    EXPECT_EQ(testing_support::ReadFile(so1), changed.substr(0, model::MatFoundationRecord::Size + 100));

    // Neither the backup nor the restore says anything of mat values it
    // cannot carry: the backup leaves them out, the restore drops them.
    {
        gui::DialogResponder answers;  // any message would fail the test
        EXPECT_TRUE(BackupReinforcement(model::BackupFoundations));
        testing_support::WriteFile(so1, changed.substr(0, 100));
        EXPECT_TRUE(RestoreReinforcement(model::BackupFoundations, 3, 0));
    }
}

}  // namespace
}  // namespace virmon
