/*
 * Keeps a single three-tab tool window for the stage results of a slab and controls its life. The
 * constructor lays out the controls, loading sets the texts for the current language, and
 * activation and unloading keep ToolWindows.Tool5 in step with whether the window is up.
 * ShowLgpSlabStages makes or reuses the window, places and shows it, and leaves it empty for the
 * results.
 */
#include "virmon/design/construction_stages_window.h"

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/ui/form_captions.h"
#include "model/project/project_model.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/gui/turkish_font.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {

namespace {

SingleWindow<ConstructionStagesWindow> Stages;

constexpr std::uint8_t Unloaded = 0, Shown = 2;

// A stage's label, list and picture on its tab (twips of the tab control).
void PlaceStage(gui::Label& label, double labelWidth, gui::ListBox& list, gui::PictureBox& picture,
                const char* pictureFont) {
    label.Move(180, 375, labelWidth, 270);
    label.SetForeColor(0x00000080);
    label.SetFont(gui::TurkishFont("Tahoma", 8.25, true));
    list.Move(105, 645, 7680, 2085);
    list.SetBackColor(gui::RGB(255, 255, 255));
    list.SetFont(gui::TurkishFont("Courier Zov", 9.75, true));
    picture.Move(105, 2790, 7680, 5820);
    picture.SetBackColor(gui::RGB(255, 255, 255));
    picture.SetAutoRedraw(true);
    picture.SetScaleMode(gui::vbPixels);
    picture.SetFont(gui::TurkishFont(pictureFont, 8.25));
}

}  // namespace

// SSTab1 must be built before the labels, lists and pictures, which take its pages as parents; the
// class declares it ahead of them, and members are built in declaration order.
ConstructionStagesWindow::ConstructionStagesWindow()
    : LeftForm1(*this),
      SSTab1(*this, 3),
      Label1(SSTab1.Page(0)),
      Label2(SSTab1.Page(1)),
      Label3(SSTab1.Page(2)),
      List1(SSTab1.Page(0)),
      List2(SSTab1.Page(1)),
      List3(SSTab1.Page(2)),
      Picture1(SSTab1.Page(0)),
      Picture2(SSTab1.Page(1)),
      Picture3(SSTab1.Page(2)) {
    SetUpToolWindow(*this, "Tool5");
    // The form is sized in twips, the strip and the tab control in pixels: at 15 twips per pixel
    // the strip's 588 match the form's 8820.
    Move(0, 0, 8460, 8820);
    // The strip keeps its Turkish caption in both languages (no tag).
    LeftForm1.InitProperties();
    LeftForm1.SetRightMoveOps(false);
    LeftForm1.Move(0, 0, 29, 588);
    LeftForm1.SetCaption("HNP inşaat aşamaları hesabı");
    SSTab1.Move(33, 3, 526, 581);
    Label1.SetCaption("HNP montaj durumu");
    Label1.SetTag("HNP montage case");
    Label2.SetCaption("HNP beton dökümü durumu");
    Label2.SetTag("HNP concrete casting case");
    Label3.SetCaption("HNP beton dökümü sonrası durumu");
    Label3.SetTag("HNP live load case");
    PlaceStage(Label1, 4785, List1, Picture1, "Microsoft Sans Serif");
    PlaceStage(Label2, 5340, List2, Picture2, "Arial");
    PlaceStage(Label3, 4785, List3, Picture3, "Arial");
    // The first stage is drawn over the lattice girder; clearing it keeps
    // the girder.
    Picture1.SetPicture(DetailPicture("HNPGirder", 0));
}

ConstructionStagesWindow::~ConstructionStagesWindow() { Stages.Forget(this); }

void ConstructionStagesWindow::Form_Load() {
    LeftForm1.Move(0, 0, LeftForm1.Width(), ScaleHeight());
    common::TranslateFormCaptions(*this);
    SSTab1.SetTabCaption(0, common::LangText("1. Aşama", "1. Step"));
    SSTab1.SetTabCaption(1, common::LangText("2. Aşama", "2. Step"));
    SSTab1.SetTabCaption(2, common::LangText("3. Aşama", "3. Step"));
}

void ConstructionStagesWindow::Form_Activate() { ToolWindows.Tool5 = Shown; }

// The strip's lock is saved only while the strip can slide the window, so closing it on a wide
// screen leaves the saved bit as it was.
void ConstructionStagesWindow::Form_Unload(int&) {
    ToolWindows.Tool5 = Unloaded;
    if (LeftForm1.RightMoveOps())
        common::SetFlagBit(StagesStripLockBit, model::Settings.LftFrmLock, LeftForm1.MoveLockOps());
}

ConstructionStagesWindow& TheStagesWindow() { return Stages.Make(); }
ConstructionStagesWindow* OpenStagesWindow() { return Stages.window; }
void CloseStagesWindow() { Stages.Close(); }

// A slab number outside the table returns before a window is made or an open one is emptied.
void ShowLgpSlabStages(std::int32_t slab) {
    if (slab < 1 || slab > model::Model.FloorCount) return;
    ConstructionStagesWindow& w = TheStagesWindow();
    w.Load();
    ZovMain* main = MainWindow();
    const double mainLeft = main != nullptr ? main->Left() : 0;
    // With 1920 pixels at 15 twips, a main window at left 0 and a width of 8460, the left edge is
    // 28800 - 8460 = 20340.
    w.Move(MainState.ScreenWidthPx * gui::TwipsPerPixelX() + mainLeft - w.Width(), MainState.PlanScreenTop);
    w.LeftForm1.SetRightMoveOps(MainState.ScreenWidthPx < 1201);
    ToolWindows.Tool5RightMove = w.LeftForm1.RightMoveOps();
    w.Show(gui::vbModeless, main);
    if ((model::Settings.LftFrmLock & StagesStripLockBit) != 0) w.LeftForm1.SetMoveLockOps(true);
    // The window is reused from slab to slab, so the last slab's lines and drawings have to go
    // first.
    for (gui::ListBox* list : {&w.List1, &w.List2, &w.List3}) list->Clear();
    for (gui::PictureBox* picture : {&w.Picture1, &w.Picture2, &w.Picture3}) picture->Cls();
    ToolWindows.Tool5 = Shown;
}

}  // namespace virmon
