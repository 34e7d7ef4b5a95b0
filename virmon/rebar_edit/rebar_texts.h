#pragma once
// The label panels and check texts of the column, wall and panel
// reinforcement editor: provided against required main (end-zone), stirrup
// and web areas, the minimum-sum and maximum-ratio texts, the wall shear
// demand and the confinement legs. The computation fills the editor's
// provided values; DrawWallBars then draws the panels on the tool window.

#include <cstdint>
#include <string>
#include <vector>

#include "virmon/rebar_edit/column_editor_state.h"

namespace virmon {

// What the texts read of the member besides the editor state.
struct MemberTextInput {
    double Bx = 0, By = 0;            // cm
    std::int32_t WallDirection = 0;   // column table: 0 column
    float RigidZoneX = 0, RigidZoneY = 0;  // cm, at the column top
    bool LapZoneOption = false;
    double AnchorageLength = 0;       // cm, of the main bars (lap zone option)
    // The tie measures of the section (column tie routines): legs of the
    // governing direction L, end-zone legs Le and their spacing se, the
    // governing length G, the leg counts.
    double L = 0, Le = 0, Se = 25, G = 1;
    std::int32_t LegCountX = 2, LegCountY = 2;
    std::int32_t TieLayoutLegsX = 0, TieLayoutLegsY = 0;
    double PanelThickness = 0;        // cm, a wall panel
    bool ZurSwitch = false;
    std::int32_t ConfinementRules = 0;
    std::int32_t EditorGroup = 1;     // the group whose menu is open
};

// One label panel: its line number (the group a click on it selects), title,
// line ("bars^area") and the two areas it compares.
struct EditorLabel {
    std::int32_t Line = 0;
    std::string Title, Text;
    int Left = 3, Top = 50;
    float Provided = 0, Required = 0;
};

// One check text written straight on the window; Colour a palette code.
struct EditorCheckText {
    std::string Text;
    int X = 0, Y = 0;
    int Colour = 10;
    int StripX1 = -1, StripY1 = 0, StripX2 = 0, StripY2 = 0;  // cleared first when StripX1 >= 0
};

struct EditorTexts {
    std::vector<EditorLabel> Labels;
    std::vector<EditorCheckText> Checks;
    std::int32_t GroupButtonCount = 0;
    bool TieTypeEnabled = false;      // KolEtrTipChk of a square column
    bool TieTypeDecided = false;
};

// Works out the provided values of the editor state and the panels and
// texts of the member (kind 2 a panel, else by SectionKindNow).
EditorTexts ComputeEditorTexts(ColumnEditorState& e, const MemberTextInput& m);

// The shortest decimal form of a number ("20", "7.5").
std::string ShortNumber(double v);

// The member's input from the column table, its ".COL" record in the work
// buffer and the column tie routines (or the panel's beam entry).
MemberTextInput MemberTextInputOf(const ColumnEditorState& e);

// Computes and draws the panels and texts on the tool window.
void DrawWallBars();

}  // namespace virmon
