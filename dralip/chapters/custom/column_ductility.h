#pragma once
// The column ductility area control of the custom tables: for every column
// and shear wall the axial-load ratios N / (Ac fck) of the design load, the
// seismic sum and (on request) the gravity sum, each against the limit
// typed into the custom tables dialog.

#include <string>

namespace dralip {

// The limits and the option the table reads from the dialog.
struct DuctilityLimits {
    double Design = 0.6;           // 1.4 Ng + 1.6 Nq, columns and walls
    double SeismicColumn = 0.5;    // Ng + Nq + Ne
    double SeismicWall = 0.5;
    double GravityColumn = 0.35;   // Ng + Nq, only with the earthquake-free check
    double GravityWall = 0.25;
    bool EarthquakeFree = false;
};

// The ratio cell: "0.45 < 0.50 ò", or "0.62 > 0.60 ñ" above the limit; a
// ratio equal to its limit passes.
std::string RatioCell(double ratio, double limit);

// The live-load participation of a vertical member from its per-mille value:
// the quotient when it lies in (0, 1] and the live-load reduction options
// hold the bit of columns and walls (value 1), else 1.
double LiveLoadParticipation(int permille, int reductionOptions);

// Prints the table with the given limits (nothing for a building without a
// reinforced-concrete column).
void PrintColumnDuctilityAreaControl(const DuctilityLimits& limits);

}  // namespace dralip
