// tool2, the reinforcement edit window.

#include "virmon/rebar_options/edit_window.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/ui/form_captions.h"
#include "model/project/project_model.h"
#include "platform/gui/application.h"
#include "platform/gui/colors.h"
#include "platform/gui/desktop.h"
#include "platform/rt/clock.h"
#include "virmon/commands/command_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/rebar_edit/column_editor.h"
#include "virmon/rebar_edit/slab_edit.h"
#include "virmon/rebar_options/edit_window_routes.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {

namespace {

// The one tool2 window. The destructor calls Forget, so the pointer held here does not outlive the
// form.
SingleWindow<RebarEditWindow> Window;

// Keeps the press visible until 0.1 s have passed since it.
void HoldPress(double since) {
    // The time the click's own work took counts towards the 0.1 s: after 0.03 s of work the wait
    // is 70 ms, after 0.25 s there is none.
    const double left = 0.1 - (rt::Timer() - since);
    if (left > 0) gui::WaitMs(left * 1000);
}

// Lays out one option box of a frame. The Turkish text goes in as the caption and the English one
// waits in the tag; the whole form is handed to TranslateFormCaptions when it loads. `top` is in
// pixels, and the left edge, width and height are the same for each box.
void PlaceCheck(gui::CheckBox& box, std::string_view turkish, std::string_view english, int top) {
    box.SetCaption(turkish);
    box.SetTag(english);
    box.Move(gui::PixelsToTwips(8), gui::PixelsToTwips(top), gui::PixelsToTwips(260), gui::PixelsToTwips(17));
}

}  // namespace

RebarEditWindow::RebarEditWindow()
    : Command(this, "Command"), Frame(this, "Frame"), Check2(*this), Check3(this, "Check3"), Frame2(*this),
      Check1(this, "Check1"), List1(*this), Xspace1(*this) {
    SetName("tool2");
    SetBorderStyle(gui::vbFixedToolWindow);
    SetScaleMode(gui::vbPixels);
    SetBackColor(gui::vbWindowText);
    Surface().SetFontName("Tahoma");
    Surface().SetFontSize(8.25);
    SetAutoRedraw(true);
    SetWidth(gui::PixelsToTwips(1000));
    SetHeight(gui::PixelsToTwips(330));
    const char* captions[2][2] = {{"UYGULA", "APPLY"}, {"KAPAT", "CLOSE"}};
    for (int i = 0; i < 2; ++i) {
        gui::CommandButton& b = Command[i];
        b.SetCaption(captions[i][0]);
        b.SetTag(captions[i][1]);
        b.Move(gui::PixelsToTwips(10 + 90 * i), gui::PixelsToTwips(280), gui::PixelsToTwips(80),
               gui::PixelsToTwips(25));
        // The index is captured by value because the handler runs long after the loop variable is
        // gone.
        b.OnClick = [i] {
            if (i == 0) EditWindowApply(); else EditWindowDiscard();
        };
    }
    gui::Frame& f = Frame[0];
    f.SetCaption("Montaj donatisi opsiyonu");
    f.SetTag("Montage rebar option    ");
    f.Move(0, 0, gui::PixelsToTwips(280), gui::PixelsToTwips(85));
    f.SetVisible(false);
    Check2.SetContainer(f);
    PlaceCheck(Check2, "Komsu montajlarinda duzenlenmesi", "Side montage rebar arrangement  ", 16);
    PlaceCheck(Check3.At(0, f), "Sol Komsu donati boyu L/4", "Left  side bar length L/4", 38);
    PlaceCheck(Check3.At(1, f), "Sag Komsu donati boyu L/4", "Right side bar length L/4", 60);
    Frame2.SetCaption("Komsu Duz donati opsiyonu");
    Frame2.SetTag("Side straight bar option ");
    Frame2.Move(0, 0, gui::PixelsToTwips(280), gui::PixelsToTwips(64));
    Frame2.SetVisible(false);
    PlaceCheck(Check1.At(0, Frame2), "Sol Komsu duz donati boyu L/4", "Left side straight bar length L/4", 16);
    PlaceCheck(Check1.At(1, Frame2), "Sag Komsu duz donati boyu L/4", "Right side straight bar length L/4", 38);
    List1.SetFontName("Courier Zov");
    List1.SetFontSize(8.25);
    List1.SetFontBold(true);
    List1.SetVisible(false);
    List1.OnClick = [this] { EditWindowListClick(List1.ListIndex()); };
    SetMouseIcon(gui::HandCursor().pixmap().toImage());
    Xspace1.InitProperties();
    Xspace1.SetCaption("DONATI ARALIGI");
    Xspace1.SetTag("MID ZONE STIRRUP SPACE   ");
    Xspace1.SetMax(30);
    Xspace1.SetValue(10);
    Xspace1.SetVisible(false);
    // The handler is attached after the range and the starting value are set, so that setting them
    // up does not count as a change made by the user and start a slab edit.
    Xspace1.OnChange = [this] { EditWindowSliderChange(Xspace1.Value()); };
}

