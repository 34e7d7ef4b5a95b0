/*
 * Computes the end and span moments that the frame drawing plots, taking them from the records of
 * beams, columns and foundation beams. A FrameCaseChoice steers the work: it selects one record
 * slot, a factored sum of slots or a capacity direction, and reverses the sign of two seismic
 * cases. Case values are read through SlotValue, so a slot outside the records counts as 0. The
 * results depend on the arguments and nothing is kept between calls, so the routines need no fixed
 * order.
 */
#include "virmon/displacements/frame_forces.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "virmon/displacements/joint_displacements.h"

namespace virmon {

using BR = model::BeamRecord;
using FR = model::FoundationRecord;

namespace {

constexpr int FirstSlot = 1, LastSlot = rt::LoadCaseCount;

bool SlotInRange(int slot) { return slot >= FirstSlot && slot <= LastSlot; }

// An out-of-range slot gives 0 instead of reaching the record, so callers may pass case 0, an
// unfilled combination entry or an unset design live case unchecked.
template <typename R>
double SlotValue(const R& r, model::CaseArray field, int slot) {
    return SlotInRange(slot) ? static_cast<double>(r.Get(field, slot)) : 0.0;
}

template <typename R>
double CaseValueOf(const R& r, model::CaseArray field, const FrameCaseChoice& c) {
    if (!c.Combined()) return SlotValue(r, field, ResultCaseOf(c.Case));
    double sum = 0;
    // Index 0 of the combination arrays is unused, so entry 4 is the last one that exists and the
    // loop stops there even if ComboCount is larger. Entries hold slot numbers directly and skip
    // ResultCaseOf. Factors 1.4 and 1.6 on values 10 and 5 give 22.
    for (int n = 1; n <= c.ComboCount && n <= 4; ++n) sum += c.ComboFactor[n] * SlotValue(r, field, c.ComboCase[n]);
    return sum;
}

}  // namespace

std::int32_t FrameCaseChoice::CapacityDirection() const {
    if (Case < 21 || Case > 24) return 0;
    // Case 23 gives k = 3, which is returned on a first-family frame, while a second-family frame
    // gets 0.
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
    if (c.SeismicSignReversed()) {
        m.I = -m.I;
        m.J = -m.J;
    }
    return m;
}

bool PatternLoadsSpan(std::int32_t pattern, std::int32_t storey, std::int32_t parity, std::int32_t topStorey) {
    if (pattern == 2) return true;
    if (pattern == 3 || pattern == 4) {
        // The remainder can be -1 for a negative sum, hence the abs below. Patterns 3 and 4 are
        // complements: storey 3 with parity 2 gives r = 1, so 3 loads the span and 4 does not.
        const std::int32_t r = (storey + parity) % 2;  // the sign of the dividend
        return pattern == 3 ? r != 0 : 1 - std::abs(r) != 0;
    }
    // The three patterns test three consecutive numbers, so exactly one of them leaves a given
    // span unloaded. With parity 1, top storey 5 and storey 3 the numbers are 6, 7 and 8, and
    // pattern 5 is the unloaded one.
    if (pattern >= 5 && pattern <= 7) return ((2 * parity + topStorey - storey) + pattern - 3) % 3 != 0;
    return false;
}

// Splits the factored free-span moment M0 into a dead part Md and a live part Ml by the end shears
// G and Q, then takes the end moments into account. While den is not 0, g * Md + q * Ml gives M0
// back. With g = q = 1, M0 = 100, G = 60, Q = 40, dead ends -30 and 30 and live ends -20 and 20, A
// and B are 50, Md is 60 and Ml is 40.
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
    // A beam without end shears gets zero shares instead of a division by zero; its span moment
    // then comes from the end moments alone.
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
    // The share of the load comes from live case k; only the end moments are those of the pattern.
    return (sQ * A + sQ * B - Mi(p) + Mj(p)) / 2;
}

