#pragma once
// The soil stresses at one end of a continuous foundation as the viewer's
// sheets take them: the shared rows and largest stress, with the viewer's
// rules and the project values of its sheets.

#include <cstdint>

#include "engineering/foundation/joint_soil_stress.h"
#include "model/results/soil_file.h"
#include "virmon/foundation/foundation_sheet_values.h"

namespace virmon {

using engineering::JointSoilRows;

// The sheets' project values as the soil stresses read them (the
// combinations viewed in place: `v` must outlive the result).
engineering::JointSoilSettings JointSoilSettingsOf(const FoundationSheetValues& v);

// The rows of joint `joint` for a member running in direction 1 (X) or 2
// (Y) with its plate edge `plate` m from the axis.
JointSoilRows JointSoilStressRows(const model::SoilJointIndex& soil, std::int32_t joint, std::int32_t direction,
                                  double plate, const FoundationSheetValues& v);

// The largest soil stress (t/m², with the soil stress factor) after this
// joint: sigmaMax or more.
double RaiseSoilStress(const JointSoilRows& rows, const FoundationSheetValues& v, double sigmaMax);

}  // namespace virmon
