#pragma once
// The building's performance point in one direction from its pushover
// history: the curve in first-mode spectral form, its bilinear idealisation
// by equal areas, the first-mode period, the elastic displacement demand
// with the short-period correction, and the point of the curve at that
// demand. The column capacity schedule prints it for X and Y.
//
// The point is engineering::FindPerformancePoint's under the schedules'
// rules (one step is enough, no 0.001 floor under a slightly negative area
// term); the inputs take the importance factor as 1 for the codes of the
// Sds spectrum.

#include <cstdint>
#include <functional>
#include <vector>

#include "model/results/seismic_results.h"

namespace dralip::linear {

struct PushoverPointInputs {
    std::vector<double> Weight, Phi;             // storeys 1..n (index 0 unused), first mode
    const model::PushoverList* Curve = nullptr;  // base shear C2, top displacement C3 (m)
    std::int32_t MarkedStep = 0;                 // 0 none
    double Importance = 1, GroundAcceleration = 1, CornerPeriodB = 0;
    std::function<double(double)> S;            // the code spectrum at a period
};

// False, with both outputs unchanged, for an empty history, a mode without
// weight or a history whose every step has d·a = 0. A segment of zero
// length gives the point at its end. Acceleration m/s², displacement m.
bool PushoverPerformancePoint(const PushoverPointInputs& in, double& acceleration, double& displacement);

// The loaded project's inputs of direction 1 (X) or any other value (Y).
PushoverPointInputs ProjectPushoverInputs(std::int32_t direction);

// PushoverPerformancePoint on the project's inputs.
void StoryPeriodAndMass(std::int32_t direction, double& acceleration, double& displacement);

}  // namespace dralip::linear
