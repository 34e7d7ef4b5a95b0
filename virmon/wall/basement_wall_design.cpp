/*
 * Designs the vertical strip of a basement wall panel for static and seismic soil loads and stores
 * the results in the panel's records. BasementWallDesign reads the panel, places its loads on 51
 * stations, adds the dynamic pressure, picks the support case and has AnalyseStrip find the
 * moments and shears. If the beam record carries the marker for given results, it takes them from
 * there and skips the analysis. Both paths meet at the section design, and the intermediate values
 * stay in the shared BasementWall, which each call resets first.
 */
#include "virmon/wall/basement_wall_design.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/design_option_flags.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/checks/check_values.h"
#include "virmon/design/column_run_services.h"
#include "virmon/wall/basement_wall_loads.h"

namespace virmon {

// Holds the values of the latest call, also after an early return; Written is set once the records
// have been put.
BasementWallWork BasementWall;

namespace {

using BR = model::BeamRecord;
using KR = model::BeamRebarRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// Intervals, not points: the load vectors have 51 entries, from the top of the panel at 0 to its
// foot at 50.
constexpr int Stations = 50;
// Slot 22 is shared: its left and right moments hold the static and the seismic span moment, its
// left and right torsions the dynamic pressure at the top and the foot.
constexpr int Static = 8, Seismic = 21, Span = 22;  // slots of the strip results

// The loads of the panel into the factored static and the seismic vectors.
void Distribute(const std::vector<PanelLoad>& loads, double F, BasementWallWork& w) {
    // P1 takes factored magnitudes, P2 the unfactored values with their signs.
    for (const PanelLoad& l : loads) {
        if (l.A >= w.H || l.B < 0) continue;  // below the panel, or a load the sheet drops too
        if (l.A < 0 && l.B <= 0) continue;
        SpreadPanelLoad(w.P1, w.H, l.A, l.B, std::fabs(F * l.P1), std::fabs(F * l.P2));
        SpreadPanelLoad(w.P2, w.H, l.A, l.B, l.P1, l.P2);
    }
}

// 33.201 step 7: the dynamic soil pressure on the seismic set.
void AddDynamicPressure(const std::vector<PanelLoad>& loads, const BasementSoilValues& v, const EarthPressure& k,
                        BasementWallWork& w) {
    // Needs at least one load; the caller returns before this on an empty list.
    const PanelLoad& first = loads.front();
    const bool uniform = v.SeismicCode >= 6 && !model::DynamicSoilPressureBySds(v.WallOptions) && loads.back().E == 0;
    // Without soil weight or K0 there is no pressure to convert into a height, so the divisions by
    // gk below are guarded.
    const double gk = v.Gamma * k.K0, s = w.Step;
    const double a1 = first.A, b1 = first.B, e1 = first.P1, e2 = first.P2;
    // The height of soil that would produce the pressure at the load's start: e1 = 18 with gk = 9
    // gives 2.
    w.H0 = gk != 0 ? e1 / gk : 0;
    const double uniformLoad = s * 0.4 * v.Sds * v.Gamma * w.Ts;
    // Load of one station, pressure times step. It is zero at z = 0 and z = Hr and largest
    // halfway: with Hr = 4 and z = 2 the factor z * (1 - z / Hr) is 1.
    const auto triangle = [&](double z) { return s * 3 * v.Gamma * w.Kad * z * (1 - z / w.Hr); };
    // The load starts below the panel's top, so depth counts from a1 and the stations down to one
    // step below it get nothing.
    if (a1 > 0) {
        w.Hr = w.Tp - a1;
        if (w.Hr == 0) w.Hr = 0.01;
        for (int j = 0; j <= Stations; ++j) {
            const double xj = j * s;
            if (xj > a1 + s) w.P2[j] += uniform ? uniformLoad : triangle(xj - a1);
        }
        return;
    }
    // The same height derived from the lower end, less the growth over the load's length: e2 = 45
    // over 3 m with gk = 9 gives (45 - 27) / 9 = 2, which agrees with the example for H0.
    double h1 = gk != 0 ? (e2 - (b1 - a1) * gk) / gk : 0;
    // Equal pressures at both ends are a constant load, which implies no soil height above the
    // panel.
    if (std::fabs(e1 - e2) < 0.01) w.H0 = h1 = 0;
    // A negative height, or no pressure at the start, falls back on H0, so that the mean below
    // leaves it unchanged.
    if (!(h1 >= 0 && e1 != 0)) h1 = w.H0;
    w.H0 = (w.H0 + h1) / 2;
    w.Hr = w.Tp + w.H0;
    for (int j = 0; j <= Stations; ++j) w.P2[j] += uniform ? uniformLoad : triangle(w.H0 + j * s);
}

// 33.202 step 1.
std::int32_t SupportCase(const VM& wall, const BR& beam) {
    const std::int32_t u = wall.Get(VM::MemberAbove);
    // In the lowest storey the foot counts as held although no panel stands below.
    const std::int32_t v = wall.Get(VM::BottomStorey) == 0 ? 1 : wall.Get(VM::MemberBelow);
    if (u >= 1 && v >= 1) return 0;
    // Without a panel above, a slab on either side props the top (case 1, fixed at the foot); with
    // none the wall is a cantilever (case 3).
    if (u == 0 && v >= 1) return beam.Get(BR::LeftSlab) > 0 || beam.Get(BR::RightSlab) > 0 ? 1 : 3;
    if (u >= 1 && v == 0) return 2;
    // Takes what is left, such as a panel with none above or below; AnalyseStrip treats it as
    // simply supported.
    return 5;
}

// 33.201 steps 1 and 2: the level of the retained soil surface, climbing
// the soil-retaining panels above (record copies only).
double SoilSurfaceLevel(const model::BeamEntry& own, const VM& wall, std::int32_t ownBeam) {
    const auto& m = model::Model;
    double Ts = PanelTopLevel(own);
    std::int32_t top = ownBeam;
    VM cur = wall;
    std::int32_t guard = 0;
    // The guard ends the climb after 1000 panels, so records that link in a circle cannot hang it.
    for (std::int32_t u = cur.Get(VM::MemberAbove); u >= 1 && guard < 1000; u = cur.Get(VM::MemberAbove), ++guard) {
        VM up;
        rt::Get(model::PanelFileNo, u, up);
        if (up.Get(VM::PanelExternalLoad) == 0) break;
        const std::int32_t q = up.Get(VM::PanelLink);
        if (!m.BeamTable.InRange(q)) break;
        Ts = PanelTopLevel(m.BeamTable[q]);
        top = q;
        cur = up;
    }
    // A load that starts below the top of the uppermost panel lowers the soil surface by that
    // distance.
    const double dmax = DeepestLoadStart(m.BeamTable[top].Number);
    if (dmax > 0) Ts -= dmax;
    return Ts;
}

}  // namespace

// Treats W as point loads, x from end A at the top and y from end B at the foot, and sums the beam
// formulas of the support case. The moments mA and mB go in and out: a scan that meets no change
// of sign leaves the caller's value in place.
StripResult AnalyseStrip(const std::array<double, 51>& W, double H, std::int32_t kind, double& mA, double& mB) {
    StripResult r;
    const double s = H / Stations;
    for (int j = 0; j <= Stations; ++j) {
        const double x = j * s, y = H - x, w = W[j];
        switch (kind) {
        case 0:
            r.MA += w * x * y * y / (H * H), r.MB += w * x * x * y / (H * H);
            r.RA += w * y / H, r.RB += w * x / H;
            break;
        case 1:
            r.MB += w * x * y * (H + x) / (2 * H * H);
            r.RA += w * y / H, r.RB += w * x / H;
            break;
        case 2:
            r.MA += w * x * y * (H + y) / (2 * H * H);
            r.RA += w * y / H, r.RB += w * x / H;
            break;
        case 3:
            r.MB += w * y, r.RB += w;
            break;
        default:
            r.RA += w * y / H, r.RB += w * x / H;
            break;
        }
    }
    // Unequal end moments shift shear from one support to the other. Case 3 already has its full
    // reaction at B, and the default case has no end moments.
    if (kind == 0 || kind == 1 || kind == 2) {
        const double d = (r.MA - r.MB) / H;
        r.RA += d, r.RB -= d;
    }
    // Span scans from either end to the first change of sign of the shear.
    const auto opposite = [](double v, double ref) { return (ref > 0 && v < 0) || (ref < 0 && v > 0); };
    // The moment is largest where the shear changes sign, so each scan starts from the support
    // moment, adds shear times step and stops there.
    double M = -r.MA, V = r.RA;
    for (int k = 1; k <= Stations; ++k) {
        M += s * V, V -= W[k];
        if (opposite(V, r.RA)) { mA = M; break; }
    }
    M = -r.MB, V = r.RB;
    for (int k = Stations; k >= 1; --k) {
        M += s * V, V -= W[k];
        if (opposite(V, r.RB)) { mB = M; break; }
    }
    r.Ms = std::fabs(mA + mB) / 2;
    // Support moments above the span moment come halfway down towards it.
    mA = mB = r.Ms;
    // With Ms = 20, MA = 40 and MB = 10, MA and mA become 30, mB stays 20 and the final Ms is 25.
    if (std::fabs(r.MA) > r.Ms) r.MA = mA = (std::fabs(r.MA) + r.Ms) / 2;
    if (std::fabs(r.MB) > r.Ms) r.MB = mB = (std::fabs(r.MB) + r.Ms) / 2;
    r.Ms = std::fabs(mA + mB) / 2;
    return r;
}

// The moment is read as the starting result and overwritten at the very end; each early return
// leaves it as it came. The length is that of the designed strip in cm.
void BasementWallDesign(std::int32_t panel, double& moment, double length) {
    BasementWallWork& w = BasementWall;
    w = BasementWallWork{};
    const auto& m = model::Model;
    if (!m.BeamTable.InRange(panel) || !rt::Files.IsOpen(model::BeamFileNo) || !rt::Files.IsOpen(model::PanelFileNo))
        return;
    const model::BeamEntry& e = m.BeamTable[panel];
    BR beam;
    rt::Get(model::BeamFileNo, panel, beam);
    const std::int32_t r = beam.Get(BR::PanelRecord);
    if (r < 1) return;
    VM wall;
    VR bars;
    rt::Get(model::PanelFileNo, r, wall);
    if (rt::Files.IsOpen(model::PanelRebarFileNo)) rt::Get(model::PanelRebarFileNo, r, bars);
    const BasementSoilValues v = BasementSoilOfProject();

    // 33.201 steps 1 to 3.
    w.H = e.Depth / 100.0;
    w.Step = w.H / Stations;
    w.Tp = PanelTopLevel(e);
    w.Ts = SoilSurfaceLevel(e, wall, panel);
    bool overflow = false;
    const std::vector<PanelLoad> all = PanelLoadsOf(e.Number, overflow);
    if (overflow) {
        WriteCheckError("P" + std::to_string(e.Number) + ": more than " + std::to_string(MaxPanelLoads) +
                        " panel loads, the basement wall design left out");
        return;
    }
    for (const PanelLoad& l : all) {
        if (l.E == 1) ++w.Water;
        if (l.E == 2) ++w.Stack;
        // A load running up the panel is no load the design can place.
        if (l.B < 0)
            WriteCheckError("P" + std::to_string(e.Number) + ": panel load a=" + rt::LTrim(rt::Str(l.A)) + " b=" +
                            rt::LTrim(rt::Str(l.B)) + " of negative length, left out of the basement wall design");
    }

    double result = moment;
    const EarthPressure k = EarthPressureOf(v);
    // An exact comparison: the field holds this marker value itself, not a measured quantity.
    w.Given = beam.Get(BR::SoilResultsGiven) == 0.222f;
    if (w.Given) {
        // 33.202 step 6: the record pass gave the results.
        w.MA1 = beam.Get(BR::LeftMoment, Static), w.MB1 = beam.Get(BR::RightMoment, Static);
        w.RA1 = beam.Get(BR::LeftShear, Static), w.RB1 = beam.Get(BR::RightShear, Static);
        w.MA2 = beam.Get(BR::LeftMoment, Seismic), w.MB2 = beam.Get(BR::RightMoment, Seismic);
        w.RA2 = beam.Get(BR::LeftShear, Seismic), w.RB2 = beam.Get(BR::RightShear, Seismic);
        w.Ms1 = beam.Get(BR::LeftMoment, Span), w.Ms2 = beam.Get(BR::RightMoment, Span);
        w.Case = beam.Get(BR::EndCondition);
        result = beam.Get(BR::SpanMoment);
        // The comma keeps all three assignments under the condition. A cantilever has no top
        // moment, and its span result is a tiny non-zero value.
        if (w.Case == 3) w.MA1 = w.MA2 = 0, result = 0.0001;
        result = std::max({result, w.MA1, w.MB1, w.MA2, w.MB2});
        w.Loads = static_cast<std::int32_t>(all.size());
        // This path does not compute Hr, yet step 7 tests it, so it takes the panel's top level.
        w.Hr = w.Tp;
    } else {
        // 33.201 steps 5 to 7.
        std::vector<PanelLoad> list;
        // The same tests as in Distribute, so that the first and last entries used for the dynamic
        // pressure are loads that were really placed.
        for (const PanelLoad& l : all) {
            if (l.A >= w.H || l.B < 0 || (l.A < 0 && l.B <= 0)) continue;
            list.push_back(l);
        }
        Distribute(list, v.SoilFactor, w);
        w.Loads = static_cast<std::int32_t>(list.size());
        if (w.H == 0 || list.empty() || w.Tp < 0.1) return;
        // When the last load has E = 1 the factor is zero, and with it the triangular pressure.
        w.Kad = list.back().E == 1 ? 0 : k.Delta;
        AddDynamicPressure(list, v, k, w);

        // 33.202 steps 1 to 5.
        w.Case = SupportCase(wall, beam);
        double mA = 0, mB = 0;
        const StripResult s1 = AnalyseStrip(w.P1, w.H, w.Case, mA, mB);
        const StripResult s2 = AnalyseStrip(w.P2, w.H, w.Case, mA, mB);
        w.MA1 = s1.MA, w.MB1 = s1.MB, w.RA1 = s1.RA, w.RB1 = s1.RB, w.Ms1 = s1.Ms;
        w.MA2 = s2.MA, w.MB2 = s2.MB, w.RA2 = s2.RA, w.RB2 = s2.RB, w.Ms2 = s2.Ms;
        // The tiny value for a cantilever keeps the sum tested in step 8 from being zero when both
        // seismic moments are zero.
        result = w.Case == 3 ? 0.0001 : std::max(w.Ms1, w.Ms2);
        beam.Set(BR::SpanMoment, static_cast<float>(result));
        beam.Set(BR::EndCondition, static_cast<std::int16_t>(w.Case));
    }

    // 33.202 step 7: a retained height below 0.1 m leaves everything.
    if (!(w.Ts >= 0.1 && w.Hr >= 0.1)) return;

    // Step 8: the results and the section design.
    if (result + w.MA2 + w.MB2 != 0) {
        common::SetElementMaterial(e.MaterialNumber);
        const float top = beam.Get(BR::LeftTorsion, Span), bottom = beam.Get(BR::RightTorsion, Span);
        // Given results stay as recorded when both pressures are non-zero; otherwise the slots are
        // filled from the work values.
        if (!(w.Given && top * bottom != 0)) {
            const auto put = [&](model::CaseArray f, int slot, double x) { beam.Set(f, slot, static_cast<float>(x)); };
            put(BR::LeftMoment, Static, w.MA1), put(BR::RightMoment, Static, w.MB1);
            put(BR::LeftShear, Static, w.RA1), put(BR::RightShear, Static, w.RB1);
            put(BR::LeftShear, Span, 0);
            put(BR::LeftMoment, Seismic, w.MA2), put(BR::RightMoment, Seismic, w.MB2);
            put(BR::LeftShear, Seismic, w.RA2), put(BR::RightShear, Seismic, w.RB2);
            put(BR::LeftMoment, Span, w.Ms1), put(BR::RightMoment, Span, w.Ms2);
            if (w.Water == 0 && w.Stack == 0 && v.SeismicCode >= 6 && !model::DynamicSoilPressureBySds(v.WallOptions)) {
                const double p = v.Sds * 0.4 * v.Gamma * w.Ts;
                put(BR::LeftTorsion, Span, p), put(BR::RightTorsion, Span, p);
            } else {
                // The triangular pressure at the panel's top (z = H0) and foot (z = H + H0),
                // without the step factor that the station loads carry.
                const double g = 3 * v.Gamma * w.Kad, z = w.H + w.H0;
                put(BR::LeftTorsion, Span, g * w.H0 * (1 - w.H0 / w.Hr));
                put(BR::RightTorsion, Span, g * z * (1 - z / w.Hr));
            }
            // With water and stack loads alone no soil acts, so the seismic and span slots just
            // written are cleared again.
            if (w.Water + w.Stack == w.Loads) {
                put(BR::LeftMoment, Seismic, 0), put(BR::RightMoment, Seismic, 0);
                put(BR::LeftShear, Seismic, 0), put(BR::RightShear, Seismic, 0);
                put(BR::LeftMoment, Span, 0), put(BR::RightMoment, Span, 0), put(BR::LeftShear, Span, 0);
                put(BR::LeftTorsion, Span, 0), put(BR::RightTorsion, Span, 0);
            }
        }
        const float n36 = bars.Get(VR::CaseAxialForceX(1)), n96 = bars.Get(VR::CaseAxialForceY(1));
        // The smaller of the two axial forces by magnitude goes into the section design.
        const double N = std::fabs(n96) < std::fabs(n36) ? std::fabs(n96) : std::fabs(n36);
        double r1 = 0, r2 = 0, r3 = 0;
        // The result is per metre, so it is scaled to the strip's length, and the steel is scaled
        // back below: r3 = 10 on 250 cm is stored as 4.
        PanelSectionDesign(1, length, e.Width, N, result * length / 100, 0, r1, r2, r3, 0, 1);
        KR kmx;
        // Read before the three fields are set, so that the other fields of the record survive the
        // write.
        if (rt::Files.IsOpen(model::BeamRebarFileNo)) rt::Get(model::BeamRebarFileNo, panel, kmx);
        kmx.Set(KR::ConcreteStressSpan, static_cast<float>(r1));
        kmx.Set(KR::AsSpan, static_cast<float>(length > 0 ? r3 * 100 / length : 0));
        kmx.Set(KR::AsCompSpan, static_cast<float>(r2));
        rt::Put(model::BeamFileNo, panel, beam);
        if (rt::Files.IsOpen(model::BeamRebarFileNo)) rt::Put(model::BeamRebarFileNo, panel, kmx);
        w.Written = true;
    }
    // Step 9.
    moment = std::max({result, w.MA2, w.MB2});
}

}  // namespace virmon
