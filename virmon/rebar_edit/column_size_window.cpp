/*
 * Shows a column line or a list of panels in ten rows with a button, bar text and steel ratio, and
 * lets the sizes of non-polygon columns be typed. ColumnRebarTable or PanelRebarTable sets the
 * shared SizeWindow state, makes and loads the single window, and FillRows draws the rows from
 * that state. Row r stands for list entry Top + r, so ReadRows has to take the typed text before
 * Top changes or FillRows writes over the boxes. A changed size goes into the column table and
 * then through PropagateColumnSize, which redesigns the columns it reaches. Switching to another
 * member is handed to the main window through shared fields, often with this window unloaded on
 * the way.
 */
#include "virmon/rebar_edit/column_size_window.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/work_polygon.h"
#include "common/ui/form_captions.h"
#include "model/project/project_model.h"
#include "model/results/column_bar_lines.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/gui/application.h"
#include "platform/gui/colors.h"
#include "platform/gui/desktop.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"
#include "virmon/beam/panel_list.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/columns/column_line.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/rebar_edit/column_size_edit.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/rebar_edit/panel_stack_copy.h"
#include "virmon/rebar_edit/stack_copy.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/member_tool_window.h"

namespace virmon {

// Lives apart from the window object, so the list, top row and hover marks can be set before the
// window is made and are still there after it is unloaded. Row indexes in it count from 0 within
// the ten visible rows, and -1 in the hover and source fields means none.
ColumnSizeWindowState SizeWindow;

namespace {

// Holds the one window that both opening functions share; CurrentColumnSizeWindow hands out its
// pointer.
SingleWindow<ColumnSizeWindow> Window;

// Pixels, apart from Rows. Row r starts at RowsTop + 14 + r * RowHeight, so row 3 is at 34 + 14 +
// 66 = 114. Rows has to stay 10 as long as the ratio labels use index r + 10 in DON.
constexpr int RowHeight = 22, RowsTop = 34, Rows = 10;
// Left edges in pixels. The scroll bar starts at RatioLeft + 62 = 362 and is 16 wide, so it ends
// at 378, just before the size boxes at 382.
constexpr int LabLeft = 34, DonLeft = 100, RatioLeft = 300, BoxLeft = 382;
// In copy mode Source marks the row being copied from, and the row under the pointer turns Allowed
// or Refused; Normal is the colour a bar text goes back to.
constexpr gui::Color Normal = gui::RGB(0, 0, 192), Source = gui::RGB(255, 128, 0), Allowed = gui::RGB(16, 192, 16);
constexpr gui::Color Refused = gui::RGB(255, 16, 16);
constexpr gui::Color BoxColour = gui::RGB(234, 240, 255);

// Length of the whole list, not of the visible rows. Panel mode keeps its entries in PanelList,
// and SizeWindow.List is empty there.
std::int32_t Count() {
    return SizeWindow.PanelMode ? PanelList.PanelRowCount : static_cast<std::int32_t>(SizeWindow.List.size());
}

// Back to the main window's column-sheet command, whose focus reopens the
// sheet; a hidden or disabled main window (a list open over it) keeps the
// return for when the command next gets the focus.
void FocusColumnSheetCommand() {
    ZovMain* main = MainWindow();
    if (!main || !main->Visible() || !main->Enabled()) return;
    common::Button& command = main->Command[32];
    if (command.Visible() && command.Enabled()) command.SetFocus();
}

// The column of row r, 0 when the row holds none (and in panel mode).
std::int32_t ColumnOfRow(int r) {
    // With Top 5, row 2 shows List[7]. The range test gives 0 for rows past the end of a short
    // list.
    const std::int32_t k = SizeWindow.Top + r;
    if (SizeWindow.PanelMode) return 0;
    return k >= 0 && k < Count() ? SizeWindow.List[static_cast<std::size_t>(k)] : 0;
}

// Panel mode: the ".SWL" record of row r and the beam of its panel (0 none).
std::int32_t PanelOfRow(int r) {
    // The panel arrays count from 1, hence the + 1: with Top 0, row 0 is entry 1.
    const std::int32_t i = SizeWindow.Top + r + 1;
    return r >= 0 && r < Rows && i <= PanelList.PanelRowCount && PanelList.PanelRows.InRange(i) ? PanelList.PanelRows[i] : 0;
}
// Follows the panel's record to its linked beam. A closed panel file or a failed read gives 0 like
// an empty row, so callers need only one test.
std::int32_t PanelBeamOfRow(int r) {
    const std::int32_t panel = PanelOfRow(r);
    if (panel < 1 || !rt::Files.IsOpen(model::PanelFileNo)) return 0;
    model::VerticalMemberRecord v;
    try {
        rt::Get(model::PanelFileNo, panel, v);
    } catch (const rt::VbError&) {
        return 0;
    }
    return v.Get(model::VerticalMemberRecord::PanelLink);
}

// Whether row r shows the current member (column, or the beam of a panel).
bool IsCurrentRow(int r) {
    // The test for a value above 0 keeps an empty row from matching when no member is current and
    // the number is 0.
    if (!SizeWindow.PanelMode) return ColumnOfRow(r) > 0 && ColumnOfRow(r) == MainState.CurrentMemberNumber;
    // PanelStoreyList runs parallel to PanelRows with the same 1-based index, so the member is
    // compared without reading the panel's record.
    const std::int32_t i = SizeWindow.Top + r + 1;
    return PanelOfRow(r) > 0 && PanelList.PanelStoreyList.InRange(i) &&
           PanelList.PanelStoreyList[i] == MainState.CurrentMemberNumber;
}

// Whether row r holds a member at all.
bool RowShown(int r) { return SizeWindow.PanelMode ? PanelOfRow(r) > 0 : ColumnOfRow(r) > 0; }

// Type of the current column, not of a row's column; FillRows uses it to show or hide the By boxes
// for the whole list.
std::int32_t SectionType() { return ColumnSectionType(MainState.CurrentMemberNumber); }

// The fallback of 100 keeps a divisor of 0 or less out of the division. With 100, column number
// 305 splits into 3 and 5.
long Divisor() { return model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100; }

}  // namespace

// Reads the stored records afresh at each call, so a row shows a redesign or a copy as soon as its
// texts are set again. A column number outside 1 to 15001 gives blank texts.
SizeRowTexts ColumnSizeRowTexts(std::int32_t column) {
    SizeRowTexts t;
    if (column < 1 || column > 15001) return t;
    model::VerticalRebarRecord r;
    model::VerticalMemberRecord m;
    // Both records are read by column number. If a file is not open its record stays as
    // constructed, and the texts are built from that.
    if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, column, r);
    if (rt::Files.IsOpen(model::ColumnFileNo)) rt::Get(model::ColumnFileNo, column, m);
    if (ColumnSectionType(column) >= 3) {
        const std::string suffix = ColumnLineWallOf(column, m, r).Suffix;
        // Polygon sections: the outline in the work polygon, then the bars of
        // the stored lines with their summary by standard diameter (a web
        // stands for the lines it covers); the steel of every laid-out bar
        // over the outline's area.
        const std::int32_t p = column - model::Model.ColumnCount;
        // Stays 0 when the column has no entry in the polygon table, which makes the ratio below 0
        // instead of dividing by zero.
        double outline = 0;
        if (model::Model.PolygonColumnTable.InRange(p)) {
            // The outline goes into the shared work polygon and replaces what was there, so the
            // area has to be taken right after loading.
            common::LoadElementPolygon(model::Model.PolygonColumnTable[p].OutlineTag);
            outline = model::WorkPolygonAreaCentre().Area;
        }
        // Fills the shared ColumnBars that the loop below sums, as well as the bar text, so it has
        // to run before the loop.
        LoadColumnBars(column, t.Bars, m.Get(model::VerticalMemberRecord::WallDirection),
                       r.Get(model::VerticalRebarRecord::WebBarCode));
        double area = 0;
        for (std::int32_t k = 1; k <= ColumnBars.BarCount(); ++k) {
            const double d = ColumnBars.Bars[static_cast<std::size_t>(k)].Diameter;
            // Bars count from 1. A diameter of 20 adds 400 / 127.38 = 3.14, the area in square
            // centimetres of a round 20 mm bar.
            area += d * d / 127.38;
        }
        t.Bars += suffix;
        // The ratio is a plain fraction, not a percentage: 40 of steel over an outline of 2500
        // gives "=0.0160".
        t.Ratio = "=" + common::FormatNum(outline > 0 ? std::abs(area / outline) : 0, "#0.0000") + suffix;
        return t;
    }
    const ColumnLineTexts c = ColumnLineRowTexts(column, r, m);
    t.Bars = c.Bars;
    t.Ratio = c.Ratio;
    return t;
}

