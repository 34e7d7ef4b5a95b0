#pragma once
// The shear terms of one row of the member capacity ratio table, as the
// viewer's table and the printed one work them out: the tie legs and
// spacing, the concrete and tie shares, the shear capacities of the two
// directions and the shear limit of a column or a shear wall, a case's
// design shear, and the two stress ratios of the damage limits. Forces in
// t, sections in cm, strengths in kgf/cm².

namespace engineering {

// How a member's two tie spacings (the spacing and the confined zones'
// spacing) give the one the row takes.
enum class TieSpacingPick {
    SmallerWhenSecondSet,  // the smaller of both when the second is at least 1
    SecondWhenCloser,      // the second when it lies between 0 and the first
    FirstElseSecond,       // the first; the second when the first is 0
};

// What the two programs' tables take differently.
struct RatioShearRules {
    TieSpacingPick Spacing = TieSpacingPick::SmallerWhenSecondSet;
    bool NewCodeShearLimit = false;  // Vmax by the newer code's square-root rule
    bool TieCodeZeroKeepsLegs = false;  // a tie code of 0 leaves the section's legs
};

// The spacing taken (cm), `missing` when it comes out 0.
double RatioTieSpacing(double first, double second, TieSpacingPick pick, double missing);

// An existing rectangular column's tie legs from its tie code q: with b < h
// (or b = h and orientation 2) 2 + 2·(q mod 10) in X and 2 + 2·(q div 10)
// in Y; with b > h (or b = h and orientation 1) the other way round; any
// other square section 2 each. With TieCodeZeroKeepsLegs a code of 0 leaves
// the legs given.
void ExistingColumnTieLegs(double b, double h, int orientation, int tieCode, const RatioShearRules& rules, double& legsX,
                           double& legsY);

struct RatioShearTerms {
    double Vc = 0, VwX = 0, VwY = 0, VrX = 0, VrY = 0, Vmax = 0;
    double LegsX = 2, LegsY = 2;  // the tie legs taken
};

struct ColumnRatioShearInput {
    double Ac = 0, bX = 0, bY = 0;          // area (cm²) and the dimensions along X and Y (cm)
    double LegsX = 2, LegsY = 2;            // tie legs
    double TieDiameter = 0;                 // mm
    double Spacing = 0, Spacing2 = 0;       // cm
    double TieFactor = 1;                   // corrosion and bar loss of existing ties
    double fc = 0, fct = 0, fyw = 0;        // kgf/cm²
    double ClassStrength = 0;               // the class's characteristic strength (the newer code's limit)
    double NG = 0, NQ = 0;                  // dead- and live-load axial forces, t
    double Knowledge = 1;                   // knowledge level factor (1 for new members)
    bool WallLike = false;                  // the whole concrete share
    bool Plain = false;                     // masonry or plain concrete: no tie share
};

// Vc = (1 + 0.7·(NG + NQ)/Ac)·0.65·fct·Ac/1000; Asw = legs·0.00785·φ²;
// Vw = k·Asw·d·fyw/s/1000 with s 25 cm when 0; Vr = (0.8·Vc + Vw)·f, or
// (Vc + Vw)·f for a wall-like column; Vmax = 0.22·Ac·fc/1000.
RatioShearTerms ColumnRatioShear(const ColumnRatioShearInput& in, const RatioShearRules& rules);

struct WallRatioShearInput {
    double Ac = 0, dX = 0, dY = 0;          // net area and the dimensions along X and Y (cm)
    double TieDiameter = 0;                 // mm, at least 6 is taken
    double Spacing = 0, Spacing2 = 0;       // cm
    double TieFactor = 1;
    double fc = 0, fct = 0, fyw = 0;
    double ClassStrength = 0;
    double Knowledge = 1;
};

// φ at least 6 mm; s 20 cm when 0; 2 legs along the longer dimension and
// Int(longer/(2.5·φ)) + 1 across it; Vc = 0.65·fct·Ac/1000 (no axial
// term); Vr = (Vc + Vw)·f; Vmax = 0.22·Ac·fc/1000.
RatioShearTerms WallRatioShear(const WallRatioShearInput& in, const RatioShearRules& rules);

// A case's design shear of one direction: Vd = |VG + n·VQ + s·CL·VE|.
double CaseDesignShear(double VG, double VQ, double n, double sign, double loadFactor, double VE);

struct ColumnCaseShear {
    double Vd = 0, Ve = 0;
};

// Ve of a column case: the beam-moment share limited by Vd; for a column
// with the wall-direction flag of the case's direction
// min(|0.5·s·CL·VE + VG + n·VQ|·βv, Vd).
ColumnCaseShear ColumnCaseDesignShear(double beamShare, double VG, double VQ, double n, double sign, double loadFactor,
                                      double VE, bool wallDirection, double beta);

// Ve of a wall case: min(|0.5·s·CL·VE·βv + VG + n·VQ|, Vd).
double WallCaseDesignShear(double VG, double VQ, double n, double sign, double loadFactor, double VE, double beta);

struct RatioStresses {
    double Axial = 0, Shear = 0;  // N/(Ac.fc), V/(Ac.fct)
};

// 1000·N/Ac/fc and 1000·Ve/Ac/fct, 0 where a divisor is 0.
RatioStresses CaseStressRatios(double N, double Ve, double Ac, double fc, double fct);

// A case is brittle in shear when Ve reaches the shear limit Vmax or is
// above its direction's capacity Vr: Ve = Vmax is brittle, Ve = Vr (below
// Vmax) ductile.
bool CaseShearBrittle(double Ve, double Vr, double Vmax);

}  // namespace engineering
