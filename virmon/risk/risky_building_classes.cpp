// The behaviour classes of the columns and wall-like columns of the
// risky-building report, their limits of the moment ratio m and of the
// chord rotation (drift ratio), and the printed classification and limit
// tables of the 2013 rules.

#include <algorithm>

#include "engineering/risk/risk_limits.h"
#include "virmon/building/report_list.h"
#include "virmon/risk/risky_building_report.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

// Returns 1 only when three conditions hold together: a tie spacing within 10 cm, a tie area of at
// least the required one, and hookOption 1. Lengths must be in cm; fcm and fywm need one common
// unit, since only their ratio counts.
std::int32_t DuctileDetailingFlag(double spacing, double endSpacing, double bx, double by, double cover, double ashX,
                                  double ashY, double fcm, double fywm, std::int32_t hookOption) {
    // A spacing of 0 becomes 25, which cannot pass the limit of 10 on its own; the end spacing may
    // still pass it.
    const double s = spacing == 0 ? 25 : spacing;
    if (!(s <= 10 || (endSpacing > 0 && endSpacing <= 10))) return 0;
    double bk = 0, ash = 0;
    // The core width is taken across the shorter side: bx 60, by 30 and cover 2.5 give bk 25 with
    // ashX. A square section falls to the else branch and uses ashY.
    if (bx > by) {
        bk = by - 2 * cover;
        ash = ashX;
    } else {
        bk = bx - 2 * cover;
        ash = ashY;
    }
    // The end-zone spacing, also when only the middle spacing is within 10 cm.
    const double required = fywm > 0 ? 0.06 * endSpacing * bk * fcm / fywm : 0;
    // With end spacing 10, bk 25, fcm 10 and fywm 220 the required area is 0.06·10·25·10/220 =
    // 0.68. A fywm of 0 makes it 0 instead of dividing by zero.
    return ash >= required && hookOption == 1 ? 1 : 0;
}

std::int32_t ColumnRiskClass(double r, std::int32_t ductile) { return engineering::risk::ColumnRiskClass(r, ductile); }

std::int32_t WallLikeRiskClass(double hwOverLw, double veOverVr) {
    return engineering::risk::WallLikeRiskClass(hwOverLw, veOverVr);
}

RiskLimits ColumnRiskLimits(std::int32_t riskClass, double nu, double rho) {
    return engineering::risk::ColumnRiskLimits(riskClass, nu, rho);
}

// Nothing here looks at the axial ratio: the caller has to choose between this and
// WallLimitsHighAxial. The results come back through m and d.
void WallLimitsLowAxial(double tau, std::int32_t flag, double& m, double& d) {
    engineering::risk::WallRiskLimitsLowAxial(tau, flag, m, d);
}

void WallLimitsHighAxial(double tau, std::int32_t flag, double& m, double& d) {
    engineering::risk::WallRiskLimitsHighAxial(tau, flag, m, d);
}

RiskLimits WallLikeRiskLimits(std::int32_t riskClass, double nu, double tau, std::int32_t boundaryZone) {
    return engineering::risk::WallLikeRiskLimits(riskClass, nu, tau, boundaryZone);
}

// The limits are printed as fixed text and not taken from engineering::risk or
// DuctileDetailingFlag, so a change of a rule there has to be repeated here. The row texts are
// spaced by hand to fit classCells.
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

// Fixed text like the class table, one table per class: A varies with the axial ratio, B with the
// axial ratio and the tie ratio, and C is the single pair 1.0 and 0.005.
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
    // Separates the two axial levels of class B, each with a row for the low and the high tie
    // ratio.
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
