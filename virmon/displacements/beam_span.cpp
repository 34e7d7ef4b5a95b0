#include "virmon/displacements/beam_span.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace virmon {

namespace {

using model::BeamRecord;

constexpr int MaxSteps = 100;
constexpr int ForwardWindow = 10;     // the forward walk stays below S + 10
constexpr double PositionGap = 0.01;  // m
constexpr double ClearMargin = 0.1;   // m

struct PlanPoint {
    double x = 0, y = 0;
};

const model::BeamEntry& Row(std::int32_t k) { return model::Model.BeamTable[k]; }

bool InTable(std::int32_t k) { return k >= 1 && k <= 30001; }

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

// Whether a neighbour's segment may join the run: one member with S, or the
// adjacent record in join mode 1.
bool Joins(std::int32_t neighbour, std::int32_t current, std::int32_t step, std::int32_t segment, std::int32_t joinMode) {
    return Row(neighbour).Number == Row(segment).Number || (joinMode == 1 && neighbour == current + step);
}

}  // namespace

void FindBeamSpan(std::int32_t segment, std::int32_t& firstSegment, std::int32_t& lastSegment, double& axisLength,
                  double& clearLength, double& startHalfWidth, double& endHalfWidth, double& startHaunch,
                  double& endHaunch, std::int32_t& startAxis, std::int32_t& endAxis, std::int32_t joinMode) {
    BeamRecord& buffer = model::WorkBuffers.Beam[0];
    BeamRecord& neighbour = model::WorkBuffers.Beam[1];
    axisLength = clearLength = startHaunch = endHaunch = 0;
    const PlanPoint p1 = StartPoint(segment), p2 = EndPoint(segment);
    // Segments on a Y axis (ids above 2000) run along x, the others along y.
    const bool alongX = Row(segment).LineAxis > 2000;

    // Backwards to the first segment.
    std::int32_t c = segment;
    for (int steps = 0;;) {
        rt::Get(model::BeamFileNo, c, buffer);
        axisLength += SegmentLength(c);
        if (++steps > MaxSteps) break;
        if (buffer.Get(BeamRecord::StartColumn) != 0 || buffer.Get(BeamRecord::StartNode) <= 0 || Row(c).V16 != 0)
            break;
        const std::int32_t p = buffer.Get(BeamRecord::PreviousSpan);
        if (p <= 0 || p >= c) break;
        if (buffer.Get(BeamRecord::StartCrossBeam1) > 0 && buffer.Get(BeamRecord::StartCrossBeam2) > 0 &&
            Row(p).Number != Row(segment).Number) {
            buffer.Set(BeamRecord::PreviousSpan, std::int16_t{0});
            break;
        }
        rt::Get(model::BeamFileNo, p, neighbour);
        if (Row(p).V15 != 0 || neighbour.Get(BeamRecord::EndNode) != buffer.Get(BeamRecord::StartNode)) break;
        if (!Joins(p, c, -1, segment, joinMode)) break;
        const PlanPoint q = EndPoint(p);
        if (alongX ? q.x > p2.x - PositionGap : q.y > p2.y - PositionGap) break;
        c = p;
    }
    clearLength += buffer.Get(BeamRecord::StartSupportInner);
    startHalfWidth = buffer.Get(BeamRecord::StartColumn) > 0 ? (static_cast<double>(buffer.Get(BeamRecord::StartSupportOuter)) +
                                                                buffer.Get(BeamRecord::StartSupportInner)) / 2
                                                             : 0.0;
    firstSegment = c;
    startAxis = Row(c).StartAxis;
    if (Row(c).V10 > 0) startHaunch = 1;

    // Forwards to the last segment.
    std::int32_t d = segment;
    for (int steps = 0;;) {
        rt::Get(model::BeamFileNo, d, buffer);
        if (d != segment) axisLength += SegmentLength(d);
        if (++steps > MaxSteps) break;
        if (buffer.Get(BeamRecord::EndColumn) != 0 || buffer.Get(BeamRecord::EndNode) <= 0 || Row(d).V16 != 0) break;
        std::int32_t n = buffer.Get(BeamRecord::NextSpan);
        if (n <= d || !InTable(n)) break;
        if (buffer.Get(BeamRecord::EndCrossBeam1) > 0 && buffer.Get(BeamRecord::EndCrossBeam2) > 0 &&
            Row(n).Number != Row(segment).Number)
            n = 0;
        if (n <= 0 || n - segment >= ForwardWindow) break;
        rt::Get(model::BeamFileNo, n, neighbour);
        if (Row(n).V15 != 0 || neighbour.Get(BeamRecord::StartNode) != buffer.Get(BeamRecord::EndNode)) break;
        if (!Joins(n, d, 1, segment, joinMode)) break;
        const PlanPoint q = StartPoint(n);
        if (alongX ? q.x < p1.x + PositionGap : q.y < p1.y + PositionGap) break;
        d = n;
    }
    clearLength += buffer.Get(BeamRecord::EndSupportInner);
    endHalfWidth = buffer.Get(BeamRecord::EndColumn) > 0
                       ? (static_cast<double>(buffer.Get(BeamRecord::EndSupportOuter)) + buffer.Get(BeamRecord::EndSupportInner)) / 2
                       : 0.0;
    lastSegment = d;
    endAxis = Row(d).EndAxis;
    if (Row(d).V11 > 0) endHaunch = 1;
    if (axisLength > clearLength + ClearMargin) clearLength = axisLength - clearLength;
}

}  // namespace virmon
