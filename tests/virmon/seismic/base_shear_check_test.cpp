// The minimum base shear lines and the modal scaling lines of the seismic
// report on demo projects, by code: TDY97's 0.10 A0 I W bound, the ASCE7
// clause of IBC2015, and the tall building of TBDY2018 (the αn bound and no
// modal scaling).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "demo_report_fixture.h"
#include "model/project/project_model.h"
#include "platform/rt/filetable.h"
#include "virmon/seismic/report_tables.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/seismic_values.h"

namespace virmon {
namespace {

using testing_report::FindLine;

class BaseShearCheck : public ::testing::Test {
protected:
    void SetUp() override { common::Language.EnglishFlag = 1; }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
        SeismicValues = SeismicValueState{};
    }
    testing_support::TempFolder dir;
};

TEST_F(BaseShearCheck, EachCodeWritesItsOwnBound) {
    struct Case {
        const char* code;
        std::string x, y;  // the starts of the two bound lines
    };
    for (const Case& c : {Case{"TDY97", "    Vtx=W.A(t)/Ra(t)> 0,10. Ao.I.W     ", "    Vty=W.A(t)/Ra(t)> 0,10. Ao.I.W     "},
                          Case{"IBC2015", "    ASCE7-16  12.8.1.1      Vtx= ", "    ASCE7-16  12.8.1.1      Vty= "},
                          Case{"TBDY2018", "    TBDY2018 4.7.1.1      Vtx= ", "    TBDY2018 4.7.1.1      Vty= "}}) {
        ASSERT_TRUE(testing_report::OpenDemoForReport(dir, {"--code", c.code}));
        const SeismicReportInputs in = SeismicReportInputsOfProject();
        const std::vector<std::string> text = testing_report::ReportTexts(in);
        const int x = FindLine(text, c.x);
        ASSERT_GE(x, 0) << c.code;
        EXPECT_EQ(text[static_cast<std::size_t>(x) + 1].rfind(c.y, 0), 0u) << c.code;
        const SeismicReportRun& r = ReportRun;
        if (std::string(c.code) == "TDY97") {
            // Above-basement base shear against 0.10 A0 I W of the storeys above the basement.
            EXPECT_EQ(text[static_cast<std::size_t>(x)],
                      c.x + common::FieldNum(r.CodeX, 9, 2) + "  > " + common::FieldNum(0.10 * in.A * in.I * r.WxAbove, 9, 2));
            EXPECT_LT(r.WxAbove, r.SumW);
        } else {
            const double sds = LevelSds(in);
            EXPECT_GT(sds, 0) << c.code;
            EXPECT_EQ(text[static_cast<std::size_t>(x)],
                      c.x + common::FieldNum(r.CodeX, 9, 2) + " >  0.04.I.Sds.W = " +
                          common::FieldNum(0.04 * in.I * sds * r.WxAbove, 9, 2))
                << c.code;
        }
        rt::Files.CloseAll();
    }
}

TEST_F(BaseShearCheck, ATallBuildingTakesAlphaNAndNoModalScaling) {
    ASSERT_TRUE(testing_report::OpenDemoForReport(dir, {"--code", "TBDY2018", "--long-periods", "--analysis", "modal"}));
    SeismicReportInputs in = SeismicReportInputsOfProject();
    ASSERT_EQ(in.AnalysisKind, 1);
    ASSERT_GT(in.ModalMinimumRatio, 0);
    const std::vector<std::string> normal = testing_report::ReportTexts(in);
    EXPECT_GE(FindLine(normal, "    X Seismic check : "), 0);
    in.HeightClass = 1;
    in.AlphaN = 0.8f;
    const std::vector<std::string> tall = testing_report::ReportTexts(in);
    // Hn = 14 m of the period file: at most 105 m, so αn = 1 is named; the
    // bound takes the project's αn all the same.
    const std::string clause = "Hnn=14.0 <= 105m àn = 1    TBDY2018 13.4.3.4      Vtx= ";
    const int x = FindLine(tall, clause);
    ASSERT_GE(x, 0);
    const SeismicReportRun& r = ReportRun;
    EXPECT_EQ(tall[static_cast<std::size_t>(x)], clause + common::FieldNum(r.CodeX, 9, 2) + " >  0.04.àn.Sds.W = " +
                                                     common::FieldNum(0.04 * 0.8f * in.Sds[2] * r.WxAbove, 9, 2));
    EXPECT_EQ(FindLine(tall, "    X Seismic check : "), -1);
}

}  // namespace
}  // namespace virmon
