// The behaviour classes of the columns and wall-like columns of the
// risky-building report, their limits of the moment ratio m and of the
// chord rotation (drift ratio), and the printed classification and limit
// tables of the 2013 rules.

#include <algorithm>

#include "virmon/building/report_list.h"
#include "virmon/risk/risky_building_report.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

namespace {

double Between(double low, double high, double share) { return low + (high - low) * share; }

// A wall limit table: the values at tau <= 0.9 and at tau >= 1.3, linear between.
void WallLimits(double tau, double m1, double d1, double m2, double d2, double& m, double& d) {
    if (tau <= 0.9) {
        m = m1;
        d = d1;
    } else if (tau >= 1.3) {
        m = m2;
        d = d2;
    } else {
        m = m1 + (tau - 0.9) * (m2 - m1) / 0.4;
        d = d1 + (tau - 0.9) * (d2 - d1) / 0.4;
    }
}

}  // namespace

std::int32_t DuctileDetailingFlag(double spacing, double endSpacing, double bx, double by, double cover, double ashX,
                                  double ashY, double fcm, double fywm, std::int32_t hookOption) {
    const double s = spacing == 0 ? 25 : spacing;
    if (!(s <= 10 || (endSpacing > 0 && endSpacing <= 10))) return 0;
    double bk = 0, ash = 0;
    if (bx > by) {
        bk = by - 2 * cover;
        ash = ashX;
    } else {
        bk = bx - 2 * cover;
        ash = ashY;
    }
    // The end-zone spacing, also when only the middle spacing is within 10 cm.
    const double required = fywm > 0 ? 0.06 * endSpacing * bk * fcm / fywm : 0;
    return ash >= required && hookOption == 1 ? 1 : 0;
}

std::int32_t ColumnRiskClass(double r, std::int32_t ductile) {
    if (r < 0.7) return ductile == 1 ? 1 : 2;
    if (r < 1.1) return 2;
    return ductile == 1 ? 2 : 3;
}

std::int32_t WallLikeRiskClass(double hwOverLw, double veOverVr) { return hwOverLw >= 2 && veOverVr < 1 ? 1 : 2; }

RiskLimits ColumnRiskLimits(std::int32_t riskClass, double nu, double rho) {
    RiskLimits l;
    if (riskClass == 1) {
        if (nu <= 0.1) {
            l = {5.0, 0.035};
        } else if (nu >= 0.6) {
            l = {2.5, 0.0125};
        } else {
            l.MomentLimit = 5 - (nu - 0.1) * 2.5 / 0.5;
            l.DriftLimit = 0.035 - (nu - 0.1) * 0.0225 / 0.5;
        }
        return l;
    }
    if (riskClass == 2) {
        RiskLimits low, high;  // at nu = 0.1 and at nu = 0.6
        if (rho <= 0.0005) {
            low = {2.0, 0.01};
            high = {1.0, 0.005};
        } else if (rho >= 0.006) {
            low = {5.0, 0.03};
            high = {2.5, 0.0075};
        } else {
            const double f = (rho - 0.0005) / 0.0055;
            low = {2 + 3 * f, 0.01 + 0.02 * f};
            high = {1 + 1.5 * f, 0.005 + 0.0025 * f};
        }
        if (nu <= 0.1) return low;
        if (nu >= 0.6) return high;
        const double share = (nu - 0.1) / 0.5;
        return {Between(low.MomentLimit, high.MomentLimit, share), Between(low.DriftLimit, high.DriftLimit, share)};
    }
    return {1.0, 0.005};
}

void WallLimitsLowAxial(double tau, std::int32_t flag, double& m, double& d) {
    if (flag == 1)
        WallLimits(tau, 6.0, 0.03, 3.5, 0.015, m, d);
    else
        WallLimits(tau, 4.0, 0.015, 2.0, 0.0075, m, d);
}

void WallLimitsHighAxial(double tau, std::int32_t flag, double& m, double& d) {
    if (flag == 1)
        WallLimits(tau, 3.5, 0.02, 2.0, 0.01, m, d);
    else
        WallLimits(tau, 2.0, 0.01, 1.5, 0.005, m, d);
}

