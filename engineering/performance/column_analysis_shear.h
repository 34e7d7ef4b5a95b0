#pragma once
// The limit the analysis puts on a column's capacity shear in one earthquake
// direction of the linear shear ductility check of an existing building:
// Va = |Vg + n·Vq + R·s·VE|, the smaller of the two counting; a column that
// acts as a wall in the direction takes |Vg + n·Vq + R·s·VE/2| instead of
// its capacity shear. The viewer's performance report and the printed strain
// chapter work it alike.

namespace engineering {

struct ColumnAnalysisShearInput {
    double CapacityShear = 0;    // t: (Mtop + Mbottom)/Ln
    double Dead = 0, Live = 0;   // t: the direction's shears of the dead and the live load
    double LiveFactor = 1;       // n
    double R = 1;                // the direction's behaviour factor
    double Sign = 1;             // −1 for +X and +Y, +1 for −X and −Y
    double Seismic = 0;          // t: VE, the larger earthquake shear of the direction
    bool Wall = false;           // the column acts as a wall in the direction
};

double ColumnAnalysisShearOf(const ColumnAnalysisShearInput& in);

}  // namespace engineering
