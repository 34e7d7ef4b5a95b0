#pragma once
// tool3, the size optimisation window: the surface on which the size sheets
// of the member kinds draw their tables and a grid of candidate sizes. The
// sheets register each candidate's cell and put the candidate sizes in the
// table of the window; the window frames the cell under the pointer, shows
// a click pressed and hands the cell to the sheet of the current member
// kind, which gives the member that size and draws the sheet again.
// Command(0) keeps the new size and re-designs the member, Command(1) puts
// the starting size back; both close the window.
// Tests reset the state with `SizeCells = SizeCellState{}`.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/picture.h"
#include "platform/rt/table.h"

namespace virmon {

inline constexpr int SizeCellsPerRow = 7;

struct SizeCell {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct SizeCellState {
    rt::Table<SizeCell, 1, 150> Cells;  // 1..CellCount, window pixels
    std::int32_t CellCount = 0;
    // The hovered cell is the tool bar's hover box number, SheetHost.HoverBoxIndex.
    std::int32_t SelectedCell = 0;      // the cell last clicked, less 1
    // The candidates: the k-th of the first dimension at 11 + k, of the
    // second at 22 + k, of the third at 33 + k.
    rt::Table<double, 0, 50> Candidates;
};

extern SizeCellState SizeCells;

// The k-th candidate (1..11) of dimension 1, 2 or 3.
double SizeCandidate(int dimension, int k);
void SetSizeCandidate(int dimension, int k, double value);
// Row and column (from 1) of cell c, seven cells to a row.
void SizeCellPlace(std::int32_t c, std::int32_t& row, std::int32_t& column);
// The sheets' cells: emptied when a sheet is drawn again, then added one by one.
void ClearSizeCells();
std::int32_t AddSizeCell(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
// The cell strictly inside which (x, y) lies, 0 none.
std::int32_t SizeCellAt(double x, double y);

class SizeToolWindow : public gui::Form {
public:
    SizeToolWindow();
    ~SizeToolWindow() override;

    gui::ControlArray<gui::CommandButton> Command;  // 0 apply, 1 restore
    gui::ListBox List1;                             // panel types of a precast slab

protected:
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void Form_MouseMove(int& Button, int& Shift, float& X, float& Y) override;
    void Form_MouseDown(int& Button, int& Shift, float& X, float& Y) override;
};

// Shows tool3 modeless over the main window with the caption, cleared, its
// cells emptied, as the drawing surface of the sheet of member kind `kind`
// (2 beam, 3 column); `widthPx` x `heightPx` its size and the buttons at
// its right edge.
void ShowSizeToolWindow(std::int32_t kind, const std::string& caption, int widthPx = 300, int heightPx = 250);
// The same at a given place: the window's left and top (twips) and the
// two buttons' left edge and tops (window pixels).
struct SizeToolPlace {
    double Left = 0, Top = 0;
    double ButtonLeft = 0, ButtonTop0 = 0, ButtonTop1 = 0;
};
void ShowSizeToolWindowAt(std::int32_t kind, const std::string& caption, int widthPx, int heightPx,
                          const SizeToolPlace& place);
// The size charts' place: the tool windows' kept place, the buttons 80
// pixels of the screen's scale in from the 300-pixel width, at 150 and 190.
SizeToolPlace KeptSizeToolPlace();
// The legend of a size chart on tool3 from `top` (pixels): the cost swatch
// (QBColor 12) with `cost` and, 20 pixels below, the insufficient swatch
// (QBColor 8) with "YETERSIZ KESIT"/"INCREASE SIZE.".
void DrawSizeChartLegend(double top, std::string_view costTr, std::string_view costEn);
// Shows tool3 as the panel choice list of a precast panel slab: 400 x 240
// pixels, the list over it with `lines`, line `selected` (0-based, -1 none)
// chosen; the apply and restore buttons below the list.
void ShowPanelChoiceWindow(const std::string& caption, const std::vector<std::string>& lines, int selected);
SizeToolWindow* OpenSizeToolWindow();
void CloseSizeToolWindow();
// The surface while the window is loaded, nullptr otherwise.
gui::Picture* SizeToolSurface();

// The handlers of tool3, callable without the window: the pointer at
// (x, y), a button press there (1 the left button), the two buttons.
void SizeWindowMouseMove(double x, double y);
void SizeWindowMouseDown(int button, double x, double y);
void SizeWindowApply();
void SizeWindowRestore();

}  // namespace virmon
