/*
 * Turns storey areas into weak-storey ratios and supplies the infill part of those areas.
 * InfillWallAreas walks the wall and beam tables and passes each wall it accepts to AddInfillWall,
 * which adds to Akx and Aky of the storey's row. WeakStoreyCoefficients reads those fields, so the
 * infill areas have to be in the rows before it is called.
 */
#include "engineering/seismic/weak_storey.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"

namespace engineering {

WeakStoreys WeakStoreyCoefficients(std::vector<WeakStoreyRow> rows, const std::vector<float>& levels, float baseX,
                                   float baseY) {
    WeakStoreys out;
    const long n = static_cast<long>(rows.size()) - 1;
    // All sums come first, because the ratio of storey s divides by the sum of storey s + 1.
    for (long s = 1; s <= n; ++s) {
        WeakStoreyRow& r = rows[static_cast<std::size_t>(s)];
        r.SumX = r.Aw + r.Agx + 0.15 * r.Akx;
        r.SumY = r.Aw + r.Agy + 0.15 * r.Aky;
    }
    const float base = std::min(baseX, baseY);
    for (long s = 1; s <= n; ++s) {
        WeakStoreyRow& r = rows[static_cast<std::size_t>(s)];
        double nci = 1;
        if (s < n) {
            const WeakStoreyRow& up = rows[static_cast<std::size_t>(s + 1)];
            // A zero sum above leaves the ratio as the caller passed it, 1 by default, and avoids
            // a division by zero. Sums of 1.0 here and 2.0 above give 0.5, badly irregular.
            if (up.SumX > 0) r.NciX = r.SumX / up.SumX;
            if (up.SumY > 0) r.NciY = r.SumY / up.SumY;
            nci = std::min(r.NciX, r.NciY);
            r.Kind = nci < 0.6 ? WeakStoreyKind::BadlyIrregular
                               : nci < 0.8 ? WeakStoreyKind::Irregular : WeakStoreyKind::Regular;
        } else {
            r.Kind = WeakStoreyKind::TopStorey;
        }
        const float level = static_cast<std::size_t>(s) < levels.size() ? levels[static_cast<std::size_t>(s)] : 0.0f;
        // The basement test comes last and overrides the kind set above, top storey included. With
        // basement levels 0 in X and 3 in Y, a storey at level 3 is basement when NciY is 0.5 but
        // takes part when it is 0.7. The top storey keeps nci at 1 and so cannot lower Smallest.
        if (level <= base || (r.NciX < 0.6 && level <= baseX) || (r.NciY < 0.6 && level <= baseY))
            r.Kind = WeakStoreyKind::Basement;
        else if (nci < out.Smallest)
            out.Smallest = nci;
    }
    out.Rows = std::move(rows);
    return out;
}

void AddInfillWall(WeakStoreyRow& row, double t, double x1, double y1, double x2, double y2, double openings) {
    const double dx = std::fabs(x1 - x2), dy = std::fabs(y1 - y2);
    const double length = std::max(std::hypot(dx, dy), 0.01);
    // Both terms are m2: 20 cm over 5 m gives 1.0, and 100 cm of openings take off 0.2. On a 3-4-5
    // line the remaining 0.8 adds 0.48 to Akx and 0.64 to Aky.
    const double area = std::max(t * length / 100.0 - openings * 0.0001 * t, 0.0);
    row.Akx += area * dx / length;
    row.Aky += area * dy / length;
}

void InfillWallAreas(const model::ProjectModel& m, const std::vector<float>& levels, std::vector<WeakStoreyRow>& rows) {
    const long n = static_cast<long>(rows.size()) - 1;
    // The opening widths (the fourth value, after the start along the wall)
    // of each wall row (host kind 0) and of each beam's wall (kind 1), summed
    // once.
    std::vector<double> wallOpenings(static_cast<std::size_t>(decltype(m.WallTable)::Upper) + 1, 0.0);
    std::vector<double> beamOpenings(static_cast<std::size_t>(decltype(m.BeamTable)::Upper) + 1, 0.0);
    for (long k = 1; k <= decltype(m.OpeningTable)::Upper; ++k) {
        const model::OpeningEntry& o = m.OpeningTable[k];
        if (o.V1 == 0) break;
        std::vector<double>& owner = o.V2 == 0 ? wallOpenings : beamOpenings;
        if (o.V2 <= 1 && o.V1 > 0 && static_cast<std::size_t>(o.V1) < owner.size())
            owner[static_cast<std::size_t>(o.V1)] += o.V4;
    }
    const auto level = [&levels](long s) {
        return s >= 0 && static_cast<std::size_t>(s) < levels.size() ? levels[static_cast<std::size_t>(s)] : 0.0f;
    };
    // Storey height in cm less 60: levels 3 and 6 m give 240, so a wall has to reach above 240 cm.
    const auto reach = [&level](long s) { return (level(s) - level(s - 1)) * 100.0 - 60; };
    for (long w = 1; w <= decltype(m.WallTable)::Upper; ++w) {
        const model::WallEntry& e = m.WallTable[w];
        if (e.V6 == 0) break;
        const long s = e.V1 + 1;
        if (s < 1 || s > n) continue;
        if (!(e.V5 >= 10000 || reach(s) < e.V5 + e.V10)) continue;
        AddInfillWall(rows[static_cast<std::size_t>(s)], e.V4, common::AxisCrossX(e.V6, e.V7),
                      common::AxisCrossY(e.V6, e.V7), common::AxisCrossX(e.V6, e.V8), common::AxisCrossY(e.V6, e.V8),
                      wallOpenings[static_cast<std::size_t>(w)]);
    }
    const long divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 100;
    const long beams = std::min<long>(m.BeamTotal, decltype(m.BeamTable)::Upper);
    for (long b = 1; b <= beams; ++b) {
        const model::BeamEntry& e = m.BeamTable[b];
        // The code modulo 1000: 2020 gives 20, and 3000 gives 0, which counts as no wall.
        const long t = e.V17 - 1000 * static_cast<long>(std::floor(e.V17 / 1000.0));
        if (t <= 0) continue;
        // With divisor 100, beam 205 belongs to storey 2 and its wall to storey 3.
        const long s = e.Number / divisor + 1;
        if (s < 1 || s > n) continue;
        if (!(e.V18 >= 10000 || reach(s) < (e.StartLevel + e.EndLevel) / 2 + e.V18)) continue;
        AddInfillWall(rows[static_cast<std::size_t>(s)], static_cast<double>(t), common::AxisCrossX(e.LineAxis, e.StartAxis),
                      common::AxisCrossY(e.LineAxis, e.StartAxis), common::AxisCrossX(e.LineAxis, e.EndAxis),
                      common::AxisCrossY(e.LineAxis, e.EndAxis), beamOpenings[static_cast<std::size_t>(b)]);
    }
}

}  // namespace engineering
