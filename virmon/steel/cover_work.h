#pragma once
// The cover being compiled: the working copy of its record's values and its
// frame, which the purlins, their end connections, the bracing and the
// cladding sheets of one cover list share. Nothing here is written back
// into the cover table.

#include <cstdint>
#include <vector>

#include "common/helpers/steel_profile_state.h"
#include "common/helpers/vec_types.h"
#include "virmon/steel/steel_records.h"

namespace virmon {

struct CoverWork {
    std::int32_t Index = 0, ListId = 0;
    std::int32_t StoredKind = 0, WorkingKind = 0;  // working kind 1: p3 straight above p1 (a wall)
    common::Vec3 p1, p2, p3, p4;                    // the first edge levelled for stored kind 2
    common::Vec3 u, v, n, nc;                       // nc: the cladding side's normal
    double s = 1;                                   // side sign of the purlin offset
    common::Vec3 q1, q2, e1, e2, c1, c2;
    common::SteelProfileRecord Purlin, Base;        // their profile records (empty when none)
    double h1 = 0, b1 = 0, h2 = 0;                  // purlin depth and width, base depth (mm)
    double hb = 0;                                  // flange half-width on the purlin's facing side (m)
    std::int32_t PurlinCount = 0;
    std::vector<double> pos;                        // pos[i], i = 1..PurlinCount (m)
    std::int32_t SingleBoltEnds = 0;                // working bits; a cleat end may clear bit 1
    // The cleat angle's section as it comes (A) and as the cleats are
    // turned (B), looked up once per cover; empty when the list lacks it.
    std::vector<common::Vec2> CleatA, CleatB;
};

// The profile-list record of row `index`; an empty record outside the list.
common::SteelProfileRecord SteelProfileRow(std::int32_t index);

// The cleat sections of the cover, from the profile list.
void PrepareCleatSections(CoverWork& w, const CoverRecord& rec);

// The end connections of purlin i (cleats or stubs with their bolts, the
// bolts to a linked cover's purlins, the first girt's bolts to the base
// member of a wall).
void DrawPurlinConnections(CoverWork& w, const CoverRecord& rec, std::int32_t i);

// The cover's X bracing, its bolts, and its plates in the brace plane.
void DrawCoverBracing(const CoverWork& w, const CoverRecord& rec);

}  // namespace virmon
