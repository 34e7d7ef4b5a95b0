// tool3, the size optimisation window.

#include "virmon/rebar_options/size_window.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "model/project/project_save.h"
#include "platform/gui/application.h"
#include "platform/gui/colors.h"
#include "platform/rt/clock.h"
#include "platform/rt/convert.h"
#include "virmon/beam/size_tool_window.h"
#include "virmon/column_results/column_size_optimisation.h"
#include "virmon/design/panel_choice.h"
#include "virmon/foundation/resize_buttons_window.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/member_tool_window.h"
#include "virmon/slab/slab_optimisation.h"

namespace virmon {

// Shared state of the window. A sheet empties the cells, registers its rectangles with AddSizeCell
// and stores its sizes with SetSizeCandidate; the mouse handlers then look the pointer up here and
// pass the cell number on through the routes of SheetKind. Cells count from 1 so that 0 can mean
// no cell. The hovered cell is kept in SheetHost, so resetting SizeCells alone leaves the hover
// number as it was.
SizeCellState SizeCells;

namespace {

SingleWindow<SizeToolWindow> Window;

// The sheet of each member kind: the candidate of a clicked cell, the
// starting size given back, the chosen size kept and re-designed, and what
// closing the window by other ways leaves.
struct SizeRoutes {
    // Any of the four may be null, so a caller has to test the pointer before calling it.
    void (*Pick)(std::int32_t cell) = nullptr;
    void (*Restore)() = nullptr;
    void (*Apply)() = nullptr;
    void (*Closed)() = nullptr;
};

// An unknown kind, including the initial 0, gets four null pointers, so clicks and buttons still
// work on the window but reach no sheet. Kinds 1 and 2 have no Closed route: unloading their
// window by itself runs neither their restore nor their apply.
SizeRoutes RoutesOfKind(std::int32_t kind) {
    switch (kind) {
        case 1: return {[](std::int32_t c) { PickSlabThicknessCell(c); }, &RestorePanelChoice, &ApplyPanelChoice, nullptr};
        case 2: return {[](std::int32_t c) { PickBeamSizeCell(c); }, &RestoreBeamSize, &ApplyBeamSizeFromWindow, nullptr};
        case 3: return {&PickColumnSizeCell, &CancelColumnSize, &ApplyColumnSize, &ColumnSizeWindowClosed};
        case 7:
        case 8:
        case 9:
        case 10:
            return {&PickFoundationResizeButton, &CancelFoundationResize, &ApplyFoundationResize, &FoundationResizeClosed};
        default: return {};
    }
}

// The member kind of the sheet on the window.
std::int32_t SheetKind = 0;

// Keeps the pressed look for at least 0.1 s counted from the press, drawing time included: if
// drawing took 0.03 s, left is 0.07 and the wait 70 ms; once 0.1 s has passed there is no wait.
void HoldPress(double since) {
    const double left = 0.1 - (rt::Timer() - since);
    if (left > 0) gui::WaitMs(left * 1000);
}

// The frame lies one pixel outside the cell, so drawing it, and erasing it again in the background
// colour, leaves the inside of the cell alone.
void Outline(gui::Picture& p, const SizeCell& c, gui::Color colour) {
    p.Line(c.Left - 1, c.Top - 1, c.Right + 1, c.Bottom + 1, colour, gui::BoxMode::Box);
}

}  // namespace

double SizeCandidate(int dimension, int k) {
    // Each dimension has 11 slots: k = 1..11 gives 12..22 for dimension 1, 23..33 for 2 and 34..44
    // for 3. A k above 11 runs into the slots of the next dimension; the range test catches just
    // the indexes outside the table.
    const int at = 11 * dimension + k;
    return at >= 0 && at <= 50 ? SizeCells.Candidates[at] : 0;
}

void SetSizeCandidate(int dimension, int k, double value) {
    const int at = 11 * dimension + k;
    if (at >= 0 && at <= 50) SizeCells.Candidates[at] = value;
}

void SizeCellPlace(std::int32_t c, std::int32_t& row, std::int32_t& column) {
    // Zero-based for the division: cell 8 gives s = 7, row 7 / 7 + 1 = 2 and column 7 - 7 + 1 = 1,
    // while cell 7 is still row 1, column 7.
    const std::int32_t s = c - 1;
    row = s / SizeCellsPerRow + 1;
    column = s - SizeCellsPerRow * (s / SizeCellsPerRow) + 1;
}

void ClearSizeCells() {
    SizeCells.CellCount = 0;
    // The hover number refers to the cells just dropped; left set, it could match a cell of the
    // new sheet and keep that cell from being framed.
    SheetHost.HoverBoxIndex = 0;
}

std::int32_t AddSizeCell(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    SizeCellState& s = SizeCells;
    // When the table is full the cell is dropped and 0 returned, the same number that means no
    // cell, so it can be neither hovered nor clicked.
    if (s.CellCount >= 150) return 0;
    s.Cells[++s.CellCount] = {left, top, right, bottom};
    return s.CellCount;
}

std::int32_t SizeCellAt(double x, double y) {
    const SizeCellState& s = SizeCells;
    // Where cells overlap, the one registered first wins.
    for (std::int32_t n = 1; n <= s.CellCount; ++n) {
        const SizeCell& c = s.Cells[n];
        if (c.Left < x && x < c.Right && c.Top < y && y < c.Bottom) return n;
    }
    return 0;
}

// ---- The window ----------------------------------------------------------------------

SizeToolWindow::SizeToolWindow() : Command(this, "Command"), List1(*this) {
    SetName("tool3");
    SetBorderStyle(gui::vbFixedToolWindow);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetScaleMode(gui::vbPixels);
    SetBackColor(gui::vbButtonFace);
    Surface().SetFontName("Tahoma");
    Surface().SetFontSize(8.25);
    SetAutoRedraw(true);
    const char* captions[2][2] = {{"UYGULA", "APPLY"}, {"GERI AL", "RESTORE"}};
    for (int i = 0; i < 2; ++i) {
        gui::CommandButton& b = Command[i];
        b.SetCaption(common::LangText(captions[i][0], captions[i][1]));
        b.SetFontName("Tahoma");
        b.SetFontSize(6.75);
        b.SetFontBold(true);
        // i is captured by value because the handler runs after the loop has ended.
        b.OnClick = [i] {
            if (i == 0) SizeWindowApply(); else SizeWindowRestore();
        };
    }
    List1.SetFontName("Courier Zov");
    List1.SetFontSize(9.75);
    List1.SetFontBold(true);
    List1.SetVisible(false);
}

// The holder must not keep a pointer to a destroyed window, since OpenSizeToolWindow dereferences
// it.
SizeToolWindow::~SizeToolWindow() { Window.Forget(this); }

void SizeToolWindow::Form_Activate() { ToolWindows.Tool3 = 2; }

void SizeToolWindow::Form_Unload(int&) {
    // Cleared only while it still points to this window, so a surface set by someone else is kept.
    if (SheetHost.Tool3Surface == &Surface()) SheetHost.Tool3Surface = nullptr;
    ToolWindows.Tool3 = 0;
    if (ZovMain* w = MainWindow()) w->SetEnabled(true);
    // SheetKind must still name the sheet that was shown. A Closed route also has to cope with
    // running after its own apply or restore, since both buttons close the window.
    const SizeRoutes r = RoutesOfKind(SheetKind);
    if (r.Closed) r.Closed();
}

void SizeToolWindow::Form_MouseMove(int&, int&, float& X, float& Y) { SizeWindowMouseMove(X, Y); }

void SizeToolWindow::Form_MouseDown(int& Button, int&, float& X, float& Y) { SizeWindowMouseDown(Button, X, Y); }

void DrawSizeChartLegend(double top, std::string_view costTr, std::string_view costEn) {
    // Without a surface the swatches are skipped but the texts are still passed on. With top = 100
    // the swatches span 100..110 and 120..130, and the texts are placed at 107 and 127.
    if (gui::Picture* p = SheetHost.Tool3Surface) {
        p->Line(5, top, 25, top + 10, gui::QBColor(12), gui::BoxMode::Filled);
        p->Line(5, top, 25, top + 10, gui::QBColor(0), gui::BoxMode::Box);
        p->Line(5, top + 20, 25, top + 30, gui::QBColor(8), gui::BoxMode::Filled);
        p->Line(5, top + 20, 25, top + 30, gui::QBColor(0), gui::BoxMode::Box);
    }
    Tool3Text(common::LangText(costTr, costEn), 30, top + 7, 1);
    Tool3Text(common::LangText("YETERSIZ KESIT", "INCREASE SIZE."), 30, top + 27, 1);
}

namespace {

void ShowSizeTool(std::int32_t kind, const std::string& caption, int widthPx, int heightPx,
                  const SizeToolPlace* place) {
    SheetKind = kind;
    SizeToolWindow& w = Window.Make();
    if (!w.Loaded()) w.Load();
    ZovMain* main = MainWindow();
    // Without a given place, a window already on screen stays where the user has moved it; a
    // hidden one is put relative to the main window.
    if (place)
        w.Move(place->Left, place->Top);
    else if (main && !w.Visible())
        w.Move(main->Left() + 3000, main->Top() + 1500);
    w.SetWidth(gui::PixelsToTwips(widthPx));
    w.SetHeight(gui::PixelsToTwips(heightPx));
    if (place) {
        w.Command[0].Move(place->ButtonLeft, place->ButtonTop0, 74, 30);
        w.Command[1].Move(place->ButtonLeft, place->ButtonTop1, 74, 30);
    } else {
        // The default 300 x 250 window gives left 220 and tops 150 and 190.
        w.Command[0].Move(widthPx - 80, heightPx - 100, 74, 30);
        w.Command[1].Move(widthPx - 80, heightPx - 60, 74, 30);
    }
    w.SetCaption(caption);
    w.List1.SetVisible(false);
    w.Surface().Cls();
    // The sheet draws after this function returns, so the old picture and cells must be gone and
    // the surface set by then.
    ClearSizeCells();
    SheetHost.Tool3Surface = &w.Surface();
    ToolWindows.Tool3 = 2;
    w.Show(gui::vbModeless, main);
}

}  // namespace

void ShowSizeToolWindow(std::int32_t kind, const std::string& caption, int widthPx, int heightPx) {
    ShowSizeTool(kind, caption, widthPx, heightPx, nullptr);
}

SizeToolPlace KeptSizeToolPlace() {
    SizeToolPlace place;
    place.Left = MemberTool.ToolWindowLeft;
    place.Top = MemberTool.ToolWindowTop;
    // At scale 1 this is 220, the same as the default layout; at 1.25 it is 200.
    place.ButtonLeft = 300 - 80 * SheetHost.ScreenScale;
    place.ButtonTop0 = 150;
    place.ButtonTop1 = 190;
    return place;
}

void ShowSizeToolWindowAt(std::int32_t kind, const std::string& caption, int widthPx, int heightPx,
                          const SizeToolPlace& place) {
    ShowSizeTool(kind, caption, widthPx, heightPx, &place);
}

void ShowPanelChoiceWindow(const std::string& caption, const std::vector<std::string>& lines, int selected) {
    SheetKind = 1;
    SizeToolWindow& w = Window.Make();
    if (!w.Loaded()) w.Load();
    ZovMain* main = MainWindow();
    // At the tool-window place the main window keeps; the close button moves
    // in with the display scale.
    w.Move(MemberTool.ToolWindowLeft, MemberTool.ToolWindowTop);
    w.SetWidth(gui::PixelsToTwips(400));
    w.SetHeight(gui::PixelsToTwips(240));
    w.Command[0].Move(20, 180, 74, 30);
    // At scale 1 the button starts at 310, at 1.5 at 265.
    w.Command[1].Move(static_cast<int>(rt::CLng(400 - 90 * static_cast<double>(MainState.PixelScale))), 180, 74, 30);
    w.SetCaption(caption);
    w.Surface().Cls();
    ClearSizeCells();
    w.Show(gui::vbModeless, main);
    ToolWindows.Tool3 = 2;
    w.List1.Move(5, 5, 385, 180);
    w.List1.Clear();
    for (const std::string& line : lines) w.List1.AddItem(line);
    // Tested against the filled list, so this must follow the AddItem loop; -1 or an index past
    // the end leaves no line chosen.
    if (selected >= 0 && selected < w.List1.ListCount()) w.List1.SetListIndex(selected);
    w.List1.SetVisible(true);
}

SizeToolWindow* OpenSizeToolWindow() { return Window.window && Window.window->Loaded() ? Window.window : nullptr; }

void CloseSizeToolWindow() { Window.Close(); }

gui::Picture* SizeToolSurface() {
    SizeToolWindow* w = OpenSizeToolWindow();
    return w ? &w->Surface() : nullptr;
}

void SizeWindowMouseMove(double x, double y) {
    SizeCellState& s = SizeCells;
    SizeToolWindow* w = OpenSizeToolWindow();
    const std::int32_t cell = SizeCellAt(x, y);
    std::int32_t& hovered = SheetHost.HoverBoxIndex;
    // Nothing is redrawn while the pointer stays within the same cell or outside all of them.
    if (cell == hovered) return;
    // The upper bound matters because the hover number is shared with the tool bar and may exceed
    // the cells of this sheet.
    if (w && hovered >= 1 && hovered <= s.CellCount) Outline(w->Surface(), s.Cells[hovered], gui::vbButtonFace);
    if (w && cell >= 1) Outline(w->Surface(), s.Cells[cell], gui::RGB(0, 0, 0));
    if (w) w->SetMousePointer(cell >= 1 ? gui::vbCustom : gui::vbDefault);
    hovered = cell;
}

void SizeWindowMouseDown(int button, double x, double y) {
    if (button != 1) return;
    SizeCellState& s = SizeCells;
    const std::int32_t c = SizeCellAt(x, y);
    if (c < 1) return;
    SheetHost.HoverBoxIndex = c;
    const double pressed = rt::Timer();
    SizeToolWindow* w = OpenSizeToolWindow();
    // A copy, so the raised frame lands on the same rectangle as the pressed one even if the table
    // changes during the wait.
    const SizeCell box = s.Cells[c];
    if (w) {
        w->SetAutoRedraw(false);
        DrawPressed(w->Surface(), box.Left, box.Top, box.Right, box.Bottom);
    }
    HoldPress(pressed);
    if (w) {
        DrawRaised(w->Surface(), box.Left, box.Top, box.Right, box.Bottom);
        w->SetAutoRedraw(true);
    }
    // Stored from 0 while Pick gets the number from 1: a click on cell 8 stores 7 and calls
    // Pick(8). It is set first so that the sheet can already read it.
    s.SelectedCell = c - 1;
    const SizeRoutes r = RoutesOfKind(SheetKind);
    if (r.Pick) r.Pick(c);
}

void SizeWindowApply() {
    const SizeRoutes r = RoutesOfKind(SheetKind);
    // The apply closes the window itself; the closing then keeps what it wrote.
    if (r.Apply) r.Apply();
    // A kept size changes the project and asks the ductility re-check.
    if (r.Apply) {
        // Restore leaves both flags alone, as it puts the old size back.
        model::SaveState.ProjectModified = 1;
        model::SaveState.DuctilityRecheckFlag = 1;
    }
    if (ZovMain* w = MainWindow()) w->SetEnabled(true);
    CloseSizeToolWindow();
}

void SizeWindowRestore() {
    const SizeRoutes r = RoutesOfKind(SheetKind);
    if (r.Restore) r.Restore();
    if (ZovMain* w = MainWindow()) w->SetEnabled(true);
    CloseSizeToolWindow();
}

}  // namespace virmon
