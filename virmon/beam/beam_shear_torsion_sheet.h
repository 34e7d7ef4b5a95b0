#pragma once
// The shear and torsion sheet of a beam (command 27): the reinforcement
// detail, then in the report list the shear safety check of capacity design
// or the reason it is not made, the diagonal bars of a coupling beam, the
// BS8110 check under the British Code and the shear and torsion table that
// the beam sheet left in the pending list.

#include <cstdint>

#include "virmon/seismic/report_lines.h"

namespace virmon {

enum class ShearSheetCase : std::int32_t { Checked = 0, Exempt = 1, NotFramed = 2, DiagonalBars = 3 };

// The case of the sheet for the line of `beam` (BeamLine set by the caller).
ShearSheetCase ShearSheetCaseOf(std::int32_t beam);

// Fills `list` for `beam`; returns the sheet's case.
ShearSheetCase FillShearTorsionSheet(std::int32_t beam, ReportLines& list);

// Command 27: draws the detail and fills and shows the main window's report list.
void BeamShearTorsionCheck(std::int32_t beam);

}  // namespace virmon
