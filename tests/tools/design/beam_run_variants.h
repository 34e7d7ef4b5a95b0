#pragma once
// The demo variants the beam run's side-by-side tests design, each with the
// lines that take a branch of their own.

#include "tools/demo/demo_building.h"

namespace virmon::test {

// A continuous line with haunches, a stepped and sloped span, a beam
// resting on a beam and a curved beam (a line computed alone).
inline demo::BuildingSpec BeamDetailsVariant() {
    demo::BuildingSpec s;
    s.beamDetails = true;
    return s;
}

// Slabs of several kinds beside the beams, and the beam details.
inline demo::BuildingSpec BeamVarietyVariant() {
    demo::BuildingSpec s;
    s.slabVariety = true;
    s.columnVariety = true;
    s.beamDetails = true;
    return s;
}

// Walls and coupling beams (left to the walk) among the lines, with high
// ductility.
inline demo::BuildingSpec SpecialMembersVariant() {
    demo::BuildingSpec s;
    s.specialMembers = true;
    s.highDuctility = true;
    s.structuralWalls = true;
    return s;
}

}  // namespace virmon::test
