#pragma once
// The N-M interaction diagram of a column beside its block in the combined
// column chapter: the capacity curves of its actual bars (X and Y of a
// rectangle, the governing one of a circle, +X, +Y, -X, -Y of a polygon) on
// one pair of axes with the design points, the legend, the grid and the
// scale labels. Drawn with the graphic calls only; LineY does not move.

#include <cstdint>
#include <string>

#include "dralip/plan/interaction_curve.h"
#include "engineering/design/column_design_forces.h"
#include "model/results/records.h"

namespace dralip::combined {

// A design point of the diagram (kg, kg·cm).
struct DiagramPoint {
    double N = 0, M = 0;
};

struct CurvePair {
    CurveArray N{}, M{};
};

struct DiagramState {
    CurvePair CurveX, CurveY, CurveXNeg, CurveYNeg;
    DiagramPoint Demand, Seismic1, Seismic2;
    // The G - E pairs of directions 1 and 2 (the axial force signed, the
    // moment's magnitude), worked out from the column's ".COL" case forces.
    DiagramPoint PairX, PairY;
    bool TensionShown = false;   // a G - E axial force below 0
    bool LegendDrawn = false;
};
extern DiagramState Diagram;

// Draws one curve with its design points on the axes of the diagram in
// hand (scale from CurveX and all four moment arrays); the legend, grid
// and scale labels with the first curve of a column.
void DrawInteractionDiagram(const CurvePair& curve, const std::string& label);

// The whole diagram of column `column` whose ".COL" and ".SMX" records are
// given (the strong-column factors of `col` are taken as 1 when the project
// has no strong-column results); `seismic` holds the project's seismic
// combination values the G - E pairs are worked out with.
void PrintColumnInteraction(std::int32_t column, model::VerticalMemberRecord& col, const model::VerticalRebarRecord& bars,
                            bool strongColumnResults, const engineering::SeismicCaseSettings& seismic);

}  // namespace dralip::combined
