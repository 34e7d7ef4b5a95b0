/*
 * Converts a pushover curve to spectral form and looks up the demand point on it. Masses and the
 * first mode shape give the conversion factors, which turn each step's values into spectral
 * displacement and acceleration. The point search then builds the whole spectral curve, fits a
 * bilinear one to it, derives the period and the displacement ratio, and walks the curve to the
 * demand. The vectors of storeys and steps are used from index 1; in the curve, index 0 is the
 * origin.
 */
#include "engineering/seismic/capacity_spectrum.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engineering {

DemandSpectrum DemandSpectrumOf(const SpectrumModel& m, double importance, std::function<double(double)> s) {
    DemandSpectrum d;
    d.I = importance;
    d.S = std::move(s);
    if (m.MapSpectrum == 1) {
        const int level = m.GroundMotionLevel;
        double sds = level >= 1 && level <= 4 ? m.Sds[level] : 0.0;
        double sd1 = level >= 1 && level <= 4 ? m.Sd1[level] : 0.0;
        // A zero Sds replaces both values, even if Sd1 was given, and keeps the divisions below
        // defined. The corner periods then become 0.08 and 0.4.
        if (sds == 0) sds = 1.0, sd1 = 0.4;
        d.TA = static_cast<float>(0.2 * sd1 / sds);
        d.TB = static_cast<float>(sd1 / sds);
        d.A = 1.0;
    } else {
        d.A = m.EffectiveAcceleration;
        d.TA = static_cast<float>(m.CornerPeriodA);
        d.TB = m.CornerPeriodB;
    }
    return d;
}

CapacitySpectrum CapacitySpectrumOf(const std::vector<double>& mass, const std::vector<double>& phi,
                                    ReferenceStoreyRule rule) {
    CapacitySpectrum c;
    const std::size_t n = std::min(mass.size(), phi.size());
    double l = 0, mn = 0;
    for (std::size_t i = 1; i < n; ++i) {
        // Masses of 100 and 100 with components 0.5 and 1.0 give l = 150 and mn = 125, so the
        // effective mass is 180 and the participation 1.2.
        l += mass[i] * phi[i];
        mn += mass[i] * phi[i] * phi[i];
    }
    if (mn != 0) {
        c.EffectiveMass = l * l / mn;
        c.Participation = std::fabs(l / mn);
        c.Valid = c.EffectiveMass != 0;
    }
    std::size_t top = 0, largest = 0;
    double largestValue = 0;
    for (std::size_t i = 1; i < n; ++i) {
        // Overwritten on each hit, so the highest positive storey remains, while the strict
        // comparison below keeps the lowest storey among equal magnitudes.
        if (phi[i] > 0) top = i;
        if (std::fabs(phi[i]) > largestValue) {
            largestValue = std::fabs(phi[i]);
            largest = i;
        }
    }
    std::size_t ref = top;
    double component = 0;
    if (rule == ReferenceStoreyRule::TopPositive) {
        if (ref == 0 && n > 1) ref = n - 1;
        component = ref > 0 ? phi[ref] : 0;
    } else {
        // With components 0.3, -0.9, 0.5 the top positive storey is 3, but 0.5 is below 0.9, so
        // storey 2 is taken with component 0.9.
        if (top == 0 || phi[top] < largestValue) ref = largest;
        component = ref > 0 ? std::fabs(phi[ref]) : 0;
    }
    c.ReferenceStorey = static_cast<std::int32_t>(ref);
    c.GammaPhi = c.Participation * component;
    c.Referenced = c.GammaPhi != 0;
    // SpectralDisplacement divides by this value, so it must not stay 0; Referenced, set just
    // before, records that the 1 is a substitute.
    if (c.GammaPhi == 0) c.GammaPhi = 1;
    return c;
}

double SpectralDisplacement(const CapacitySpectrum& c, const model::PushoverList& list, std::int32_t t) {
    return list.Steps[t].C3 / c.GammaPhi;
}

double SpectralAccelerationG(const CapacitySpectrum& c, const model::PushoverList& list, std::int32_t t) {
    return c.EffectiveMass != 0 ? list.Steps[t].C2 / c.EffectiveMass : 0.0;
}

double DemandSpectrum::Sde(double t) const { return Sae(t) * t * t / FourPiSquared; }

