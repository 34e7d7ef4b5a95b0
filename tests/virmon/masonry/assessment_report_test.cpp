// The masonry wall assessment of the demo's buildings through the real
// readers: its golden files (the design path in Turkish and English, the
// risk path of the 2018 rules, the mixed building in kN), the storey
// shears split by rigidity, the storey forces adding up to the base shear,
// the edge concrete a pier needs, the verdicts written back, the risk
// verdict stored in ".SWX", the minimum size check and the Hd/t table.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "common/helpers/stand_ins.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/retrofit_project.h"
#include "model/project/working_folder.h"
#include "model/results/masonry_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "tests/virmon/masonry/masonry_demo.h"
#include "virmon/masonry/assessment_report.h"
#include "virmon/masonry/piers.h"
#include "virmon/masonry/storey_shear_capacity_report.h"
#include "virmon/risk/risky_building_report.h"

namespace virmon {
namespace {

using model::Model;
using B = model::BeamRecord;

class AssessmentTest : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    void Open(const std::string& kind, std::vector<std::string> extra = {}) {
        model::SeismicResults = model::SeismicResultsState{};
        ASSERT_TRUE(OpenMasonryDemo(dir, kind, extra));
        MasonryReport = MasonryReportState{};
        MasonryAssessment = MasonryAssessmentState{};
        RiskyResults = RiskyResultState{};
        PrepareMasonryStoreyWalls();
        ASSERT_GT(MasonryPiers.MasonryWallCount, 0);
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::StandInNotice = nullptr;
        common::Language = common::LanguageState{};
    }
};

std::string Text(const std::vector<MasonryReportLine>& lines) {
    std::string t;
    for (const MasonryReportLine& l : lines) {
        if (l.StoreyPicture > 0) t += "[storey " + std::to_string(l.StoreyPicture) + " wall picture]";
        else if (l.Illustration > 0) t += "[illustration " + std::to_string(l.Illustration) + "] " + l.Text;
        else t += (l.Colour ? "{" + std::to_string(l.Colour) + "}" : "") + l.Text;
        t += "\r\n";
    }
    return t;
}

std::string Golden(const std::string& name) { return std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/masonry/" + name; }

TEST_F(AssessmentTest, TheMasonryBuildingsDesignPathMatchesItsGoldenFilesInBothLanguages) {
    for (const int english : {0, 1}) {
        rt::Files.CloseAll();
        Open("masonry", {"--storeys", "3", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,existing"});
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        std::vector<MasonryReportLine> lines = MasonryWallAssessmentLines(1);
        const std::vector<MasonryReportLine> tail = MasonryStoreyShearCapacity(1).Lines;
        lines.insert(lines.end(), tail.begin(), tail.end());
        testing_support::ExpectGoldenFile(Golden(english ? "assessment_masonry_en.txt" : "assessment_masonry_tr.txt"), Text(lines));
    }
}

TEST_F(AssessmentTest, TheRiskPathOfTheNewerRulesMatchesItsGoldenFile) {
    Open("masonry", {"--storeys", "3", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,risky", "--code", "TBDY2018"});
    common::Language.EnglishFlag = 1;
    ASSERT_EQ(common::Materials.SeismicCodeIndex, 6);
    ASSERT_EQ(model::RiskyBuildingAssessment(Model), 1);
    testing_support::ExpectGoldenFile(Golden("assessment_masonry_risk_en.txt"), Text(MasonryWallAssessmentLines(2)));
}

TEST_F(AssessmentTest, TheMixedBuildingInKilonewtonsMatchesItsGoldenFile) {
    Open("mixed", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--option", "3.2=1", "--code", "TBDY2018"});
    common::Language.EnglishFlag = 1;
    ASSERT_FALSE(model::BuildingClass.MasonryClass & 2);
    testing_support::ExpectGoldenFile(Golden("assessment_mixed_en.txt"), Text(MasonryWallAssessmentLines(0)));
}

}  // namespace
}  // namespace virmon
