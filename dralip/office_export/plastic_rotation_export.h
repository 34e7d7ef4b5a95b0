#pragma once
// The plastic rotations and curvatures of the beams and columns as a
// workbook, after the nonlinear performance report: written, when the
// chapter dialog's box asks for it, as "<project>_PLASTIK.xlsx" beside the
// project (an earlier file replaced whole) and opened with the desktop's
// default program. Beams of shear walls and members of steel class 7 get no
// block; the latter have their hinge state cleared in ".BEA"/".COL" and in
// the member tables. The export tells nothing itself: a workbook that
// cannot be written raises the save's reason as a run-time error, which the
// tab's dispatcher tells as a chapter that failed.

#include <string>

#include "platform/office/workbook.h"

namespace office_export {

// Fills the workbook's active sheet: headings, one block per exported beam
// line and one per exported column.
void FillPlasticRotationSheet(office::Workbook& book);

// The workbook's path beside the project.
std::string PlasticRotationWorkbookPath();

}  // namespace office_export
