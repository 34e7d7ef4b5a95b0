#pragma once
// The chapter "BEARING PRESSURE": per continuous-footing span and single
// footing the soil stress of the load groups G, Q, S, E and W at one
// analysis joint from the joint's settlement and rotations and the modulus
// of subgrade reaction, three load combinations, the governing stress, and
// the largest stress of the table.

#include <array>
#include <string>
#include <vector>

#include "model/results/records.h"

namespace dralip::foundation {

void PrintSoilPressureCheck();

// What the stress of one joint depends on besides its records.
struct SoilStressInputs {
    double SubgradeModulus = 0;        // Ko, t/m³
    int StressMode = 0;                // 0 allowable stresses; other values factored combinations
    double SeismicIncrease = 0;        // of the allowable stress
    double WindIncrease = 0;
    bool TimeHistory = false;          // cases 21 and 22 join the seismic group
    // Per combination the factors of G, Q, S, E and W.
    std::vector<std::array<double, 5>> Combinations;
};

SoilStressInputs ProjectSoilStressInputs();

// One joint worked out with the lever (m, signed) of its rotation.
struct JointStress {
    double G = 0, Q = 0, S = 0, E = 0, W = 0;  // settlement and rotation part, m
    double C1 = 0, C2 = 0, C3 = 0;             // the three combination columns (stress)
    double Governing = 0;                      // the largest stress, not below 0
};

JointStress EvaluateJointStress(const model::SoilRecord& settlement, const model::SoilRecord& rotation, double lever,
                                const SoilStressInputs& in);

// The three combination headings, 15 characters each.
std::array<std::string, 3> CombinationHeadings(const SoilStressInputs& in);

}  // namespace dralip::foundation
