#pragma once
// The column check of the risky-building rules, as the viewer's report and
// the printed risky-building check both make it for one column of the
// storey examined: its stirrup legs and areas from the existing bars, its
// shear capacity in X and Y, its class, and per earthquake row (-X, +X, -Y,
// +Y) the axial force, the moment ratio m = Mgqe / Mr, the axial and shear
// stress ratios, the limits of its class and the chord rotation, each
// against its limit. Units: forces t, moments t·m, sizes and spacings cm,
// bar diameters mm, strengths kgf/cm².
//
// Each program gathers the column's values (its material, section, records
// and the shear demand of an ordinary column) and writes the rows; what the
// two reports do differently is a rule of ColumnRiskRules.

#include <array>
#include <cstdint>

#include "engineering/risk/risk_limits.h"
#include "model/results/records.h"

namespace engineering::risk {

struct ColumnRiskRules {
    // A jacket's stirrup steel is that of the column it jackets (else the
    // jacket's own); its concrete is always the jacketed column's.
    bool JacketSteelFromPartner = true;
    // The factor on a jacket's moment capacity.
    double JacketCapacityFactor = 0.9;
};

// The viewer's report and the printed check.
inline constexpr ColumnRiskRules ViewerColumnRiskRules{true, 0.9};
inline constexpr ColumnRiskRules PrintedColumnRiskRules{false, 1.0};

// The wall-like orientation a rectangle bx × by takes under the
// elongated-columns option: 1 when bx >= 5 by, 2 when by >= 5 bx, else the
// one its section geometry gave it (`stored`).
std::int32_t ElongatedColumnOrientation(double bx, double by, std::int32_t stored);

// The shear demands of rows 1..4 of a wall-like member from its own record:
// |V_G + n V_Q| + |V_E| times the direction's factor (X for rows 1 and 2,
// Y for 3 and 4), V_E of load case 8 + row.
std::array<double, 5> RecordShearDemands(const model::VerticalMemberRecord& rec, double liveLoadFactor, double factorX,
                                         double factorY);

// The earthquake factor of a wall-like member's shear demand: Ce, at most
// R / 2 (R / 2 alone under the 2019 rules).
double WallShearFactor(double ce, double r, bool rules2019);

struct ColumnRiskStrengths {
    double Concrete = 0;  // fcm
    double Stirrup = 0;   // fywm
};

struct ColumnRiskInputs {
    std::int32_t Kind = 1;  // section: 1 rectangle, 2 circle, 3 polygon
    // A polygon with a partner under the rules that jacket columns: the
    // strengths of its partner (by the rules) and a reduced capacity.
    bool Jacket = false;
    ColumnRiskStrengths Own, Partner;
    // The section as the clear-height geometry gives it: area (cm²), the X
    // and Y dimensions, the tie legs of a section that is not a rectangle.
    double Area = 0, Bx = 0, By = 0, LegsX = 2, LegsY = 2;
    bool WallLike = false;
    std::int32_t TableOrientation = 0;  // the column table's wall-like orientation, 0 none
    bool PanelEnd = false;              // the column ends a wall panel: full concrete share
    double Cover = 0;                   // the cover of columns and walls, cm
    std::int32_t HookOption = 0;        // 1: stirrups with 135-degree hooks
    double LiveLoadFactor = 1, DataLevelFactor = 1;
    double CeX = 0, CeY = 0;  // the earthquake multipliers of the two directions
    double Rx = 1, Ry = 1;    // the behaviour factors
    bool Rules2019 = false;
    // The storey's drift ratios and the walls' participation, X and Y.
    double StoreyDriftX = 0, StoreyDriftY = 0, ParticipationX = 0, ParticipationY = 0;
    // The wall height of the column's position (m): the first value of its
    // critical-height record.
    double WallHeight = 0;
    // The shear demands of rows 1..4: of an ordinary column from its
    // balanced plastic capacity; a wall-like column's come from its record.
    std::array<double, 5> BalancedShear{};
    const model::VerticalMemberRecord* Forces = nullptr;  // the ".COL" record
    const model::VerticalRebarRecord* Bars = nullptr;     // the ".SMX" record with the existing bars
    const model::ColumnCapacityRecord* Curves = nullptr;  // the ".CAP" record, none: no capacity
};

struct ColumnRiskRow {
    double N = 0, Moment = 0, Capacity = 0, M = 0;
    double Nu = 0, Ve = 0, Vr = 0, Tau = 0, Rho = 0;
    RiskLimits Limits;
    double Drift = 0;
    // A section without area or concrete strength gives no verdict and
    // adds to no sum.
    bool Defined = true;
    bool OverMoment = false, OverDrift = false;
};

// One earthquake row (1..4: -X, +X, -Y, +Y) of a column or wall section.
struct MemberRiskRowInputs {
    std::int32_t Row = 1;
    double N = 0;              // axial force of the row
    double Moment = 0;         // Mgqe
    double Capacity = 0;       // Mr at N, 0 none
    double CapacityFactor = 1; // on the (guarded) Mr
    double Ve = 0, Vr = 0;
    double Area = 0, Fc = 0, Fct = 0;
    bool WallSection = false;  // the wall limits and the participation rule, else the column limits
    std::int32_t Class = 1, Orientation = 0, BoundaryZone = 0;
    double Rho = 0;            // a column section's confinement ratio of the row
    double StoreyDrift = 0, Participation = 0;  // of the row's direction
    bool Rules2019 = false;
    double Displacement = 0;   // |u1 - u2| of the member's ends, m
    double DriftFactor = 1;    // on the displacement
    double Height = 0;         // m; 0: no drift ratio
};
ColumnRiskRow MemberRiskRow(const MemberRiskRowInputs& in);

struct ColumnRiskResult {
    double Fc = 0, Fct = 0, Fy = 0;  // the strengths taken
    double Phi = 0, Spacing = 25, EndSpacing = 0;
    double LegsX = 2, LegsY = 2, AshX = 0, AshY = 0;
    double Vcr = 0, VrX = 0, VrY = 0;
    std::array<double, 5> Ve{};
    std::int32_t Orientation = 0;  // a wall-like column's: 1 long in X, 2 long in Y
    double Hw = 0, Lw = 0;         // cm
    std::int32_t Class = 1;        // 1 A, 2 B, 3 C
    std::int32_t Ductile = 0;      // an ordinary column's ductile detailing
    std::int32_t BoundaryZone = 0; // a wall-like column's end zone
    std::array<ColumnRiskRow, 5> Rows{};  // 1..4: -X, +X, -Y, +Y
    bool OverMoment = false, OverDrift = false;
};

ColumnRiskResult CheckColumnRisk(const ColumnRiskInputs& in, const ColumnRiskRules& rules);

// The per-pass sums of the row kinds 1..4: the shear of every row, of the
// rows over either limit and of the rows over the drift limit.
struct RiskShearSums {
    float* All = nullptr;
    float* OverLimit = nullptr;
    float* OverDrift = nullptr;
};
void AddRowShears(const ColumnRiskRow& row, std::int32_t kind, const RiskShearSums& sums);

}  // namespace engineering::risk
