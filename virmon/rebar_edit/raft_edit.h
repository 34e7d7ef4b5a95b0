#pragma once
// The reinforcement screen of a raft panel: in X and in Y straight and bent
// bars over the span and additional bars at both supports, all by diameter
// and spacing, edited on tool2 and written back into the panel's ".RMX"
// record. The neighbour panels' bars over the common supports count
// towards the support requirements.
// Tests reset the state with `RaftEdit = RaftEditState{}`.

#include <array>
#include <cstdint>
#include <string>

#include "virmon/rebar_edit/foundation_edit_common.h"

namespace virmon {

struct SpacedBars {
    float Diameter = 0;  // mm
    float Spacing = 0;   // cm
};

// Groups of the working copy.
enum RaftGroup { XStraight, XBent, XLeftAdd, XRightAdd, YStraight, YBent, YLeftAdd, YRightAdd, RaftGroupCount };

struct RaftNeighbour {
    SpacedBars Bent, Additional;
    double Area = 0;  // cm²/m
};

struct RaftEditState {
    std::array<SpacedBars, RaftGroupCount> Bars{};
    std::array<double, RaftGroupCount> Areas{};  // cm²/m, by the last label run
    // Requirements (cm²/m): X left, X span, X right, Y left, Y span, Y right.
    float ReqXLeft = 0, ReqXSpan = 0, ReqXRight = 0, ReqYLeft = 0, ReqYSpan = 0, ReqYRight = 0;
    // Neighbours left, right, Y-left, Y-right.
    std::array<RaftNeighbour, 4> Neighbours{};
    std::string Name;
    float Thickness = 0;  // cm
    EditorMenu Menu;
    EditorChoices Choices;
};

extern RaftEditState RaftEdit;

// Reads the panel's raft and design records and its neighbours' design
// records into the working copy.
void ReadRaftEdit(std::int32_t record);

void ComputeRaftAreas();
// Text of bar line 1..16.
std::string RaftLineText(int line);
// The group a line edits; -1 for the neighbour lines 3, 8, 11, 16.
int RaftGroupOfLine(int line);
EditorMenu RaftMenu(int line);
EditorChoices SpacingChoices(const EditorMenu& menu);
// A panel cell (1..4) or a choice-grid item (0) applied to the group of
// `line`; false for a neighbour line (nothing changes).
bool ApplyRaftChoice(int line, int cell, EditorChoices& choices);

// 1 when a sum falls short of its requirement (nothing written); else
// writes the sixteen bar values into the record read afresh and gives 0.
void SaveRaftBars(std::int16_t& cancel);
// The apply of tool2: 1 when refused (nothing written).
std::int32_t SaveRaftEdit();

void ModifyRaft(std::int32_t record);
void WriteRaftLabels();
void AssignRaftBars();
void DrawRaftMenu();
void RaftEditorClick();

}  // namespace virmon