RebarEditWindow::~RebarEditWindow() { Window.Forget(this); }

RebarWindow RebarEditWindow::Screen() {
    RebarWindow w;
    w.Surface = &Surface();
    // ListRight is filled in only while the list shows; otherwise it keeps the default of
    // RebarWindow.
    if (List1.Visible()) w.ListRight = static_cast<std::int32_t>(gui::TwipsToPixels(List1.Left() + List1.Width()));
    return w;
}

void RebarEditWindow::Form_Load() { common::TranslateFormCaptions(*this); }

void RebarEditWindow::Form_Activate() { ToolWindows.Tool2 = 2; }

// Puts back the state that marks tool2 as open. Tool2EditMode is cleared here too, which is why
// EditWindowApply and EditWindowDiscard save it before they unload the window and write it back
// afterwards.
void RebarEditWindow::Form_Unload(int& Cancel) {
    (void)Cancel;
    ToolWindows.Tool2 = 0;
    MainState.Tool2Shown = 0;
    RebarScreen.RebarToolMode = 0;
    RebarScreen.ShowsSlab = false;
    Commands.Tool2EditMode = 0;
}

void RebarEditWindow::Form_MouseMove(int& Button, int& Shift, float& X, float& Y) {
    (void)Button, (void)Shift;
    TrackRebarHover(Surface(), X, Y);
    ShowHoverPointer();
}

void RebarEditWindow::ShowHoverPointer() {
    // The hand over a cell, the arrow elsewhere.
    const int pointer = RebarScreen.HotItem != 0 || RebarScreen.HotCell != 0 ? gui::vbCustom : gui::vbDefault;
    // The pointer is set only when it changes, since this runs on each mouse move.
    if (MousePointer() != pointer) SetMousePointer(pointer);
}

void RebarEditWindow::Form_MouseDown(int& Button, int& Shift, float& X, float& Y) {
    (void)Shift;
    // Only button 1 counts, and a press that arrives while an earlier one is still being handled
    // is dropped. Handling includes the wait in HoldPress and the screen's own routine, so without
    // the flag a second click could start inside the first.
    if (Button != 1 || busy_) return;
    busy_ = true;
    try {
        TrackRebarHover(Surface(), X, Y);
        EditWindowMouseDown(X, Y);
    } catch (...) {
        // The flag must also drop when a routine throws, or the window would ignore each later
        // press.
        busy_ = false;
        throw;
    }
    busy_ = false;
}

// Loading is tested apart from making, so a window object that exists but has been unloaded is
// loaded again here. Code that must not bring the window up uses EditWindowIfLoaded instead.
RebarEditWindow& EditWindow() {
    RebarEditWindow& w = Window.Make();
    if (!w.Loaded()) w.Load();
    return w;
}

RebarEditWindow* EditWindowIfLoaded() { return Window.window && Window.window->Loaded() ? Window.window : nullptr; }

void CloseEditWindow() { Window.Close(); }

