/*
 * Runs the capacity-spectrum method for one direction: SpectralDemandInputsOfProject gathers the
 * mode, pushover curve and design spectrum from the loaded results, and PerformancePointOf turns
 * them into a point. SpectralDisplacementDemand joins the two. The seismic results have to be
 * loaded first.
 */
#include "virmon/risk/performance_point.h"

#include <memory>

#include "engineering/seismic/capacity_spectrum.h"
#include "engineering/seismic/seismic_formulas.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

namespace {

bool SdsCode(std::int32_t code) { return code >= 6 && code <= 9; }

}  // namespace

bool PerformancePointOf(const SpectralDemandInputs& in, double& accelerationOut, double& displacementOut) {
    if (in.Curve == nullptr || !in.S) return false;
    const engineering::CapacitySpectrum c =
        engineering::CapacitySpectrumOf(in.Mass, in.Phi, engineering::ReferenceStoreyRule::TopPositive);
    if (!c.Valid || !c.Referenced) return false;
    engineering::DemandSpectrum d;
    d.S = in.S;
    d.I = in.Importance;
    d.A = in.ZoneCoefficient;
    d.TB = in.CornerPeriod;
    if (SdsCode(in.SeismicCode)) {
        // These codes take A as 1 and the corner period from the spectrum: Sd1 0.4 over Sds 1.0
        // gives 0.4. Sds 0 gives 0.
        d.A = 1;
        d.TB = in.Sds != 0 ? in.Sd1 / in.Sds : 0;
    }
    d.FourPiSquared = 39.4784;
    const engineering::PerformancePoint p = engineering::FindPerformancePoint(
        c, *in.Curve, in.StatusTwoStep, d, engineering::AssessmentPerformancePoint);
    if (!p.Computed || !p.FirstPointFound() || p.SegmentLength == 0) return false;
    accelerationOut = p.Sap;
    displacementOut = p.Sdp;
    return true;
}

SpectralDemandInputs SpectralDemandInputsOfProject(int direction) {
    SpectralDemandInputs in;
    const model::SeismicResultsState& s = model::SeismicResults;
    const bool x = direction == 1;
    engineering::FirstModeOf(x ? 0 : 1, in.Mass, in.Phi);
    // Points into the global results, which must not be reloaded while these inputs are in use.
    in.Curve = x ? &s.PushoverX : &s.PushoverY;
    in.StatusTwoStep = in.Curve->TargetStep;
    const SeismicReportInputs r = SeismicReportInputsOfProject();
    in.SeismicCode = r.SeismicCode;
    const bool level = r.Level >= 1 && r.Level <= 4;
    in.Sds = level ? r.Sds[r.Level] : 0;
    in.Sd1 = level ? r.Sd1[r.Level] : 0;
    in.ZoneCoefficient = r.A;
    in.Importance = r.I;
    in.CornerPeriod = r.TB;
    // Shared ownership keeps the model alive inside S after this function returns, also in copies
    // of the inputs.
    auto spectrum = std::make_shared<engineering::SpectrumModel>(DesignSpectrumModel(r));
    in.S = [spectrum](double t) { return engineering::DesignSpectrum(t, *spectrum); };
    return in;
}

void SpectralDisplacementDemand(int direction, double& accelerationOut, double& displacementOut) {
    // The result flag is dropped: without a point both outputs keep the caller's values.
    PerformancePointOf(SpectralDemandInputsOfProject(direction), accelerationOut, displacementOut);
}

}  // namespace virmon
