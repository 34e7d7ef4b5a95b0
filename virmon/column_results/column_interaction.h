#pragma once
// The axial-force/moment interaction diagram of a column in the member tool
// window: the capacity curves of its section (both axes of a rectangle, one
// curve of a circle, four directions of a polygon), the design and
// earthquake load points on them, the loads listed against the capacities,
// the header of the required or existing reinforcement and the beams'
// strong-column capacity lines. Curves run from pure compression (point 1)
// to pure tension (point 41), forces in kg (compression positive), moments
// in kg·cm, found with the neutral-axis search of the section analysis.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/picture.h"

namespace virmon {

struct InteractionCurve {
    // Points 1..41 (entry 0 unused).
    std::vector<double> N, M;
};

// The design loads of one diagram, forces in t and moments in t·m.
struct InteractionLoads {
    std::int32_t Column = 0;
    bool Existing = false;
    double NGQ = 0, NEqX = 0, NEqY = 0;
    double MGQX = 0, MGQY = 0, MEqX = 0, MEqY = 0;
    double NCritX = 0, MCritX = 0, NCritY = 0, MCritY = 0;
    std::string MomentUnit = " tm ", ForceUnit = " t ";
    double TextX = 0;
};

struct InteractionDiagramState {
    // Curves 1 (x, +x), 2 (second x, -x), 3 (y, +y), 4 (second y, -y),
    // entries 1..41; XCurveM 51 and 52 hold the moment and force scales of
    // the last plot.
    std::array<double, 53> XCurveN{}, XCurveM{}, XCurve2N{}, XCurve2M{}, YCurveN{}, YCurveM{}, YCurve2N{}, YCurve2M{};
    double LoadPointN = 0, LoadPointM = 0, EqPointN = 0, EqPointM = 0, CriticalPointN = 0, CriticalPointM = 0;
    double TensionPresent = 0, TensionOffset = 0;
    double CriticalAxialX = 0, CriticalAxialY = 0;  // kg
    double ConcreteDesignStrength = 0, SteelDesignStrength = 0;
    double CapacityAtN1 = 0, CapacityAtN2 = 0, CapacityAtN3 = 0;  // kg·cm
    // The window: its caption, the E button and the text lines written.
    std::string Caption;
    bool EButtonShown = false;
    std::string EButtonCaption = "E1";
    std::string Header;
    std::vector<std::string> Lines;
};

extern InteractionDiagramState InteractionDiagram;

// The curve of column `column` (records read into the shared buffers) bent
// about its x axis (xAxis) or its y axis.
InteractionCurve ColumnInteractionCurve(std::int32_t column, bool xAxis);

// One curve with the load points of InteractionDiagram on `p`; firstFlag 0
// draws the grid, legend, heading, sketch and strengths first and becomes 1.
// kind 1 rectangular, 2 circular, 3 polygonal; `surfaceWidth` is the main
// plan surface's width (a wider picture moves the heading left).
void DrawInteractionPlot(gui::Picture& p, std::int32_t kind, const std::array<double, 53>& curveN,
                         const std::array<double, 53>& curveM, std::int32_t& firstFlag, const std::string& title,
                         double surfaceWidth);

// The whole diagram of |request| on `p`; a negative request asks for the
// existing reinforcement (an existing-building column with existing bars).
void ColumnInteractionDiagram(std::int32_t request, gui::Picture& p);

// The same with the request's sign dropped (the required reinforcement).
void DrawColumnInteraction(std::int32_t column, gui::Picture& p);

}  // namespace virmon
