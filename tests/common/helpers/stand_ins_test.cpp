/*
 * Checks the registry of routines that are not built yet and what happens when one is reached.
 * Reaching an entry records the call and gives at most one notice per action, through the
 * StandInNotice hook, the main window port or standard error. These paths share global state and
 * environment variables, which the fixture resets. Tests that need an entry use the first row and
 * skip when the registry is empty. The last tests hold README.md and the source tree to the
 * registry.
 */
#include "common/helpers/stand_ins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/main_window_port.h"
#include "platform/rt/codepage.h"

namespace common {
namespace {

class StandInsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Language = LanguageState{};
        StandInCalls.clear();
        StandInNotice = nullptr;
        // Starts a fresh action; otherwise a notice already given in an earlier test could keep
        // the next one silent.
        BeginStandInAction();
        unsetenv("ZOV_SNAPSHOT");
        // This variable adds standard error to the places a notice goes, so a value inherited from
        // the shell would change what the tests capture.
        unsetenv("ZOV_COMMANDS");
        unsetenv("ZOV_PRINT");
    }
    void TearDown() override {
        StandInNotice = nullptr;
        // The port and the strings caught by the notice hook are locals of a test body that has
        // already ended, so both pointers are dropped before another test can reach them. This
        // also runs after a skip or a failed ASSERT.
        SetMainWindowPort(nullptr);
        Language = LanguageState{};
    }
};

// The subsystems that are built: a row of theirs is a gap in a built
// subsystem (a routine its Part names that is not there yet).
bool Built(int subsystem) { return (subsystem >= 1 && subsystem <= 28) || (subsystem >= 48 && subsystem <= 58); }

TEST_F(StandInsTest, TheRegistryCountsByProgramAndSubsystem) {
    // The views point into the registry's own text, and insert reports a repeated name through its
    // second value.
    std::set<std::string_view> names;
    int viewer = 0, printer = 0, chapters = 0;
    for (const StandInRow& r : StandInRows()) {
        EXPECT_TRUE(names.insert(r.Name).second) << "twice: " << r.Name;
        EXPECT_GE(r.Subsystem, 1) << r.Name;
        EXPECT_LE(r.Subsystem, 74) << r.Name;
        EXPECT_FALSE(r.FeatureTurkish.empty()) << r.Name;
        EXPECT_FALSE(r.FeatureEnglish.empty()) << r.Name;
        // Compares addresses, so the lookup must return the stored row itself and not a copy, and
        // two rows cannot share a name.
        EXPECT_EQ(FindStandIn(r.Name), &r);
        if (r.Program == StandInProgram::Viewer) ++viewer;
        if (r.Program == StandInProgram::Printer) ++printer;
        if (r.Program == StandInProgram::Chapter) ++chapters;
        // The viewer's subsystems are 1..47, the printing program's 11..13 and 49..74.
        if (r.Program == StandInProgram::Chapter) {
            // The upper end, 74, is already checked for every row above.
            EXPECT_GE(r.Subsystem, 49) << r.Name;
        }
    }
    EXPECT_EQ(FindStandIn("DesignBuilding"), nullptr);
    std::cout << "Stand-ins: " << StandInRows().size() << " (viewer " << viewer << ", printing program " << printer
              << ", printed chapters " << chapters << ")\n";
    int total = 0;
    for (const auto& [subsystem, count] : StandInCountBySubsystem()) {
        std::cout << "  subsystem " << subsystem << ": " << count << (Built(subsystem) ? "  (a built subsystem)" : "")
                  << '\n';
        total += count;
    }
    // A row left out of the counts by subsystem, or counted twice, makes the sum differ from the
    // number of rows.
    EXPECT_EQ(total, static_cast<int>(StandInRows().size()));
}

// The first row of the registry stands for any: the behaviour is the
// registry's, not a row's.
const StandInRow* FirstRow() { return StandInRows().empty() ? nullptr : &StandInRows().front(); }
// The expected notices are put together here from the row's feature and a literal ending, so
// NotAvailableText is not compared with itself.
std::string Turkish(const StandInRow& r) { return std::string(r.FeatureTurkish) + " henüz hazır değil"; }
std::string English(const StandInRow& r) { return std::string(r.FeatureEnglish) + " is not available yet"; }

