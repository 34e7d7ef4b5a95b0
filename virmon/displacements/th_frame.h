#pragma once
// The time-history frame of the displaced building: one step of the
// time-history animation, the frame-line model with each line end moved by
// the motion of its rigid diaphragm at that step, in the oblique view of the
// displaced-shape drawings, drawn on one of the two animation pictures that
// take turns; beside it a small square that shows the translation and twist
// of the top diaphragm. With THform open, its read-outs and cursor follow.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gui/picture.h"

namespace virmon {

// One line of the frame-line model as the frame reads it: the diaphragms of
// its two ends (0 an end that does not move), the end co-ordinates (m), the
// kind (3 is not drawn) and the rise of a curved beam (0 straight, else one
// hundred times its bulge).
struct TimeHistoryFrameLine {
    std::int32_t K1 = 0, K2 = 0;
    float X[2] = {0, 0}, Y[2] = {0, 0}, Z[2] = {0, 0};
    std::int32_t Kind = 0;
    float CurveRise = 0;
};

// What one frame draws from: the lines, the extents of the undisplaced
// model in the projection, the reference points of the diaphragms (slots
// 1..n), the level of the top storey and the view's projection of a point
// (x, y, z) to drawing co-ordinates, taken at the eye distance 1000.
struct TimeHistoryFrameModel {
    std::vector<TimeHistoryFrameLine> Lines;
    double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    std::vector<double> ReferenceX, ReferenceY;
    double TopLevel = 0;
    std::function<void(double x, double y, double z, double& px, double& py)> Project;
};

// The pair of animation pictures in use: EKR(AnimationFrame) and
// EKR(AnimationFrame + 1), and which of them was drawn last. Tests reset it
// with `TimeHistoryFrame = TimeHistoryFrameState{}`.
struct TimeHistoryFrameState {
    std::int32_t AnimationFrame = 0;
    std::int32_t AnimationBufferFlag = 0;
};

extern TimeHistoryFrameState TimeHistoryFrame;

// The fit of the undisplaced model's extents in the projection to a
// picture of the usable size planWidth x planHeight pixels: pixels per m and
// the offsets of the drawing's corner.
struct DisplacedPictureFit {
    double Scale = 1, XOffset = 0, YOffset = 40;
};
DisplacedPictureFit FitDisplacedPicture(double minX, double maxX, double minY, double maxY, int planWidth,
                                        int planHeight);
// The pen colour of a line of kind `kind` in the plain displaced drawings.
gui::Color DisplacedLineColour(std::int32_t kind);

// Draws step `step` of the model on `picture` (cleared first) of the usable
// size planWidth x planHeight pixels: the displaced lines and the top-motion
// square.
void DrawTimeHistoryPicture(gui::Picture& picture, std::int32_t step, const TimeHistoryFrameModel& model,
                            int planWidth, int planHeight);

// One frame of the animation: flips the picture pair, draws the step on the
// picture now in turn, shows it and hides the other, and updates THform's
// read-outs and cursor when the window is open.
void DrawTimeHistoryFrame(std::int32_t step, const TimeHistoryFrameModel& model);

// The end of the time-history animation: the pair and the flag back to 0,
// pictures 1 and 2 release their drawing and are hidden with picture 0.
void ReleaseAnimationPictures();

}  // namespace virmon
