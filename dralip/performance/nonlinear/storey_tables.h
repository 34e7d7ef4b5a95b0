#pragma once
// The storey tables of the "BUILDING PERFORMANCE" section of the printed
// nonlinear performance report: the beam damage percentages by storey row
// and push, the column shear distribution by damage zone and the shear of
// the columns beyond a damage limit at both ends, with their table heads.
// They read the storey tables of NonlinearReport and leave its largest
// shares for the decision.

#include <string>

namespace dralip::nonlinear {

// The heads of the four-zone and the two-slot tables; each makes its own
// rules the table frame.
void FourZoneHead();
void JointColumnHead();
// One rule line (line +3).
void CloseTableLine(const std::string& text);

// The section's title and the beam damage percentages.
void PrintBeamDamagePercentages();
// The two column shear tables, then the room test before the decision.
void PrintColumnShearDistribution();

}  // namespace dralip::nonlinear
