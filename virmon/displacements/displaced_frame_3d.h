#pragma once
// The 3D displaced frame: the line model of the building drawn as a wire
// model in the main window's OpenGL picture, every line end moved by its
// joint displacement under the chosen case times one deformation scale,
// curved beams as arcs, and, in the hinge display of a pushover, the
// plastic hinges formed so far as small spheres. Every drawn joint keeps its
// picture position, displacement and displaced place in the line model's
// joint table (the read-out under the mouse uses it). During the
// displaced-shape animation the finished picture is also copied into the
// animation picture of the frame in work.
//
// Tests reset the state with `DisplacedFrame = DisplacedFrameState{}`.

#include <array>
#include <cstdint>
#include <vector>

namespace virmon {

struct DisplacedViewCameraValues {
    float TX = 0, TY = 0, TZ = 0;        // translation
    float EyeX = 0, EyeY = 0, EyeZ = 0;  // eye direction
    float CX = 0, CY = 0, CZ = 0;        // rotation centre
    std::int32_t SetUp = 0;              // 1 once a drawing has completed
    float EyeDistance = 0;               // m
};

struct DisplacedFrameState {
    // The frame of the OpenGL view: X plan X, Y the level, Z plan Y (m).
    DisplacedViewCameraValues Camera;
    // Spans in X, Y and height; minima of X, Y and height; maxima likewise.
    std::array<float, 9> Extents{};
    // The pushover step chosen in the pushover window (0 until one is).
    double PushoverStep = 0;
    // The scale of the last drawing (m drawn per m of displacement).
    double LastScale = 0;
    bool Drawing = false;  // a drawing is in progress (not re-entrant)
};

extern DisplacedFrameState DisplacedFrame;

// One drawn line of the frame: its ends in the view's frame (X, level, Y)
// as points of a polyline (two for a straight line), colour and width, and
// the hinge spheres at it.
struct DisplacedLine {
    std::vector<std::array<float, 3>> Points;
    std::array<float, 3> Colour{};
    float Width = 1;
    std::uint8_t Kind = 0;
};
struct HingeSphere {
    std::array<float, 3> Centre{};
    std::array<float, 3> Colour{};
};
struct DisplacedFrameGeometry {
    double Scale = 0;
    std::vector<DisplacedLine> Lines;
    std::vector<HingeSphere> Spheres;
    std::vector<std::int32_t> Joints;  // the drawn joints, in drawing order
};

// The deformation scale of case `displacementCase` at `phase` for a plan
// picture of width x height usable pixels (the hinge factor not applied).
double DeformationScale(std::int32_t displacementCase, double phase, int width, int height);

// The displaced lines of the line model at `phase` for the chosen case, with
// columns 2 to 7 of the joint table written for every drawn joint; baseWidth
// is the width of the lines of the base width.
DisplacedFrameGeometry BuildDisplacedFrame(double phase, float baseWidth);

// Draws the frame at `phase` in the main window's OpenGL picture (setting
// the viewport up unless this view already owns it).
void DrawDisplacedFrame3D(double phase);

}  // namespace virmon
