#pragma once
// The impact/capacity ratios EKO = Md/Mr of one member for the ratio
// control chapter: the two ends of a frame beam, the x and y directions of a
// column (its capacity read off ten-point curves of its section at the
// demand axial force) or of a shear-wall panel.

#include <cstdint>

#include "dralip/performance/linear/curve_point_selection.h"

namespace dralip::strain {

// The ten of a polygon section's 41 points the ratio control keeps: one
// routine with the capacity records' choice.
using linear::SelectCurvePoints;

struct FrameBeamRatio {
    bool Skip = true;
    float Mdi = 0, Mri = 0, Mdj = 0, Mrj = 0;
    float EkoI = 0, EkoJ = 0, Eko = 0;
    double Cx = 0, Cy = 0;
};

struct VerticalRatio {
    bool Skip = true;
    float Mdx = 0, Mrx = 0, Mdy = 0, Mry = 0;
    float EkoX = 0, EkoY = 0;
    float Vwx = 0, Vwy = 0;
};

// One case's two candidates |Mgq + R·Me| and |Mgq − R·Me| (moments at
// distance a from the joint: M − V·a) against the running demand md; each
// that is strictly larger replaces it and sets nd to the case's axial force.
void DemandCandidates(float mG, float vG, float mQ, float vQ, float mE, float vE, float a, float r, float caseN, float& md,
                      float& nd);

FrameBeamRatio FrameBeamRatios(std::int32_t beam, float r, double kc);
VerticalRatio ColumnRatios(std::int32_t column, float r, float r4, double kc);
VerticalRatio WallPanelRatios(std::int32_t panel, float r, float r4);

}  // namespace dralip::strain
