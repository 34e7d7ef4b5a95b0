#include "engineering/geometry/beam_run_span.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/beam_record_source.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace engineering {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

// The dead-load shear (t) that may jump across a joint between two side
// beams before it counts as a support.
constexpr double ShearJump = 0.1;
constexpr int DeadCase = 1, LiveCase = 2, FirstSeismicCase = 9, LastSeismicCase = 16;

struct Point {
    double x = 0, y = 0;
};

Point Crossing(std::int32_t lineAxis, std::int32_t axis) {
    const common::AxisPoint p = common::AxisCrossing(lineAxis, axis);
    return {p.x, p.y};
}

double Distance(Point p, Point q) { return std::hypot(q.x - p.x, q.y - p.y); }

const model::BeamEntry& Row(std::int32_t j) { return model::Model.BeamTable[j]; }

// The point `distance` (m) along segment j from its start crossing.
Point AlongSegment(std::int32_t j, double distance) {
    const model::BeamEntry& e = Row(j);
    const Point s = Crossing(e.LineAxis, e.StartAxis), f = Crossing(e.LineAxis, e.EndAxis);
    const double length = Distance(s, f);
    if (length == 0) return s;
    return {s.x + (f.x - s.x) / length * distance, s.y + (f.y - s.y) / length * distance};
}

double LargestSeismicShear(const B& r, model::CaseArray field) {
    double largest = 0;
    for (int c = FirstSeismicCase; c <= LastSeismicCase; ++c)
        largest = std::max(largest, std::fabs(static_cast<double>(r.Get(field, c))));
    return largest;
}

// The fields of one walking direction and of the run's end it walks to.
struct Side {
    bool towardEnd;
    model::I16 support, cross1, cross2, link, joint, otherJoint;
    model::CaseArray ownShear, otherShear;  // this end's shear, the neighbour's at the joint
    model::R32 ownBottom, otherBottom;      // this end's bottom moment, the neighbour's at the joint
    model::CaseArray ownMoment;
    model::R32 outer, inner;                // the end's support face offsets
    model::R32 top, deduction;              // the end's top support moment and its face deduction
};

constexpr Side TowardStart{false,
                           B::StartColumn,
                           B::StartCrossBeam1,
                           B::StartCrossBeam2,
                           B::PreviousSpan,
                           B::StartNode,
                           B::EndNode,
                           B::LeftShear,
                           B::RightShear,
                           K::MaxMomentBottomLeft,
                           K::MaxMomentBottomRight,
                           B::LeftMoment,
                           B::StartSupportOuter,
                           B::StartSupportInner,
                           K::MaxMomentTopLeft,
                           K::CorrectedMomentTopLeft};
constexpr Side TowardEnd{true,
                         B::EndColumn,
                         B::EndCrossBeam1,
                         B::EndCrossBeam2,
                         B::NextSpan,
                         B::EndNode,
                         B::StartNode,
                         B::RightShear,
                         B::LeftShear,
                         K::MaxMomentBottomRight,
                         K::MaxMomentBottomLeft,
                         B::RightMoment,
                         B::EndSupportOuter,
                         B::EndSupportInner,
                         K::MaxMomentTopRight,
                         K::CorrectedMomentTopRight};

// The values of the run's end that a walk reached, from its segment's records.
struct EndValues {
    double HalfSupport = 0, Inner = 0, DeadShear = 0, LiveShear = 0, Moment = 0, SeismicShear = 0, FaceMoment = 0;
};

// `inBuffers`: the walk's last reads were the segment's two records, into
// `walk` and `bars`, in this order; reading them again would change nothing.
EndValues EndOf(const Side& side, std::int32_t segment, B& walk, K& bars, bool inBuffers) {
    if (!inBuffers) {
        model::GetBeamRecord(segment, walk);
        model::GetBeamBars(segment, bars);
    }
    EndValues v;
    // The two offsets are summed in single precision, as the design stores them.
    v.HalfSupport = (walk.Get(side.outer) + walk.Get(side.inner)) / 2;
    v.Inner = walk.Get(side.inner);
    v.DeadShear = walk.Get(side.ownShear, DeadCase);
    v.LiveShear = walk.Get(side.ownShear, LiveCase);
    v.Moment = static_cast<double>(walk.Get(side.ownMoment, DeadCase)) + walk.Get(side.ownMoment, LiveCase);
    v.SeismicShear = LargestSeismicShear(walk, side.ownShear);
    // The deduction keeps its sign: a negative one raises the face moment.
    v.FaceMoment = std::fabs(static_cast<double>(bars.Get(side.top))) - bars.Get(side.deduction);
    return v;
}

struct Walker {
    std::int32_t beam, lastRecord, mode;
    const BeamRunSpanRules& rules;
    B& walk;
    B& neighbour;
    K& bars;
    BeamRunSpan& run;
    Point largestAt;
    // Whether the last reads were the stopping segment's own two records.
    bool endInBuffers = false;

    bool InTable(std::int32_t k) const { return k >= 1 && k <= lastRecord && model::Model.BeamTable.InRange(k); }
    bool SameMember(std::int32_t k) const { return Row(k).Number == Row(beam).Number; }
    void Raise(double value) { run.Largest = std::max(run.Largest, value); }

