/*
 * Hands the walk along a beam's segments to FindBeamSpanRun, with the beam table's upper bound as
 * its limit, then spreads the returned run over the caller's reference parameters and two shared
 * work records.
 */
#include "virmon/displacements/beam_span.h"

#include "engineering/geometry/beam_span_run.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"

namespace virmon {

void FindBeamSpan(std::int32_t segment, std::int32_t& firstSegment, std::int32_t& lastSegment, double& axisLength,
                  double& clearLength, double& startHalfWidth, double& endHalfWidth, double& startHaunch,
                  double& endHaunch, std::int32_t& startAxis, std::int32_t& endAxis, std::int32_t joinMode) {
    // Every row of the beam table may be a segment.
    const engineering::BeamSpanRun run =
        engineering::FindBeamSpanRun(segment, joinMode, decltype(model::Model.BeamTable)::Upper);
    firstSegment = run.First;
    lastSegment = run.Last;
    axisLength = run.Length;
    clearLength = run.Clear;
    startHalfWidth = run.StartSupportSize;
    endHalfWidth = run.EndSupportSize;
    startHaunch = run.StartHaunchMark;
    endHaunch = run.EndHaunchMark;
    startAxis = run.StartAxis;
    endAxis = run.EndAxis;
    // Both shared slots are overwritten on each call, so copy out whatever must be kept from them
    // beforehand.
    model::WorkBuffers.Beam[0] = run.LastRecord;
    model::WorkBuffers.Beam[1] = run.NeighbourRecord;
}

}  // namespace virmon
