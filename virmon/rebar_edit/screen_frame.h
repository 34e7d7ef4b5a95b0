#pragma once
// The frame every reinforcement edit screen draws with: titled group boxes
// of clickable bar items with their area line (WriteRebarLabels), the bar
// choice panel of the picked item with its grid of diameters by counts or
// spacings (DrawRebarScreen), and a free note line (PrintToolNote). The tool
// windows hit-test the items and cells these leave in RebarScreen.
//
// Calling order of a screen: RebarItemCount := 0; for each group write the
// texts of items RebarItemCount + 1 ... into RebarItemList, then call
// WriteRebarLabels; PanelItemCount := RebarItemCount; when a group is
// picked, fill the bar choice (ChoiceDiameters, ChoiceCounts, ...), set
// RebarItemCount back to PanelItemCount and call DrawRebarScreen.
//
// Positions are pixels of the tool window, x right, y down.
// Tests reset the state with `RebarScreen = RebarScreenState{}`.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gui/colors.h"
#include "platform/rt/table.h"

namespace gui {
class Picture;
}

namespace virmon {

// One clickable item: a rectangle and its text, one line or two lines split
// by "^". An item whose four edges are 0 is never hit.
struct RebarItem {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    std::string Text;
};

struct GridCell {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct GridBox {
    std::int32_t Left = 0, Right = 0, Top = 0, Bottom = 0;  // a left of 0 or less: no grid
};

inline constexpr int MaxRebarItems = 100;
inline constexpr int MaxGridCells = 150;
inline constexpr int MaxGridLines = 20;

struct RebarScreenState {
    // ---- Clickable items: the group boxes' items, then the choice panel's ----
    rt::Table<RebarItem, 1, MaxRebarItems> RebarItemList;
    std::int32_t RebarItemCount = 0;
    std::int32_t PanelItemCount = 0;     // items 1..PanelItemCount belong to the group boxes
    std::int32_t HotItem = 0;            // item under the mouse, 0 none
    std::int32_t SelectedGroupItem = 0;  // group item whose bars are being chosen
    bool ShowsSlab = false;              // tool2 holds a slab's screen (cleared by any other screen)

    // ---- Bar choice grid; cells numbered column by column, the zero cell last ----
    rt::Table<GridCell, 1, MaxGridCells> ChoiceGridCell;
    std::int32_t ChoiceGridCellCount = 0;
    std::int32_t ChoiceGridRows = 0;
    std::int32_t ChoiceGridColumns = 0;
    rt::Table<float, 1, MaxGridLines> ChoiceGridDiameters;  // mm, per column
    rt::Table<float, 1, MaxGridLines> ChoiceGridValues;     // count or spacing (cm), per row
    std::int32_t HotCell = 0;
    GridBox ChoiceGridBox;

    // ---- The bar choice of the selected item: 1 smaller, 2 current, 3 larger ----
    rt::Table<float, 1, 3> ChoiceDiameters;
    rt::Table<float, 1, 3> ChoiceCounts;   // counts, or spacings (cm) in the spacing modes
    rt::Table<float, 1, 3> ChoiceAreas;    // 2: the current area (cm², or cm²/m for spacings)
    double ChoiceSpacing = 0;              // middle-zone stirrup spacing (cm); 0 no stirrup item
    double ChoiceEndSpacing = 0;           // end-zone stirrup spacing (cm); 0 none
    std::int32_t ChoiceMode = 0;           // 0 counts, 1 spacings, 2 spacings with a second spacing
    std::int32_t MinBarCount = 1;          // 0 adds the zero cell that empties the item
    std::string ChoiceTitle;
    float ChoiceNeed = 0;                  // grid cells below it are shaded
    float MinDiameter = 0;                 // below 8: the bar table's default row
    float MaxChoiceSpacing = 0;            // spacing mode 1: larger spacings are shaded
    std::string ChoiceNote;                // red note under the panel

    // ---- Set by each screen ----
    float GroupBoxExtra = 0;               // extra height of the group boxes
    float EndZoneLimit = 0;                // least end-zone stirrup spacing (cm)
    std::int32_t SlabRibbed = 0;           // 1 while the slab screen shows a ribbed slab
    std::int32_t ToolListActive = 0;       // 0: clicks on tool2's mesh list do nothing

