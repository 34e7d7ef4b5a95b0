// The wall-effect seismic report's tables: every storey row of the results
// (up to 1111), the top storey first in the storey tables and row 1 first in
// the periods, forces in the project's unit and the heading by the design
// flag and the seismic code.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/memberservices/wall_effect_report.h"

namespace virmon {
namespace {

class WallEffectReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        model::ResetProjectModel();
        model::Options = model::OptionsState{};
        model::Options.ForceUnitFactor = 1;
        model::Options.ForceUnitText = " (t)";
        model::ResultFiles = model::ResultFileState{};
        model::SeismicResults = model::SeismicResultsState{};
        common::Language = common::LanguageState{};
    }
    void TearDown() override {
        model::ResultFiles = model::ResultFileState{};
        model::SeismicResults = model::SeismicResultsState{};
        common::Language = common::LanguageState{};
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> t;
        for (const ReportLine& l : WallEffectReportLines()) t.push_back(l.Text);
        return t;
    }
    static std::size_t Find(const std::vector<std::string>& t, const std::string& prefix, std::size_t from = 0) {
        for (std::size_t i = from; i < t.size(); ++i)
            if (t[i].rfind(prefix, 0) == 0) return i;
        return std::string::npos;
    }
};

TEST_F(WallEffectReportTest, EveryOneOf1111StoreyRowsIsListed) {
    auto& s = model::SeismicResults;
    s.DiaphragmCount = 1111;
    model::ResultFiles.WallDirectionTable1[1111][1] = 12.5;
    model::ResultFiles.WallDirectionTable3[1111][4] = 0.25;
    const std::vector<std::string> t = Texts();
    // The first case's table starts with row 1111.
    const std::size_t head = Find(t, "     -X");
    ASSERT_NE(head, std::string::npos);
    EXPECT_EQ(t[head + 5].substr(0, 28), "   ¡1111 ¡  12.50 ¡   0.00 ¡");
    EXPECT_EQ(t[head + 5 + 1110].substr(0, 10), "   ¡   1 ¡");
    // Four tables of 1111 rows, the periods' 1111 rows, row 1111 last there
    // (a row number of four digits fills the blank before it).
    std::size_t rows = 0;
    for (const std::string& l : t) rows += l.rfind("   ¡", 0) == 0 && l.find(" ¡", 4) != std::string::npos ? 1 : 0;
    EXPECT_EQ(rows, 5u * 1111 + 4 * 2 + 1);  // plus the header and unit lines of each table and the periods' header
    const std::size_t periods = Find(t, "   ¡  T  ¡");
    ASSERT_NE(periods, std::string::npos);
    EXPECT_EQ(t[periods + 2].substr(0, 10), "   ¡   1 ¡");
    EXPECT_EQ(t[periods + 2 + 1110], "   ¡1111 ¡  0.0000 ¡  0.0000 ¡  0.0000 ¡  0.2500 ¡");
}

TEST_F(WallEffectReportTest, ForcesTakeTheUnitFactorAndTheOtherValuesNot) {
    auto& s = model::SeismicResults;
    s.DiaphragmCount = 1;
    s.CodeForceX[1] = 12;
    s.DesignForceX[1] = 14;
    s.InfillDispX[1][1] = 0.0125;
    model::ResultFiles.WallDirectionTable1[1][1] = 3.25;
    model::ResultFiles.WallShareTable[1][1] = 20;  // Vew of case 1
    model::ResultFiles.WallShareTable[1][2] = 30;  // Vwr
    model::ResultFiles.WallShareTable[1][3] = 5;   // äVw
    model::Model.AnalysisMethod = 0;
    std::vector<std::string> t = Texts();
    std::size_t row = Find(t, "   ¡   1 ¡");
    ASSERT_NE(row, std::string::npos);
    EXPECT_EQ(t[row], "   ¡   1 ¡   3.25 ¡   0.00 ¡   12.00 ¡   30.00 ¡   20.00 ¡    5.00 ¡  0.01250000 ¡  0.00000000 ¡  0.00000000 ¡");
    // A dynamic analysis takes the design forces; kN ten times the forces.
    model::Model.AnalysisMethod = 1;
    model::Options.ForceUnitFactor = 10;
    t = Texts();
    row = Find(t, "   ¡   1 ¡");
    EXPECT_EQ(t[row], "   ¡   1 ¡   3.25 ¡   0.00 ¡  140.00 ¡  300.00 ¡  200.00 ¡   50.00 ¡  0.01250000 ¡  0.00000000 ¡  0.00000000 ¡");
}

TEST_F(WallEffectReportTest, TheHeadingFollowsTheDesignFlagAndTheCode) {
    std::vector<std::string> t = Texts();
    EXPECT_NE(Find(t, "   Yapı eleman tasarımında, duvar etkisi dikkate alınmamıştır."), std::string::npos);
    EXPECT_NE(Find(t, "   Duvar rijitliği, TDY2007 ve FEMA356 ya göre düzenlenmiştir."), std::string::npos);
    model::ResultFiles.DesignFlagsWord = 1;
    model::Options.Value[22][3] = 6;
    common::Language.EnglishFlag = 1;
    t = Texts();
    EXPECT_NE(Find(t, "   Wall effect takes into building members design"), std::string::npos);
    EXPECT_NE(Find(t, "   Wall rigidty arrangement code TBDY2018 and FEMA356"), std::string::npos);
    EXPECT_NE(Find(t, "     +Y SEISMIC ANALYSIS WITH WALL EFFECT"), std::string::npos);
}

}  // namespace
}  // namespace virmon
