#pragma once
// The rows of the earthquake files: one per storey, or, in a building of two
// blocks, one per storey for the common storeys and one per block and storey
// above them, numbered upward (block 1 before block 2 in a storey).

#include <string>
#include <vector>

#include "tools/demo/demo_building.h"

namespace demo {

struct SeismicRow {
    int storey = 0;
    int block = 0;              // 0 common to the whole building, else 1 or 2
    double share = 1;           // the row's share of the storey's weight and forces
    double x0 = 0, x1 = 0;      // plan extent in X of the row's part, m
    double massCentreX = 0;     // m
    double rigidityCentreX = 0; // m
    int above = 0, below = 0;   // rows joined above and below, 0 none
};

// Rows 1..count (index 0 unused).
std::vector<SeismicRow> SeismicRows(const DemoBuilding& b);

// The row of storey `storey` (1..N) at grid column line `i`; 0 for storey 0.
int SeismicRowAt(const DemoBuilding& b, int storey, int i);

// The members' rows in the written ".COL", ".SWL" and ".BEA" for a building
// of two blocks (nothing for one block).
void WriteBlockRows(const DemoBuilding& b, const std::string& basePath);

}  // namespace demo
