#include "virmon/beam/beam_steel_profile.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/helpers/steel_profile_state.h"
#include "common/helpers/steel_profiles.h"
#include "model/project/project_model.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/gui/picture_region.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon {

ProfileFit FitSteelProfile(double xmin, double xmax, double ymin, double ymax, double planWidth, double planHeight) {
    const double W = planWidth / 2 - 80, Hb = planHeight - 500 - 100;
    const float dx = static_cast<float>(xmax - xmin), dy = static_cast<float>(ymax - ymin);
    const double sx = dx != 0 ? W / dx : 100000, sy = dy != 0 ? Hb / dy : 100000;
    ProfileFit f;
    f.s = std::min(sx, sy);
    f.ox = 10 + 40 - f.s * xmin + (W - f.s * (xmax - xmin)) / 2;
    f.oy = 500 + 60 - f.s * ymin + (Hb - f.s * (ymax - ymin)) / 2;
    return f;
}

void DrawSteelBeamProfile(std::int32_t beam) {
    gui::Picture* p = CurrentResultPicture();
    if (!p || !model::Model.BeamTable.InRange(beam)) return;
    const std::int16_t profile = model::Model.BeamTable[beam].ProfileNumber;
    if (profile < 1 || profile > 5000) return;
    common::SteelProfileOutline(profile, 0);  // upright
    const common::SteelProfileState& sp = common::SteelProfiles;
    const int parts = std::clamp<int>(sp.OutlinePartCount, 0, 4);
    double xmax = -1000, ymax = -1000, xmin = 1000, ymin = 1000;
    for (int i = 1; i <= parts; ++i)
        for (int j = 1; j <= std::clamp<int>(sp.PartPointCount[i], 0, 100); ++j) {
            xmax = std::max<double>(xmax, sp.PartX[i][j]), xmin = std::min<double>(xmin, sp.PartX[i][j]);
            ymax = std::max<double>(ymax, sp.PartY[i][j]), ymin = std::min<double>(ymin, sp.PartY[i][j]);
        }
    if (parts == 0) return;
    const ProfileFit f = FitSteelProfile(xmin, xmax, ymin, ymax, MainState.PlanWidth, MainState.PlanHeight);
    p->SetDrawWidth(1);
    for (int i = 1; i <= parts; ++i) {
        std::vector<gui::PointApi> pts;
        for (int j = 1; j <= std::clamp<int>(sp.PartPointCount[i], 0, 100); ++j)
            pts.push_back({static_cast<int>(std::nearbyint(f.s * sp.PartX[i][j] + f.ox)),
                           static_cast<int>(std::nearbyint(f.s * sp.PartY[i][j] + f.oy))});
        if (pts.size() < 3) continue;
        // The hatch is a solid light grey: the picture layer has no pattern brushes.
        p->SetFillColor(gui::QBColor(7));
        p->SetForeColor(gui::RGB(192, 192, 192));
        p->SetFillStyle(gui::vbFSSolid);
        p->Polygon(pts.data(), static_cast<int>(pts.size()));
        p->SetFillStyle(gui::vbFSTransparent);
    }
}

}  // namespace virmon
