// The beam section of the storey common reinforcement pass: support bars
// gathered from a much wider neighbour, a beam without its own support bars
// measured by its neighbour's, the comparison with the similar beams, and,
// with copy rule 0, the clean-up of support bars the continuous bars cover.

#include <array>
#include <cstdint>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/rebar_options/beam_links.h"
#include "virmon/rebar_options/storey_common_work.h"
#include "virmon/seismic/beam_capacity.h"

namespace virmon {

namespace {

using model::Model;
using K = model::BeamRebarRecord;
using model::BeamBarGroup;
namespace BeamBars = model::BeamBars;

// Support positions in the order of comparison: start top, end top, start bottom, end bottom.
constexpr int StartTop = 0, EndTop = 1, StartBottom = 2, EndBottom = 3;
// The three tables below share one index, StartTop to EndBottom, so an entry moved in one of them
// must move in the others and in the constants.
const BeamBarGroup SupportGroups[4] = {BeamBars::LeftTop, BeamBars::RightTop, BeamBars::LeftBottom, BeamBars::RightBottom};
// These bits go into the same change marks as 1 for the span bars, 2 for the stirrups and 64 for
// the top hangers, so a new comparison needs a bit of its own.
const int SupportBits[4] = {4, 8, 16, 32};
const model::R32 SupportRequired[4] = {K::AsTopLeft, K::AsTopRight, K::AsBottomLeft, K::AsBottomRight};

// A count with its diameter. A zero in either one means no bars, which is why the code tests the
// product n * d.
struct Pair {
    std::int16_t n = 0, d = 0;
};

bool PanelBeam(std::int32_t b) { return Model.BeamTable[b].V15 != 0; }
// A link number outside 1 to BeamCount, such as 0, counts as no neighbour, and so does a panel
// beam.
bool Usable(std::int32_t b) { return b >= 1 && b <= Model.BeamCount && !PanelBeam(b); }

double Area(const Pair& p, std::int32_t position) { return BarAreaPerWidth(p.n, p.d, position); }
Pair PairOf(const K& r, const BeamBarGroup& g) { return {r.Get(g.Count), r.Get(g.Diameter)}; }
void SetPair(K& r, const BeamBarGroup& g, const Pair& p) {
    r.Set(g.Count, p.n);
    r.Set(g.Diameter, p.d);
}

// A beam's neighbours at its two supports and what they hold there.
struct Supports {
    std::int32_t neighbour[2] = {0, 0};         // previous beam at the start, next beam at the end
    BeamBarGroup neighbourGroup[4];              // the neighbour's pair at the shared support
    bool continuous[4] = {false, false, false, false};
    Pair working[4], neighbourPair[4];
    int state[4] = {1, 1, 1, 1};  // 1 own bars; 2 the neighbour qualifies for merging; 0 looked at; 3 borrowed
};

// Gives 0 where the beam has no usable neighbour at that support.
std::int32_t NeighbourOf(int support, const Supports& s) { return s.neighbour[support == StartTop || support == StartBottom ? 0 : 1]; }

// Reads the neighbours' records from the file at each call, so changes that Merge, the visits or
// CleanUp have already written are seen by the next caller.
Supports FindSupports(std::int32_t b, const K& own, const BeamLinks& links) {
    Supports s;
    const std::int32_t p = links.Previous(b), x = links.Next(b);
    if (Usable(p)) {
        s.neighbour[0] = p;
        // A neighbour may run the other way. If b starts at joint 7 and p ends there, p's
        // right-hand bars meet b; if p ends elsewhere, its left-hand bars are taken as the ones at
        // the shared support.
        const bool reversed = links.StartJoint(b) != links.EndJoint(p);
        s.neighbourGroup[StartTop] = reversed ? BeamBars::LeftTop : BeamBars::RightTop;
        s.neighbourGroup[StartBottom] = reversed ? BeamBars::LeftBottom : BeamBars::RightBottom;
        // Top and bottom are tested apart, so bars may run through a support at the top and not at
        // the bottom. A result of 10 or more breaks the continuity.
        s.continuous[StartTop] = BeamDepthOf(p, b) < 10;
        s.continuous[StartBottom] = BeamPairJoint(p, b) < 10;
    }
    if (Usable(x)) {
        s.neighbour[1] = x;
        const bool reversed = links.StartJoint(x) != links.EndJoint(b);
        s.neighbourGroup[EndTop] = reversed ? BeamBars::RightTop : BeamBars::LeftTop;
        s.neighbourGroup[EndBottom] = reversed ? BeamBars::RightBottom : BeamBars::LeftBottom;
        s.continuous[EndTop] = BeamDepthOf(b, x) < 10;
        s.continuous[EndBottom] = BeamPairJoint(b, x) < 10;
    }
    // A slot without a neighbour stays blank; the loop below skips that support before it would
    // use the slot.
    K nb[2];
    for (int k = 0; k < 2; ++k)
        if (s.neighbour[k] != 0) rt::Get(model::BeamRebarFileNo, s.neighbour[k], nb[k]);
    for (int q = 0; q < 4; ++q) {
        s.working[q] = PairOf(own, SupportGroups[q]);
        const std::int32_t n = NeighbourOf(q, s);
        // Leaves state 1 and an empty neighbour pair, which keeps both Merge and Borrow away from
        // this support.
        if (n == 0 || !s.continuous[q]) continue;
        const K& r = nb[q == StartTop || q == StartBottom ? 0 : 1];
        s.neighbourPair[q] = PairOf(r, s.neighbourGroup[q]);
        // Strictly more than twice the width: beside a beam 30 wide, a neighbour of 60 is not wide
        // and one of 61 is.
        const bool wide = Model.BeamTable[n].Width > 2 * Model.BeamTable[b].Width;
        s.state[q] = s.neighbourPair[q].n * s.neighbourPair[q].d > 0 && wide ? 2 : 0;
    }
    return s;
}

// Changes the working pairs and states in memory, not the record. State 3 tells the later
// comparison that the bars belong to the neighbour. A wide neighbour with bars has state 2 and is
// not borrowed from.
void Borrow(Supports& s, const K& own) {
    for (int q = 0; q < 4; ++q) {
        const Pair o = PairOf(own, SupportGroups[q]);
        if (o.n * o.d == 0 && s.state[q] == 0 && s.neighbourPair[q].n > 0 && s.neighbourPair[q].d > 0) {
            s.working[q] = s.neighbourPair[q];
            s.state[q] = 3;
        }
    }
}

struct BeamPoints {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
BeamPoints PointsOf(std::int32_t b) {
    const model::BeamEntry& e = Model.BeamTable[b];
    return {common::AxisCrossX(e.LineAxis, e.StartAxis), common::AxisCrossY(e.LineAxis, e.StartAxis),
            common::AxisCrossX(e.LineAxis, e.EndAxis), common::AxisCrossY(e.LineAxis, e.EndAxis)};
}

double SpanArea(const K& r, std::int32_t b) {
    return Area(PairOf(r, BeamBars::Straight), b) + Area(PairOf(r, BeamBars::Bent), b) + Area(PairOf(r, BeamBars::SecondBent), b);
}
// StirrupSets counts the sets beyond the first: 0 gives the area of one stirrup, 1 gives twice
// that.
double StirrupArea(const K& r) {
    return (r.Get(K::StirrupSets) + 1) * static_cast<double>(BarAreaPerMetre(r.Get(K::StirrupDiameter), r.Get(K::StirrupSpacing), 0));
}

// Moves the bars of a much wider neighbour at a shared support onto the beam.
void Merge(std::int32_t b, K& own, Supports& s, StoreyCommonRun& run) {
    for (int q = 0; q < 4; ++q) {
        const Pair o = PairOf(own, SupportGroups[q]);
        const Pair n = s.neighbourPair[q];
        // State 1 comes with an empty neighbour pair and fails on n.n, so in effect state 2 is
        // needed. The diameters must match because a pair holds just one: 2 bars of 16 and 3 bars
        // of 16 become 5 of 16, while 3 bars of 14 stay where they are.
        if (!(o.n > 0 && o.d > 0 && n.n > 0 && n.d > 0 && o.d == n.d && s.state[q] != 0)) continue;
        const std::int32_t nb = NeighbourOf(q, s);
        const Pair merged{static_cast<std::int16_t>(o.n + n.n), o.d};
        K r;
        // Read anew for each support position, because an older copy would bring back a pair that
        // an earlier round of this loop had cleared in the same record.
        rt::Get(model::BeamRebarFileNo, nb, r);
        SetPair(r, s.neighbourGroup[q], Pair{});
        rt::Put(model::BeamRebarFileNo, nb, r);
        SetPair(own, SupportGroups[q], merged);
        rt::Put(model::BeamRebarFileNo, b, own);
        // Keeps the working state in step with the two records. State 1 now marks the merged bars
        // as the beam's own, so Borrow leaves them and they are renewed between sweeps.
        s.working[q] = merged;
        s.neighbourPair[q] = Pair{};
        s.state[q] = 1;
        ++run.Counts.Merges;
    }
}

// Works on the beams outside the reference storeys in table order. A pair cleared for one beam is
// already gone from the file when a later neighbour adds up its own totals.
void CleanUp(const BeamLinks& links, StoreyCommonRun& run) {
    for (std::int32_t i = 1; i <= 30001; ++i) {
        if (Model.BeamTable[i].Number == 0) break;
        if (PanelBeam(i) || run.IsReference(model::MemberStorey(Model.BeamTable[i].Number, Model.BeamDivisor))) continue;
        K r;
        rt::Get(model::BeamRebarFileNo, i, r);
        const double T = Area(PairOf(r, BeamBars::Bent), i) + Area(PairOf(r, BeamBars::SecondBent), i) + Area(PairOf(r, BeamBars::Montage), i);
        const double B = Area(PairOf(r, BeamBars::Straight), i);
        // Starts from the bars that run through the beam itself: bent and montage bars for the two
        // top positions, straight bars for the two bottom ones. The beam's own support pair is
        // left out, since the question is whether the rest suffices without it.
        double total[4] = {T, T, B, B};
        const Supports s = FindSupports(i, r, links);
        for (int k = 0; k < 2; ++k) {
            const std::int32_t nb = s.neighbour[k];
            if (nb == 0) continue;
            K n;
            rt::Get(model::BeamRebarFileNo, nb, n);
            const int top = k == 0 ? StartTop : EndTop, bottom = k == 0 ? StartBottom : EndBottom;
            if (s.continuous[top])
                total[top] += Area(PairOf(n, BeamBars::Bent), nb) + Area(PairOf(n, BeamBars::SecondBent), nb) +
                              Area(PairOf(n, s.neighbourGroup[top]), i);
            if (s.continuous[bottom]) total[bottom] += Area(PairOf(n, s.neighbourGroup[bottom]), i);
        }
        bool cleared = false;
        for (int q = 0; q < 4; ++q) {
            // The total must exceed the required area: with 5.8 required, 6.2 clears the support
            // pair and exactly 5.8 keeps it.
            if (static_cast<float>(total[q]) > r.Get(SupportRequired[q]) && PairOf(r, SupportGroups[q]).n * PairOf(r, SupportGroups[q]).d != 0) {
                SetPair(r, SupportGroups[q], Pair{});
                cleared = true;
            }
        }
        if (cleared) {
            rt::Put(model::BeamRebarFileNo, i, r);
            ++run.Counts.CleanedBeams;
        }
    }
}

}  // namespace

void ArrangeCommonBeams(StoreyCommonRun& run) {
    const BeamLinks links = ReadBeamLinks();
    // The table ends at the first entry whose number is 0, so beams is the length of the filled
    // run, at most 30001.
    const std::int32_t beams = [] {
        std::int32_t n = 0;
        while (n < 30001 && Model.BeamTable[n + 1].Number != 0) ++n;
        return n;
    }();
    // Has one element more than there are beams, so the beam number is the index and element 0
    // stays unused.
    std::vector<BeamPoints> points(static_cast<std::size_t>(beams) + 1);
    PlanPointIndex index;
    for (std::int32_t b = 1; b <= beams; ++b) {
        points[static_cast<std::size_t>(b)] = PointsOf(b);
        index.Add(points[static_cast<std::size_t>(b)].x1, points[static_cast<std::size_t>(b)].y1, b);
    }
    // Must follow the last Add and come before the first Near.
    index.Finish();
    const int rule = run.Inputs.CopyRule;
    for (std::int32_t i = 1; i <= beams; ++i) {
        const model::BeamEntry& ei = Model.BeamTable[i];
        const int storey = model::MemberStorey(ei.Number, Model.BeamDivisor);
        if (PanelBeam(i) || !run.IsReference(storey)) continue;
        K ref;
        rt::Get(model::BeamRebarFileNo, i, ref);
        Supports si = FindSupports(i, ref, links);
        // Merge comes before the sweeps so that the reference enters them with the bars it took
        // over, both in ref and in the working pairs.
        Merge(i, ref, si, run);
        Borrow(si, ref);
        const BeamPoints& pi = points[static_cast<std::size_t>(i)];
        std::vector<std::int32_t> similar;
        // Near is given just the x of the start point, so the y and the whole end point are tested
        // below. Start is held against start, which leaves out a beam drawn in the opposite
        // direction.
        for (std::int32_t j : index.Near(pi.x1, 0.1f)) {
            if (similar.size() >= MaxSimilarMembers) break;
            const model::BeamEntry& ej = Model.BeamTable[j];
            if (PanelBeam(j) || !run.SimilarOf(storey, model::MemberStorey(ej.Number, Model.BeamDivisor))) continue;
            const BeamPoints& pj = points[static_cast<std::size_t>(j)];
            if (common::Hypot(pj.x1 - pi.x1, pj.y1 - pi.y1) > 0.1f || common::Hypot(pj.x2 - pi.x2, pj.y2 - pi.y2) > 0.1f) continue;
            if (ej.Width != ei.Width || ej.Depth != ei.Depth) continue;
            similar.push_back(j);
        }
        if (similar.empty()) continue;
        run.Counts.Sweeps += RunSweeps(
            similar.size(),
            [&](std::size_t place, int sweep) {
                // Tips near ties to the reference in the first sweep: with 10 on both sides, 9.99
                // is held against 10 and the reference's bars are copied. From the second sweep on
                // equal areas no longer count as smaller.
                const float F = sweep == 1 ? 0.999f : 1.0f;
                const std::int32_t j = similar[place - 1];
                K sim;
                rt::Get(model::BeamRebarFileNo, j, sim);
                // Looked up again on each visit, because an earlier visit may have rewritten this
                // beam's neighbour.
                Supports sj = FindSupports(j, sim, links);
                Borrow(sj, sim);
                CommonVisit<K> visit{ref, sim, rule, F};
                // These refer to the visit's own marks, so the support comparisons written out
                // below add to the same result as Compare.
                int& simMarks = visit.SimilarMarks;
                int& refMarks = visit.ReferenceMarks;
                auto compare = [&](int bit, double aR, double aS, bool refHas, bool simHas, std::initializer_list<model::I16> fields) {
                    visit.Compare(bit, aR, aS, refHas, simHas, fields);
                };
                // The three kinds of span bars are weighed as one sum and handed over as one set
                // of six fields, so straight and bent bars of two beams do not get mixed.
                compare(1, SpanArea(ref, i), SpanArea(sim, j), ref.Get(K::BottomStraightDiameter) >= 1,
                        sim.Get(K::BottomStraightDiameter) >= 1,
                        {K::BottomStraightCount, K::BottomStraightDiameter, K::BentUpCount, K::BentUpDiameter,
                         K::SecondBentUpCount, K::SecondBentUpDiameter});
                compare(2, StirrupArea(ref), StirrupArea(sim), ref.Get(K::StirrupDiameter) >= 1, sim.Get(K::StirrupDiameter) >= 1,
                        {K::StirrupSets, K::StirrupDiameter, K::StirrupSpacing, K::StirrupSpacing2});
                for (int q : {StartTop, EndTop, StartBottom, EndBottom}) {
                    // Uses the working pairs instead of the record, so a support without bars is
                    // measured by what it borrowed.
                    const double aR = Area(si.working[q], i), aS = Area(sj.working[q], j);
                    if (static_cast<float>(F * aS) < aR && si.working[q].d > 0) {
                        // A similar beam living on borrowed bars gets no pair of its own here,
                        // even when the reference holds more.
                        if (sj.state[q] != 3) {
                            SetPair(sim, SupportGroups[q], si.working[q]);
                            simMarks |= SupportBits[q];
                        }
                    } else if (rule == 1 && sj.working[q].d > 0 && si.state[q] < 3) {
                        SetPair(ref, SupportGroups[q], sj.working[q]);
                        refMarks |= SupportBits[q];
                    }
                }
                compare(64, BarArea(ref.Get(K::TopHangerCount), ref.Get(K::TopHangerDiameter)),
                        BarArea(sim.Get(K::TopHangerCount), sim.Get(K::TopHangerDiameter)), ref.Get(K::TopHangerDiameter) >= 1,
                        sim.Get(K::TopHangerDiameter) >= 1, {K::TopHangerCount, K::TopHangerDiameter});
                // Source and marks are written on each visit, also when nothing was copied, so
                // marks left from before do not survive.
                sim.Set(K::CommonSourceMember, static_cast<std::int16_t>(i));
                sim.Set(K::CommonChangeMarks, static_cast<std::int16_t>(simMarks));
                rt::Put(model::BeamRebarFileNo, j, sim);
                ++run.Counts.BeamVisits;
                if (rule == 1 && refMarks != 0) {
                    ref.Set(K::CommonChangeMarks, static_cast<std::int16_t>(refMarks));
                    rt::Put(model::BeamRebarFileNo, i, ref);
                }
                return refMarks != 0 && rule == 1;
            },
            [&](int) {
                // Supports with the beam's own bars take up what the reference's record has
                // gained; borrowed pairs keep their value.
                for (int q = 0; q < 4; ++q)
                    if (si.state[q] == 1) si.working[q] = PairOf(ref, SupportGroups[q]);
            });
    }
    // Runs after all reference beams are done, because it weighs the bars that the copying has
    // left in the file.
    if (run.Inputs.CopyRule == 0) CleanUp(links, run);
}

}  // namespace virmon
