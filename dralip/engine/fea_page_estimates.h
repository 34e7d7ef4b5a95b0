#pragma once
// The joint counts and page estimates of the finite-element chapters that
// the selection dialog shows on its finite-element tab.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace dralip {

struct FeaCounts {
    long Joints = 0;
    long ConstraintJoints = 0;
    long AreaElements = 0;
    long Modes = 0;
    std::vector<int> FrameKinds;   // per frame element: 1, 4, 5 beam-like, 2 column
};

// The nine label texts: the two joint counts, then the page estimates of the
// coordinates, mesh data, mode vectors, mesh results, beam results, column
// results and displacements, for the usable page height in mm.
// The finite-element model's counts, set by its reader when the project has
// a finite-element analysis; none otherwise.
extern std::optional<FeaCounts> FeaModelCounts;

std::array<std::string, 9> EstimateFeaPages(const FeaCounts& counts, bool allJoints, double usablePageHeight);

}  // namespace dralip
