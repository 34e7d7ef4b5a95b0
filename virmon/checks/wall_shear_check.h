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

#include "engineering/walls/wall_shear_core.h"
#include "virmon/checks/wall_web_rebar.h"

namespace virmon {

// The demand side is the one both programs form (engineering/walls).
using engineering::WallAmplifiedShears;
using engineering::WallAmplifiedShearsOf;
using engineering::WallCaseShears;
using engineering::WallConcreteShare;
using engineering::WallConcreteShareOf;
using engineering::WallDesignShears;
using engineering::WallDesignShearsOf;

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