// Builds the controls and their handlers once for both modes. Which rows, boxes and headers show
// is decided later, by the opening functions and FillRows.
ColumnSizeWindow::ColumnSizeWindow()
    : LeftForm1(*this), Check1(*this), Command1(*this), Lab(this, "Lab"), DON(this, "DON"), Frame2(*this),
      tex1(this, "tex1"), tex2(this, "tex2"), LABEL(this, "LABEL"), Frame1(*this), key(this, "key"), VScroll1(*this), Timer1(*this) {
    SetUpSmallWindow(*this, "KOLD", 625, RowsTop + Rows * RowHeight + 24);
    LeftForm1.InitProperties();
    LeftForm1.OnCloseClick = [this](std::int16_t&) { Unload(); };
    Check1.Move(LabLeft, 4, 120, 22);
    Check1.SetCaption("donati kopyalama");
    Check1.SetTag("copy rebar      ");
    Check1.OnClick = [this] { CopyModeClick(); };
    Command1.Move(LabLeft + 126, 4, 150, 22);
    Command1.SetCaption("boyuna donati duzenleme");
    Command1.SetTag("vertical bar arrangement");
    Command1.OnClick = [this] { ArrangeClick(); };
    gui::Label& header = LABEL.At(6, *this);
    header.Move(LabLeft, RowsTop - 2, 62, 14);
    header.SetCaption("KOLON");
    header.SetTag("COLUMN");
    LABEL.At(4, *this).SetCaption("       DONATI");
    LABEL[4].SetTag("   REINFORCEMENT");
    LABEL.At(5, *this).SetCaption("As/Ac");
    LABEL.At(0, *this).SetCaption("    Bx    cm");
    LABEL.At(2, *this).SetCaption("    By    cm");
    LABEL[4].Move(DonLeft, RowsTop - 2, 190, 14);
    LABEL[5].Move(RatioLeft, RowsTop - 2, 70, 14);
    LABEL[0].Move(BoxLeft, RowsTop - 2, 56, 14);
    LABEL[2].Move(BoxLeft + 58, RowsTop - 2, 56, 14);
    // Controls inside a frame are placed relative to it, in twips. The frame starts at RowsTop +
    // 12 and its first box 2 pixels further down, which lines the boxes up with the buttons at
    // RowsTop + 14.
    Frame2.Move(BoxLeft, RowsTop + 12, 118,
                Rows * RowHeight + 4);
    for (int r = 0; r < Rows; ++r) {
        const int y = RowsTop + 14 + r * RowHeight;
        gui::CommandButton& b = Lab.At(r, *this);
        b.Move(LabLeft, y, 62, RowHeight - 2);
        b.SetFontName("Verdana");
        b.SetFontBold(true);
        // The row is captured by value, because r has moved on by the time the handler runs.
        b.OnClick = [this, r] { RowButtonClick(r); };
        b.OnMouseMove = [this, r](int&, int&, float&, float&) { HoverRowButton(r); };
        // The buttons, texts and boxes pass the right button on themselves, so it works over them
        // as it does over the bare form.
        b.OnMouseUp = [this](int& button, int&, float&, float&) {
            if (button == 2) RightButton();
        };
        gui::Label& t = DON.At(r, *this);
        t.Move(DonLeft, y + 2, 196, RowHeight - 4);
        t.SetFontName("Arial");
        t.SetFontBold(true);
        t.SetForeColor(Normal);
        t.OnMouseDown = [this, r](int& button, int&, float&, float&) {
            if (button == 1) RebarTextMouseDown(r);
        };
        t.OnMouseUp = [this](int& button, int&, float&, float&) {
            if (button == 2) RightButton();
        };
        // Active in copy mode only. It moves the target mark from the last hovered row to this
        // one, so at most one row carries it.
        t.OnMouseMove = [r](int&, int&, float&, float&) {
            ColumnSizeWindow* w = CurrentColumnSizeWindow();
            if (!w || w->Check1.Value() == 0) return;
            // The source row is skipped here, otherwise passing over it would wipe its own mark.
            if (SizeWindow.HoverRebar >= 0 && SizeWindow.HoverRebar != SizeWindow.SourceRow)
                w->DON[SizeWindow.HoverRebar].SetForeColor(Normal);
            SizeWindow.HoverRebar = -1;
            // An empty row and the current member's row are no copy targets and stay unmarked;
            // HoverRebar is already -1 at this point.
            if (!RowShown(r) || IsCurrentRow(r)) return;
            SizeWindow.HoverRebar = r;
            w->DON[r].SetForeColor(!SizeWindow.PanelMode || PanelRowAcceptsCopy(r) ? Allowed : Refused);
        };
        // DON holds two sets of labels: 0 to 9 the bar texts, 10 to 19 the ratios of the same
        // rows.
        gui::Label& q = DON.At(r + 10, *this);
        q.Move(RatioLeft, y + 2, 60, RowHeight - 4);
        for (int box = 1; box <= 2; ++box) {
            gui::TextBox& e = (box == 1 ? tex1 : tex2).At(r, Frame2);
            e.Move(gui::PixelsToTwips(box == 1 ? 2 : 60), gui::PixelsToTwips(2 + r * RowHeight), gui::PixelsToTwips(54),
                   gui::PixelsToTwips(RowHeight - 2));
            // Four characters limit a typed Bx to 9999, below the 32767 that the size edit
            // accepts.
            e.SetMaxLength(box == 1 ? 4 : 8);
            e.SetFontName("Courier New");
            e.SetFontBold(true);
            e.SetBackColor(BoxColour);
            e.OnGotFocus = [this, r, box] { SizeBoxGotFocus(box, r); };
            e.OnLostFocus = [this, r, box] { SizeBoxLostFocus(box, r); };
            e.OnMouseDown = [this](int& button, int&, float&, float&) {
                if (button == 2) RightButton();
            };
            // A move with the right button held over a Bx box counts as a
            // right click too.
            if (box == 1)
                e.OnMouseMove = [this](int& button, int&, float&, float&) {
                    if (button == 2) RightButton();
                };
            e.OnKeyDown = [this, r, box](int& keyCode, int&) {
                // A handled key is set to 0 so that the text box does not act on it as well.
                if (SizeBoxKeyDown(box, r, keyCode)) keyCode = 0;
            };
        }
    }
    Frame1.Move(BoxLeft + 122, RowsTop - 2, 118,
                Rows * RowHeight + 18);
    Frame1.SetCaption("User key");
    Frame1.OnMouseUp = [this](int& button, int&, float&, float&) {
        if (button == 2) RightButton();
    };
    // Four columns of fourteen keys with the sizes 20 to 295 in steps of 5. Key 15 reads 95 and
    // stands in the second column, second row, at 2 + 29 = 31 and 14 + 15 = 29 pixels.
    for (int i = 0; i < 56; ++i) {
        gui::CommandButton& k = key.At(i, Frame1);
        k.SetCaption(std::to_string(20 + 5 * i));
        k.Move(gui::PixelsToTwips(2 + (i / 14) * 29), gui::PixelsToTwips(14 + (i % 14) * 15), gui::PixelsToTwips(28),
               gui::PixelsToTwips(14));
        k.OnClick = [this, i] { SizeKeyClick(i); };
    }
    VScroll1.Move(RatioLeft + 62, RowsTop + 14, 16, Rows * RowHeight);
    VScroll1.OnChange = [this] { ScrollChange(); };
    // Ten checks a second whether the pointer has left the marked button. A pointer that goes from
    // a button straight out of the window gives the form no mouse move to clear the mark.
    Timer1.SetInterval(100);
    Timer1.OnTimer = [this] {
        // The range is tested before Lab is indexed, since -1 is the usual value while no button
        // is marked.
        const int h = SizeWindow.HoverLabel;
        if (SizeWindow.State == 0 || h < 0 || h >= Rows) return;
        HoverTimerTick(gui::IsPointerOver(Lab[h].Widget()));
    };
}

