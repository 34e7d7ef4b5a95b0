#pragma once
// The axial-force/moment interaction diagram of a column: the curves of its
// section about the two axes (points from pure compression to pure
// tension, found with the neutral-axis search of the section analysis) and
// their plot with the column's load points.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/picture.h"

namespace virmon {

struct InteractionCurve {
    // Points 1..41 (entry 0 unused): axial force (kg, compression positive)
    // and moment capacity (kg·cm); point 1 pure compression, 41 pure tension.
    std::vector<double> N, M;
};

// The curve of column `column` (records read into the shared buffers)
// bent about its x axis (xAxis) or its y axis.
InteractionCurve ColumnInteractionCurve(std::int32_t column, bool xAxis);

struct InteractionPoints {
    double LoadN = 0, LoadM = 0;    // G+Q, kg and kg·cm
    double EqN = 0, EqM = 0;        // G+Q+E
    double CriticalN = 0, CriticalM = 0;
};

// One curve with its load points on `p`; firstFlag 0 draws the axes, grid
// and legend first and becomes 1. The scale of the first curve serves the
// later ones (kept in `scaleN`, `scaleM`).
void DrawInteractionPlot(gui::Picture& p, std::int32_t kind, const InteractionCurve& curve, std::int32_t& firstFlag,
                         const std::string& title, const InteractionPoints& points, double& scaleN, double& scaleM,
                         double maxMoment);

// The diagram of column `column` on `p`: the x and the y curve and the
// load points of the design cases.
void DrawColumnInteraction(std::int32_t column, gui::Picture& p);

}  // namespace virmon
