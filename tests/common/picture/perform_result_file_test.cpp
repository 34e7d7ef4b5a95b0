// The reader of the outside performance analysis's result files: the demo's
// files for three ground-motion levels and its failed, version-5 and damaged
// variants written by zovdemo, hand-made files for the edge cases of the
// format (no drift block, an empty exceedance list, zero counts) and damaged
// counts, offsets and texts, which read as a corrupt file.

#include "common/picture/perform_result_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "platform/rt/process.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "support/environment.h"

namespace common {
namespace {

// Settings are stored under this name, so the tests must save with the same one they pass to
// ReadPerformResults, or the reader finds none of them.
constexpr const char* App = "Melvora V14.0";

// A result file put together field by field.
class PerfFile {
public:
    // Appends the raw bytes of the value with no padding, so the type of the argument fixes the
    // field's width. That is why callers spell out std::int32_t{0} or std::uint8_t{1}, and why
    // 0.004 takes eight bytes but 0.5f four. Returning the object lets calls be chained in file
    // order.
    template <typename T>
    PerfFile& Put(T v) {
        char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        s.append(b, sizeof(T));
        return *this;
    }
    // A text is a four-byte length followed by its characters, without a terminator; an empty text
    // is just the length 0.
    PerfFile& Text(const std::string& t) {
        Put(static_cast<std::int32_t>(t.size()));
        s += t;
        return *this;
    }
    // Overwrites four bytes in place and leaves the size alone, so later offsets stay valid. Four
    // bytes must already exist at `at`.
    void Patch(std::size_t at, std::int32_t v) { std::memcpy(&s[at], &v, sizeof v); }
    std::string s;
};

// Head, status 0, one level, `columns` column records (level byte 2 at end
// 1, ratio 150 at end 2), no beams; the drift offset patched when `drift`.
PerfFile SmallFile(std::int32_t columns, bool drift, std::int32_t listed) {
    // The head has fixed offsets that the tests patch: the version at 4, the position of the
    // status block at 9, the length of the run identifier at 13 and the position of the drift
    // block at 22. Adding a field or changing the length of "RUN-7" shifts what follows it, and
    // the patched offsets must move along.
    PerfFile f;
    f.Put(std::int32_t{0}).Put(std::int32_t{6}).Put(std::uint8_t{1});
    f.Put(std::int32_t{0}).Text("RUN-7");
    // Remembers where the drift offset sits (22), since its value is known only once the blocks
    // before it have been written. It stays 0 when there is no drift block.
    const std::size_t b = f.s.size();
    f.Put(std::int32_t{0});
    // The status block begins right behind the head, at 22 + 4 = 26.
    f.Patch(9, static_cast<std::int32_t>(f.s.size()));
    // The status byte takes offset 26, the level count 27 to 30 and `columns` 31 to 34.
    f.Put(std::uint8_t{0}).Put(std::int32_t{1}).Put(columns).Put(std::int32_t{0}).Put(std::int32_t{0});
    for (std::int32_t c = 1; c <= columns; ++c) {
        f.Put(std::int32_t{c}).Put(std::uint8_t{2}).Put(std::uint8_t{0});
        // Twelve distinct strains, 0.001 to 0.012, so a field read from a neighbouring position
        // shows up as a wrong value.
        for (int k = 0; k < 12; ++k) f.Put(0.001f * static_cast<float>(k + 1));
        f.Put(std::uint8_t{80}).Put(std::uint8_t{150});
    }
    f.Put(std::int32_t{0});
    // Two directions per level, each with sixteen counts numbered 0 to 15, an int32 and a damage
    // level of 1 or 2. The single pass matches the level count of 1 written above.
    for (int dir = 0; dir < 2; ++dir) {
        for (int z = 0; z < 16; ++z) f.Put(std::int32_t{z});
        f.Put(std::int32_t{0}).Put(static_cast<std::uint8_t>(dir + 1));
    }
    if (drift) {
        f.Patch(b, static_cast<std::int32_t>(f.s.size()));
        f.Put(std::int32_t{1}).Text("PUSH");
        // One storey record follows the analysis name, in line with the one level of the status
        // block. Its six floats run from 0 to 2.5.
        f.Text("S101").Text("S102").Put(std::int32_t{4}).Put(std::int32_t{5});
        for (int k = 0; k < 6; ++k) f.Put(0.5f * static_cast<float>(k));
        f.Put(std::int32_t{0}).Put(std::int32_t{0}).Put(std::uint8_t{1});
        // The two doubles are the overall maxima, which precede the list and are present even when
        // `listed` is 0.
        f.Put(0.004).Put(0.003).Put(listed);
        for (std::int32_t k = 1; k <= listed; ++k) f.Text("S10" + std::to_string(k)).Put(0.01 * k).Put(0.02 * k);
        // Closes the file with an empty unfinished-analysis name, so its last four bytes are a
        // zero length.
        f.Text("");
    }
    return f;
}

// Messages depend on the global Language, which is therefore reset around each test; its default
// state gives the Turkish texts.
class PerformFileTest : public ::testing::Test {
protected:
    void SetUp() override { Language = LanguageState{}; }
    void TearDown() override { Language = LanguageState{}; }
    // Goes through a real file in the temporary folder, returns the reader's message (empty on
    // success) and drops the two error texts, which these tests do not look at.
    std::string Read(const std::string& bytes, PerformResults& r, bool& failed) {
        const std::string path = dir.Write("P_DD1.PERF", bytes);
        std::string tr, en;
        return ReadPerformResultFile(path, settings, r, tr, en, failed);
    }
    testing_support::TempFolder dir;
    PerformSettingValues settings;
};

TEST_F(PerformFileTest, AFileWithoutDriftBlockKeepsTheEmptyEntries) {
    PerformResults r;
    // Starts as true so that the reader has to clear it.
    bool failed = true;
    EXPECT_EQ(Read(SmallFile(2, false, 0).s, r, failed), "");
    EXPECT_FALSE(failed);
    // Entry 0 of a table is an empty one and records start at index 1, so two columns make three
    // entries.
    ASSERT_EQ(r.Columns.size(), 3u);
    EXPECT_EQ(r.Columns[0].Identification, 0);
    EXPECT_EQ(r.Columns[2].Identification, 2);
    EXPECT_EQ(r.Columns[1].DamageLevel1, 2);
    EXPECT_FLOAT_EQ(r.Columns[1].MinSteelStrain1, 0.001f);
    // The eighth float, 0.008; the first is MinSteelStrain1 and the twelfth is Reserved[3].
    EXPECT_FLOAT_EQ(r.Columns[1].MaxConcreteStrain2, 0.008f);
    EXPECT_FLOAT_EQ(r.Columns[1].Reserved[3], 0.012f);
    EXPECT_EQ(r.Columns[1].ShearRatio2, 150);
    EXPECT_EQ(r.Beams.size(), 1u);
    ASSERT_EQ(r.StoreyDamage.size(), 1u);
    // The sixteen counts fall into four zones of four, with columns first and beams second: zone 3
    // beams is 3 * 4 + 1 = 13, and zone 1 columns is 1 * 4 + 0 = 4.
    EXPECT_EQ(r.StoreyDamage[0][0].Zones[3].Beams, 13);
    EXPECT_EQ(r.StoreyDamage[0][1].Zones[1].Columns, 4);
    EXPECT_EQ(r.StoreyDamage[0][1].DamageLevel, 2);
    // Without a drift block just the empty entry 0 remains in both tables.
    EXPECT_EQ(r.Drifts.size(), 1u);
    ASSERT_EQ(r.Exceedances.size(), 1u);
    EXPECT_EQ(r.Exceedances[0].X, 0);
}

TEST_F(PerformFileTest, TheDriftBlockAndItsExceedanceList) {
    for (std::int32_t listed : {0, 2}) {
        PerformResults r;
        bool failed = false;
        EXPECT_EQ(Read(SmallFile(1, true, listed).s, r, failed), "") << listed;
        ASSERT_EQ(r.Drifts.size(), 2u);
        const DriftAnalysisRecord& d = r.Drifts[1];
        EXPECT_EQ(d.Name, "PUSH");
        ASSERT_EQ(d.Storeys.size(), 1u);
        EXPECT_EQ(d.Storeys[0].MemberY, "S102");
        EXPECT_EQ(d.Storeys[0].StepY, 5);
        EXPECT_FLOAT_EQ(d.Storeys[0].DriftY, 2.5f);
        EXPECT_TRUE(d.Exceeded);
        // Entry 0 holds the overall maximum and the listed ones follow, so an empty list still
        // leaves one entry. For k = 2 the Y value is 0.02 * 2 = 0.04.
        ASSERT_EQ(r.Exceedances.size(), static_cast<std::size_t>(listed) + 1);
        EXPECT_EQ(r.Exceedances[0].Name, "Analiz Max");
        EXPECT_DOUBLE_EQ(r.Exceedances[0].X, 0.004);
        if (listed == 2) {
            EXPECT_DOUBLE_EQ(r.Exceedances[2].Y, 0.04);
        }
    }
}

TEST_F(PerformFileTest, DamagedCountsOffsetsAndTextsReadAsCorruptAndKeepTheTables) {
    std::vector<std::string> bad;
    PerfFile huge = SmallFile(1, true, 1);
    huge.Patch(27, 0x7fffffff);  // the column count
    bad.push_back(huge.s);
    PerfFile negative = SmallFile(1, true, 1);
    negative.Patch(27, -5);
    bad.push_back(negative.s);
    PerfFile offset = SmallFile(1, false, 0);
    offset.Patch(9, 1 << 30);  // the status block past the end
    bad.push_back(offset.s);
    PerfFile text = SmallFile(1, false, 0);
    text.Patch(13, 100000);  // the run identifier's length
    bad.push_back(text.s);
    const std::string whole = SmallFile(1, true, 1).s;
    // Cutting three bytes leaves one byte of the final four-byte length.
    bad.push_back(whole.substr(0, whole.size() - 3));  // ends inside the unfinished-analysis name
    // Six bytes end in the middle of the version number, which occupies offsets 4 to 7.
    bad.push_back(whole.substr(0, 6));
    for (std::size_t i = 0; i < bad.size(); ++i) {
        PerformResults r;
        // Five entries serve as a marker: if they are still there after the failure, the reader
        // did not replace the caller's tables with partly read data.
        r.Columns.resize(5);
        bool failed = false;
        const std::string m = Read(bad[i], r, failed);
        EXPECT_NE(m.find("dosyası bozuk"), std::string::npos) << i << " " << m;
        EXPECT_EQ(r.Columns.size(), 5u) << i;
    }
}

TEST_F(PerformFileTest, MessagesForAMissingPathFileAndVersion) {
    PerformResults r;
    std::string tr, en;
    bool failed = false;
    Language.EnglishFlag = 1;
    EXPECT_EQ(ReadPerformResultFile("", settings, r, tr, en, failed), "Can not find Melvora performance result file");
    const std::string missing = dir.File("NONE_DD1.PERF");
    EXPECT_EQ(ReadPerformResultFile(missing, settings, r, tr, en, failed), "Can not find " + missing);
    PerfFile old = SmallFile(1, false, 0);
    // Offset 4 holds the version, which SmallFile writes as 6.
    old.Patch(4, 5);
    EXPECT_EQ(Read(old.s, r, failed), "File version 5 is not appropriate");
    Language.EnglishFlag = 0;
    EXPECT_EQ(Read(old.s, r, failed), "Dosya sürümü 5 uygun değil");
    // With EnglishFlag 0 the first text is chosen. Both "$" signs take the value, giving "a7b7",
    // while an empty value leaves them standing.
    EXPECT_EQ(LangTextSubst("a$b$", "x", ""), "a$b$");
    EXPECT_EQ(LangTextSubst("a$b$", "x", "7"), "a7b7");
}

// The demo's files, written by the fixture writer of zovdemo, through the
// reader the reports call (the settings store in a temporary folder).
class DemoPerformFiles : public ::testing::Test {
protected:
    // Runs the demo program to write the project and its result files for the given variant. True
    // needs both a successful start and exit code 0, so callers assert it before reading files.
    bool Write(const std::string& variant) {
        const std::vector<std::string> args = {"--program", dir.File("program"), "--data", dir.File("data"),
                                               "--perform-results", variant};
        const rt::RunResult r = rt::RunAndWaitProgram(std::string(ZOV_BINARY_DIR) + "/bin/zovdemo", args);
        return r.status == rt::StartStatus::Started && r.exitCode == 0;
    }
    std::string Base() const { return dir.File("data") + "/DEMO"; }
    void SetUp() override {
        Language = LanguageState{};
        // Points the settings store into the temporary folder before a test saves or reads a
        // setting, which keeps the user's own settings out of it.
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
    }
    void TearDown() override { Language = LanguageState{}; }
    testing_support::TempFolder dir;
};

TEST_F(DemoPerformFiles, ThreeLevelsReadWithEveryMemberOfTheProject) {
    ASSERT_TRUE(Write("whole"));
    // The project files hold 900 bytes per member, so length / 900 is the number of members the
    // tables must reach, not counting the empty entry 0.
    const long long columns = rt::FileLen(Base() + ".COL") / 900, beams = rt::FileLen(Base() + ".BEA") / 900;
    // Declared outside the loop because the damage levels 0 to 3 have to turn up across the three
    // files together, not within one.
    bool levelSeen[4] = {};
    for (int level = 1; level <= 3; ++level) {
        std::string path = Base() + "_DD" + std::to_string(level) + ".PERF", tr, en;
        PerformResults r;
        ASSERT_TRUE(ReadPerformResults(path, r, tr, en, App)) << level;
        EXPECT_EQ(static_cast<long long>(r.Columns.size()) - 1, columns);
        EXPECT_EQ(static_cast<long long>(r.Beams.size()) - 1, beams);
        EXPECT_EQ(r.Columns[1].Identification, 200001);
        EXPECT_EQ(r.Beams[1].Identification, 100001);
        for (std::size_t c = 1; c < r.Columns.size(); ++c) levelSeen[r.Columns[c].DamageLevel1] = true;
        EXPECT_EQ(r.Drifts.size(), 3u);
        EXPECT_EQ(r.Drifts[2].Name, "PUSH+Y");
        EXPECT_EQ(r.Drifts[1].Exceeded, level == 3);
        EXPECT_EQ(r.Exceedances.size(), level == 1 ? 1u : 2u);
        EXPECT_EQ(r.UnfinishedAnalysis, level == 3 ? "PUSH+Y" : "");
        // The drift block and the damage tables must agree on the number of storeys.
        EXPECT_EQ(r.StoreyDamage.size(), r.Drifts[1].Storeys.size());
    }
    for (bool seen : levelSeen) EXPECT_TRUE(seen);
}

TEST_F(DemoPerformFiles, AFailedAnalysisGivesItsErrorTextsOnlyForTheLastRun) {
    ASSERT_TRUE(Write("failed"));
    rt::SaveSetting(App, "Perform", "ErrTr", "Analiz durdu");
    rt::SaveSetting(App, "Perform", "ErrEN", "Analysis stopped");
    gui::DialogResponder responder;  // no message box may be asked
    // The stored error texts belong to the run named in LastCrC. The file is from DEMO-RUN-2, so
    // with OTHER-RUN both texts stay empty, although the call returns false either way.
    for (const char* run : {"OTHER-RUN", "DEMO-RUN-2"}) {
        rt::SaveSetting(App, "Perform", "LastCrC", run);
        std::string path = Base() + "_DD2.PERF", tr, en;
        PerformResults r;
        EXPECT_FALSE(ReadPerformResults(path, r, tr, en, App));
        EXPECT_EQ(tr, std::string(run) == "DEMO-RUN-2" ? "Analiz durdu" : "");
        EXPECT_EQ(en, std::string(run) == "DEMO-RUN-2" ? "Analysis stopped" : "");
    }
    EXPECT_TRUE(responder.Asked().empty());
}

TEST_F(DemoPerformFiles, AnOldOrDamagedFileIsToldInAMessageBox) {
    for (const char* variant : {"old-version", "damaged"}) {
        ASSERT_TRUE(Write(variant));
        gui::DialogResponder responder;
        // The answer has to be queued before the call that opens the box.
        responder.AnswerMsgBox(gui::vbOK);
        std::string path = Base() + "_DD2.PERF", tr, en;
        PerformResults r;
        EXPECT_FALSE(ReadPerformResults(path, r, tr, en, App)) << variant;
        ASSERT_EQ(responder.Asked().size(), 1u) << variant;
        // The buttons value combines several flags, so the critical icon is picked out with a mask
        // instead of compared as a whole.
        EXPECT_EQ(responder.Asked()[0].buttons & gui::vbCritical, gui::vbCritical);
        EXPECT_NE(responder.Asked()[0].prompt.find(std::string(variant) == "damaged" ? "bozuk" : "5"), std::string::npos);
        // A failed read leaves the fresh result as it was, with the empty entry 0 alone.
        EXPECT_EQ(r.Columns.size(), 1u);
    }
}

TEST_F(DemoPerformFiles, AnEmptyPathTakesTheLastResultFileOfTheSettings) {
    ASSERT_TRUE(Write("whole"));
    rt::SaveSetting(App, "Perform", "LastPerf", Base() + "_DD3.PERF");
    // The path is passed by reference: left empty, it comes back holding the file that was read.
    std::string path, tr, en;
    PerformResults r;
    EXPECT_TRUE(ReadPerformResults(path, r, tr, en, App));
    EXPECT_EQ(path, Base() + "_DD3.PERF");
    rt::DeleteSetting(App, "Perform", "LastPerf");
    // Must be emptied again, because the first call filled it and the setting would not be
    // consulted otherwise.
    path.clear();
    gui::DialogResponder responder;
    responder.AnswerMsgBox(gui::vbOK);
    EXPECT_FALSE(ReadPerformResults(path, r, tr, en, App));
    EXPECT_TRUE(path.empty());
}

}  // namespace
}  // namespace common