RebarWindow EditWindowScreen() {
    RebarEditWindow* w = EditWindowIfLoaded();
    return w ? w->Screen() : RebarWindow{};
}

void ShowEditWindow(double topTwips) {
    RebarEditWindow& w = EditWindow();
    ZovMain* main = MainWindow();
    const double left = main ? main->Left() : 0;
    double top = topTwips;
    // A negative top keeps a visible window where it is; a hidden one starts at the main window's
    // top, or at 0 without a main window.
    if (top < 0) top = w.Visible() ? w.Top() : (main ? main->Top() : 0);
    const double width = main ? main->Width() : gui::PixelsToTwips(MainState.ScreenWidthPx);
    const double bottom = main ? main->Top() + main->Height() : gui::PixelsToTwips(MainState.ScreenHeightPx);
    // The window reaches from `top` to the bottom of the main window but is never lower than 120
    // pixels. With the bottom at 1000 and the top at 900 pixels it is 120 high and runs 20 past
    // the bottom.
    w.Move(left, top, width, std::max(bottom - top, gui::PixelsToTwips(120.0)));
    w.List1.SetVisible(false);
    w.Show(gui::vbModeless, main);
    // These three marks are the ones Form_Unload clears again.
    ToolWindows.Tool2 = 2;
    MainState.Tool2Shown = 1.0;
    Commands.Tool2EditMode = 2;
}

void ShowEditWindowOverSheet() {
    ZovMain* main = MainWindow();
    const double h = main ? gui::TwipsToPixels(main->Height()) : MainState.ScreenHeightPx;
    // A main window 900 pixels high puts the band 542 pixels below its top. One lower than 358
    // pixels gives an offset of 0, so the band starts at its top edge.
    ShowEditWindow((main ? main->Top() : 0) + gui::PixelsToTwips(std::max(h - 358, 0.0)));
}

void ClearEditWindow(std::string_view caption) {
    RebarEditWindow& w = EditWindow();
    w.SetCaption(caption);
    w.SetBackColor(gui::vbButtonFace);
    w.Surface().SetBackColor(gui::vbButtonFace);
    w.Surface().Cls();
    w.Frame[0].SetVisible(false);
    w.Frame2.SetVisible(false);
    w.Xspace1.SetVisible(false);
    RebarScreen.ShowsSlab = false;
    // The counts and the hot indexes go to zero together: an index left from the previous screen
    // would point at an item or cell that the new screen has not registered.
    RebarScreen.RebarItemCount = 0;
    RebarScreen.PanelItemCount = 0;
    RebarScreen.HotItem = 0;
    RebarScreen.HotCell = 0;
    RebarScreen.ChoiceGridCellCount = 0;
    RebarScreen.ChoiceGridBox = GridBox{};
}

// Finds what lies under the press and runs the matching routine of the open screen. Items are
// tested before grid cells, so an item wins where both lie under the point. Setting HotItem clears
// HotCell and the other way round, so that just one of them names what was clicked.
void EditWindowMouseDown(double x, double y) {
    RebarScreenState& s = RebarScreen;
    const RebarScreenRoutes r = RoutesOf(CurrentRebarScreen());
    RebarEditWindow* w = EditWindowIfLoaded();
    const double pressed = rt::Timer();
    const std::int32_t item = RebarItemAt(x, y);
    if (item >= 1) {
        s.HotItem = item;
        s.HotCell = 0;
        // The box is copied because the routine below may register a new set of items, after which
        // the same index could name another one.
        const RebarItem box = s.RebarItemList[item];
        if (w) DrawPressed(w->Surface(), box.Left, box.Top, box.Right, box.Bottom);
        // The first PanelItemCount items are the bar groups and the later ones are choices. With a
        // count of 6, item 4 becomes the selected group and runs Assign, while item 9 leaves the
        // selection alone and runs Click.
        if (item <= s.PanelItemCount) {
            s.SelectedGroupItem = item;
            if (r.Assign) r.Assign();
        } else if (r.Click) {
            r.Click();
        }
        // The cell comes up again once the press has shown for 0.1 s.
        HoldPress(pressed);
        // The routine may have closed the window, so the pointer is fetched again before drawing.
        if ((w = EditWindowIfLoaded())) DrawRaised(w->Surface(), box.Left, box.Top, box.Right, box.Bottom);
        return;
    }
    const std::int32_t cell = GridCellAt(x, y);
    if (cell < 1) return;
    s.HotCell = cell;
    s.HotItem = 0;
    const GridCell c = s.ChoiceGridCell[cell];
    if (w) DrawPressed(w->Surface(), c.Left, c.Top, c.Right, c.Bottom);
    // Unlike an item, a cell shows its whole press before the routine runs, so this wait is always
    // close to the full 0.1 s.
    HoldPress(pressed);
    if (w) DrawRaised(w->Surface(), c.Left, c.Top, c.Right, c.Bottom);
    // The routine runs only for a cell that TakeGridCell accepts.
    if (!TakeGridCell(cell)) return;
    if (r.Click) r.Click();
}

