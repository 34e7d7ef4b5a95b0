#include "virmon/capacity/column_ratio_limits.h"

namespace virmon {

namespace {

struct Triple {
    double io, ls, cp;
};

// Rows by the axial ratio (A 0.10, B 0.40 to 0.70), each by the shear ratio
// (at most 0.65, at least 1.30).
constexpr Triple Confined[2][2] = {{{3, 6, 8}, {2.5, 5, 6}}, {{2, 4, 6}, {2, 3, 5}}};
constexpr Triple Unconfined[2][2] = {{{2, 3.5, 5}, {1.5, 2.5, 3.5}}, {{1.5, 2, 3}, {1, 1.5, 2}}};

double Between(double a, double b, double t) { return a + t * (b - a); }

Triple ByShear(const Triple (&row)[2], double shearRatio) {
    if (shearRatio <= 0.65) return row[0];
    if (shearRatio >= 1.30) return row[1];
    const double t = (shearRatio - 0.65) / 0.65;
    return {Between(row[0].io, row[1].io, t), Between(row[0].ls, row[1].ls, t), Between(row[0].cp, row[1].cp, t)};
}

}  // namespace

void ColumnRatioLimits(double confinement, double axialRatio, double shearRatio, double& limitIO, double& limitLS,
                       double& limitCP) {
    if (axialRatio >= 0.70) {
        limitIO = limitLS = limitCP = 1;
        return;
    }
    const auto& table = confinement > 0 ? Confined : Unconfined;
    const Triple a = ByShear(table[0], shearRatio), b = ByShear(table[1], shearRatio);
    Triple t = a;
    if (axialRatio >= 0.40) t = b;
    else if (axialRatio > 0.10) {
        const double u = (axialRatio - 0.10) / 0.30;
        t = {Between(a.io, b.io, u), Between(a.ls, b.ls, u), Between(a.cp, b.cp, u)};
    }
    limitIO = t.io;
    limitLS = t.ls;
    limitCP = t.cp;
}

}  // namespace virmon
