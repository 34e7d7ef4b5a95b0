#pragma once
// The structural-system checks of the shear walls that the seismic report
// calls after the storey displacements. Until the checks are built they
// print nothing and return zeros, so the report takes the path of a
// building without wall base shears.

#include <vector>

namespace dralip::seismic {

struct StructuralSystemResults {
    double BaseShearX = 0, BaseShearY = 0;  // seismic base shears above the base levels
    double WallShareX = 0, WallShareY = 0;
    double MdevOverMo = 0;
};

// The per-storey tables the checks rebuild at each call (index 0..1111),
// read by the weak-storey table and the wall check after the call.
struct StructuralSystemTables {
    std::vector<double> ColumnArea = std::vector<double>(1112);    // columns that are no walls, m2
    std::vector<double> WallAreaX = std::vector<double>(1112), WallAreaY = std::vector<double>(1112);
    std::vector<double> EndZoneAreaX = std::vector<double>(1112), EndZoneAreaY = std::vector<double>(1112);
    int FourFifthsRFlag = 0;  // R was reduced to 4/5 R
    // The system's behaviour factors of the code table (0: the project's).
    float SystemRx = 0, SystemRy = 0;
    // Per analysis row, the summed shears of the vertical members (X, Y).
    std::vector<double> MemberShearX = std::vector<double>(1112), MemberShearY = std::vector<double>(1112);
};
extern StructuralSystemTables SystemTables;

// mode 0 the seismic report, 1 the risky-building report, 2 the nonlinear
// performance chapter.
StructuralSystemResults StructuralSystemChecks(int mode);

}  // namespace dralip::seismic
