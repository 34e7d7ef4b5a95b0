// The demo project and the design runs on it leave the same project text
// whatever ran before them in the process: a first run, a later run and the
// demo generator in a process of its own write it byte for byte alike, and
// its header carries the length of the program folder's steel profile list.

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gui/dialogs.h"
#include "platform/rt/process.h"
#include "support/temp_folder.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The third value of header group 7 (after the version, remark and title
// lines, one line a group): the profile list length the file was written with.
std::string ProfileListLength(const std::string& projectText) {
    const std::vector<std::string> lines = Lines(projectText);
    if (lines.size() < 10) return "(short file)";
    std::istringstream group(lines[9]);
    std::string value;
    for (int k = 1; k <= 3; ++k) std::getline(group, value, ',');
    return value;
}

// Profiles in a profile list file: each starts with its quoted name line.
int ListedProfiles(const std::string& listFile) {
    int count = 0;
    for (const std::string& line : Lines(testing_support::ReadFile(listFile)))
        if (!line.empty() && line.front() == '"') ++count;
    return count;
}

class RepeatedRunsProjectTextTest : public StartupFixture {
protected:
    // The building zovdemo writes when given no variant.
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.specialMembers = true;
        spec.beamDetails = true;
        spec.structuralWalls = true;
        spec.foundationBars = true;
        return spec;
    }

    // The project text after a whole design run on the freshly written demo.
    std::string DesignedProjectText() {
        gui::DialogResponder responder;
        if (Start("0") != StartOutcome::Started) {
            ADD_FAILURE() << "the viewer did not start";
            return {};
        }
        DesignRuns.RedesignMask = 31;
        DesignBuilding(0);
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        TearDown();
        return testing_support::ReadFile(data + "/DEMO.ZO4");
    }

    // The demo written afresh in this process, after the runs before.
    void WriteAfresh() {
        for (const std::string& folder : {settings, program, data}) fs::remove_all(folder);
        SetUp();
    }
};

TEST_F(RepeatedRunsProjectTextTest, EveryRunWritesTheSameProjectText) {
    const std::string listed = std::to_string(ListedProfiles(program + "/ZOVprofil.lst"));
    ASSERT_EQ(listed, "83");  // the shipped list: 249 lines, three a profile

    // The generator in a process of its own, where no viewer ran before.
    const std::string own = dir.File("own");
    const rt::RunResult generated = rt::RunAndWaitProgram(
        std::string(ZOV_BINARY_DIR) + "/bin/zovdemo", {"--program", own + "/program", "--data", own + "/data"});
    ASSERT_TRUE(generated.status == rt::StartStatus::Started) << "zovdemo did not start";
    ASSERT_EQ(generated.exitCode, 0);
    const std::string ownProcess = testing_support::ReadFile(own + "/data/DEMO.ZO4");
    EXPECT_EQ(ProfileListLength(ownProcess), listed);

    // The demo as this process wrote it before any run.
    EXPECT_EQ(ProfileListLength(testing_support::ReadFile(data + "/DEMO.ZO4")), listed);

    const std::string first = DesignedProjectText();
    ASSERT_FALSE(first.empty());
    WriteAfresh();
    EXPECT_EQ(ProfileListLength(testing_support::ReadFile(data + "/DEMO.ZO4")), listed);
    const std::string second = DesignedProjectText();
    ASSERT_FALSE(second.empty());

    EXPECT_EQ(ProfileListLength(first), listed);
    EXPECT_EQ(ProfileListLength(second), listed);
    EXPECT_TRUE(first == second) << "the first and the second run differ";
    EXPECT_TRUE(ownProcess == second) << "the generator's own process and the second run differ";
}

}  // namespace
}  // namespace virmon::test
