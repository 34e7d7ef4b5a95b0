// The importance-factor and building-height advice of the report summary
// under TDY2007, as the summary file receives them.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {
namespace {

class DuctilityAdvice : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        ReportRun = SeismicReportRun{};
        ReportRun.SummaryMode = 1;
        common::Language.EnglishFlag = 1;
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }
    // One storey at `height` m over a seismic base at 0; a modal analysis,
    // so that only these advices can speak (ηbi = 1, ηki = 0).
    std::string Run(int code, float a, float importance, float height, int highDuctility, int retrofit) {
        SeismicReportInputs in;
        in.SeismicCode = code;
        in.AnalysisKind = 1;
        in.A = a;
        in.I = importance;
        in.HighDuctility = highDuctility;
        in.ExistingBuilding = retrofit;
        in.StoreyCount = 1;
        in.StoreyLevel[1] = height;
        const std::string path = dir.File("A.DRP");
        rt::Open(SummaryFileNumber, path, rt::OpenMode::Output);
        IrregularityAdvice(in, 1.0, 0, 0, 0, 0, 0);
        rt::Close(SummaryFileNumber);
        return testing_support::ReadFile(path);
    }
    testing_support::TempFolder dir;
};

const std::string Importance = "In 1. &  2. seismic regions, \r\nbecause I=>1.4, structure shall be\r\nhigh ductility or dual structure\r\n";
const std::string Region34 = "In 3. &  4. seismic regions, \r\n";
const std::string Height = "because Hn>25m, high ductility or \r\nhigh ductility or dual structure\r\n";

// Importance: A0 > 0.2, normal ductility and I >= 1.4 (1.4 itself counts).
// Height: Hn > 25 m with normal ductility; below A0 = 0.3 the zones 3 and 4
// are named first. TDY2007 only; a retrofit project gets neither.
TEST_F(DuctilityAdvice, ImportanceAndHeightUnderTdy2007) {
    const struct {
        int code;
        float a, importance, height;
        int high, retrofit;
        std::string want;
    } cases[] = {
        {5, 0.3f, 1.4f, 10, 0, 0, Importance},
        {5, 0.4f, 1.5f, 10, 0, 0, Importance},
        {5, 0.2f, 1.4f, 10, 0, 0, ""},           // A0 not above 0.2
        {5, 0.3f, 1.2f, 10, 0, 0, ""},           // I below 1.4
        {5, 0.3f, 1.4f, 10, 1, 0, ""},           // high ductility
        {1, 0.3f, 1.4f, 10, 0, 0, ""},           // TDY97
        {5, 0.3f, 1.4f, 10, 0, 1, ""},           // retrofit
        {5, 0.2f, 1.0f, 30, 0, 0, Region34 + Height},
        {5, 0.3f, 1.0f, 30, 0, 0, Height},      // A0 = 0.3: no zone line
        {5, 0.3f, 1.0f, 25, 0, 0, ""},          // Hn = 25 m is not above 25
        {5, 0.2f, 1.0f, 30, 1, 0, ""},          // high ductility
        {5, 0.2f, 1.0f, 30, 0, 1, ""},          // retrofit
        {6, 0.2f, 1.0f, 30, 0, 0, ""},          // TBDY2018
        {5, 0.3f, 1.4f, 30, 0, 0, Importance + Height},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " A0=" + std::to_string(c.a) + " I=" + std::to_string(c.importance) +
                     " H=" + std::to_string(c.height) + " high=" + std::to_string(c.high) + " retrofit=" +
                     std::to_string(c.retrofit));
        EXPECT_EQ(Run(c.code, c.a, c.importance, c.height, c.high, c.retrofit), c.want);
    }
}

}  // namespace
}  // namespace virmon
