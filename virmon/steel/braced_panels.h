#pragma once
// The braced panels of the steel model in the 3D view: one display list
// per panel with its two diagonals (crossing, or meeting at the middle of
// the bottom edge), their bolt rows and its gusset plates, recorded in the
// view's list table as the panel, so that a pick names it and a highlight
// compiles that one list again.

#include <cstdint>
#include <vector>

namespace virmon {

// The list id each panel took in the last full build (view only; 0 none).
// Tests reset it with `BracedPanelListIds = BracedPanelListIdState{}`.
struct BracedPanelListIdState {
    std::vector<std::int32_t> Panel;  // by panel number
};
extern BracedPanelListIdState BracedPanelListIds;

// Panel 0: the list of every panel that passes the storey filter, each
// under the next value of `listNumber` (unchanged when none is drawn).
// Panel p above 0: that panel compiled again under the id it took (the id
// passed in when it has none yet), its diagonals highlighted while the
// view's highlight request is set; `listNumber` is not changed. A panel the
// storey filter leaves out compiles nothing.
void BuildSteelDetailLists(std::int32_t& listNumber, std::int32_t panel);

}  // namespace virmon
