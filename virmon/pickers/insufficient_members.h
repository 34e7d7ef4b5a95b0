#pragma once
// The entries of the whole-building member check's failure list (GERKONT):
// decoding an entry's code, opening its member, and counting the walls whose
// earthquake stiffness may still be reduced.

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
int32_t FindInsufficientMember(const InsufficientEntry& entry, int32_t& memberKind);

// Opens the member of a slab, beam, wall-panel or column entry: the current
// member and its kind change only when the member is found, then its sheet
// opens. False when nothing was opened.
bool OpenInsufficientMember(int32_t code);

// A wall or column whose diaphragm transfer failed, and whether its
// earthquake stiffness was already reduced.
struct TransferFailure {
    bool Failed = false;
    bool AlreadyReduced = false;
};

// Members that the stiffness reduction would still change: failed and not
// yet reduced (panels and columns alike).
int32_t CountReducibleWalls(const std::vector<TransferFailure>& panels, const std::vector<TransferFailure>& columns);

}  // namespace virmon
