#pragma once
// The list of the panels of one shear wall over the storeys (command 86):
// one row a storey, top storey first, with the bar text and the steel ratio
// of each panel; ten rows are visible at a time.
// Tests reset the state with `PanelList = PanelListState{}`.

#include <array>
#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace virmon {

struct PanelRowView {
    std::string Button;  // "P" + member number; empty for a blank row
    std::string Bars;    // bar text
    std::string Ratio;   // "=" + As / Ac
    bool Visible = false;
};

struct PanelListState {
    rt::Table<std::int32_t, 0, 100> PanelStoreyList;
    rt::Table<std::int32_t, 0, 101> PanelRows;
    rt::Table<double, 0, 200> PanelAreas;
    std::int32_t PanelRowCount = 0;
    std::int32_t PanelTopRow = 0;
    std::int32_t PanelCursorRow = 0;
    double PanelConcreteArea = 0;
    double PanelMeshLength = 0;   // cm: clear length of the panel the panel sheet showed last
    std::int32_t CurrentPanel = 0;
    std::array<PanelRowView, 10> Visible;
    bool Shown = false;
};

extern PanelListState PanelList;

// Builds the list for the panel entry `panel` (beam-table index), fills the
// visible rows and opens the column size window in panel mode on them;
// nothing when the wall has fewer than two panels.
void ShowPanelRebarEditor(std::int32_t panel);

// Refills the ten visible rows from PanelTopRow.
void FillPanelRebarRows();

}  // namespace virmon
