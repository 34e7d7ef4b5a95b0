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

// forceFactor multiplies the printed forces (1 t, 10 kN).
PassiveResistance BuildPassiveResistanceTable(double forceFactor);

// The passive coefficient for the soil friction angle (degrees): the
// coefficient of a vertical wall without wall friction under the seismic
// codes from TBDY2018 on, the older codes' value below them.
double PassiveCoefficient(double frictionAngle, int seismicCode);

// The overlap area of continuous footings crossing at joints: per joint the
// smaller of the widths and span lengths across each other.
struct FootingSpanAtJoint {
    int Joint = 0;
    bool SecondFamily = false;  // the footing runs on an axis of the second family
    double SpanLength = 0;      // m
    double BaseWidth = 0;       // m
};
double CrossingOverlap(const std::vector<FootingSpanAtJoint>& spans);

}  // namespace dralip::foundation
