#pragma once
// The seismic base row of a direction: the highest analysis row whose level
// lies below the direction's rigid-base level + 0.5 m (0 when none). The
// basement wall areas of the viewer's and the printer's base passes are
// summed over the storey of this row.

namespace engineering {

// Over the analysis rows 1..DiaphragmCount of the loaded seismic results.
int SeismicBaseRow(double baseLevel);

}  // namespace engineering
