/*
 * Scans the beam table upwards for another entry with the same storey and the same three axes, and
 * stores the first hit, or 0, as the matching beam.
 */
#include "virmon/beam/matching_beam.h"

#include <cmath>

#include "model/project/project_model.h"
#include "virmon/commands/command_state.h"

namespace virmon {

std::int32_t MatchingBeamOf(std::int32_t beam) {
    const model::ProjectModel& m = model::Model;
    if (beam < 1 || beam > m.BeamTotal || !m.BeamTable.InRange(beam)) return 0;
    const double divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 100;
    // The storey is the whole part of number over divisor: 305 and 312 with divisor 100 both lie
    // on storey 3.
    auto storey = [&](std::int32_t j) { return std::floor(m.BeamTable[j].Number / divisor); };
    const model::BeamEntry& e = m.BeamTable[beam];
    const double s = storey(beam);
    for (std::int32_t i = 1; i <= m.BeamTotal && m.BeamTable.InRange(i); ++i) {
        if (i == beam || storey(i) != s) continue;
        const model::BeamEntry& o = m.BeamTable[i];
        if (o.LineAxis == e.LineAxis && o.StartAxis == e.StartAxis && o.EndAxis == e.EndAxis) return i;
    }
    return 0;
}

void FindMatchingBeam(std::int32_t beam) { Commands.MatchingBeam = MatchingBeamOf(beam); }

}  // namespace virmon
