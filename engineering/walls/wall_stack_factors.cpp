/*
 * Sums the moment demand and capacity of wall panels with their boundary members, and forms
 * overstrength ratios, limit shears, wall heights and shear factors. For panels one sign test
 * decides which member forces count, and demand and capacity both go through it, so they agree for
 * the same direction sign. The other functions are small stateless steps, several of them switched
 * by the rules argument.
 */
#include "engineering/walls/wall_stack_factors.h"

#include <algorithm>
#include <cmath>

namespace engineering {

bool BoundaryForceCounts(const PanelBoundaryMember& m, double N, double s, const WallFactorRules& rules) {
    // An end-I force counts when its sign opposes s, a force at the other end by the sign the
    // rules give; a zero force counts at both ends.
    return m.EndI ? N * s <= 0 : rules.EndJAxialSign * N * s >= 0;
}

void AddPanelStoreyDemand(const PanelStoreyMoments& w, const std::vector<PanelBoundaryMember>& members, bool aboveHolds,
                          double sX, double sY, const WallFactorRules& rules, double& MdX, double& MdY,
                          double& MdXAbove, double& MdYAbove) {
    for (const PanelBoundaryMember& m : members) {
        const double NX = BoundaryForceCounts(m, m.NX, sX, rules) ? m.NX : 0;
        const double NY = BoundaryForceCounts(m, m.NY, sY, rules) ? m.NY : 0;
        // The totals are added to and not reset here, so the caller has to initialise them.
        MdX += NX * m.Dx * sX;
        MdY += NY * m.Dy * sY;
    }
    MdX += w.BottomX * sX;
    MdY += w.BottomY * sY;
    // The top moments enter the demand above only when nothing is held there; otherwise they are
    // left out.
    if (!aboveHolds) {
        MdXAbove += w.TopX * sX;
        MdYAbove += w.TopY * sY;
    }
}

PanelStoreyCapacity PanelStoreyCapacityOf(double MwX, double MwY, const std::vector<PanelBoundaryMember>& members,
                                          double sX, double sY, const WallFactorRules& rules) {
    // Two sums per direction, one for each end. With MwX 300, Dx 2 and tension 50, an end-I member
    // lifts X1 to 400, and X2 to 400 only if its force counts.
    double X1 = MwX, X2 = MwX, Y1 = MwY, Y2 = MwY;
    for (const PanelBoundaryMember& m : members) {
        const double ax = std::fabs(m.Dx) * m.Tension, ay = std::fabs(m.Dy) * m.Tension;
        const bool cx = BoundaryForceCounts(m, m.NX, sX, rules), cy = BoundaryForceCounts(m, m.NY, sY, rules);
        // A member counts on its own side always, on the far side when its
        // force counts.
        if (m.EndI) {
            X1 += ax, Y1 += ay;
            if (cx) X2 += ax;
            if (cy) Y2 += ay;
        } else {
            X2 += ax, Y2 += ay;
            if (cx) X1 += ax;
            if (cy) Y1 += ay;
        }
    }
    return {std::max(X1, X2), std::max(Y1, Y2)};
}

WallGoverning WallGoverningStoreys(std::int32_t first, std::int32_t last, const std::function<bool(std::int32_t)>& holds,
                                   const std::function<double(std::int32_t)>& MdX,
                                   const std::function<double(std::int32_t)>& MdY) {
    WallGoverning g;
    for (std::int32_t s = first; s <= last; ++s) {
        if (!holds(s)) continue;
        // The strict comparison keeps the lowest storey when moments are equal.
        if (std::fabs(MdX(s)) > g.MaxX) g.MaxX = std::fabs(MdX(s)), g.X = s;
        if (std::fabs(MdY(s)) > g.MaxY) g.MaxY = std::fabs(MdY(s)), g.Y = s;
    }
    g.GovernX = g.MaxX > g.MaxY;
    return g;
}

// The cap can only lower a ratio: 4 with a cap of 3 gives 3, while a cap of zero or less is
// ignored.
double CollapseCapped(double ratio, bool on, double cap) { return on && cap > 0 && cap < ratio ? cap : ratio; }

double WallColumnOverstrength(double Mp, double Md, bool capOn, double cap, const WallFactorRules& rules) {
    return CollapseCapped(Md > 0 ? Mp / Md : rules.NoMomentRatio, capOn, cap);
}

WallDirectionShears WallDirectionShearsOf(const model::VerticalMemberRecord& r, model::CaseArray f, int pair,
                                          int further, int other) {
    return {r.Get(f, 1),     r.Get(f, 2),       r.Get(f, pair), r.Get(f, pair + 1),
            r.Get(f, further), r.Get(f, other), r.Get(f, other + 1)};
}

double LargerInMagnitude(double a, double b) {
    // Compared in single precision, so values that differ only beyond it tie and b wins; the
    // returned value keeps its sign and full precision.
    return std::fabs(static_cast<float>(b)) >= std::fabs(static_cast<float>(a)) ? b : a;
}

double WallLimitShear(const WallDirectionShears& v, double k, double kOther, double orth, bool further) {
    double E = std::fabs(LargerInMagnitude(v.E1, v.E2));
    if (further && std::fabs(v.Further) > E) E = std::fabs(v.Further);
    const double EO = std::fabs(LargerInMagnitude(v.O1, v.O2));
    const float GQ = v.G + v.Q;
    return k * E + std::fabs(GQ) + kOther * orth * EO;
}

double WallHeight(double topLevel, double basementX, double basementY, double Lw, const WallFactorRules& rules) {
    const double base = rules.HwFromUpperBasement ? std::max(basementX, basementY) : std::min(basementX, basementY);
    return std::max(topLevel - base, Lw);
}

std::int32_t LargestShearStorey(const SecondModeSeries& in, std::int32_t bottom, std::int32_t rows,
                                const WallFactorRules& rules) {
    std::int32_t k = 1;
    double best = -10000;
    // Under the every-row rule storeys without a member are read too, so Shear has to accept them.
    // If no row is taken, storey 1 is returned.
    const std::int32_t from = rules.LargestShearOverEveryRow ? 0 : std::max(bottom, 0);
    const std::int32_t to = rules.LargestShearOverEveryRow ? rows - 1 : std::min(in.Top, rows - 1);
    for (std::int32_t s = from; s <= to; ++s) {
        if (!rules.LargestShearOverEveryRow && !in.Holds(s)) continue;
        if (in.Shear(s) > best) best = in.Shear(s), k = s;
    }
    return k;
}

double ShearFactorAfterSecondMode(double first, double beta, bool takesBeta, bool assessment, std::int32_t systemCode,
                                  double least, const WallFactorRules& rules) {
    double b = takesBeta ? (assessment ? least : beta) : first;
    // This bound comes after the choice of beta and overrides least as well, so these systems give
    // 1 even when least is 1.5.
    if (rules.SecondModeSystemBound && (systemCode == 2 || systemCode == 3 || systemCode == 11)) return 1;
    return std::max(b, least);
}

}  // namespace engineering
