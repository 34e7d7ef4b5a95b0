/*
 * Turns a required steel area per metre into a bar diameter and a spacing. Both choices walk the
 * slab diameters and then the beam diameters in list order, take the first whose spacing passes
 * their own test, and fall back to the last beam diameter when none does. The span choice also
 * settles small areas early and can split the bars into straight and bent groups. Nothing is
 * stored here; the results depend on the arguments, the bar library and the settings.
 */
#include "virmon/design/mushroom_strip_bars.h"

#include <algorithm>
#include <cmath>

#include "model/libraries/libraries.h"
#include "model/settings/viewer_settings.h"
#include "model/settings/design_option_flags.h"
#include "platform/rt/convert.h"
#include "virmon/design/slab_design.h"

namespace virmon {

namespace {

std::int32_t Rows(int group) { return std::clamp(model::BarLibraries.BarGroupCount[group], 0, 13); }
double Bar(int group, std::int32_t r) { return model::BarLibraries.BarTable[group][r]; }
// Bar area in mm² (d² / 1.273, that is πd²/4) over the area per metre gives cm. Rounding down
// keeps the steel at or above the need: d 10 and A 5 give 15.7, so 15. A must be positive.
double Spacing(double d, double A) { return rt::Int(d * d / 1.273 / A); }

}  // namespace

StripSpanBars ChooseStripSpanBars(double A, double h, double ln, double smax) {
    const SlabDesignOptions& o = SlabDesign.Options;
    StripSpanBars out;
    double d0 = Rows(1) >= 1 ? Bar(1, Rows(1)) : 0;
    for (std::int32_t r = 1; r <= Rows(1); ++r)
        if (Bar(1, r) >= o.SpecialEdgeDiameter) {
            d0 = Bar(1, r);
            break;
        }
    double s0 = 20;
    if (A <= 0) A = 0.0001;
    else s0 = Spacing(d0, A);
    // When the smallest allowed diameter suffices at 20 cm, it is used straight, with no bent
    // group.
    if (s0 >= 20) {
        out.Spacing = 20;
        out.Diameter = d0;
        return out;
    }
    const double t = std::min(h, 15.0);
    double s = 0, phi = 0;
    for (int group = 1; group <= 2 && phi == 0; ++group) {
        for (std::int32_t r = 1; r <= Rows(group); ++r) {
            const double d = Bar(group, r);
            if (d < o.SpecialEdgeDiameter) continue;
            s = Spacing(d, A);
            // A spacing under t moves on to a thicker bar, except at the end of a list, where
            // MinBarSpacing is enough. For A 8 and t 15, diameters 8, 10, 12 and 14 give 6, 9, 14
            // and 19, so 14 is taken.
            if ((s >= t || r == Rows(group)) && s >= o.MinBarSpacing) {
                s = std::min(s, smax);
                phi = d;
                break;
            }
        }
    }
    if (phi == 0) {
        phi = Rows(2) >= 1 ? Bar(2, Rows(2)) : 0;
        s = std::max(s, 5.0);
    }
    out.Diameter = phi;
    if (ln < o.MinBentSpan || model::SlabBarsStraightOnly(rt::CLng(o.SlabBarOptions))) {
        s = rt::Int(s);
    } else {
        // Two alternating groups each get double the spacing, so 19 becomes 38. If the clear span
        // is under eight depths (2 m at h 25), the bent group is dropped and the spacing halved
        // back to 19.
        s = rt::Int(2 * s);
        out.BentDiameter = phi;
        if (8 * h / 100 > ln) {
            out.BentDiameter = 0;
            s /= 2;
        }
    }
    if (model::Settings.DosDonAra5cm == 1) s = rt::Int(s / 5) * 5;
    out.Spacing = s;
    return out;
}

StripBarPair ChooseStripExtraBars(double v, double h) {
    const SlabDesignOptions& o = SlabDesign.Options;
    StripBarPair out;
    // Also catches negative remainders from the support balance.
    if (v < 0.01) return out;
    double s = 0;
    for (int group = 1; group <= 2; ++group) {
        for (std::int32_t r = 1; r <= Rows(group); ++r) {
            const double d = Bar(group, r);
            if (d < o.MinStripExtraDiameter) continue;
            s = std::min(Spacing(d, v), 2 * h);
            // Extras need twice the minimum spacing. With a minimum of 5 and v 6, diameter 8 gives
            // 8 cm and is passed over, while 10 gives 13 and is taken.
            if (s >= 2 * o.MinBarSpacing) {
                out.Spacing = s;
                out.Diameter = d;
                return out;
            }
        }
    }
    out.Diameter = Rows(2) >= 1 ? Bar(2, Rows(2)) : 0;
    out.Spacing = std::max(s, 5.0);
    return out;
}

}  // namespace virmon
