#pragma once
// The design passes of the run over slabs and beams: the slab pass, the
// beam run, the mushroom-slab strips and the beam capacity-shear check.

#include <cstdint>

namespace virmon {

// Designs every slab of the building and writes the slab design records.
void DesignSlabs();
// Designs every beam of the building and writes the beam reinforcement records.
void DesignBeams();
// Span, top and support bars of the mushroom-slab strips.
void DesignMushroomSlabs();
// Capacity shear of beam `beam`, or of every beam for 0.
void CheckBeamShear(std::int32_t beam);

}  // namespace virmon
