#pragma once
// The fixed oblique perspective view of the displaced-shape drawings: three
// turns (Displacements.DisplacedViewAngles) and the eye distance, and the
// projection of a building point or of a displacement vector into drawing
// co-ordinates (m, at scale 1).

namespace virmon {

struct DisplacedViewState {
    double ViewDistance = 0;  // m
    // The cosines and sines of the three angles they were taken from.
    double AngleA = 0, AngleB = 0, AngleC = 0;
    double cA = 1, sA = 0, cB = 1, sB = 0, cC = 1, sC = 0;
};
extern DisplacedViewState DisplacedView;

// Sets the three angles of the displaced-shape view (the start-up).
void SetDisplacedViewAngles();
// Sets the three angles and the distance of the displaced-shape view.
void SetDisplacedView();
// x, y plan co-ordinates and z a level (m), or a displacement vector.
void ProjectPoint(double x, double y, double z, double& sx, double& sy);

}  // namespace virmon
