#pragma once
// Loading the editor state for one column, wall or wall panel from its
// reinforcement record: every value the editor shows starts from the
// member's own record, and a record that could not be read leaves those
// values at zero instead of the last member's.

#include <cstdint>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "virmon/rebar_edit/column_editor_state.h"

namespace virmon {

// Clears the member values of the editor state (bars, stirrups, tie bars,
// mesh, areas, section results), keeping the options and the view.
void ResetEditorValues(ColumnEditorState& e);

// The column's values: `record` is its ".SMX" record, or null when it could
// not be read; `heightM` the member's height (m); `wallDirection` the
// column table's (0 column).
void LoadColumnEditorValues(ColumnEditorState& e, const model::ColumnEntry& c, std::int32_t sectionKind,
                            std::int32_t wallDirection, const model::VerticalRebarRecord* record, double heightM);

// A wall panel's values from its ".SWX" record (or null): horizontal bars,
// end-zone and web bars, the required areas (exchanged on a panel of the
// first axis family), with the panel's own section kind, no dense zone and
// its own shear demand `aswRequired`.
void LoadPanelEditorValues(ColumnEditorState& e, const model::VerticalRebarRecord* record, double thickness,
                           double heightCm, double webLength, bool firstAxisFamily, float aswRequired);

// The member's bottom above the rigid base (`EditAboveBase`, m) and the
// height above the base that the stirrup rules of a panel's end-zone column
// compare it with (`EditBaseLimit`): the building's height above the base
// over the critical-height divisor, or the member's own height above the base
// when there is no divisor.
void SetEditorBaseLimits(ColumnEditorState& e, double bottomLevel, double topStoreyLevel, double baseLevel);

// The inner-hoop counts of a rectangular column from the stored code
// (tens and units) by which side is longer or the edge direction.
void DecodeHoops(ColumnEditorState& e, double bx, double by, std::int32_t code);

}  // namespace virmon

namespace virmon {

// Whether the two inner-hoop lists of a rectangular column take a choice:
// the list across a narrow side (at most 39 cm and less than half the other
// side, no edge direction chosen) is greyed, and a list showing a count
// above 0 is always enabled.
struct HoopListsEnabled {
    bool First = true;   // Combo1
    bool Second = true;  // Combo2
};
HoopListsEnabled HoopListsOf(const ColumnEditorState& e, double bx, double by);

}  // namespace virmon
