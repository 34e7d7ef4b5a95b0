#pragma once
// The reinforcement screen of a floor slab (plain, ribbed or dome): in X and
// in Y straight, bent, montage and additional bars over both supports, and
// on a ribbed slab the rib stirrups, the topping's distribution bars, the
// shear-wall tie bars and the rib web bars. The neighbour slabs' bent and
// montage bars over a common support count towards its requirement, and an
// additional group the slab lacks is taken over from the neighbour across
// that support (it stays the neighbour's: it is shown, never written here).
// The apply checks the six sections and writes the slab's ".DMX" record.
//
// Rows of the panel (the items RebarItemList 1..22):
//   X: 1 left additional, 2 bent, 3 left neighbour, 4 straight, 5 bent,
//      6 montage, 7 right additional, 8 bent, 9 right neighbour;
//   Y: 10..18 the same; ribbed slabs: 19 stirrups, 20 distribution bars,
//      21 wall tie bars, 22 rib web bars.
// An edge code of 3 makes the left additional row of its direction show and
// edit the right group, 4 the right row the left group.
// Tests reset the state with `SlabEdit = SlabEditState{}`.

#include <cstdint>
#include <string>

#include "model/results/records.h"
#include "platform/rt/table.h"
#include "virmon/rebar_edit/foundation_edit_common.h"

namespace virmon {

// One bar group: by diameter (mm) and spacing (cm), or counted per rib
// (Spacing then holds the bars per rib).
struct SlabBarGroup {
    float Diameter = 0;
    float Spacing = 0;
    float MeshWires = -1;  // -1 plain bars; 1 or 2 wires at a place of a welded mesh
    float MeshGroup = 0;   // group digit of the stored code (1: a "TR" strip mesh)
    float Ribbed = 0;      // not 0: counted per rib
};

// A neighbour's bars over the common support, diameter and spacing.
struct SlabSideBars {
    float Diameter = 0;
    float Spacing = 0;
};

struct SlabEditState {
    std::int32_t Slab = 0;  // record number (slab table index)
    // The records as last read: the slab's ".FLO" and ".DMX".
    model::SlabResultRecord Result;
    model::SlabDesignRecord Design;

    SlabBarGroup XStraight, XBent, XLeftAdd, XRightAdd, XMontage;
    SlabBarGroup YStraight, YBent, YLeftAdd, YRightAdd, YMontage;
    SlabBarGroup Stirrups, TemperatureBars, WallTieBars, RibWebBars;
    std::int32_t TemperatureMesh = 0;  // mesh row of the topping, 0 bars
    float StirrupNeed = 0;             // cm²/m
    float StirrupMaxSpacing = 0;       // cm
    float GridbarArea = 0;             // topping mesh over one rib spacing, cm²
    float RibbedSlab = 0;              // 1.0 ribbed
    std::int32_t RibLayout = 0;        // ribbed: 1 ribs in X, 2 in Y; else 0
    float MeshSteelFactor = 1;         // need multiplier of mesh groups
    std::int32_t XEdgeCode = 0, YEdgeCode = 0;

    // Neighbours across the X-left, X-right, Y-left and Y-right supports.
    std::int32_t XLeftNbNumber = 0, XRightNbNumber = 0, YLeftNbNumber = 0, YRightNbNumber = 0;
    SlabSideBars XLeftNbBent, XRightNbBent, YLeftNbBent, YRightNbBent;
    SlabSideBars XLeftNbMontage, XRightNbMontage, YLeftNbMontage, YRightNbMontage;
    float XLeftNbRibbed = 0, XRightNbRibbed = 0, YLeftNbRibbed = 0, YRightNbRibbed = 0;
    float XLeftNbArea = 0, XRightNbArea = 0, YLeftNbArea = 0, YRightNbArea = 0;
    std::int32_t XLeftAddShared = 0, XRightAddShared = 0, YLeftAddShared = 0, YRightAddShared = 0;
    float XLeftAddLength = 0, XRightAddLength = 0, YLeftAddLength = 0, YRightAddLength = 0;  // m

    // Needs and provided areas of the last panel (cm²/m, per rib when ribbed).
    float XLeftNeed = 0, XSpanNeed = 0, XRightNeed = 0, YLeftNeed = 0, YSpanNeed = 0, YRightNeed = 0;
    float XStraightArea = 0, XBentArea = 0, XLeftAddArea = 0, XRightAddArea = 0, XMontageArea = 0;
    float YStraightArea = 0, YBentArea = 0, YLeftAddArea = 0, YRightAddArea = 0, YMontageArea = 0;
    float StirrupArea = 0, TemperatureArea = 0, WallTieArea = 0, RibWebArea = 0;

    rt::Table<std::string, 1, 22> SlabRowLabels;

    // The menu of the moment.
    std::string MeshNameText;    // "<name>" of the mesh the row's group is
    std::int32_t MenuMeshRow = 0;  // row of that mesh in the library, 0 none
    float MenuPerRib = 0;
};

extern SlabEditState SlabEdit;

// Sides of a slab, in the order of the ".FLO" neighbour fields.
enum SlabSide { SlabXLeft, SlabXRight, SlabYLeft, SlabYRight };

// The welded-mesh option of slabs is on.
bool SlabMeshInUse();

// Reads the slab's ".FLO" and ".DMX" records and its neighbours' ".DMX"
// records into SlabEdit (every value afresh; a record that cannot be read
// counts as empty) and fills the row labels.
void ReadSlabEdit(std::int32_t slab);

// Needs and areas of SlabEdit from its groups, as the panel shows them.
void ComputeSlabAreas();

// Text of panel row 1..22 ("label" + bars + "^As=" + area).
std::string SlabRowText(int row);

// The menu of a row: title, need, current choice, largest spacing; the
// per-rib flag, the note line and the mesh the group is. May turn the
// group's mesh wires to plain bars when the library has no such mesh.
struct SlabRowMenu {
    EditorMenu Menu;
    int PerRib = 0;
    std::string Note;
    std::string MeshName;     // "<name>" or empty
    std::int32_t MeshRow = 0; // mesh to select in the list
};
SlabRowMenu SlabMenuOf(int row, const EditorMenu& previous);

// Candidates of a menu: diameters of the slab bar column around the
// current one and spacings (or counts, stepped by `step`) around its own.
EditorChoices SlabBarChoices(const EditorMenu& menu, int perRib, int step);

// Applies panel cell 1..4 (0 or less: the current choice, a grid cell or
// the slider) to the group of `row`; false when the row only shows a note.
bool ApplySlabChoice(int row, int cell, EditorChoices& choices, std::string& note);

// The apply: 1 when refused (a stored check value above the concrete
// strength, or a section short of its need), and then nothing is written;
// 0 when the record was written with its check values.
void SaveSlabBars(std::int32_t& result);

// tool2's routines of the slab screen.
void ModifySlab(std::int32_t slab);
void DrawSlabRebarPanel();
void AssignSlabBars();
void ShowSlabBarChoices(int perRib);
void SlabEditorClick();
std::int32_t SaveSlabEdit();
// A click on entry `row` (0..) of tool2's mesh list: the mesh laid on the
// selected row's bars.
void ApplyMeshChoice(std::int32_t row);

}  // namespace virmon