// Tells the holder that this object is going, as CurrentColumnSizeWindow hands out the holder's
// pointer.
ColumnSizeWindow::~ColumnSizeWindow() { Window.Forget(this); }

void ColumnSizeWindow::Form_Load() {
    // The strip takes the left 29 pixels over the full height; the row buttons start at 34.
    LeftForm1.Move(0, 0, 29, ScaleHeight());
    LeftForm1.SetCaption(common::LangText("Kolon boyutlari duzenleme", "Increase column size     "));
    common::TranslateFormCaptions(*this);
    // A fresh load starts outside copy mode.
    Check1.SetValue(0);
}

void ColumnSizeWindow::Form_Activate() {
    // While State is 0 the hover and timer handlers do nothing; this is what lets them start
    // working.
    SizeWindow.State = 2;
    SizeWindow.HoverLabel = -1;
    MainEvents.PendingMemberOpen = 0;
}

void ColumnSizeWindow::Form_Unload(int&) {
    // Set first, so a mouse move or timer tick that still arrives finds the window closed and
    // leaves its buttons alone.
    SizeWindow.State = 0;
    SizeWindow.HoverLabel = -1;
    MainState.KoldHiddenBySheet = 0;
    // Undoes the 2 that ShowSizeWindow sets once the window is up.
    ToolWindows.Kold = 0;
    // A strip that slides keeps its lock for the next opening.
    if (LeftForm1.RightMoveOps()) common::SetFlagBit(1, StripLockFlags(), LeftForm1.MoveLockOps());
}

