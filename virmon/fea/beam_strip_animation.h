#pragma once
// The two closing steps of a beam's finite-element view: the direction of
// the drawn plate moments turned from the axis family's direction to the
// beam's own (contours rebuilt frame by frame, a needle and a ring at the
// beam centre), and the slab strip of the beam: its grid, the moments
// dropping from it, the moment surface folding onto the axis and, last, the
// moment diagram along the axis with the beam's end moments written on it.

#include <array>
#include <cstdint>
#include <string>

namespace virmon {

// What the beam view leaves for its closing steps (plan X, Y; levels m;
// angles in radians; the eye-side normal of the beam).
struct BeamViewValues {
    int Storey = 0;
    float BaseAngle = 0, Theta = 0;
    float Cx = 0, Cy = 0, Mid = 0, LevelA = 0;
    float Nx = 0, Ny = 0;
    double BuildMs = 0;  // the time one contour build took
    // Records of the last run: the sweep's frames, whether the strip's
    // animated phases and its final picture were drawn.
    std::int32_t SweepFrames = 0;
    bool StripAnimated = false, StripFinal = false;
    std::array<std::string, 2> EndLabels;  // the final picture's end-moment texts
};

extern BeamViewValues BeamView;

// Frames of the sweep for a contour build of `buildMs` milliseconds.
int SweepFrameCount(double buildMs);

// Both run inside the member view; they animate only with the animation
// option on and the beam opened directly (not by stepping).
void SweepBeamMomentDirection();
void AnimateBeamStrip();

// The strip record of a beam: the first FeaMember of kind 7 with the beam's
// element and flag 1 (0 none).
std::int32_t BeamStripRecord(std::int32_t beam);

// The label of a beam end moment (t·m) at the end of the strip's diagram:
// in kN·m when the project shows moments in kN, three decimals.
std::string StripEndMomentLabel(float moment);

}  // namespace virmon
