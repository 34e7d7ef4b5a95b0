/*
 * Reads diameters and spacings from a bar record, lets a mesh entry replace the web's values, and
 * derives the bar areas that the shear share is computed from.
 */
#include "engineering/walls/wall_web_bars.h"

#include <algorithm>
#include <cmath>

namespace engineering {

namespace {

using VR = model::VerticalRebarRecord;

constexpr double BarAreaFactor = 0.00785;  // cm² of one bar is this times φ² (mm)

}  // namespace

WallWebBarValues WallWebBarsOf(const VR& rec, const model::MeshEntry* mesh) {
    WallWebBarValues w;
    w.d = rec.Get(VR::TieDiameter);
    w.s1 = std::min<double>(rec.Get(VR::TieSpacing), 25);
    w.s2 = std::min<double>(rec.Get(VR::TieSpacingConfined), 20);
    const std::int32_t code = rec.Get(VR::WebBarCode);
    w.WebDiameter = w.d;
    if (code <= 10000) {
        // Applies to a bar web only; a mesh code that comes with a null entry keeps the tie
        // diameter and the capped spacing.
        if (w.s1 == 0 && rec.Get(VR::TieSpacingConfined) > 0) w.s1 = rec.Get(VR::TieSpacingConfined);
    } else if (mesh) {
        w.Mesh = true;
        w.WebDiameter = mesh->MeshDiameter2;
        // A spacing of 200 with 2 bars per place gives 10 cm; without bars the spacing is 0, for
        // which WallSteelShare returns 0.
        w.s1 = mesh->BarsPerPlace2 != 0 ? mesh->MeshSpacing2 / 10 / mesh->BarsPerPlace2 : 0;
    }
    w.AshWeb = BarAreaFactor * w.WebDiameter * w.WebDiameter;
    w.AshEnd = BarAreaFactor * w.d * w.d;
    return w;
}

double WallSteelShare(double a, double L, double s, double fyd) { return s > 0 ? a * L / s * fyd / 1000 : 0.0; }

double CriticalEndZoneSpacing(double t, double endBarDiameter, bool sixPhi) {
    const double s = std::min(10.0, t / 2);
    // A 14 mm bar gives floor(8.4) = 8, which governs over 10 cm in a 25 cm wall.
    const double bar = std::floor(0.6 * endBarDiameter);
    return sixPhi && bar < s ? bar : s;
}

}  // namespace engineering
