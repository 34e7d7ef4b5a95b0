#pragma once
// The entries of the whole-building member check's failure list (GERKONT):
// decoding an entry's code, opening its member, and the earthquake-stiffness
// reduction of the walls whose force the floor diaphragm cannot take
// (counting them and setting their flags).

#include <cstdint>
#include <vector>

namespace virmon {

struct InsufficientEntry {
    int32_t Kind = 0;    // 1 slab, 2 beam, 3 column, 4 wall panel, 5 slab beam; 0 foundation
    int32_t Number = 0;  // member number (foundations: type x 1000 + number)
};

// Code = kind x 1000000 + member number.
InsufficientEntry DecodeInsufficientCode(int32_t code);

// The table index of the entry's member (slabs, beams, columns; slab beams
// are searched after the beams proper), 0 when the tables do not hold it.
// `memberKind` is the kind of the table (1 slab, 2 beam, 3 column; 0 none).
int32_t FindInsufficientMember(const InsufficientEntry& entry, int32_t& memberKind);

// The foundation record (".THE") of a foundation entry (type x 1000 +
// number): the first record whose kind and number match; 0 none.
int32_t FindInsufficientFoundation(int32_t code);

// Opens the member of an entry code. A foundation switches to the foundation
// plan and opens its result panel. A slab, beam, wall panel or column closes
// the list window, shows its storey plan (zoomed onto it when AutoZoom is
// on, the sheet then opening half a second later), and opens its sheet. The
// current member kind takes the entry's table kind (1 slab, 2 beam, 3
// column) also when the member is not found; the current member changes only
// when it is found; false when nothing was opened.
bool OpenInsufficientMember(int32_t code);

// Opens list entry `entry` (1..InsufficientCount); false, and nothing
// changes, for an entry outside the list.
bool OpenInsufficientEntry(int32_t entry);

// A wall or column whose diaphragm transfer failed, and whether its
// earthquake stiffness was already reduced.
struct TransferFailure {
    bool Failed = false;
    bool AlreadyReduced = false;
};

// The count that offers the reduction: the failed panels whose beam is not
// yet reduced, and the failed columns whose flags word already carries the
// reduced bit.
int32_t CountReducibleWalls(const std::vector<TransferFailure>& panels, const std::vector<TransferFailure>& columns);

// The same count from the result records: the failed wall panels (".SWL",
// ".SWX") whose beam entry is not yet reduced, and the failed columns
// (".SMX") whose entry is flagged reduced.
int32_t CountReducibleWalls();

// Sets bit 0 ("earthquake stiffness reduced") of the flags words of every
// member the reduction changes: the beam entry of each failed panel and of
// the panel above it, the end columns of those panels that stand on no
// isolator, and each failed column that does not count as a wall reaching
// the wall height (a wall after the columns also in its polygon entry).
// Returns the number of flags newly set.
int32_t MarkReducedWallStiffness();

// Bit 0 of the flags words of the beam and column entries.
bool BeamStiffnessReduced(int32_t beam);
bool ColumnStiffnessReduced(int32_t column);

}  // namespace virmon
