/*
 * Turns a beam's profile number into filled polygons on the current result picture.
 * DrawSteelBeamProfile has the shared steel profile state filled with the outline, reads the part
 * points back from there, takes their extents and asks FitSteelProfile for one scale and two
 * offsets. Each part is then drawn in pixels, and the picture is refreshed even when there is no
 * profile to draw.
 */
#include "virmon/beam/beam_steel_profile.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "common/helpers/steel_profile_state.h"
#include "common/helpers/steel_profiles.h"
#include "model/project/project_model.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/gui/picture_region.h"
#include "virmon/column_results/section_brushes.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/sheets/fill_brushes.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon {

// One scale serves both directions, so the profile keeps its proportions, and the spare room is
// halved on either side. With a plan of 1080 x 1000 the box is 460 x 400; an outline 20 wide and
// 40 high from (0, 0) gives scales 23 and 10, so s = 10, ox = 50 + (460 - 200) / 2 = 180 and oy =
// 560.
ProfileFit FitSteelProfile(double xmin, double xmax, double ymin, double ymax, double planWidth, double planHeight) {
    const double W = planWidth / 2 - 80, Hb = planHeight - 500 - 100;
    const float dx = static_cast<float>(xmax - xmin), dy = static_cast<float>(ymax - ymin);
    // An extent of zero gets a huge scale, so that the other direction decides and nothing is
    // divided by zero.
    const double sx = dx != 0 ? W / dx : 100000, sy = dy != 0 ? Hb / dy : 100000;
    ProfileFit f;
    f.s = std::min(sx, sy);
    f.ox = 10 + 40 - f.s * xmin + (W - f.s * (xmax - xmin)) / 2;
    f.oy = 500 + 60 - f.s * ymin + (Hb - f.s * (ymax - ymin)) / 2;
    return f;
}

namespace {

// The result picture is shown again with what was drawn on it.
void RefreshResultPicture() {
    const std::int32_t i = SheetHost.ResultPictureIndex;
    if (ZovMain* w = MainWindow(); w && i >= 0 && i <= 4) w->EKR[i].Refresh();
}

}  // namespace

void DrawSteelBeamProfile(std::int32_t beam) {
    gui::Picture* p = CurrentResultPicture();
    if (!p) return;
    const std::int16_t profile = model::Model.BeamTable.InRange(beam) ? model::Model.BeamTable[beam].ProfileNumber : 0;
    const common::SteelProfileState& sp = common::SteelProfiles;
    int parts = 0;
    if (profile >= 1 && profile <= 5000) {
        // Drawn as the profile stands, not turned.
        common::SteelProfileOutline(profile, 0);
        // The part and point counts are held to 4 and 100 here and in both loops below, which
        // bounds the 1-based indices.
        parts = std::clamp<int>(sp.OutlinePartCount, 0, 4);
    }
    // The extents start crossed over, so the first point read replaces them.
    double xmax = -1000, ymax = -1000, xmin = 1000, ymin = 1000;
    for (int i = 1; i <= parts; ++i)
        for (int j = 1; j <= std::clamp<int>(sp.PartPointCount[i], 0, 100); ++j) {
            xmax = std::max<double>(xmax, sp.PartX[i][j]), xmin = std::min<double>(xmin, sp.PartX[i][j]);
            ymax = std::max<double>(ymax, sp.PartY[i][j]), ymin = std::min<double>(ymin, sp.PartY[i][j]);
        }
    if (parts == 0) {
        RefreshResultPicture();
        return;
    }
    const ProfileFit f = FitSteelProfile(xmin, xmax, ymin, ymax, MainState.PlanWidth, MainState.PlanHeight);
    for (int i = 1; i <= parts; ++i) {
        std::vector<gui::PointApi> pts;
        for (int j = 1; j <= std::clamp<int>(sp.PartPointCount[i], 0, 100); ++j)
            pts.push_back({static_cast<int>(std::nearbyint(f.s * sp.PartX[i][j] + f.ox)),
                           static_cast<int>(std::nearbyint(f.s * sp.PartY[i][j] + f.oy))});
        // Fewer than three points enclose no area.
        if (pts.size() < 3) continue;
        const int n = static_cast<int>(pts.size());
        p->SetDrawWidth(1);
        // The steel hatch through a region where the pattern brushes exist,
        // else a solid light grey.
        std::optional<gui::Region> region;
        if (HaveFillBrushes()) {
            region = gui::Region::Polygon(pts.data(), n, gui::ALTERNATE);
            p->PaintRgn(*region);
        }
        p->SetFillColor(gui::QBColor(7));
        p->SetForeColor(gui::RGB(192, 192, 192));
        if (region) {
            p->FillRgn(*region, SectionBrush(5));
        } else {
            p->SetFillStyle(gui::vbFSSolid);
        }
        p->Polygon(pts.data(), n);
        // Put back to transparent so that later shapes on this picture are not filled.
        if (!region) p->SetFillStyle(gui::vbFSTransparent);
    }
    RefreshResultPicture();
}

}  // namespace virmon
