// Every row of the command switch on the demo project, as a click on its
// button runs it: each either shows something (a window, a sheet, a message)
// or says that its feature is not available yet. One viewer runs them all in
// sequence, as headless runs do (message boxes answered by their default
// button and logged on standard error).

#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "common/helpers/stand_ins.h"
#include "platform/gui/application.h"
#include "platform/rt/errors.h"
#include "startup_fixture.h"
#include "virmon/commands/command_state.h"
#include "virmon/commands/headless_commands.h"
#include "virmon/commands/run_command.h"
#include "virmon/startup/view_reset.h"
#include "virmon/columns/column_loads_list.h"
#include "virmon/columns/member_static_results.h"
#include "virmon/design/construction_stages_window.h"
#include "virmon/design/foundation_windows.h"
#include "virmon/mainwindow/colour_window.h"
#include "virmon/mainwindow/edge_wall_window.h"
#include "virmon/mainwindow/stage_window.h"
#include "virmon/pickers/combination_window.h"
#include "virmon/pickers/insufficient_members_window.h"
#include "virmon/pickers/storey_picker.h"
#include "virmon/rebar_edit/column_size_window.h"
#include "virmon/rebar_options/edit_window.h"
#include "virmon/rebar_options/rebar_selection_dialog.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/rebar_options/storey_common_window.h"
#include "virmon/report/report_window.h"
#include "virmon/seismic/behaviour_factor_window.h"
#include "virmon/view3d/member_list_frame.h"

namespace virmon::test {
namespace {

// What the screen shows: every visible window, its place and its picture.
std::string ScreenPrint() {
    gui::DoEvents();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::ToolTip) continue;
        const QRect g = w->geometry();
        const std::string place = std::to_string(reinterpret_cast<std::uintptr_t>(w)) + ":" + std::to_string(g.x()) +
                                  "," + std::to_string(g.y()) + "," + std::to_string(g.width()) + "," +
                                  std::to_string(g.height()) + ";";
        hash.addData(QByteArray(place.data(), static_cast<qsizetype>(place.size())));
        const QImage image = w->grab().toImage();
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    return hash.result().toHex().toStdString();
}

class EveryCommandOnDemo : public StartupFixture {
protected:
    void TearDown() override {
        if (snapshotWas.empty()) unsetenv("ZOV_SNAPSHOT");
        else setenv("ZOV_SNAPSHOT", snapshotWas.c_str(), 1);
        setenv("ZOV_TEST", "1", 1);
        common::StandInNotice = nullptr;
        // The windows the rows opened go, so that the next tests start without them.
        CloseRebarOptionsDialog();
        CloseStoreyCommonWindow();
        CloseReportWindow();
        CloseColourWindow();
        CloseEditWindow();
        CloseColumnLoadsWindow();
        CloseInsufficientWindow();
        CloseCombinationWindow();
        CloseMemberStaticWindow();
        CloseSizeToolWindow();
        ClosePunchingWindow();
        CloseFoundationCheckWindow();
        CloseStagesWindow();
        CloseBehaviourFactorWindow();
        CloseMemberList();
        CloseStoreyPicker();
        CloseColumnSizeWindow();
        CloseStageWindow();
        CloseEdgeWallWindow();
        StartupFixture::TearDown();
    }

    // The run of one command: whether the screen changed, what it told.
    struct Outcome {
        bool changed = false;
        bool notAvailable = false;
        bool messageBox = false;
        std::string told;
        std::string failure;  // what the command threw
    };

    Outcome Run(int16_t command) {
        Outcome o;
        const std::string before = ScreenPrint();
        notices.clear();
        testing::internal::CaptureStderr();
        try {
            RunCommand(command);
            gui::DoEvents();
        } catch (const rt::VbError& e) {
            o.failure = "error " + std::to_string(e.number) + " " + e.description;
        } catch (const std::exception& e) {
            o.failure = e.what();
        }
        const std::string err = testing::internal::GetCapturedStderr();
        o.messageBox = err.find("answered without a window") != std::string::npos;
        o.notAvailable = !notices.empty();
        for (const std::string& n : notices) o.told += n + "; ";
        o.changed = ScreenPrint() != before;
        return o;
    }

    // Back on the plan with no window left over by the command before.
    void BackToPlan() {
        Commands.Busy = false;
        CloseToolViews(1);
        window->SetEnabled(true);
        gui::DoEvents();
    }

    void CheckRows(int16_t first, int16_t last);

