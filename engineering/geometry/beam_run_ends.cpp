#include "engineering/geometry/beam_run_ends.h"

#include <utility>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace engineering {

namespace {

using B = model::BeamRecord;

constexpr int MaxSteps = 100;
constexpr double PlanStep = 0.01;  // m

const model::BeamEntry& Row(std::int32_t k) { return model::Model.BeamTable[k]; }

// The coordinate of a segment's crossing with `crossAxis` along the run: x
// for a run on an axis of the second family (ids above 2000), else y.
double Along(bool alongX, const model::BeamEntry& e, std::int32_t crossAxis) {
    return alongX ? common::AxisCrossX(e.LineAxis, crossAxis) : common::AxisCrossY(e.LineAxis, crossAxis);
}

}  // namespace

BeamRunEnds FindBeamRunEnds(std::int32_t beam, std::int32_t lastRecord, const BeamRunEndsRules& rules, B& walk,
                            B& neighbour) {
    BeamRunEnds ends;
    ends.First = ends.Last = beam;
    const auto inTable = [&](std::int32_t k) { return k >= 1 && k <= lastRecord && model::Model.BeamTable.InRange(k); };
    if (!inTable(beam)) return ends;
    const model::BeamEntry& own = Row(beam);
    // The direction test compares a neighbour's far crossing with this
    // segment's start and end crossings.
    const bool alongX = own.LineAxis > 2000;
    const double start = Along(alongX, own, own.StartAxis), end = Along(alongX, own, own.EndAxis);
    const auto sameMember = [&](std::int32_t k) { return Row(k).Number == own.Number; };

    // The walk reads nothing but ".BEA" and writes nothing: a neighbour's
    // record read for the joint test is the record of the next step, and the
    // given segment's record, read first, serves the second walk too when the
    // first ends on it.
    std::int32_t c = beam;
    rt::Get(model::BeamFileNo, c, walk);
    for (int step = 0;; ++step) {
        ends.First = c;
        ends.StartOffset = walk.Get(B::StartSupportInner);
        const std::int32_t p = walk.Get(B::PreviousSpan);
        if (step >= MaxSteps || p < 1 || !inTable(p) || Row(p).V15 != 0) break;
        if (walk.Get(B::StartColumn) != 0 || walk.Get(B::StartNode) < 1 || !sameMember(p)) break;
        rt::Get(model::BeamFileNo, p, neighbour);
        if (neighbour.Get(B::EndNode) != walk.Get(B::StartNode)) break;
        if (rules.DirectionTest && Along(alongX, Row(p), Row(p).EndAxis) > end - PlanStep) break;
        c = p;
        walk = neighbour;
    }
    c = beam;
    if (ends.First != beam) rt::Get(model::BeamFileNo, c, walk);
    for (int step = 0;; ++step) {
        ends.Last = c;
        ends.EndOffset = walk.Get(B::EndSupportInner);
        const std::int32_t q = walk.Get(B::NextSpan);
        if (step >= MaxSteps || q < 1 || !inTable(q) || Row(q).V15 != 0) break;
        if (walk.Get(B::EndColumn) != 0 || walk.Get(B::EndNode) < 1 || !sameMember(q)) break;
        rt::Get(model::BeamFileNo, q, neighbour);
        if (neighbour.Get(B::StartNode) != walk.Get(B::EndNode)) break;
        if (rules.DirectionTest && Along(alongX, Row(q), Row(q).StartAxis) < start + PlanStep) break;
        c = q;
        walk = neighbour;
    }
    if (rules.InRecordOrder && ends.First > ends.Last) std::swap(ends.First, ends.Last);
    return ends;
}

}  // namespace engineering
