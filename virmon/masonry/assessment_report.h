#pragma once
// The masonry wall assessment of a building whose walls gave piers: the
// set-up (minimum lengths, the legend of the edge concrete, the
// illustration, the Hd/t reduction table, the storey areas and the dead-load
// shares), per storey row the piers' stiffnesses and the shear rigidity
// centre, the seismic forces and each pier's share of the storey shear (a
// masonry building) or the concrete and masonry shares (a mixed one), the
// legend and strength values of the checks, then the checks of the risk
// path (axial stress and slenderness, the three shear capacities, the
// storey verdict) or of the design path (shear stress with the edge
// concrete a pier needs, the shear capacity with the verdicts written back).
// Tests reset with `MasonryAssessment = MasonryAssessmentState{}`.

#include <array>
#include <cstdint>
#include <vector>

#include "engineering/masonry/masonry_wall_values.h"
#include "virmon/masonry/rigidity_centre_report.h"

namespace virmon {

using namespace engineering::masonry;

struct MasonryAssessmentState {
    // Per seismic storey row 0..1111 the floor area, m2 (element 0 the total
    // of the areas last read from ".MASS").
    std::vector<float> StoreyArea = std::vector<float>(1112, 0);
    // Per storey row 0..99: the piers' lengths along X and along Y, m.
    std::vector<std::array<double, 2>> StoreyLengthSums = std::vector<std::array<double, 2>>(100);
    // Per storey row 0..99: the sums of A cos and A sin, m2.
    std::vector<double> SumAtx = std::vector<double>(100, 0), SumAty = std::vector<double>(100, 0);
    // Per pier row: Kx, Ky, X, Y, Vx, Vy (columns 1..6).
    std::vector<std::array<double, 7>> WallK;
    // Per storey row 0..99 the storey forces in X and in Y, t.
    std::vector<double> StoreyForceX = std::vector<double>(100, 0), StoreyForceY = std::vector<double>(100, 0);
    float Ra = 0;
    std::int32_t BcWallCount = 0;
    MinimumSegmentLengths Lmin;
    bool RiskRulesTbdy = false;
    std::int32_t BuildingRiskClass = 0;  // the risk verdict: 1 not risky, 2 risky
    std::int32_t Runs = 0;
};

extern MasonryAssessmentState MasonryAssessment;

// The report's lines in order (storey pictures and illustrations as marks),
// after its computations and write-backs. `mode` is the calling report's
// (the risky-building report passes 2).
std::vector<MasonryReportLine> MasonryWallAssessmentLines(std::int32_t mode);

// The report appended to the main window's report list.
void ReportMasonryWallAssessment(std::int32_t mode);

}  // namespace virmon
