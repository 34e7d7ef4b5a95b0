#pragma once
// What one frame of the 3D view sees, in the scene's co-ordinates, taken
// from its matrices: which members lie in view at all, and how many pixels
// a small face covers on the screen.

namespace virmon {

// A sphere round a member's faces.
struct BoundingSphere {
    double C[3] = {0, 0, 0};
    double R = -1;  // below 0: no faces, or not known where
};

struct FrameView {
    // False when the projection is not a perspective one (nothing below is set).
    bool Known = false;
    double Eye[3] = {0, 0, 0};
    // The planes of the view's six sides, unit normals pointing inwards.
    double Sides[6][4] = {};
    // Depth . (x, 1): how far x lies in front of the eye, along its axis.
    double Depth[4] = {0, 0, 0, 0};
    // The pixels a unit area facing the eye one unit in front of it covers.
    double PixelArea = 0;
    // The clip matrix (projection times model-view, by rows) and the viewport.
    float Clip[4][4] = {};
    double Port[4] = {0, 0, 0, 0};

    // False when the sphere lies wholly outside the view (true when not known).
    bool Sees(const BoundingSphere& b) const;
    // The pixels a small flat face covers: `centre` is its centre, `area`
    // its area times its unit normal (either way round). Unbounded at or
    // behind the eye.
    double ScreenArea(const float centre[3], const float area[3]) const;
    // True when the filled face with the `n` corners at `xyz` (three floats
    // each, `stride` floats apart) reaches no pixel centre: the renderer
    // makes no fragment of it, so the picture is the same without it. False
    // when a corner lies at or behind the eye's plane (not known).
    bool ReachesNoPixel(const float* xyz, int n, int stride = 3) const;
    // The same matrices and viewport.
    bool SameProjection(const FrameView& other) const;
};

// The view of the model-view and projection matrices (by columns, as GL
// keeps them) and the viewport (x, y, width, height).
FrameView FrameViewOf(const double modelView[16], const double projection[16], const int viewport[4]);

}  // namespace virmon
