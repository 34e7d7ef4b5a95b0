/*
 * Analyses a basement wall panel as a vertical strip one storey high, cut into equal slices that
 * carry the lateral load. The project's external loads are first indexed by member number and the
 * soil data read; from these a strip is built with static and seismic slice loads. The
 * neighbouring panels and slabs then decide the support type, which gives the end moments and
 * shears for a set of slices. The span moment comes last, because it starts from those end actions
 * and may adjust their shears.
 */
#include "virmon/building/strip_analysis.h"

#include <algorithm>
#include <cmath>

#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/design_option_flags.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;

// Slices are numbered 1 to 50 from the top, and slice k acts at depth k * H / 50; index 0 carries
// no load.
constexpr int Slices = 50;

}  // namespace

// Loads of a member keep their table order, which matters later because the seismic part depends
// on the last one.
PanelLoadIndex PanelLoadsOfProject() {
    const model::ProjectModel& m = model::Model;
    PanelLoadIndex index;
    using Rows = decltype(m.ExternalLoadTable);
    const long last = std::min<long>(m.ExternalLoadCount, Rows::Upper);
    for (long i = Rows::Lower; i <= last; ++i) {
        const model::ExternalLoadEntry& r = m.ExternalLoadTable[i];
        // A zero number ends the table even when the stored count is higher.
        if (r.Number == 0) break;
        if (r.V8 != 1) continue;
        PanelLoad l;
        l.A = r.V2;
        l.B = r.V3;
        l.P1 = std::fabs(r.V4);
        l.P2 = std::fabs(r.V5);
        l.E = std::fabs(r.V6);
        // K is taken from the signed value, while E keeps only the magnitude.
        l.K = rt::CInt(r.V6);
        index[r.Number].push_back(l);
    }
    return index;
}

StripSoil StripSoilOfProject() {
    StripSoil s;
    // The soil must be read first, since the pressure coefficients are derived from it.
    s.Soil = BasementSoilOfProject();
    s.Pressure = EarthPressureOf(s.Soil);
    return s;
}

