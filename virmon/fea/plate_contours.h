#pragma once
// The plate contours of the finite-element 3D picture: the levels fitted to
// the shown plate component, every shell element of the picture filled band
// by band at its joints' positions deformed by `scale`, and on the diaphragm
// page the joints of the smallest and largest values marked by a pole and a
// sphere. Drawn into the display list being compiled.

namespace virmon {

void DrawFeaPlateContours(float& scale);

}  // namespace virmon
