/*
 * Checks one column or wall-like column against its risk limits in four rows, two along X and two
 * along Y. CheckColumnRisk runs in a fixed order: strengths and stirrups give the shear capacity,
 * demand over capacity gives the class, and the class picks the limits of each row. MemberRiskRow
 * judges a single row from plain inputs and needs nothing else from the check. AddRowShears then
 * adds a finished row's shear to running sums that the caller owns.
 */
#include "engineering/risk/column_risk_check.h"

#include <algorithm>
#include <cmath>

#include "engineering/capacity/capacity_curve_interpolation.h"
#include "engineering/risk/risk_row_forces.h"
#include "engineering/seismic/storey_point_displacement.h"

namespace engineering::risk {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using CAP = model::ColumnCapacityRecord;

// A zero divisor gives 0, so the class functions get no infinity or NaN from a missing capacity or
// length.
double Ratio(double a, double b) { return b != 0 ? a / b : 0.0; }

// The moment of curve 1 (X rows) or 2 (Y rows) at N; 0 outside the curve.
double CurveMoment(const CAP* curves, int curve, double n) {
    if (curves == nullptr) return 0;
    bool outside = false;
    // Each curve has its own block of ten indices: point 3 of curve 2 is read at 23.
    const double m = CapacityCurveMoment([&](int k) { return curves->Get(CAP::CurveAxialForce(10 * curve + k)); },
                                         [&](int k) { return curves->Get(CAP::CurveMoment(10 * curve + k)); }, n, outside);
    return outside ? 0.0 : m;
}

// The ductile detailing of an ordinary column: tested only when the
// stirrups or the end zones are within 10 cm; the required area takes the
// end-zone spacing even when only the middle spacing is within 10 cm.
std::int32_t Ductile(const ColumnRiskResult& k, double bx, double by, double cover, std::int32_t hooks) {
    if (!(k.Spacing <= 10 || (k.EndSpacing > 0 && k.EndSpacing <= 10))) return 0;
    // The core is measured on the shorter side, and the stirrup area compared with it is the one
    // of the longer side's direction. Spacing 10, core 25, Fc 250 and Fy 4200 require 0.06 * 10 *
    // 25 * 250 / 4200 = 0.89.
    const double bk = bx > by ? by - 2 * cover : bx - 2 * cover;
    const double ash = bx > by ? k.AshX : k.AshY;
    const double required = k.Fy > 0 ? 0.06 * k.EndSpacing * bk * k.Fc / k.Fy : 0;
    return ash >= required && hooks == 1 ? 1 : 0;
}

// The participation rule of a wall-like row: its m limit becomes 100.
bool ParticipationRule(double storeyDrift, bool matches, double participation, bool rules2019, double veOverVr) {
    // The rule applies only to rows along the wall's own direction and below the drift bound. The
    // 2019 rules accept a lower participation but also want the shear demand below the capacity.
    if (!(storeyDrift < 0.0075) || !matches) return false;
    return rules2019 ? participation > 0.4 && veOverVr < 1 : participation > 0.5;
}

}  // namespace

std::int32_t ElongatedColumnOrientation(double bx, double by, std::int32_t stored) {
    // A 150 x 30 section gives 1 whatever is stored; 100 x 30 is under the ratio of five and keeps
    // the stored value.
    if (bx >= 5 * by) return 1;
    if (by >= 5 * bx) return 2;
    return stored;
}

std::array<double, 5> RecordShearDemands(const VM& rec, double n, double factorX, double factorY) {
    std::array<double, 5> v{};
    // Cases 1 and 2 are summed with their signs before the magnitude is taken, and the earthquake
    // part is added as a magnitude, so it always increases the demand: -5 and -10 with n = 0.3
    // give 8, and a case 9 shear of -12 with factor 2 brings v[1] to 32. Index 0 stays unused so
    // that the index equals the row number.
    const double gx = std::fabs(rec.Get(VM::ShearX, 1) + n * rec.Get(VM::ShearX, 2));
    const double gy = std::fabs(rec.Get(VM::ShearY, 1) + n * rec.Get(VM::ShearY, 2));
    v[1] = gx + std::fabs(rec.Get(VM::ShearX, 9)) * factorX;
    v[2] = gx + std::fabs(rec.Get(VM::ShearX, 10)) * factorX;
    v[3] = gy + std::fabs(rec.Get(VM::ShearY, 11)) * factorY;
    v[4] = gy + std::fabs(rec.Get(VM::ShearY, 12)) * factorY;
    return v;
}

