#pragma once
// The pushover capacity curve of one direction in spectral form (Sa, Sd),
// and the performance point found on it against the elastic demand of the
// code spectrum: the bilinear idealisation, the initial period, the
// displacement ratio Cr and the inelastic displacement demand.

#include <cstdint>
#include <functional>
#include <vector>

#include "engineering/seismic/seismic_formulas.h"
#include "model/results/seismic_results.h"

namespace engineering {

// The curve's conversion by the first mode of the direction.
struct CapacitySpectrum {
    double EffectiveMass = 0;   // M* = L^2 / Mn
    double Participation = 0;   // |L / Mn|
    double GammaPhi = 1;        // participation times the reference storey's component (1 when 0)
    std::int32_t ReferenceStorey = 0;
    bool Valid = false;         // Mn and M* were not 0
    bool Referenced = false;    // the reference storey's component was not 0
};

// Which storey's mode component scales the displacements.
enum class ReferenceStoreyRule {
    // The highest storey with a positive component, or the lowest storey with
    // the largest |component| when that one is smaller or there is none;
    // taken as |component|.
    TopOrLargest,
    // The highest storey with a positive component (the top storey when
    // none), taken with its sign.
    TopPositive,
};

// mass[i] and phi[i] for storeys i = 1 .. size - 1 (index 0 unused).
CapacitySpectrum CapacitySpectrumOf(const std::vector<double>& mass, const std::vector<double>& phi,
                                    ReferenceStoreyRule rule = ReferenceStoreyRule::TopOrLargest);

// Sd (m) and Sa/g of step t of a pushover list by that conversion.
double SpectralDisplacement(const CapacitySpectrum& c, const model::PushoverList& list, std::int32_t t);
double SpectralAccelerationG(const CapacitySpectrum& c, const model::PushoverList& list, std::int32_t t);

// What the performance point is computed from.
struct DemandSpectrum {
    std::function<double(double)> S;  // the code's spectrum value at a period
    double A = 1;                     // effective ground acceleration coefficient (1 for SDS codes)
    double I = 1;                     // importance factor
    double TA = 0, TB = 0;            // corner periods
    double FourPiSquared = 39.4784176;  // 4π² of Sde = Sae·T²/4π²; the printed chapter takes 39.4784
    double Sae(double t) const { return 9.81 * A * I * S(t); }
    double Sde(double t) const;
};

// The demand of the capacity figures for a spectrum: by the ground-motion
// level's Sds and Sd1 where the spectrum takes them (Sds 1.0 and Sd1 0.4
// when the level has none; A 1), else by the zone coefficient and the corner
// periods; A and the corner periods held as singles. `importance` is the
// spectrum's importance factor (SpectrumImportanceFactor), `s` its value at
// a period.
DemandSpectrum DemandSpectrumOf(const SpectrumModel& m, double importance, std::function<double(double)> s);

// What the callers of the performance point ask differently.
struct PerformancePointRules {
    std::int32_t MinimumSteps = 2;  // a shorter history gives no point
    // A bilinear term a little below 0 (by less than 0.001) counts as 0.001.
    bool FloorSmallNegativeTerms = true;
};

// The seismic report's pushover chapter and figure; the assessments'
// performance point (viewer); the printed capacity schedules' one.
inline constexpr PerformancePointRules PushoverChapterPoint{2, true};
inline constexpr PerformancePointRules AssessmentPerformancePoint{2, false};
inline constexpr PerformancePointRules PrintedSchedulePoint{1, false};

struct PerformancePoint {
    bool Computed = false;            // at least the rules' minimum of steps
    std::vector<double> Sa, Sd;       // m/s2 and m, steps 0..n
    double Sd1 = 0, Sa1 = 0;          // first point with both values non-zero
    double Area = 0;                  // under the curve
    double YieldDisplacement = 0, YieldAcceleration = 0;
    double T1 = 0;                    // initial period
    double Sae1 = 0, Sde1 = 0;        // elastic demand at T1
    double Ry = 0, Cr = 1;
    double Sdi = 0;                   // inelastic displacement demand
    std::int32_t Step = 0;            // step of the performance point
    double Sap = 0, Sdp = 0;          // the point, m/s2 and m
    double SegmentLength = 0;         // of the segment the point lies on (0: the point is its end)
    bool FirstPointFound() const { return Sd1 * Sa1 != 0; }
};

// markedStep: the step the history marks with state 2 (0 none).
PerformancePoint FindPerformancePoint(const CapacitySpectrum& c, const model::PushoverList& list,
                                      std::int32_t markedStep, const DemandSpectrum& d,
                                      const PerformancePointRules& rules = PushoverChapterPoint);

// Masses and first-mode components of direction 0 (X) or 1 (Y) from the
// seismic results (diaphragm rows as storeys).
void FirstModeOf(int direction, std::vector<double>& mass, std::vector<double>& phi);

}  // namespace engineering
