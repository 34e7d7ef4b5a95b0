#pragma once
// DYNZOOM: the overview zoom window. It shows a reduced copy of the main
// window's plan picture (or of a frame drawing shown there) with a white
// zoom box on it. The box follows the pointer; a left click zooms the main
// view onto the area under the box and hides the overview; a right click
// switches between moving the box and sizing it (its far corner then follows
// the pointer, and a left click fixes the new size).
//
// The window is loaded at start-up and afterwards only shown and hidden.
// The copy of the plan and the view it was taken with are left by
// common::UpdateZoomOverview (common::ResultSurfaces.Overview...); a frame
// drawing is handed over by PrepareFrameZoomOverview.
// Tests reset the state with `ZoomWindow = ZoomWindowState{}`.

#include <QImage>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"

namespace virmon {

struct ZoomWindowState {
    double ZoomMode = 0;        // 0 idle, 1 the box follows the pointer, 2 its far corner does
    double ZoomBoxFracX = 0;    // box width and height as fractions of the overview picture
    double ZoomBoxFracY = 0;
    double ZoomWindowLeft = 0;  // the window's remembered place (twips); left 0: none yet
    double ZoomWindowTop = 0;
    // What the main picture shows (MainState.MainViewKind), whether a frame
    // diagram is drawn (SheetMouse.FrameDiagramShown), the plan view
    // (SetPlanView) and the frame drawing's kept view (FrameWindow.Kept, the
    // view its overview copy was taken with) are the main window's own.
};

extern ZoomWindowState ZoomWindow;

// ---- The maths of the zoom -------------------------------------------------

// The zoom box around (x, y) on a W x H picture, pushed inside the picture
// from the side it crosses (one correction per direction).
struct ZoomBox {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
ZoomBox ZoomBoxAround(double x, double y, double W, double H, double fracX, double fracY);

// The box's size fixed by its first corner and a click, as fractions of the
// picture (the corners are ordered first).
void ZoomBoxFractions(double firstX, double firstY, double x, double y, double W, double H, double& fracX,
                      double& fracY);

// The model rectangle under a box of the overview: the box scaled from the
// overview (W x H) to the main picture (mainW x mainH), then taken through
// the copy's origin and scale. Spans of 0 become 1.
struct ZoomArea {
    double X1 = 0, Y1 = 0, SpanX = 1, SpanY = 1;
};
ZoomArea ZoomAreaOf(const ZoomBox& box, double W, double H, double mainW, double mainH, double originX,
                    double originY, double scale);

// The plan transform that shows the area in the plan area (areaW x areaH
// pixels) with a margin of 60 pixels (40 on screens narrower than 800).
struct PlanZoom {
    double Scale = 1, OffsetX = 0, OffsetY = 0, ViewMinX = 0, ViewMinY = 0, ViewLimitX = 0, ViewLimitY = 0;
    int Margin = 60;
};
PlanZoom ZoomPlanOnto(const ZoomArea& area, double areaW, double areaH, int screenWidthPx);

// The frame drawing's scale and offsets for the area, without margins.
struct FrameZoom {
    double Scale = 1, OffsetX = 0, OffsetY = 0;
};
FrameZoom ZoomFrameOnto(const ZoomArea& area, double areaW, double areaH, double frameScale, double frameOffsetX,
                        double frameOffsetY);

// ---- The window --------------------------------------------------------------

class DYNZOOM : public gui::Form {
public:
    DYNZOOM();
    ~DYNZOOM() override;

    gui::PictureBox SCR;   // the overview picture
    gui::Line Line1;       // top edge of the zoom box
    gui::Line Line2;       // bottom edge
    gui::Line Line3;       // left edge
    gui::Line Line4;       // right edge

    // Pointer on the overview picture (pixels of SCR).
    void SCR_MouseDown(int button, float x, float y);
    void SCR_MouseMove(float x, float y);
    void SCR_MouseUp(int button);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;

private:
    void PlaceBox(const ZoomBox& b);
    void ApplyZoom(float x, float y);
};

// The one overview window of the run (made on first use).
DYNZOOM& ZoomOverviewWindow();

// Shows the overview over the main window, the box following the pointer.
void ShowZoomOverview();
// Hides it.
void HideZoomOverview();
// A frame drawing laid out on the main picture: its image becomes the
// overview, at the drawing's scale, without showing the window.
void PrepareFrameZoomOverview(const QImage& frameImage, double frameScale);

}  // namespace virmon
