// A copy along the stack of a demo column that leaves the target failing:
// into the lower column, whose own bars were larger by more than 0.2 cm²,
// it is refused with "Donati alani kucuk"; into the upper column it is
// undone without a message. Either way the target keeps its own bars.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/column_size_window.h"
#include "virmon/rebar_edit/stack_copy.h"

namespace virmon::test {
namespace {

using VR = model::VerticalRebarRecord;

class StackCopyFailures : public ::testing::Test {
protected:
    testing_support::TempFolder dir;

    void SetUp() override {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir));
        model::ResultFiles = model::ResultFileState{};
        const std::string base = model::Paths.ProjectBasePath;
        ASSERT_EQ(model::OpenBeamAndColumnFiles(base), model::ResultLengthStatus::Ok);
        model::OpenDesignFiles(base);
        common::Language = common::LanguageState{};
        MainState = MainWindowState{};
        SizeWindow = ColumnSizeWindowState{};
    }
    void TearDown() override {
        CloseColumnSizeWindow();
        rt::Files.CloseAll();
    }

    // Main group count × diameter, no web; `moment` in every case's major X moment.
    static void PutBars(std::int32_t column, int count, int diameter, float moment) {
        VR r;
        rt::Get(model::VerticalRebarFileNo, column, r);
        r.Set(VR::MainBarCount, static_cast<std::int16_t>(count));
        r.Set(VR::MainBarDiameter, static_cast<std::int16_t>(diameter));
        r.Set(VR::WebBarCount, std::int16_t{0});
        r.Set(VR::WebBarCode, std::int16_t{0});
        for (int k = 1; k <= 3; ++k) r.Set(VR::CaseMajorMomentX(k), moment);
        // The note of a storey-common copy (source storey 2, mark 1) is the
        // common window's; a copy along the stack leaves it.
        r.Set(VR::CopySource, std::int16_t{2});
        r.Set(VR::CopyMark, std::int16_t{1});
        rt::Put(model::VerticalRebarFileNo, column, r);
    }
};

// The current column 4Ø12: 4·144/127.3 = 4.52 cm²; the target 8Ø20:
// 8·400/127.3 = 25.14 cm², so 4.52 + 0.2 < 25.14. The target carries a
// moment of 500 in every case, which 4Ø12 cannot take: the check fails.
//   lower target: refused, the message "Donati alani kucuk", 8Ø20 kept;
//   upper target: undone, no message, 8Ø20 kept.
TEST_F(StackCopyFailures, ACopyThatLeavesTheTargetFailingIsRefusedBelowAndUndoneAbove) {
    std::int32_t top = 0;
    for (std::int32_t c = 1; c <= model::Model.ColumnCount; ++c)
        if (!top || model::Model.ColumnTable[c].Number > model::Model.ColumnTable[top].Number) top = c;
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = top;
    ColumnRebarTable(top);
    ASSERT_GE(SizeWindow.List.size(), 2u);
    const std::int32_t upper = SizeWindow.List[0], lower = SizeWindow.List[1];
    CloseColumnSizeWindow();
    const struct {
        const char* name;
        std::int32_t current, target;
        int targetRow;
        StackCopyOutcome outcome;
        int messages;
    } cases[] = {
        {"lower target", upper, lower, 1, StackCopyOutcome::AreaSmall, 1},
        {"upper target", lower, upper, 0, StackCopyOutcome::Undone, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PutBars(c.current, 4, 12, 0);
        PutBars(c.target, 8, 20, 500);
        // Through the window's own handler, with its message.
        MainState.CurrentMemberNumber = c.current;
        ColumnRebarTable(c.current);
        ColumnSizeWindow* w = CurrentColumnSizeWindow();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(SizeWindow.Top, 0);
        ASSERT_EQ(SizeWindow.List[static_cast<std::size_t>(c.targetRow)], c.target);
        w->Check1.SetValue(1);
        SizeWindow.LastMessage.clear();
        {
            gui::DialogResponder answers;  // a message beyond the answers fails the test
            for (int m = 0; m < c.messages; ++m) answers.AnswerMsgBox(gui::vbOK);
            w->RebarTextMouseDown(c.targetRow);
            EXPECT_EQ(answers.Pending(), 0);
        }
        EXPECT_EQ(SizeWindow.LastMessage, c.messages ? "Donati alani kucuk" : "");
        VR after;
        rt::Get(model::VerticalRebarFileNo, c.target, after);
        EXPECT_EQ(after.Get(VR::MainBarCount), 8);
        EXPECT_EQ(after.Get(VR::MainBarDiameter), 20);
        EXPECT_EQ(after.Get(VR::CopySource), 2);
        EXPECT_EQ(after.Get(VR::CopyMark), 1);
        CloseColumnSizeWindow();
        // The routine itself names the outcome.
        PutBars(c.target, 8, 20, 500);
        EXPECT_EQ(CopyColumnRebar(c.current, c.target, c.targetRow > 0), c.outcome);
        rt::Get(model::VerticalRebarFileNo, c.target, after);
        EXPECT_EQ(after.Get(VR::MainBarCount), 8);
        EXPECT_EQ(after.Get(VR::MainBarDiameter), 20);
    }
}

}  // namespace
}  // namespace virmon::test
