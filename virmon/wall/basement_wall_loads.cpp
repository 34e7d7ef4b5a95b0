/*
 * Turns stored project data into the inputs of the basement-wall calculation and spreads single
 * loads over the height of a panel. One row walk over the external-load table feeds both the load
 * list and the deepest start depth, so the two agree on which rows belong to a member. The soil
 * values are gathered first and then passed to the earth-pressure step, which chooses between a
 * uniform seismic pressure and a dynamic increment. The readers take the model as it stands at the
 * call.
 */
#include "virmon/wall/basement_wall_loads.h"

#include <algorithm>
#include <cmath>

#include "engineering/walls/earth_pressure.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/design_option_flags.h"
#include "platform/rt/convert.h"
#include "virmon/checks/check_values.h"

namespace virmon {

BasementSoilValues BasementSoilOfProject() {
    const model::ProjectModel& m = model::Model;
    BasementSoilValues v;
    v.Gamma = m.Setting9_3;
    v.FrictionDeg = m.Setting9_4;
    v.SeismicCode = model::Options.SeismicCodeIndex();
    v.WallOptions = model::NamedSettingWhole("BasementWallOptions");
    v.SoilFactor = std::max(1.4f, model::CodeTables.MaxColumn3Factor);
    v.Sds = model::GroundMotionSpectraOf(m).Sds[2];
    v.A0 = m.ZoneCoefficient;
    v.Importance = m.ImportanceFactor;
    v.DeadFactor = model::CodeTables.DesignDeadFactor;
    v.LiveFactor = model::CodeTables.DesignLiveFactor;
    return v;
}

namespace {

// Rows of the external-load table in use: up to its count, ending at the
// first row without a member.
template <typename F>
void ForEachPanelRow(std::int32_t number, F&& f) {
    const model::ProjectModel& m = model::Model;
    using Rows = decltype(m.ExternalLoadTable);
    // The stored count is capped at the table's upper index. The callback returns false to end the
    // walk early.
    const long last = std::min<long>(m.ExternalLoadCount, Rows::Upper);
    for (long i = Rows::Lower; i <= last; ++i) {
        const model::ExternalLoadEntry& r = m.ExternalLoadTable[i];
        if (r.Number == 0) break;
        if (r.Number == number && r.V8 == 1 && !f(r)) return;
    }
}

}  // namespace

std::vector<PanelLoad> PanelLoadsOf(std::int32_t number, bool& overflow) {
    overflow = false;
    std::vector<PanelLoad> list;
    ForEachPanelRow(number, [&](const model::ExternalLoadEntry& r) {
        // Row 101 sets the flag and ends the walk, so the caller holds the first 100 loads and has
        // to test overflow before using them.
        if (list.size() == MaxPanelLoads) {
            overflow = true;
            return false;
        }
        PanelLoad l;
        l.A = r.V2;
        l.B = r.V3;
        l.P1 = std::fabs(r.V4);
        l.P2 = std::fabs(r.V5);
        // E drops the sign of the type and K keeps it: -1 gives E = 1 and K = -1.
        l.E = std::fabs(r.V6);
        l.K = rt::CInt(r.V6);
        list.push_back(l);
        return true;
    });
    return list;
}

double DeepestLoadStart(std::int32_t number) {
    double d = 0;
    ForEachPanelRow(number, [&](const model::ExternalLoadEntry& r) {
        d = std::max(d, static_cast<double>(r.V2));
        return true;
    });
    return d;
}

EarthPressure EarthPressureOf(const BasementSoilValues& v) {
    EarthPressure k;
    k.FrictionRad = v.FrictionDeg / 57.297;
    const bool uniform = v.SeismicCode >= 6 && !model::DynamicSoilPressureBySds(v.WallOptions);
    // In the uniform case C stays 0 for the call below. Otherwise, below index 6, importance 1 and
    // A0 = 0.4 give 0.3 x 2 x 0.4 = 0.24.
    if (!uniform) k.C = v.SeismicCode >= 6 ? 0.24 * v.Sds : 0.3 * (v.Importance + 1) * v.A0;
    const engineering::SoilPressureCoefficients c = engineering::SoilPressureCoefficientsOf(v.FrictionDeg, k.C);
    k.K0 = static_cast<float>(c.K0);
    k.Ka = c.Ka;
    if (uniform) {
        k.Static = true;
        k.Kae = 0;
        k.Delta = k.Ka;
        return k;
    }
    k.Lambda = c.Lambda;
    k.Kae = c.Kae;
    k.Delta = std::fabs(k.Kae - k.Ka);
    return k;
}

void SpreadPanelLoad(PanelLoadSlices& slices, double H, double a, double b, double q1, double q2) {
    constexpr int Slices = 50;
    const double s = H / Slices;
    const auto x = [s](int i) { return i * s; };
    if (a + b > H) {
        // The part inside the panel, with the intensity the load has at the cut.
        q2 = q1 + (q2 - q1) * (H - a) / b;
        // b may change only after q2 has used the old length: H = 3, a = 2, b = 2, q1 = 1, q2 = 3
        // give q2 = 2, then b = 1.
        b = H - a;
    }
    if (b == 0) {
        const int k = static_cast<int>(std::floor(a / s)) + 1;
        const double w = 0.5 - (a - x(k - 1)) / s;
        slices[static_cast<std::size_t>(k - 1)] += w * q1;
        slices[static_cast<std::size_t>(k)] += (1 - w) * q1;
        return;
    }
    const int k = std::max(1, static_cast<int>(std::floor(a / s)) + 1);
    // The 0.0001 m keeps a load ending on a station out of the next slice: with s = 0.1 an end at
    // 2.0 gives slice 20. A load ending above the top gives e below k and adds nothing.
    const int e = std::min(Slices, static_cast<int>(std::floor((a + b - 0.0001) / s)) + 1);
    const double r = (q2 - q1) / b;
    const auto at = [&](double z) { return q1 + r * (z - a); };
    if (e == k) {
        slices[static_cast<std::size_t>(k)] += (q1 + q2) * b / 2;
    } else if (e > k) {
        const double c1 = x(k) - a;
        slices[static_cast<std::size_t>(k)] += (2 * q1 + r * c1) * c1 / 2;
        for (int i = k + 1; i <= e - 1; ++i)
            slices[static_cast<std::size_t>(i)] += (at(x(i - 1)) + at(x(i))) * s / 2;
        const double c2 = a + b - x(e - 1);
        slices[static_cast<std::size_t>(e)] += (2 * q2 - r * c2) * c2 / 2;
    }
}

double PanelTopLevel(const model::BeamEntry& e) {
    // An unset divisor counts as 1000, so member 2015 lies on storey 2.
    const std::int32_t divisor = model::Model.BeamDivisor > 0 ? model::Model.BeamDivisor : 1000;
    return (static_cast<double>(e.StartLevel) + e.EndLevel) / 200 + StoreyLevelOf(e.Number / divisor);
}

}  // namespace virmon
