// The printing program's start values of the project: where the project
// text stops before its header sets them, the beam and column divisors are
// 100 and the design method is 1 (limit-state design), as in the viewer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/startup/print_startup.h"
#include "model/project/project_model.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_project.h"
#include "support/environment.h"

namespace dralip::test {
namespace {

class PrinterProjectStartValues : public ::testing::Test {
protected:
    void SetUp() override {
        settings = dir.File("settings");
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", settings.c_str());
        program = dir.File("program");
        const std::string data = dir.File("data");
        ASSERT_TRUE(demo::WriteProgramFolder(program, data, demo::DefaultDataSource()).ok);
        const demo::DemoResult r = demo::WriteDemoProject(data, {}, "DEMO.ZO4", program + "/ZOVCARD.OPS");
        ASSERT_TRUE(r.ok) << r.message;
        project = r.projectPath;
        // A fresh process: the demo writer filled the model in this one.
        model::ResetProjectModel();
        common::Materials = common::MaterialState{};
        common::Language = common::LanguageState{};
        ClearChapterRegistry();
    }
    void TearDown() override {
        ClearChapterRegistry();
        rt::CloseAll();
    }

    // The project text's lines (CR LF apart) and written back.
    std::vector<std::string> Lines() const {
        const std::string text = testing_support::ReadFile(project);
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
            lines.push_back(text.substr(start, at - start));
            start = at + 2;
        }
        return lines;
    }
    void Write(const std::vector<std::string>& lines, std::size_t count) const {
        std::string text;
        for (std::size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i] + "\r\n";
        testing_support::WriteFile(project, text);
    }

    testing_support::TempFolder dir;
    std::string settings, program, project;
};

// Header group 2 is the fifth line: X and Y axis counts, the slab, beam and
// column divisors, the material count and the spectrum scale. A slab
// divisor of 0 stops the reading after that group: the divisors are as
// read, the design method keeps its start value 1, and the completion
// gives the limit-state symbols "fcd", "As", "As'".
TEST_F(PrinterProjectStartValues, AHeaderStoppedAfterGroupTwoKeepsDesignMethodOne) {
    std::vector<std::string> lines = Lines();
    ASSERT_GT(lines.size(), 5u);
    std::vector<std::string> group2;
    std::size_t start = 0;
    for (std::size_t at = lines[4].find(','); at != std::string::npos; at = lines[4].find(',', start)) {
        group2.push_back(lines[4].substr(start, at - start));
        start = at + 1;
    }
    group2.push_back(lines[4].substr(start));
    ASSERT_EQ(group2.size(), 7u) << lines[4];
    const int beamDivisor = std::atoi(group2[3].c_str()), columnDivisor = std::atoi(group2[4].c_str());
    group2[2] = "0";
    lines[4] = group2[0];
    for (std::size_t k = 1; k < group2.size(); ++k) lines[4] += "," + group2[k];
    Write(lines, lines.size());

    const StartResult s = StartPrinter(program);
    ASSERT_EQ(s.Outcome, StartOutcome::Started) << s.ErrorNumber << " " << s.ErrorDescription;
    const model::ProjectModel& m = model::Model;
    EXPECT_FALSE(m.ProjectTextComplete);
    EXPECT_EQ(m.SlabDivisor, 0);
    EXPECT_EQ(m.BeamDivisor, beamDivisor);
    EXPECT_EQ(m.ColumnDivisor, columnDivisor);
    EXPECT_EQ(m.DesignMethod, 1);
    EXPECT_EQ(common::Materials.DesignMethod, 1);
    EXPECT_EQ(m.ConcreteStressLabel, "fcd");
}

// A file that ends inside header group 1 leaves the divisors at 100.
TEST_F(PrinterProjectStartValues, AHeaderEndedInGroupOneKeepsTheDivisorsAt100) {
    Write(Lines(), 3);  // version, remark and title lines only
    const StartResult s = StartPrinter(program);
    ASSERT_EQ(s.Outcome, StartOutcome::Started) << s.ErrorNumber << " " << s.ErrorDescription;
    const model::ProjectModel& m = model::Model;
    EXPECT_FALSE(m.ProjectTextComplete);
    EXPECT_EQ(m.BeamDivisor, 100);
    EXPECT_EQ(m.ColumnDivisor, 100);
    EXPECT_EQ(m.DesignMethod, 1);
}

}  // namespace
}  // namespace dralip::test
