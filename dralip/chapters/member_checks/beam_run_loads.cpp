// The first stage of the beam deflection and crack computation: the run's
// geometry, its loads on 200 stations, its support case, its end actions
// from the analysis records or from statics, and its shear and moment
// diagrams.

#include <algorithm>
#include <cmath>

#include "common/geometry/arc_points.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/chapters/member_checks/beam_deflection.h"
#include "dralip/chapters/member_checks/beam_run.h"
#include "dralip/chapters/member_checks/beam_support_case.h"
#include "dralip/plan/arc_tangent.h"
#include "dralip/plan/slab_weight.h"
#include "engineering/design/beam_line_loads.h"
#include "engineering/design/beam_line_statics.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "model/settings/option_flags.h"

namespace dralip::member_checks {

namespace {

using B = model::BeamRecord;
using model::Model;

constexpr double ShortestClearSpan = 0.1;

const model::BeamEntry& Entry(std::int32_t b) { return Model.BeamTable[b]; }

// Case 1 is the dead load and case 2 the live load.
float GQ(const B& r, rt::LoadCaseField f) { return r.Get(f, 1) + r.Get(f, 2); }

int Station(double position, float dx) { return engineering::StationOf(dx, position); }

// The member load factor of a slab beam whose strip distribution gives one.
double LoadFactor(std::int32_t beam, const DeflectionOptions& o) {
    // Ordinary beams, models without slab beams, runs with finite-element results and a closed
    // strip file all keep the factor 1. The open test must precede the read below.
    if (beam <= Model.BeamCount || Model.SlabBeamCount <= 0 || o.FeaResults || !rt::Files.IsOpen(model::BmcFileNo)) return 1;
    model::BmcRecord bmc;
    rt::Get(model::BmcFileNo, beam, bmc);
    return bmc.Get(model::BmcRecord::StripDataFlag) == 1 ? bmc.Get(model::BmcRecord::ColumnStripRatioSpan) : 1.0;
}

// The member loads of segment k, from s0 along the run.
void SegmentMemberLoads(RunLoadWork& w, std::int32_t beam, std::int32_t k, double s0, double Lk, double f) {
    const MemberLoadListState& list = MemberLoadList;
    // Segment k owns the records from Start[k] up to but not including Start[k + 1]: 5 and 7 give
    // entries 5 and 6. A segment without that second bound has no loads, and MemberLoadList has to
    // be filled beforehand.
    if (static_cast<std::size_t>(k) + 1 >= list.Start.size()) return;
    model::MemberLoadRecord r;
    using L = model::MemberLoadRecord;
    for (std::int32_t n = list.Start[static_cast<std::size_t>(k)]; n < list.Start[static_cast<std::size_t>(k) + 1]; ++n) {
        rt::Get(model::LoadFileNo, list.Records[static_cast<std::size_t>(n)], r);
        float a = r.Get(L::Start), length = r.Get(L::Length);
        if (length < 0) continue;
        if (a < 0) a = 0;
        // A load running past the segment is cut at its end: with Lk 5, start 4 and length 2 leave
        // length 1. A start at or beyond Lk is dropped by the next test, so that it does not pass
        // for a concentrated load below.
        if (a + length > Lk) length = static_cast<float>(Lk - a);
        if (a >= Lk) continue;
        // From here `a` is a position along the run; the tests above need it within the segment.
        a = static_cast<float>(a + s0);
        double p1 = r.Get(L::DeadStart) * f, p2 = r.Get(L::DeadEnd) * f;
        double p3 = r.Get(L::LiveStart) * f, p4 = r.Get(L::LiveEnd) * f;
        if (length > 0) {
            if (beam > Model.BeamCount) p1 /= 2, p2 /= 2, p3 /= 2, p4 /= 2;
            engineering::AddStationLoad(w.x, w.dx, w.G, a, length, p1, p2);
            engineering::AddStationLoad(w.x, w.dx, w.Q, a, length, p3, p4);
        } else {
            // A length of 0 means a concentrated load: only the start values count, placed whole
            // on one station, and the station is marked for the later steps.
            const int i = Station(a, w.dx);
            w.G[static_cast<std::size_t>(i)] += static_cast<float>(p1);
            w.Q[static_cast<std::size_t>(i)] += static_cast<float>(p3);
            w.Concentrated[static_cast<std::size_t>(i)] = true;
        }
    }
}

// The windows of the wall on segment k take their share of the wall load off.
void SegmentWindows(RunLoadWork& w, std::int32_t k, double s0, double Lk, double tL, double aL, double load) {
    const model::BeamEntry& e = Entry(k);
    // Only the last four digits count, in hundredths: 280 and 10280 both give 2.8. A height of 0
    // leaves nothing to take off.
    const double hw = (e.V18 % 10000) / 100.0;
    if (hw == 0) return;
    // Openings of slab beam rows are listed under 27000 plus their place after BeamCount: with
    // BeamCount 300, row 305 looks for 27005.
    const std::int32_t owner = k > Model.BeamCount ? k + 27000 - Model.BeamCount : k;
    // A window counts when it starts within its segment in run positions.
    engineering::WallOpeningRules rules;
    rules.StartInSpanPositions = false;
    for (std::int32_t n = 1; n <= decltype(Model.OpeningTable)::Upper; ++n) {
        const model::OpeningEntry& o = Model.OpeningTable[n];
        // The first entry with V1 of 0 ends the list, so entries behind a gap are not read.
        if (o.V1 == 0) break;
        if (o.V2 != 1 || o.V1 != owner) continue;
        engineering::WallOpeningValues v;
        v.Start = o.V3, v.Width = o.V4, v.Sill = o.V5, v.Height = o.V6;
        engineering::TakeOffWallOpening(w.x, w.dx, w.G, v, tL, aL, s0, hw, load, Lk, rules);
    }
}

// The segment end moment projected on a curved segment's chord: bending by
// cos θ less torsion by sin θ, θ the angle of the arc at that end.
double CurvedEndMoment(std::int32_t k, const B& r, rt::LoadCaseField moment, rt::LoadCaseField torsion, double plain) {
    const model::BeamEntry& e = Entry(k);
    if (e.V16 == 0) return plain;
    double rise = e.V16 / 1000.0;
    // The sign depends on the axis family: V16 of 500 gives -0.5 on axis 1003 and 0.5 on axis
    // 2003.
    if (e.LineAxis < 2000) rise = -rise;
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    double bx = 0, by = 0;
    const double theta = ArcTangentPoint(x1, y1, x2, y2, rise, bx, by);
    double m = 0;
    // Both load cases are summed, as in `plain`; at θ = 0 the torsion drops out and the result
    // equals `plain`.
    for (int c = 1; c <= 2; ++c) m += r.Get(moment, c) * std::cos(theta) - r.Get(torsion, c) * std::sin(theta);
    return m;
}

}  // namespace

// Returns false for a row outside the table, for a beam that is not the first of its run and for a
// run with too short a segment; w is then incomplete and must not go on to RunDeflections. The
// steps build on each other: the first segment sets the offsets by which later ones are placed,
// and all loads must be on the stations before totals and diagrams are formed.
bool RunLoadsAndActions(std::int32_t beam, const DeflectionOptions& o, RunLoadWork& w, DeflectionCrackResult& r) {
    // The station loads are built up by addition, so leftovers of an earlier run would be counted
    // again.
    w = RunLoadWork{};
    w.Beam = beam;
    if (!Model.BeamTable.InRange(beam)) return false;
    // 1. Load factor of a slab beam.
    const double f = LoadFactor(beam, o);
    // 2. The run.
    const engineering::BeamRunSpan span = BeamRunSpan(beam, 0);
    // Copied at once, because the next BeamRunSpan call overwrites BeamRun.
    w.First = BeamRun.RunFirstBeam;
    w.Last = BeamRun.RunLastBeam;
    // A run is worked out once, at its first segment; the others return with the flag and the mark
    // -1000 in place of a width.
    if (w.First != beam) {
        r.NotFirstSegment = true;
        r.CrackWidth = -1000;
        return false;
    }
    // 3. Geometry.
    const model::BeamEntry& own = Entry(beam);
    w.x0 = common::AxisCrossX(own.LineAxis, Entry(w.First).StartAxis);
    w.y0 = common::AxisCrossY(own.LineAxis, Entry(w.First).StartAxis);
    w.L = span.Span;
    w.dx = static_cast<float>(w.L / RunStations);
    // Each position is i times dx and not a running sum, so float rounding does not pile up. With
    // L 6.00 and 200 stations dx is 0.03 and station 100 lies at 3.00.
    for (int i = 1; i < RunStationSlots; ++i) w.x[static_cast<std::size_t>(i)] = static_cast<float>(i * static_cast<double>(w.dx));
    w.HaunchLeft = Entry(w.First).V10 >= 1;
    w.HaunchRight = Entry(w.Last).V11 >= 1;
    // 4. Support case.
    w.SupportCase = BeamRunSupportCase(w.First, w.Last);
    // 6. A curved run's offsets from its chord.
    if (own.V16 != 0) {
        double rise = -own.V16 / 1000.0, bx = 0, by = 0;
        ArcTangentPoint(0, 0, w.L, 0, rise, bx, by);
        const double cx = common::ArcLists.ArcX[50], cy = common::ArcLists.ArcY[50];
        // The offset at a station is its height on a circle of radius R less the centre's distance
        // |cy| from the chord. With (cx, cy) = (3, 4) and L 6, R is 5: the offset is 1 at midspan
        // and √(25 − 9) − 4 = 0 at the ends.
        const double R = common::Hypot(cx, cy);
        for (int i = 0; i <= RunStations; ++i) {
            double u = w.x[static_cast<std::size_t>(i)] - w.L / 2;
            // Stations past the run's end can lie outside the circle; this and the max below keep
            // the root from a negative argument.
            if (u > R) u = R - 0.001;
            w.Arc[static_cast<std::size_t>(i)] = static_cast<float>(std::sqrt(std::max(R * R - u * u, 0.0)) - std::fabs(cy));
        }
    }
    // 7. Segments.
    B rec;
    for (std::int32_t k = w.First; k <= w.Last; ++k) {
        const model::BeamEntry& e = Entry(k);
        rt::Get(model::BeamFileNo, k, rec);
        const double px = common::AxisCrossX(e.LineAxis, e.StartAxis), py = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const double qx = common::AxisCrossX(e.LineAxis, e.EndAxis), qy = common::AxisCrossY(e.LineAxis, e.EndAxis);
        const double aL = rec.Get(B::StartSupportInner), tL = (rec.Get(B::StartSupportOuter) + rec.Get(B::StartSupportInner)) / 2.0;
        const double aR = rec.Get(B::EndSupportInner), tR = (rec.Get(B::EndSupportInner) + rec.Get(B::EndSupportOuter)) / 2.0;
        // The clear length is between the inner faces, and Lk adds the mean offsets back. With
        // 6.00 between the axis points, inner offsets 0.30 and outer 0.10 at both ends, Ln is
        // 5.40, tL and tR are 0.20 and Lk is 5.80.
        const double Ln = common::Hypot(qx - px, qy - py) - aL - aR;
        // One such segment gives up the whole run, even when earlier segments have already put
        // loads into w.
        if (Ln < ShortestClearSpan) return false;
        const double Lk = Ln + tL + tR;
        double load = e.V4 / 100.0;
        model::WorkBuffers.Beam[0] = rec;
        BeamSlabOverlapDeduction(k, load);
        // Cleared after the deduction and before the haunch weight, so that weight still counts
        // when model results are used.
        if (o.FeaResults) load = 0;
        load += engineering::HaunchLineLoad(o.ConcreteUnitWeight, e.Width, e.V9, e.V10, e.V11, Lk);
        // Only the outer ends of the run set these offsets; under rigid-zone option 1 they stay 0.
        // An inner offset of 0.30 and a mean of 0.20 give eL 0.10.
        if (k == w.First && o.RigidZoneOption != 1) w.oL = tL, w.eL = aL - tL;
        if (k == w.Last && o.RigidZoneOption != 1) w.oR = tR, w.eR = aR - tR;
        const double ratio = rec.Get(B::BracketRibShare);
        // The share also reduces the haunch weight, but not the member loads, which are added
        // separately: a ratio of 0.2 leaves 80 percent.
        if (ratio > 0) load *= 1 - ratio;
        double s0 = common::Hypot(px - w.x0, py - w.y0);
        // Later segments move back by eL, as the joint forces of step 8 do, so both use the same
        // scale: a joint at 5.00 with eL 0.10 stands at 4.90.
        if (k != w.First) s0 -= w.eL;
        SegmentMemberLoads(w, beam, k, s0, Lk, f);
        double start = s0, length = Lk;
        if (!(o.RigidZoneOption == 1 && o.CriticalSectionOption == 1)) {
            // Moving the start by oL and shortening the length by the same amount keeps the far
            // end in place; a column at the end only shortens.
            if (rec.Get(B::StartColumn) > 0) start += w.oL, length -= w.oL;
            if (rec.Get(B::EndColumn) > 0) length -= w.oR;
        }
        engineering::AddStationLoad(w.x, w.dx, w.G, start, length, load, load);
        SegmentWindows(w, k, s0, Lk, tL, aL, load);
    }
    // 8. The shear jumps at the joints inside the run.
    B next;
    for (std::int32_t k = w.First; k < w.Last; ++k) {
        const model::BeamEntry& e = Entry(k);
        rt::Get(model::BeamFileNo, k, rec);
        rt::Get(model::BeamFileNo, k + 1, next);
        // The difference of the shears on the two sides of a joint acts there as a point load: 12
        // and 7 give 5, equal shears give none. Row k + 1 is the next segment because BeamRunSpan
        // joins consecutive records only.
        const double P = static_cast<double>(GQ(rec, B::RightShear)) - GQ(next, B::LeftShear);
        const double qx = common::AxisCrossX(e.LineAxis, e.EndAxis), qy = common::AxisCrossY(e.LineAxis, e.EndAxis);
        // The clamp keeps a joint position from indexing outside the stations that step 11 goes
        // through.
        const int i = std::clamp(Station(common::Hypot(qx - w.x0, qy - w.y0) - w.eL, w.dx), 0, engineering::LastSupportForceStation);
        w.G[static_cast<std::size_t>(i)] += static_cast<float>(P);
        w.Concentrated[static_cast<std::size_t>(i)] = true;
    }
    // 9. Support offsets of ends without a column.
    B first, last;
    rt::Get(model::BeamFileNo, w.First, first);
    rt::Get(model::BeamFileNo, w.Last, last);
    // Cleared only now, since step 7 placed the loads with these offsets; eL and eR keep their
    // values.
    if (first.Get(B::StartColumn) == 0) w.oL = 0;
    if (last.Get(B::EndColumn) == 0) w.oR = 0;
    // 10. A free or pinned run.
    if ((first.Get(B::LeftMoment, 1) == 0 && last.Get(B::RightMoment, 1) == 0) || (Entry(w.First).V10 == -1 && Entry(w.Last).V11 == -1))
        w.SupportCase = BothSimple;
    // 11. Stations inside the support faces, and the loads standing in the
    // supports, of stations 0..250; 12. totals.
    engineering::SupportLoadInput support;
    support.L = w.L;
    support.cL = w.oL;
    support.cR = w.oR;
    support.PointSupports = o.RigidZoneOption == 1;
    support.LeftShearG = first.Get(B::LeftShear, 1);
    support.LeftShearQ = first.Get(B::LeftShear, 2);
    support.RightShearG = last.Get(B::RightShear, 1);
    support.RightShearQ = last.Get(B::RightShear, 2);
    engineering::SupportLoadRules rules;
    rules.FirstStation = 0;
    rules.LastStation = engineering::LastSupportForceStation;
    rules.FacesInOrder = false;
    const engineering::SupportLoads sl = engineering::GatherSupportLoads(support, w.x, w.dx, w.G, w.Q, rules);
    w.iL = sl.iL;
    w.iR = sl.iR;
    w.Gtot = sl.SumG;
    w.Qtot = sl.SumQ;
    // T is formed after the last addition to G and Q; a load added later would be missing from the
    // diagrams. Stations past the span end are included.
    for (int i = 0; i <= engineering::LastSupportForceStation; ++i) {
        const std::size_t s = static_cast<std::size_t>(i);
        w.T[s] = w.G[s] + w.Q[s];
    }
    // 13. End actions from the records.
    double leftMoment = GQ(first, B::LeftMoment), VL = GQ(first, B::LeftShear);
    double rightMoment = GQ(last, B::RightMoment), VR = GQ(last, B::RightShear);
    leftMoment = CurvedEndMoment(w.First, first, B::LeftMoment, B::LeftTorsion, leftMoment);
    rightMoment = CurvedEndMoment(w.Last, last, B::RightMoment, B::RightTorsion, rightMoment);
    // 14. to 17. Fixed-end actions by statics, the choice between them and
    // the records, the span moment balanced from its two ends, the diagrams.
    engineering::BeamLineStaticsInput<float> in;
    // The length comes from the last station and not from w.L, so the statics end exactly on a
    // station despite float rounding.
    in.L = w.x[RunStations], in.cL = w.oL, in.cR = w.oR, in.dx = w.dx;
    in.Case = w.SupportCase;
    in.VL = VL, in.ML = leftMoment, in.VR = VR, in.MR = rightMoment;
    in.SlabStripLast = w.Last > Model.BeamCount;
    in.CrackedRigidity = model::CrackedSectionRigidityTable(o.AnalysisOptionBits);
    const engineering::BeamLineStatics<float> st = engineering::SolveBeamLineStatics(in, w.x, w.T);
    // These are the end actions after the choice made in the statics, so they may differ from the
    // records; RunDeflections reads them from r.
    r.LeftShear = st.VL;
    r.RightShear = st.VR;
    r.LeftMoment = st.ML;
    r.RightMoment = st.MR;
    w.V = st.V;
    w.M = st.M;
    w.zL = st.z1;
    w.zR = st.z2;
    w.Mmax = -1000;
    for (int i = 1; i <= RunStations; ++i) w.Mmax = std::max<double>(w.Mmax, w.M[static_cast<std::size_t>(i)]);
    w.Mmin = st.Smallest;
    w.iS = st.SmallestStation;
    // The span moment is negative in the diagram and is stored positive: -8.5 gives 8.5. A
    // smallest value of 1000 or more leaves SpanMoment as it was.
    if (w.Mmin < 1000) r.SpanMoment = -w.Mmin;
    return true;
}

}  // namespace dralip::member_checks
