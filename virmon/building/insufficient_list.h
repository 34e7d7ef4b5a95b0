#pragma once
// The failure list of the whole-building member check: one entry per member
// that fails a check, its member code and its failure bits, and the scroll
// position of the list window (GERKONT). The list drawing and the opening of
// the list window live here beside the list; the window itself is
// virmon/pickers/insufficient_members_window.h.
//
// Member codes: kind x 1000000 + member number, kind 1 slab ("D"), 2 beam of
// rows 1..BeamCount ("K"), 3 column or wall of the column table ("S"), 4 beam
// row that is a shear-wall panel ("P"), 5 beam row above BeamCount ("M").
// Foundations (kind 0): 1000 x foundation kind + row of its table (1
// continuous footing, 2 single footing, 3 tie beam, 4 raft).
//
// Failure bits (one coloured mark each): 1 section, 2 ductility area or axial
// ratio, 4 joint shear, 8 shear safety, 16 soil stress, 32 punching, 64
// deflection (slabs, beams) or shear-wall seismic load transfer (panels,
// columns) or slab height (continuous footings), 128 slab height (slabs) or
// strong column, 256 the column's ninth flag.
//
// Tests reset the list with `InsufficientList = InsufficientListState{}`.

#include <cstdint>
#include <string>

#include <cstddef>
#include <vector>

#include "platform/rt/errors.h"

namespace virmon {

// Grid of the list window: 6 columns of 22 rows, filled column by column.
inline constexpr int InsufficientGridColumns = 6;
inline constexpr int InsufficientGridRows = 22;
inline constexpr int InsufficientPageEntries = InsufficientGridColumns * InsufficientGridRows;  // 132

// Entries 1..Count() of one column of the list; an index outside raises
// error 9. The list grows with the building: every kind together can hold
// more members than any one member table.
template <typename T>
class InsufficientColumn {
public:
    T& operator[](long i) { return values_.at(Index(i)); }
    const T& operator[](long i) const { return values_.at(Index(i)); }
    void Append(T v) { values_.push_back(v); }
    void Reserve(std::size_t n) { values_.reserve(n); }
    void Clear() { values_.clear(); }

private:
    std::size_t Index(long i) const {
        if (i < 1 || static_cast<std::size_t>(i) > values_.size()) rt::Raise(9);
        return static_cast<std::size_t>(i - 1);
    }
    std::vector<T> values_;
};

struct InsufficientListState {
    int32_t InsufficientCount = 0;
    InsufficientColumn<int32_t> InsufficientCodes;
    InsufficientColumn<int16_t> InsufficientFlags;
    // Entries scrolled away in the list window: the grid shows entries from
    // ListScrollOffset + 1 on.
    int32_t ListScrollOffset = 0;
};

extern InsufficientListState InsufficientList;

// Empties the list (its count to 0) and scrolls it back to its start, and
// empties the saved list of the project (model::SaveState) with it.
void ClearInsufficientList();
// Appends an entry; the list holds every member that fails. The saved list,
// which the save writes to ".GER" and the 3D view marks, takes the entry too
// while it has room (its 30000 entries).
void AddInsufficientEntry(int32_t code, int16_t flags);

// The label of an entry as the grid shows it: the member letter and number
// ("K2005"), a footing's name from its table, or "" for other foundations.
std::string InsufficientEntryLabel(int32_t code);

// Draws the page of the list that starts after ListScrollOffset on the grid
// picture of the open list window, with the failure marks in the colours of
// the window's legend; "ALL MEMBER SECTIONS OK.." when the list is empty.
// Nothing when the window is not open.
void ListInsufficientSections();

// Opens the list window over the filled list: scroll position 0, the
// window's height for a retrofit project checked with the existing column
// bars (7245 twips, with its note) or else 6975, placed beside the plan,
// modeless and owned by the main window, which is disabled; then the list is
// drawn. A window already open is brought up to date.
void OpenInsufficientMembersWindow();

}  // namespace virmon
