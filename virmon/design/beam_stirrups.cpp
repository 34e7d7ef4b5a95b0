// Stirrups of a beam: the smallest usable diameter and the widest spacing
// whose counts cover the demands of the two shear regions, with
// confinement zones at the ends where the zone rules ask for them.

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/convert.h"
#include "virmon/design/beam_design.h"
#include "virmon/rebar_options/option_values.h"

namespace virmon {

namespace {

// DesignBeamStirrups with the beam's end fixity and its top and bottom bar
// diameters given.
void Stirrups(std::int32_t beam, double A1, double A2, double x1, double x2, double& d, double& u, double& w,
              double& v, std::int32_t& sets, std::int32_t kind, double a, std::int32_t fixity, double topBar,
              double bottomBar) {
    const BeamDesignOptions& o = BeamDesign.Options;
    const auto& m = common::MaterialsInWork();
    // Steel classes above 5 leave here with every output as the caller passed it.
    if (m.CurrentSteelClass > 5) return;
    const auto& bars = model::BarLibraries;
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    const double b = e.Width, h = e.Depth;
    const double cover = engineering::SectionDesign.BeamCover;
    const double fctd = 1.106 * std::sqrt(common::ConcreteStrength(m.CurrentConcreteClass)) / common::MaterialFactor(5);
    const double fywd = common::SteelStrength(m.CurrentStirrupClass) / m.CurrentSteelFactor;
    // Least stirrup area per unit of spacing, compared with Av / s below.
    const double awMin = (m.SeismicCodeIndex == 0 ? 0.1 : 0.3) * fctd * b / fywd;
    sets = 1;
    const double dw = h - cover;
    // z = 0 lets the search do without confinement zones; otherwise a long enough beam gets them
    // at both ends.
    const std::int32_t z = a == 0 ? 0 : static_cast<std::int32_t>(rt::Int(o.StirrupZoneMode));
    double smax = m.SeismicCodeIndex <= 1 ? rt::RoundEven(o.ZoneSpacingLimit) : rt::Int(h / o.ZoneDepthDivisor);
    // The floor of 12 also covers bar diameters still at zero.
    const double phi = std::max(12.0, std::min(topBar, bottomBar));
    // Division by 10 turns mm into cm: a factor of 8 with 14 mm bars gives 11.2, cut to 11.
    smax = std::min(smax, rt::Int(o.ZoneBarFactor * phi / 10));
    if (o.ZoneSpacingCap < smax) smax = rt::RoundEven(o.ZoneSpacingCap);
    smax = std::max(smax, 7.0);

    // The clamp keeps the row index within 0 to 13 whatever the library holds.
    const std::int32_t rows = std::clamp(static_cast<std::int32_t>(rt::RoundEven(bars.BarGroupFrom14[kind])), 0, 13);
    auto firstUsable = [&]() {
        for (std::int32_t r = 1; r <= rows; ++r)
            if (bars.BarTable[kind][r] >= o.MinStirrupDiameter) return static_cast<double>(bars.BarTable[kind][r]);
        return rows >= 1 ? static_cast<double>(bars.BarTable[kind][rows]) : o.MinStirrupDiameter;
    };
    // Without shear demand the first usable bar goes at the maximum spacing, with one set and no
    // zones.
    if (A1 + A2 == 0) {
        d = firstUsable();
        u = rt::RoundEven(o.MaxStirrupSpacing);
        w = v = 0;
        return;
    }
    const double Lz = std::max({h + o.ExtensionMinimum, o.ZoneMinLength,
                                static_cast<double>(static_cast<float>(o.ZoneDepthFactor * h))});
    const bool cantilever = fixity == 3 || fixity == 4;
    double L1 = cantilever ? 0 : Lz, L2 = L1;
    int shortBeam = 0;
    // The zones are dropped when they do not fit or leave less than 2h between them: with h = 50
    // and zones of 100, a total of 290 leaves 90, under 100, so the beam counts as short.
    if (x1 + x2 < L1 + L2 || x1 + x2 - L1 - L2 < 2 * h) {
        L1 = L2 = 0;
        shortBeam = 1;
    }
    // be, the narrowest beam that takes a second stirrup (the stirrup
    // option dialog's value).
    const double be = RebarOptionValues.SecondStirrupMinWidth;
    // The widest spacing tried and the step down, and the sets the width
    // asks for: the same for every diameter, worked out at the first usable one.
    bool spacingsSet = false;
    std::int32_t wideSets = 0;
    double s0 = 0, step = -1;
    double last = 0;
    for (std::int32_t r = 1; r <= rows; ++r) {
        const double dr = bars.BarTable[kind][r];
        if (dr < o.MinStirrupDiameter) continue;
        last = dr;
        if (!spacingsSet) {
            spacingsSet = true;
            wideSets = common::RoundUp((b - cover) / be) - 1;
            s0 = rt::Int(dw / 2);
            if (rt::RoundEven(o.MaxStirrupSpacing) <= s0) s0 = rt::RoundEven(o.MaxStirrupSpacing);
            s0 = common::RoundSpacing(s0);
            // With smax = 10, a start of 20 tries 20, 15 and 10, while a start of 15 goes down one
            // by one.
            step = s0 > smax + 5 ? -5 : -1;
            if (smax >= s0) {
                s0 = smax + 5;
                step = -1;
            }
        }
        std::int32_t s1 = b > be ? 2 : 1;
        if (dr >= 12 && b > 45) s1 = 2;
        s1 = std::max(s1, wideSets);
        bool nextRow = false;
        for (double s = s0; s >= smax && !nextRow; s += step) {
            sets = s1;
            // Index of the spacing threshold for this diameter; -1 means that no threshold
            // applies.
            const int t = dr <= 8 ? 0 : dr == 10 ? 1 : dr == 12 ? 2 : -1;
            if (kind == 2 && t >= 0 && s < o.StirrupSpacingThresholds[t]) {
                // Two sets: a single set becomes two, more sets stay as the
                // width asks for them.
                if (o.DoubleStirrupAllowed[t] == 0) continue;
                sets = std::max(s1, 2);
            }
            // At the zone spacing itself a zone would add nothing, so while one is still open the
            // search moves to the next diameter.
            if ((L1 > 0 || L2 > 0) && s == smax) break;
            // Two legs per set, in cm² from mm: one set of 8 mm gives 2 * 64 / 127.3 = 1.005.
            const double Av = 2 * sets * dr * dr / 127.3;
            if (Av / s < awMin && engineering::SectionDesign.Ts500Rules == 1) {
                // Above 15 a tighter spacing may still reach the minimum; from 15 down only a
                // larger diameter is tried.
                if (s <= 15) break;
                continue;
            }
            // Whole spacings plus one: a region of 160 at s = 20 holds 9 stirrups.
            const double c1 = rt::Int(x1 / s) + 1, c2 = rt::Int(x2 / s) + 1;
            // An end that the plain spacing covers loses its zone length, also for the later
            // spacings and diameters, and c1z then equals c1.
            if (c1 * Av >= A1) L1 = 0;
            if (c2 * Av >= A2) L2 = 0;
            if (c1 * Av >= A1 && c2 * Av >= A2) {
                if (z == 0) {
                    u = s;
                    w = v = 0;
                    d = dr;
                    goto done;
                }
                if (shortBeam == 1 && s >= smax) {
                    u = smax;
                    w = v = 0;
                    d = dr;
                    goto done;
                }
            }
            {
                // Stirrups at smax inside the zone and at s beyond it: L1 = 100, x1 = 160, smax =
                // 10 and s = 20 give 10 + 3 + 1 = 14 instead of 9.
                const double c1z = rt::Int(L1 / smax) + rt::Int((x1 - L1) / s) + 1;
                const double c2z = rt::Int(L2 / smax) + rt::Int((x2 - L2) / s) + 1;
                // A zone at one end is tried before zones at both, so the order of these three
                // tests matters.
                if (z == 0 && s >= smax && c1z * Av >= A1 && c2 * Av >= A2) {
                    u = s;
                    w = smax;
                    v = 0;
                    d = dr;
                    goto done;
                }
                if (z == 0 && s >= smax && c1 * Av >= A1 && c2z * Av >= A2) {
                    u = s;
                    w = 0;
                    v = smax;
                    d = dr;
                    goto done;
                }
                // Also reached when z is not 0 and the plain spacing suffices, which is how
                // required zones get set.
                if (s >= smax && c1z * Av >= A1 && c2z * Av >= A2) {
                    u = s;
                    w = v = smax;
                    d = dr;
                    goto done;
                }
            }
        }
    }
    // No row covers the demand: the confinement spacing over the whole
    // beam with the last diameter tried.
    u = smax;
    w = v = 0;
    d = last > 0 ? last : firstUsable();
done:
    // A zone spaced like the rest of the beam is no zone and is reported as 0.
    if (w == u) w = 0;
    if (v == u) v = 0;
}

}  // namespace

// End fixity and bar diameters come from BeamDesign, so they must be those of this beam before the
// call.
void DesignBeamStirrups(std::int32_t beam, double A1, double A2, double, double, double x1, double x2, double& d,
                        double& u, double& w, double& v, std::int32_t& sets, std::int32_t kind, double a) {
    Stirrups(beam, A1, A2, x1, x2, d, u, w, v, sets, kind, a, BeamDesign.EndFixity, BeamDesign.TopBarDiameter,
             BeamDesign.BottomBarDiameter);
}

void DesignRecordStirrups(std::int32_t beam, model::BeamRebarRecord& rec, double A1, double A2, double x1, double x2,
                          std::int32_t fixity, double a, double& d, double& u, double& zone, std::int32_t& sets) {
    using K = model::BeamRebarRecord;
    rec.Set(K::AswLeft, static_cast<float>(A1));
    rec.Set(K::AswRight, static_cast<float>(A2));
    const double top = rec.Get(K::TopHangerDiameter), bottom = rec.Get(K::BottomStraightDiameter);
    // A thread with its own work area records these values there and leaves the shared BeamDesign
    // alone; the design below takes them as arguments either way.
    if (BeamWorkLeft* left = BeamWorkOfThread) {
        left->Stirrups = true;
        left->EndFixity = fixity;
        left->TopBarDiameter = top;
        left->BottomBarDiameter = bottom;
    } else {
        BeamDesign.EndFixity = fixity;
        BeamDesign.TopBarDiameter = top;
        BeamDesign.BottomBarDiameter = bottom;
    }
    double w = 0, v = 0;
    // This count survives only when the steel class stops the design at once; otherwise counting
    // restarts from 1.
    sets = std::max<std::int32_t>(1, rec.Get(K::StirrupSets));
    Stirrups(beam, A1, A2, x1, x2, d, u, w, v, sets, 2, a, fixity, top, bottom);
    // Zones at both ends share one spacing and a missing one is 0, so the maximum is the zone
    // spacing, without telling which end has it.
    zone = std::max(w, v);
}

}  // namespace virmon
