// The modes section of the seismic report: the vertical modal periods only
// after the modal tables of ".CQC", and the joint count of the
// finite-element modal tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {
namespace {

using namespace ::model;

class ReportModesTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Language.EnglishFlag = 1;
        SeismicResults = SeismicResultsState{};
        ReportRun = SeismicReportRun{};
        FeaModel = FeaModelTables{};
        saved = Model;
        in.BasePath = dir.File("P");
        in.RequiredMassRatio = 0.9f;
        // One vertical mode in ".VMod": its count, then period and ratio.
        std::string s(4, '\0');
        const std::int32_t count = 1;
        std::memcpy(s.data(), &count, 4);
        const double v[2] = {0.25, 0.6543};
        s.append(reinterpret_cast<const char*>(v), 16);
        dir.Write("P.VMod", s);
    }
    void TearDown() override {
        Model = saved;
        FeaModel = FeaModelTables{};
        SeismicResults = SeismicResultsState{};
        common::Language = common::LanguageState{};
        rt::Files.CloseAll();
    }
    std::string Text(int verticalOption) {
        in.VerticalSeismicOption = verticalOption;
        ReportLineList out;
        ReportModes(out, in);
        return out.Text();
    }
    testing_support::TempFolder dir;
    SeismicReportInputs in;
    ProjectModel saved;
};

// Periods from ".VEK" only: the structural periods table and nothing of
// the vertical option; with ".CQC" the vertical modes follow.
TEST_F(ReportModesTest, VerticalPeriodsOnlyAfterTheModalTables) {
    SeismicResults.DiaphragmCount = 1;
    SeismicResults.ModesPerDirection = 1;
    SeismicResults.HasModalFile = 0;
    EXPECT_EQ(Text(2), Text(0));
    SeismicResults.HasModalFile = 1;
    SeismicResults.ModeCount = 1;
    SeismicResults.Period[1] = 0.5;
    SeismicResults.PartX[1] = SeismicResults.PartY[1] = 95;
    SeismicResults.Shape.assign(2, std::vector<double>(4, 0.1));
    const std::string plain = Text(0), vertical = Text(2);
    EXPECT_EQ(vertical.rfind(plain, 0), 0u);
    EXPECT_GT(vertical.size(), plain.size());
    EXPECT_NE(vertical.find("   1.mode"), std::string::npos);
}

// The modal results' 50 joints, the model's 40: the model's count only when
// the project asks for the finite-element analysis (option above 0).
TEST_F(ReportModesTest, FiniteElementJointCountByTheProjectsOption) {
    in.FiniteElementMode = 1;
    SeismicResults.HasModalFile = 1;
    FeaModel.FeaModeCount = 1;
    FeaModel.FeaModeJointCount = 50;
    FeaModel.FeaJointCount = 40;
    FeaModel.FeaModePeriod = {0, 0.5};
    struct Case {
        int option;
        const char* line;
    } cases[] = {{0, "         Fea Mode number=1    Fea joint number=50\r\n"},
                 {1, "         Fea Mode number=1    Fea joint number=40\r\n"}};
    for (const Case& c : cases) {
        Model.Setting10_4 = c.option;
        const std::string text = Text(0);
        EXPECT_NE(text.find(c.line), std::string::npos) << c.option << "\n" << text;
    }
}

}  // namespace
}  // namespace virmon
