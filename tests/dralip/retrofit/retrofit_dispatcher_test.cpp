// The performance and retrofit tab: the chapters its boxes call, in their
// fixed order (recorded through the chapter registry), the separators of
// the text output, and a failing chapter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "dralip/retrofit/retrofit_dispatcher.h"
#include "dralip/retrofit/retrofit_tab_flags.h"
#include "platform/rt/errors.h"
#include "retrofit_fixture.h"

namespace dralip::test {
namespace {

using Calls = std::vector<std::string>;

class RetrofitDispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine = PrintEngineState{};
        Choices = ChapterChoices{};
        ClearChapterRegistry();
        Engine.OutputMode = OutputGraphicFile;
        retrofit::ResetRetrofitFlags();
        retrofit::RetrofitFlags() = retrofit::RetrofitTabFlags{};
        ChapterCallObserver = [this](std::string_view name, double argument) {
            std::string call(name);
            if (argument != 0) call += "(" + std::to_string(static_cast<int>(argument)) + ")";
            calls.push_back(call);
        };
    }
    void TearDown() override {
        ChapterCallObserver = nullptr;
        ClearChapterRegistry();
        retrofit::ResetRetrofitFlags();
    }
    void Tick(std::initializer_list<int> boxes) {
        for (int b : boxes) Choices.Check4[b] = 1;
    }
    Calls calls;
};

const Calls ExistingMemberReport = {"PrintExistingColumnCapacity", "PrintBeamCapacityRatioTable", "PrintBeamBendingCheck",
                                    "PrintBeamStirrupCheck",       "PrintColumnWallBendingCheck", "PrintColumnWallShearCheck"};

// A table of box states and flags with the chapters they call.
TEST_F(RetrofitDispatchTest, BoxStatesCallTheirChaptersInTheFixedOrder) {
    struct Case {
        const char* what;
        std::vector<int> boxes;
        int nonlinear, perform, code;
        Calls expected;
    };
    const Case cases[] = {
        {"nothing ticked", {}, 0, 0, 5, {}},
        {"boxes 0 and 1: only the performance report", {0, 1, 13}, 0, 0, 5, {"PrintLinearPerformanceReport"}},
        {"box 4 under a linear analysis", {0, 4}, 0, 0, 5, {"PrintLinearPerformanceReport"}},
        {"TBDY2018 linear", {0}, 0, 0, 6, {"PrintStrainPerformanceReport"}},
        {"IBC2015 linear", {0}, 0, 0, 8, {"PrintStrainPerformanceReport"}},
        {"nonlinear with results on disk", {0, 4}, 1, 1, 6, {"PrintExternalPerformanceReport"}},
        {"nonlinear with box 4",
         {0, 4},
         1,
         0,
         6,
         {"PrintNonlinearPerformanceReport", "PrintBeamAnalysis(1)", "PrintColumnAnalysis(1)", "PrintPanelAnalysis(1)",
          "ExportPlasticRotationsToExcel"}},
        {"nonlinear without box 4", {0}, 1, 0, 6, {"PrintNonlinearPerformanceReport", "ExportPlasticRotationsToExcel"}},
        {"risk with its balance tables", {1, 13}, 0, 0, 6, {"PrintRiskyBuildingCheck", "PrintColumnShearBalancedCapacityChapter"}},
        {"box 13 alone", {13}, 0, 0, 6, {}},
        {"hidden box 12 ticked by select-all", {12}, 0, 0, 1, ExistingMemberReport},
        {"general input",
         {11},
         0,
         0,
         5,
         {"PrintGeneralBuildingData", "PrintMemberLoads", "PrintBeamProperties", "PrintBeamAnalysis", "PrintColumnAnalysis",
          "PrintPolygonColumns", "PrintPanelAnalysis"}},
        {"the retrofit boxes",
         {10, 5, 3, 2, 7},
         0,
         0,
         5,
         {"PrintExistingBeamRebars", "PrintRetrofitWallShearCheck", "PrintPanelCapacity(2)", "PrintColumnCapacityDiagram",
          "PrintJointShearCheck"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        Choices = ChapterChoices{};
        for (int b : c.boxes) Choices.Check4[b] = 1;
        Choices.Check1[3] = 1;  // the general chapters of tab 0 print by their own boxes
        retrofit::RetrofitFlags().NonlinearAnalysis = c.nonlinear;
        retrofit::RetrofitFlags().PerformResults = c.perform;
        retrofit::RetrofitFlags().SeismicCodeIndex = c.code;
        retrofit::PrintRetrofitChapters();
        EXPECT_EQ(calls, c.expected) << c.what;
    }
}

// Separators: one empty line after each chapter in the text output, none
// after the balance tables, none in the graphic output.
class RetrofitSeparatorTest : public RetrofitFixture {
protected:
    std::string Run(int mode) {
        Choices = ChapterChoices{};
        for (int b : {1, 13, 7}) Choices.Check4[b] = 1;
        retrofit::RetrofitFlags().NonlinearAnalysis = 0;
        RegisterChapter("PrintRiskyBuildingCheck", [](double) { WriteTextLine("RISK"); });
        RegisterChapter("PrintColumnShearBalancedCapacityChapter", [](double) { WriteTextLine("BALANCE"); });
        RegisterChapter("PrintExistingBeamRebars", [](double) { WriteTextLine("REBARS"); });
        if (mode == OutputTextFile) return PrintText([] { retrofit::PrintRetrofitChapters(); });
        return PrintGraphic([] { retrofit::PrintRetrofitChapters(); });
    }
};

TEST_F(RetrofitSeparatorTest, TextOutputHasOneEmptyLineAfterEachChapter) {
    Choices.SliderValue = 0;
    EXPECT_EQ(Run(OutputTextFile), "RISK\r\n\r\nBALANCE\r\nREBARS\r\n\r\n");
    EXPECT_TRUE(Engine.LeftMarginText.empty());
}

TEST_F(RetrofitSeparatorTest, GraphicOutputHasNoSeparators) {
    const std::string page = Run(OutputGraphicFile);
    EXPECT_EQ(page.find("RISK"), std::string::npos);  // text lines go to the text output only
}

// A chapter that fails ends the run with one message naming it; the later
// chapters are not printed and the job closes its output.
TEST_F(RetrofitSeparatorTest, AFailingChapterIsNamedOnceAndEndsTheRun) {
    std::vector<std::string> told;
    JobMessage = [&](const std::string& m) { told.push_back(m); };
    Choices = ChapterChoices{};
    for (int b : {7, 2, 3}) Choices.Check4[b] = 1;
    bool later = false;
    RegisterChapter("PrintExistingBeamRebars", [](double) { WriteTextLine("REBARS"); });
    RegisterChapter("PrintRetrofitWallShearCheck", [](double) { throw rt::VbError(11, "Division by zero"); });
    RegisterChapter("PrintPanelCapacity", [&](double) { later = true; });
    Engine.OutputMode = OutputTextFile;
    Engine.OutputBasePath = dir.File("JOB");
    BeginNewOutputFile(dir.File("JOB.PRN"));
    EXPECT_TRUE(RunPrintJob(4));
    EXPECT_FALSE(later);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("PrintRetrofitWallShearCheck"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("Division by zero"), std::string::npos) << told[0];
    rt::Close(OutputFileNumber);
    EXPECT_EQ(testing_support::ReadFile(dir.File("JOB.PRN")), "REBARS\r\n\r\n");
}

}  // namespace
}  // namespace dralip::test
