/*
 * Builds the soil load tables from one of two sources, picked by a project setting. Typed storey
 * loads are split evenly over the analysis levels of their storey. Panel pressures become two
 * support shares per wall, are resolved into X and Y, and are summed per level. On the panel path
 * the centre tables hold moments until a last pass divides them by the loads, so they are not
 * coordinates before that pass has run.
 */
#include "dralip/chapters/wall_effect/soil_storey_loads.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/number_text_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::wall_effect {

SoilStoreyLoadTables SoilStoreyLoads;

namespace {

using B = model::BeamRecord;
using V = model::VerticalMemberRecord;

// 1111 is the last index of the level tables; a negative count becomes 0 and leaves the level
// loops empty.
int Levels() { return std::clamp<int>(common::NumberText.SeismicStoreyCount, 0, 1111); }

void GivenLoads(SoilStoreyLoadTables& t) {
    const model::ProjectModel& m = model::Model;
    const int rows = std::clamp<int>(m.StoreyCount, 0, 99);
    std::vector<int> levelsOfRow(100, 0);
    for (int k = 1; k <= Levels(); ++k) {
        const int row = common::NumberText.SeismicRowStorey[k];
        if (row >= 1 && row <= 99) ++levelsOfRow[static_cast<std::size_t>(row)];
    }
    for (int i = 1; i <= rows; ++i) {
        const model::SoilLoadEntry& e = m.SoilLoadTable[i];
        t.SoilLoadCentreX[i] = e.V4;
        t.SoilLoadCentreY[i] = e.V2;
        // A storey holding several levels shares its load equally, so its total is kept: 30 over 3
        // levels gives 10 on each.
        const int n = levelsOfRow[static_cast<std::size_t>(i)];
        if (n == 0) continue;
        for (int k = 1; k <= Levels(); ++k) {
            if (common::NumberText.SeismicRowStorey[k] != i) continue;
            t.SoilStoreyLoadX[k] = e.SoilLoadX / n;
            t.SoilStoreyLoadY[k] = e.SoilLoadY / n;
        }
    }
}

// theta is the wall's direction and R acts square to it: a wall along x (theta 0) gives fx = 0 and
// fy = R. The centre tables gather coordinate times force here, x with fy and y with fx.
void Accumulate(SoilStoreyLoadTables& t, int level, double R, double theta, double mx, double my) {
    if (level < 0 || level > 1111) return;
    const double fx = -R * std::sin(theta), fy = R * std::cos(theta);
    t.SoilStoreyLoadX[level] += static_cast<float>(fx);
    t.SoilStoreyLoadY[level] += static_cast<float>(fy);
    t.SoilLoadCentreX[level] += static_cast<float>(mx * fy);
    t.SoilLoadCentreY[level] += static_cast<float>(my * fx);
}

void PanelLoads(SoilStoreyLoadTables& t) {
    const model::ProjectModel& m = model::Model;
    // The beam entries of each member number, gathered once.
    std::unordered_map<std::int32_t, std::vector<int>> entries;
    for (int j = 1; j <= decltype(m.BeamTable)::Upper && m.BeamTable[j].Number != 0; ++j) entries[m.BeamTable[j].Number].push_back(j);
    B beam;
    V wall;
    for (int k = 1; k <= decltype(m.ExternalLoadTable)::Upper && m.ExternalLoadTable[k].Number != 0; ++k) {
        const model::ExternalLoadEntry& load = m.ExternalLoadTable[k];
        if (load.V8 != 1 || load.Number < 0) continue;
        const auto found = entries.find(load.Number);
        if (found == entries.end()) continue;
        for (const int j : found->second) {
            const model::BeamEntry& e = m.BeamTable[j];
            rt::Get(model::BeamFileNo, j, beam);
            const int record = beam.Get(B::PanelRecord);
            if (record <= 0) continue;
            rt::Get(model::PanelFileNo, record, wall);
            const int s1 = wall.Get(V::DiaphragmRow), s2 = wall.Get(V::SecondDiaphragmRow);
            // Integer division takes the storey out of the member number: with a divisor of 100,
            // 312 gives storey 3. Storey 0 is refused because the height needs the level below.
            const int s = m.BeamDivisor != 0 ? e.Number / m.BeamDivisor : 0;
            if (s < 1 || s > 99) continue;
            const double h = static_cast<double>(m.StoreyTable[s].Level) - m.StoreyTable[s - 1].Level;
            // SoilLeverShares divides by h.
            if (h == 0) continue;
            const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
            const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
            const double L = std::hypot(x2 - x1, y2 - y1);
            SoilLoadShares r = SoilLeverShares(h, load.V2, load.V3, load.V4, load.V5);
            // The shares are per metre of wall, so the plan length turns them into forces.
            r.R1 *= L;
            r.R2 *= L;
            const double theta = common::VectorAngle(x1, x2, y1, y2);
            if (e.LineAxis < 2000) r.R1 = -r.R1, r.R2 = -r.R2;
            const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
            if (s2 > 0) Accumulate(t, s2, r.R2, theta, mx, my);
            Accumulate(t, s1, r.R1, theta, mx, my);
        }
    }
    // Turns the summed moments into coordinates. It must run once, after the last panel has been
    // added.
    for (int k = 1; k <= Levels(); ++k) {
        if (t.SoilStoreyLoadX[k] != 0) t.SoilLoadCentreY[k] /= t.SoilStoreyLoadX[k];
        if (t.SoilStoreyLoadY[k] != 0) t.SoilLoadCentreX[k] /= t.SoilStoreyLoadY[k];
    }
}

}  // namespace

// Lever rule; h must not be 0. A line load p1 = 6 at a = 1 on h = 3 gives R1 = 4 and R2 = 2.
SoilLoadShares SoilLeverShares(double h, double a, double w, double p1, double p2) {
    SoilLoadShares r;
    if (w == 0) {
        r.R1 = p1 * (h - a) / h;
        r.R2 = p1 * a / h;
        return r;
    }
    // The trapezoid is split into two triangles with centroids at w/3 and 2w/3. With h = w = 3, a
    // = 0, p1 = 0 and p2 = 2, T2 is 3, R1 is 1 and R2 is 2.
    const double T1 = w * p1 / 2, T2 = w * p2 / 2;
    r.R1 = (h - a - 2 * w / 3) * T2 / h + (h - a - w / 3) * T1 / h;
    r.R2 = (2 * w / 3 + a) * T2 / h + (w / 3 + a) * T1 / h;
    return r;
}

void ComputeSoilStoreyLoads() {
    // PanelLoads adds to what it finds, so a repeated run has to start from empty tables.
    SoilStoreyLoads = SoilStoreyLoadTables{};
    if (model::Model.SoilLoadDefault != 1) GivenLoads(SoilStoreyLoads);
    else PanelLoads(SoilStoreyLoads);
}

}  // namespace dralip::wall_effect
