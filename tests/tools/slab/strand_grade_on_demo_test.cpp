// The strand grade of the prestressed panels is a project value: the slab
// sheet of a panel names the grade the project text holds (1 Grade250,
// 2 Grade270, 0 none yet: the steel class instead), and a panel design leaves
// the grade of its last strand size in the project. Built on the demo's slab
// variety (a PANELTON panel slab) read by the real readers.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/project/strand_grade.h"
#include "platform/gui/draw_recorder.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/panel_report.h"
#include "virmon/slab/slab_sheet.h"

namespace virmon::test {
namespace {

class StrandGradeOnDemo : public StartupFixture, public ::testing::WithParamInterface<const char*> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabVariety = true;
        s.headerValues = GetParam();
        return s;
    }
    void TearDown() override {
        common::Language.EnglishFlag = 0;
        StartupFixture::TearDown();
    }
    static int PanelSlab() {
        for (int i = 1; i <= model::Model.FloorCount; ++i) {
            const model::FloorEntry& e = model::Model.FloorTable[i];
            if (e.V25 == 2 && e.V30 / 100 == 3) return i;
        }
        return 0;
    }
    std::string Sheet(int i) {
        gui::DrawRecorder rec;
        window->EKR[0].Surface().AttachRecorder(&rec);
        ShowSlabResults(i, 1);
        window->EKR[0].Surface().AttachRecorder(nullptr);
        std::string out;
        for (const std::string& t : rec.Texts()) out += t + "\n";
        return out;
    }
};

TEST_P(StrandGradeOnDemo, TheSheetNamesTheProjectsGrade) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    const int slab = PanelSlab();
    ASSERT_GT(slab, 0);
    const std::string header = GetParam();
    // The project's grade as read (the sheet's panel design then leaves its own).
    const int read = model::StrandGrade(model::Model);
    const std::string s = Sheet(slab);
    if (header == "6.1=1") {
        EXPECT_EQ(read, 1);
        EXPECT_NE(s.find(" / Grade250\n"), std::string::npos) << s;
        EXPECT_EQ(s.find(" / Grade270\n"), std::string::npos) << s;
    } else if (header == "6.1=0") {
        // No grade yet: the material line names the steel class.
        EXPECT_EQ(s.find(" / Grade2"), std::string::npos) << s;
    } else {
        EXPECT_EQ(read, 2);
        EXPECT_NE(s.find(" / Grade270\n"), std::string::npos) << s;
    }
}

TEST_P(StrandGradeOnDemo, APanelDesignLeavesItsLastGradeInTheProject) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int slab = PanelSlab();
    ASSERT_GT(slab, 0);
    // The smallest strand first: sizes 1 and 2 are Grade250, 3 to 6
    // Grade270; the design tries sizes upwards to the first that carries
    // the panel, or to the last.
    PaneltonPrestressReport(slab, 2);
    const std::string summary = PanelReport.Summary;
    const int grade = summary.find("Grade250") != std::string::npos ? 1 : 2;
    EXPECT_EQ(model::StrandGrade(model::Model), grade) << summary;
}

INSTANTIATE_TEST_SUITE_P(Grades, StrandGradeOnDemo, ::testing::Values("", "6.1=1", "6.1=0"));

}  // namespace
}  // namespace virmon::test
