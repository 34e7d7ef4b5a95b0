#pragma once
// The strong-column check screen of one column (command 38): its top joint
// in the four earthquake senses +X, -X, +Y, -Y, each with the column
// capacities below and above, the beam capacities on both sides and the
// verdict Mc against 1.2 x Mk, or the reason the direction is exempt.
// Tests reset the state with `StrongColumnScreen = StrongColumnScreenState{}`.

#include <cstdint>
#include <string>

#include "virmon/checks/strong_column_joint.h"

namespace virmon {

struct StrongColumnScreenState {
    StrongColumnJoint Joint;  // the joint data of the column last shown
};

extern StrongColumnScreenState StrongColumnScreen;

// Draws the screen of `column` on the current result picture.
void StrongColumnCheck(std::int32_t column);

// One case (1 +X, 2 -X, 3 +Y, 4 -Y) around the joint point (x, y) in pixels.
void DrawStrongColumnJoint(std::int32_t kase, double x, double y, const std::string& label,
                           const std::string& aboveName, double beamCount, double below, double above,
                           std::int32_t code);

// The text of an exemption code in the current language.
void ExemptionText(std::string& text, std::int32_t code);

}  // namespace virmon
