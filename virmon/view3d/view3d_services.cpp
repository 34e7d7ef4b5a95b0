/*
 * Keeps the 3D view's state without a window: placement and visibility are stored, redraws,
 * drivers and storey pictures are counted, and the colour, shell frame and scene calls do nothing.
 */
#include "virmon/view3d/view3d_services.h"

namespace virmon {

View3DState View3D;

void LoadViewColours() {}

void PrepareShellFrames() {}

void RebuildSceneLists() {}

void CaptureStoreyPictures(int32_t) { ++View3D.StoreyPictureRuns; }

void PlaceView3D(double left, double top, double width, double height) {
    View3D.Left = left;
    View3D.Top = top;
    View3D.Width = width;
    View3D.Height = height;
}

void AttachView3DDriver() { ++View3D.DriverCount; }

void ShowView3D() { View3D.Visible = true; }

void HideView3D() { View3D.Visible = false; }

void RequestView3DRedraw() { ++View3D.RedrawRequests; }

}  // namespace virmon
