/*
 * Runs the small window that steps a frame through its construction stages. Loading fills the list
 * from StageStoreys, and a pick in it, by hand or by the timer, goes through ListClick, which
 * stores the stage and draws it. MainState.SequenceStopped steers that: 0 mutes the list, 1
 * redraws the current frame view, any other value draws the stage shape. Unloading stops the timer
 * and returns to combination 1.
 */
#include "virmon/mainwindow/stage_window.h"

#include <algorithm>

#include "common/ui/form_captions.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "platform/gui/application.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "virmon/commands/command_services.h"
#include "virmon/displacements/frame_window.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/pickers/combination_window.h"

using namespace model;

namespace virmon {

namespace {

SingleWindow<StageWindow> Window;

}  // namespace

// Lists every step-th storey and ends on the top one. Ten storeys with step 3 give 3, 6, 9 and 10:
// the loop runs one step past the whole multiples and the last value is cut to the storey count.
// Nine storeys stop at 9 with no duplicate. A step or count below 1 gives an empty list and avoids
// a division by zero.
std::vector<int32_t> StageStoreys(int32_t storeyCount, int32_t step) {
    std::vector<int32_t> items;
    if (step < 1 || storeyCount < 1) return items;
    const int32_t n = storeyCount / step;
    for (int32_t e = step; e <= step * (n + 1); e += step) {
        items.push_back(std::min(e, storeyCount));
        if (e >= storeyCount) break;
    }
    return items;
}

StageWindow::StageWindow() : LeftForm1(*this), KatLabel(*this), ListKAT(*this), Check1(*this), Timer1(*this) {
    SetUpSmallWindow(*this, "SeqConst", 124, 335);
    LeftForm1.InitProperties();
    LeftForm1.SetCaption("OLU YUK INSAAT ASAMALARI");
    LeftForm1.SetTag("SEQUENTIAL CONSTRUCTION ");
    LeftForm1.OnCloseClick = [this](std::int16_t&) { Unload(); };
    KatLabel.Move(28, 2, 92, 18);
    KatLabel.SetCaption("KAT ASAMALARI");
    KatLabel.SetTag("STORY STAGE  ");
    KatLabel.SetFontSize(7);
    KatLabel.SetBackColor(gui::RGB(0, 128, 128));
    KatLabel.SetForeColor(gui::RGB(255, 255, 255));
    ListKAT.Move(28, 22, 92, 270);
    ListKAT.OnClick = [this] { ListClick(); };
    Check1.Move(28, 296, 92, 30);
    Check1.SetCaption(">");
    // Check1 plays and pauses: the timer runs only while it is set, one stage every two seconds.
    Check1.OnClick = [this] { Timer1.SetEnabled(Check1.Value() != 0); };
    Timer1.SetInterval(2000);
    Timer1.SetEnabled(false);
    Timer1.OnTimer = [this] { TimerTick(); };
}

StageWindow::~StageWindow() { Window.Forget(this); }

void StageWindow::Form_Load() {
    LeftForm1.Move(0, 0, 22, ScaleHeight());
    common::TranslateFormCaptions(*this);
    ListKAT.Clear();
    for (const int32_t storey : StageStoreys(Model.StoreyCount, Model.Setting9_1Step))
        ListKAT.AddItem(rt::Str(storey));
    MainState.SequenceStopped = 0;  // the selection draws nothing yet
    if (ListKAT.ListCount() > 0) {
        ListKAT.SetListIndex(0);
        // Set by hand because ListClick returns early while SequenceStopped is 0.
        MainEvents.ConstructionStageStorey = static_cast<int32_t>(rt::Val(ListKAT.List(0)));
    }
    MainState.SequenceStopped = 1;
}

void StageWindow::Form_Unload(int&) {
    Timer1.SetEnabled(false);
    MainState.SequenceStopped = 0;
    MainState.CombinationCode = 1;
    // The picker, when it is open, shows the stage option unchosen again and
    // the dead load combination chosen.
    if (CombinationWindow* k = CurrentCombinationWindow()) {
        k->Option[16].SetForeColor(gui::RGB(0, 0, 192));
        k->Option[1].SetValue(true);
    }
}

void StageWindow::ListClick() {
    if (MainState.SequenceStopped == 0 || ListKAT.ListIndex() < 0) return;
    const auto b = static_cast<int32_t>(rt::Val(ListKAT.List(ListKAT.ListIndex())));
    MainEvents.ConstructionStageStorey = b;
    // Turns the storey into the number of the last diaphragm at or below it. With diaphragms on
    // storeys 1, 1, 2 and 3, storey 2 gives 3. If none qualifies the storey number stays.
    for (int32_t i = 1; i <= SeismicResults.DiaphragmCount && i <= 1111; ++i)
        if (b >= SeismicResults.DiaphragmStorey[i]) MainEvents.ConstructionStageStorey = i;
    if (MainState.SequenceStopped == 1) RedrawFrameCurrentView();
    else DrawConstructionStageShape(MainEvents.ConstructionStageStorey);
}

void StageWindow::TimerTick() {
    if (MainState.CombinationCode != 16) return;
    // The frame diagram's stages step once a frame is drawn: the kept view
    // names its family and axis, whether the axis was picked or typed.
    const FrameView& kept = FrameWindow.Kept;
    if (MainState.SequenceStopped == 1 && (kept.Direction == 0 || kept.Axis == 0)) return;
    const int count = ListKAT.ListCount();
    if (count == 0) return;
    // Wraps to the first stage after the last. Selecting the row is what draws it, through
    // ListClick.
    const int next = ListKAT.ListIndex() + 1 >= count ? 0 : ListKAT.ListIndex() + 1;
    ListKAT.SetListIndex(next);
}

StageWindow* CurrentStageWindow() { return Window.window; }

void ShowStageWindow() {
    StageWindow& s = Window.Make();
    s.Show(gui::vbModeless, MainWindow());
    s.Move(MainState.PlanScreenLeft, MainState.PlanScreenTop);
}

void CloseStageWindow() { Window.Close(); }

}  // namespace virmon
