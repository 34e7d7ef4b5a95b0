#pragma once
// Tool4, the column loads list of command 67: the external loads entered for
// the current column and the loads that slabs, beams and wall panels pass to
// it (".LOA"), dead before live. Read-only; it closes itself when it loses
// the activation and is filled anew at every opening.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/controls/zov_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace virmon {

// Cells of one row: number, load case, Px, Py, Pz, Mx, My, member.
using ColumnLoadRow = std::array<std::string, 8>;

// The caption of the window for column `column` (column table index).
std::string ColumnLoadsCaption(std::int32_t column);
// The column headers and their widths in pixels.
std::vector<std::pair<std::string, int>> ColumnLoadsHeaders();
// The rows of the list, in order.
std::vector<ColumnLoadRow> ColumnLoadRows(std::int32_t column);

class ColumnLoadsWindow : public gui::Form {
public:
    ColumnLoadsWindow();
    ~ColumnLoadsWindow() override;

    common::ZovForm ZovForm1;
    gui::ListView ListView1;
    gui::Image Picture6;  // a fixed picture of the loads on a column

    void Fill(std::int32_t column);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
};

// Command 67: opens the list for the main window's current column.
void ShowColumnLoadsWindow(std::int32_t argument = 0);
ColumnLoadsWindow* CurrentColumnLoadsWindow();
void CloseColumnLoadsWindow();

}  // namespace virmon
