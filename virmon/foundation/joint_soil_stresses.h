#pragma once
// The soil stresses at one end of a continuous foundation: the rows of the
// dead, live, earthquake and wind loads under the member's axis and at the
// edge of its footing plate, and the largest soil stress they give.

#include <cstdint>

#include "model/results/records.h"
#include "model/results/soil_file.h"
#include "virmon/foundation/foundation_sheet_values.h"

namespace virmon {

// The values of one joint: under the axis (G, Q, S, E, W) and the part added
// at the edge of the plate (the gradient of the direction times the plate
// distance), each as the magnitude of its ".ZEM" value.
struct JointSoilRows {
    bool Found = false;  // the joint has its stress record
    double G = 0, mG = 0, Q = 0, mQ = 0, S = 0, mS = 0, E = 0, mE = 0, W = 0, mW = 0;
    double VerticalSeismic = 0;  // the stress record's own vertical earthquake (load case 20), signed
};

// The rows of joint `joint` for a member running in direction 1 (X) or 2
// (Y) with its plate edge `plate` m from the axis. A joint without its
// stress record gives Found = false; one without a record of the direction
// has no edge parts.
JointSoilRows JointSoilStressRows(const model::SoilJointIndex& soil, std::int32_t joint, std::int32_t direction,
                                  double plate, const FoundationSheetValues& v);

// The largest soil stress (t/m², with the soil stress factor) after this
// joint: sigmaMax or more.
double RaiseSoilStress(const JointSoilRows& rows, const FoundationSheetValues& v, double sigmaMax);

}  // namespace virmon
