#pragma once
// Small routines the 3D scene builders share: the shade of a vertical face
// against the light, the corners of a turned rectangle in the work polygon,
// and a possibly concave outline drawn as convex top and bottom caps.

#include <cstdint>
#include <initializer_list>

namespace virmon {

// Shade of a vertical face from the plan direction of its base line
// (x1, z1)-(x2, z2) against LightToneAngle: 0 along the light, 1 square to
// it; the same whichever end comes first.
double FaceShade(double x1, double x2, double z1, double z2);

// Points 1..4 of the work polygon := the corners (-a, -c), (b, -c), (b, d),
// (-a, d) of a rectangle (cm) turned by (cos, sin) about its origin
// (x0, z0) in metres; point 5 := point 1. The point count stays.
void RotatedRectCorners(double cosA, double sinA, double x0, double z0, double a, double b, double c, double d);

// Draws the work polygon (points 1..count, cm) as a top cap at height `top`
// in the given colour times `shade` (the slab colour under a transparent
// floor without column top faces) and a bottom cap at `bottom`, moved by
// (dx, dz), in 0.4 of the colour, each split into convex pieces. An outline
// that would need more than 300 vertices is drawn unsplit.
void DrawPolygonCaps(double shade, double red, double green, double blue, double x0, double z0, double top,
                     double bottom, double dx, double dz);

// target[0], target[1], ... := the values, as floats.
template <typename Array>
void FillSingleArray(Array& target, std::initializer_list<double> values) {
    int i = 0;
    for (double v : values) target[i++] = static_cast<float>(v);
}

}  // namespace virmon
