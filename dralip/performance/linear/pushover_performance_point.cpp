/*
 * Finds the performance point of one direction from the capacity spectrum of the first mode and
 * the elastic demand spectrum, which engineering::FindPerformancePoint brings together.
 * ProjectPushoverInputs gathers the inputs from the loaded project. Its Curve points into
 * model::SeismicResults, so the inputs are good only while those results stand.
 */
#include "dralip/performance/linear/pushover_performance_point.h"

#include "dralip/chapters/seismic/pushover_chapter.h"
#include "engineering/seismic/capacity_spectrum.h"
#include "engineering/seismic/project_spectrum.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::linear {

bool PushoverPerformancePoint(const PushoverPointInputs& in, double& acceleration, double& displacement) {
    if (in.Curve == nullptr || !in.S) return false;
    const engineering::CapacitySpectrum c = engineering::CapacitySpectrumOf(in.Weight, in.Phi);
    if (!c.Valid || !c.Referenced) return false;
    engineering::DemandSpectrum d;
    d.S = in.S;
    d.I = in.Importance;
    d.A = in.GroundAcceleration;
    d.TB = in.CornerPeriodB;
    // 4π² to four decimals, which links the spectral values: Sd = Sa·T²/4π².
    d.FourPiSquared = 39.4784;
    const engineering::PerformancePoint p =
        engineering::FindPerformancePoint(c, *in.Curve, in.MarkedStep, d, engineering::PrintedSchedulePoint);
    if (!p.Computed || !p.FirstPointFound()) return false;
    displacement = p.Sdp;
    acceleration = p.Sap;
    return true;
}

PushoverPointInputs ProjectPushoverInputs(std::int32_t direction) {
    PushoverPointInputs in;
    const bool x = direction == 1;
    engineering::FirstModeOf(x ? 0 : 1, in.Weight, in.Phi);
    const model::SeismicResultsState& s = model::SeismicResults;
    in.Curve = x ? &s.PushoverX : &s.PushoverY;
    in.MarkedStep = seismic::PushoverPerformanceStep(x ? 1 : 2);
    const engineering::SpectrumModel spectrum = engineering::ProjectSpectrum();
    const int code = model::Options.SeismicCodeIndex();
    if (code >= 6 && code <= 9) {
        const int level = spectrum.GroundMotionLevel;
        // These codes take the corner period as Sd1/Sds of the ground motion level: 0.4 over 1.0
        // gives 0.4. A level outside 1..4 or an Sds of 0 gives 0, which avoids the division.
        const double sds = level >= 1 && level <= 4 ? spectrum.Sds[level] : 0.0;
        const double sd1 = level >= 1 && level <= 4 ? spectrum.Sd1[level] : 0.0;
        in.Importance = 1;
        in.CornerPeriodB = sds != 0 ? sd1 / sds : 0.0;
    } else {
        in.Importance = model::Model.ImportanceFactor;
        in.CornerPeriodB = spectrum.CornerPeriodB;
    }
    in.GroundAcceleration = spectrum.MapSpectrum == 1 ? 1.0 : spectrum.EffectiveAcceleration;
    in.S = [](double t) { return engineering::DesignSpectrumValue(t); };
    return in;
}

void StoryPeriodAndMass(std::int32_t direction, double& acceleration, double& displacement) {
    // The result flag is dropped. Without a performance point both outputs keep the caller's
    // values, so the caller must set them before the call.
    PushoverPerformancePoint(ProjectPushoverInputs(direction), acceleration, displacement);
}

}  // namespace dralip::linear
