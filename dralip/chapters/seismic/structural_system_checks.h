#pragma once
// The structural-system checks of the shear walls that the seismic report
// (mode 0), the risky-building report (mode 1) and the nonlinear
// performance chapter (mode 2) call: the storey seismic moment table, the
// wall base moment or base shear tables block by block, the wall share
// ratios with the system selection and the behaviour-factor rules, the
// edge-axis walls and the storey wall shear shares. Each call rebuilds the
// per-row and per-storey tables below, which the drift, weak-storey and wall
// chapters read after it.

#include <array>
#include <vector>

namespace dralip::seismic {

struct StructuralSystemResults {
    double BaseShearX = 0, BaseShearY = 0;  // seismic base shears above the base levels
    // Mode 1: the walls' moment shares (at most 1); other modes: the wall
    // panel areas at the base storey projected on X and Y, m2.
    double WallShareX = 0, WallShareY = 0;
    double MdevOverMo = 0;                  // the smaller wall share of the last block
};

// The tables the checks rebuild at each call, sized for the building they
// were built from (at least 1112 rows).
struct StructuralSystemTables {
    // Per storey: columns that are no walls, the walls effective in X and Y
    // and the end-zone columns of the walls in X and Y, m2.
    std::vector<double> ColumnArea = std::vector<double>(1112);
    std::vector<double> WallAreaX = std::vector<double>(1112), WallAreaY = std::vector<double>(1112);
    std::vector<double> EndZoneAreaX = std::vector<double>(1112), EndZoneAreaY = std::vector<double>(1112);
    // Per analysis row, columns 1..4: the shear of the walls counted in X,
    // in Y, the shear of every vertical member in X, in Y.
    std::vector<std::array<double, 5>> RowWallShear = std::vector<std::array<double, 5>>(1112);
    int FourFifthsRFlag = 0;  // R must be taken as 4/5 R (a wall with M/Mo > 1/3)
    // The system's behaviour factors of the code table (0: the project's).
    float SystemRx = 0, SystemRy = 0;
    // Per analysis row, the summed shears of the vertical members (X, Y),
    // filled by StoreyMemberShearSums.
    std::vector<double> MemberShearX = std::vector<double>(1112), MemberShearY = std::vector<double>(1112);
    // The building's base overturning moments Mo in X and Y: the design
    // storey forces times their heights above the base levels (force unit of
    // the analysis times m).
    double BaseMomentX = 0, BaseMomentY = 0;
};
extern StructuralSystemTables SystemTables;

// mode 0 the seismic report, 1 the risky-building report, 2 the single-mode
// nonlinear control of the nonlinear performance chapter. The row extremes
// and vertical loads of the drift chapter (DriftPoints) are filled too.
StructuralSystemResults StructuralSystemChecks(int mode);

}  // namespace dralip::seismic
