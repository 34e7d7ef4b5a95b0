#pragma once
// Bending capacity of a beam section at a column joint: the shared routine.

#include "engineering/capacity/beam_section_capacity.h"

namespace virmon {

using engineering::BeamSectionMomentCapacity;

}  // namespace virmon
