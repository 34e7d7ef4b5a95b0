#pragma once
// The quantities of the foundation sliding check: the foundation base areas
// (less the overlaps of crossing continuous footings), the foundation plan
// size and levels, the weights of the building and its foundations, the
// passive soil pressure coefficient and the passive resistance of the
// embedded storeys in X and Y, with the text of the passive soil pressure
// table.

#include <array>
#include <string>
#include <vector>

#include "engineering/foundation/passive_resistance.h"

namespace dralip::foundation {

struct PassiveResistance {
    double AveragePressure = 0;  // WeightTotal / BaseArea; 0 without a base area
    double WeightTotal = 0;      // G + Cq Q of the members, the foundations' weight and load
    double WeightWg = 0;         // the same without the live load
    double WeightWgq = 0;        // Wg + Cq Q
    double BaseArea = 0;         // m²
    double ResistanceX = 0;      // RpX, t
    double ResistanceY = 0;      // RpY, t
    double Coefficient = 0;      // Kp
    std::vector<std::string> Lines;  // the table, ready to print
    // Row 0: the base area of all foundations, of the continuous footings,
    // the single footings and the mats; row 1: the plan size in X and Y, the
    // lowest foundation bottom and highest foundation top level; row s from
    // 2 on ... the slab area of storey s in cell 0 (row 1's cell 0 too).
    std::vector<std::array<double, 9>> Summary;
};

// The printed table's way of forming the passive resistance: each layer
// K·Hi·L without the soil's weight; whole for a masonry building or a
// retrofit project.
engineering::PassiveRules PrinterPassiveRules();

// forceFactor multiplies the printed forces (1 t, 10 kN).
PassiveResistance BuildPassiveResistanceTable(double forceFactor);

}  // namespace dralip::foundation
