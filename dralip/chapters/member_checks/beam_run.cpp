#include "dralip/chapters/member_checks/beam_run.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/helpers/axis_geometry.h"
#include "engineering/geometry/beam_run_ends.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::member_checks {

BeamRunState BeamRun;

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

// A chain of linked segments ends after so many steps, so that records
// pointing back at each other cannot hold a walk.
constexpr int MaxSteps = 100;
// Jump of the dead-load shear (t) across a joint that ends a run at a
// segment of another member.
constexpr double ShearJump = 0.1;
// Load cases of the per-case arrays: dead, live, and the earthquake cases.
constexpr int DeadCase = 1, LiveCase = 2, FirstSeismicCase = 9, LastSeismicCase = 16;

bool InTable(std::int32_t j) { return j >= 1 && j <= model::Model.BeamTotal && model::Model.BeamTable.InRange(j); }
const model::BeamEntry& Entry(std::int32_t j) { return model::Model.BeamTable[j]; }
bool WallLine(std::int32_t j) { return InTable(j) && Entry(j).V15 != 0; }
bool SameMember(std::int32_t j, std::int32_t beam) { return InTable(j) && Entry(j).Number == Entry(beam).Number; }

const B& ReadInto(std::int32_t j, int buffer) {
    B& r = model::WorkBuffers.Beam[buffer];
    rt::Get(model::BeamFileNo, j, r);
    return r;
}

const K& ReadBars(std::int32_t j) {
    K& r = model::WorkBuffers.BeamRebar[1];
    rt::Get(model::BeamRebarFileNo, j, r);
    return r;
}

struct Point {
    double x = 0, y = 0;
};

Point Crossing(std::int32_t lineAxis, std::int32_t axis) {
    return {common::AxisCrossX(lineAxis, axis), common::AxisCrossY(lineAxis, axis)};
}

// The point `distance` (m) along segment j from its start crossing.
Point AlongSegment(std::int32_t j, double distance) {
    const model::BeamEntry& e = Entry(j);
    const Point s = Crossing(e.LineAxis, e.StartAxis), f = Crossing(e.LineAxis, e.EndAxis);
    const double length = std::hypot(f.x - s.x, f.y - s.y);
    if (length <= 0) return s;
    return {s.x + (f.x - s.x) / length * distance, s.y + (f.y - s.y) / length * distance};
}

double LargestSeismicShear(const B& r, model::CaseArray field) {
    double largest = 0;
    for (int c = FirstSeismicCase; c <= LastSeismicCase; ++c) largest = std::max(largest, std::fabs(static_cast<double>(r.Get(field, c))));
    return largest;
}

bool ModeContinues(std::int32_t mode, std::int32_t next, std::int32_t beam) {
    return mode == 1 || (mode == 0 && SameMember(next, beam));
}

}  // namespace

void BeamRunEnds(std::int32_t beam, std::int32_t& first, std::int32_t& last, double& startOffset, double& endOffset) {
    first = last = beam;
    startOffset = endOffset = 0;
    if (!InTable(beam)) return;
    const engineering::BeamRunEnds run = engineering::FindBeamRunEnds(
        beam, model::Model.BeamTotal, engineering::PrinterBeamRunEndsRules, model::WorkBuffers.Beam[1], model::WorkBuffers.Beam[2]);
    ReadInto(beam, 0);
    first = run.First;
    last = run.Last;
    startOffset = run.StartOffset;
    endOffset = run.EndOffset;
}