double ShearRuleSpanMoment(double Vi, double Vj, double Mi, double Mj, double length) {
    if (Vi != 0 && Vj != 0 && (Vi > 0) == (Vj > 0)) {
        // Without a change of sign the shear has no zero inside the segment, so the moment peaks
        // at an end and the whole shear area counts.
        const double VL = (Vi + Vj) / 2 * length;
        return Vi > 0 ? VL - Mi : Mj - VL;
    }
    // The shear falls to zero at Vi / (Vi - Vj) of the length, and the triangle up to there less
    // Mi is the moment. Vi = 60, Vj = -40, length 5 and Mi = 50 give 90 - 50 = 40. Only two zero
    // shears reach the return below.
    if (Vi != Vj) return Vi * Vi / (Vi - Vj) * length / 2 - Mi;
    return 0;
}

EndPair CapacityLineMoments(double startCapacity, double endCapacity, double before, double length, double after,
                            std::int32_t k) {
    EndPair m{startCapacity, endCapacity};
    if (before > 0 || after > 0) {
        const double total = length + before + after;
        const double slope = total == 0 ? 0 : (m.I + m.J) / total;
        // Kept because J is also measured from the original start value, after m.I has been
        // overwritten. Capacities 100 and 80 with before 2, length 4 and after 3 give slope 20, I
        // = 60 and J = 20.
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

EndPair BeamCapacityMoments(double startCapacity, double endCapacity, double before, double length, double after,
                            const model::BeamRecord& r, const FrameCaseChoice& c) {
    const std::int32_t k = c.CapacityDirection();
    // Leaving here also keeps the gravity moments from being subtracted on a frame the direction
    // does not belong to.
    if (k == 0) return {};
    EndPair m = CapacityLineMoments(startCapacity, endCapacity, before, length, after, k);
    if (c.RemainingCapacity) {
        m.I -= SlotValue(r, BR::LeftMoment, 1) + SlotValue(r, BR::LeftMoment, 2);
        m.J -= SlotValue(r, BR::RightMoment, 1) + SlotValue(r, BR::RightMoment, 2);
    }
    return m;
}

EndPair ColumnCapacityEnds(const model::MemberCapacityRecord& cap, const model::VerticalMemberRecord& r,
                           const FrameCaseChoice& c) {
    using CR = model::MemberCapacityRecord;
    using VM = model::VerticalMemberRecord;
    const std::int32_t k = c.CapacityDirection();
    if (k == 0) return {};
    EndPair m{cap.Get(model::CapacityValue(CR::CapacityMomentTop, k)),
              cap.Get(model::CapacityValue(CR::CapacityMomentBottom, k))};
    if (c.RemainingCapacity) {
        const bool plane1 = c.Direction == 2;
        const model::CaseArray top = plane1 ? VM::TopMomentX : VM::TopMomentY;
        const model::CaseArray bottom = plane1 ? VM::BottomMomentX : VM::BottomMomentY;
        // Gravity moments of 15 and 5 turn a capacity of 120 into 100 for k = 1 and into 140 for k
        // = 2.
        const double sign = k == 1 || k == 3 ? -1 : 1;
        m.I += sign * (SlotValue(r, top, 1) + SlotValue(r, top, 2));
        m.J += sign * (SlotValue(r, bottom, 1) + SlotValue(r, bottom, 2));
    }
    return m;
}

EndPair StepEnds(const model::MemberForceRecord& f, std::int32_t direction) {
    using F = model::MemberForceRecord;
    if (direction == 2) return {f.Get(F::Force(3)), f.Get(F::Force(2))};
    return {f.Get(F::Force(5)), f.Get(F::Force(4))};
}

double TimeHistoryRatio(double largestEnd, double h7, const FrameCaseChoice& c) {
    if (h7 == 0) return 0;
    const double R = c.Direction == 1 ? c.BehaviourY : c.BehaviourX;
    return R * largestEnd / h7;
}

std::string FrameCaseTitle(const FrameCaseChoice& c, double time) {
    using common::LangText;
    switch (c.Case) {
        case 0: return LangText("CERCEVE CIZIMI", "frame drawing ");
        case 1: return c.Combined() ? c.ComboTitle : LangText("OLU YUKLEME", "DEAD LOAD  ");
        case 8: return LangText("ZEMIN ITKISI", "EARTH PRESS.");
        case 9: case 10: return LangText("X YONU DEPREM", "X DIR. E.Q   ");
        case 11: case 12: return LangText("Y YONU DEPREM", "Y DIR. E.Q   ");
        case 13: return LangText("X YONU RUZGAR", "X DIR. WIND  ");
        case 14: return LangText("Y YONU RUZGAR", "Y DIR. WIND  ");
        case 15: return LangText("ISI ETKISI", "THERM EFFECT");
        case 16: return LangText("OLU YUK INSAAT ASAMALARI", "SEQUENTIAL CONSTRUCTION ");
        case 17: return LangText("-X yonu Duvarli Deprem", "-X dir. seismic with Wall");
        case 18: return LangText("+X yonu Duvarli Deprem", "+X dir. seismic with Wall");
        case 19: return LangText("-Y yonu Duvarli Deprem", "-Y dir. seismic with Wall");
        case 20: return LangText("+Y yonu Duvarli Deprem", "+Y dir. seismic with Wall");
        case 50: return "Time History T=" + common::FormatNum(time, "##0.00") + "sn";
        // Cases that share a title by range are handled after the switch.
        default: break;
    }
    if (c.Case >= 2 && c.Case <= 7) return LangText("HAREKETLI YUK", "LIVE LOAD    ");
    if (c.Case >= 21 && c.Case <= 24) {
        static constexpr const char* Sides[4][2] = {{"-X yonu", "-X dir."}, {"+X yonu", "+X dir."},
                                                   {"-Y yonu", "-Y dir."}, {"+Y yonu", "+Y dir."}};
        const auto& side = Sides[c.Case - 21];
        if (c.RemainingCapacity)
            return LangText(std::string(side[0]) + " Deprem Artık Kapasite", std::string(side[1]) + " Seismic Remains Capacity");
        return LangText(std::string(side[0]) + " Deprem Den. Kapasite", std::string(side[1]) + " Seismic Balanced Capacity");
    }
    return {};
}

FoundationSpan FoundationSpanMoment(const model::FoundationRecord& r, const FrameCaseChoice& c) {
    FoundationSpan s;
    if (c.Case < 1 || c.Case > 7) return s;
    // Only a span whose span type asks for the span rule.
    if (r.Get(FR::SpanType) != 0) return s;
    // The test reads the dead-load slot whatever the case, so a span qualifies or not for all of
    // cases 1 to 7 alike.
    if (!(r.Get(FR::FoundationValue3, 1) < 0 && r.Get(FR::FoundationValue4, 1) > 0)) return s;
    const double L = std::hypot(r.Get(FR::X2) - r.Get(FR::X1), r.Get(FR::Y2) - r.Get(FR::Y1));
    const double w1 = r.Get(FR::StartOffset1), w2 = r.Get(FR::StartOffset2);
    const double w3 = r.Get(FR::EndOffset1), w4 = r.Get(FR::EndOffset2);
    // Runs from the middle of the two start offsets to the middle of the two end offsets. L = 6
    // with offsets 0.3, 0.5, 0.5, 0.3 gives 0.4 + 5 + 0.4 = 5.8.
    const double Le = (w1 + w2) / 2 + (L - w2 - w3) + (w3 + w4) / 2;
    const double M1 = -CaseValue(r, FR::FoundationValue1, c), M2 = CaseValue(r, FR::FoundationValue2, c);
    const double V1 = -CaseValue(r, FR::FoundationValue3, c), V2 = CaseValue(r, FR::FoundationValue4, c);
    double W = V1 + V2;
    // Keeps the division below defined when the end shears cancel.
    if (W == 0) W = 1000;
    // The shear zero is placed so that the triangle of shear at either end, less that end's
    // moment, gives the same span moment. M1 = M2 = 20, V1 = V2 = 60 and Le = 6 give x0 = 3 and a
    // moment of 90 - 20 = 70.
    const double x0 = (2 * M1 - 2 * M2 + V2 * Le) / W;
    s.Has = true;
    s.Position = x0;
    s.Moment = x0 * V1 / 2 - M1;
    return s;
}

// 60 pixels per metre give size 10; below 42 the size stays 7 and above 432 it stays 72.
double FrameTextSize(double scale) { return std::clamp(scale / 6, 7.0, 72.0); }

}  // namespace virmon
