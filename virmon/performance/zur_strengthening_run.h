#pragma once
// The ZUR strengthening of the columns that a performance report found
// damaged beyond the building's target (the report-list button's action 3):
// for every column the chord rotations of the four earthquake cases from the
// displacements of ".DIS", the plastic rotations and curvatures of both ends
// in both directions, the strains of the section at those curvatures and
// their damage zones; a column whose worst zone passes the allowed one gets
// the thinnest ZUR product and the fewest layers (1..5) whose confinement is
// enough, in its ".SMX" record and its column-table ZUR code. Then the
// performance report is written again.

#include <array>
#include <cstdint>
#include <vector>

namespace virmon {

// The ZUR products in the order the sizing tries them: product numbers
// 1..count by increasing layer thickness, equal thicknesses in library order.
std::vector<std::int32_t> ZurProductOrder();

// The sizing of one column's jacket: κa, the wrapped area Ac (cm²), the
// perimeter p (cm), fc (kg/cm²) and the axial stress σ (kg/cm²); the chosen
// product and layers (0, 0 when none reaches either criterion).
struct ZurJacket {
    std::int32_t Product = 0;
    std::int32_t Layers = 0;
};
ZurJacket SizeZurJacket(double kappa, double area, double perimeter, double fc, double sigma,
                        const std::vector<std::int32_t>& order);

// The click of the report-list button in action state 3.
void ProcessPerformanceDisplacements();

}  // namespace virmon
