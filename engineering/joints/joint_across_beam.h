#pragma once
// The beam across a column-beam joint as the joint shear check takes it:
// its row of the beam table (a row after the ordinary beams is a slab strip)
// with its ".BEA" record and the bars each program has put in its ".KMX"
// record.

#include <cstdint>

#include "engineering/joints/joint_beam_bars.h"
#include "model/results/records.h"

namespace engineering {

JointAcrossBeam JointAcrossBeamOf(std::int32_t row, const model::BeamRecord& record, const model::BeamRebarRecord& bars);

}  // namespace engineering