// Saves the edit and then draws the member's result sheet. The screen kind, the member and the
// edit mode are read before the save, because saving or unloading may change the state they come
// from.
void EditWindowApply() {
    const RebarScreenKind kind = CurrentRebarScreen();
    const RebarScreenRoutes r = RoutesOf(kind);
    if (!r.Save) return;
    const std::int32_t member = MainState.CurrentMemberNumber;
    const std::uint8_t editMode = Commands.Tool2EditMode;
    const std::int32_t refused = r.Save();
    const bool beam = kind == RebarScreenKind::Beam || kind == RebarScreenKind::SlabBeam;
    if (refused != 0) {
        // A beam with its own material class goes on to its sheet.
        if (!beam || !model::Model.BeamTable.InRange(member) || model::Model.BeamTable[member].MaterialNumber == 0)
            return;
    }
    // A wall panel's beam always gives up the window before its sheet is drawn; beams and slab
    // beams do so only when ScreenHeightPx is below 1000. The other screens leave it open.
    if (kind == RebarScreenKind::PanelBeam || (beam && MainState.ScreenHeightPx < 1000)) {
        if (RebarEditWindow* w = EditWindowIfLoaded()) w->Unload();
    }
    // Unloading has set the mode to 0, so it is put back before the sheet is drawn.
    Commands.Tool2EditMode = editMode;
    if (r.Sheet) r.Sheet(member);
}

void EditWindowDiscard() {
    const RebarScreenRoutes r = RoutesOf(CurrentRebarScreen());
    const std::uint8_t editMode = Commands.Tool2EditMode;
    // Modify draws the screen as well as reloading the bars, so it comes before the unload.
    if (r.ReloadOnDiscard && r.Modify) r.Modify(MainState.CurrentMemberNumber);
    if (RebarEditWindow* w = EditWindowIfLoaded()) w->Unload();
    Commands.Tool2EditMode = editMode;
}

void EditWindowListClick(std::int32_t row) {
    // A negative row means that no entry is selected.
    if (RebarScreen.ToolListActive == 0 || row < 0) return;
    const std::int32_t kind = MainState.CurrentMemberKind;
    if (kind == 1) ApplyMeshChoice(row);
    else if (kind == 2 || kind == 3) MeshListClick(row);
}

void EditWindowSliderChange(std::int32_t value) {
    // The routine below is the slab's, whatever screen is open, so a change for another member
    // kind has to stop here.
    if (MainState.CurrentMemberKind != 1) return;
    // The spacing is the slab selection's second value (diameter / spacing);
    // the click then goes to the second choice, the current bars.
    RebarScreen.ChoiceCounts[2] = static_cast<float>(value);
    RebarScreen.HotItem = 0;
    RebarScreen.HotCell = 2;
    const RebarScreenRoutes r = RoutesOf(RebarScreenKind::Slab);
    if (r.Click) r.Click();
}

}  // namespace virmon
