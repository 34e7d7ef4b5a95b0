#pragma once
// The check of a building whose seismic loads are carried by its shear
// walls (tunnel formwork): per storey above the basement the accumulated
// storey shear over the wall area against half the design tensile strength
// of the concrete, and the wall area against 0.002 of the floor area. When
// both hold the walls may take the reduced minimum web ratio (0.0015, 0.002
// under the newer codes): the report says so, keeps it in the project flags
// word (".SMX" record 1, bit value 2) and in the relief record of ".PDE",
// and in summary mode offers the re-design with the reduced ratio, which its
// caller runs after the report.

#include <cstdint>

#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

// What the check leaves for the rest of the run of the viewer.
struct WallWebReliefState {
    double ReliefValue = 0;  // 1 when the relief held; else as the relief record holds it
};
extern WallWebReliefState WallWebRelief;

// The bit values of the project flags word (".SMX" record 1).
constexpr int32_t InfillWallEffectFlag = 1;
constexpr int32_t WebRatioReliefFlag = 2;
constexpr int32_t ReducedWebRatioDesignFlag = 4;

// The minimum web ratio of the walls that the relief allows.
float RelievedWebRatio(int newCodeFlag);

// The wall shear sums of the columns and wall panels that the storey
// forces gathered (kept in ReportRun for the basement rigidity check), then
// the check itself when the building has floor areas, walls above the basement and a
// wall share of at least 0.4.
void ReportWallCarriedLoads(ReportLines& out, const SeismicReportInputs& in);

}  // namespace virmon
