/*
 * Finds the steel, clear span, section and end columns at the two supports of a beam's run, by two
 * routes that end in the same calculation. BeamCapacity reads the records from the files and
 * updates the shared state at once. BeamCapacityInPlace works from held copies into a
 * BeamCapacityAhead, which TakeBeamCapacity later publishes to the same outputs and shared state.
 * ValuesOfRun serves both routes, so a change there reaches both results alike.
 */
#include "virmon/seismic/beam_capacity.h"

#include "engineering/capacity/span_support_steel.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "virmon/beam/beam_check_options.h"
#include "virmon/beam/beam_run_lengths.h"
#include "virmon/design/beam_line.h"

namespace virmon {

// Replaced as a whole by BeamCapacity and TakeBeamCapacity, so it describes the last beam handled;
// a caller must use it before asking for the next beam.
BeamCapacityState BeamCapacityShared;

namespace {

using B = model::BeamRecord;

constexpr std::int32_t LastBeamNumber = 30001;

// A number has to pass both the beam count and the table's own range before the table is indexed
// with it.
bool InTable(std::int32_t j) { return j >= 1 && j <= model::Model.BeamTotal && model::Model.BeamTable.InRange(j); }

// Leaves a copy of the record in the shared work buffer, so the order of reads decides what that
// buffer holds afterwards.
B ReadBeam(std::int32_t j) {
    B r;
    rt::Get(model::BeamFileNo, j, r);
    model::WorkBuffers.Beam[0] = r;
    return r;
}

}  // namespace

double BeamDepthOf(std::int32_t beamA, std::int32_t beamB) { return engineering::BeamDepthOf(beamA, beamB); }

double BeamPairJoint(std::int32_t beamA, std::int32_t beamB) { return engineering::BeamPairJoint(beamA, beamB); }

namespace {

// What follows from the run and the steel at its supports.
void ValuesOfRun(std::int32_t beam, std::int32_t first, std::int32_t last, const BeamRunLengthValues& run, const B& rf,
                 const B& rl, const engineering::SpanSupportSteel& steel, BeamCapacityValues& v, BeamCapacityState& s) {
    // The run's start comes from its first segment and its end from its last, so for a run of
    // several segments the columns can differ from those of the beam asked for.
    v.StartColumn = rf.Get(B::StartColumn);
    v.EndColumn = rl.Get(B::EndColumn);
    // A run shorter than its supports by 0.1 m or less keeps the support widths as its span.
    const double supports = static_cast<double>(rf.Get(B::StartSupportInner)) + rl.Get(B::EndSupportInner);
    // A clear length of 0.05 with support widths of 0.25 and 0.25 gives a span of 0.50, while a
    // clear length of 4.20 is kept.
    v.ClearSpan = run.Clear > 0.1 ? run.Clear : supports;
    // Element 0 is unused in these arrays; the loops start at 1 to match the numbering of the
    // steel result.
    for (int k = 1; k <= 4; ++k) s.BeamEndBarDiameters[k] = steel.EndBarDiameters[k];
    for (int k = 1; k <= 6; ++k) s.BeamEndBarAreas[k] = steel.EndBarAreas[k];
    v.BottomAtStart = steel.BottomAtStart;
    v.TopAtStart = steel.TopAtStart;
    v.BottomAtEnd = steel.BottomAtEnd;
    v.TopAtEnd = steel.TopAtEnd;

    // Sections of the ends.
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    const model::BeamEntry& ef = model::Model.BeamTable[first];
    const model::BeamEntry& el = model::Model.BeamTable[last];
    // The width is that of the beam asked for, while the depths are those of the run's end
    // segments.
    v.Width = e.Width;
    // V9 is added when V10 is positive here, and when V11 is positive at the other end: Depth 50,
    // V9 20, V10 30 and V11 0 give 70 at the start and, for a single segment, 50 at the end.
    v.DepthAtStart = static_cast<std::int16_t>(ef.Depth + (ef.V10 > 0 ? ef.V9 : 0));
    v.DepthAtEnd = static_cast<std::int16_t>(el.Depth + (el.V11 > 0 ? el.V9 : 0));
}

void GiveValues(const BeamCapacityValues& v, double& bottomAtStart, double& topAtStart, double& bottomAtEnd,
                double& topAtEnd, double& clearSpan, std::int16_t& width, std::int16_t& depthAtStart,
                std::int16_t& depthAtEnd, std::int16_t& startColumn, std::int16_t& endColumn) {
    bottomAtStart = v.BottomAtStart;
    topAtStart = v.TopAtStart;
    bottomAtEnd = v.BottomAtEnd;
    topAtEnd = v.TopAtEnd;
    clearSpan = v.ClearSpan;
    width = v.Width;
    depthAtStart = v.DepthAtStart;
    depthAtEnd = v.DepthAtEnd;
    startColumn = v.StartColumn;
    endColumn = v.EndColumn;
}

}  // namespace

void BeamCapacity(std::int32_t beam, std::int32_t barSource, double& bottomAtStart, double& topAtStart,
                  double& bottomAtEnd, double& topAtEnd, double& clearSpan, std::int16_t& width,
                  std::int16_t& depthAtStart, std::int16_t& depthAtEnd, std::int16_t& startColumn,
                  std::int16_t& endColumn) {
    // Outside the beam table: the run-time error 9 (subscript out of range) the callers' traps catch.
    if (beam < 0 || beam > LastBeamNumber) throw rt::VbError(9);
    BeamCapacityValues v;
    // Sets all outputs to zero first, so the early return for a beam outside the table leaves no
    // values of an earlier call. The range error above is thrown before any output is touched.
    GiveValues(v, bottomAtStart, topAtStart, bottomAtEnd, topAtEnd, clearSpan, width, depthAtStart, depthAtEnd,
               startColumn, endColumn);
    BeamCapacityState& s = BeamCapacityShared;
    s = BeamCapacityState{};
    // A beam outside the table leaves itself as both ends of the chain.
    BeamLine.ChainFirst = BeamLine.ChainLast = beam;
    if (!InTable(beam)) return;

    // The run, its clear span, its end columns and neighbours.
    const BeamRunLengthValues run = BeamRunLengths(beam);
    // The chain must be read after BeamRunLengths, since until then it holds just the beam itself.
    const std::int32_t first = BeamLine.ChainFirst, last = BeamLine.ChainLast;
    const B rf = ReadBeam(first);
    // A run of one beam reads its record twice over: the second read would
    // leave the buffer and the file as the first did.
    const B rl = last == first ? rf : ReadBeam(last);
    // The steel at the two supports, from the bars of the run and of its
    // neighbours; nothing since the two reads above writes ".BEA".
    const engineering::SpanSupportSteel steel =
        engineering::SupportSteelOfSpan(beam, first, last, rf, rl, barSource == 1, BeamChecks.WideNeighbourOption);
    ValuesOfRun(beam, first, last, run, rf, rl, steel, v, s);
    GiveValues(v, bottomAtStart, topAtStart, bottomAtEnd, topAtEnd, clearSpan, width, depthAtStart, depthAtEnd,
               startColumn, endColumn);
}

// Does the work of BeamCapacity without its shared writes: results go to `out`, including the bar
// areas and diameters that BeamCapacity puts in BeamCapacityShared. The caller supplies the run
// and its ends, as BeamLine's chain is not consulted here.
bool BeamCapacityInPlace(std::int32_t beam, const BeamRunLengthValues& run, std::int32_t first, std::int32_t last,
                         std::span<const std::uint8_t> heldBeams, std::span<const std::uint8_t> heldBars,
                         BeamCapacityAhead& out) {
    // Clears what an earlier beam left, so a false return cannot show an old Ready flag.
    out = BeamCapacityAhead{};
    if (beam < 1 || beam > LastBeamNumber || !InTable(beam)) return false;
    // These pointers refer to the held bytes themselves, which must therefore stay alive and
    // unchanged until the function returns.
    const B* rf = rt::HeldRecordAt<B>(heldBeams, first);
    const B* rl = rt::HeldRecordAt<B>(heldBeams, last);
    if (rf == nullptr || rl == nullptr) return false;
    engineering::SpanSupportSteel steel;
    if (!engineering::SupportSteelOfSpanInPlace(beam, first, last, *rf, *rl, BeamChecks.WideNeighbourOption, heldBeams,
                                                heldBars, steel, out.Reads))
        return false;
    ValuesOfRun(beam, first, last, run, *rf, *rl, steel, out.Values, out.Shared);
    out.ChainFirst = first;
    out.ChainLast = last;
    // Set last, after every step that can fail, so that Ready implies complete values, chain and
    // reads.
    out.Ready = true;
    return true;
}

// Does not test Ready; the caller must do so, because an unfinished result would publish zeros as
// if they were the beam's values.
void TakeBeamCapacity(const BeamCapacityAhead& ahead, double& bottomAtStart, double& topAtStart, double& bottomAtEnd,
                      double& topAtEnd, double& clearSpan, std::int16_t& width, std::int16_t& depthAtStart,
                      std::int16_t& depthAtEnd, std::int16_t& startColumn, std::int16_t& endColumn) {
    GiveValues(ahead.Values, bottomAtStart, topAtStart, bottomAtEnd, topAtEnd, clearSpan, width, depthAtStart,
               depthAtEnd, startColumn, endColumn);
    BeamCapacityShared = ahead.Shared;
    BeamLine.ChainFirst = ahead.ChainFirst;
    BeamLine.ChainLast = ahead.ChainLast;
    // The prepared result covers the designed bars, for which the corrosion is 0; without this
    // line the percentage of an earlier beam with existing bars would remain.
    model::ExistingRebar.CorrosionPercent = 0;
}

BeamCapacityBuffers BuffersLeftBy(const BeamCapacityAhead& ahead) {
    const engineering::SpanSteelReads& r = ahead.Reads;
    // When the steel search read no further beam record, the buffer would still hold the run's
    // last segment, the final one BeamCapacity reads itself. The bar entries have no such fallback
    // and pass 0 on unchanged.
    return {r.BeamLeft != 0 ? r.BeamLeft : ahead.ChainLast, r.BarsLeft0, r.BarsLeft1};
}

}  // namespace virmon
