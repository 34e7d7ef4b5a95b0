/*
 * Walks the line of beams running through a given beam and turns the result into spans, end forces
 * and chain limits for the design code. Both public span functions go through Walk, which also
 * leaves the first and last beam of the chain in the line state in work. ChainDiscontinuity takes
 * no beam and reads that state, so it answers for the latest walk on the same state. A walk for
 * another beam in between changes its answer.
 */
#include "virmon/design/beam_line.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "engineering/geometry/beam_run_span.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace virmon {

BeamLineState BeamLine;
// Set by InWork to a thread's own line state for the time of one design and null otherwise, so
// that designs made side by side do not overwrite each other's chain.
thread_local BeamLineState* BeamLineOfThread = nullptr;

namespace {

using model::BeamRebarRecord;
using model::BeamRecord;

struct Point {
    double x = 0, y = 0;
};

Point Cross(std::int32_t a, std::int32_t b) { return {common::AxisCrossX(a, b), common::AxisCrossY(a, b)}; }

double Distance(Point p, Point q) { return std::hypot(q.x - p.x, q.y - p.y); }

const model::BeamEntry& Entry(std::int32_t j) { return model::Model.BeamTable[j]; }

// The line through `beam`, left in BeamLine. The walk may reach every row
// of the beam table: the slab strips after the beams are lines too.
engineering::BeamRunSpan Walk(std::int32_t beam, std::int32_t mode, const engineering::BeamRunSpanRules& rules) {
    // The walk reads each record into these before it reads them, so they
    // are made once a thread (a design run walks every beam).
    thread_local BeamRecord walk, neighbour;
    thread_local BeamRebarRecord bars;
    const engineering::BeamRunSpan run = engineering::WalkBeamRunSpan(
        beam, decltype(model::Model.BeamTable)::Upper, mode, rules, walk, neighbour, bars);
    BeamLineState& line = BeamLineInWork();
    line.ChainFirst = run.First;
    line.ChainLast = run.Last;
    line.SpanMaxBeam = run.LargestSegment;
    return run;
}

}  // namespace

void BeamSpanDesign(BeamLineValues& v, std::int32_t beam, std::int32_t mode) {
    const engineering::BeamRunSpan run = Walk(beam, mode, engineering::ViewerBeamRunSpanRules);
    // Clears whatever an earlier beam left in v before the run's values are copied in.
    v = BeamLineValues{};
    v.Mmax = run.Largest;
    v.L = run.Span;
    v.Lc = run.ClearSpan;
    v.x0 = run.LargestAt;
    v.Vg1 = run.StartDeadShear;
    v.Vg2 = run.EndDeadShear;
    v.Vq1 = run.StartLiveShear;
    v.Vq2 = run.EndLiveShear;
    v.M1 = run.StartMoment;
    v.M2 = run.EndMoment;
    v.VE1 = run.StartSeismicShear;
    v.VE2 = run.EndSeismicShear;
    v.Ms1 = run.StartFaceMoment;
    v.Ms2 = run.EndFaceMoment;
    v.a1 = run.StartHalfSupport;
    v.a2 = run.EndHalfSupport;
}

BeamChainSpan BeamChainSpanOf(std::int32_t beam) {
    engineering::BeamRunSpanRules rules = engineering::ViewerBeamRunSpanRules;
    // Raised on a local copy, so the shared viewer rules keep their own join limit for
    // BeamSpanDesign.
    rules.MaxJoins = 100;
    const engineering::BeamRunSpan run = Walk(beam, 0, rules);
    BeamChainSpan c;
    c.First = run.First;
    c.Last = run.Last;
    // Takes the chain as consecutive rows of the beam table and adds up the distances between
    // their axis crossings.
    for (std::int32_t j = c.First; j <= c.Last; ++j) {
        const model::BeamEntry& e = Entry(j);
        c.AxisLength += Distance(Cross(e.LineAxis, e.StartAxis), Cross(e.LineAxis, e.EndAxis));
    }
    BeamRecord first, last;
    rt::Get(model::BeamFileNo, c.First, first);
    rt::Get(model::BeamFileNo, c.Last, last);
    // Only the outer supports are deducted: axis lengths of 6 and 5 with insets of 0.25 and 0.20
    // leave 10.55. Supports between joined beams stay in the clear span.
    c.ClearSpan = c.AxisLength - first.Get(BeamRecord::StartSupportInner) - last.Get(BeamRecord::EndSupportInner);
    return c;
}

// Returns 1 when the chain's two end beams differ in slope by more than 10 or either has a face
// offset, else 0. Beams between them are not looked at.
std::int32_t ChainDiscontinuity() {
    const std::int32_t a = BeamLineInWork().ChainFirst, b = BeamLineInWork().ChainLast;
    // The state may hold no usable chain, and its numbers index the beam table below.
    if (!model::Model.BeamTable.InRange(a) || !model::Model.BeamTable.InRange(b)) return 0;
    std::int32_t result = 0;
    if (a != b) {
        auto slope = [](std::int32_t j) {
            const model::BeamEntry& e = Entry(j);
            double len = Distance(Cross(e.LineAxis, e.StartAxis), Cross(e.LineAxis, e.EndAxis));
            // Coinciding axis crossings would divide by zero; the slope is then the plain level
            // difference.
            if (len == 0) len = 1;
            return (static_cast<double>(e.StartLevel) - e.EndLevel) / len;
        };
        if (std::abs(slope(a) - slope(b)) > 10) result = 1;
    }
    // Applies to a single beam too, where a equals b and the slope test is skipped.
    if (Entry(a).FaceOffset != 0 || Entry(b).FaceOffset != 0) result = 1;
    return result;
}

}  // namespace virmon
