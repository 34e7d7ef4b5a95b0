/*
 * Forms the shear demand and the concrete's share for a wall. One function copies the record's
 * cases and the project's factors into a plain struct, and the design and amplified shears both
 * read that struct. The amplified step takes the gravity shears as arguments, so they have to be
 * known beforehand; the concrete share needs neither result.
 */
#include "engineering/walls/wall_shear_core.h"

#include <algorithm>
#include <cmath>

#include "engineering/design/column_limit_shear.h"
#include "model/project/project_model.h"
#include "model/project/structural_system_flags.h"

namespace engineering {

WallCaseShears WallCaseShearsOf(const model::VerticalMemberRecord& col, double k) {
    using VM = model::VerticalMemberRecord;
    WallCaseShears c;
    for (int i = 1; i <= 22; ++i) {
        c.VX[i] = col.Get(VM::ShearX, i);
        c.VY[i] = col.Get(VM::ShearY, i);
    }
    c.k = k;
    const GravityShearFactors gravity = GravityShearFactorsOf();
    c.GravityG = gravity.G;
    c.GravityQ = gravity.Q;
    c.ExtraCases = model::StructuralSystemFlags(model::Model).TwoStageSeismic >= 1;
    return c;
}

WallDesignShears WallDesignShearsOf(const WallCaseShears& in) {
    WallDesignShears o;
    const auto& X = in.VX;
    const auto& Y = in.VY;
    for (int i = 2; i <= 6; ++i) {
        // Case 1 is added with its sign before the magnitude is taken, so opposite signs reduce
        // the sum: 10 and -4 give 6.
        o.GX = std::max(o.GX, std::fabs(X[1] + X[i]));
        o.GY = std::max(o.GY, std::fabs(Y[1] + Y[i]));
        o.FX = std::max(o.FX, std::fabs(in.GravityG * X[1] + in.GravityQ * X[i]));
        o.FY = std::max(o.FY, std::fabs(in.GravityG * Y[1] + in.GravityQ * Y[i]));
    }
    const double k = in.k;
    o.VdX = o.GX;
    o.VdY = o.GY;
    for (int i = 9; i <= 10; ++i)
        for (int j = 11; j <= 12; ++j) {
            // Either earthquake case may lead while the other enters with the share k: 10 and 4
            // with gravity 5 and k = 0.3 give max(10 + 5 + 1.2, 4 + 5 + 3) = 16.2.
            o.VdX = std::max(
                {o.VdX, std::fabs(X[i]) + o.GX + k * std::fabs(X[j]), std::fabs(X[j]) + o.GX + k * std::fabs(X[i])});
            o.VdY = std::max(
                {o.VdY, std::fabs(Y[j]) + o.GY + k * std::fabs(Y[i]), std::fabs(Y[i]) + o.GY + k * std::fabs(Y[j])});
        }
    if (in.ExtraCases) {
        o.VdX = std::max(o.VdX, std::fabs(X[16]) + o.GX + k * std::fabs(X[17]));
        o.VdY = std::max(o.VdY, std::fabs(Y[17]) + o.GY + k * std::fabs(Y[16]));
    }
    o.VdX = std::max(o.VdX, o.FX);
    o.VdY = std::max(o.VdY, o.FY);
    return o;
}

WallAmplifiedShears WallAmplifiedShearsOf(const WallCaseShears& in, double GX, double GY, double aX, double aY,
                                          double halfX, double halfY) {
    WallAmplifiedShears o;
    const auto& X = in.VX;
    const auto& Y = in.VY;
    const double k = in.k;
    for (int i = 9; i <= 10; ++i)
        for (int j = 11; j <= 12; ++j) {
            const double x1 = aX * std::fabs(X[i]) + GX + aY * k * std::fabs(X[j]);
            const double x2 = aY * std::fabs(X[j]) + GX + aX * k * std::fabs(X[i]);
            // The strict comparison keeps the earlier case on a tie. The X side records i and the
            // Y side j, whichever of the two leads the sum.
            if (x1 > o.VeX) o.VeX = x1, o.iX = i;
            if (x2 > o.VeX) o.VeX = x2, o.iX = i;
            const double y1 = aY * std::fabs(Y[j]) + GY + aX * k * std::fabs(Y[i]);
            const double y2 = aX * std::fabs(Y[i]) + GY + aY * k * std::fabs(Y[j]);
            if (y1 > o.VeY) o.VeY = y1, o.jY = j;
            if (y2 > o.VeY) o.VeY = y2, o.jY = j;
        }
    if (in.ExtraCases) {
        // From here on only the values rise; iX and jY still name cases from 9 to 12.
        o.VeX = std::max(o.VeX, aX * std::fabs(X[16]) + GX + aY * k * std::fabs(X[17]));
        o.VeY = std::max(o.VeY, aY * std::fabs(Y[17]) + GY + aX * k * std::fabs(Y[16]));
    }
    o.VeX = std::max(o.VeX, halfX);
    o.VeY = std::max(o.VeY, halfY);
    return o;
}

WallConcreteShare WallConcreteShareOf(bool aci, bool code2018, double fctd, double fcd, double fckTable, double r,
                                      double Nu, double A) {
    WallConcreteShare s;
    if (!aci) {
        s.Vc = 0.65 * fctd * A / 1000;
        s.Vmax = code2018 ? 0.85 * 10.197 * std::sqrt(fckTable / 10) * A / 1000 : 0.22 * fcd * A / 1000;
    } else {
        // Nu scales the share: 140 on an area of 10000 adds 140 / 10000 / 0.14 = 0.1, a factor of
        // 1.1. The test on A avoids dividing by zero.
        s.Vc = A > 0 ? 0.5376 * r * A / 1000 * (1 + Nu / A / 0.14) : 0;
        s.Vmax = 2.2 * A * r / 1000;
    }
    return s;
}

}  // namespace engineering
