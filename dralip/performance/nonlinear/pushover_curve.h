#pragma once
// The printed pushover curve of one direction: base shear Vb (t) against
// top displacement d (m) of the project's pushover history, with its axes,
// labels, title and a grid of ten displacement and six shear steps scaled to
// the last step. The chart takes an 85 mm band below the current line and a
// 5 mm gap after it; nothing is drawn in text-file output.

namespace dralip::nonlinear {

// The chart's top left corner (mm) of the last call.
struct PushoverCurveOrigin {
    double X0 = 0, Y0 = 0;
};
extern PushoverCurveOrigin PushoverCurveChart;

// direction 1 X, 2 Y; any other value draws nothing (the band is kept).
void PrintPushoverCurve(int direction);

}  // namespace dralip::nonlinear