TEST_F(StandInsTest, TheNoticeIsInTheLanguageOfTheRun) {
    const StandInRow* r = FirstRow();
    if (r == nullptr) GTEST_SKIP() << "no stand-in is left";
    EXPECT_EQ(NotAvailableText(*r), Turkish(*r));
    // The reset state gives Turkish; the flag is read at each call, so the same row now answers in
    // English.
    Language.EnglishFlag = 1;
    EXPECT_EQ(NotAvailableText(*r), English(*r));
}

TEST_F(StandInsTest, AReachedStandInIsNotedAndToldOncePerAction) {
    const StandInRow* r = FirstRow();
    if (r == nullptr) GTEST_SKIP() << "no stand-in is left";
    // An id is the row's position in the registry, so 0 stands for the row that FirstRow returns;
    // the name check below confirms it.
    const auto id = static_cast<StandIn>(0);
    std::vector<std::string> told;
    StandInNotice = [&](const std::string& text) { told.push_back(text); };
    Language.EnglishFlag = 1;
    EXPECT_FALSE(StandInCalled(id));
    // Three reaches within one action leave three records, with arguments 1 to 3, but only one
    // notice.
    for (int member = 1; member <= 3; ++member) ReachStandIn(id, member);
    ASSERT_EQ(StandInCalls.size(), 3u);
    EXPECT_EQ(StandInCalls[2].Name, r->Name);
    EXPECT_EQ(StandInCalls[2].Argument, 3);
    EXPECT_TRUE(StandInCalled(r->Name));
    EXPECT_TRUE(StandInCalled(id));
    EXPECT_EQ(told, (std::vector<std::string>{English(*r)}));
    // A noted stand-in tells nothing; the next action tells again.
    NoteStandIn(id);
    // Noting adds the fourth record while the number of notices stays at one.
    EXPECT_EQ(StandInCalls.size(), 4u);
    EXPECT_EQ(told.size(), 1u);
    BeginStandInAction();
    ReachStandIn(id);
    EXPECT_EQ(told.size(), 2u);
}

// A main window that only keeps the status captions it is given. The other overrides do nothing or
// return fixed values, as the interface requires them before an object can be made.
class StatusLine : public MainWindowPort {
public:
    std::vector<std::string> shown;
    // CurrentMemberNumber returns a reference, so it needs an object that lives as long as the
    // port.
    std::int32_t member = 0;
    std::int32_t CurrentStorey() const override { return 1; }
    float StoreyLevel(std::int32_t) const override { return 0; }
    std::int32_t& CurrentMemberNumber() override { return member; }
    BeamChoiceEntry Beam(std::int32_t) const override { return {}; }
    void ShowStatus(const std::string& caption) override { shown.push_back(caption); }
    void RepaintMainWindow() override {}
    void DoEvents() override {}
    void OpenBeamChoiceList(const std::vector<std::string>&, int, int, float, float) override {}
    void PlaceEdgeWallFrame() override {}
    void ShowFrame(int, bool) override {}
    void SetButtonPressed(int, bool) override {}
    std::int32_t EdgeColumnCount() const override { return 0; }
    void EdgeColumnPerformance(int) override {}
    void EdgeColumnPerformanceEnd() override {}
    int Fea3DShownFlag() const override { return 0; }
    void ShowFea3D(bool) override {}
    void SetTimer2Interval(int) override {}
    void MarkEdgeWalls(std::int32_t) override {}
    void DrawStoreyPlan(std::int32_t) override {}
    void SelectStoreyInList(std::int32_t) override {}
    void EnableStoreyList(bool) override {}
    void UnloadEdgeWallWindow() override {}
};

