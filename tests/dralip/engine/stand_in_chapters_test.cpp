// The printed chapters that are not built yet: registered as stand-ins, they
// print nothing, and the job names them at its end (the window's message,
// or standard error without one).

#include "dralip/engine/stand_in_chapters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../print_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/combined/combined_foundations.h"
#include "dralip/chapters/shear_punching/shear_punching_chapters.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

class StandInChapterTest : public PrintFixture {
protected:
    void TearDown() override {
        LeftOutNotice = nullptr;
        PrintFixture::TearDown();
    }
    // Runs `body` as a job to the text file and returns what it printed.
    std::string Job(const std::function<void()>& body) {
        Engine.OutputMode = OutputTextFile;
        Engine.OutputBasePath = dir.File("OUT");
        BeginNewOutputFile(OutputFilePath());
        RunPrintJobBody(body);
        rt::Close(OutputFileNumber);
        return testing_support::ReadFile(OutputFilePath());
    }
};

// The chapter rows of the registry, in their order.
std::vector<const common::StandInRow*> ChapterRows() {
    std::vector<const common::StandInRow*> rows;
    for (const common::StandInRow& r : common::StandInRows())
        if (r.Program == common::StandInProgram::Chapter) rows.push_back(&r);
    return rows;
}

TEST_F(StandInChapterTest, AChapterNotBuiltPrintsNothingAndTheJobNamesIt) {
    // The start-up registered every chapter row no module prints.
    const std::vector<const common::StandInRow*> rows = ChapterRows();
    for (const common::StandInRow* r : rows) EXPECT_TRUE(ChapterRegistered(r->Name)) << r->Name;
    if (rows.empty()) GTEST_SKIP() << "every printed chapter is built";
    std::vector<std::string> told;
    LeftOutNotice = [&](const std::string& text) { told.push_back(text); };
    common::Language.EnglishFlag = 1;
    ClearStandInChapterCalls();
    const std::string first(rows.front()->Name);
    const std::string text = Job([&] {
        WriteTextLine("BEFORE");
        for (const common::StandInRow* r : rows) RunChapter(r->Name);
        RunChapter(first, 2);  // a second call names it no second time
        WriteTextLine("AFTER");
    });
    std::string names;
    for (const common::StandInRow* r : rows) {
        EXPECT_EQ(text.find(r->FeatureEnglish), std::string::npos) << text;
        names += (names.empty() ? "" : ", ") + std::string(r->FeatureEnglish);
        EXPECT_TRUE(StandInChapterCalled(r->Name)) << r->Name;
        EXPECT_TRUE(common::StandInCalled(r->Name)) << r->Name;
    }
    const std::size_t before = text.find("BEFORE"), after = text.find("AFTER");
    ASSERT_NE(after, std::string::npos);
    EXPECT_EQ(text.substr(before + 6, after - before - 6).find_first_not_of(" \r\n"), std::string::npos) << text;
    EXPECT_EQ(told, (std::vector<std::string>{"Chapters left out (not available yet): " + names}));
    // The next job starts with none left out.
    told.clear();
    Job([] { WriteTextLine("ONLY"); });
    EXPECT_TRUE(told.empty());
}

TEST_F(StandInChapterTest, WithoutTheWindowTheJobNamesThemOnStandardError) {
    const std::vector<const common::StandInRow*> rows = ChapterRows();
    if (rows.empty()) GTEST_SKIP() << "every printed chapter is built";
    const std::string name(rows.front()->Name);
    testing::internal::CaptureStderr();
    Job([&] { RunChapter(name); });
    EXPECT_NE(testing::internal::GetCapturedStderr().find("dralip: Bas"), std::string::npos);
}

// The punching chapter hands every single footing to the punching block,
// which the shear and punching chapters' registration sets: no stand-in is
// told of.
TEST_F(StandInChapterTest, ThePunchingChapterHandsItsFootingsToTheBlock) {
    std::vector<std::string> told;
    LeftOutNotice = [&](const std::string& text) { told.push_back(text); };
    shear_punching::RegisterShearPunchingChapters();
    ASSERT_TRUE(combined::PrintFootingPunching);
    Job([] { RunChapter("PrintFoundationPunching"); });
    combined::PrintFootingPunching = nullptr;
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace dralip::test
