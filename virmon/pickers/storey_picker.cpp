/*
 * Lets the user pick a storey from a list and redraws the plan for it. Fill puts the foundation at
 * index 0 and the storeys after it, so an index above 0 is the storey number. ListClick stores the
 * choice in the model, redraws, brings the main window's own list into line and closes the picker.
 * PlanView.StoreyListGuard is 1 while code changes a selection, so that ListClick ignores it.
 */
#include "virmon/pickers/storey_picker.h"

#include <string>

#include "common/helpers/lang_text.h"
#include "common/ui/result_surface.h"
#include "model/project/project_model.h"
#include "platform/gui/application.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_services.h"

using namespace model;

namespace virmon {

namespace {

// Made on first use; destroyed with the main window, not at the program's exit.
StoreyPicker* Picker = nullptr;

// Entry 0: the foundation plan, drawn by the report face as a box glyph.
constexpr const char* FoundationEntry = "\xC1\xC1";

}  // namespace

StoreyPicker::StoreyPicker() : LeftForm1(*this), Label1(*this), ListKAT(*this) {
    SetName("KATSECIMI");
    SetBorderStyle(gui::vbFixedDialog);
    SetScaleMode(gui::vbPixels);
    LeftForm1.InitProperties();
    LeftForm1.SetCaption(common::LangText("KAT SECIMI", "SELECT STORY"));
    LeftForm1.SetRightMoveOps(false);
    LeftForm1.OnCloseClick = [this](std::int16_t&) { Unload(); };
    LeftForm1.Move(0, 0, 22, 329);
    Label1.Move(24, 2, 57, 18);
    Label1.SetCaption(common::LangText("KATLAR", "STORIES"));
    Label1.SetBackColor(gui::RGB(0, 0, 128));
    Label1.SetForeColor(gui::RGB(255, 255, 255));
    Label1.SetAlignment(gui::vbCenter);
    ListKAT.Move(24, 22, 57, 305);
    ListKAT.SetFontName("Courier Zov");
    ListKAT.SetFontSize(9.75);
    ListKAT.SetFontBold(true);
    ListKAT.OnClick = [this] { ListClick(); };
    auto rightCloses = [this](int& button, int&, float&, float&) {
        if (button == gui::vbRightButton) Unload();
    };
    // A move with the right button held closes the picker as a right press does.
    auto rightHeldCloses = [this](int& buttons, int&, float&, float&) {
        // A move reports a mask of the held buttons, so the bit is tested: left and right together
        // (3) still close the picker. A press reports a single button, hence the plain comparison
        // above.
        if (buttons & gui::vbRightButton) Unload();
    };
    ListKAT.OnMouseDown = rightCloses;
    ListKAT.OnMouseMove = rightHeldCloses;
    SetWidth(gui::PixelsToTwips(89));
    SetHeight(gui::PixelsToTwips(335));
}

StoreyPicker::~StoreyPicker() = default;

void StoreyPicker::Fill() {
    // Writes to the model itself, so the list offers at least storey 1.
    if (Model.StoreyCount == 0) Model.StoreyCount = 1;
    ListKAT.Clear();
    ListKAT.AddItem(FoundationEntry);
    for (int i = 1; i <= Model.StoreyCount; ++i) ListKAT.AddItem(std::to_string(i));
    PlanView.StoreyListGuard = 1;
    // Any storey at or below 0 selects the foundation entry.
    ListKAT.SetListIndex(Model.CurrentStorey <= 0 ? 0 : Model.CurrentStorey);
    PlanView.StoreyListGuard = 0;
}

void StoreyPicker::ListClick() {
    if (PlanView.StoreyListGuard == 1) return;
    const int index = ListKAT.ListIndex();
    if (index < 0) return;
    // Index 0 is stored as -1, while index 3 is stored as storey 3.
    Model.CurrentStorey = index == 0 ? -1 : index;
    // The extents belong to the storey just chosen, so they are computed before the plan is drawn.
    ComputePlanExtents();
    DrawStoreyPlan(Model.CurrentStorey);
    common::UpdateZoomOverview();
    ZovMain* w = MainWindow();
    if (w) {
        w->SetEnabled(true);
        // The main window's list may be shorter than this one, so an index beyond its end is not
        // selected.
        if (w->ListKAT.ListIndex() != index && index < w->ListKAT.ListCount()) {
            PlanView.StoreyListGuard = 1;
            w->ListKAT.SetListIndex(index);
            PlanView.StoreyListGuard = 0;
        }
        if (index == 0) w->Frame[10].SetVisible(false);
    }
    Unload();
}

void StoreyPicker::Form_MouseDown(int& Button, int&, float&, float&) {
    if (Button == gui::vbRightButton) Unload();
}

void StoreyPicker::Form_MouseMove(int& Button, int&, float&, float&) {
    if (Button & gui::vbRightButton) Unload();
}

// Also covers closing without a choice, when ListClick has not enabled the main window.
void StoreyPicker::Form_Unload(int&) {
    if (ZovMain* w = MainWindow()) w->SetEnabled(true);
}

void ShowStoreyPicker() {
    ZovMain* w = MainWindow();
    if (!Picker) Picker = new StoreyPicker();
    Picker->Move(MainState.PlanScreenLeft, MainState.PlanScreenTop);
    // Filled at each opening, because the picker is reused and the storey count or current storey
    // may have changed.
    Picker->Fill();
    Picker->Show(gui::vbModeless, w);
    if (w) w->SetEnabled(false);
}

void CloseStoreyPicker() {
    delete Picker;
    Picker = nullptr;
}

// A closed picker still exists, so visibility decides whether it counts as open.
StoreyPicker* OpenStoreyPicker() { return Picker && Picker->Visible() ? Picker : nullptr; }

}  // namespace virmon