void ColumnSizeWindow::Form_MouseUp(int& Button, int&, float&, float&) {
    if (Button == 2) RightButton();
}

// A move reported by the form itself means the pointer is on none of the buttons.
void ColumnSizeWindow::Form_MouseMove(int&, int&, float&, float&) { HoverRowButton(-1); }

// Repaints only when the marked row changes; -1 clears the mark. The old button is restored before
// the new one is coloured, so two are never marked at once.
void ColumnSizeWindow::HoverRowButton(int row) {
    if (SizeWindow.State == 0 || row == SizeWindow.HoverLabel) return;
    if (SizeWindow.HoverLabel >= 0) Lab[SizeWindow.HoverLabel].SetBackColor(gui::vbButtonFace);
    SizeWindow.HoverLabel = row;
    if (row >= 0) Lab[row].SetBackColor(gui::RGB(192, 255, 192));
}

// Can only remove a mark. Setting one is left to the buttons' mouse moves.
void ColumnSizeWindow::HoverTimerTick(bool pointerOverMarkedButton) {
    if (SizeWindow.State == 0 || SizeWindow.HoverLabel < 0 || pointerOverMarkedButton) return;
    if (SizeWindow.HoverLabel < Rows) Lab[SizeWindow.HoverLabel].SetBackColor(gui::vbButtonFace);
    SizeWindow.HoverLabel = -1;
}

// The first right click leaves copy mode, and the next one closes the window.
void ColumnSizeWindow::RightButton() {
    if (Check1.Value() != 0) Check1.SetValue(0);
    else Unload();
}

// Draws the ten rows again from the list, the column table and the stored records. The size boxes
// get the stored sizes, so text typed but not yet taken by ReadRows is lost here.
void ColumnSizeWindow::FillRows() {
    if (SizeWindow.PanelMode) {
        // FillPanelRebarRows works from the panel list's own top row, so that has to follow this
        // window's scrolling before the rows are filled.
        PanelList.PanelTopRow = SizeWindow.Top;
        FillPanelRebarRows();
        for (int r = 0; r < Rows; ++r) {
            const PanelRowView& v = PanelList.Visible[static_cast<std::size_t>(r)];
            Lab[r].SetVisible(v.Visible);
            DON[r].SetVisible(v.Visible);
            DON[r + 10].SetVisible(v.Visible);
            tex1[r].SetVisible(false);
            tex2[r].SetVisible(false);
            Lab[r].SetCaption(v.Button);
            DON[r].SetCaption(v.Bars);
            DON[r + 10].SetCaption(v.Ratio);
            DON[r].SetForeColor(Check1.Value() != 0 && IsCurrentRow(r) ? Source : Normal);
        }
        return;
    }
    // The By boxes depend on the current column's section and on the row's own: under a circular
    // current section no row shows one, even if its column is rectangular.
    const std::int32_t type = SectionType();
    for (int r = 0; r < Rows; ++r) {
        const std::int32_t c = ColumnOfRow(r);
        const bool shown = c > 0;
        Lab[r].SetVisible(shown);
        DON[r].SetVisible(shown);
        DON[r + 10].SetVisible(shown);
        // The size boxes of a row that holds a column whose own position is
        // no polygon section; the second one under a rectangular current section.
        const bool sized = shown && ColumnSectionType(c) < 3;
        tex1[r].SetVisible(sized);
        tex2[r].SetVisible(sized && type == 1);
        // A hidden row keeps its old texts. ReadRows skips such rows, so these are not taken for
        // sizes.
        if (!shown) continue;
        const long storey = model::Model.ColumnTable[c].Number / Divisor();
        (void)storey;
        Lab[r].SetCaption(common::ElementLetter("S") + std::to_string(model::Model.ColumnTable[c].Number));
        const SizeRowTexts t = ColumnSizeRowTexts(c);
        DON[r].SetCaption(t.Bars);
        DON[r + 10].SetCaption(t.Ratio);
        DON[r].SetForeColor(Check1.Value() != 0 && c == MainState.CurrentMemberNumber ? Source : Normal);
        tex1[r].SetText(std::to_string(model::Model.ColumnTable[c].SizeX));
        tex2[r].SetText(std::to_string(model::Model.ColumnTable[c].SizeY));
    }
}