double WallShearFactor(double ce, double r, bool rules2019) { return rules2019 ? r / 2.0 : std::min(ce, r / 2.0); }

ColumnRiskResult CheckColumnRisk(const ColumnRiskInputs& in, const ColumnRiskRules& rules) {
    ColumnRiskResult k;
    // Default records stand in for absent forces or bars, so the reads below need no null tests.
    static const VM noForces{};
    static const VR noBars{};
    const VM& rec = in.Forces != nullptr ? *in.Forces : noForces;
    const VR& bars = in.Bars != nullptr ? *in.Bars : noBars;

    // Strengths: a jacket takes the concrete of the column it jackets.
    k.Fc = in.Jacket ? in.Partner.Concrete : in.Own.Concrete;
    k.Fy = in.Jacket && rules.JacketSteelFromPartner ? in.Partner.Stirrup : in.Own.Stirrup;
    k.Fct = 1.106 * std::sqrt(std::max(0.0, k.Fc));
    const double ac = in.Area, bx = in.Bx, by = in.By;

    // Shear demand: a wall-like column's from its own forces.
    if (in.WallLike) {
        const double fx = WallShearFactor(in.CeX, in.Rx, in.Rules2019), fy = WallShearFactor(in.CeY, in.Ry, in.Rules2019);
        k.Ve = RecordShearDemands(rec, in.LiveLoadFactor, fx, fy);
    } else {
        k.Ve = in.BalancedShear;
    }

    // Stirrups: a rectangle's legs from its tie code.
    k.Phi = bars.Get(VR::TieDiameter);
    k.Spacing = bars.Get(VR::TieSpacing);
    // The spacing divides the stirrup capacity and the confinement ratio below, so it must not
    // stay 0.
    if (k.Spacing == 0) k.Spacing = 25;
    k.EndSpacing = bars.Get(VR::TieSpacingConfined);
    if (in.Kind == 1) {
        // Only the last two digits count: 121 gives tens 2 and units 1.
        const std::int32_t code = bars.Get(VR::TieLegCode), tens = code / 10 % 10, units = code % 10;
        const std::int32_t side = bars.Get(VR::LayoutSide);
        double tiesX = 0, tiesY = 0;
        // The tens digit belongs to the longer side. A square takes its direction from the layout
        // side, and with a side other than 1 or 2 it has no inner ties.
        if (bx < by || (bx == by && side == 2)) {
            tiesY = tens;
            tiesX = units;
        } else if (by < bx || (bx == by && side == 1)) {
            tiesX = tens;
            tiesY = units;
        }
        // Each inner tie brings two legs and the outer stirrup the other two, so one tie without
        // extra legs makes four.
        k.LegsX = 2 * tiesX + 2 + bars.Get(VR::ExtraLegsX);
        k.LegsY = 2 * tiesY + 2 + bars.Get(VR::ExtraLegsY);
    } else {
        k.LegsX = in.LegsX;
        k.LegsY = in.LegsY;
    }
    // The area of all legs in cm² from a diameter in mm: 8 mm with four legs gives 0.00785 * 64 *
    // 4 = 2.01.
    k.AshX = 0.00785 * k.Phi * k.Phi * k.LegsX;
    k.AshY = 0.00785 * k.Phi * k.Phi * k.LegsY;

    // Shear capacity.
    const double ng = rec.Get(VM::AxialForce, 1), nq = rec.Get(VM::AxialForce, 2);
    k.Vcr = ac > 0 ? 0.65 * k.Fct * ac / 1000 * (1 + 0.7 * (ng + nq) / ac) : 0.0;
    const double vwx = k.AshX * bx * k.Fy / k.Spacing / 1000, vwy = k.AshY * by * k.Fy / k.Spacing / 1000;
    // An ordinary column counts 0.8 of the concrete's shear capacity, a wall-like one or a panel
    // end all of it; the stirrup part is never reduced, and the data level factor scales both.
    const double share = in.WallLike || in.PanelEnd ? 1.0 : 0.8;
    k.VrX = (share * k.Vcr + vwx) * in.DataLevelFactor;
    k.VrY = (share * k.Vcr + vwy) * in.DataLevelFactor;
    const double veX = std::max(k.Ve[1], k.Ve[2]), veY = std::max(k.Ve[3], k.Ve[4]);

    // Class.
    if (in.WallLike) {
        // The table's orientation decides when it is 1 or 2; otherwise the longer side does, with
        // a square taken as 2.
        k.Orientation = in.TableOrientation == 1 ? 1 : (in.TableOrientation == 2 || bx <= by) ? 2 : 1;
        k.Lw = k.Orientation == 1 ? bx : by;
        k.Hw = in.WallHeight * 100;
        // Only the shear ratio along the wall's length enters its class. Hw is in cm like Lw, so a
        // 12 m wall 300 cm long has a ratio of 4.
        k.Class = WallLikeRiskClass(Ratio(k.Hw, k.Lw), k.Orientation == 1 ? Ratio(veX, k.VrX) : Ratio(veY, k.VrY));
        k.BoundaryZone = k.EndSpacing >= 1 && k.EndSpacing <= 10 ? 1 : 0;
    } else {
        // Needs the spacings and stirrup areas set above, and must come before the class, which
        // depends on it.
        k.Ductile = Ductile(k, bx, by, in.Cover, in.HookOption);
        k.Class = ColumnRiskClass(std::max(Ratio(veX, k.VrX), Ratio(veY, k.VrY)), k.Ductile);
    }

    // Rows.
    const double n = in.LiveLoadFactor;
    const double height = rec.Get(VM::Height);
    const double x = rec.Get(VM::PlanX), y = rec.Get(VM::PlanY);
    const std::int32_t top = rec.Get(VM::DiaphragmRow), bottom = rec.Get(VM::SecondDiaphragmRow);
    for (std::int32_t row = 1; row <= 4; ++row) {
        ColumnRiskRow& w = k.Rows[static_cast<std::size_t>(row)];
        const bool alongX = row <= 2;
        const int quake = RiskRowLoadCase(row);
        const RiskRowForces forces = MemberRiskRowForces(rec, row, n, in.CeX, in.CeY);
        w.N = forces.N;
        w.Moment = forces.Moment;
        // Both displacements are taken at the column's own plan point, on its upper and lower
        // diaphragm rows; the magnitude of their difference is the row's displacement.
        const double u1 = alongX ? seismic::StoreyPointDisplacementX(x, y, top, quake) : seismic::StoreyPointDisplacementY(x, y, top, quake);
        const double u2 =
            alongX ? seismic::StoreyPointDisplacementX(x, y, bottom, quake) : seismic::StoreyPointDisplacementY(x, y, bottom, quake);
        MemberRiskRowInputs r;
        r.Row = row;
        r.N = w.N;
        r.Moment = w.Moment;
        r.Capacity = CurveMoment(in.Curves, alongX ? 1 : 2, w.N);
        r.CapacityFactor = in.Jacket ? rules.JacketCapacityFactor : 1.0;
        r.Ve = k.Ve[static_cast<std::size_t>(row)];
        r.Vr = alongX ? k.VrX : k.VrY;
        r.Area = ac;
        r.Fc = k.Fc;
        r.Fct = k.Fct;
        r.WallSection = in.WallLike;
        r.Class = k.Class;
        r.Orientation = k.Orientation;
        r.BoundaryZone = k.BoundaryZone;
        // The confinement of the row: X rows take the ties across Y.
        const double ash = alongX ? k.AshY : k.AshX;
        const double dim = alongX ? by : bx;
        // Half the stirrup diameter in cm is Phi / 20. A 30 cm side with cover 4 and 8 mm stirrups
        // leaves 30 - 2 * 2.4 = 25.2 cm.
        const double bk = dim - 2 * (in.Cover - 2 + k.Phi / 20);
        r.Rho = bk > 0 ? ash / (k.Spacing * bk) : 0.0;
        r.StoreyDrift = alongX ? in.StoreyDriftX : in.StoreyDriftY;
        r.Participation = alongX ? in.ParticipationX : in.ParticipationY;
        r.Rules2019 = in.Rules2019;
        r.Displacement = std::fabs(u1 - u2);
        r.DriftFactor = alongX ? in.Rx : in.Ry;
        r.Height = height;
        // This replaces the whole row, so N and the moment survive only because they were passed
        // in through r.
        w = MemberRiskRow(r);
        k.OverMoment = k.OverMoment || w.OverMoment;
        k.OverDrift = k.OverDrift || w.OverDrift;
    }
    return k;
}