PerformancePoint FindPerformancePoint(const CapacitySpectrum& c, const model::PushoverList& list,
                                      std::int32_t markedStep, const DemandSpectrum& d,
                                      const PerformancePointRules& rules) {
    PerformancePoint p;
    const std::int32_t n = std::min(list.Count, model::MaxPushoverSteps);
    // The limit is never below 1, so past this line there is at least one step and the segment
    // lookup further down has a valid start.
    if (n < std::max(rules.MinimumSteps, 1)) return p;
    p.Computed = true;
    p.Sa.assign(static_cast<std::size_t>(n) + 1, 0.0);
    p.Sd.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (std::int32_t t = 1; t <= n; ++t) {
        const std::size_t k = static_cast<std::size_t>(t);
        p.Sa[k] = 9.81 * SpectralAccelerationG(c, list, t);
        p.Sd[k] = SpectralDisplacement(c, list, t);
        // Repeats until a step has both values non-zero; that step sets the initial slope and
        // period.
        if (p.Sd1 * p.Sa1 == 0) {
            p.Sd1 = p.Sd[k];
            p.Sa1 = p.Sa[k];
        }
        p.Area += (p.Sd[k] - p.Sd[k - 1]) * (p.Sa[k] + p.Sa[k - 1]) / 2;
    }
    const double sdu = p.Sd.back(), sau = p.Sa.back();
    // Bilinear idealisation with the initial slope, the end point and the same area.
    const double k0 = p.Sd1 != 0 ? p.Sa1 / p.Sd1 : 0.0;
    // Equal areas under the curve and its two lines give yield displacement = b / a. With k0 = 10,
    // sdu = 0.3, sau = 1.5 and area 0.3, a is 1.5 and b is 0.15, so yield is at 0.1 and 1.0.
    double a = k0 * sdu - sau, b = 2 * p.Area - sau * sdu;
    if (rules.FloorSmallNegativeTerms) {
        if (a < 0 && -a < 0.001) a = 0.001;
        if (b < 0 && -b < 0.001) b = 0.001;
    }
    if (a > 0 && b > 0) {
        p.YieldDisplacement = b / a;
        p.YieldAcceleration = k0 * p.YieldDisplacement;
    } else {
        // No bilinear fit exists here; yield acceleration falls back to nine tenths of the end
        // value, and the displacement of 0 marks the missing fit.
        p.YieldAcceleration = 0.9 * sau;
        p.YieldDisplacement = 0;
    }
    p.T1 = p.Sa1 != 0 ? 2 * (4 * std::atan(1.0)) * std::sqrt(std::fabs(p.Sd1 / p.Sa1)) : 0.0;
    p.Sae1 = d.Sae(p.T1);
    p.Sde1 = d.Sde(p.T1);
    p.Cr = 1;
    if (p.T1 < d.TB && p.YieldAcceleration > 0 && p.T1 > 0) {
        p.Ry = d.Sae(d.TB) / p.YieldAcceleration;
        // Short periods raise the inelastic displacement above the elastic one. With Ry = 2, TB =
        // 0.6 and T1 = 0.3 the ratio is (1 + 1 * 2) / 2 = 1.5; results below 1 are lifted to 1.
        p.Cr = p.Ry != 0 ? (1 + (p.Ry - 1) * d.TB / p.T1) / p.Ry : 1.0;
        if (p.Cr < 1) p.Cr = 1;
    } else if (p.YieldAcceleration > 0) {
        p.Ry = d.Sae(d.TB) / p.YieldAcceleration;
    }
    p.Sdi = p.Cr * p.Sde1;
    // The first step that is the last, the marked one or beyond the demand.
    for (std::int32_t t = 1; t <= n; ++t) {
        if (t == n || t == markedStep || p.Sd[static_cast<std::size_t>(t)] > p.Sdi) {
            p.Step = t;
            break;
        }
    }
    // The loop always ends with a step from 1 to n, so ta is at least 0 and a point in the first
    // step is measured from the origin.
    const std::size_t tb = static_cast<std::size_t>(p.Step), ta = tb - 1;
    const double dx = p.Sd[tb] - p.Sd[ta], dy = p.Sa[tb] - p.Sa[ta];
    const double len = std::sqrt(dx * dx + dy * dy);
    p.SegmentLength = len;
    p.Sdp = len > 0 ? p.Sd[ta] + (p.Sdi - p.Sd[ta]) * dx / len : p.Sd[tb];
    // A segment that gains no displacement uses its end acceleration, which also avoids dividing
    // by a zero dx.
    const double r = p.Sd[tb] > p.Sd[ta] ? (p.Sdp - p.Sd[ta]) / dx : 1.0;
    p.Sap = p.Sa[ta] + dy * r;
    return p;
}

void FirstModeOf(int direction, std::vector<double>& mass, std::vector<double>& phi) {
    const model::SeismicResultsState& s = model::SeismicResults;
    const int n = s.DiaphragmCount;
    mass.assign(static_cast<std::size_t>(n) + 1, 0.0);
    phi.assign(static_cast<std::size_t>(n) + 1, 0.0);
    const auto& set = s.Directions[direction == 1 ? 1 : 0];
    for (int i = 1; i <= n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        // Masses or shape values that the results lack stay 0, so they add nothing to the modal
        // sums.
        if (k < s.DofMass.size()) mass[k] = s.DofMass[k];
        if (set.Count >= 1 && set.Shapes.size() > 1 && k < set.Shapes[1].size()) phi[k] = set.Shapes[1][k];
    }
}

}  // namespace engineering
