#pragma once
// The joint displacement under the mouse in the 3D displaced-frame view: the
// joint whose picture position lies within 9 pixels of the pointer shows its
// X, Y and Z displacements in millimetres on the label beside the pointer;
// away from every joint the label goes. After the view has been turned or
// zoomed the joints' picture positions are worked out again from their
// displaced places.

#include <cstdint>
#include <string>

namespace virmon {

// The joint whose read-out is shown (element (0, 0) of the joint table), 0 none.
std::int32_t PickedJoint();

// The read-out text of joint `joint`: " 12 >>  X=...mm Y=...mm Z=...mm".
std::string JointReadoutText(std::int32_t joint);

// x, y: the pointer in pixels of the OpenGL picture.
void ShowJointDisplacement(float x, float y);

// The picture positions of joints 1..JointCount from their displaced places,
// through the main window's viewport.
void PlaceJointMarkers();

}  // namespace virmon
