#pragma once
// The steps of the beams' capacity shear check that work on one record:
// the bounds of the capacity shears, the stirrup spacing in force, the new
// stirrups for a shortfall and the corner top bars for the stirrup legs.

#include <cstdint>

#include "model/results/records.h"

namespace virmon {

// A value at the start (v1) and at the end (v2) of the beam line (t).
struct ShearEnds {
    double v1 = 0, v2 = 0;
};

// The capacity shears Ve of beam i bounded below by the factored gravity
// shears and above by the gravity shears plus the factored earthquake
// shears: the start from the beam's own record, the end from the line's
// last span's.
void BoundCapacityShears(std::int32_t i, const model::BeamRecord& own, const model::BeamRecord& last, ShearEnds& Ve);

// The spacing of the stirrups in force (cm): the zone spacing where it is
// set and closer than the middle one, else the middle one; 30 for none.
double StirrupSpacingInForce(const model::BeamRebarRecord& r);

// New stirrups for the stirrup shares W at the two ends (depths h1, h2,
// stirrup steel fyw, beam height): diameter d and spacing s, the record's
// stirrup sets raised by one where a second set is taken. d and s are left
// as given where no choice is made.
void ChooseCapacityStirrups(model::BeamRebarRecord& r, const ShearEnds& W, double h1, double h2, double fyw,
                            double height, double& d, double& s);

// Top bars with a corner bar for every stirrup leg, in the record.
void ChooseCornerTopBars(model::BeamRebarRecord& r, double bw);

}  // namespace virmon
