#pragma once
// The shear demand of a beam span in one earthquake direction of the shear
// ductility check of an existing building: the design end moments and the
// end shears, the smaller of the shear from the capacity entry's end moments
// and the analysis shear. The viewer's performance report and the printed
// strain chapter work it alike; where they differ, the difference is a rule
// of BeamShearDemandRules.

#include "model/results/records.h"

namespace engineering {

struct BeamShearDemandRules {
    // Bringing the moments to the faces also moves the gravity end moments
    // by the gravity end shears (else only the earthquake moments move).
    bool GravityMomentsAtFaces = false;
    // The capacity entry's two end moments are added in single precision.
    bool SingleCapacitySum = false;
};

// The screen brings the earthquake moments to the faces under its face
// moment option; the printed chapter moves both by the rigid zones.
inline constexpr BeamShearDemandRules ScreenBeamShearDemandRules{false, false};
inline constexpr BeamShearDemandRules PrintedBeamShearDemandRules{true, true};

struct BeamShearDemandInput {
    const model::BeamRecord* Start = nullptr;  // the span's first record: its start-end values
    const model::BeamRecord* End = nullptr;    // its last record: its far-end values
    double L = 0;                              // m
    double FaceI = 0, FaceJ = 0;               // m: from the end sections to the faces
    bool Faces = false;                        // bring the moments to the faces
    double LiveFactor = 1, GravityFactor = 1;  // n and k of G + n·Q
    // The demands of the nonlinear analysis (cases 9..12 as the records hold
    // them): no direction factor, every direction with the plus sign.
    bool Nonlinear = false;
    double R = 1;                              // the direction's behaviour factor (1 when nonlinear)
    float CapacityI = 0, CapacityJ = 0;        // the capacity entry's end moments of the direction
};

struct BeamShearDemand {
    double MdI = 0, MdJ = 0;  // t·m
    double VdI = 0, VdJ = 0;  // t
};

// Direction c = 1..4 (+X, −X, +Y, −Y).
BeamShearDemand BeamShearDemandOf(const BeamShearDemandInput& in, int c, const BeamShearDemandRules& rules);

}  // namespace engineering
