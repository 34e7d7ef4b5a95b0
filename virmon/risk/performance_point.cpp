#include "virmon/risk/performance_point.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engineering/seismic/capacity_spectrum.h"
#include "engineering/seismic/seismic_formulas.h"
#include "model/settings/options_file.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

namespace {

constexpr double G = 9.81;
constexpr double FourPiSquared = 39.4784;
constexpr double TwoPi = 6.283185307179586;

bool SdsCode(std::int32_t code) { return code >= 6 && code <= 9; }

}  // namespace

bool PerformancePointOf(const SpectralDemandInputs& in, double& accelerationOut, double& displacementOut) {
    if (in.Curve == nullptr || !in.S) return false;
    const model::PushoverList& curve = *in.Curve;
    const int steps = std::min(curve.Count, model::MaxPushoverSteps);
    if (steps < 2) return false;

    double A = in.ZoneCoefficient, TB = in.CornerPeriod;
    if (SdsCode(in.SeismicCode)) {
        A = 1;
        TB = in.Sds != 0 ? in.Sd1 / in.Sds : 0;
    }

    const std::size_t n = std::min(in.Mass.size(), in.Phi.size());
    double P = 0, Q = 0;
    for (std::size_t i = 1; i < n; ++i) {
        P += in.Mass[i] * in.Phi[i];
        Q += in.Mass[i] * in.Phi[i] * in.Phi[i];
    }
    P = std::fabs(P);
    if (!(Q > 0) || !(P > 0)) return false;
    const double M1 = P * P / Q, gamma = P / Q;
    std::size_t top = n > 1 ? n - 1 : 0;
    for (std::size_t i = 1; i < n; ++i)
        if (in.Phi[i] > 0) top = i;
    const double gammaPhi = top > 0 ? gamma * in.Phi[top] : 0;
    if (gammaPhi == 0) return false;

    std::vector<double> a(static_cast<std::size_t>(steps) + 1, 0.0), d(a.size(), 0.0);
    double a1 = 0, d1 = 0, E = 0;
    for (int i = 1; i <= steps; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        a[k] = G * curve.Steps[i].C2 / M1;
        d[k] = curve.Steps[i].C3 / gammaPhi;
        if (a1 * d1 == 0 && a[k] * d[k] != 0) {
            a1 = a[k];
            d1 = d[k];
        }
        E += (a[k] + a[k - 1]) / 2 * (d[k] - d[k - 1]);
    }
    if (a1 * d1 == 0) return false;
    const double aN = a.back(), dN = d.back();

    double ay = 0.9 * aN;
    const double h = (a1 / d1) * dN - aN, k = 2 * E - aN * dN;
    if (h > 0 && k > 0) ay = a1 * (k / h) / d1;

    const double T = TwoPi * std::sqrt(std::fabs(d1 / a1));
    const auto Sae = [&](double t) { return in.S(t) * in.Importance * A * G; };
    double Sd = Sae(T) * T * T / FourPiSquared;
    if (T < TB && ay > 0) {
        const double Ry = Sae(TB) / ay;
        if (Ry > 0) {
            const double CR = std::max(1.0, (1 + (Ry - 1) * TB / T) / Ry);
            Sd *= CR;
        }
    }

    double ap = 0, dp = 0;
    for (int i = 1; i <= steps; ++i) {
        const std::size_t s = static_cast<std::size_t>(i);
        if (!(d[s] > Sd || i == in.StatusTwoStep || i == steps)) {
            ap = a[s];
            dp = d[s];
            continue;
        }
        const double da = a[s] - ap, dd = d[s] - dp;
        const double len = std::hypot(dd, da);
        if (len == 0) return false;
        const double dP = dp + dd * (Sd - dp) / len;
        const double r = d[s] > dp ? (dP - dp) / dd : 1;
        displacementOut = dP;
        accelerationOut = ap + da * r;
        return true;
    }
    return false;
}

SpectralDemandInputs SpectralDemandInputsOfProject(int direction) {
    SpectralDemandInputs in;
    const model::SeismicResultsState& s = model::SeismicResults;
    const bool x = direction == 1;
    engineering::FirstModeOf(x ? 0 : 1, in.Mass, in.Phi);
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
    auto spectrum = std::make_shared<engineering::SpectrumModel>(DesignSpectrumModel(r));
    in.S = [spectrum](double t) { return engineering::DesignSpectrum(t, *spectrum); };
    return in;
}

void SpectralDisplacementDemand(int direction, double& accelerationOut, double& displacementOut) {
    PerformancePointOf(SpectralDemandInputsOfProject(direction), accelerationOut, displacementOut);
}

}  // namespace virmon
