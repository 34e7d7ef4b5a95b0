/*
 * Chooses the storey force that stands for the building without walls, and formats a storey's
 * report row around a force handed in by the caller. The two steps stay separate, so the row
 * itself knows nothing of the rules.
 */
#include "engineering/seismic/wall_effect_storey.h"

#include "model/results/result_files.h"
#include "model/results/seismic_results.h"

namespace engineering {

double StoreyForceWithoutWalls(const model::SeismicResultsState& r, std::int32_t s, int d, std::int32_t analysisMethod,
                               std::int32_t seismicCodeIndex, const WallEffectRules& rules) {
    // With method 0 and code index 6, the viewer's rules keep the code forces while the printed
    // rules switch to the design forces; at index 5 both take the code forces.
    const bool equivalent = analysisMethod == 0 && !(rules.DesignForcesFromCode6 && seismicCodeIndex >= 6);
    if (d <= 2) return equivalent ? r.CodeForceX[s] : r.DesignForceX[s];
    return equivalent ? r.CodeForceY[s] : r.DesignForceY[s];
}

std::string WallEffectStoreyCells(const model::ResultFileState& rf, const model::SeismicResultsState& sr, std::int32_t s,
                                  int d, double storeyForce, double f, WallEffectField FieldNum) {
    // Each case owns three neighbouring values, printed as middle, first, last: case 2 reads 5, 4,
    // 6. The factor scales forces only, not the displacements or rotation.
    const auto& share = rf.WallShareTable[s];
    return "¡" + FieldNum(static_cast<double>(s), 4, 0) + " ¡" + FieldNum(rf.WallDirectionTable1[s][d], 7, 2) + " ¡" +
           FieldNum(rf.WallDirectionTable2[s][d], 7, 2) + " ¡" + FieldNum(f * storeyForce, 8, 2) + " ¡" +
           FieldNum(f * share[3 * d - 1], 8, 2) + " ¡" + FieldNum(f * share[3 * d - 2], 8, 2) + " ¡" +
           FieldNum(f * share[3 * d], 8, 2) + " ¡" + FieldNum(sr.InfillDispX[d][s], 12, 8) + " ¡" +
           FieldNum(sr.InfillDispY[d][s], 12, 8) + " ¡" + FieldNum(sr.InfillRot[d][s], 12, 8) + " ¡";
}

}  // namespace engineering