// Takes the typed sizes of the visible boxes into the column table without redesigning anything;
// text that is no valid size leaves the stored value. It has to run before Top changes, because
// afterwards the same box belongs to another column.
void ColumnSizeWindow::ReadRows() {
    if (SizeWindow.PanelMode) return;
    for (int r = 0; r < Rows; ++r) {
        const std::int32_t c = ColumnOfRow(r);
        if (c <= 0) continue;
        if (tex1[r].Visible()) TakeTypedColumnSize(c, 1, tex1[r].Text());
        if (tex2[r].Visible()) TakeTypedColumnSize(c, 2, tex2[r].Text());
    }
}

void ColumnSizeWindow::SizeBoxGotFocus(int box, int row) {
    if (SizeWindow.PanelMode || SectionType() >= 3) return;
    (box == 1 ? tex1 : tex2)[row].SetBackColor(gui::RGB(255, 255, 255));
    // Remembered before the column is looked at, so that the size keys know which box to fill
    // after a click has taken the focus from it.
    SizeWindow.Row = row;
    SizeWindow.Box = box;
    const std::int32_t c = ColumnOfRow(row);
    if (c <= 0 || c == MainState.CurrentMemberNumber) return;
    // Moving down from the current column's Bx box to the next row's keeps the
    // current column; any other box makes its column current and reopens the
    // window on it.
    if (box == 1) {
        // Both neighbours are tested, so a step up keeps the current column too: with entry 4
        // current, the Bx boxes of entries 3 and 5 do not reopen the window, while that of entry 6
        // does.
        const std::int32_t k = SizeWindow.Top + row;
        for (std::int32_t n : {k - 1, k + 1})
            if (n >= 0 && n < Count() && SizeWindow.List[static_cast<std::size_t>(n)] == MainState.CurrentMemberNumber) return;
    }
    // The new current column and the return mark are in place before the last call gives the
    // command the focus, which reopens the sheet.
    MainState.CurrentMemberNumber = c;
    MainEvents.ColumnEditReturn = 1;
    Unload();
    FocusColumnSheetCommand();
}

void ColumnSizeWindow::SizeBoxLostFocus(int box, int row) {
    gui::TextBox& e = (box == 1 ? tex1 : tex2)[row];
    e.SetBackColor(BoxColour);
    const std::int32_t c = ColumnOfRow(row);
    if (c <= 0) return;
    // False also means that the same size was typed, in which case the rewritten text is the same
    // and no redesign runs.
    if (!TakeTypedColumnSize(c, box, rt::RTrim(e.Text()))) {
        // Other text keeps the stored size.
        e.SetText(std::to_string(box == 1 ? model::Model.ColumnTable[c].SizeX : model::Model.ColumnTable[c].SizeY));
        return;
    }
    // The focus may already have moved on and stored its own row, so that row is put back at the
    // end for the size keys.
    const std::int32_t keep = SizeWindow.Row;
    SizeWindow.Row = row;
    // Picks up sizes typed in the other boxes before FillRows writes over them.
    ReadRows();
    // Top + row is the same list index that ColumnOfRow used. In a stack of 30, 30, 30 from the
    // top, typing 40 in the middle leaves the upper column at 30 and raises the lower one to 40.
    PropagateColumnSize(SizeWindow.List, static_cast<std::size_t>(SizeWindow.Top + row));
    FillRows();
    SizeWindow.Row = keep;
}

// Puts the key's size into the box that last had the focus, carries it through the stack, then
// closes the window and goes back to the column sheet with that column current.
void ColumnSizeWindow::SizeKeyClick(int index) {
    const int row = SizeWindow.Row;
    // The remembered row may be out of range or hold no column, for instance in panel mode.
    if (row < 0 || row >= Rows || ColumnOfRow(row) <= 0) return;
    gui::TextBox& e = (SizeWindow.Box == 2 ? tex2 : tex1)[row];
    const std::string value = std::to_string(20 + 5 * index);
    // Compares with what the box shows, not with the stored size; a key that matches the shown
    // text does nothing and leaves the window open.
    if (rt::RTrim(e.Text()) == value) return;
    e.SetText(value);
    const std::int32_t c = ColumnOfRow(row);
    // The size goes on through the stack even when the column already had it
    // (the box showed other text).
    TakeTypedColumnSize(c, SizeWindow.Box, value);
    // The other boxes are read before FillRows replaces their text; the box of the key already
    // shows the new size.
    ReadRows();
    PropagateColumnSize(SizeWindow.List, static_cast<std::size_t>(SizeWindow.Top + row));
    FillRows();
    // From here on the column is known by the local c, as the window's rows are gone after Unload.
    MainState.CurrentMemberNumber = c;
    Unload();
    // The new size changes the column's joint and shear checks.
    RefreshMemberChecks(c);
    MainEvents.ColumnEditReturn = 1;
    if (ToolWindows.Tool3 != 0) UnloadToolWindow(ToolWindowId::Tool3);
    FocusColumnSheetCommand();
}

