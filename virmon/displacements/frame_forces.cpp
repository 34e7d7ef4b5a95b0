#include "virmon/displacements/frame_forces.h"

#include <algorithm>
#include <cmath>

namespace virmon {

using BR = model::BeamRecord;
using FR = model::FoundationRecord;

namespace {

constexpr int FirstSlot = 1, LastSlot = rt::LoadCaseCount;

bool SlotInRange(int slot) { return slot >= FirstSlot && slot <= LastSlot; }

template <typename R>
double SlotValue(const R& r, model::CaseArray field, int slot) {
    return SlotInRange(slot) ? static_cast<double>(r.Get(field, slot)) : 0.0;
}

template <typename R>
double CaseValueOf(const R& r, model::CaseArray field, const FrameCaseChoice& c) {
    if (!c.Combined()) return SlotValue(r, field, c.Case);
    double sum = 0;
    for (int n = 1; n <= c.ComboCount && n <= 4; ++n) sum += c.ComboFactor[n] * SlotValue(r, field, c.ComboCase[n]);
    return sum;
}

}  // namespace

std::int32_t FrameCaseChoice::CapacityDirection() const {
    if (Case < 21 || Case > 24) return 0;
    const std::int32_t k = Case - 20;
    if (Direction == 2) return k <= 2 ? k : 0;
    return k >= 3 ? k : 0;
}

double CaseValue(const model::BeamRecord& r, model::CaseArray field, const FrameCaseChoice& c) {
    return CaseValueOf(r, field, c);
}
double CaseValue(const model::VerticalMemberRecord& r, model::CaseArray field, const FrameCaseChoice& c) {
    return CaseValueOf(r, field, c);
}
double CaseValue(const model::FoundationRecord& r, model::CaseArray field, const FrameCaseChoice& c) {
    return CaseValueOf(r, field, c);
}

EndPair BeamCaseMoments(const model::BeamRecord& r, const FrameCaseChoice& c) {
    EndPair m{CaseValue(r, BR::LeftMoment, c), CaseValue(r, BR::RightMoment, c)};
    if (c.PerformanceMode && !c.Combined() && (c.Case == 9 || c.Case == 11) && !c.SecondSet()) {
        m.I = -m.I;
        m.J = -m.J;
    }
    return m;
}

bool PatternLoadsSpan(std::int32_t pattern, std::int32_t storey, std::int32_t parity, std::int32_t topStorey) {
    if (pattern == 2) return true;
    if (pattern == 3 || pattern == 4) {
        const std::int32_t r = (storey + parity) % 2;  // the sign of the dividend
        return pattern == 3 ? r != 0 : 1 - std::abs(r) != 0;
    }
    if (pattern >= 5 && pattern <= 7) return ((2 * parity + topStorey - storey) + pattern - 3) % 3 != 0;
    return false;
}

double DesignSpanMoment(const model::BeamRecord& r, std::int32_t storey, const FrameCaseChoice& c, bool measure) {
    const double M0 = r.Get(BR::SpanMoment);
    const bool stageCase = c.Case == 16;
    if (M0 == 0 || !((c.Case >= 1 && c.Case <= 7) || stageCase)) return 0;
    auto ends = [&](int slot) {
        return std::fabs(SlotValue(r, BR::LeftShear, slot)) + std::fabs(SlotValue(r, BR::RightShear, slot));
    };
    int k = r.Get(BR::DesignLiveCase);
    if (measure) k = ends(4) > ends(3) ? 4 : 3;
    const double g = c.DeadFactor, q = c.LiveFactor;
    const double G = ends(1), Q = ends(k);
    const double den = g * G + q * Q;
    const double sG = G + Q == 0 || den == 0 ? 0 : G / den;
    const double sQ = G + Q == 0 || den == 0 ? 0 : Q / den;
    auto Mi = [&](int slot) { return SlotValue(r, BR::LeftMoment, slot); };
    auto Mj = [&](int slot) { return SlotValue(r, BR::RightMoment, slot); };
    const double A = M0 + g * Mi(1) + q * Mi(k);
    const double B = M0 - (g * Mj(1) + q * Mj(k));
    const double Md = (sG * A + sG * B - Mi(1) + Mj(1)) / 2;
    const double Ml = (sQ * A + sQ * B - Mi(k) + Mj(k)) / 2;
    if (c.Case == 1 || stageCase) {
        if (!c.Combined() || measure) return Md;
        double span = Md * c.ComboFactor[1];
        if (c.ComboCount >= 2 && c.ComboCase[2] == 2)
            span = std::fabs(c.ComboFactor[2] - q) < 0.1 ? M0 : Md * c.ComboFactor[1] + Ml * c.ComboFactor[2];
        return span;
    }
    const int p = c.Case;
    if (!PatternLoadsSpan(p, storey, r.Get(BR::PatternIndex), c.TopStorey)) return measure ? 0 : NoSpanValue;
    return (sQ * A + sQ * B - Mi(p) + Mj(p)) / 2;
}

double ShearRuleSpanMoment(double Vi, double Vj, double Mi, double Mj, double length) {
    if (Vi != 0 && Vj != 0 && (Vi > 0) == (Vj > 0)) {
        const double VL = (Vi + Vj) / 2 * length;
        return Vi > 0 ? VL - Mi : Mj - VL;
    }
    if (Vi != Vj) return Vi * Vi / (Vi - Vj) * length / 2 - Mi;
    return 0;
}

EndPair CapacityLineMoments(double startCapacity, double endCapacity, double before, double length, double after,
                            std::int32_t k) {
    EndPair m{startCapacity, endCapacity};
    if (before > 0 || after > 0) {
        const double total = length + before + after;
        const double slope = total == 0 ? 0 : (m.I + m.J) / total;
        const double start = m.I;
        m.I = start - slope * before;
        m.J = -(start - slope * (length + before));
    }
    if (k == 2 || k == 4) {
        m.I = -m.I;
        m.J = -m.J;
    }
    return m;
}

FoundationSpan FoundationSpanMoment(const model::FoundationRecord& r, const FrameCaseChoice& c) {
    FoundationSpan s;
    if (c.Case < 1 || c.Case > 7) return s;
    if (!(r.Get(FR::FoundationValue3, 1) < 0 && r.Get(FR::FoundationValue4, 1) > 0)) return s;
    const double L = std::hypot(r.Get(FR::X2) - r.Get(FR::X1), r.Get(FR::Y2) - r.Get(FR::Y1));
    const double w1 = r.Get(FR::StartOffset1), w2 = r.Get(FR::StartOffset2);
    const double w3 = r.Get(FR::EndOffset1), w4 = r.Get(FR::EndOffset2);
    const double Le = (w1 + w2) / 2 + (L - w2 - w3) + (w3 + w4) / 2;
    const double M1 = -CaseValue(r, FR::FoundationValue1, c), M2 = CaseValue(r, FR::FoundationValue2, c);
    const double V1 = -CaseValue(r, FR::FoundationValue3, c), V2 = CaseValue(r, FR::FoundationValue4, c);
    double W = V1 + V2;
    if (W == 0) W = 1000;
    const double x0 = (2 * M1 - 2 * M2 + V2 * Le) / W;
    s.Has = true;
    s.Position = x0;
    s.Moment = x0 * V1 / 2 - M1;
    return s;
}

double FrameTextSize(double scale) { return std::clamp(scale / 6, 7.0, 72.0); }

}  // namespace virmon
