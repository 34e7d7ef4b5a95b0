#pragma once
// What the storey common reinforcement dialog (KatDon) holds and does apart
// from its controls: the storey rows with their groups, the storeys a group
// may be chosen from, when the arrange button is offered, and the arrange
// and cancel steps (<base>.GRP written or deleted, the common marks of
// regrouped storeys cleared, the pass run).

#include <array>
#include <string>
#include <vector>

#include "virmon/rebar_options/storey_common_pass.h"

namespace virmon {

struct StoreyCommonDialogState {
    // Storeys 1..N (index 0 unused): the group shown in the "Similar Story"
    // column, and the group read from the file or stored by the last arrange
    // (0 when none).
    std::vector<int> Current, Saved;
    // The seven values of line 1 of the file (index 0 unused): slab, beam,
    // column/panel and backup flags, the copy rule, two spare values.
    std::array<int, 8> Settings{};
    bool FileRead = false;
};

// The dialog's state at its opening: every storey its own group; the file's
// settings and groups when <base>.GRP exists (storeys beyond its lines keep
// what `before` held for them, 0 at the first opening). Runs the similar-
// storey detection once per program run.
StoreyCommonDialogState OpenStoreyCommonDialog(const StoreyCommonDialogState& before = {});

// The first column of storey s: its number, then "  => " and the storey it
// repeats when the detection found one.
std::string StoreyRowCaption(int storey);

// The choices of storey s's group: the group of the storey below and s
// itself; none for storey 1.
std::vector<std::string> StoreyGroupChoices(const StoreyCommonDialogState& state, int storey);

// The top (twips) of the pick list of `entries` entries beside a storey row
// whose top is `rowTop`, in a list view at `listViewTop`, `listViewHeight`
// high: above the row (row top - 240 x entries + 270). Placed again after the
// row moved, it goes out of sight (-1000) unless that top lies from list view
// top + 300 to list view top + height - the pick list's height (240 x entries
// + 60) and the row top from 0 to list view top + height; the first placement
// takes the formula alone.
double PickListTop(double listViewTop, double listViewHeight, double rowTop, int entries, bool placedAgain);

// The arrange button is offered when a kind is ticked and some storey is in
// another storey's group.
bool StoreyArrangeOffered(const StoreyCommonDialogState& state, bool slabs, bool beams, bool columnsAndPanels);

// The arrange: `state.Current` and `state.Settings[1..5]` as the dialog set
// them. Writes <base>.GRP, clears the source member and change marks of the
// members of every storey whose group changed since the last arrange, runs
// the pass and makes the groups the saved ones. False with a message when
// the file cannot be written: then nothing else happens.
bool ArrangeFromStoreyDialog(StoreyCommonDialogState& state, StoreyCommonCounts& counts);

// Clears the source member and change marks of the members of storey s of
// the kinds whose settings (1 slabs, 2 beams, 3 columns and panels) are set.
void ClearStoreyCommonMarks(int storey, const std::array<int, 8>& settings);

// The cancel: deletes <base>.GRP; the dialog opens afresh.
void CancelStoreyGroups();

// The ten lines of the dialog's notes.
std::string StoreyCommonNotes();

}  // namespace virmon
