/*
 * Finds the table rows that form one beam line by giving the shared walkers the printer's rules
 * and the work records they read into. One function returns its answer through its arguments, the
 * other also leaves the first and last row in BeamRun for later callers. Both hand over Beam[1]
 * and Beam[2], so nothing kept there should be expected to survive a call.
 */
#include "dralip/chapters/member_checks/beam_run.h"

#include "engineering/geometry/beam_run_ends.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::member_checks {

BeamRunState BeamRun;

namespace {

// Rows count from 1, and the second test stops a total larger than the table from being used as an
// index.
bool InTable(std::int32_t j) { return j >= 1 && j <= model::Model.BeamTotal && model::Model.BeamTable.InRange(j); }

}  // namespace

void BeamRunEnds(std::int32_t beam, std::int32_t& first, std::int32_t& last, double& startOffset, double& endOffset) {
    first = last = beam;
    startOffset = endOffset = 0;
    if (!InTable(beam)) return;
    const engineering::BeamRunEnds run = engineering::FindBeamRunEnds(
        beam, model::Model.BeamTotal, engineering::PrinterBeamRunEndsRules, model::WorkBuffers.Beam[1], model::WorkBuffers.Beam[2]);
    rt::Get(model::BeamFileNo, beam, model::WorkBuffers.Beam[0]);
    first = run.First;
    last = run.Last;
    startOffset = run.StartOffset;
    endOffset = run.EndOffset;
}

engineering::BeamRunSpan BeamRunSpan(std::int32_t beam, std::int32_t mode) {
    // Set before the table test, so BeamRun does not keep the run of an earlier beam when this row
    // is rejected.
    BeamRun.RunFirstBeam = BeamRun.RunLastBeam = beam;
    if (!InTable(beam)) {
        engineering::BeamRunSpan none;
        none.Largest = engineering::PrinterBeamRunSpanRules.LeastLargest;
        return none;
    }
    const engineering::BeamRunSpan run =
        engineering::WalkBeamRunSpan(beam, model::Model.BeamTotal, mode, engineering::PrinterBeamRunSpanRules,
                                     model::WorkBuffers.Beam[1], model::WorkBuffers.Beam[2], model::WorkBuffers.BeamRebar[1]);
    BeamRun.RunFirstBeam = run.First;
    BeamRun.RunLastBeam = run.Last;
    return run;
}

}  // namespace dralip::member_checks
