/*
 * Switches the main window between picking a frame axis and showing that frame's moment diagrams,
 * and redraws the frame from a kept view. A frame takes two runs of DrawFrameDiagrams: one in mode
 * 0 measures and fills in the FrameView it is given, a later one in another mode draws with it.
 * FrameWindow.Kept holds the fit of the last opened frame, while the current zoom and pan come
 * from SheetMouse and are laid over a copy of it. The value texts wait in the label list of Sheets
 * until DrawFrameTexts writes them.
 */
#include "virmon/displacements/frame_window.h"

#include <algorithm>
#include <utility>

#include "platform/rt/convert.h"
#include "platform/rt/strings.h"
#include "virmon/beam/beam_existing_lines.h"
#include "virmon/mainwindow/dyn_zoom.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/pickers/combination_picker.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_state.h"
#include "virmon/startup/view_reset.h"

namespace virmon {

FrameWindowState FrameWindow;

namespace {

constexpr int FramePanel = 8, OpenFramePanel = 9, MainPanel = 0;
constexpr int PushoverCommand = 75;

bool ModeShape(std::int32_t c) { return c >= 25 && c <= 49; }

// The kept view with the current zoom and pan of the main picture.
FrameView CurrentView(std::int32_t mode) {
    // Direction, axis and moment ratio stay those of Kept; the scale and both offsets come from
    // SheetMouse.
    FrameView v = FrameWindow.Kept;
    v.Mode = mode;
    v.Scale = SheetMouse.FrameDrawScale;
    v.OffsetX = SheetMouse.FrameDrawOriginX;
    v.OffsetY = SheetMouse.FrameDrawOriginY;
    return v;
}

// The fit of a measure pass is made for the overview window; the main
// picture is wider by this ratio.
double MainToOverviewRatio() {
    const gui::Picture* plan = SheetHost.PlanPicture;
    const double overview = ZoomOverviewWindow().SCR.Surface().PixelWidth();
    // A ratio of 1 leaves the fit as it is, and a zero overview width never becomes a divisor.
    if (!plan || overview <= 0) return 1;
    return plan->PixelWidth() / overview;
}

}  // namespace

void ShowFrameDrawing() {
    // With both codes at 1 no mode shape is left over for the exchange in ShowFrameWindow.
    MainState.CombinationCode = 1;
    CombinationPicker.LastBasicCombination = 1;
    MainState.CurrentMemberKind = 0;
    MainState.CurrentMemberNumber = 0;
    MainState.FrameDrawingOn = 0;
    PlanView.PlanPickMode = 3;
    FrameWindow.AxisPick = 1;
    FrameWindow.FrameMode = 1;
    MainState.MainViewKind = 1;
    CloseToolViews(1);
    ZovMain* w = MainWindow();
    if (!w) return;
    w->EKR[0].SetVisible(false);
    w->SCR.SetEnabled(true);
    w->Frame[FramePanel].Move(w->Frame[MainPanel].Left(), w->Frame[MainPanel].Top());
    w->Frame[FramePanel].SetVisible(true);
    w->Command[PushoverCommand].SetEnabled(ExistingSheetFlagsOfProject().PerformanceMode >= 1);
}

void ShowFrameWindow(std::int32_t& direction, std::int32_t& axisNumber, std::int32_t keepOverview) {
    SheetHost.ResultPictureIndex = 0;
    // A mode-shape code trades places with the last basic combination, so the frame is drawn for
    // the latter: codes 27 and 1 become 1 and 27 until the exchange is undone at the end.
    const bool swapped = ModeShape(MainState.CombinationCode);
    if (swapped) std::swap(MainState.CombinationCode, CombinationPicker.LastBasicCombination);
    if (ZovMain* w = MainWindow()) {
        w->EKR[0].SetVisible(true);
        w->EKR[0].Surface().SetFillStyle(gui::vbFSTransparent);
        w->Frame[FramePanel].SetVisible(false);
        w->Frame[OpenFramePanel].Move(w->Frame[MainPanel].Left(), w->Frame[MainPanel].Top());
        w->Frame[OpenFramePanel].SetVisible(true);
    }
    MainState.ActiveSurface = 2;
    SheetMouse.FrameDiagramShown = 1;
    FrameView v;
    v.Mode = 0;
    v.Direction = direction;
    v.Axis = axisNumber;
    DrawFrameDiagrams(v);
    direction = v.Direction;
    if (keepOverview == 0) {
        // Scale and offsets take the same factor, so the frame keeps its place in the wider
        // picture: with 1200 against 300 pixels, scale 10 and offset 20 become 40 and 80.
        const double r = MainToOverviewRatio();
        v.Scale *= r;
        v.OffsetX *= r;
        v.OffsetY *= r;
        FrameWindow.Kept = v;
    }
    v.Mode = 1;
    DrawFrameDiagrams(v);
    // The overview gets the drawn frame (the measure pass leaves the picture empty).
    if (keepOverview == 0) SetFrameZoomView(v.Scale);
    DrawFrameTexts();
    // After the exchange above the mode shape sits in LastBasicCombination, which is why the test
    // looks there.
    if (ModeShape(CombinationPicker.LastBasicCombination) && MainState.CombinationCode < 50)
        std::swap(MainState.CombinationCode, CombinationPicker.LastBasicCombination);
    if (MainState.CombinationCode == 16) FrameWindow.StageFrame = 1;
}

void DrawFrameTexts() {
    gui::Picture* pp = CurrentResultPicture();
    if (!pp) return;
    gui::Picture& p = *pp;
    p.SetFontName("ZOV light");
    const SheetState& s = Sheets;
    const int W = p.PixelWidth(), H = p.PixelHeight();
    for (std::int32_t i = 1; i <= s.DiagramLabelCount; ++i) {
        const DiagramLabel& l = s.DiagramLabels[i];
        // A label starting up to 49 pixels left of the picture is still written, since its text
        // can reach into view.
        if (!(l.LabelX >= -49 && l.LabelX < W && l.LabelY >= 1 && l.LabelY < H)) continue;
        p.SetForeColor(FramePaletteColour(l.LabelColour));
        p.SetFontSize(l.LabelSize);
        p.ExtTextOut(l.LabelX, l.LabelY - l.LabelSize, gui::ETO_OPAQUE, nullptr, rt::RTrim(l.LabelText));
    }
}

void SetFrameZoomView(double scale) {
    const gui::Picture* p = FramePicture();
    if (!p) return;
    PrepareFrameZoomOverview(p->Image(), scale);
}

void RedrawFrameKeptView() {
    FrameView v = FrameWindow.Kept;
    v.Mode = 1;
    DrawFrameDiagrams(v);
}

void RedrawFrameCurrentView(std::int32_t mode) {
    FrameView v = CurrentView(mode);
    DrawFrameDiagrams(v);
}

void RedrawFrameForNewCase() {
    // The measure starts from a fresh view and only its moment ratio goes into Kept. That must
    // happen before CurrentView, which copies Kept.
    FrameView m;
    m.Mode = 0;
    m.Direction = FrameWindow.Kept.Direction;
    m.Axis = FrameWindow.Kept.Axis;
    DrawFrameDiagrams(m);
    FrameWindow.Kept.MomentRatio = m.MomentRatio;
    FrameView v = CurrentView(1);
    DrawFrameDiagrams(v);
    DrawFrameTexts();
}

}  // namespace virmon
