#pragma once
// The moment-curvature diagram of one beam end on the beam plastic-hinge
// check: the two bilinear branches of the end section (top bars in tension
// up and to the right, bottom bars in tension with the slab flange down and
// to the left), their key values, and, when an accelerogram was read, a
// sketch of the end's response path through the five peaks centred on the
// largest one.

#include <cstdint>

namespace virmon {

// The key points of one bending sense: moments t·m, curvatures 1/m, all
// positive.
struct HingeSense {
    double Mcr = 0, PhiCr = 0, My = 0, PhiY = 0, Mu = 0, PhiU = 0;
};

// The key points of one beam end: Hog with the top bars in tension, Sag
// with the bottom bars in tension.
struct HingeKeyPoints {
    HingeSense Hog, Sag;
};

// end 1 (upper box) or 2 (lower box); curvatureScale the curvature the
// largest peak is drawn at; peakPosition and peakValue the position in the
// peak list and the absolute value of the largest acceleration (0 and 0
// without an accelerogram). Ends without ultimate curvatures or moments
// get their box only.
void DrawMomentCurvatureDiagram(std::int32_t end, double curvatureScale, std::int32_t peakPosition, double peakValue,
                                const HingeKeyPoints& keyPoints);

}  // namespace virmon