    // Walks from `beam` and gives the segment it stopped at. `beamInBuffers`:
    // the last reads were beam's two records, into `walk` and `bars`, in this
    // order; reading them again would change nothing.
    std::int32_t Walk(const Side& side, bool beamInBuffers) {
        std::int32_t c = beam;
        K neighbourBars;
        for (int joins = 0;; ++joins) {
            if (joins > 0 || !beamInBuffers) {
                model::GetBeamRecord(c, walk);
                model::GetBeamBars(c, bars);
            }
            endInBuffers = true;
            if (walk.Get(B::SpanMoment) > run.Largest) {
                run.Largest = walk.Get(B::SpanMoment);
                largestAt = AlongSegment(c, walk.Get(B::SpanMomentPosition));
                run.LargestSegment = c;
            }
            if (side.towardEnd) run.Last = c;
            else run.First = c;
            std::int32_t k = walk.Get(side.link);
            if (!InTable(k)) k = 0;
            if (walk.Get(side.support) == 0 && walk.Get(side.joint) > 0 && k > 0 && walk.Get(side.cross1) > 0 &&
                walk.Get(side.cross2) > 0) {
                model::GetBeamRecord(k, neighbour);
                endInBuffers = false;
                // Towards the end the neighbour's start shear less this
                // segment's end shear, towards the start the other way round.
                const double own = walk.Get(side.ownShear, DeadCase), other = neighbour.Get(side.otherShear, DeadCase);
                const double jump = side.towardEnd ? other - own : own - other;
                const bool jumps = rules.JumpInSinglePrecision ? static_cast<float>(jump) > static_cast<float>(ShearJump)
                                                               : jump > ShearJump;
                if (jumps && !SameMember(k)) k = 0;
            }
            if (walk.Get(B::PanelRecord) > 0) k = 0;
            if (rules.BottomsBothWays) Raise(std::fabs(static_cast<double>(bars.Get(side.ownBottom))));
            else if (side.towardEnd && walk.Get(B::StartColumn) == 0 && c > run.First)
                Raise(std::fabs(static_cast<double>(bars.Get(K::MaxMomentBottomLeft))));
            if (k < 1 || Row(k).V15 != 0 || walk.Get(side.support) != 0 || walk.Get(side.joint) < 1) break;
            if (rules.MaxJoins > 0 && joins >= rules.MaxJoins) break;
            model::GetBeamRecord(k, neighbour);
            endInBuffers = false;
            if (rules.BottomsBothWays) {
                model::GetBeamBars(k, neighbourBars);
                Raise(std::fabs(static_cast<double>(neighbourBars.Get(side.otherBottom))));
            } else if (side.towardEnd) {
                Raise(std::fabs(static_cast<double>(bars.Get(K::MaxMomentBottomRight))));
            }
            if (neighbour.Get(side.otherJoint) != walk.Get(side.joint)) break;
            const bool modeLets = mode == 1 || (mode == 0 && SameMember(k));
            if (!modeLets || k != (side.towardEnd ? c + 1 : c - 1)) break;
            c = k;
        }
        return c;
    }
};

}  // namespace

BeamRunSpan WalkBeamRunSpan(std::int32_t beam, std::int32_t lastRecord, std::int32_t mode,
                            const BeamRunSpanRules& rules, B& walk, B& neighbour, K& bars) {
    BeamRunSpan run;
    run.First = run.Last = run.LargestSegment = beam;
    run.Largest = rules.LeastLargest;
    const model::BeamEntry& own = Row(beam);
    Walker w{beam, lastRecord, mode, rules, walk, neighbour, bars, run, Crossing(own.LineAxis, own.StartAxis)};
    run.First = w.Walk(TowardStart, false);
    const EndValues start = EndOf(TowardStart, run.First, walk, bars, w.endInBuffers);
    // The run's first segment's two records were the last reads (by the walk
    // or by EndOf): a run that starts at `beam` walks on from them.
    run.Last = w.Walk(TowardEnd, run.First == beam);
    const EndValues end = EndOf(TowardEnd, run.Last, walk, bars, w.endInBuffers);
    run.StartHalfSupport = start.HalfSupport;
    run.EndHalfSupport = end.HalfSupport;
    run.StartDeadShear = start.DeadShear;
    run.EndDeadShear = end.DeadShear;
    run.StartLiveShear = start.LiveShear;
    run.EndLiveShear = end.LiveShear;
    run.StartMoment = start.Moment;
    run.EndMoment = end.Moment;
    run.StartSeismicShear = start.SeismicShear;
    run.EndSeismicShear = end.SeismicShear;
    run.StartFaceMoment = start.FaceMoment;
    run.EndFaceMoment = end.FaceMoment;

    const Point S = Crossing(own.LineAxis, Row(run.First).StartAxis);
    const Point T = Crossing(own.LineAxis, Row(run.Last).EndAxis);
    run.ClearSpan = -start.Inner - end.Inner + Distance(S, T);
    run.Span = run.ClearSpan + run.StartHalfSupport + run.EndHalfSupport;
    if (run.Span == 0) run.Span = 0.1;
    run.LargestAt = Distance(S, w.largestAt) - run.StartHalfSupport;
    return run;
}

}  // namespace engineering
