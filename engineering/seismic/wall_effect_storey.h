#pragma once
// One storey row of the wall-effect seismic report, as the viewer's report
// list and the printed chapter both show it for a direction case d (1 -X,
// 2 +X, 3 -Y, 4 +Y): the rigidity centre with the walls, the storey force
// without walls, the walls' shear capacity, the force with the walls and the
// walls' total shear, and the storey displacements and rotation. The two
// reports differ only in which storey force without walls they take, a rule
// of WallEffectRules.

#include <cstdint>
#include <string>

namespace model {
struct ResultFileState;
struct SeismicResultsState;
}  // namespace model

namespace engineering {

struct WallEffectRules {
    // The design forces also under the equivalent lateral-force method once
    // the seismic code index is 6 or more (else that method always takes its
    // equivalent forces).
    bool DesignForcesFromCode6 = false;
};

inline constexpr WallEffectRules ViewerWallEffectRules{false};
inline constexpr WallEffectRules PrintedWallEffectRules{true};

// The storey force without walls of storey s and case d (t): the X family
// for d 1 and 2, the Y family for 3 and 4; the equivalent forces under
// analysis method 0 (by the rules), else the design forces.
double StoreyForceWithoutWalls(const model::SeismicResultsState& r, std::int32_t s, int d, std::int32_t analysisMethod,
                               std::int32_t seismicCodeIndex, const WallEffectRules& rules);

// A program's fixed-width number field (value, width, decimals).
using WallEffectField = std::string (*)(double value, int width, int decimals);

// The row's cells from the first column rule to the last, each field made by
// the program's `field`: storey s, Xr, Yr, the four forces times
// `forceFactor`, δx, δy, θz as stored.
std::string WallEffectStoreyCells(const model::ResultFileState& rf, const model::SeismicResultsState& sr, std::int32_t s,
                                  int d, double storeyForce, double forceFactor, WallEffectField field);

}  // namespace engineering
