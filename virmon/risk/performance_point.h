#pragma once
// The building's performance point in one direction by the capacity-spectrum
// method: the pushover curve turned into a capacity spectrum by the first
// mode, the equivalent period of its first segment, the elastic spectral
// displacement demand of the design spectrum (raised by the short-period
// rule below the corner period) and the point of the capacity spectrum at
// that displacement. Accelerations in m/s², displacements in the unit of
// the pushover displacements (m), periods in s. The point is
// engineering::FindPerformancePoint's under the assessments' rules (the top
// positive storey's signed amplitude scales the displacements).

#include <cstdint>
#include <functional>
#include <vector>

#include "model/results/seismic_results.h"

namespace virmon {

struct SpectralDemandInputs {
    // Storeys 1..n (index 0 not used): masses and first-mode amplitudes.
    std::vector<double> Mass, Phi;
    const model::PushoverList* Curve = nullptr;  // base shear C2 (t), top displacement C3 (m)
    std::int32_t StatusTwoStep = 0;              // the last step of status 2; 0 none
    std::int32_t SeismicCode = 0;                // 6..9 take the spectrum of Sds and Sd1
    double Sds = 0, Sd1 = 0;
    double ZoneCoefficient = 0;                  // A of the other codes
    double Importance = 1;                       // I
    double CornerPeriod = 0;                     // TB of the other codes
    std::function<double(double)> S;            // the design spectrum's value at a period
};

// The point (acceleration, displacement); false, with both outputs left as
// they were, for a curve of fewer than 2 steps, a mode without mass
// participation (all amplitudes 0), a curve with no step where a·d ≠ 0 or a
// walk that ends on a repeated step.
bool PerformancePointOf(const SpectralDemandInputs& in, double& accelerationOut, double& displacementOut);

// The inputs of direction 1 (X) or any other value (Y) from the loaded
// seismic results and the project's spectrum.
SpectralDemandInputs SpectralDemandInputsOfProject(int direction);

// PerformancePointOf on the project's inputs of the direction.
void SpectralDisplacementDemand(int direction, double& accelerationOut, double& displacementOut);

}  // namespace virmon