    std::string snapshotWas;
    std::vector<std::string> notices;
};

// Clicks the rows first..last, each in the views below until one answers.
// The rows are split over four tests, so that each starts its own viewer and
// the four run side by side.
void EveryCommandOnDemo::CheckRows(int16_t first, int16_t last) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    // From here on as a headless run: message boxes take their default button.
    if (const char* s = std::getenv("ZOV_SNAPSHOT")) snapshotWas = s;
    setenv("ZOV_SNAPSHOT", dir.File("shot.png").c_str(), 1);
    unsetenv("ZOV_TEST");
    common::StandInNotice = [this](const std::string& text) { notices.push_back(text); };
    common::Language.EnglishFlag = 1;

    // The member views the rows act on: none (the plan), a beam, a column, a
    // slab, and a beam with its detail sheet open (the row that closes a
    // result sheet needs one open, whatever else the screen did before).
    const struct {
        const char* name;
        int32_t kind, number;
        int16_t sheet;  // the row that opens a sheet on the view, or -1
    } views[] = {{"plan", 0, 0, -1}, {"beam", 2, 1, -1}, {"column", 3, 1, -1}, {"slab", 1, 1, -1}, {"beam sheet", 2, 1, 28}};
    // Rows that by their own Part show nothing in these views of the demo
    // (built rows, not stand-ins).
    const std::map<int, const char*> quiet = {
        {0, "the FAQ help file: the demo's program folder holds none"},
        {6, "the help file: the demo's program folder holds none"},
        {16, "the previous member: the first member has none"},
        {19, "the slab editor: the slab's sheet has docked it already, and no other member opens it"},
        {29, "the column named by the button's tag: no sheet set one"},
        {80, "the second beam at the same place: the demo has none"},
        {82, "the brick wall window: no member of the demo has a wall record (\".Wmem\")"},
        {84, "the move of a wide page: no sheet is wider than the screen"},
        {85, "the quantities to a spreadsheet: no quantity sheet is open"},
        {86, "the panel rebar table: the panel's sheet has opened it already, and no other member opens it"},
        {89, "the graphic report file is deleted: nothing on the screen changes"},
        {90, "the diaphragm stress report goes to the graphic report file; the demo has no finite-element picture"},
    };
    std::map<int, std::string> silent;
    int shown = 0, told = 0;
    for (int16_t c = first; c <= last; ++c) {
        bool answered = false;
        std::string tried;
        for (const auto& v : views) {
            try {
                BackToPlan();
                if (v.kind != 0) OpenMember(v.kind, v.number);
                if (v.sheet >= 0) {
                    RunCommand(v.sheet);
                    gui::DoEvents();
                }
            } catch (const rt::VbError& e) {
                // The view itself did not open after the commands before.
                ADD_FAILURE() << "the " << v.name << " view before command " << c << " did not open: " << e.description;
                continue;
            }
            const Outcome o = Run(c);
            if (!o.failure.empty()) {
                ADD_FAILURE() << "command " << c << " on the " << v.name << " view: " << o.failure;
                continue;
            }
            if (o.notAvailable) {
                ++told;
                // A stand-in's line goes with its row: nothing else claims to have run.
                EXPECT_NE(o.told.find("is not available yet"), std::string::npos) << c << ": " << o.told;
            } else if (o.changed || o.messageBox) {
                ++shown;
            }
            if (o.notAvailable || o.changed || o.messageBox) {
                answered = true;
                break;
            }
            tried += std::string(v.name) + " ";
            // A row that shows nothing on the demo by its own rules is tried
            // on the plan only.
            if (quiet.find(c) != quiet.end()) break;
        }
        if (!answered && quiet.find(c) == quiet.end()) silent[c] = tried;
        if (answered && quiet.find(c) != quiet.end()) std::cout << "command " << c << " now shows something: " << quiet.at(c) << '\n';
    }
    BackToPlan();
    std::cout << "commands that showed their view: " << shown << ", that said they are not available: " << told << '\n';
    for (const auto& [c, tried] : silent) ADD_FAILURE() << "command " << c << " showed nothing and said nothing (" << tried << ")";
}

TEST_F(EveryCommandOnDemo, EachButtonOfTheFirstQuarterShowsItsViewOrSaysItIsNotAvailable) { CheckRows(0, 23); }
TEST_F(EveryCommandOnDemo, EachButtonOfTheSecondQuarterShowsItsViewOrSaysItIsNotAvailable) { CheckRows(24, 47); }
TEST_F(EveryCommandOnDemo, EachButtonOfTheThirdQuarterShowsItsViewOrSaysItIsNotAvailable) { CheckRows(48, 71); }
TEST_F(EveryCommandOnDemo, EachButtonOfTheLastQuarterShowsItsViewOrSaysItIsNotAvailable) { CheckRows(72, 94); }

}  // namespace
}  // namespace virmon::test
