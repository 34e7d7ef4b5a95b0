#pragma once
// What the print engine reads of the project and of the start-up.

#include <string>

namespace dralip {

std::string ProgramFolder();
std::string ProjectBasePath();
int SeismicCodeIndex();
int StoreyCount();

// Start-up flags of the printing program.
struct StartFlagState {
    int HighDuctilityChecks = 0;        // the "( R>6 )" checks apply
    int WallShearFlags[3] = {0, 0, 0};  // 1 and 2
    // 1: the seismic code is one of the design spectrum codes (6, 8, 9);
    // 2: the seismic analysis ran in two stages.
    int TwoStageSeismicFlags[3] = {0, 0, 0};
    // 1 once a column chapter met a column it checks as a shear wall (the
    // shear-wall shear chapter then follows the column chapters of its box).
    int WallColumnsFound = 0;
    // The shear walls of concrete: ".COL" records with wall directions whose
    // member is not of the steel classes 6 to 10, and ".SWL" panels whose line
    // is not of them.
    int ConcreteWallColumns = 0;
    int ConcreteWallPanels = 0;
};
extern StartFlagState StartFlags;

inline int HighDuctilityChecks() { return StartFlags.HighDuctilityChecks; }
inline int WallShearFlag(int i) { return StartFlags.WallShearFlags[i]; }
inline int TwoStageSeismicFlag(int i) { return StartFlags.TwoStageSeismicFlags[i]; }

}  // namespace dralip
