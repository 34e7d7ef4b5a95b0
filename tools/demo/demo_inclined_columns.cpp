// Inclined columns (BuildingSpec::inclinedColumns): two column positions
// whose columns lean, their tops standing off in plan from their bottoms by
// the node's top offsets (0.75 m in X and 1.00 m in Y; -1.25 m in X); the
// readers take the true length of a leaning column from the vertical length
// every column's ".COL" record holds.
//
// Both offsets have a plan length of 1.25 m, so over the demo's 3 m storeys
// a leaning column is sqrt(1.25² + 3²) = 3.25 m long, 13/12 of its height.

#include <algorithm>
#include <string>
#include <vector>

#include "model/geometry/model_fields.h"
#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

struct Lean {
    int i = 0, j = 0;          // grid position of the node
    std::int32_t dx = 0, dy = 0;  // plan offset of the top, mm
};

// The leaning positions that the grid has room for.
std::vector<Lean> Leans(const DemoBuilding& b) {
    std::vector<Lean> leans;
    if (b.spec.baysX >= 1 && b.spec.baysY >= 1) leans.push_back({1, 1, 750, 1000});
    if (b.spec.baysX >= 2) leans.push_back({2, 0, -1250, 0});
    return leans;
}

}  // namespace

void AddInclinedColumns(const DemoBuilding& b) {
    for (const Lean& l : Leans(b)) {
        const int node = b.NodeIndex(l.i, l.j);
        model::sheetfields::NodeShiftX(node) = l.dx;
        model::sheetfields::NodeShiftY(node) = l.dy;
    }
}

}  // namespace demo