ColumnRiskRow MemberRiskRow(const MemberRiskRowInputs& in) {
    ColumnRiskRow w;
    w.N = in.N;
    w.Moment = in.Moment;
    // The curve moment can be 0, so it goes through the guard before it divides the moment; the
    // jacket factor is applied after that.
    w.Capacity = GuardedCapacityMoment(in.Moment, in.Capacity) * in.CapacityFactor;
    w.M = w.Moment / w.Capacity;
    // N = 100, Fc = 250 and an area of 2000 give 100000 / 250 / 2000 = 0.2.
    w.Nu = in.Area > 0 && in.Fc > 0 ? in.N * 1000 / in.Fc / in.Area : 0.0;
    w.Ve = in.Ve;
    w.Vr = in.Vr;
    w.Tau = in.Area > 0 && in.Fct > 0 ? in.Ve * 1000 / (in.Area * in.Fct) : 0.0;
    w.Rho = in.Rho;
    const bool alongX = in.Row <= 2;
    if (in.WallSection) {
        w.Limits = WallLikeRiskLimits(in.Class, w.Nu, w.Tau, in.BoundaryZone);
        const bool matches = (in.Orientation == 1 && alongX) || (in.Orientation == 2 && !alongX);
        // Must follow the limit lookup, which would otherwise overwrite the raised limit.
        if (ParticipationRule(in.StoreyDrift, matches, in.Participation, in.Rules2019, Ratio(w.Ve, w.Vr))) w.Limits.MomentLimit = 100.0;
    } else {
        w.Limits = ColumnRiskLimits(in.Class, w.Nu, w.Rho);
    }
    // A displacement of 0.005 with factor 6 over a height of 3 gives 0.01. Without a height the
    // drift is 0 and the drift test below is skipped.
    w.Drift = in.Height > 0 ? in.Displacement * in.DriftFactor / in.Height : 0.0;
    // At a limit is over it.
    w.Defined = in.Area > 0 && in.Fc > 0;
    w.OverMoment = w.Defined && w.M >= w.Limits.MomentLimit;
    w.OverDrift = w.Defined && in.Height > 0 && w.Drift >= w.Limits.DriftLimit;
    return w;
}

void AddRowShears(const ColumnRiskRow& row, std::int32_t kind, const RiskShearSums& sums) {
    // A row without area or concrete strength was not judged, so it must not enter the total shear
    // either.
    if (!row.Defined) return;
    const auto v = static_cast<float>(row.Ve);
    sums.All[kind] += v;
    // A row over both limits is added here once, so the over-drift sum is a part of this one and
    // the two must not be added together.
    if (row.OverMoment || row.OverDrift) sums.OverLimit[kind] += v;
    if (row.OverDrift) sums.OverDrift[kind] += v;
}

}  // namespace engineering::risk