// Returns false when no load reaches the panel; the retained top is set by then, but the slices
// hold no load.
bool CollectPanelLoads(std::int32_t row, const model::VerticalMemberRecord& wall, const model::BeamRecord& beam,
                       double H, double topLevel, std::span<const PanelLoad> loads, const StripSoil& soil,
                       PanelStrip& strip) {
    (void)row;
    // Clears whatever an earlier panel left in the caller's strip.
    strip = PanelStrip{};
    strip.H = H;
    strip.Step = H / Slices;
    const double dz = strip.Step;
    // 1: the retained height reaches up through the retaining panels above.
    strip.RetainedTop = static_cast<float>(topLevel);
    const std::int32_t records = model::ResultFiles.PanelRecordCount;
    VM w = wall;
    // The beam's own panel record replaces the wall passed in when its number is valid and the
    // file is open; otherwise the climb starts from that wall.
    if (const std::int32_t own = beam.Get(model::BeamRecord::PanelRecord);
        own >= 1 && own <= records && rt::Files.IsOpen(model::PanelFileNo))
        rt::Get(model::PanelFileNo, own, w);
    // Follows the panels upwards while they carry external load. The step limit ends the loop even
    // if the links form a circle.
    for (std::int32_t steps = 0; steps < records && w.Get(VM::MemberAbove) > 0; ++steps) {
        const std::int32_t up = w.Get(VM::MemberAbove);
        if (up > records || !rt::Files.IsOpen(model::PanelFileNo)) break;
        VM u;
        rt::Get(model::PanelFileNo, up, u);
        if (u.Get(VM::PanelExternalLoad) == 0) break;
        using Beams = decltype(model::Model.BeamTable);
        if (Beams::InRange(u.Get(VM::PanelLink)))
            strip.RetainedTop = static_cast<float>(PanelTopLevel(model::Model.BeamTable[u.Get(VM::PanelLink)]));
        w = u;
    }
    // 3: the factored static loads.
    const double factor = soil.Soil.SoilFactor;
    auto station = [&](int k) { return k * dz; };
    for (const PanelLoad& l : loads) {
        const double z0 = l.A, c = l.B;
        // A load starting at or below the foot of the panel does not act on it, nor does one that
        // starts above the top without a length.
        if (!(z0 < H)) continue;
        if (z0 < 0 && !(c > 0)) continue;
        SpreadPanelLoad(strip.StaticLoads, H, z0, c, std::fabs(factor * l.P1), std::fabs(factor * l.P2));
        // The load is kept without the soil factor, which goes only into the static slices.
        strip.Loads.push_back(l);
    }
    if (strip.Loads.empty()) return false;
    // 5: the seismic increment of the last load, with the retained height as
    // the loads before it left it.
    const double gamma = soil.Soil.Gamma, K0 = soil.Pressure.K0, dK = soil.Pressure.Delta;
    const bool uniformSoil = soil.Soil.SeismicCode > 5 && !model::DynamicSoilPressureBySds(soil.Soil.WallOptions);
    double Hr = topLevel;
    StripSlices& q = strip.SeismicLoads;
    for (const PanelLoad& l : strip.Loads) {
        q.fill(0);
        // The height is captured by reference, so each branch below must update Hr before it fills
        // the slices. The last form is a parabola, zero at the surface and at depth Hr: for Hr = 4
        // its peak at u = 2 is 3 * gamma * dK.
        auto pressure = [&](double u) {
            if (l.K == 1) return 7.0 / 8.0 * 0.4 * soil.Soil.Sds * std::sqrt(u * Hr);
            if (l.K == 0 && uniformSoil) return 0.4 * soil.Soil.Sds * gamma * strip.RetainedTop;
            return 3 * gamma * dK * u * (1 - u / Hr);
        };
        const double z0 = l.A;
        bool stop = false;
        if (z0 > 0) {
            if (!(z0 < Hr)) {
                stop = true;
            } else {
                // A load starting below the top shortens the retained height by its depth, and
                // depths are then counted from its start; the slices above it stay at zero.
                Hr -= z0;
                if (Hr == 0) Hr = 0.01;
                for (int k = 1; k <= Slices; ++k)
                    if (station(k) > z0 + dz) q[static_cast<std::size_t>(k)] = dz * pressure(station(k) - z0);
            }
        } else {
            const double q1 = l.P1, q2 = l.P2, c = l.B, gk = gamma * K0;
            // The pressure at the top is turned into an equal height of soil. With gk = 10, q1 =
            // 5, q2 = 35, c = 3 and z0 = 0 both estimates give 0.5, so the height grows by 0.5 and
            // every depth shifts by the same amount.
            double e1 = gk != 0 ? q1 / gk : 0;
            double e2 = gk != 0 ? (q2 - (c - z0) * gk) / gk : 0;
            // Practically equal end pressures show no growth with depth and count as no extra
            // soil.
            if (std::fabs(q1 - q2) < 0.01) e1 = e2 = 0;
            if (!(e2 >= 0 && q1 != 0)) e2 = e1;
            const double a = (e1 + e2) / 2;
            Hr += a;
            if (Hr <= 0) {
                stop = true;
            } else {
                for (int k = 1; k <= Slices; ++k) q[static_cast<std::size_t>(k)] = dz * pressure(a + station(k));
            }
        }
        // When no height remains the increment is dropped and the later loads are not looked at.
        if (stop) {
            q.fill(0);
            break;
        }
    }
    strip.RetainedHeight = Hr;
    return true;
}

// Type 0 is held by panels at both ends, 1 has a slab at the top and a panel below, 2 a panel
// above only, 3 is free at the top and 5 has no panel at either end. The numbers select the
// formulas for the end actions.
std::int32_t PanelSupportType(std::int32_t upperPanel, std::int32_t lowerPanel, std::int32_t firstSideSlab,
                              std::int32_t secondSideSlab) {
    if (upperPanel > 0 && lowerPanel > 0) return 0;
    if (upperPanel == 0 && lowerPanel > 0) return firstSideSlab > 0 || secondSideSlab > 0 ? 1 : 3;
    if (upperPanel > 0 && lowerPanel == 0) return 2;
    return 5;
}

