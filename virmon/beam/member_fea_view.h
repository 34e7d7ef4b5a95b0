#pragma once
// The finite-element view of a beam or panel in the member tool window: the
// member's storey with its stress picture, seen from beside the member and
// zoomed onto it. The loads sheet shows it in place of the loads when the
// project was analysed with the finite-element model.

#include <cstdint>

#include "common/helpers/vec_types.h"

namespace virmon {

// Where the view looks from and at (plan x, level, plan y; m).
struct MemberFeaView {
    bool Valid = false;       // false: the member lies outside the tables
    bool Panel = false;
    std::int32_t Storey = 0;
    common::Vec2 P1, P2, M;   // the span chain's two end nodes and its middle
    common::Vec2 Side;        // the side the eye stands on (unit)
    double Z1 = 0, Z2 = 0, Zm = 0;
    double ZoomBottom = 0;    // level of the zoom's second corner
    common::Vec2 Centre;      // middle of the storey's plan
    double Radius = 0;
    double VerticalFactor = 0;
};

// The view of beam-table member `member` with its span chain `first`..`last`.
MemberFeaView MemberFeaViewOf(std::int32_t member, std::int32_t first, std::int32_t last);

// Builds the view in the member tool window's viewport.
void DrawMemberFeaView(std::int32_t member);

}  // namespace virmon
