#include "virmon/seismic/beam_capacity.h"

#include "engineering/capacity/span_support_steel.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_check_options.h"
#include "virmon/beam/beam_run_lengths.h"
#include "virmon/design/beam_line.h"

namespace virmon {

BeamCapacityState BeamCapacityShared;

namespace {

using B = model::BeamRecord;

constexpr std::int32_t LastBeamNumber = 30001;

bool InTable(std::int32_t j) { return j >= 1 && j <= model::Model.BeamTotal && model::Model.BeamTable.InRange(j); }

B ReadBeam(std::int32_t j) {
    B r;
    rt::Get(model::BeamFileNo, j, r);
    model::WorkBuffers.Beam[0] = r;
    return r;
}

}  // namespace

double BeamDepthOf(std::int32_t beamA, std::int32_t beamB) { return engineering::BeamDepthOf(beamA, beamB); }

double BeamPairJoint(std::int32_t beamA, std::int32_t beamB) { return engineering::BeamPairJoint(beamA, beamB); }

void BeamCapacity(std::int32_t beam, std::int32_t barSource, double& bottomAtStart, double& topAtStart,
                  double& bottomAtEnd, double& topAtEnd, double& clearSpan, std::int16_t& width,
                  std::int16_t& depthAtStart, std::int16_t& depthAtEnd, std::int16_t& startColumn,
                  std::int16_t& endColumn) {
    // Outside the beam table: the run-time error 9 (subscript out of range) the callers' traps catch.
    if (beam < 0 || beam > LastBeamNumber) throw rt::VbError(9);
    bottomAtStart = topAtStart = bottomAtEnd = topAtEnd = clearSpan = 0;
    width = depthAtStart = depthAtEnd = startColumn = endColumn = 0;
    BeamCapacityState& s = BeamCapacityShared;
    s = BeamCapacityState{};
    BeamLine.ChainFirst = BeamLine.ChainLast = beam;
    if (!InTable(beam)) return;

    // The run, its clear span, its end columns and neighbours.
    const BeamRunLengthValues run = BeamRunLengths(beam);
    const std::int32_t first = BeamLine.ChainFirst, last = BeamLine.ChainLast;
    const B rf = ReadBeam(first);
    // A run of one beam reads its record twice over: the second read would
    // leave the buffer and the file as the first did.
    const B rl = last == first ? rf : ReadBeam(last);
    startColumn = rf.Get(B::StartColumn);
    endColumn = rl.Get(B::EndColumn);
    // A run shorter than its supports by 0.1 m or less keeps the support widths as its span.
    const double supports = static_cast<double>(rf.Get(B::StartSupportInner)) + rl.Get(B::EndSupportInner);
    clearSpan = run.Clear > 0.1 ? run.Clear : supports;
    // The steel at the two supports, from the bars of the run and of its
    // neighbours; nothing since the two reads above writes ".BEA".
    const engineering::SpanSupportSteel steel =
        engineering::SupportSteelOfSpan(beam, first, last, rf, rl, barSource == 1, BeamChecks.WideNeighbourOption);
    for (int k = 1; k <= 4; ++k) s.BeamEndBarDiameters[k] = steel.EndBarDiameters[k];
    for (int k = 1; k <= 6; ++k) s.BeamEndBarAreas[k] = steel.EndBarAreas[k];
    bottomAtStart = steel.BottomAtStart;
    topAtStart = steel.TopAtStart;
    bottomAtEnd = steel.BottomAtEnd;
    topAtEnd = steel.TopAtEnd;

    // Sections of the ends.
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    const model::BeamEntry& ef = model::Model.BeamTable[first];
    const model::BeamEntry& el = model::Model.BeamTable[last];
    width = e.Width;
    depthAtStart = static_cast<std::int16_t>(ef.Depth + (ef.V10 > 0 ? ef.V9 : 0));
    depthAtEnd = static_cast<std::int16_t>(el.Depth + (el.V11 > 0 ? el.V9 : 0));
}

}  // namespace virmon
