#pragma once
// The wall panel rows that continue the strain report's column hinge table.

namespace dralip::strain {

void PrintStrainPanelHingeRows();

}  // namespace dralip::strain
