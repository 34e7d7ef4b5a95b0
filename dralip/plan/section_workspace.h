#pragma once
// The section in work of the capacity computations: its outline is the work
// polygon (closed, the section's own axes), its bars are here; the cut of a
// compression zone and the results of the interaction curve.

#include <cstdint>

#include "platform/rt/table.h"

namespace dralip {

struct SectionWorkspaceState {
    std::int32_t SectionBarCount = 0;
    rt::Table<double, 0, 10005> SectionBarDiameter;   // mm
    rt::Table<double, 0, 10005> SectionBarX;
    rt::Table<double, 0, 10005> SectionBarY;
    rt::Table<double, 0, 10005> SectionBarAxisPos;    // along the cut axis, written by each cut
    rt::Table<double, 0, 10005> SectionBarStress;
    // The kept part of the last cut, closed.
    rt::Table<double, 0, 10005> CutOutlineX;
    rt::Table<double, 0, 10005> CutOutlineY;
    // Gross area of the outline (cm2), set with the outline by the caller.
    float SectionArea = 0;
    // Results of the interaction curve.
    float Fcd = 0, Fyd = 0;
    std::int32_t CurveSteps = 0;
    float InteractionMomentA = 0;
    double InteractionMomentB = 0;
};
extern SectionWorkspaceState SectionWorkspace;

// Cuts the work polygon by the line x = cut (kinds 1, 2) or y = cut (kinds
// 3, 4) and keeps the part with x >= cut (1; any other kind too), x <= cut
// (2), y >= cut (3) or y <= cut (4): its point count (closing point
// included), its area (never negative) and the coordinate of its centroid
// along the cut axis. Copies each bar's coordinate along that axis into
// SectionBarAxisPos, whatever the cut gave.
void CompressionZoneCut(std::int16_t kind, double cut, std::int16_t& count, double& area, double& centroid);

}  // namespace dralip
