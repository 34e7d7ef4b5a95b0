/*
 * Shows a small overview of the current plan or frame, on which the user places a box that becomes
 * the new main view. Mouse events move or resize the box according to ZoomWindow.ZoomMode, and
 * ApplyZoom then turns it from overview pixels into drawing coordinates and on into a scale and
 * offsets. The scale and offsets of the overview image come from the shared ResultSurfaces, so
 * they must match the image it shows. The maths functions work on their arguments alone, apart
 * from the window.
 */
#include "virmon/mainwindow/dyn_zoom.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/ui/result_surface.h"
#include "common/ui/viewer_port.h"
#include "model/project/project_model.h"
#include "platform/gui/application.h"
#include "virmon/displacements/frame_window.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_services.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/sheet_host.h"

using namespace model;

namespace virmon {

// ZoomMode is 0 when idle, 1 while a box of fixed size follows the mouse and 2 while its far
// corner is being dragged. The box size is kept as fractions of the overview.
ZoomWindowState ZoomWindow;

namespace {

constexpr double kTwipsPerPixel = 15;

// What the overview copy needs of the viewer while no window of the viewer
// answers the shared helpers' port: the plan picture, the view it is drawn
// with, the overview picture and hiding the overview.
class ZoomOverviewPort : public common::ViewerPort {
public:
    gui::Picture* PlanPicture() override { return SheetHost.PlanPicture; }
    common::PlanViewValues PlanView() const override {
        // The origins change sign because the port reports view offsets, which are the negative of
        // the view's minimum corner.
        return {-SheetHost.PlanOriginX, -SheetHost.PlanOriginY, SheetHost.PlanScale};
    }
    gui::Picture* OverviewPicture() override { return &ZoomOverviewWindow().SCR.Surface(); }
    void HideOverviewWindow() override { HideZoomOverview(); }
    std::int32_t PlanWidth() const override { return SheetHost.DrawAreaWidth; }
    std::int32_t PlanHeight() const override { return SheetHost.DrawAreaHeight; }
};

// The window lives until the program ends (a window must not outlive the
// application object, so it is never destroyed at exit).
DYNZOOM*& Window() {
    static DYNZOOM* w = nullptr;
    return w;
}

ZoomOverviewPort& Port() {
    static ZoomOverviewPort port;
    return port;
}

}  // namespace

// ---- Maths ---------------------------------------------------------------------------

ZoomBox ZoomBoxAround(double x, double y, double W, double H, double fracX, double fracY) {
    const double w = W * fracX;
    const double h = H * fracY;
    ZoomBox b{x - w / 2, y - h / 2, x + w / 2, y + h / 2};
    // At an edge the box is shifted, not cut, so it keeps its size. With a width of 200 and a
    // fraction of 0.3 the box is 60 wide: the mouse at 10 gives 1 to 61, and at 190 it gives 139
    // to 199.
    if (b.x1 < 1) {
        b.x1 = 1;
        b.x2 = b.x1 + w;
    } else if (b.x2 > W - 1) {
        b.x2 = W - 1;
        b.x1 = b.x2 - w;
    }
    if (b.y1 < 1) {
        b.y1 = 1;
        b.y2 = b.y1 + h;
    } else if (b.y2 > H - 1) {
        b.y2 = H - 1;
        b.y1 = b.y2 - h;
    }
    return b;
}

void ZoomBoxFractions(double firstX, double firstY, double x, double y, double W, double H, double& fracX,
                      double& fracY) {
    // The far corner may lie left of or above the first, so the corners are put in order to keep
    // the fractions from going negative. Corners at 120 and 60 on a width of 200 give 0.3.
    if (firstX > x) std::swap(firstX, x);
    if (firstY > y) std::swap(firstY, y);
    fracX = W != 0 ? (x - firstX) / W : 0;
    fracY = H != 0 ? (y - firstY) / H : 0;
}

ZoomArea ZoomAreaOf(const ZoomBox& box, double W, double H, double mainW, double mainH, double originX,
                    double originY, double scale) {
    // The box goes from overview pixels to main picture pixels, then to drawing units. With an
    // overview width of 200, a main width of 1000, origin 0 and scale 50, the box side from 20 to
    // 80 becomes 100 to 400, then 2 to 8, a span of 6.
    ZoomBox b = box;
    if (W != 0) {
        b.x1 *= mainW / W;
        b.x2 *= mainW / W;
    }
    if (H != 0) {
        b.y1 *= mainH / H;
        b.y2 *= mainH / H;
    }
    const double s = scale != 0 ? scale : 1;
    ZoomArea a;
    a.X1 = originX + b.x1 / s;
    a.Y1 = originY + b.y1 / s;
    const double X2 = originX + b.x2 / s;
    const double Y2 = originY + b.y2 / s;
    a.SpanX = std::fabs(X2 - a.X1);
    a.SpanY = std::fabs(Y2 - a.Y1);
    // The fitting functions divide by these spans, so an empty box must not leave a zero.
    if (a.SpanX == 0) a.SpanX = 1;
    if (a.SpanY == 0) a.SpanY = 1;
    return a;
}

PlanZoom ZoomPlanOnto(const ZoomArea& area, double areaW, double areaH, int screenWidthPx) {
    PlanZoom z;
    z.Margin = screenWidthPx >= 800 ? 60 : 40;
    const double aw = areaW - 2.0 * z.Margin;
    const double ah = areaH - 2.0 * z.Margin;
    z.Scale = aw / area.SpanX;
    // The smaller scale wins, so the whole area fits. A 10 by 10 area in 1000 by 500 usable pixels
    // first gets 100, which would need 1000 pixels of height, and ends at 50.
    if (area.SpanY * z.Scale > ah) z.Scale = ah / area.SpanY;
    // The offsets are in drawing units and put the area's top left corner on the margin: a margin
    // of 60 at scale 50 is 1.2 units.
    z.OffsetX = z.Margin / z.Scale - area.X1;
    z.OffsetY = z.Margin / z.Scale - area.Y1;
    z.ViewMinX = -z.OffsetX;
    z.ViewMinY = -z.OffsetY;
    z.ViewLimitX = areaW / z.Scale;
    z.ViewLimitY = areaH / z.Scale;
    return z;
}

// Unlike the plan, the frame gets no margin and its offsets are in pixels. With an old scale of
// 20, an old offset of 100, the area starting at 10 and a new scale of 50, the offset is 50 * (5 -
// 10) = -250.
FrameZoom ZoomFrameOnto(const ZoomArea& area, double areaW, double areaH, double frameScale, double frameOffsetX,
                        double frameOffsetY) {
    FrameZoom z;
    z.Scale = areaW / area.SpanX;
    if (area.SpanY * z.Scale > areaH) z.Scale = areaH / area.SpanY;
    const double fs = frameScale != 0 ? frameScale : 1;
    z.OffsetX = z.Scale * (frameOffsetX / fs - area.X1);
    z.OffsetY = z.Scale * (frameOffsetY / fs - area.Y1);
    return z;
}

// ---- Window ----------------------------------------------------------------------------

DYNZOOM::DYNZOOM() : SCR(*this), Line1(SCR), Line2(SCR), Line3(SCR), Line4(SCR) {
    SetName("DYNZOOM");
    SetCaption("           DYNAMIC    ZOOM");
    SetBorderStyle(gui::vbFixedToolWindow);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetScaleMode(gui::vbPixels);
    SetClientSize(2940, 2175);
    SCR.SetScaleMode(gui::vbPixels);
    SCR.SetBorderStyle(0);
    SCR.SetAutoRedraw(true);
    SCR.SetBackColor(0x000000);
    // The form now measures in pixels, so the twips are divided by 15: 2175 becomes 145.
    SCR.Move(0, 0, 2955 / kTwipsPerPixel, 2175 / kTwipsPerPixel);
    for (gui::Line* l : {&Line1, &Line2, &Line3, &Line4}) {
        l->SetBorderColor(0xFFFFFF);
        // White drawn in XOR mode inverts what lies beneath, so the box shows on both dark and
        // light parts of the picture.
        l->SetDrawMode(gui::vbXorPen);
        l->SetBorderStyle(gui::vbInsideSolid);
    }
    SCR.OnMouseDown = [this](int& button, int&, float& x, float& y) { SCR_MouseDown(button, x, y); };
    SCR.OnMouseMove = [this](int&, int&, float& x, float& y) { SCR_MouseMove(x, y); };
    SCR.OnMouseUp = [this](int& button, int&, float&, float&) { SCR_MouseUp(button); };
}

DYNZOOM::~DYNZOOM() {
    // A port registered by someone else is left alone.
    if (common::CurrentViewerPort() == &Port()) common::SetViewerPort(nullptr);
}

void DYNZOOM::Form_Load() {
    // A left position of 0 stands for a window not yet placed; later loads use the position that
    // ApplyZoom stored.
    if (ZoomWindow.ZoomWindowLeft == 0) {
        ZoomWindow.ZoomWindowLeft = 950;
        ZoomWindow.ZoomWindowTop = (MainState.ScreenHeightPx - 60) * kTwipsPerPixel - Height();
        ZoomWindow.ZoomBoxFracX = 0.3;
        ZoomWindow.ZoomBoxFracY = 0.3;
    }
    Move(ZoomWindow.ZoomWindowLeft, ZoomWindow.ZoomWindowTop);
}

void DYNZOOM::Form_Activate() { MainState.ActiveSurface = SheetMouse.FrameDiagramShown == 1 ? 2 : 1; }

void DYNZOOM::Form_Deactivate() {
    Hide();
    ZoomWindow.ZoomMode = 0;
}

// Line1 must start at the top left corner, because resizing reads its start point as the fixed
// corner.
void DYNZOOM::PlaceBox(const ZoomBox& b) {
    Line1.SetPoints(b.x1, b.y1, b.x2, b.y1);
    Line2.SetPoints(b.x1, b.y2, b.x2, b.y2);
    Line3.SetPoints(b.x1, b.y1, b.x1, b.y2);
    Line4.SetPoints(b.x2, b.y1, b.x2, b.y2);
}

void DYNZOOM::SCR_MouseMove(float x, float y) {
    const double W = SCR.Surface().PixelWidth();
    const double H = SCR.Surface().PixelHeight();
    if (ZoomWindow.ZoomMode == 1) {
        PlaceBox(ZoomBoxAround(x, y, W, H, ZoomWindow.ZoomBoxFracX, ZoomWindow.ZoomBoxFracY));
    } else if (ZoomWindow.ZoomMode == 2) {
        // The first corner (the start of Line1) stays; the far corner follows.
        const double x1 = Line1.X1(), y1 = Line1.Y1();
        Line1.SetPoints(x1, y1, x, y1);
        Line2.SetPoints(x1, y, x, y);
        Line3.SetPoints(x1, y1, x1, y);
        Line4.SetPoints(x, y1, x, y);
    }
}

// The right button switches between moving and resizing. Leaving the resize this way keeps the old
// fractions, as only a left click stores new ones.
void DYNZOOM::SCR_MouseUp(int button) {
    if (button != gui::vbRightButton) return;
    if (ZoomWindow.ZoomMode == 1) ZoomWindow.ZoomMode = 2;
    else if (ZoomWindow.ZoomMode == 2) ZoomWindow.ZoomMode = 1;
}

// A left click during a resize only fixes the new size and returns to moving; it takes another
// left click to apply the zoom.
void DYNZOOM::SCR_MouseDown(int button, float x, float y) {
    if (button != gui::vbLeftButton) return;
    if (ZoomWindow.ZoomMode == 2) {
        ZoomWindow.ZoomMode = 1;
        const double W = SCR.Surface().PixelWidth();
        const double H = SCR.Surface().PixelHeight();
        ZoomBoxFractions(Line1.X1(), Line1.Y1(), x, y, W, H, ZoomWindow.ZoomBoxFracX, ZoomWindow.ZoomBoxFracY);
    } else if (ZoomWindow.ZoomMode == 1) {
        ApplyZoom(x, y);
    }
}

void DYNZOOM::ApplyZoom(float x, float y) {
    const double W = SCR.Surface().PixelWidth();
    const double H = SCR.Surface().PixelHeight();
    const ZoomBox box = ZoomBoxAround(x, y, W, H, ZoomWindow.ZoomBoxFracX, ZoomWindow.ZoomBoxFracY);
    const gui::Picture* plan = SheetHost.PlanPicture;
    // Without a plan picture the overview's own size is used, which makes the pixel conversion a
    // factor of 1.
    const double mainW = plan ? plan->PixelWidth() : W;
    const double mainH = plan ? plan->PixelHeight() : H;
    const common::ResultSurfaceState& copy = common::ResultSurfaces;
    const ZoomArea area =
        ZoomAreaOf(box, W, H, mainW, mainH, copy.OverviewOffsetX, copy.OverviewOffsetY, copy.OverviewScale);
    if (MainState.MainViewKind == 0) {
        const PlanZoom z = ZoomPlanOnto(area, SheetHost.DrawAreaWidth, SheetHost.DrawAreaHeight, MainState.ScreenWidthPx);
        // The view has to be set before the storey is drawn, since the drawing uses it.
        SetPlanView(z.Scale, z.OffsetX, z.OffsetY);
        DrawStoreyPlan(Model.CurrentStorey);
    } else if (MainState.MainViewKind == 1) {
        // The overview holds the frame as laid out: the area is taken
        // through the kept view, not the one the last drag or wheel drew.
        const FrameView& kept = FrameWindow.Kept;
        const FrameZoom z = ZoomFrameOnto(area, SheetHost.DrawAreaWidth, SheetHost.DrawAreaHeight, kept.Scale,
                                          kept.OffsetX, kept.OffsetY);
        SheetMouse.FrameDrawScale = z.Scale;
        SheetMouse.FrameDrawOriginX = z.OffsetX;
        SheetMouse.FrameDrawOriginY = z.OffsetY;
        RedrawFrameCurrentView();
    }
    ZoomWindow.ZoomWindowLeft = Left();
    ZoomWindow.ZoomWindowTop = Top();
    Hide();
    // Hiding hands the activation back to the main window.
    ZoomWindow.ZoomMode = 0;
}

// ---- Opening ------------------------------------------------------------------------------

DYNZOOM& ZoomOverviewWindow() {
    DYNZOOM*& w = Window();
    if (!w) {
        w = new DYNZOOM;
        // The fallback port is registered only when no other port is present.
        if (!common::CurrentViewerPort()) common::SetViewerPort(&Port());
    }
    return *w;
}

void ShowZoomOverview() {
    DYNZOOM& w = ZoomOverviewWindow();
    w.Show(gui::vbModeless, MainWindow());
    ZoomWindow.ZoomMode = 1;
}

void HideZoomOverview() {
    // The pointer is tested directly because ZoomOverviewWindow would create a window just to hide
    // it.
    if (Window()) Window()->Hide();
}

void PrepareFrameZoomOverview(const QImage& frameImage, double frameScale) {
    common::ResultSurfaces.OverviewScale = frameScale;
    // The offsets are 0 because the image starts at its own pixel 0; ZoomFrameOnto accounts for
    // the frame's offset later.
    common::ResultSurfaces.OverviewOffsetX = 0;
    common::ResultSurfaces.OverviewOffsetY = 0;
    DYNZOOM& w = ZoomOverviewWindow();
    gui::Picture& s = w.SCR.Surface();
    // The image is stretched to fill the overview without keeping its proportions, which is why
    // width and height are converted separately in ZoomAreaOf.
    s.StretchBlt(0, 0, s.PixelWidth(), s.PixelHeight(), frameImage, 0, 0, frameImage.width(), frameImage.height(),
                 gui::SRCCOPY);
    ZoomWindow.ZoomMode = 1;
}

}  // namespace virmon
