#pragma once
// The soil stresses at one end of a continuous footing or tie beam, from the
// end joint's records of ".ZEM": the parts of the dead, live, soil push,
// earthquake and wind loads under the member's axis and at the edge of its
// base, and the largest soil stress they give. The viewer's foundation
// sheets and the printed foundation chapter both take them from here.

#include <array>
#include <cstdint>
#include <span>

#include "model/results/soil_file.h"

namespace engineering {

// The values of one joint, each the magnitude of its ".ZEM" value: under
// the axis (G, Q, S, E, W) and the edge part (the joint's change per metre
// about the member's direction times the lever).
struct JointSoilRows {
    bool Found = false;  // the joint has its settlement record
    double G = 0, mG = 0, Q = 0, mQ = 0, S = 0, mS = 0, E = 0, mE = 0, W = 0, mW = 0;
    double VerticalSeismic = 0;  // the settlement record's own vertical earthquake (load case 20), signed
};

// The project values the stresses read.
struct JointSoilSettings {
    double SubgradeModulus = 0;     // ".ZEM" values to t/m²
    bool CombinationTable = false;  // the code table's combinations (else the allowable-stress check)
    // Factors of dead, live, soil push, earthquake and wind per combination.
    std::span<const std::array<double, 5>> Combinations;
    double SeismicIncrease = 0, WindIncrease = 0;  // the allowable stress raised under earthquake, wind
    bool TimeHistoryCases = false;                 // load cases 21 and 22 are further earthquake cases
    std::int32_t VerticalSeismicMode = 0;          // 0 none, 1 from the dead load, 2 its own load case 20
    double SpectralSds = 0;
};

// What the two programs do differently.
struct JointSoilRules {
    // The viewer compares its sums in single precision: the governing
    // earthquake and wind cases, earthquake against wind, and the raised
    // stress of the allowable-stress check.
    bool SinglePrecision = false;
    // The viewer adds the vertical earthquake (0.2·SDS of the dead load or
    // of load case 20) to the earthquake row of the combinations.
    bool VerticalSeismicShare = false;
};

inline constexpr JointSoilRules ViewerSoilRules{true, true};
inline constexpr JointSoilRules PrintedSoilRules{false, false};

// The rows of `joint` for a member running in direction 1 (X) or 2 (Y),
// its base edge `lever` m from the axis. A joint without its settlement
// record gives Found = false; one without a record of the direction has no
// edge parts (never another joint's).
JointSoilRows JointSoilStressRows(const model::SoilJointIndex& soil, std::int32_t joint, std::int32_t direction,
                                  double lever, const JointSoilSettings& s, const JointSoilRules& rules);

// The largest soil stress (t/m²) after this joint: `largest` or more. A
// joint without records leaves it.
double RaiseJointSoilStress(const JointSoilRows& r, const JointSoilSettings& s, const JointSoilRules& rules,
                            double largest);

}  // namespace engineering
