/*
 * Gathers the chain of beam segments around a given one by following the span links in their
 * records, first backwards, then forwards. The beam table gives axes, member numbers and marks,
 * the record file gives links, joints and support offsets, and a neighbour must pass the tests on
 * both before the walk moves to it. Both walks share the record buffers inside the result, so the
 * start values are taken before the forward walk overwrites them.
 */
#include "engineering/geometry/beam_span_run.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace engineering {

namespace {

using B = model::BeamRecord;

constexpr int MaxSteps = 100;
// Counted from the segment walked from, not from the current one: from segment 20 the run reaches
// 29 at most.
constexpr std::int32_t ForwardWindow = 10;  // the forward walk stays below segment + 10
constexpr double PlanStep = 0.01;           // m, the direction test of a neighbour
constexpr double ClearMargin = 0.1;         // m

const model::BeamEntry& Row(std::int32_t k) { return model::Model.BeamTable[k]; }

struct PlanPoint {
    double x = 0, y = 0;
};

PlanPoint StartPoint(std::int32_t k) {
    const model::BeamEntry& e = Row(k);
    return {common::AxisCrossX(e.LineAxis, e.StartAxis), common::AxisCrossY(e.LineAxis, e.StartAxis)};
}

PlanPoint EndPoint(std::int32_t k) {
    const model::BeamEntry& e = Row(k);
    return {common::AxisCrossX(e.LineAxis, e.EndAxis), common::AxisCrossY(e.LineAxis, e.EndAxis)};
}

double SegmentLength(std::int32_t k) {
    const PlanPoint a = StartPoint(k), b = EndPoint(k);
    return std::hypot(b.x - a.x, b.y - a.y);
}

// A neighbour joins the run: one member with the segment walked from, or
// the adjacent record in join mode 1.
bool Joins(std::int32_t neighbour, std::int32_t adjacent, std::int32_t segment, std::int32_t joinMode) {
    return Row(neighbour).Number == Row(segment).Number || (joinMode == 1 && neighbour == adjacent);
}

}  // namespace

BeamSpanRun FindBeamSpanRun(std::int32_t segment, std::int32_t joinMode, std::int32_t lastRecord) {
    BeamSpanRun run;
    run.First = run.Last = segment;
    const auto inTable = [&](std::int32_t k) { return k >= 1 && k <= lastRecord && model::Model.BeamTable.InRange(k); };
    if (!inTable(segment)) return run;
    B& walk = run.LastRecord;
    B& neighbour = run.NeighbourRecord;
    const PlanPoint p1 = StartPoint(segment), p2 = EndPoint(segment);
    // Segments on an axis of the second family (ids above 2000) run along x,
    // the others along y.
    const bool alongX = Row(segment).LineAxis > 2000;

    // Backwards to the first segment.
    std::int32_t c = segment;
    for (int steps = 0;;) {
        // Each pass reads the record of c again, so at every break walk belongs to c, and the
        // lines after the loop rely on that.
        rt::Get(model::BeamFileNo, c, walk);
        run.Length += SegmentLength(c);
        if (++steps > MaxSteps) break;
        if (walk.Get(B::StartColumn) != 0 || walk.Get(B::StartNode) <= 0 || Row(c).V16 != 0) break;
        const std::int32_t p = walk.Get(B::PreviousSpan);
        if (p <= 0 || !inTable(p)) break;
        // At a joint between two side beams only the same member goes on; join mode 1 does not
        // carry the run across it.
        if (walk.Get(B::StartCrossBeam1) > 0 && walk.Get(B::StartCrossBeam2) > 0 && Row(p).Number != Row(segment).Number)
            break;
        rt::Get(model::BeamFileNo, p, neighbour);
        // Record numbers must fall strictly, so circular links cannot count a segment twice.
        if (Row(p).V15 != 0 || neighbour.Get(B::EndNode) != walk.Get(B::StartNode) || p >= c) break;
        if (!Joins(p, c - 1, segment, joinMode)) break;
        const PlanPoint q = EndPoint(p);
        // For a segment from x = 4 to x = 9, a neighbour ending at 4 passes, being short of 8.99,
        // while one ending at 9 is refused.
        if (alongX ? q.x > p2.x - PlanStep : q.y > p2.y - PlanStep) break;
        c = p;
    }
    run.Clear = walk.Get(B::StartSupportInner);
    // A negative column number also stops the walk, but leaves the size at 0.
    if (walk.Get(B::StartColumn) > 0)
        run.StartSupportSize =
            (static_cast<double>(walk.Get(B::StartSupportOuter)) + walk.Get(B::StartSupportInner)) / 2;
    run.First = c;
    run.StartAxis = Row(c).StartAxis;
    if (Row(c).V10 > 0) run.StartHaunchMark = 1;

    // Forwards to the last segment.
    std::int32_t d = segment;
    for (int steps = 0;;) {
        rt::Get(model::BeamFileNo, d, walk);
        // The backward walk has already added the given segment's length.
        if (d != segment) run.Length += SegmentLength(d);
        if (++steps > MaxSteps) break;
        if (walk.Get(B::EndColumn) != 0 || walk.Get(B::EndNode) <= 0 || Row(d).V16 != 0) break;
        std::int32_t n = walk.Get(B::NextSpan);
        if (n > 0 && !inTable(n)) break;
        if (n > 0 && walk.Get(B::EndCrossBeam1) > 0 && walk.Get(B::EndCrossBeam2) > 0 &&
            Row(n).Number != Row(segment).Number)
            n = 0;
        if (n <= 0 || n - segment >= ForwardWindow) break;
        rt::Get(model::BeamFileNo, n, neighbour);
        if (Row(n).V15 != 0 || neighbour.Get(B::StartNode) != walk.Get(B::EndNode) || n <= d) break;
        if (!Joins(n, d + 1, segment, joinMode)) break;
        const PlanPoint q = StartPoint(n);
        if (alongX ? q.x < p1.x + PlanStep : q.y < p1.y + PlanStep) break;
        d = n;
    }
    run.Clear += walk.Get(B::EndSupportInner);
    if (walk.Get(B::EndColumn) > 0)
        run.EndSupportSize = (static_cast<double>(walk.Get(B::EndSupportOuter)) + walk.Get(B::EndSupportInner)) / 2;
    run.Last = d;
    run.EndAxis = Row(d).EndAxis;
    if (Row(d).V11 > 0) run.EndHaunchMark = 1;
    // Up to here Clear is the sum of the two inner offsets. With 0.25 + 0.25 and a length of 6, it
    // becomes 5.5; with a length of 0.55, not above 0.6, it stays 0.5.
    if (run.Length > run.Clear + ClearMargin) run.Clear = run.Length - run.Clear;
    return run;
}

}  // namespace engineering
