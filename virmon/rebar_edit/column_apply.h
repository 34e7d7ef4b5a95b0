#pragma once
// Picking and applying in the column, wall and panel reinforcement editor:
// a pick (menu cell, grid item, slider, pop-up command) changes the edited
// bars; the apply checks them against the required values and writes the
// member's ".SMX" (".SWX" for a panel) record and, for a polygon section,
// one ".PMX" record per bar line.

#include <cstdint>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "virmon/rebar_edit/column_editor_state.h"

namespace virmon {

// One pick: the menu cell d (region above the group buttons; 0 for a grid
// item), the group whose menu is open (1 main, 2 stirrups, 3 web) and the
// choice arrays (1 previous, 2 current, 3 next; spacings in the stirrup
// group's counts), which the pick updates (entry 2 takes the chosen values).
struct EditorPick {
    std::int32_t Cell = 0;
    bool Grid = false;
    std::int32_t Group = 1;
    float Counts[4] = {0, 0, 0, 0};
    float Diameters[4] = {0, 0, 0, 0};
    float Slider1 = 0, Slider2 = 0;   // Xspace1, Xspace2 values (cells 7 and 8)
};

// Applies the pick to the editor state (and, for a polygon section, to the
// selected bar line, the lines of its end zone and the single bars).
void ApplyEditorPick(ColumnEditorState& e, EditorPick& pick);

// What an apply found and did.
struct ApplyOutcome {
    std::int16_t Result = 0;   // panel: 1 web or horizontal short; rectangle/circle: 1 main, 2 web, 4 stirrups; polygon: 1 stirrups
    bool Written = false;
    bool Refused = false;      // a column apply that wrote nothing
};

// The checks of a rectangular or circular column without writing: the
// result bits and whether the apply may write.
ApplyOutcome ColumnApplyChecks(ColumnEditorState& e, bool ownMaterial, std::int32_t wallDirection);

// Checks and writes the current member (ColumnEditor.CurrentMemberKind 3 a
// column or wall, 2 a panel). A refused column apply writes nothing and
// leaves the refusal note in ColumnEditor.ApplyNote.
ApplyOutcome ApplyColumnEditChecked();

// The red note of a refused apply.
std::string RefusedApplyNote(std::int16_t result);

// The tie arrangement of the editor into a reinforcement record: the tie
// kind and the hoop code (the hoops across the long faces in the units
// digit), or 1 for a diamond tie.
void SetEditorTieFields(const ColumnEditorState& e, const model::ColumnEntry& entry, model::VerticalRebarRecord& r);

// The member's reinforcement record in work with the editor's bars and ties,
// as the section drawing lays its inner ties out from it.
model::VerticalRebarRecord EditorTieRecord(const ColumnEditorState& e);

}  // namespace virmon
