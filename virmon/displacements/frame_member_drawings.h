#pragma once
// One member's moment diagram on the frame drawing: the Bezier curve of a
// beam segment or a foundation beam between its end values shaped by the
// span value, and the band of a column or wall panel between its two end
// values. Value texts go to the frame label list (AddDiagramLabel); the
// frame drawing writes them after its passes. All in pixels of the frame
// picture, y growing downwards. They read the current pass, the case and
// the current beam's base line and support values from FrameDrawing.

#include <cstdint>
#include <string>

#include "model/results/records.h"

namespace virmon {

// y of the current beam's base line at x.
double FrameBaselineY(double x);

// A beam segment's curve. x1 and x2 move to the support faces when the
// diagrams run between the faces.
void DrawBeamMomentCurve(double beamMax, double Mi, double Mj, double span, double& x1, double& x2, double xSpan,
                         double P, double V, std::int32_t secondary);

// A foundation beam's curve on the member line y; nothing when S is 0.
void DrawFoundationMomentCurve(double memberMax, double Mi, double Mj, double span, double x1, double x2, double y,
                               double P, double S);

// The end values (A upper end, B lower end) of a column or panel for the
// case, from its record in the frame's plane; a panel adds half its length
// times the beam's end torsions. At a time-history step (no panel beam)
// and, for a column, in the capacity cases they are the values the caller
// read into FrameDrawing.
struct BandValues {
    double A = 0, B = 0;
};
BandValues VerticalBandValues(const model::VerticalMemberRecord& r, std::int32_t direction, double half,
                              const model::BeamRecord* panelBeam);

// A column's or panel's band from (x, yA) down to (x + dx, yB); kind 1 a
// panel, 0 a column; wallColumn: a column that belongs to a wall.
void DrawVerticalMomentBand(const BandValues& v, double x, double yA, double yB, double dx, double P, double V,
                            std::int32_t kind, bool wallColumn);

// The lighter band of a column's first-order end moments (".1MC") for the
// seismic and wind cases 9..14, drawn before its regular band: upper and
// lower end of the frame's plane (the X set on second-family frames).
BandValues Mc1BandValues(const model::Mc1Record& r, std::int32_t caseIndex, std::int32_t direction);
void DrawMc1MomentBand(const BandValues& v, double x, double yA, double yB, double dx, double P, double V);

// The value text of a diagram: value x the force unit factor, cut to two
// decimals towards minus infinity, with a point and no leading blank.
std::string DiagramValueText(double value);

}  // namespace virmon
