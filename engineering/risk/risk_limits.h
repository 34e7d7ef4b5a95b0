#pragma once
// The formulas of the risky-building detection rules that the viewer's
// risky-building report and the printed risky-building check share: the
// building's height class, the factor eta and the critical storey, the
// storey's limit share Ct, the member classes and the limits of the moment
// ratio m and of the relative drift of columns and wall sections, the moment
// ratio of a member without capacity and the infill-wall areas.

#include <cstdint>

namespace engineering::risk {

// 1 low-rise (Ns < 11 and Ht <= 30 m), 2 middle-rise (Ns < 18 and Ht <= 50 m),
// 3 high-rise; Ns the storey of the building height, Ht its level (m).
std::int32_t HeightClass(std::int32_t ns, double ht);

// eta of one direction: 1.0 with at most two storeys above the basement (or a
// modal analysis), else 0.85.
float EtaFactor(std::int32_t storeysAboveBasement, bool modalAnalysis);

// How the two programs pick the critical storey from the two directions: the
// printed check lets the lower storey govern, the viewer's report takes the
// first storey above the basements of both directions (the higher one).
struct CriticalStoreyRules {
    bool LowerGoverns = true;
};
inline constexpr CriticalStoreyRules PrintedCriticalStoreyRules{true};
inline constexpr CriticalStoreyRules ViewerCriticalStoreyRules{false};

// The critical storey: the storey above the last basement row of X or of Y
// (basement counts rounded to whole storeys), as the rules choose between
// the two; a stored choice above 0 replaces it.
std::int32_t CriticalStorey(double basementX, double basementY, std::int32_t selected, CriticalStoreyRules rules);

// The storey's share limit Ct from sigma/fcm: 0.35 below 0.1, falling straight
// to 0 at 0.65, 0 above.
double StoreyLimitShare(double stressRatio);

// The storey of the largest drift ratio (δ/h), its ratio and its Ct, as
// the storeys are taken from the top down: storey 1 and 0 before any.
struct LargestDrift {
    float Ratio = 0;
    std::int32_t Storey = 1;
    float Limit = 0;
};
// Takes one storey's X and then Y drift ratio: a ratio that in single
// precision is strictly larger than the largest so far makes the storey the
// largest-drift storey with its Ct, so that of equal ratios the upper storey
// (and X before Y) stays.
void TakeStoreyDrift(LargestDrift& largest, std::int32_t storey, double driftX, double driftY, float limit);

// Column class 1 (A), 2 (B), 3 (C) by Ve/Vr and the confinement flag.
std::int32_t ColumnRiskClass(double veOverVr, std::int32_t confined);
// Wall section class: 1 when Hw/Lw >= 2 and Ve/Vr < 1, else 2.
std::int32_t WallLikeRiskClass(double hwOverLw, double veOverVr);

struct RiskLimits {
    double MomentLimit = 0;  // limit of m; 100 marks the wall share rule
    double DriftLimit = 0;   // limit of the relative drift
};

// Column limits by class, axial ratio n = N/(Ac fc) and transverse ratio
// rho = Ash/(s bk).
RiskLimits ColumnRiskLimits(std::int32_t riskClass, double axialRatio, double transverseRatio);
// Wall section limits at a low (n <= 0.1) and a high (n > 0.25) axial ratio by
// the shear stress ratio; only a flag of 1 is the confined row.
void WallRiskLimitsLowAxial(double shearRatio, std::int32_t confinedFlag, double& ratioLimit, double& driftLimit);
void WallRiskLimitsHighAxial(double shearRatio, std::int32_t confinedFlag, double& ratioLimit, double& driftLimit);
// Wall section limits by class: class 1 blends the two tables above between
// n 0.1 and 0.25; class 2 runs from (4, 0.02) at tau 0.9 to (2, 0.01) at 1.3.
RiskLimits WallLikeRiskLimits(std::int32_t riskClass, double axialRatio, double shearRatio, std::int32_t confinedFlag);

// The capacity moment a member's m is taken over: Mr itself, Md/10 when Mr is
// 0 and Md above 0 (m = 10), 1 when both are 0.
double GuardedCapacityMoment(double demand, double capacity);

// An infill wall of length L (m), height H (cm) and thickness Be with its
// plaster (cm), its openings' area Ab (m2): Aw = L H/100 (0.01 with Ab 0.01
// when 0), A = L Be/100, Rd = Hypot(100 L, H) in single precision (cm); effective when
// Rd/Be <= 40, Ab/Aw <= 0.05 and the wall stands in a frame.
struct InfillWallValues {
    double Aw = 0, Ab = 0, A = 0, Rd = 0;
    bool Effective = false;
};
InfillWallValues InfillWallAreas(double length, double height, double thickness, double openingArea, bool inFrame);

}  // namespace engineering::risk