// Adds up the end actions of one point load per slice, with a measured from the top and b from the
// bottom.
StripEnds PanelEndActions(std::int32_t type, double H, const StripSlices& loads) {
    StripEnds r;
    if (H == 0) return r;
    const double dz = H / Slices, H2 = H * H;
    for (int k = 1; k <= Slices; ++k) {
        const double P = loads[static_cast<std::size_t>(k)], a = k * dz, b = H - a;
        switch (type) {
        case 0:
            r.TopMoment += P * a * b * b / H2;
            r.BottomMoment += P * a * a * b / H2;
            r.TopShear += P * b / H;
            r.BottomShear += P * a / H;
            break;
        case 1:
            r.BottomMoment += P * a * b * (H + a) / (2 * H2);
            r.TopShear += P * b / H;
            r.BottomShear += P * a / H;
            break;
        case 2:
            r.TopMoment += P * a * b * (H + b) / (2 * H2);
            r.TopShear += P * b / H;
            r.BottomShear += P * a / H;
            break;
        case 3:
            r.BottomMoment += P * b;
            r.BottomShear += P;
            break;
        default:
            r.TopShear += P * b / H;
            r.BottomShear += P * a / H;
            break;
        }
    }
    // Unequal end moments shift shear from one end to the other while the sum stays the same. For
    // type 0, H = 5 and a load of 10 at a = 1, the moments are 6.4 and 1.6 and the shears 8 and 2;
    // the correction of 0.96 makes them 8.96 and 1.04.
    const double correction = (r.TopMoment - r.BottomMoment) / H;
    r.TopShear += correction;
    r.BottomShear -= correction;
    return r;
}

// Finds the moment where the shear changes sign, once from each end. Both walks should meet at the
// same value; if not, the shears are adjusted in the caller's ends and the walks repeated, at most
// four times.
double PanelSpanMoment(StripEnds& ends, const StripSlices& loads, double H) {
    const double dz = H / Slices;
    double Mt = 0, Mb = 0;
    for (int n = 1;; ++n) {
        // From the top down to the first change of the shear's sign.
        int kt = 0;
        {
            double V = ends.TopShear, M = -ends.TopMoment;
            for (int k = 1; k <= Slices; ++k) {
                M += V * dz;
                V -= loads[static_cast<std::size_t>(k)];
                if ((ends.TopShear > 0 && V < 0) || (ends.TopShear < 0 && V > 0)) {
                    Mt = M;
                    kt = k;
                    break;
                }
            }
        }
        // From the bottom up, the same.
        int kb = 0;
        {
            double V = ends.BottomShear, M = -ends.BottomMoment;
            for (int k = Slices; k >= 1; --k) {
                M += V * dz;
                V -= loads[static_cast<std::size_t>(k)];
                if ((ends.BottomShear > 0 && V < 0) || (ends.BottomShear < 0 && V > 0)) {
                    Mb = M;
                    kb = Slices - k + 1;
                    break;
                }
            }
        }
        // The tolerance is 5 percent of the mean, and a correction needs a sign change found from
        // both ends. With moments 10 and 12 the gap 2 exceeds 22 / 40 = 0.55; for 25 slices of 0.1
        // on each side the top shear rises by 0.4 and the bottom one falls by 0.4, which keeps
        // their sum.
        if (std::fabs(Mt - Mb) > std::fabs(Mt + Mb) / 40 && n < 5 && kt > 0 && kb > 0) {
            const double A = std::fabs(Mt + Mb) / 2;
            const double ct = (A - Mt) / (kt * dz), cb = (A - Mb) / (kb * dz);
            const double corr = (ct - cb) / 2;
            ends.TopShear += corr;
            ends.BottomShear -= corr;
            continue;
        }
        return std::fabs(Mt + Mb) / 2;
    }
}

}  // namespace virmon
