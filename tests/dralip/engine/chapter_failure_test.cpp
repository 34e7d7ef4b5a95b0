// A chapter that cannot be written, on every tab of the dialog: the engineer
// is told once which chapter failed and why, the tab's later chapters are
// not printed, and the job closes its output with what was written before.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../print_fixture.h"
#include "dralip/engine/chapter_failure.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "dralip/retrofit/retrofit_dispatcher.h"
#include "dralip/retrofit/retrofit_tab_flags.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

class ChapterFailureTest : public PrintFixture {
protected:
    void TearDown() override {
        retrofit::ResetRetrofitFlags();
        PrintFixture::TearDown();
    }
};

TEST_F(ChapterFailureTest, EveryTabTellsTheChapterItCouldNotWrite) {
    struct Case {
        const char* what;
        int tab;
        int mode;
        std::function<void()> tick;
        const char* before;  // the chapter printed before the failing one ("" none)
        const char* failing;
        const char* later;  // a chapter after it ("" none)
        const char* text;   // the text output the job leaves (nullptr: a graphic output)
    };
    const Case cases[] = {
        {"general tab", 0, OutputTextFile, [] { Choices.Check1[1] = Choices.Check1[3] = Choices.Check1[4] = 1; },
         "PrintSlabLoadAnalysis", "PrintGeneralBuildingData", "PrintSeismicReport", "BEFORE\r\n"},
        {"member tab", 1, OutputTextFile, [] { Choices.Check2[0] = Choices.Check2[1] = Choices.Check2[2] = 1; },
         "PrintMemberLoads", "PrintContinuousSlabs", "PrintSlabData", "BEFORE\r\n\r\n"},
        {"combined tab", 2, OutputGraphicFile, [] { Choices.Check3[0] = Choices.Check3[1] = Choices.Check3[5] = 1; },
         "PrintContinuousSlabs", "PrintPolygonColumns", "PrintCompactPanels", nullptr},
        {"finite element tab", 3, OutputTextFile, [] {}, "", "FeaReportChapters", "", ""},
        {"retrofit tab", 4, OutputTextFile, [] { Choices.Check4[7] = Choices.Check4[2] = Choices.Check4[3] = 1; },
         "PrintExistingBeamRebars", "PrintRetrofitWallShearCheck", "PrintPanelCapacity", "BEFORE\r\n\r\n"},
        {"retrofit tab, a general chapter", 4, OutputTextFile,
         [] {
             Choices.Check4[11] = 1;
             Choices.Check1[1] = Choices.Check1[3] = 1;
         },
         "PrintSlabLoadAnalysis", "PrintGeneralBuildingData", "PrintMemberLoads", "BEFORE\r\n"},
        {"building views tab", 5, OutputTextFile, [] {}, "", "PrintBuildingViews", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearChapterRegistry();
        retrofit::RegisterRetrofitChapters();
        retrofit::RetrofitFlags() = retrofit::RetrofitTabFlags{};
        Choices = ChapterChoices{};
        c.tick();
        std::vector<std::string> told;
        JobMessage = [&](const std::string& m) { told.push_back(m); };
        bool later = false;
        if (*c.before) RegisterChapter(c.before, [](double) { WriteTextLine("BEFORE"); });
        RegisterChapter(c.failing, [](double) { throw rt::VbError(9, "Subscript out of range"); });
        if (*c.later) RegisterChapter(c.later, [&](double) { later = true; });
        Engine.OutputMode = c.mode;
        Engine.OutputBasePath = dir.File("JOB");
        const std::string path = OutputFilePath();
        BeginNewOutputFile(path);
        EXPECT_TRUE(RunPrintJob(c.tab));
        rt::Close(OutputFileNumber);
        EXPECT_FALSE(later);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], std::string("BOLUM YAZILAMADI: ") + c.failing + " (Subscript out of range)");
        const std::string out = testing_support::ReadFile(path);
        if (c.text) EXPECT_EQ(out, c.text);
        else EXPECT_EQ(out.substr(out.size() - 7), "0,0,0\r\n") << "the graphic output is closed";
    }
}

// The English text and an error that is not a run-time error.
TEST_F(ChapterFailureTest, TheMessageNamesTheChapterAndTheError) {
    common::Language.EnglishFlag = 1;
    EXPECT_EQ(ChapterFailedText("PrintSlabData", "bad record"), "THE CHAPTER FAILED: PrintSlabData (bad record)");
    common::Language.EnglishFlag = 0;
    std::vector<std::string> told;
    JobMessage = [&](const std::string& m) { told.push_back(m); };
    EXPECT_THROW(WriteChapter("PrintSlabData", [] { throw std::runtime_error("bad record"); }), ChapterFailed);
    // A chapter told already is not told again by the one around it.
    EXPECT_THROW(WriteChapter("PrintGeneralChapters", [] { WriteChapter("PrintSlabData", [] { throw std::out_of_range("x"); }); }),
                 ChapterFailed);
    EXPECT_EQ(told, (std::vector<std::string>{"BOLUM YAZILAMADI: PrintSlabData (bad record)", "BOLUM YAZILAMADI: PrintSlabData (x)"}));
}

}  // namespace
}  // namespace dralip::test
