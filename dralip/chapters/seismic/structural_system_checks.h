#pragma once
// The structural-system checks of the shear walls that the seismic report
// calls after the storey displacements. Until the checks are built they
// print nothing and return zeros, so the report takes the path of a
// building without wall base shears.

namespace dralip::seismic {

struct StructuralSystemResults {
    double BaseShearX = 0, BaseShearY = 0;  // seismic base shears above the base levels
    double WallShareX = 0, WallShareY = 0;
    double MdevOverMo = 0;
};

// mode 0 the seismic report, 1 the risky-building report, 2 the nonlinear
// performance chapter.
StructuralSystemResults StructuralSystemChecks(int mode);

}  // namespace dralip::seismic