BeamRunSpanValues BeamRunSpan(std::int32_t beam, std::int32_t mode) {
    BeamRunSpanValues v;
    BeamRun.RunFirstBeam = BeamRun.RunLastBeam = beam;
    if (!InTable(beam)) return v;
    const model::BeamEntry& own = Entry(beam);
    Point largestAt = Crossing(own.LineAxis, own.StartAxis);
    double clear = 0;
    const auto noteLargest = [&](std::int32_t c, const B& rc) {
        if (rc.Get(B::SpanMoment) > v.LargestValue) {
            v.LargestValue = rc.Get(B::SpanMoment);
            largestAt = AlongSegment(c, rc.Get(B::SpanMomentPosition));
        }
    };

    // Towards the start.
    std::int32_t c = beam;
    for (int step = 0;; ++step) {
        const B& rc = ReadInto(c, 1);
        ReadBars(c);
        noteLargest(c, rc);
        BeamRun.RunFirstBeam = c;
        std::int32_t p = rc.Get(B::PreviousSpan);
        if (!InTable(p)) p = 0;
        if (rc.Get(B::StartColumn) == 0 && rc.Get(B::StartNode) > 0 && p > 0 && rc.Get(B::StartCrossBeam1) > 0 &&
            rc.Get(B::StartCrossBeam2) > 0) {
            const B& rp = ReadInto(p, 2);
            if (rc.Get(B::LeftShear, DeadCase) - rp.Get(B::RightShear, DeadCase) > ShearJump && !SameMember(p, beam)) p = 0;
        }
        if (rc.Get(B::PanelRecord) > 0) p = 0;
        if (step >= MaxSteps || WallLine(p) || rc.Get(B::StartColumn) != 0 || rc.Get(B::StartNode) < 1 || p < 1) break;
        const B& rp = ReadInto(p, 2);
        if (rp.Get(B::EndNode) != rc.Get(B::StartNode)) break;
        if (p == c - 1 && ModeContinues(mode, p, beam)) c = p;
        else break;
    }
    const std::int32_t firstSegment = c;
    {
        const B F = ReadInto(firstSegment, 1);
        v.StartHalfSupport = (static_cast<double>(F.Get(B::StartSupportOuter)) + F.Get(B::StartSupportInner)) / 2;
        clear -= F.Get(B::StartSupportInner);
        v.StartShearG = F.Get(B::LeftShear, DeadCase);
        v.StartShearQ = F.Get(B::LeftShear, LiveCase);
        v.StartMomentGQ = static_cast<double>(F.Get(B::LeftMoment, DeadCase)) + F.Get(B::LeftMoment, LiveCase);
        v.StartSeismicShear = LargestSeismicShear(F, B::LeftShear);
        const K& bars = ReadBars(firstSegment);
        v.StartFaceMoment = std::fabs(static_cast<double>(bars.Get(K::MaxMomentTopLeft))) - bars.Get(K::CorrectedMomentTopLeft);
    }

    // Towards the end.
    c = beam;
    for (int step = 0;; ++step) {
        const B& rc = ReadInto(c, 1);
        const K& kc = ReadBars(c);
        noteLargest(c, rc);
        if (rc.Get(B::StartColumn) == 0 && c > firstSegment && std::fabs(kc.Get(K::MaxMomentBottomLeft)) > v.LargestValue)
            v.LargestValue = std::fabs(kc.Get(K::MaxMomentBottomLeft));
        BeamRun.RunLastBeam = c;
        std::int32_t q = rc.Get(B::NextSpan);
        if (!InTable(q)) q = 0;
        if (rc.Get(B::EndColumn) == 0 && rc.Get(B::EndNode) > 0 && q > 0 && rc.Get(B::EndCrossBeam1) > 0 &&
            rc.Get(B::EndCrossBeam2) > 0) {
            const B& rq = ReadInto(q, 2);
            if (rq.Get(B::LeftShear, DeadCase) - rc.Get(B::RightShear, DeadCase) > ShearJump && !SameMember(q, beam)) q = 0;
        }
        if (rc.Get(B::PanelRecord) > 0) q = 0;
        if (step >= MaxSteps || WallLine(q) || rc.Get(B::EndColumn) != 0 || rc.Get(B::EndNode) < 1 || q < 1) break;
        const B& rq = ReadInto(q, 2);
        if (std::fabs(kc.Get(K::MaxMomentBottomRight)) > v.LargestValue) v.LargestValue = std::fabs(kc.Get(K::MaxMomentBottomRight));
        if (rq.Get(B::StartNode) != rc.Get(B::EndNode)) break;
        if (q == c + 1 && ModeContinues(mode, q, beam)) c = q;
        else break;
    }
    const std::int32_t lastSegment = c;
    {
        const B E = ReadInto(lastSegment, 1);
        v.EndHalfSupport = (static_cast<double>(E.Get(B::EndSupportInner)) + E.Get(B::EndSupportOuter)) / 2;
        clear -= E.Get(B::EndSupportInner);
        v.EndShearG = E.Get(B::RightShear, DeadCase);
        v.EndShearQ = E.Get(B::RightShear, LiveCase);
        v.EndMomentGQ = static_cast<double>(E.Get(B::RightMoment, DeadCase)) + E.Get(B::RightMoment, LiveCase);
        v.EndSeismicShear = LargestSeismicShear(E, B::RightShear);
        const K& bars = ReadBars(lastSegment);
        v.EndFaceMoment = std::fabs(static_cast<double>(bars.Get(K::MaxMomentTopRight))) - bars.Get(K::CorrectedMomentTopRight);
    }

    const Point S = Crossing(own.LineAxis, Entry(firstSegment).StartAxis);
    const Point T = Crossing(own.LineAxis, Entry(lastSegment).EndAxis);
    v.ClearSpan = clear + std::hypot(T.x - S.x, T.y - S.y);
    v.SpanWithSupports = v.ClearSpan + v.StartHalfSupport + v.EndHalfSupport;
    if (v.SpanWithSupports == 0) v.SpanWithSupports = 0.1;
    v.LargestValueAt = std::hypot(largestAt.x - S.x, largestAt.y - S.y) - v.StartHalfSupport;
    return v;
}

}  // namespace dralip::member_checks