RiskLimits WallLikeRiskLimits(std::int32_t riskClass, double nu, double tau, std::int32_t boundaryZone) {
    RiskLimits l;
    if (riskClass == 1) {
        if (nu <= 0.1) {
            WallLimitsLowAxial(tau, boundaryZone, l.MomentLimit, l.DriftLimit);
        } else if (nu > 0.25) {
            WallLimitsHighAxial(tau, boundaryZone, l.MomentLimit, l.DriftLimit);
        } else {
            RiskLimits low, high;
            WallLimitsLowAxial(tau, boundaryZone, low.MomentLimit, low.DriftLimit);
            WallLimitsHighAxial(tau, boundaryZone, high.MomentLimit, high.DriftLimit);
            const double share = (nu - 0.1) / 0.15;
            l = {Between(low.MomentLimit, high.MomentLimit, share), Between(low.DriftLimit, high.DriftLimit, share)};
        }
        return l;
    }
    WallLimits(tau, 4.0, 0.02, 2.0, 0.01, l.MomentLimit, l.DriftLimit);
    return l;
}

bool ParticipationRuleHolds(double storeyDrift, bool orientationMatches, double participation, std::int32_t ruleYear,
                            double veOverVr) {
    if (!(storeyDrift < 0.0075) || !orientationMatches) return false;
    if (ruleYear == 2019) return participation > 0.4 && veOverVr < 1;
    return participation > 0.5;
}

void WriteColumnClassTable(ReportLines& out) {
    const std::initializer_list<int> classCells = {16, 44, 20};
    out.AddItem("KOLON SINIFLANDIRMA TABLOSU");
    out.AddItem(TopRule("", classCells));
    out.AddItem("¡                ¡Aralığı s<100mm olan, her iki ucunda 135°   ¡                    ¡");
    out.AddItem("¡                ¡kancalı etriyesi bulunan ve toplam enine    ¡                    ¡");
    out.AddItem("¡     Ve/Vr      ¡donatı alanı Ash >0.06•s•bk•(fcm/fywm)      ¡  Diğer durumlarda  ¡");
    out.AddItem("¡                ¡denklemini sağlayan kolonlar                ¡                    ¡");
    out.AddItem(SeparatorRule("", classCells));
    out.AddItem("¡   Ve/Vr Ë0.7   ¡                    A                       ¡          B         ¡");
    out.AddItem("¡0.7< Ve/Vr Ë1.1 ¡                    B                       ¡          B         ¡");
    out.AddItem("¡   1.1< Ve/Vr   ¡                    B                       ¡          C         ¡");
    out.AddItem(BottomRule("", classCells));
    out.AddItem("");
}

void WriteColumnLimitTables(ReportLines& out) {
    const std::initializer_list<int> aCells = {16, 13, 13};
    out.AddItem("A grubu kolonlar için m sınır ve (ë/h) sınır değerleri");
    out.AddItem(TopRule("", aCells));
    out.AddItem("¡  Nk/(fcm•Ac)   ¡  m sınır    ¡ (ë/h) sınır ¡");
    out.AddItem(SeparatorRule("", aCells));
    out.AddItem("¡     Ë 0.1      ¡     5.0     ¡   0.035     ¡");
    out.AddItem("¡     È 0.6      ¡     2.5     ¡   0.0125    ¡");
    out.AddItem(BottomRule("", aCells));
    out.AddItem("");

    const std::initializer_list<int> bCells = {16, 13, 13, 13};
    out.AddItem("B grubu kolonlar için m sınır ve (ë/h) sınır değerleri");
    out.AddItem(TopRule("", bCells));
    out.AddItem("¡  Nk/(fcm•Ac)   ¡  Ash/(sbk)  ¡  m sınır    ¡ (ë/h) sınır ¡");
    out.AddItem(SeparatorRule("", bCells));
    out.AddItem("¡     Ë 0.1      ¡  Ë 0.0005   ¡     2.0     ¡   0.01      ¡");
    out.AddItem("¡                ¡  È 0.0060   ¡     5.0     ¡   0.03      ¡");
    out.AddItem(SeparatorRule("", bCells));
    out.AddItem("¡     È 0.6      ¡  Ë 0.0005   ¡     1.0     ¡   0.005     ¡");
    out.AddItem("¡                ¡  È 0.0060   ¡     2.5     ¡   0.0075    ¡");
    out.AddItem(BottomRule("", bCells));
    out.AddItem("");

    const std::initializer_list<int> cCells = {13, 13};
    out.AddItem("C grubu kolonlar için m sınır ve (ë/h) sınır değerleri");
    out.AddItem(TopRule("", cCells));
    out.AddItem("¡  m sınır    ¡ (ë/h) sınır ¡");
    out.AddItem(SeparatorRule("", cCells));
    out.AddItem("¡     1.0     ¡   0.005     ¡");
    out.AddItem(BottomRule("", cCells));
    out.AddItem("");
}

}  // namespace virmon