// Enter runs from Bx to By and on to the next row's Bx, Up and Down stay in their column of boxes,
// and Left and Right leave a box only from the end of its text. True means the key was used; false
// leaves it to the text box.
bool ColumnSizeWindow::SizeBoxKeyDown(int box, int row, int keyCode) {
    constexpr int Enter = 13, Left = 37, Up = 38, Right = 39, Down = 40;
    gui::TextBox& own = (box == 1 ? tex1 : tex2)[row];
    // The focus to box `b` of row `r`, the caret at its start (or its end).
    auto focus = [this](int b, int r, bool atEnd) {
        gui::TextBox& e = (b == 1 ? tex1 : tex2)[r];
        // A hidden box gets no focus, and the remembered row stays as it was.
        if (!e.Visible()) return;
        e.SetSelStart(atEnd ? static_cast<int>(e.Text().size()) : 0);
        SizeWindow.Row = r;
        // Has to come last: the box's focus handler unloads the window when the box belongs to a
        // column that has to become current.
        if (Visible()) e.SetFocus();
    };
    // Past the ends of the ten rows the list moves by one row.
    auto scroll = [this, &focus](int b, int step) {
        // The boxes are read while they still belong to the rows shown; one line later Top may
        // have moved.
        ReadRows();
        // Highest top row the keys reach: 25 entries give 15, 60 entries give 40, and fewer than
        // ten give 0.
        const std::int32_t limit = std::min<std::int32_t>(40, std::max(0, Count() - Rows));
        if (step > 0 && SizeWindow.Top < limit) ++SizeWindow.Top;
        if (step < 0 && SizeWindow.Top > 0) --SizeWindow.Top;
        FillRows();
        // After a step down the focus goes to the last row, after a step up to the first, where
        // the newly shown entry stands.
        focus(b, step > 0 ? Rows - 1 : 0, false);
    };
    // On the last entry there is no row to go down to, and next leaves the focus where it is.
    const bool lastStorey = SizeWindow.Top + row + 1 >= Count();
    auto next = [&](int b) {
        if (row == Rows - 1) scroll(b, 1);
        else if (!lastStorey) focus(b, row + 1, false);
    };
    const bool caretAtEnd = own.SelStart() >= static_cast<int>(own.Text().size());
    if (box == 1) {
        switch (keyCode) {
            case Enter:
                // Without a By box, as for a circular section, Enter goes straight down the Bx
                // column.
                if (!tex2[row].Visible()) next(1);
                else focus(2, row, false);
                return true;
            case Down: next(1); return true;
            case Up:
                if (row == 0) scroll(1, -1);
                else focus(1, row - 1, false);
                return true;
            case Right:
                // Inside the text the arrow only moves the caret. With "30" in the box the focus
                // moves on when the caret stands at 2.
                if (!caretAtEnd || !tex2[row].Visible()) return false;
                focus(2, row, false);
                return true;
            default: return false;
        }
    }
    switch (keyCode) {
        case Enter:
            // Here the next row has no By box, so Enter is swallowed and the focus stays.
            if (row < Rows - 1 && !tex2[row + 1].Visible()) return true;
            if (row == Rows - 1) scroll(1, 1);
            else focus(1, row + 1, false);
            return true;
        case Left:
            if (own.SelStart() != 0) return false;
            // Arrives at the end of the Bx text, so the next Left goes on through its digits.
            focus(1, row, true);
            return true;
        case Up:
            if (row == 0) scroll(2, -1);
            else focus(2, row - 1, false);
            return true;
        case Right:
            if (!caretAtEnd) return false;
            if (row == Rows - 1) scroll(1, 1);
            else focus(1, row + 1, false);
            return true;
        case Down: next(2); return true;
        default: return false;
    }
}

// A column row only leaves a request in PendingMemberOpen and the window stays open; a panel row
// also unloads it. An empty row or the current member's row does nothing.
void ColumnSizeWindow::RowButtonClick(int row) {
    SizeWindow.Row = row;
    if (SizeWindow.PanelMode) {
        // The panel's beam becomes current through the main window's timer,
        // which shows its sheet; the window closes meanwhile.
        const std::int32_t beam = PanelBeamOfRow(row);
        if (beam < 1 || beam == MainState.CurrentMemberNumber) return;
        Lab[row].SetBackColor(gui::vbButtonFace);
        MainEvents.PendingMemberOpen = beam;
        Unload();
        MainEvents.ColumnEditReturn = 1;
        return;
    }
    const std::int32_t c = ColumnOfRow(row);
    if (c <= 0 || c == MainState.CurrentMemberNumber) return;
    Lab[row].SetBackColor(gui::vbButtonFace);
    MainEvents.PendingMemberOpen = c;
}

