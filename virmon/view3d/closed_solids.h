#pragma once
// Closed convex solids among the faces of a member list. Most members of the
// 3D view are boxes and prisms; the faces of such a solid that look away
// from the eye lie behind its other faces, so an opaque solid looks the same
// without them.

#include <cstdint>
#include <span>
#include <vector>

namespace virmon {

// The plane of a face: the points x with N . x = D; N has unit length and
// points out of the solid.
struct OutwardPlane {
    double N[3] = {0, 0, 0};
    double D = 0;
    // True when `eye` lies behind the plane by more than the margin that
    // keeps faces seen edge-on.
    bool FacesAway(const double eye[3]) const;
};

// The outward planes of the faces (one per face, in order) when they bound
// one closed convex solid: every face flat and of some size, every edge
// shared by exactly two faces, and every corner on or behind the plane of
// every face. Otherwise nothing (an empty result). `xyz` holds three floats
// per corner; face f has the corners `starts[f]` to `starts[f + 1] - 1` in
// drawing order.
std::vector<OutwardPlane> ClosedConvexSolidPlanes(std::span<const float> xyz, std::span<const std::uint32_t> starts);

}  // namespace virmon
