#pragma once
// Flanged beam sections: the shared routines.

#include "engineering/capacity/beam_flanges.h"

namespace virmon {

using engineering::BeamEffectiveFlanges;
using engineering::BeamFlanges;
using engineering::BeamGrossInertia;
using engineering::TorsionConstant;

}  // namespace virmon
