#include "virmon/beam/beam_run_lengths.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "virmon/beam/beam_check_options.h"
#include "virmon/beam/beam_records.h"
#include "virmon/design/beam_line.h"

namespace virmon {

namespace {

using B = model::BeamRecord;

bool InTable(std::int32_t j) { return j >= 1 && j <= model::Model.BeamTotal && model::Model.BeamTable.InRange(j); }

// A run worked out while a KeptBeamRunLengths scope lives.
struct KeptRun {
    bool Kept = false;
    BeamRunLengthValues Values;
    std::int32_t ChainFirst = 0, ChainLast = 0;
};

// The runs of the scope living on this thread, by beam, and the held copy
// of the beam records it was given.
struct KeptScope {
    std::vector<KeptRun> Runs;
    std::span<const std::uint8_t> HeldBeams;
};

// The scope living on this thread; null when none.
thread_local KeptScope* Kept = nullptr;

// Beam record t: in place in the held copy of the scope where it holds it
// whole (the scope's pass writes no beam record), else read into `into`.
const B& RecordOf(std::int32_t t, B& into) {
    if (Kept)
        if (const B* r = rt::HeldRecordAt<B>(Kept->HeldBeams, t)) return *r;
    rt::Get(model::BeamFileNo, t, into);
    return into;
}

// The records of the runs of BeamRunLengths: RecordOf's.
struct ReadRecords {
    const B* Of(std::int32_t t, B& into) { return &RecordOf(t, into); }
};

// The records in place in a held copy, touching nothing else; a record the
// copy lacks ends the work (Missing).
struct HeldRecords {
    std::span<const std::uint8_t> held;
    bool Missing = false;
    const B* Of(std::int32_t t, B&) {
        const B* r = rt::HeldRecordAt<B>(held, t);
        if (r == nullptr) Missing = true;
        return r;
    }
};

// One step of the walk from span t towards its start (forward false) or its
// end; the next span, or 0 when the run ends at t (or a record is missing).
template <class Records>
std::int32_t NextSpan(Records& records, std::int32_t beam, std::int32_t t, const B& r, bool forward) {
    const std::int32_t n = r.Get(forward ? B::NextSpan : B::PreviousSpan);
    const std::int16_t joint = r.Get(forward ? B::EndNode : B::StartNode);
    if (n < 1 || !InTable(n)) return 0;
    if (model::Model.BeamTable[n].V15 != 0) return 0;
    if (r.Get(forward ? B::EndColumn : B::StartColumn) != 0 || joint < 1) return 0;
    B read;
    const B* next = records.Of(n, read);
    if (next == nullptr || next->Get(forward ? B::StartNode : B::EndNode) != joint) return 0;
    if (model::Model.BeamTable[n].Number != model::Model.BeamTable[beam].Number) return 0;
    if (n != (forward ? t + 1 : t - 1)) return 0;
    return n;
}

BeamRunLengthValues WorkOutRun(std::int32_t beam);
template <class Records>
BeamRunLengthValues RunOf(Records& records, std::int32_t beam, std::int32_t& chainFirst, std::int32_t& chainLast);

}  // namespace

KeptBeamRunLengths::KeptBeamRunLengths(std::span<const std::uint8_t> heldBeams) : owns_(Kept == nullptr) {
    if (owns_) Kept = new KeptScope{{}, heldBeams};
}

KeptBeamRunLengths::~KeptBeamRunLengths() {
    if (!owns_) return;
    delete Kept;
    Kept = nullptr;
}

BeamRunLengthValues BeamRunLengths(std::int32_t beam) {
    if (beam == 0 || !InTable(beam) || !Kept) return WorkOutRun(beam);
    std::vector<KeptRun>& runs = Kept->Runs;
    const auto at = static_cast<std::size_t>(beam);
    if (at >= runs.size()) runs.resize(at + 1);
    KeptRun& run = runs[at];
    if (run.Kept) {
        BeamLine.ChainFirst = run.ChainFirst;
        BeamLine.ChainLast = run.ChainLast;
        return run.Values;
    }
    run.Values = WorkOutRun(beam);
    run.ChainFirst = BeamLine.ChainFirst;
    run.ChainLast = BeamLine.ChainLast;
    run.Kept = true;
    return run.Values;
}

namespace {

BeamRunLengthValues WorkOutRun(std::int32_t beam) {
    if (beam == 0 || !InTable(beam)) return {};
    ReadRecords records;
    return RunOf(records, beam, BeamLine.ChainFirst, BeamLine.ChainLast);
}

// The run of a beam in the table, its first and last span left in chainFirst and chainLast.
template <class Records>
BeamRunLengthValues RunOf(Records& records, std::int32_t beam, std::int32_t& chainFirst, std::int32_t& chainLast) {
    BeamRunLengthValues v;
    chainFirst = chainLast = beam;
    // Where the records are read (kept between calls: each read fills it whole).
    thread_local B read;
    const B* first = nullptr;
    for (std::int32_t t = beam; t != 0;) {
        first = records.Of(t, read);
        if (first == nullptr) return v;
        chainFirst = t;
        t = NextSpan(records, beam, t, *first, false);
    }
    v.StartHalf = (static_cast<double>(first->Get(B::StartSupportOuter)) + first->Get(B::StartSupportInner)) / 2;
    v.Clear = -static_cast<double>(first->Get(B::StartSupportInner));
    const B* last = nullptr;
    for (std::int32_t w = beam; w != 0;) {
        last = records.Of(w, read);
        if (last == nullptr) return v;
        chainLast = w;
        w = NextSpan(records, beam, w, *last, true);
    }
    v.EndHalf = (static_cast<double>(last->Get(B::EndSupportOuter)) + last->Get(B::EndSupportInner)) / 2;
    v.Clear -= last->Get(B::EndSupportInner);
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    const std::int16_t s = model::Model.BeamTable[chainFirst].StartAxis;
    const std::int16_t f = model::Model.BeamTable[chainLast].EndAxis;
    const common::AxisPoint ps = common::AxisCrossing(e.LineAxis, s), pf = common::AxisCrossing(e.LineAxis, f);
    const double axis = std::hypot(pf.x - ps.x, pf.y - ps.y);
    v.Clear += axis;
    v.Total = v.EndHalf + v.StartHalf + v.Clear;
    if (v.Total == 0) v.Total = 0.1;
    return v;
}

}  // namespace

bool BeamRunLengthsInPlace(std::int32_t beam, std::span<const std::uint8_t> heldBeams, BeamRunLengthValues& values,
                           std::int32_t& chainFirst, std::int32_t& chainLast) {
    values = {};
    chainFirst = chainLast = beam;
    if (beam == 0 || !InTable(beam)) return false;
    HeldRecords records{heldBeams};
    values = RunOf(records, beam, chainFirst, chainLast);
    return !records.Missing;
}

void SupportBarLengths(std::int32_t beam, double& leftLength, double& rightLength) {
    SupportBarLengths(beam, BeamRecordOf(beam), nullptr, nullptr, leftLength, rightLength);
}

namespace {

// The lengths of SupportBarLengths from the beam's record `own`: run(t) the
// run of beam t, beyond(a, forward) the span the record of span a names
// after it (forward) or before it; the kept neighbours left in previousSpan
// and nextSpan (0 none).
template <class Run, class Beyond>
void LengthsOf(std::int32_t beam, const B& own, Run&& run, Beyond&& beyond, double& leftLength, double& rightLength,
               std::int32_t& previousSpan, std::int32_t& nextSpan) {
    const model::ProjectModel& m = model::Model;
    std::int32_t a = own.Get(B::PreviousSpan), b = own.Get(B::NextSpan);
    // A wall panel, or a slab strip beside an ordinary beam, is no neighbour.
    auto keep = [&](std::int32_t& n) {
        if (n <= 0) return;
        if (!InTable(n) || m.BeamTable[n].V15 != 0) n = 0;
        else if (static_cast<double>(m.BeamCount - beam) * (m.BeamCount - n) < 0) n = 0;
    };
    keep(a);
    keep(b);
    previousSpan = std::max(a, 0);
    nextSpan = std::max(b, 0);
    const double k = BeamChecks.NeighbourSpanDivisor;
    const BeamRunLengthValues r0 = run(beam);
    const BeamRunLengthValues ra = a > 0 ? run(a) : BeamRunLengthValues{};
    const BeamRunLengthValues rb = b > 0 ? run(b) : BeamRunLengthValues{};
    const double L1 = (ra.Clear / k + r0.Total + rb.Clear / k + ra.EndHalf + rb.StartHalf) * 100 + 200;
    double L2 = 0, L3 = 0;
    if (a >= 1) {
        const std::int32_t aa = beyond(a, false);
        const BeamRunLengthValues raa = aa > 0 && InTable(aa) ? run(aa) : BeamRunLengthValues{};
        L2 = (raa.Clear / k + ra.Total + r0.Clear / k + raa.EndHalf + r0.StartHalf) * 100 + 200;
    }
    if (b >= 1) {
        const std::int32_t bb = beyond(b, true);
        const BeamRunLengthValues rbb = bb > 0 && InTable(bb) ? run(bb) : BeamRunLengthValues{};
        L3 = (rbb.Clear / k + rb.Total + r0.Clear / k + rbb.StartHalf + r0.EndHalf) * 100 + 200;
    }
    leftLength = L1 < L2 ? L2 : L1;
    rightLength = L1 < L3 ? L3 : L1;
}

}  // namespace

void SupportBarLengths(std::int32_t beam, const B& own, const B* previous, const B* next, double& leftLength,
                       double& rightLength) {
    std::int32_t a = 0, b = 0;
    LengthsOf(
        beam, own, [](std::int32_t t) { return BeamRunLengths(t); },
        [&](std::int32_t n, bool forward) {
            if (forward) return next ? next->Get(B::NextSpan) : BeamRecordOf(n).Get(B::NextSpan);
            return previous ? previous->Get(B::PreviousSpan) : BeamRecordOf(n).Get(B::PreviousSpan);
        },
        leftLength, rightLength, a, b);
}

bool SupportBarLengthsInPlace(std::int32_t beam, std::span<const std::uint8_t> heldBeams, double& leftLength,
                              double& rightLength, std::int32_t& previousSpan, std::int32_t& nextSpan) {
    leftLength = rightLength = 0;
    previousSpan = nextSpan = 0;
    const B* own = rt::HeldRecordAt<B>(heldBeams, beam);
    if (own == nullptr || !InTable(beam)) return false;
    bool whole = true;
    LengthsOf(
        beam, *own,
        [&](std::int32_t t) {
            BeamRunLengthValues v;
            std::int32_t first = 0, last = 0;
            if (!BeamRunLengthsInPlace(t, heldBeams, v, first, last)) whole = false;
            return v;
        },
        [&](std::int32_t n, bool forward) -> std::int32_t {
            const B* r = rt::HeldRecordAt<B>(heldBeams, n);
            if (r == nullptr) {
                whole = false;
                return 0;
            }
            return r->Get(forward ? B::NextSpan : B::PreviousSpan);
        },
        leftLength, rightLength, previousSpan, nextSpan);
    return whole;
}

}  // namespace virmon
