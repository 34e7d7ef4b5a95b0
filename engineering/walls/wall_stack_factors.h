#pragma once
// The capacity-design factors of a shear wall's stack, as the viewer's wall
// sheets (the wall-like column and the wall panel) and the printed
// shear-wall chapter (its vertical-member walls and its panels) all form
// them: a panel storey's moment demand and moment capacity from its own
// moments and section capacity and the couples of its boundary members, the
// governing storeys, the overstrength ratio with the collapse-load cap, the
// limit shear of a direction, the wall height Hw, the storey of the largest
// dynamic shear and the dynamic shear factor after the second-mode step.
// Each program gathers the records and the section capacities (each with its
// own section solver) and keeps its output; `WallFactorRules` holds what the
// programs' rules do differently.

#include <cstdint>
#include <functional>
#include <vector>

#include "engineering/walls/second_mode_factor.h"
#include "model/results/records.h"

namespace engineering {

struct WallFactorRules {
    // A boundary member at the line's end J counts its axial force in the
    // moment demand, and on the far side of the capacity, when the force
    // times the case's sign is at least 0 (+1: its pull) or at most 0 (-1:
    // its compression, as at end I).
    int EndJAxialSign = 1;
    // The wall height Hw from the higher of the basement levels in X and Y
    // (else the lower).
    bool HwFromUpperBasement = true;
    // The storey of the largest dynamic shear sought over every storey row,
    // those without a member of the stack too (else over the stack's storeys
    // from its bottom to its top).
    bool LargestShearOverEveryRow = false;
    // The further (first-stage) earthquake case in a panel's limit shear.
    bool PanelFurtherCase = true;
    // The overstrength ratio of a vertical-member wall without a design
    // moment.
    double NoMomentRatio = 1.925;
    // After the second-mode step, the structural systems without dynamic
    // magnification (2, 3 and 11) take 1.
    bool SecondModeSystemBound = false;
};

// The viewer's wall-like column and wall panel sheets; the printed chapter's
// vertical-member walls and panels.
inline constexpr WallFactorRules ViewerWallColumnRules{1, true, false, true, 1.925, false};
inline constexpr WallFactorRules ViewerPanelRules{1, true, true, true, 1.925, false};
inline constexpr WallFactorRules PrinterWallColumnRules{-1, false, false, false, 1.4, true};
inline constexpr WallFactorRules PrinterPanelRules{-1, false, false, false, 1.4, false};

// One boundary member of a panel storey: a support of the panel's line or
// the member tied to it.
struct PanelBoundaryMember {
    bool EndI = true;
    double Dx = 0, Dy = 0;  // its lever arm from the clear panel's middle (m)
    double NX = 0, NY = 0;  // its axial force in the governing X and Y cases (t)
    double Tension = 0;     // the yield force of its bars over the end zone (t)
};

// Whether a boundary member's axial force N of a case of sign s counts in
// the demand and on the capacity's far side.
bool BoundaryForceCounts(const PanelBoundaryMember& m, double N, double s, const WallFactorRules& rules);

// A panel storey's moments of the governing cases (t·m).
struct PanelStoreyMoments {
    double BottomX = 0, BottomY = 0, TopX = 0, TopY = 0;
};

// Adds a storey's demand to Md of its row (MdX, MdY) and, when no stack
// member stands in the storey above, the panel's top moments to the row
// above (MdXAbove, MdYAbove); sX and sY the signs of the cases.
void AddPanelStoreyDemand(const PanelStoreyMoments& w, const std::vector<PanelBoundaryMember>& members, bool aboveHolds,
                          double sX, double sY, const WallFactorRules& rules, double& MdX, double& MdY,
                          double& MdXAbove, double& MdYAbove);

// A storey's moment capacity in X and Y: the panel section's MwX and MwY
// with the boundary members' couples, the larger of the two senses.
struct PanelStoreyCapacity {
    double X = 0, Y = 0;
};
PanelStoreyCapacity PanelStoreyCapacityOf(double MwX, double MwY, const std::vector<PanelBoundaryMember>& members,
                                          double sX, double sY, const WallFactorRules& rules);

// The governing storeys of a stack's demand: the lowest storey of the
// largest |Md| among the storeys that hold a member; X governs when its
// largest |Md| is the larger.
struct WallGoverning {
    std::int32_t X = 0, Y = 0;
    double MaxX = 0, MaxY = 0;
    bool GovernX = false;
};
WallGoverning WallGoverningStoreys(std::int32_t first, std::int32_t last, const std::function<bool(std::int32_t)>& holds,
                                   const std::function<double(std::int32_t)>& MdX,
                                   const std::function<double(std::int32_t)>& MdY);

// The collapse-load cap of an overstrength ratio: the cap when it is on,
// above 0 and below the ratio. A ratio of 0 is one the project does not
// give: as a cap it would take the wall's capacity-design shear to 0.
double CollapseCapped(double ratio, bool on, double cap);

// The overstrength ratio Mp / Md of a vertical-member wall's direction (the
// rules' value without a design moment), capped.
double WallColumnOverstrength(double Mp, double Md, bool capOn, double cap, const WallFactorRules& rules);

// The shears of one direction's row of a record (t, the record's singles):
// the dead and live cases, the direction's earthquake pair, its further
// case, and the other direction's pair.
struct WallDirectionShears {
    float G = 0, Q = 0, E1 = 0, E2 = 0, Further = 0, O1 = 0, O2 = 0;
};

// The shears of row f of a record: the direction's earthquake pair from case
// `pair`, its further case, the other direction's pair from case `other`.
WallDirectionShears WallDirectionShearsOf(const model::VerticalMemberRecord& r, model::CaseArray f, int pair,
                                          int further, int other);

// The larger in magnitude of a and b: b when |b| >= |a| (as singles).
double LargerInMagnitude(double a, double b);

// The limit shear k·E + |G + Q| + kOther·orth·EO: E the larger magnitude of
// the pair, raised to the further case's when `further`; EO the other pair's;
// G + Q summed as singles, as the records hold them.
double WallLimitShear(const WallDirectionShears& v, double k, double kOther, double orth, bool further);

// The wall height Hw: the level of the stack's top storey above the
// basement level of the rules, raised to the wall length Lw.
double WallHeight(double topLevel, double basementX, double basementY, double Lw, const WallFactorRules& rules);

// The storey of the largest dynamic shear (strictly larger from -10000):
// storeys 0..rows-1 when the rules seek over every row, else those from
// `bottom` to `top` that hold a member (1 when none).
std::int32_t LargestShearStorey(const SecondModeSeries& in, std::int32_t bottom, std::int32_t rows,
                                const WallFactorRules& rules);

// The dynamic shear factor after the second-mode step: ß (or the least
// factor in an assessment) when the step gives it, else `first`; then 1 for
// the systems 2, 3 and 11 where the rules say so, else never below the
// least factor.
double ShearFactorAfterSecondMode(double first, double beta, bool takesBeta, bool assessment, std::int32_t systemCode,
                                  double least, const WallFactorRules& rules);

}  // namespace engineering
