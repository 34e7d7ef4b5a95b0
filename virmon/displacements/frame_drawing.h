#pragma once
// The frame drawing: the elevation of one axis of the building on the main
// window's first result picture with the force diagrams of the chosen case.
// One routine in three modes: 0 measures the members on the axis and fits
// the elevation, 1 draws it with its title, 2 draws it again without title
// (after a pan or a zoom).
//
// Everything the drawing works with lives in FrameDrawing: the storey levels
// with the level above the top storey, the beam face lines of the on-axis
// test, a foundation beam under test and the columns' on-axis marks. The
// drawing never writes the project model.
// Tests reset the state with `FrameDrawing = FrameDrawingState{}`.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/picture.h"
#include "virmon/displacements/frame_forces.h"

namespace virmon {

// The values of one frame drawing, passed between the passes and kept by
// the main window between calls.
struct FrameView {
    std::int32_t Mode = 0;       // 0 measure, 1 draw with title, 2 draw without title
    std::int32_t Direction = 1;  // 1 first axis family ("x"), else 2 ("y")
    std::int32_t Axis = 0;       // number within the family
    double XMin = 0, XMax = 0;   // m along the axis
    double MomentRatio = 0;      // force units per metre of drawing
    double Scale = 0;            // pixels per metre
    double OffsetX = 0, OffsetY = 0;
    double Height = 0;           // m
};

// A member found on the axis by the measure or draw pass.
struct FrameBeam {
    std::int32_t Row = 0;        // beam table row
    double S1 = 0, S2 = 0;       // positions of the two ends along the axis, m
};
struct FrameColumn {
    std::int32_t Row = 0;        // column table row
    double S1 = 0, S2 = 0;       // where the axis enters and leaves the outline, m
};

struct FrameDrawingState {
    // Levels of storeys 0..N and the level above the top storey at N + 1.
    std::vector<double> Levels;
    std::int32_t RememberedCase = 0;  // the last case below 25
    // On-axis marks of the columns (row 1..count), rewritten by each measure pass.
    std::vector<std::uint8_t> ColumnOnAxis;
    double FoundationRatio = 0;
    double FoundationHogging = 0;
    std::vector<FrameBeam> Beams;      // the beams of the last pass
    std::vector<FrameColumn> Columns;  // the columns of the last pass
    std::vector<std::int32_t> Foundations;  // the foundation-beam records of the last measure pass
    std::int32_t Pass = 1, PassCount = 1;
    FrameCaseChoice Choice;
    // The diagram base line of the current beam (pixels).
    double BaselineX0 = 0, BaselineX1 = 0, BaselineY1 = 0, BaselineY2 = 0;
    // Current beam's support reach and span moment (record values).
    double StartSupportOuter = 0, StartSupportInner = 0, EndSupportInner = 0, EndSupportOuter = 0;
    double RecordSpanMoment = 0;
    std::int32_t StartSupport = 0, EndSupport = 0;
    std::int32_t SegmentOfLongerBeam = 0;
    double FoundationRecordSpan = 0;
    // The end values (I upper, J lower) the caller reads before a column's
    // band: at the time-history step (a panel's too) and of the capacity cases.
    EndPair StepEnds, CapacityEnds;
};

extern FrameDrawingState FrameDrawing;

// The frame drawing for the view's mode (see above). Mode 0 writes xMin,
// xMax, momentRatio, scale, offsets and height; a direction other than 1
// is written back as 2.
void DrawFrameDiagrams(FrameView& view);

// A member along a line between two axes, as the on-axis test takes it: a
// beam row or a foundation beam, held as values.
struct FrameLineMember {
    std::int32_t LineAxis = 0, StartAxis = 0, EndAxis = 0;
    std::int32_t FaceOffset = 0;  // mm, the side offset from the line
    std::int32_t Width = 0;       // cm
};
// The on-axis test: true when the member's line is the axis, or when its
// width covers the axis at both its ends; the positions of its two ends
// along the axis.
bool LineMemberOnFrameAxis(const FrameLineMember& m, std::int32_t axisId, std::int32_t direction, double& s1,
                           double& s2);
// The beam-on-axis test: true when beam row `beam` lies on axis `axisId`,
// with the positions of its two ends along the axis.
bool BeamOnFrameAxis(std::int32_t beam, std::int32_t axisId, std::int32_t direction, double& s1, double& s2);
// The column-on-axis test: true when the axis crosses the outline of column
// row `column`, with the positions where it enters and leaves it.
bool ColumnOnFrameAxis(std::int32_t column, std::int32_t axisId, std::int32_t direction, double& s1, double& s2);

// A label of the frame drawing into the frame label list, unless it falls
// outside the frame picture, where the label writer would skip it: the list
// is built again by every pass, so the labels of the part in view always fit.
void AddFrameLabel(const std::string& text, double x, double y, std::int32_t colour, double size);

// A value label of a column or panel: its word and the value in the force
// unit, written "####0.##" (12.349 gives "12.35", 0.5 gives "0.5").
std::string FrameValueLabel(const std::string& word, double value);

// The picture the frame drawing goes to (the main window's EKR(0)).
gui::Picture* FramePicture();

// The palette colour of a frame-drawing colour index below 16.
gui::Color FramePaletteColour(std::int32_t index);

// The title of the drawing: the project, the case and, from case 1 on, the
// moment diagram with its unit, then the axis.
std::string FrameTitleText(const FrameView& v, const FrameCaseChoice& c);

}  // namespace virmon
