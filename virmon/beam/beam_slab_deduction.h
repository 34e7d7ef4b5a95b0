#pragma once
// The beam dead load less the slab that lies over the beam's width: the
// beam table's dead load counts the whole beam section, and a slab that
// loads the beam already counts the strip of slab over it.

#include <cstdint>

#include "model/results/records.h"

namespace virmon {

// Weight per area (t/m2) of floor slab `slab`: a catalogue slab's entry
// weight (a catalogue or entry outside 1..20 weighs nothing), a ribbed
// slab's concrete (unit weight `concreteWeight`, t/m3) and filler, else its
// area load; never more than a solid slab of the same thickness (2.5 x t).
// A catalogue slab's catalogue becomes the current one.
double SlabWeightPerArea(std::int32_t slab, double concreteWeight);

// Lowers `deadLoad` (t/m) of beam `member` by half its width times the slab
// weight of each side whose slab gives the beam a ".LOA" record; never
// below 0. Slab strips, excluded members and the slab-overlap option leave
// it as it is.
void ReadBeamLoads(std::int32_t member, double& deadLoad);
// The same with the member's ".BEA" record in hand (as read from the open
// file: its side slabs are taken from it).
void ReadBeamLoads(std::int32_t member, const model::BeamRecord& record, double& deadLoad);

// Forgets the ".LOA" records by owner that ReadBeamLoads keeps for one
// opening of the result files (for a table made anew without an opening).
void ForgetLoadOwners();

}  // namespace virmon
