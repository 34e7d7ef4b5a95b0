#pragma once
// The assignment menus of the column, wall and panel reinforcement editor:
// for the selected group (main bars, stirrups, web bars, or the selected bar
// line of a polygon section) the title, required area, smallest diameter and
// count offered, the previous/current/next choices with the current area,
// the stirrup spacing rules with their check text, the spacing sliders and
// the tied-bar spacing text. The drawing is done by the editor.

#include <cstdint>
#include <string>

#include "virmon/rebar_edit/column_editor_state.h"

namespace virmon {

struct MenuSlider {
    bool Visible = false;
    std::int32_t Value = 0, Large = 0, Small = 0;
    std::string Caption;
    int Left = 0, Top = 0, Width = 230;  // 0 keeps the slider's width
};

// 1 under the seismic codes whose dense stirrup spacing is also limited by a
// multiple of the bar diameter (code indexes 6, 8 and 9), else 0.
std::int32_t DenseMultiplierRuleOf(std::int32_t seismicCodeIndex);

// What the stirrup rules read of the member besides the editor state.
struct MenuInput {
    std::int32_t WallDirection = 0;   // column table (0 column)
    std::int32_t PanelEndZoneLink = 0;
    bool CriticalHeight = false;
    float HighDuctility = 1;
    float SeismicCoefficient = 0;
    std::int32_t SeismicCodeIndex = 0;
    std::int32_t DenseMultiplierRule = 0;
    int ScreenWidth = 1280;
    // Row of the column bar table whose diameter a wall's web menu starts
    // from; 0 the first row of 12 mm or more.
    std::int32_t WallWebRow = 0;
};

struct AssignmentMenu {
    std::int32_t Group = 1;           // 1 main, 2 stirrups, 3 web, 0 polygon bar line
    std::string Title;
    float RequiredArea = 0;
    float GroupMinDiameter = 0;
    std::int32_t PrevCellMin = 1;
    std::int32_t AreaMode = 0;        // 0 bars, 2 stirrups
    double Dense = 0;                 // dense spacing shown by the panel
    float Counts[4] = {0, 0, 0, 0};
    float Diameters[4] = {0, 0, 0, 0};
    float Areas[4] = {0, 0, 0, 0};
    std::string MeshName;             // the mesh of the web, to select in the list
    bool MeshListEnabled = false;
    MenuSlider Slider1, Slider2;
    std::string TiedBarText;          // "S=15cm < Smax=25x0.8=20cm"
    int TiedBarColour = 11;
};

// Rows of the column bar table: the first of at least 8, 12 and 14 mm.
std::int32_t StirrupBarRow();
std::int32_t MinBarRow();
std::int32_t MainBarRow();
float ColumnBarDiameter(std::int32_t row);
std::int32_t ColumnBarRows();

// The menu of `group` (steps of the assignment: reset, choice, rules,
// sliders, tied-bar text) and its cells; sets ColumnEditorMessage and
// EditTieRuleFailed in `e`.
AssignmentMenu BuildAssignmentMenu(ColumnEditorState& e, std::int32_t group, const MenuInput& in);

// The previous and next cells around the current choice and the current
// area (a panel's group-4 rule aside).
void FillMenuCells(const ColumnEditorState& e, AssignmentMenu& menu);

// The tied-bar spacing text of an outline section; empty when not shown.
std::string TiedBarSpacingText(const ColumnEditorState& e, int& colour);

// The web's mesh row name, trailing blanks removed; empty for bars or a
// mesh code outside the mesh library.
std::string WebMeshName(ColumnEditorState& e);

}  // namespace virmon