// Runs when the mode is switched on as well as off: it drops the target mark, finds the source row
// again and colours it for the new state.
void ColumnSizeWindow::CopyModeClick() {
    if (SizeWindow.HoverRebar >= 0) DON[SizeWindow.HoverRebar].SetForeColor(Normal);
    SizeWindow.HoverRebar = -1;
    // The copy mode shows the window's own pointer.
    SetMousePointer(Check1.Value() != 0 ? gui::vbCustom : gui::vbDefault);
    // Stays -1 when the current member is scrolled out of view, so no row is marked as the source.
    SizeWindow.SourceRow = -1;
    for (int r = 0; r < Rows; ++r)
        if (IsCurrentRow(r)) {
            SizeWindow.SourceRow = r;
            break;
        }
    if (SizeWindow.SourceRow >= 0) DON[SizeWindow.SourceRow].SetForeColor(Check1.Value() != 0 ? Source : Normal);
    if (Visible()) SetFocus();
}

// In copy mode, copies the current member's bars to the clicked row. The current member is the
// source even when its row is not visible.
void ColumnSizeWindow::RebarTextMouseDown(int row) {
    if (Check1.Value() == 0) return;
    if (SizeWindow.PanelMode) {
        if (CopyPanelRowRebar(row)) FillRows();
        return;
    }
    const std::int32_t current = MainState.CurrentMemberNumber, target = ColumnOfRow(row);
    if (target < 1 || target == current) return;
    // Stays -1 if the current column is not in the list, and the target then counts as not below
    // it.
    std::int32_t currentIndex = -1;
    for (std::int32_t k = 0; k < Count(); ++k)
        if (SizeWindow.List[static_cast<std::size_t>(k)] == current) currentIndex = k;
    // The list runs from the top storey down, so a larger index is a lower column: with entry 2
    // current and Top 0, row 5 lies below.
    const bool below = currentIndex >= 0 && SizeWindow.Top + row > currentIndex;
    const StackCopyOutcome outcome = CopyColumnRebar(current, target, below);
    const std::string message = StackCopyMessage(outcome);
    // An empty message means there is nothing to tell the user.
    if (!message.empty()) {
        SizeWindow.LastMessage = message;
        gui::MsgBox(message);
    }
    // The target's texts are read again whatever the outcome was, so the row shows what is now
    // stored.
    const SizeRowTexts t = ColumnSizeRowTexts(target);
    DON[row].SetCaption(t.Bars);
    DON[row + 10].SetCaption(t.Ratio);
}

// Works on the whole line or panel list, including entries scrolled out of view; afterwards the
// rows are filled again.
void ColumnSizeWindow::ArrangeClick() {
    if (SizeWindow.PanelMode) {
        PanelList.PanelTopRow = SizeWindow.Top;
        ArrangePanelListVertically();
    } else {
        ArrangeColumnBarsVertically(SizeWindow.List);
    }
    FillRows();
}

void ColumnSizeWindow::ScrollChange() {
    const std::int32_t v = VScroll1.Value();
    // Setting the bar to the present top row, as ShowSizeWindow does, ends here without filling
    // the rows a second time.
    if (v == SizeWindow.Top) return;
    ReadRows();
    // The bar's range goes up to the number of entries, so the value is cut to the last full page:
    // with 14 entries, 12 becomes 4. A list shorter than ten rows gives 0.
    SizeWindow.Top = std::max(0, std::min(v, Count() - Rows));
    FillRows();
}

namespace {

// The scroll bar over the list, the rows filled, and the window shown with
// its right edge `shift` pixels right of the plan's, at the tool windows' top.
void ShowSizeWindow(ColumnSizeWindow& w, int shift) {
    // The range is set before the value, so that the value falls inside it.
    w.VScroll1.SetMin(0);
    w.VScroll1.SetMax(Count());
    // Below ten rows the list needs no scroll bar.
    w.VScroll1.SetVisible(Count() >= Rows);
    if (Count() > Rows) w.VScroll1.SetValue(SizeWindow.Top);
    w.FillRows();
    if (ZovMain* main = MainWindow()) {
        w.Show(gui::vbModeless, main);
        // Show and Move work in twips while the plan's position is in pixels, hence the
        // conversion. The window's own width is taken off to bring its right edge to the plan's,
        // so the width has to be final by now.
        w.Move(main->Left() + gui::PixelsToTwips(main->SCR.Left() + main->SCR.Width() + shift) - w.Width(),
               MemberTool.ToolWindowTop);
    }
    ToolWindows.Kold = 2;
}

}  // namespace

