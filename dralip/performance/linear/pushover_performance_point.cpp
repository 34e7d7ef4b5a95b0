#include "dralip/performance/linear/pushover_performance_point.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "dralip/chapters/seismic/pushover_chapter.h"
#include "engineering/seismic/capacity_spectrum.h"
#include "engineering/seismic/project_spectrum.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::linear {

namespace {
constexpr double G = 9.81;
constexpr double FourPiSquared = 39.4784;
}  // namespace

bool PushoverPerformancePoint(const PushoverPointInputs& in, double& acceleration, double& displacement) {
    if (in.Curve == nullptr) return false;
    const std::int32_t count = std::clamp(in.Curve->Count, 0, model::MaxPushoverSteps);
    if (count == 0) return false;
    const std::size_t n = std::min(in.Weight.size(), in.Phi.size());
    double L1 = 0, M2 = 0;
    for (std::size_t i = 1; i < n; ++i) {
        L1 += in.Weight[i] * in.Phi[i];
        M2 += in.Weight[i] * in.Phi[i] * in.Phi[i];
    }
    if (M2 == 0 || L1 == 0) return false;
    const double M1 = L1 * L1 / M2, G1 = std::fabs(L1 / M2);
    std::size_t top = n > 1 ? n - 1 : 0, peak = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (in.Phi[i] > 0) top = i;
    double B = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (std::fabs(in.Phi[i]) > B) {
            B = std::fabs(in.Phi[i]);
            peak = i;
        }
    const std::size_t ref = in.Phi[top] >= B ? top : peak;
    const double P = G1 * std::fabs(in.Phi[ref]);
    if (P == 0) return false;

    std::vector<double> d(static_cast<std::size_t>(count) + 1, 0.0), a(d.size(), 0.0);
    double d0 = 0, a0 = 0, area = 0;
    bool initial = false;
    for (std::int32_t s = 1; s <= count; ++s) {
        const std::size_t k = static_cast<std::size_t>(s);
        d[k] = in.Curve->Steps[s].C3 / P;
        a[k] = G * in.Curve->Steps[s].C2 / M1;
        if (!initial && d[k] * a[k] != 0) {
            d0 = d[k];
            a0 = a[k];
            initial = true;
        }
        area += (d[k] - d[k - 1]) * (a[k] + a[k - 1]) / 2;
    }
    if (!initial) return false;
    const double dL = d.back(), aL = a.back();
    double ay = 0.9 * aL;
    const double k0 = a0 / d0, Z1 = dL * k0 - aL, Z2 = 2 * area - dL * aL;
    if (Z1 > 0 && Z2 > 0) ay = k0 * (Z2 / Z1);
    const double T1 = 2 * (4 * std::atan(1.0)) * std::sqrt(std::fabs(d0 / a0));
    const double sae = G * in.Importance * in.GroundAcceleration * in.S(T1);
    const double sde = sae * T1 * T1 / FourPiSquared;
    double sdi = sde;
    const double TB = in.CornerPeriodB;
    if (T1 < TB && ay > 0) {
        const double ry = G * in.Importance * in.GroundAcceleration * in.S(TB) / ay;
        double cr = ry != 0 ? (1 + (ry - 1) * TB / T1) / ry : 1.0;
        if (cr < 1) cr = 1;
        sdi = cr * sde;
    }
    double dp = 0, ap = 0;
    std::int32_t s = 1;
    for (; s <= count; ++s) {
        const std::size_t k = static_cast<std::size_t>(s);
        if (s == count || s == in.MarkedStep || d[k] > sdi) break;
        dp = d[k];
        ap = a[k];
    }
    const std::size_t k = static_cast<std::size_t>(s);
    const double Dd = d[k] - dp, Da = a[k] - ap;
    const double L = common::Hypot(Dd, Da);
    const double dP = L > 0 ? dp + Dd * (sdi - dp) / L : d[k];
    const double f = d[k] > dp ? (dP - dp) / Dd : 1.0;
    displacement = dP;
    acceleration = ap + f * Da;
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
    PushoverPerformancePoint(ProjectPushoverInputs(direction), acceleration, displacement);
}

}  // namespace dralip::linear