TEST_F(StandInsTest, TheViewerShowsItOnTheStatusLineAndAHeadlessRunOnStandardError) {
    const StandInRow* r = FirstRow();
    if (r == nullptr) GTEST_SKIP() << "no stand-in is left";
    const auto id = static_cast<StandIn>(0);
    // Without a window: standard error.
    testing::internal::CaptureStderr();
    ReachStandIn(id);
    // The notice is code page text and is converted on its way to standard error, so the expected
    // text goes through the same conversion.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), rt::ToUnicode(Turkish(*r) + "\n"));
    // In the viewer: the status line only.
    StatusLine port;
    SetMainWindowPort(&port);
    // The same id was told just before, so without a new action the port would be shown nothing.
    BeginStandInAction();
    testing::internal::CaptureStderr();
    ReachStandIn(id);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(port.shown, (std::vector<std::string>{Turkish(*r)}));
    // A headless viewer: both.
    setenv("ZOV_COMMANDS", "3", 1);
    BeginStandInAction();
    testing::internal::CaptureStderr();
    ReachStandIn(id);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), rt::ToUnicode(Turkish(*r) + "\n"));
    // The port still holds the caption from the previous action, so two means one more was shown.
    EXPECT_EQ(port.shown.size(), 2u);
    unsetenv("ZOV_COMMANDS");
}

// The README's list of what is not available is the registry's, by subsystem.
std::string ReadmeList() {
    // Builds one line per subsystem, in the order of the counts, with features in registry order.
    // Two features A and B of subsystem 3 give "- Subsystem 3: A; B."
    std::ostringstream out;
    for (const auto& [subsystem, count] : StandInCountBySubsystem()) {
        (void)count;
        std::vector<std::string> features;
        for (const StandInRow& r : StandInRows()) {
            if (r.Subsystem != subsystem) continue;
            std::string f(r.FeatureEnglish);
            // A feature stands in the middle of a line, so a leading "The " is lowered; rfind with
            // position 0 matches only at the start. A chapter keeps its title as written, in
            // quotes.
            if (r.Program == StandInProgram::Chapter) f = "the chapter \"" + f + "\"";
            else if (f.rfind("The ", 0) == 0) f[0] = 't';
            // Several rows may share one feature text, which is then listed once, at its first
            // place.
            if (std::find(features.begin(), features.end(), f) == features.end()) features.push_back(f);
        }
        out << "- Subsystem " << subsystem << ": ";
        for (std::size_t i = 0; i < features.size(); ++i) out << (i ? "; " : "") << features[i];
        out << ".\n";
    }
    return out.str();
}

TEST_F(StandInsTest, TheReadmeListsWhatTheRegistryHolds) {
    // Binary mode leaves line ends untouched, since the list is compared byte for byte.
    std::ifstream in(std::string(ZOV_SOURCE_DIR) + "/README.md", std::ios::binary);
    ASSERT_TRUE(in.good());
    std::stringstream text;
    text << in.rdbuf();
    const std::string readme = text.str();
    // The marker includes its newline, so the compared text starts at the first list line and ends
    // right before the closing marker.
    const std::string begin = "<!-- stand-ins: the registry's rows (common/helpers/stand_in_rows.h) -->\n";
    const std::string end = "<!-- /stand-ins -->";
    const std::size_t a = readme.find(begin), b = readme.find(end);
    ASSERT_NE(a, std::string::npos) << "README.md has no stand-in list";
    ASSERT_NE(b, std::string::npos);
    // If the heading is absent, find returns npos, the largest value, and the check fails as well.
    ASSERT_LT(readme.find("## Not supported"), a);
    EXPECT_EQ(readme.substr(a + begin.size(), b - a - begin.size()), ReadmeList())
        << "the list README.md should hold:\n" << ReadmeList();
}

// The search of the tree: no empty routine body, no default answer and no
// hook that nothing sets in the services files outside the registry.
TEST_F(StandInsTest, TheServicesFilesHoldNoStandInOutsideTheRegistry) {
    const std::string command =
        "python3 " + std::string(ZOV_SOURCE_DIR) + "/tools/check_stand_ins.py " + std::string(ZOV_SOURCE_DIR) + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    // Must stop here on failure, because the reads below need a valid pipe.
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    // pclose gives the wait status of the command, which is 0 only when the search exits with 0.
    // Error output was merged into the pipe, so a crash of the script also appears in the message.
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0) << output;
}

}  // namespace
}  // namespace common
