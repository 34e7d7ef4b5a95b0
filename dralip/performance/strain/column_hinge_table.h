#pragma once
// The column plastic hinge strain table of the strain performance report,
// which the wall panel rows continue.

#include <cstdint>

#include "dralip/performance/nonlinear/column_hinge_rows.h"
#include "dralip/performance/nonlinear/column_hinge_section.h"

namespace dralip::strain {

// The section values the hinge tables need beyond the section set-up:
// the second moments (m⁴) and the plan angle (radians; 0 for a circle and
// a polygon, whose outline is already turned).
struct ColumnSectionExtras {
    double Ix = 0, Iy = 0, Alpha = 0;
};
// ColumnTable entry `i` with its section laid out in work.
ColumnSectionExtras ColumnSectionExtraValues(std::int32_t i, const nonlinear::ColumnHingeSection& sec);

// The title rows of the table (also after a page break).
void StrainColumnTableHead();
// The last wall panel of reinforced concrete (0 when no panel prints rows).
std::int32_t LastReinforcedPanel();
// A member's shear of seismic case c into the storey row's sums by the
// zones of its four hinge ends.
void AddZoneShear(std::int32_t row, int c, double shear, const nonlinear::HingeRowValues* ends);

void PrintStrainColumnHingeTable();

}  // namespace dralip::strain
