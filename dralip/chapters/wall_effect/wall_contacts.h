#pragma once
// The faces where the slabs and beams of a shear wall's storey touch the
// wall's plan outline, for the shear-wall to diaphragm transfer check.

#include <cstdint>
#include <vector>

#include "dralip/chapters/wall_effect/contact_capacity.h"

namespace dralip::wall_effect {

// What the printed chapter does its own way (see engineering::TransferRules).
extern const engineering::TransferRules PrinterTransferRules;

struct WallContacts {
    std::vector<ContactRecord> Faces;  // sorted by edge and along it
    std::int32_t ConnectedSlabs = 0;   // slabs that gave two contact points or more
    bool FillSlab = false;             // a slab of kind 4 met the wall
    bool Degenerate = false;           // the outline has no extent in x or y
};

// The slabs and the beams of each storey, gathered once for a chapter so
// that each wall looks only at its own storey's members.
// The fields of a beam's record the contact search reads.
struct BeamContactFacts {
    std::int32_t StartColumn = 0, EndColumn = 0, PreviousSpan = 0, NextSpan = 0;
    bool BordersSlab = false;
    float Support[4] = {0, 0, 0, 0};           // reach past and short of the two crossings
    float StoredX[4] = {0, 0, 0, 0}, StoredY[4] = {0, 0, 0, 0};  // a panel's four stored corners
    bool Read = false;
};
BeamContactFacts BeamContactFactsOf(std::int32_t beam);

struct StoreyMemberIndex {
    std::vector<std::vector<std::int32_t>> Slabs, Beams;  // by storey 0..99
    std::vector<BeamContactFacts> BeamFacts;              // by beam-table index, each record read once
};
StoreyMemberIndex BuildStoreyMemberIndex();

// The contact search of member `member`: kind 0 a wall column (a column-table
// index), 1 a shear-wall panel (a beam-table index). Leaves the member's
// outline (m, closed) in the work polygon and its extents. Reads ".COL",
// ".BEA" and ".FLO"; writes no file and no axis of the tables.
// `index` (optional): the storeys' members, else the tables are walked.
WallContacts FindWallContacts(std::int32_t member, int kind, const StoreyMemberIndex* index = nullptr);

}  // namespace dralip::wall_effect
