// The foundation result entry on the demo's foundations: the sheet of the
// record's kind, the walk over zero-length records in the direction of
// travel, and nothing for a record outside the file.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/lang_text.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/commands/command_state.h"
#include "virmon/foundation/foundation_result_entry.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_options/edit_window.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "platform/gui/application.h"

namespace virmon::test {
namespace {

using FR = model::FoundationRecord;

class FoundationResultEntryTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.combinedMembers = true;
        s.baysY = 4;  // four tie beams along a column line
        return s;
    }
    // The tie-beam records in file order (the demo writes them one after another).
    static std::vector<std::int32_t> Ties() {
        std::vector<std::int32_t> ties;
        for (std::int32_t n = 1; n <= ResultFiles.FoundationRecordCount; ++n) {
            FR r;
            rt::Get(FoundationFileNo, n, r);
            if (r.Get(FR::FoundationKind) == model::TieBeamKind) ties.push_back(n);
        }
        return ties;
    }
    // Makes record n a placeholder: its two end points together.
    static void Collapse(std::int32_t n) {
        FR r;
        rt::Get(FoundationFileNo, n, r);
        r.Set(FR::X2, r.Get(FR::X1));
        r.Set(FR::Y2, r.Get(FR::Y1));
        rt::Put(FoundationFileNo, n, r);
    }
};

TEST_F(FoundationResultEntryTest, EachKindGetsItsSheetAndZeroLengthRecordsAreSteppedOver) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::vector<std::int32_t> t = Ties();
    ASSERT_GE(t.size(), 4u);
    ASSERT_EQ(t[3], t[0] + 3);
    Collapse(t[1]);
    Collapse(t[2]);
    struct Case {
        const char* name;
        std::int32_t command, record, shown, kind;
    };
    const Case cases[] = {
        {"a tie beam", 17, t[0], t[0], 9},
        // Backwards over the two placeholders.
        {"backwards over placeholders", 16, t[2], t[0], 9},
        // Forwards (a plan click or "next") over them.
        {"forwards over placeholders", 0, t[1], t[3], 9},
        // A single footing is never stepped over.
        {"a single footing", 0, 2, 2, 8},
    };
    for (const Case& c : cases) {
        MainState.CurrentMemberKind = 7;
        Commands.LastCommand = c.command;
        std::int32_t record = c.record;
        ShowFoundationResultPanel(record);
        EXPECT_EQ(record, c.shown) << c.name;
        EXPECT_EQ(MainState.CurrentMemberKind, c.kind) << c.name;
    }
}

TEST_F(FoundationResultEntryTest, APlaceholderAtRecordOneWalkedBackTurnsForward) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    FR r;
    rt::Get(FoundationFileNo, 1, r);
    ASSERT_EQ(r.Get(FR::FoundationKind), model::ContinuousFootingKind);
    rt::Get(FoundationFileNo, 2, r);
    ASSERT_EQ(r.Get(FR::FoundationKind), model::SingleFootingKind);
    Collapse(1);
    MainState.CurrentMemberKind = 7;
    Commands.LastCommand = 16;
    std::int32_t record = 1;
    ShowFoundationResultPanel(record);
    EXPECT_EQ(record, 2);
    EXPECT_EQ(MainState.CurrentMemberKind, 8);
}

TEST_F(FoundationResultEntryTest, ARecordOutsideTheFileDrawsNothing) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    for (const std::int32_t n : {0, ResultFiles.FoundationRecordCount + 1}) {
        MainState.CurrentMemberKind = 7;
        MainState.Tool2Shown = 0;
        std::int32_t record = n;
        ShowFoundationResultPanel(record);
        EXPECT_EQ(record, n);
        EXPECT_EQ(MainState.Tool2Shown, 0) << n;
    }
}

// On a large screen the tool window goes along the bottom: with a plan 900
// pixels high and a screen 1920 x 1080, its top is 900 - 210 = 690 for a
// continuous footing, 900 - 100 = 800 for a single footing and 900 - 160 =
// 740 for a tie beam, its height the rest of the screen (1080 - top), its
// width the screen's; the punching window stays open beside a single
// footing only; the window holds the editor of the kind. A screen 860 high
// gets the sheet alone.
TEST_F(FoundationResultEntryTest, TheToolWindowAlongTheBottomPerKindAndThePunchingWindow) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::vector<std::int32_t> t = Ties();
    ASSERT_FALSE(t.empty());
    struct Case {
        const char* name;
        std::int32_t record, kind;
        double top;
        bool punchingStays;
        const char* editor;  // the caption of the kind's editor
    };
    const Case cases[] = {
        {"a continuous footing", 1, 7, 690, false, " MODIFY COUNTINUOUS FOOTING REBAR"},
        {"a single footing", 2, 8, 800, true, " MODIFY SINGLE FOOTING REBAR"},
        {"a tie beam", t[0], 9, 740, false, " MODIFY TIE BEAM REINFORCEMENT"},
    };
    common::Language.EnglishFlag = 1;
    const double ty = gui::TwipsPerPixelY(), tx = gui::TwipsPerPixelX();
    for (const Case& c : cases) {
        MainState.ScreenWidthPx = 1920, MainState.ScreenHeightPx = 1080, MainState.PlanHeight = 900;
        MainState.CurrentMemberKind = 7;
        MainState.Tool2Shown = 0;
        Commands.LastCommand = 0;
        ToolWindows.Tool6 = 1;
        std::int32_t record = c.record;
        ShowFoundationResultPanel(record);
        EXPECT_EQ(MainState.CurrentMemberKind, c.kind) << c.name;
        EXPECT_EQ(MainState.Tool2Shown, 1.0) << c.name;
        EXPECT_EQ(ToolWindows.Tool2, 2) << c.name;
        const RebarEditWindow& w = EditWindow();
        EXPECT_NEAR(w.Top(), c.top * ty, 1e-6) << c.name;
        EXPECT_NEAR(w.Height(), (1080 - c.top) * ty, 1e-6) << c.name;
        EXPECT_NEAR(w.Width(), 1920 * tx, 1e-6) << c.name;
        EXPECT_NEAR(w.Left(), 0, 1e-6) << c.name;
        EXPECT_EQ(ToolWindows.Tool6 != 0, c.punchingStays) << c.name;
        EXPECT_NE(w.Caption().find(c.editor), std::string::npos) << c.name << ": " << w.Caption();
    }
    common::Language.EnglishFlag = 0;
    MainState.ScreenHeightPx = 860;
    MainState.Tool2Shown = 0;
    ToolWindows.Tool6 = 1;
    std::int32_t record = 1;
    ShowFoundationResultPanel(record);
    EXPECT_EQ(MainState.CurrentMemberKind, 7);
    EXPECT_EQ(MainState.Tool2Shown, 0);
    EXPECT_EQ(ToolWindows.Tool6, 1);
}

}  // namespace
}  // namespace virmon::test