    // ---- Tool window mode: 0 off, 1 on without the grid, 2 on with the grid ----
    std::uint8_t RebarToolMode = 2;
    double LastGridSeconds = 0;            // time the last grid drawing took
};

extern RebarScreenState RebarScreen;

// What DrawRebarScreen needs of the tool window it draws on: its surface
// and the right edge (pixels) of its list List1 while that is visible.
struct RebarWindow {
    gui::Picture* Surface = nullptr;
    std::int32_t ListRight = -1;  // -1: List1 hidden
};

// The blue of a sufficient area line.
inline constexpr gui::Color AreaLineBlue = gui::RGB(0, 112, 224);

// Signs of the report font in the item texts: the diameter (code 248), the
// summation (code 228), the zero cell's diameter (code 216), and the mark
// the slab screen appends to a group carrying wall transfer bars.
inline constexpr const char* DiameterMark = "\xF8";
inline constexpr const char* SumMark = "\xE4";
inline constexpr const char* ZeroCellMark = "\xD8";
inline constexpr std::string_view TransferBarMarker = " \xC4\xAC";

// True when the current beam record (work buffer 0) is a wall panel's beam.
bool CurrentBeamRecordIsPanel();

// The current line of the panel: count, diameter and area, or the spacing
// form, or the stirrup form.
std::string CurrentChoiceText();

// Free text on `surface` in "Arial" 8 bold, palette colour `colour`, its
// top at y - 8.
void PrintToolNote(gui::Picture& surface, std::string_view text, double x, double y, int colour);

// A free text with an opaque background at (x, y) in the surface's current
// font, palette colour `colour`.
void PrintOpaqueText(gui::Picture& surface, double x, double y, std::string_view text, int colour);

// One titled group box at (x, y) holding `rows` items (texts already in
// RebarItemList after RebarItemCount), and the summary line of the
// provided and the required area. Advances RebarItemCount.
void WriteRebarLabels(const RebarWindow& window, std::string_view title, double x, double y, std::int32_t rows,
                      double provided, double required);

// The bar choice panel at (x, y) for the choice in RebarScreen, and beside
// it the choice grid. Appends the panel's items after RebarItemCount.
void DrawRebarScreen(const RebarWindow& window, std::string_view title, double x, double y);

// The panel's place on the beam, slab-beam and slab screens.
double RebarPanelLeft();
double RebarPanelTop();

// The item text comparison of a two-line item's tail ("As=p>r"): true when
// the tail holds ">" at character 4 or later and p + 0.001 < r; `shown`
// receives the tail as drawn ("<" for ">" then).
bool ItemTailShort(std::string_view tail, std::string& shown);

// The summary line of a group and its colour.
std::string AreaSummaryText(double provided, double required, gui::Color& colour);

// Column (1-based) and row of grid cell k as the grid numbers its cells.
std::int32_t GridCellColumn(std::int32_t cell);
std::int32_t GridCellRow(std::int32_t cell);
// True when `cell` is the zero cell (the last, drawn only with MinBarCount 0).
bool IsZeroCell(std::int32_t cell);

// A grid click: value 2 of ChoiceCounts takes the cell's row value and value
// 2 of ChoiceDiameters its column diameter (both 0 on the zero cell).
// False for a number that is no cell of the grid.
bool TakeGridCell(std::int32_t cell);

// Hit tests, strictly inside: the item (1..RebarItemCount) or grid cell at
// (x, y), 0 none.
std::int32_t RebarItemAt(double x, double y);
std::int32_t GridCellAt(double x, double y);

// Mouse move over a screen: sets HotItem and HotCell, frames the new one in
// black one pixel outside and the previous one in button face.
void TrackRebarHover(gui::Picture& surface, double x, double y);

// A cell or item drawn sunken (pressed) or raised again.
void DrawPressed(gui::Picture& surface, std::int32_t left, std::int32_t top, std::int32_t right,
                 std::int32_t bottom);
void DrawRaised(gui::Picture& surface, std::int32_t left, std::int32_t top, std::int32_t right,
                std::int32_t bottom);
// An etched box filled with button face.
void DrawEtchedBox(gui::Picture& surface, double left, double top, double right, double bottom);

}  // namespace virmon
