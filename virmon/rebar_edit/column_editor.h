#pragma once
// The column, wall and panel reinforcement editor on Tool2C: opening it for
// a column or wall (ModifyColumn) or a wall panel (ModifyPanel), the
// assignment menu of the selected group, the picks, the mesh list, the
// polygon stirrup lists and the apply.

#include <cstdint>

namespace virmon {

struct ColumnEditorState;

// Command 34: shows Tool2C just right of the screen for column `member`
// (column table row), opens the editor on it, then slides the window in
// over the windows it covers.
void OpenColumnEditor(std::int32_t member);
// Command 25 on a wall panel with panel results: the same with the column
// controls hidden, on black, with the panel editor.
void OpenPanelEditor(std::int32_t member);

void ModifyColumn(std::int32_t& member);
// Command 25 on a wall panel (OpenBeamRebarEditor): shows Tool2C when it
// is hidden and opens the panel editor.
void ModifyPanel(std::int32_t member);
// The web bars the panel's plan detail draws in one face: the editor's count
// and diameter, or of a mesh web its vertical wires over the web length.
struct PanelDrawingWeb {
    double Count = 0;
    double Diameter = 0;
};
PanelDrawingWeb PanelDrawingWebOf(const ColumnEditorState& e);
void MeshListClick(std::int32_t row);
// Fills the mesh list of Tool2C with the offered meshes; shows it under its
// caption band and column heads at (x, 80) when any is offered.
void FillMeshList(int x);
void AssignColumnBars();
void ColumnEditorClick();
void ShowPolygonStirrupArea();
// Checks and writes the edit; 1 when a column apply was refused (nothing
// written), else 0.
std::int32_t ApplyColumnEdit();

}  // namespace virmon
