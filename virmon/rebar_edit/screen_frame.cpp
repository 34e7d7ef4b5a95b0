/*
 * Draws the titled boxes of bar items, the bar choice panel and its grid onto a picture, and
 * answers which item or cell lies under a point. Drawing and hit testing share RebarScreen: each
 * drawn item or cell stores its rectangle there, and the lookups, hover frames and grid clicks
 * read those rectangles back, not the pixels. Group boxes are written first and append their
 * items, then DrawRebarScreen appends the panel's items, erases the last grid and draws a new one
 * if mode and width allow. A grid click changes only the choice values in RebarScreen, so the
 * caller has to draw again to show it.
 */
#include "virmon/rebar_edit/screen_frame.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/bar_area.h"
#include "model/results/records.h"
#include "virmon/design/beam_design.h"

namespace virmon {

RebarScreenState RebarScreen;

namespace {

constexpr gui::Color GridHighlight = gui::RGB(175, 226, 239);
constexpr gui::Color GridOutline = gui::RGB(73, 187, 216);
constexpr gui::Color CurrentFill = gui::RGB(0, 103, 147);
constexpr gui::Color ShortFill = gui::RGB(255, 224, 192);
constexpr gui::Color ZeroFill = gui::RGB(255, 174, 201);
constexpr gui::Color PanelTitleRed = gui::RGB(231, 10, 10);

gui::Color Palette(int n) { return gui::QBColor(n); }

// Text with its cell's top-left at (x, y), drawn over what lies there.
void TextAt(gui::Picture& p, double x, double y, std::string_view text, gui::Color colour) {
    p.SetForeColor(colour);
    p.SetFontTransparent(true);
    p.SetCurrentX(x);
    p.SetCurrentY(y);
    p.PrintInline(text);
}

void SetFont(gui::Picture& p, const char* name, double size, bool bold) {
    p.SetFontName(name);
    p.SetFontSize(size);
    p.SetFontBold(bold);
}

void ReportFont(gui::Picture& p, double size) { SetFont(p, "Courier ZOV", size, true); }

double ReportFontSize() { return MainState.PixelScale == 1.0f ? 10 : 8; }

// Centres the title by counting 4 pixels to each side per character, but keeps it at least 10
// pixels inside the box. With x = 0 and centre 87.5, a title of 10 characters starts at 48, and
// one of 20 would start at 8 and is moved to 10.
std::int32_t TitleLeft(double x, double centre, std::string_view title) {
    const double t = rt::RoundEven(x + centre - 4.0 * static_cast<double>(title.size()));
    return static_cast<std::int32_t>(std::max(t, x + 10));
}

// Plain decimal text of a number without a leading blank.
std::string Plain(double v) { return rt::Trim(rt::Str(v)); }

// The bottom and right edges are drawn last, so bottomRight wins where they meet the other two.
// Light above and dark below looks raised; swapping the two colours makes the same box look
// sunken.
void Frame(gui::Picture& p, double l, double t, double r, double b, gui::Color topLeft, gui::Color bottomRight) {
    p.Line(l, t, r, t, topLeft);
    p.Line(l, t, l, b, topLeft);
    p.Line(l, b, r + 1, b, bottomRight);
    p.Line(r, t, r, b, bottomRight);
}

// Item text: one line, or head and tail split at "^" (the tail of a
// bar group item compares its provided and required area).
void DrawItemText(gui::Picture& p, const RebarItem& item, bool compareTail, int topOffset) {
    const auto cut = item.Text.find('^');
    if (cut == std::string::npos) {
        TextAt(p, item.Left + 5, item.Top + topOffset, item.Text, Palette(1));
        return;
    }
    TextAt(p, item.Left + 5, item.Top - 1, std::string_view(item.Text).substr(0, cut), Palette(1));
    std::string tail = item.Text.substr(cut + 1);
    gui::Color colour = Palette(1);
    if (compareTail) {
        std::string shown;
        if (ItemTailShort(tail, shown)) {
            tail = shown;
            colour = Palette(4);
        }
        // Tested after the area comparison, so the marker's green replaces the red of a short
        // tail, while the "<" put in by ItemTailShort stays.
        if (tail.find(TransferBarMarker) != std::string::npos) colour = Palette(2);
    }
    TextAt(p, item.Left + 5, item.Top + 11, tail, colour);
}

// Bar library column for the member kind: kinds 1 to 3 have their own, larger kinds share column
// 4, and 0 or less falls back to 1.
std::int32_t BarColumn() {
    const std::int32_t k = MainState.CurrentMemberKind;
    return k > 3 ? 4 : std::max(k, 1);
}

// The surrounding colour put back over the last grid.
void EraseGrid(gui::Picture& p) {
    GridBox& g = RebarScreen.ChoiceGridBox;
    if (g.Left > 0) {
        const gui::Color c = p.Point(g.Left - 1, g.Top - 1);
        p.Line(g.Left, g.Top, g.Right, g.Bottom, c == -1 ? gui::vbButtonFace : c, gui::BoxMode::Filled);
        g = GridBox{};
    }
    RebarScreen.ChoiceGridCellCount = 0;
}

// The defaults hold for member kinds that LayoutFor doesn't name. Drawn turns false when there is
// no room for a single column.
struct GridLayout {
    double Left = 0, Top = 0;
    std::int32_t Columns = 5, Rows = 6;
    bool Drawn = true;
};

bool CurrentBeamIsPanel() { return CurrentBeamRecordIsPanel(); }

// The bar table row a grid starts from when no least diameter is given.
std::int32_t DefaultBarRow(std::int32_t c) {
    const std::int32_t row = rt::CInt(model::BarLibraries.BarGroupFrom8[c]);
    // A library row outside 1 to 13 falls back to the first row, so the table lookup stays within
    // the rows the grid uses.
    return row >= 1 && row <= 13 ? row : 1;
}

// Columns that fit right of a list or a fixed left edge.
void FitColumns(GridLayout& g) {
    const double a = MainState.ScreenWidthPx - 5 - g.Left;
    if (a < 78) {
        g.Drawn = false;
        return;
    }
    // One 40-pixel share is given up for the row labels, and 8 columns is the limit. At a width of
    // 1024 with Left at 705, 314 pixels remain: 7 shares, so 6 columns.
    g.Columns = std::min<std::int32_t>(static_cast<std::int32_t>(std::floor(a / 40)) - 1, 8);
    if (g.Columns < 1) g.Drawn = false;
}

// Chooses place and size by member kind. Fixed layouts grow from 5 to 8 columns on screens wider
// than 1200 pixels; the layouts beside the list get their columns from FitColumns. DrawGrid may
// still cut both columns and rows.
GridLayout LayoutFor(const RebarWindow& window, double x, double y) {
    GridLayout g;
    g.Left = x + 215;
    g.Top = y;
    const bool wide = MainState.ScreenWidthPx > 1200;
    const std::int32_t kind = MainState.CurrentMemberKind;
    const std::int32_t member = MainState.CurrentMemberNumber;
    auto wideColumns = [&] {
        if (wide) g.Columns = 8;
    };
    if (kind == 1) {
        g.Left = 850;
        wideColumns();
        g.Rows = RebarScreen.SlabRibbed == 1 ? 6 : 13;
    } else if (kind == 2 && CurrentBeamIsPanel()) {
        g.Left = window.ListRight >= 0 ? window.ListRight + 5 : 560;
        g.Top = 50;
        FitColumns(g);
    } else if (kind == 2 && member <= model::Model.BeamCount) {
        wideColumns();
        g.Rows = 10;
    } else if (kind == 2) {
        wideColumns();
        g.Rows = 12;
    } else if (kind == 3) {
        g.Left = window.ListRight >= 0 ? window.ListRight + 5 : 700;
        g.Top = 50;
        FitColumns(g);
    } else if (kind == 7 || kind == 10) {
        wideColumns();
        g.Rows = 12;
    } else if (kind == 8 || kind == 9) {
        g.Left = x + 295;
        wideColumns();
        g.Rows = 5;
    }
    return g;
}

// Relies on EraseGrid having set ChoiceGridCellCount to 0, because the cells are numbered by
// counting up from it. Each early return therefore leaves a grid without clickable cells.
void DrawGrid(gui::Picture& p, const RebarWindow& window, double x, double y) {
    RebarScreenState& s = RebarScreen;
    const auto start = std::chrono::steady_clock::now();
    model::BarLibraryState& bars = model::BarLibraries;
    std::int32_t c = BarColumn();
    if (MainState.CurrentMemberKind == 2 && CurrentBeamIsPanel()) c = 3;
    // The default is written back into the shared state, so it also serves later drawings until a
    // screen sets another least diameter. This happens even if the grid is then not drawn.
    if (s.MinDiameter < 8) {
        const std::int32_t row = DefaultBarRow(c);
        s.MinDiameter = bars.BarTable[c][row];
    }
    GridLayout g = LayoutFor(window, x, y);
    if (!g.Drawn || s.ChoiceMode == 2) return;
    const std::int32_t count = std::clamp<std::int32_t>(bars.BarGroupCount[c], 0, 13);

    SetFont(p, "Courier ZOV", 8, true);
    p.SetForeColor(Palette(1));
    // (gx, gy) is the top left corner of the first cell; the 38 pixels to its left hold the row
    // labels and the 18 above it the diameter headings.
    const double gx = g.Left + 38, gy = g.Top + 18;

    // f becomes the row of the least diameter. The search stops at the current diameter, so if
    // that stands in an earlier row, f stays 1 and the grid starts at the top of the table. The
    // order of the two tests matters: when both diameters are equal, the row must be taken before
    // the break.
    std::int32_t f = 1;
    for (std::int32_t r = 1; r <= count; ++r) {
        if (bars.BarTable[c][r] == s.MinDiameter) f = r;
        if (bars.BarTable[c][r] == s.ChoiceDiameters[2]) break;
    }
    // No more columns than table rows left from f on; an empty bar group gives 0 here and ends in
    // the return below.
    std::int32_t columns = std::min(g.Columns, count - f + 1);
    std::int32_t rows = std::min(g.Rows, MaxGridLines);
    columns = std::min(columns, MaxGridLines);
    double right = g.Left + 41.0 * (columns + 1);
    const double bottom = g.Top + 21.0 * (rows + 1);
    // Columns are 41 pixels wide here, so a layout can still pass the screen edge. With Left 850,
    // 5 columns and a width of 1100, right would be 1096 against a limit of 1095; the grid drops
    // to 4 columns and ends at 1055.
    if (right > MainState.ScreenWidthPx - 5) {
        columns = static_cast<std::int32_t>(std::floor((MainState.ScreenWidthPx - 5 - g.Left) / 41)) - 1;
        right = g.Left + 41.0 * (columns + 1);
    }
    if (columns < 1) return;
    // Cells fit the cell table: the zero cell included.
    while (columns * rows + 1 > MaxGridCells && rows > 1) --rows;

    DrawEtchedBox(p, g.Left, g.Top, right, bottom);
    // Kept so that the next EraseGrid knows what to paint over.
    s.ChoiceGridBox = GridBox{static_cast<std::int32_t>(g.Left), static_cast<std::int32_t>(right),
                              static_cast<std::int32_t>(g.Top), static_cast<std::int32_t>(bottom)};
    s.HotItem = 0;
    s.ChoiceGridColumns = columns;

    for (std::int32_t i = 1; i <= columns; ++i) {
        s.ChoiceGridDiameters[i] = bars.BarTable[c][f + i - 1];
        if (s.ChoiceGridDiameters[i] == s.ChoiceDiameters[2]) {
            p.Line(gx + 41 * i - 43, gy - 15, gx + 41 * i - 2, gy - 3, GridHighlight, gui::BoxMode::Filled);
            p.Line(gx + 41 * i - 43, gy - 15, gx + 41 * i - 2, gy + 21 * rows - 2, GridOutline, gui::BoxMode::Box);
        }
        TextAt(p, gx + 41 * i - 33, gy - 15, DiameterMark + Plain(s.ChoiceGridDiameters[i]), Palette(1));
    }

    // Puts the current value near the middle row. With 12 rows m is 7, so a current count of 10
    // gives rows 4 to 15 with 10 in row 7; values up to m start the grid at 1. In count mode the
    // start is then raised to MinBarCount.
    const std::int32_t m = rows / 2 + 1;
    const double current = s.ChoiceCounts[2];
    double s0 = current > m ? rt::RoundEven(current - m + 1) : 1;
    if (s.ChoiceMode == 0 && s.MinBarCount > 0 && s0 < s.MinBarCount) s0 = s.MinBarCount;
    for (std::int32_t j = 1; j <= rows; ++j) {
        s.ChoiceGridValues[j] = static_cast<float>(s0 + j - 1);
        if (s.ChoiceGridValues[j] == s.ChoiceCounts[2]) {
            p.Line(gx - 35, gy + 21 * j - 23, gx - 3, gy + 21 * j - 2, GridHighlight, gui::BoxMode::Filled);
            p.Line(gx - 36, gy + 21 * j - 23, gx + 41 * columns - 2, gy + 21 * j - 2, GridOutline,
                   gui::BoxMode::Box);
        }
        TextAt(p, gx - 30, gy + 21 * j - 19, Plain(s.ChoiceGridValues[j]), Palette(1));
    }

    SetFont(p, "Arial", 8, true);
    s.ChoiceGridRows = rows;
    for (std::int32_t i = 1; i <= columns; ++i) {
        for (std::int32_t j = 1; j <= rows; ++j) {
            // Cells are numbered down each column first; GridCellColumn and GridCellRow undo
            // exactly this order, so the two loops can't be swapped alone.
            const std::int32_t k = ++s.ChoiceGridCellCount;
            GridCell& cell = s.ChoiceGridCell[k];
            cell.Left = static_cast<std::int32_t>(gx + 41 * i - 41);
            cell.Top = static_cast<std::int32_t>(gy + 21 * j - 21);
            // Cells of 37 by 17 on a pitch of 41 by 21 leave a gap in which the hover outline fits
            // without touching the neighbouring cell.
            cell.Right = cell.Left + 37;
            cell.Bottom = cell.Top + 17;
            const double d = s.ChoiceGridDiameters[i], v = s.ChoiceGridValues[j];
            // d is in mm and the result in cm². In the spacing form d * d / 127.3 is the area of
            // one bar and 100 / v the number of bars per metre: 12 mm at 20 cm gives about 5.66
            // cm² per metre.
            const double a = s.ChoiceMode == 0 ? BarArea(v, d) : d * d / 127.3 * 100 / v;
            const std::string text = a < 100 ? common::FormatNum(a, "##0.0#") : common::FormatNum(a, "###0.0");
            // A spacing above the maximum is shaded even if its area is sufficient. This test goes
            // before isCurrent, so a current choice that falls short gets the short colours; the
            // highlighted heading and row label still show where it is.
            const bool isShort = (s.ChoiceMode == 1 && v > s.MaxChoiceSpacing) || a < s.ChoiceNeed;
            const bool isCurrent = d == s.ChoiceDiameters[2] && v == s.ChoiceCounts[2];
            if (isShort) {
                p.Line(cell.Left, cell.Top, cell.Right, cell.Bottom, ShortFill, gui::BoxMode::Filled);
                DrawRaised(p, cell.Left, cell.Top, cell.Right, cell.Bottom);
                TextAt(p, cell.Left + 4, cell.Top + 2, text, Palette(4));
            } else if (isCurrent) {
                p.Line(cell.Left, cell.Top, cell.Right, cell.Bottom, CurrentFill, gui::BoxMode::Filled);
                Frame(p, cell.Left, cell.Top, cell.Right, cell.Bottom, Palette(0), Palette(15));
                TextAt(p, cell.Left + 4, cell.Top + 2, text, Palette(15));
            } else {
                DrawRaised(p, cell.Left, cell.Top, cell.Right, cell.Bottom);
                TextAt(p, cell.Left + 4, cell.Top + 2, text, Palette(1));
            }
        }
    }
    // Added after all ordinary cells, since IsZeroCell recognises it by being the last number. It
    // sits in the corner between the headings and the row labels.
    if (s.MinBarCount == 0) {
        const std::int32_t k = ++s.ChoiceGridCellCount;
        GridCell& cell = s.ChoiceGridCell[k];
        cell = GridCell{static_cast<std::int32_t>(gx - 35), static_cast<std::int32_t>(gy - 15),
                        static_cast<std::int32_t>(gx - 3), static_cast<std::int32_t>(gy - 2)};
        p.Line(cell.Left, cell.Top, cell.Right, cell.Bottom, ZeroFill, gui::BoxMode::Filled);
        DrawRaised(p, cell.Left, cell.Top, cell.Right, cell.Bottom);
        TextAt(p, cell.Left + 2, cell.Top, std::string("0 ") + ZeroCellMark + " 0", Palette(1));
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    s.LastGridSeconds = took;
    // A drawing slower than 0.8 seconds switches the grid off for later calls, as DrawRebarScreen
    // skips it in modes below 2. The grid just drawn stays usable.
    if (MainEvents.BeamToolRequestTime == 0 && took > 0.8) s.RebarToolMode = 1;
}

}  // namespace

void DrawEtchedBox(gui::Picture& p, double l, double t, double r, double b) {
    p.Line(l, t, r, b, gui::vbButtonFace, gui::BoxMode::Filled);
    Frame(p, l, t, r, b, gui::vbButtonShadow, gui::vb3DHighlight);
    Frame(p, l + 2, t + 2, r - 2, b - 2, gui::vb3DHighlight, gui::vbButtonShadow);
}

void DrawRaised(gui::Picture& p, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
    Frame(p, l, t, r, b, gui::vb3DHighlight, gui::vbButtonShadow);
}

void DrawPressed(gui::Picture& p, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
    Frame(p, l, t, r, b, gui::vbButtonShadow, gui::vb3DHighlight);
}

// Text printed again at the same place covers the old characters instead of mixing with them.
// Transparency is switched back on afterwards.
void PrintOpaqueText(gui::Picture& p, double x, double y, std::string_view text, int colour) {
    p.SetFontTransparent(false);
    p.SetForeColor(Palette(colour));
    p.SetCurrentX(x);
    p.SetCurrentY(y);
    p.PrintInline(text);
    p.SetFontTransparent(true);
}

void PrintToolNote(gui::Picture& p, std::string_view text, double x, double y, int colour) {
    SetFont(p, "Arial", 8, true);
    TextAt(p, x, y - 8, text, Palette(colour));
}

// For "As=4.52>5.10" the provided area is read from behind "As=" up to the sign and the required
// one after it; 4.52 is less, so shown becomes "As=4.52<5.10". On false, shown is the unchanged
// tail. The 0.001 keeps nearly equal areas from counting as short.
bool ItemTailShort(std::string_view tail, std::string& shown) {
    shown = std::string(tail);
    const auto gt = tail.find('>');
    if (gt == std::string_view::npos || gt < 3) return false;
    const double provided = common::ValDot(tail.substr(3, gt - 3));
    const double required = common::ValDot(tail.substr(gt + 1));
    if (!(provided + 0.001 < required)) return false;
    shown[gt] = '<';
    return true;
}

std::string AreaSummaryText(double provided, double required, gui::Color& colour) {
    const std::string p = common::FieldNum(provided, 6, 2), r = common::FieldNum(required, 6, 2);
    // Up to half a percent below the requirement still counts as sufficient. For a required 10, a
    // provided 9.96 gives "=~" in blue, 9.90 gives "<" in red, and 10 or more gives ">" in blue.
    if (provided >= 0.995 * required) {
        colour = AreaLineBlue;
        return SumMark + std::string("As=") + p + (provided < required ? "=~As=" : ">As=") + r;
    }
    colour = Palette(4);
    return SumMark + std::string("As=") + p + "<As=" + r;
}

void WriteRebarLabels(const RebarWindow& window, std::string_view title, double x, double y, std::int32_t rows,
                      double provided, double required) {
    // Without a surface the item count isn't advanced either, so the texts the caller wrote keep
    // no item numbers.
    if (!window.Surface) return;
    gui::Picture& p = *window.Surface;
    RebarScreenState& s = RebarScreen;
    const std::int32_t kind = MainState.CurrentMemberKind;
    SetFont(p, "Tahoma", 7, true);
    // Room for the items plus one more slot of 28 pixels, which holds the summary line. Three rows
    // make a box of 137 pixels, with items down to y + 102 and the summary at y + 120. The count
    // tested for slabs is the one before this group is added.
    double b = y + 25 + 28.0 * (rows + 1) + s.GroupBoxExtra;
    if (kind == 1 && s.RebarItemCount > 17) b = rt::RoundEven(y + 25 + 28.0 * rows + s.GroupBoxExtra);
    const std::int32_t titleLeft = TitleLeft(x, 87.5, title);
    DrawEtchedBox(p, x, y, x + 175, b);
    s.HotItem = 0;
    p.Line(x + 3, y + 3, x + 171, y + 15, Palette(1), gui::BoxMode::Filled);
    TextAt(p, titleLeft, y + 4, title, Palette(15));
    ReportFont(p, ReportFontSize());

    // Special cases are recognised by the title text, so a title changed in a calling screen has
    // to be changed here as well.
    const auto has = [&](std::string_view t, std::string_view e) {
        return title.find(common::LangText(t, e)) != std::string_view::npos;
    };
    std::int32_t n = rows;
    // The additional item takes the slot of the summary line, which this title doesn't print.
    if (kind == 7 && has("GOVDE/HATIL", "WEB/TIE")) ++n;
    for (std::int32_t i = 1; i <= n; ++i) {
        if (s.RebarItemCount >= MaxRebarItems) break;
        const std::int32_t k = ++s.RebarItemCount;
        RebarItem& item = s.RebarItemList[k];
        // An empty item still uses up its number and its place, so the items after it keep theirs.
        // Edges of 0 remove a rectangle left from an earlier screen that could otherwise be hit.
        if (item.Text.empty()) {
            item.Left = item.Top = item.Right = item.Bottom = 0;
            continue;
        }
        item.Left = static_cast<std::int32_t>(x + 10);
        item.Top = static_cast<std::int32_t>(y + 20 + 28 * (i - 1));
        item.Right = static_cast<std::int32_t>(x + 165);
        item.Bottom = static_cast<std::int32_t>(y + 46 + 28 * (i - 1));
        DrawRaised(p, item.Left, item.Top, item.Right, item.Bottom);
        DrawItemText(p, item, true, 2);
    }
    if ((has("PANEL BASLIK DONATISI", "END ZONE REBAR") && kind == 2) ||
        (has("ETRIYE/DAGITMA", "STIRRUP/TEMPARATURE") && kind == 1) ||
        (has("GOVDE/HATIL", "WEB/TIE") && kind == 7))
        return;
    gui::Color colour = 0;
    const std::string line = AreaSummaryText(provided, required, colour);
    TextAt(p, x + 5, y + 36 + 28.0 * n, line, colour);
}

// Depends on the current beam having been loaded into work buffer 0 beforehand.
bool CurrentBeamRecordIsPanel() { return model::WorkBuffers.Beam[0].Get(model::BeamRecord::PanelRecord) > 0; }

std::string CurrentChoiceText() {
    const RebarScreenState& s = RebarScreen;
    const std::string area = common::FieldNum(s.ChoiceAreas[2], 6, 2);
    const std::string dia = DiameterMark + Plain(s.ChoiceDiameters[2]);
    // A middle-zone spacing decides for the stirrup form before ChoiceMode is looked at. Two legs
    // of 8 mm with spacings 20 and 10 end in 8/20/10; without an end spacing the last part is left
    // out.
    if (s.ChoiceSpacing != 0) {
        std::string t = common::LangText("Etriye:", "Stirr.:") + rt::Str(s.ChoiceCounts[2]) + dia + "/" +
                        Plain(s.ChoiceSpacing);
        if (s.ChoiceEndSpacing > 0) t += "/" + Plain(s.ChoiceEndSpacing);
        return t;
    }
    // The sign is dropped here, so a negative count is shown as its amount.
    if (s.ChoiceMode == 0) return rt::Str(std::fabs(s.ChoiceCounts[2])) + dia + "    As=" + area;
    return dia + "/" + rt::Str(s.ChoiceCounts[2]) + "    As=" + area;
}

// Narrow windows get the panel at the left edge and further down, others at the top and to the
// right. Both functions must test the same width, or the panel would mix the two places.
double RebarPanelLeft() { return MainState.ScreenWidthPx < 791 ? 3 : 550; }
double RebarPanelTop() { return MainState.ScreenWidthPx < 791 ? 310 : 3; }

namespace {

void AddPanelItem(double left, double top, double width, std::string text) {
    RebarScreenState& s = RebarScreen;
    // When the list is full the item is dropped silently, so the panel shows fewer items and the
    // table isn't overrun.
    if (s.RebarItemCount >= MaxRebarItems) return;
    RebarItem& item = s.RebarItemList[++s.RebarItemCount];
    item.Left = static_cast<std::int32_t>(left);
    item.Top = static_cast<std::int32_t>(top);
    item.Right = static_cast<std::int32_t>(left + width);
    item.Bottom = static_cast<std::int32_t>(top + 17);
    item.Text = std::move(text);
}

}  // namespace

void DrawRebarScreen(const RebarWindow& window, std::string_view title, double x, double y) {
    if (!window.Surface) return;
    gui::Picture& p = *window.Surface;
    RebarScreenState& s = RebarScreen;
    SetFont(p, "Tahoma", 7, true);
    DrawEtchedBox(p, x, y, x + 210, y + 95);
    s.HotItem = 0;
    p.Line(x + 3, y + 3, x + 206, y + 15, PanelTitleRed, gui::BoxMode::Filled);
    TextAt(p, TitleLeft(x, 105, title), y + 4, title, Palette(15));
    ReportFont(p, ReportFontSize());

    const auto& d = s.ChoiceDiameters;
    const auto& c = s.ChoiceCounts;
    const std::string dia1 = DiameterMark + Plain(d[1]), dia3 = DiameterMark + Plain(d[3]);
    // The order of adding fixes the item numbers: after PanelItemCount come the two smaller
    // values, then the two larger ones. Count mode puts the count before the diameter, the spacing
    // modes put it after.
    if (s.ChoiceMode == 0) {
        AddPanelItem(x + 10, y + 20, 40, Plain(c[1]));
        AddPanelItem(x + 60, y + 20, 40, dia1);
        AddPanelItem(x + 10, y + 60, 40, Plain(c[3]));
        AddPanelItem(x + 60, y + 60, 40, dia3);
    } else {
        AddPanelItem(x + 10, y + 20, 40, dia1);
        AddPanelItem(x + 60, y + 20, 40, "/" + Plain(c[1]));
        AddPanelItem(x + 10, y + 60, 40, dia3);
        AddPanelItem(x + 60, y + 60, 40, "/" + Plain(c[3]));
    }
    const double limit = rt::RoundEven(s.EndZoneLimit);
    const double maxSpacing = rt::RoundEven(BeamDesign.Options.MaxStirrupSpacing);
    if (s.ChoiceSpacing > 0) {
        // The smaller step stops at the end-zone limit and the larger one at the maximum spacing.
        // With a limit of 10, a spacing of 20 offers 19, and a spacing of 10 offers 10 again.
        AddPanelItem(x + 110, y + 20, 37, Plain(std::max(s.ChoiceSpacing - 1, limit)));
        AddPanelItem(x + 110, y + 60, 37, Plain(s.ChoiceSpacing + 1 > maxSpacing ? maxSpacing : s.ChoiceSpacing + 1));
        AddPanelItem(x + 150, y + 20, 37, Plain(s.ChoiceEndSpacing == 0 ? 0 : s.ChoiceEndSpacing - 1));
        double next = s.ChoiceEndSpacing + 1;
        // An end spacing below the limit, 0 for none included, goes straight to the limit: from 0
        // with a limit of 8 the item offers 8, not 1.
        if (s.ChoiceEndSpacing < s.EndZoneLimit) next = limit;
        else if (s.ChoiceEndSpacing > maxSpacing) next = maxSpacing;
        AddPanelItem(x + 150, y + 60, 37, Plain(next));
    }
    if (s.ChoiceMode == 2) {
        AddPanelItem(x + 110, y + 20, 37, "/" + Plain(std::max(s.ChoiceEndSpacing - 1, 0.0)));
        AddPanelItem(x + 110, y + 60, 37, "/" + Plain(s.ChoiceEndSpacing + 1));
    }

    // The strip with the current choice fills the space between the smaller items, which end at y
    // + 37, and the larger ones, which begin at y + 60.
    p.Line(x + 5, y + 40, x + 205, y + 56, CurrentFill, gui::BoxMode::Filled);
    TextAt(p, x + 10, y + 41, CurrentChoiceText(), Palette(15));

    // Draws only the panel's own items; those up to PanelItemCount were drawn with their group
    // boxes.
    for (std::int32_t k = s.PanelItemCount + 1; k <= s.RebarItemCount; ++k) {
        const RebarItem& item = s.RebarItemList[k];
        DrawRaised(p, item.Left, item.Top, item.Right, item.Bottom);
        DrawItemText(p, item, false, 1);
    }
    SetFont(p, "Tahoma", 7, false);
    TextAt(p, x + 10, y + 80, s.ChoiceNote, Palette(4));

    // Erasing comes before the checks, so a choice that shows no grid also loses the old picture
    // and its cells.
    EraseGrid(p);
    if (s.ChoiceSpacing > 0 || s.RebarToolMode < 2 || MainState.ScreenWidthPx < 860) return;
    DrawGrid(p, window, x, y);
}

// With 12 rows, cell 14 is column 2, row 2. Taking at least 1 row avoids a division by zero before
// a grid has been drawn. The zero cell has no meaningful column or row, so test IsZeroCell first.
std::int32_t GridCellColumn(std::int32_t cell) {
    const std::int32_t rows = std::max(RebarScreen.ChoiceGridRows, 1);
    return (cell - 1) / rows + 1;
}

std::int32_t GridCellRow(std::int32_t cell) {
    const std::int32_t rows = std::max(RebarScreen.ChoiceGridRows, 1);
    return (cell - 1) % rows + 1;
}

bool IsZeroCell(std::int32_t cell) {
    return RebarScreen.MinBarCount == 0 && cell == RebarScreen.ChoiceGridCellCount && cell > 0;
}

bool TakeGridCell(std::int32_t cell) {
    RebarScreenState& s = RebarScreen;
    if (cell < 1 || cell > s.ChoiceGridCellCount) return false;
    // Must precede the column arithmetic: in a grid of 5 columns by 12 rows the zero cell is
    // number 61, which would count as row 1 of a sixth column that was not filled.
    if (IsZeroCell(cell)) {
        s.ChoiceCounts[2] = 0;
        s.ChoiceDiameters[2] = 0;
        return true;
    }
    const std::int32_t column = GridCellColumn(cell), row = GridCellRow(cell);
    if (column > MaxGridLines || row > MaxGridLines) return false;
    s.ChoiceCounts[2] = s.ChoiceGridValues[row];
    s.ChoiceDiameters[2] = s.ChoiceGridDiameters[column];
    return true;
}

namespace {

template <class R>
bool Inside(const R& r, double x, double y) {
    return x > r.Left && x < r.Right && y > r.Top && y < r.Bottom;
}

template <class R>
void Outline(gui::Picture& p, const R& r, gui::Color c) {
    p.Line(r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1, c, gui::BoxMode::Box);
}

}  // namespace

// The lowest number wins where rectangles overlap, so a group item goes before a panel item. The
// limit by MaxRebarItems protects the table, as the screens set the count themselves.
std::int32_t RebarItemAt(double x, double y) {
    const RebarScreenState& s = RebarScreen;
    for (std::int32_t k = 1; k <= std::min(s.RebarItemCount, MaxRebarItems); ++k)
        if (Inside(s.RebarItemList[k], x, y)) return k;
    return 0;
}

std::int32_t GridCellAt(double x, double y) {
    const RebarScreenState& s = RebarScreen;
    for (std::int32_t k = 1; k <= std::min(s.ChoiceGridCellCount, MaxGridCells); ++k)
        if (Inside(s.ChoiceGridCell[k], x, y)) return k;
    return 0;
}

void TrackRebarHover(gui::Picture& p, double x, double y) {
    RebarScreenState& s = RebarScreen;
    const std::int32_t item = RebarItemAt(x, y);
    // An item hides any cell below it, so at most one of the two is hot.
    const std::int32_t cell = item == 0 ? GridCellAt(x, y) : 0;
    if (item != s.HotItem) {
        // The old number is checked against the present count because the list may have become
        // shorter since the last mouse move.
        if (s.HotItem >= 1 && s.HotItem <= s.RebarItemCount) Outline(p, s.RebarItemList[s.HotItem], gui::vbButtonFace);
        if (item) Outline(p, s.RebarItemList[item], Palette(0));
        s.HotItem = item;
    }
    if (cell != s.HotCell) {
        if (s.HotCell >= 1 && s.HotCell <= s.ChoiceGridCellCount)
            Outline(p, s.ChoiceGridCell[s.HotCell], gui::vbButtonFace);
        if (cell) Outline(p, s.ChoiceGridCell[cell], Palette(0));
        s.HotCell = cell;
    }
}

}  // namespace virmon
