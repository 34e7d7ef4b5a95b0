/*
 * Links the panel list's visible rows to the copying of end-zone bars between panels. Index 0 of
 * PanelStoreyList and PanelAreas holds the current panel and its area, while the listed panels
 * start at index 1. After a copy the rows are filled again, so that the list shows the new bars.
 */
#include "virmon/rebar_edit/panel_stack_copy.h"

#include <vector>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/panel_list.h"
#include "virmon/rebar_edit/stack_copy.h"

namespace virmon {

namespace {

// The ".SWL"/".SWX" record of row `row`, 0 none.
std::int32_t PanelOfRow(int row) {
    const PanelListState& s = PanelList;
    // Visible rows count from 0 and the list from 1: with PanelTopRow 10, row 3 is entry 14.
    const std::int32_t i = s.PanelTopRow + row + 1;
    return row >= 0 && row < 10 && i <= s.PanelRowCount && s.PanelRows.InRange(i) ? s.PanelRows[i] : 0;
}

bool IsCurrentRow(int row) {
    const std::int32_t p = PanelOfRow(row);
    return p > 0 && p == PanelList.PanelStoreyList[0];
}

}  // namespace

bool PanelRowAcceptsCopy(int row) {
    const PanelListState& s = PanelList;
    if (PanelOfRow(row) < 1 || IsCurrentRow(row)) return false;
    // The small margin lets a panel with the same area accept the copy despite rounding.
    return s.PanelAreas[0] + 0.001 > s.PanelAreas[s.PanelTopRow + row + 1];
}

bool CopyPanelRowRebar(int row) {
    const PanelListState& s = PanelList;
    const std::int32_t target = PanelOfRow(row), current = s.PanelStoreyList[0];
    if (target < 1 || current < 1 || IsCurrentRow(row)) return false;
    const bool copied = CopyPanelRebar(current, s.PanelAreas[0], target, s.PanelAreas[s.PanelTopRow + row + 1]);
    if (copied) FillPanelRebarRows();
    return copied;
}

void ArrangePanelListVertically() {
    PanelListState& s = PanelList;
    const std::int32_t top = s.PanelTopRow;
    std::vector<std::int32_t> panels;
    std::vector<double> areas;
    // The areas of all rows, ten at a time as the rows give them.
    for (std::int32_t t = 0; t < s.PanelRowCount; t += 10) {
        // Filling covers just the rows in view, so the list is scrolled through: 23 panels are
        // read with tops 0, 10 and 20. The user's own top row is put back before the last fill.
        s.PanelTopRow = t;
        FillPanelRebarRows();
        for (std::int32_t i = t + 1; i <= t + 10 && i <= s.PanelRowCount; ++i) {
            panels.push_back(s.PanelRows[i]);
            areas.push_back(s.PanelAreas[i]);
        }
    }
    s.PanelTopRow = top;
    ArrangePanelBarsVertically(panels, areas);
    FillPanelRebarRows();
}

}  // namespace virmon
