#pragma once
// The displaced-shape animation of the main window and the time-history
// animation: starting, stepping and ending them.
//  - StartAnimation renders five frames of the 3D displaced frame (the
//    building breathing between its undeformed and displaced shape, or
//    swaying to both sides) into the five animation pictures, releases the
//    OpenGL viewport and lets the animation timer cycle the pictures; in the
//    hinge display it renders nothing and lets the timer drive the 3D view.
//  - StepAnimation draws one frame of the 3D displaced frame for a phase.
//  - CloseDisplacementView ends every displaced-shape and time-history
//    display and brings the storey plan back.
//  - StartTimeHistory starts the time-history animation (the curve window
//    at the bottom of the screen, the frames timed so that the record plays
//    at its own speed); DrawAnimationFrame draws one of its steps from the
//    line model.

#include <cstdint>

#include "virmon/displacements/th_frame.h"

namespace virmon {

// The phase of frame k (0..4) of the five rendered frames of case c:
// k / 4 below case 9, else (2 - k) / 2.
double AnimationPhase(std::int32_t displacementCase, int frame);

void StartAnimation();
void StepAnimation(double phase);
void CloseDisplacementView();

void StartTimeHistory();
// The time-history animation's play speed from the time one frame took
// (seconds) and the record's time step: the steps each tick advances (the
// frame time in time steps, rounded, at least 1) and the timer interval
// those steps last (ms, rounded), so that the record plays at its own speed.
// A time step not above 0 counts as 1 s.
struct TimeHistoryPlaySpeed {
    std::int32_t Increment = 1;
    std::int32_t IntervalMs = 0;
};
TimeHistoryPlaySpeed TimeHistoryPlaySpeedOf(double frameSeconds, double timeStep);
// The frame drawing of the time-history case chosen in the picker: the
// curve window with its three step buttons (play released, its timer
// stopped) placed as the time-history animation places it, the frame's step
// 100 (the last step of a shorter run) and no animation running.
void ShowTimeHistoryFrameSteps();
// The time-history frame of step `step` of the line model.
void DrawAnimationFrame(std::int32_t step);
// One tick of the time-history animation: the step advanced by the step
// increment (back to 0 past the last step), and its frame drawn.
void TimeHistoryAnimationTick();

// The line model as the time-history frame draws it: its lines, extents,
// the diaphragms' reference points, the top storey's level and the view.
TimeHistoryFrameModel TimeHistoryModelOfLines();

}  // namespace virmon
