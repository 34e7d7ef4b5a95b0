#pragma once
// The plan view: the one mapping from plan metres to pixels of the main
// window's plan picture SCR, its fit to the storey or the building, and the
// small helpers every plan routine shares (lines, colour codes, the deferred
// label list, the label heights of the drawing in progress).
//
// Pixel x = (X + PlanOffsetX) * PlanScale, y = (Y + PlanOffsetY) * PlanScale;
// PlanScale and the two offsets live in SheetHost (PlanScale, PlanOriginX,
// PlanOriginY), where the sheet drawing routines read them too. PlanScale 0
// means no view has been fitted yet. Tests reset with `PlanView = PlanViewState{}`.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/table.h"

namespace virmon {

struct DeferredLabel {
    std::string Text;    // at most 15 characters
    std::int32_t X = 0;  // pixels
    std::int32_t Y = 0;
    float Angle = 0;     // degrees
    std::int32_t Colour = 0;
};

inline constexpr std::int32_t DeferredLabelLimit = 2000;
inline constexpr std::int32_t HighlightLineLimit = 2000;

struct HighlightLine {
    float Groups = 0;                  // column 0
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    float Facing = 0;                  // column 5
};

struct PlanViewState {
    std::uint8_t FoundationViewByte = 0;  // 1 while the foundation plan is shown
    std::int32_t DrawCount = 0;           // plan drawings made in this run

    double ViewMinX = 0, ViewMinY = 0, ViewMaxX = 0, ViewMaxY = 0;
    std::int32_t PlanDrawnWidth = 0;
    // 0 full drawing; 1 quick (wheel); 2 marks and legend pending; 3 zoom frames.
    std::uint8_t PlanDrawMode = 0;
    std::int32_t WheelRedrawing = 0;
    double PlanMouseX = 0, PlanMouseY = 0;
    std::int32_t ToolDockState = 0;
    float ToolDockWidth = 0;  // twips
    std::int32_t ToolAreaSet = 0;
    double BuildingExtentMinX = 0, BuildingExtentMaxX = 0;
    double BuildingExtentMinY = 0, BuildingExtentMaxY = 0;

    rt::Table<DeferredLabel, 0, DeferredLabelLimit> DeferredLabels;
    std::int32_t DeferredLabelCount = 0;
    double LabelHeight = 11;   // plan label height of the drawing, 11..72 pixels
    double SymbolHeight = 0;   // end-release symbol height, at most 10000

    // What the plan picks under the mouse: 1 members, 3 frame axes, 4 symmetry
    // axes, 5 beams, 6 columns, 7 all members; 0 the plan is inactive.
    std::int32_t PlanPickMode = 1;
    std::int32_t CurrentColumnNode = 0;
    std::int32_t LastCommandIndex = 0;
    // 1 while the plan sets the storey list's selection itself; the list's
    // click handler does nothing then.
    std::int32_t StoreyListGuard = 0;

    // Edge lines of the edge shear-wall check, rows 1..HighlightLineCount.
    rt::Table<HighlightLine, 0, HighlightLineLimit> HighlightLines;
    std::int32_t HighlightLineCount = 0;
    std::int32_t HighlightBlinkColour = 0;

    // Colour code of plan texts (the options' plan colours; white by default).
    std::int32_t PlanTextColour = 16777215;

    // Results of the assessment reports that the legend shows (set by them).
    std::int32_t RiskyBuildingResult = 0;  // 1 not risky, 2 risky
    std::string BuildingPerformanceText;

    float SlabMarkAngle = 0;   // degrees, the last slab span direction
    float MemberLabelAngle = 0;  // degrees, the last beam or masonry piece label
    std::int32_t SlabSpanBeam = 0;
    std::int32_t SlabSpanEdge = 0;
};

extern PlanViewState PlanView;

// The view values kept in SheetHost.
double PlanScale();
double PlanOffsetX();
double PlanOffsetY();
void SetPlanView(double scale, double offsetX, double offsetY);  // also the view window
std::int32_t PlanPicWidth();
std::int32_t PlanPicHeight();
std::int32_t ScreenPixelsX();
std::int32_t ScreenPixelsY();

// The plan picture SCR; nullptr before the main window lays it out.
gui::Picture* PlanPicture();

// Plan metres to pixels, unrounded.
inline double ToPixelX(double x);
inline double ToPixelY(double y);

// 4 and 13 a grey pink, 9 a light grey, other codes below 16 the palette,
// 16 and above an RGB value.
gui::Color PlanColour(std::int32_t code);

// A line in pixels on SCR (ends rounded half to even) with its current pen.
void DrawPlanLine(double x1, double y1, double x2, double y2, gui::Color colour);

// Fits the view to the stored building extents, or the current storey's
// axes and nodes; draws nothing.
void ComputePlanExtents();

// The fit of a box (metres) into the picture; pure, for ComputePlanExtents.
struct PlanFit {
    double scale = 0, offsetX = 0, offsetY = 0;
    std::int32_t drawnWidth = 0;
};
PlanFit FitPlanBox(double minX, double minY, double maxX, double maxY);

// Adds a label to the deferred list; labels past the limit are dropped.
void AddDeferredLabel(std::string_view text, double x, double y, double angle, std::int32_t colour = 0);
void ClearDeferredLabels();

// Label height of the plan for a scale: scale / 5 kept within 11..72.
double PlanLabelHeight(double scale);

inline double ToPixelX(double x) { return (x + PlanOffsetX()) * PlanScale(); }
inline double ToPixelY(double y) { return (y + PlanOffsetY()) * PlanScale(); }

}  // namespace virmon