// Opens the window on a column. The state is complete before the window is made, as its handlers
// and FillRows read it. An invalid column or an empty line returns without opening a window.
void ColumnRebarTable(std::int32_t column) {
    SizeWindow.PanelMode = false;
    SizeWindow.RequestedMember = column;
    if (column < 1 || column > 15001) return;
    SizeWindow.List = ColumnLineList(column);
    if (SizeWindow.List.empty()) return;
    const auto at = std::find(SizeWindow.List.begin(), SizeWindow.List.end(), column);
    // A column missing from its own line list is treated as the first entry.
    const int p = at == SizeWindow.List.end() ? 0 : static_cast<int>(at - SizeWindow.List.begin());
    const ColumnLineView view = ColumnLineWindowRows(p, Count());
    SizeWindow.Top = view.Offset;
    SizeWindow.Row = view.CurrentRow;
    SizeWindow.Box = 1;
    SizeWindow.HoverRebar = SizeWindow.SourceRow = -1;
    // Cleared again when the window unloads.
    MainState.KoldHiddenBySheet = 1;
    MainEvents.ColumnEditReturn = 0;
    ColumnSizeWindow& w = Window.Make();
    w.Load();
    const std::int32_t type = ColumnSectionType(column);
    // Polygon sections have no size boxes: a narrow window of 5220 twips.
    w.SetWidth(type >= 3 ? 5220 : 9375);
    // On a screen much wider than the window its strip does not slide it away.
    if (w.Width() / gui::TwipsPerPixelX() + 1024 < MainState.ScreenWidthPx) w.LeftForm1.SetRightMoveOps(false);
    // Captions, widths and visibility are set at each opening, because the same window class also
    // serves the panels.
    w.LeftForm1.SetCaption(common::LangText("Kolon boyutlari duzenleme", "Increase column size     "));
    w.LABEL[6].SetCaption(common::LangText("KOLON", "COLUMN"));
    // A short line: the header runs down beside its rows.
    if (Count() < 10) w.LABEL[6].SetHeight((Count() * 24 + 30) * SheetHost.ScreenScale);
    // A polygon section has neither size boxes nor size keys here, and its bars are not arranged
    // from this window.
    w.Command1.SetEnabled(type < 3);
    w.Frame2.SetVisible(type < 3);
    w.Frame1.SetVisible(type < 3);
    w.LABEL[0].SetVisible(type < 3);
    w.LABEL[0].SetCaption(type == 2 ? "    R     cm" : "    Bx    cm");
    w.LABEL[2].SetVisible(type == 1);
    ShowSizeWindow(w, 0);
    // Bit value 1 of the strip locks: the column line window's strip stays put.
    if ((StripLockFlags() & 1) != 0) w.LeftForm1.SetMoveLockOps(true);
    // Done after the window is shown, since a hidden box cannot take the focus. The box's focus
    // handler then records the row for the size keys.
    if (type < 3 && w.Visible() && w.tex1[SizeWindow.Row].Visible()) w.tex1[SizeWindow.Row].SetFocus();
}

// Opens the window on the panel list, which has to be filled beforehand: the top row, cursor row
// and current panel are taken over from it. Fewer than two panels open nothing.
void PanelRebarTable() {
    const PanelListState& p = PanelList;
    if (p.PanelRowCount < 2) return;
    SizeWindow.PanelMode = true;
    // Left empty so that no column of an earlier opening remains in the list.
    SizeWindow.List.clear();
    SizeWindow.RequestedMember = p.CurrentPanel;
    SizeWindow.Top = p.PanelTopRow;
    SizeWindow.Row = p.PanelCursorRow;
    SizeWindow.Box = 1;
    SizeWindow.HoverRebar = SizeWindow.SourceRow = -1;
    MainEvents.ColumnEditReturn = 0;
    ColumnSizeWindow& w = Window.Make();
    w.Load();
    w.LeftForm1.SetCaption(common::LangText("Panel donati duzenleme", "edit panel rebars"));
    w.LABEL[6].SetCaption("PANEL");
    w.LABEL[6].SetTag("PANEL");
    w.Command1.SetEnabled(true);
    w.Frame1.SetVisible(false);
    w.Frame2.SetVisible(false);
    w.LABEL[0].SetVisible(false);
    w.LABEL[2].SetVisible(false);
    // Only the part left of the size boxes, ending at the scroll bar.
    w.SetWidth(gui::PixelsToTwips(BoxLeft) + 60);
    // A short list: the header runs down beside its rows, no scroll bar.
    if (p.PanelRowCount < 10) w.LABEL[6].SetHeight((p.PanelRowCount * 24 + 30) * SheetHost.ScreenScale);
    // On a screen much wider than the window its strip does not slide it away.
    if (w.Width() / gui::TwipsPerPixelX() + 1024 < MainState.ScreenWidthPx) w.LeftForm1.SetRightMoveOps(false);
    ShowSizeWindow(w, 3);
    w.VScroll1.SetVisible(p.PanelRowCount >= 10);
    // Against the screen's bottom, or at the tool windows' top.
    if (ZovMain* main = MainWindow())
        w.SetTop(model::NamedSettingWhole("ToolWindowsLow") != 0
                     ? gui::PixelsToTwips(MainState.ScreenHeightPx) + main->Top() - w.Height()
                     : MemberTool.ToolWindowTop);
    // Bit value 1 of the strip locks holds the panel list's strip as well.
    if ((StripLockFlags() & 1) != 0) w.LeftForm1.SetMoveLockOps(true);
}

// Can be null, so callers test it first, as the bar text's mouse move handler does.
ColumnSizeWindow* CurrentColumnSizeWindow() { return Window.window; }

// Loads the window without showing it and leaves SizeWindow as it is; the rows are not filled
// here.
ColumnSizeWindow& LoadedColumnSizeWindow() {
    ColumnSizeWindow& w = Window.Make();
    if (!w.Loaded()) w.Load();
    return w;
}

void CloseColumnSizeWindow() { Window.Close(); }

}  // namespace virmon
