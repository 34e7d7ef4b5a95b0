#pragma once
// The reinforcement screen of a tie beam between footings: top and bottom
// bars, web bars on both faces and stirrups, edited on tool2 and written
// back into the tie beam's ".TMX" record.
// Tests reset the state with `TieBeamEdit = TieBeamEditState{}`.

#include <cstdint>
#include <string>

#include "virmon/rebar_edit/foundation_edit_common.h"

namespace virmon {

struct TieBeamEditState {
    float TopCount = 0, TopDiameter = 0;
    float BottomCount = 0, BottomDiameter = 0;
    float WebCount = 0, WebDiameter = 0;   // per face
    float Legs = 0, StirrupDiameter = 0;
    float Spacing = 0;                     // cm
    float SecondSpacing = 0;               // cm; shown and edited, never stored
    float RequiredTop = 0, RequiredBottom = 0, RequiredWeb = 0, RequiredStirrup = 0;
    double NetLength = 0;                  // m
    float Width = 0, Height = 0;           // cm, of the tie-beam type
    std::string Name;
    // By the last label run.
    double TopArea = 0, BottomArea = 0, WebArea = 0, Fk = 0;
    std::int32_t StirrupCount = 0;
    EditorMenu Menu;
    EditorChoices Choices;
    std::string Message;                   // the message line under the panel; left empty
};

extern TieBeamEditState TieBeamEdit;

// Reads the tie beam's foundation and design records afresh into the
// working copy and fixes the requirements.
void ReadTieBeamEdit(std::int32_t record);

void ComputeTieBeamValues();
// Line texts of rows 1 top, 2 bottom, 3 web, 4 stirrups.
std::string TieBeamLineText(int line);
EditorMenu TieBeamMenu(int line);

// A panel cell (1..8) or a choice-grid item (0) applied to the group of
// `line`.
void ApplyTieBeamChoice(int line, int cell, EditorChoices& choices);

// 1 when the top or bottom bars fall short (nothing written); else writes
// the bars into the record and gives 0.
void SaveTieBeamBars(std::int16_t& cancel);
// The apply of tool2: 1 when refused (nothing written).
std::int32_t SaveTieBeamEdit();

void ModifyTieBeam(std::int32_t record);
void WriteTieBeamLabels();
void AssignTieBeamBars();
void DrawTieBeamMenu();
void TieBeamEditorClick();

}  // namespace virmon
