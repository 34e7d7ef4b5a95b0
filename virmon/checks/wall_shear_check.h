#pragma once
// The shear check of one shear wall, or of a column that acts as a wall, in
// the plan directions X and Y: the design shears from the member's load
// cases, limited by the capacity-design rule of the seismic code, against
// the shear capacity of the concrete and of the web reinforcement, with a
// search for stronger web reinforcement when it falls short; the
// shear-insufficient mark of its ".SMX" record, the web steel it needs
// beyond the concrete share and, for the design run, its design shears in
// ".COL"; then the friction check of its working joint.
// Tests reset the state with `WallShear = WallShearState{}`.

#include <cstdint>

#include "virmon/checks/wall_web_rebar.h"

namespace virmon {

// The load-case shears of a member (cases 1..22, element 0 unused).
struct WallCaseShears {
    double VX[23] = {};
    double VY[23] = {};
    double k = 0;                  // share of the other direction (0.3 or 0)
    double GravityG = 1, GravityQ = 1;
    bool ExtraCases = false;       // cases 16 and 17 hold a further earthquake pair
};

struct WallDesignShears {
    double GX = 0, GY = 0, FX = 0, FY = 0;
    double VdX = 0, VdY = 0;
};

// The gravity shears and the design shears of the two directions.
WallDesignShears WallDesignShearsOf(const WallCaseShears& in);

struct WallAmplifiedShears {
    double VeX = 0, VeY = 0;
    std::int32_t iX = 9, jY = 11;  // the earthquake cases of the last rise
};

// The shears with the earthquake cases amplified by aX and aY, from the
// gravity shears GX and GY; halfX and halfY (0 none) raise them to at least
// that value.
WallAmplifiedShears WallAmplifiedShearsOf(const WallCaseShears& in, double GX, double GY, double aX, double aY,
                                          double halfX, double halfY);

// The concrete share and the upper limit (t) of a shear area A (cm²).
struct WallConcreteShare {
    double Vc = 0, Vmax = 0;
};
// fctd and fcd for the TS500 family; under ACI fc (unfactored) and r, with
// the factored axial force Nu (t). fckTable: the class's table strength.
WallConcreteShare WallConcreteShareOf(bool aci, bool code2018, double fctd, double fcd, double fckTable, double r,
                                      double Nu, double A);

struct WallShearState {
    std::int32_t Member = 0;
    bool Checked = false;          // past the gates
    std::int32_t Mode = 0;
    std::int32_t Kind = 0;         // section kind
    std::int32_t Slender = 0;      // 1 Hw/Lw above 2
    double RatioX = 1, RatioY = 1, BetaV = 1;
    double WmX = 0, WmY = 0;
    double H = 0;                  // m
    double Ach = 0, AchX = 0, AchY = 0;
    double LegsB = 0, LegsH = 0, LX = 0, LY = 0;
    std::int32_t TieFlag = 0;
    double Hkx = 0, Hky = 0;
    float ShortX = 0, ShortY = 0;
    WallDesignShears Design;       // step 11 (the friction demands)
    double VdX = 0, VdY = 0;       // after the capacity design
    double aX = 0, aY = 0;
    bool BasementX = false, BasementY = false;
    WallAmplifiedShears Amplified;
    double fyd = 0, fcd = 0, fctd = 0, r = 0;
    WallConcreteShare Whole, X, Y;
    WallWebBars Bars;
    WallWebLengths Lengths;
    WallSteelShares SX, SY;
    double VrX = 0, VrY = 0;
    bool RedesignedX = false, RedesignedY = false;
    bool Insufficient = false;
    double AswP = 0;               // cm²
};

extern WallShearState WallShear;

// member: column-table index (its ".COL" and ".SMX" record); memberNo: its
// number within its storey (its ".HCR" record); mode 0 silent with
// write-back, 1 with the sheet on the current result picture, 2 the design
// run's store of the design shears only.
void WallShearCheck(std::int32_t member, std::int32_t memberNo, std::int32_t mode);

// The sheet's parts.
void DrawWallShearBackground();
void DrawWallShearLines();
void DrawWorkingJointLines(std::int32_t member);
void DrawWallShearAreas();

}  // namespace virmon
