// The redesign's additional bars at the two supports, shared with the
// neighbour beams that continue the beam across a joint.

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/rebar_rules.h"
#include "common/helpers/rebar_rules_state.h"
#include "engineering/design/section_design_state.h"
#include "engineering/design/section_formulas.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_redesign.h"
#include "virmon/beam/beam_redesign_work.h"
#include "virmon/design/joint_shortfalls.h"
#include "virmon/design/rebar_edit_services.h"
#include "virmon/sheets/beam_steps.h"

namespace virmon {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using G = model::BeamBarGroup;
namespace Bars_ = model::BeamBars;

double Area(const K& r, G g) { return Bars(r.Get(g.Count), r.Get(g.Diameter)); }
double RowWidth(const K& r, G g) { return engineering::BarRowWidth(r.Get(g.Count), r.Get(g.Diameter)); }
void SetBars(K& r, G g, double n, double d) {
    r.Set(g.Count, static_cast<std::int16_t>(n));
    r.Set(g.Diameter, static_cast<std::int16_t>(d));
}
// Keeps the bits already set: marking the right end (2) on a field that holds 1 gives 3.
void SetMark(K& r, model::I8 field, int bit) {
    r.Set(field, static_cast<std::uint8_t>(r.Get(field) | bit));
}

// What a neighbour beam brings to one support of the beam.
struct Side {
    bool left = true;
    std::int32_t raw = 0;       // the neighbour number of the beam record
    std::int32_t N = 0;         // the neighbour, 0 when it counts as absent
    bool sharedEndI = false;    // the neighbour meets the beam with its start end
    // 10 also stands for no usable neighbour: bars are shared only at steps under 10 or 5 cm, so a
    // side that Neighbour leaves early shares nothing.
    double t = 10, u = 10;      // top and bottom steps at the joint, cm
    double wRatio = 1;
    double ANtop = 0, RNtop = 0, HN = 0, ANbot = 0, SN = 0;
    bool MN = false;
    double T = 0, Bt = 0, S = 0;  // provided top, bottom and straight bottom steel at the support
    double Wtop = 0, Wbot = 0;    // free widths, mm
    bool haunched = false;
    // First the required steel, then what is left after the provided steel is taken off, which may
    // be negative.
    double Dtop = 0, Dbot = 0;
};

// The group follows from the end with which the neighbour meets the joint, not from its side: a
// left neighbour that starts at this joint keeps the shared bars in its left group.
G SharedTop(const Side& s) { return s.sharedEndI ? Bars_::LeftTop : Bars_::RightTop; }
G SharedBottom(const Side& s) { return s.sharedEndI ? Bars_::LeftBottom : Bars_::RightBottom; }
int SharedBit(const Side& s) { return s.sharedEndI ? 1 : 2; }

// An early return leaves N at 0 and both steps at 10, which Support takes as no sharing. A
// neighbour whose V15 is not 0 counts as absent in the same way, while raw keeps its number.
void Neighbour(Side& s, const RedesignWork& w, const B& beam) {
    const std::int32_t N = s.raw;
    const std::int32_t joint = beam.Get(s.left ? B::StartNode : B::EndNode);
    if (N < 1 || N > model::Model.BeamCount || joint < 1 || model::Model.BeamTable[N].V15 != 0) return;
    s.N = N;
    K n;
    B nb;
    rt::Get(model::BeamRebarFileNo, N, n);
    rt::Get(model::BeamFileNo, N, nb);
    // The left neighbour normally meets the beam with its far end, the right one with its start.
    s.sharedEndI = s.left ? joint != nb.Get(B::EndNode) : joint == nb.Get(B::StartNode);
    const bool ownWall = beam.Get(B::PanelRecord) >= 1, otherWall = nb.Get(B::PanelRecord) >= 1;
    // A trace of area makes ANtop and ANbot nonzero even when the neighbour has no additional
    // bars. The test for 0 in Support then fails, and the comparison of O and P decides which beam
    // gets the bars.
    const double tiny = ownWall && !otherWall ? 0.0001 : 0;
    s.t = s.left ? BeamTopStep(N, w.Beam) : BeamTopStep(w.Beam, N);
    s.u = s.left ? BeamBottomStep(N, w.Beam) : BeamBottomStep(w.Beam, N);
    if (s.t < 10) {
        const double bN = model::Model.BeamTable[N].Width;
        // With b = 30 and a neighbour of 50 cm, 1.5·30 = 45 is below 50, so the ratio becomes
        // 30/50 = 0.6. At 40 cm it stays 1.
        if (1.5 * w.b < bN && RedesignSettings.WidthRatioOption >= 1 && bN > 0) s.wRatio = w.b / bN;
        s.T += Area(n, Bars_::Bent) + Area(n, Bars_::SecondBent);
        s.Wtop -= RowWidth(n, Bars_::Bent) + RowWidth(n, Bars_::SecondBent);
        s.ANtop = Area(n, SharedTop(s)) + tiny;
        s.Wtop -= RowWidth(n, SharedTop(s));
        s.RNtop = s.sharedEndI ? std::max(n.Get(K::AsTopLeft), n.Get(K::AsCompBottomLeft))
                               : std::max(n.Get(K::AsTopRight), n.Get(K::AsCompBottomRight));
        s.T += s.ANtop;
        s.HN = Area(n, Bars_::Montage);
    }
    if (s.u < 10) {
        s.ANbot = Area(n, SharedBottom(s)) + tiny;
        s.Wbot -= RowWidth(n, SharedBottom(s));
        s.MN = (n.Get(K::BottomContinuation) & SharedBit(s)) != 0;
        s.Bt += s.ANbot;
        // Kept out of Bt: Support takes the straight bars off only when the option or an existing
        // mark lets them count.
        s.SN = Area(n, Bars_::Straight);
        s.Wbot -= RowWidth(n, Bars_::Straight);
    }
}

// The largest usable beam bar of the support: anchored in the column, or
// every beam bar.
void UsableBars(double step, const Side& s, bool column, double supportWidth, std::int32_t material) {
    auto& sd = engineering::SectionDesign;
    // Anchorage governs when the bars end at this column, because of a step above 5 cm or no
    // neighbour. The limit is shared state and is set anew before each BeamBarFit call, as the top
    // and bottom steps of one joint can differ.
    if ((step > 5 || s.raw == 0) && column) {
        common::MaxAnchoredBar(material, supportWidth);
        sd.AnchoredBarLimit = common::RebarRules.AnchoredBarIndex;
    } else {
        sd.AnchoredBarLimit = static_cast<float>(std::clamp(model::BarLibraries.BarGroupCount[2], 0, 13));
    }
}

// Reads the record afresh for each change, so successive changes to one neighbour add up instead
// of overwriting one another. Nothing is written when `change` returns false.
template <typename F>
void ChangeNeighbour(std::int32_t N, F change) {
    K n;
    rt::Get(model::BeamRebarFileNo, N, n);
    if (change(n)) rt::Put(model::BeamRebarFileNo, N, n);
}

// Adds the neighbour's additional bars back to the deficit, so that one choice covers the whole
// joint, then gives the bars to one of the two beams. If 12 cm² are required, 5 come from running
// bars and 3 from the neighbour's additional bars, the deficit is 4 and the choice is made for 7.
void Support(Side& s, const RedesignWork& w, const B& beam, K& rec, double ownMontage) {
    const model::BeamEntry& e = model::Model.BeamTable[w.Beam];
    const bool column = beam.Get(s.left ? B::StartColumn : B::EndColumn) >= 1;
    bool attend = column;
    // Without a column, a joint inside one line (same Number on both sides) gets no additional
    // bars, and a free end gets them only when steel is lacking.
    if (s.raw < 1 || s.raw > model::Model.BeamCount) attend = attend || s.Dtop > 0 || s.Dbot > 0;
    else attend = attend || model::Model.BeamTable[s.raw].Number != e.Number;
    if (!attend) return;
    const std::int32_t N = s.N;
    const bool proper = w.Beam <= model::Model.BeamCount;
    const double width = s.left ? beam.Get(B::StartSupportOuter) + beam.Get(B::StartSupportInner)
                                : beam.Get(B::EndSupportInner) + beam.Get(B::EndSupportOuter);
    const int end = s.left ? 1 : 2;
    const G ownTop = s.left ? Bars_::LeftTop : Bars_::RightTop;
    const G ownBottom = s.left ? Bars_::LeftBottom : Bars_::RightBottom;
    // a: top steel and the montage bars running through.
    double D = s.Dtop + s.ANtop;
    if (s.t < 5 && N >= 1) {
        const double share = std::abs(ownMontage - s.HN) > 0.1 ? 1 : RedesignSettings.MontageSharingOption;
        if (share >= 1 && w.LeftShear * s.HN < D) {
            D -= s.HN;
            SetMark(rec, K::TopContinuation, s.left ? 1 : 2);
            ChangeNeighbour(N, [&](K& n) {
                SetMark(n, K::TopContinuation, SharedBit(s));
                return true;
            });
        }
    }
    // b-d: top additional bars.
    UsableBars(s.t, s, column, width, e.MaterialNumber);
    std::int32_t n = 0;
    double d = 0, O = 0, P = 0;
    engineering::BeamBarFit(D, n, d, s.Wtop, 0);
    SumEndValuesA(w.Beam, N, end, O, P);
    double A = BarArea(n, d);
    // Where the top is level (step under 5 cm), a choice smaller than the neighbour's present bars
    // is dropped and those bars stay as they are.
    if (D >= 0 && A != 0 && (s.t >= 5 || s.ANtop <= A)) {
        if (s.ANtop == 0 || O > P) {
            SetBars(rec, ownTop, n, d);
            if (s.ANtop > 0 && w.Beam > N && N >= 1)
                ChangeNeighbour(N, [&](K& r) {
                    SetBars(r, SharedTop(s), 0, 0);
                    return true;
                });
        } else if (proper && N >= 1) {
            ChangeNeighbour(N, [&](K& r) {
                if (A <= Area(r, SharedTop(s))) return false;
                SetBars(r, SharedTop(s), n, d);
                return true;
            });
        }
    }
    // e: bottom steel and the neighbour's straight bars.
    D = s.Dbot + s.ANbot;
    if (D > 0 && RedesignSettings.BottomSharingOption == 1 && N >= 1 && s.u < 5) {
        D -= s.SN;
        ChangeNeighbour(N, [&](K& r) {
            SetMark(r, K::BottomContinuation, SharedBit(s));
            return true;
        });
    } else if (s.MN) {
        // The mark was already in the neighbour's record, so its straight bars count without the
        // option, and just once.
        D -= s.SN;
    }
    // f-h: bottom additional bars.
    UsableBars(s.u, s, column, width, e.MaterialNumber);
    n = 0;
    d = 0;
    engineering::BeamBarFit(D, n, d, s.Wbot, s.haunched ? 1 : 0);
    SumEndValuesB(w.Beam, N, end, O, P);
    A = BarArea(n, d);
    if (D >= 0 && A != 0) {
        if (s.ANbot == 0 || O > P) {
            SetBars(rec, ownBottom, n, d);
            if (s.ANbot > 0 && w.Beam > N && N >= 1)
                ChangeNeighbour(N, [&](K& r) {
                    SetBars(r, SharedBottom(s), 0, 0);
                    return true;
                });
        } else if (proper && N >= 1) {
            const model::BeamEntry& ne = model::Model.BeamTable[N];
            // V10 and V11 flag haunched left and right ends, as in RedesignSupportBars. A
            // neighbour haunched at this joint gets no bars from this beam.
            if ((s.left ? ne.V11 : ne.V10) < 1)
                ChangeNeighbour(N, [&](K& r) {
                    if (Bars(n, d) <= Area(r, SharedBottom(s))) return false;
                    SetBars(r, SharedBottom(s), n, d);
                    return true;
                });
        }
    }
}

}  // namespace

// Takes the running bars and the required steel from rec, works out the deficit at each end and
// lets Support place bars for it. Support reads w.LeftShear, which RedesignStirrups fills, so that
// step comes first.
void RedesignSupportBars(RedesignWork& w, const model::BeamRecord& beam, model::BeamRebarRecord& rec) {
    const model::BeamEntry& e = model::Model.BeamTable[w.Beam];
    const double c = engineering::SectionDesign.BeamCover;
    // 1: the beam's own bars at the supports.
    const double top = Area(rec, Bars_::Montage) + Area(rec, Bars_::Bent) + Area(rec, Bars_::SecondBent);
    const double straight = Area(rec, Bars_::Straight);
    const double ownMontage = Area(rec, Bars_::Montage);
    const double W = (w.b - 2 * c) * 10 + 20;
    const double Wtop = W - RowWidth(rec, Bars_::Montage) - RowWidth(rec, Bars_::Bent) - RowWidth(rec, Bars_::SecondBent);
    const double Wbot = W - RowWidth(rec, Bars_::Straight);
    Side sides[2];
    for (int k = 0; k < 2; ++k) {
        Side& s = sides[k];
        s.left = k == 0;
        s.raw = beam.Get(s.left ? B::PreviousSpan : B::NextSpan);
        s.T = top;
        s.S = straight;
        s.Wtop = Wtop;
        s.Wbot = Wbot;
        // 2-3: the neighbour beyond the joint.
        Neighbour(s, w, beam);
        // 4: haunched ends keep their bottom bars to themselves.
        if ((s.left ? e.V10 : e.V11) >= 1) {
            s.S = 0;
            s.ANbot = 0;
            s.SN = 0;
            s.haunched = true;
        }
    }
    w.NeighbourTopL = sides[0].ANtop;
    w.NeighbourTopR = sides[1].ANtop;
    w.NeighbourBotL = sides[0].ANbot;
    w.NeighbourBotR = sides[1].ANbot;
    // 5: deficits.
    Side& L = sides[0];
    Side& R = sides[1];
    L.Dtop = std::max(rec.Get(K::AsTopLeft), rec.Get(K::AsCompBottomLeft));
    L.Dbot = std::max(rec.Get(K::AsBottomLeft), rec.Get(K::AsCompTopLeft));
    R.Dtop = std::max(rec.Get(K::AsTopRight), rec.Get(K::AsCompBottomRight));
    R.Dbot = std::max(rec.Get(K::AsBottomRight), rec.Get(K::AsCompTopRight));
    for (Side* s : {&L, &R}) {
        // The neighbour's requirement with its montage bars swapped for the beam's own, since T
        // contains only the latter. RNtop 10, HN 2 and own montage 3 give 11; taking off the 3
        // again leaves the 8 needed beyond the neighbour's montage bars. At a ratio of 0.6 the
        // whole part is 0, so HN is not taken off: 6 + 3 = 9.
        const double governing = s->wRatio * s->RNtop - rt::Int(s->wRatio) * s->HN + ownMontage;
        if (governing > s->Dtop) s->Dtop = governing;
        s->Bt += s->S;
        s->Dtop -= s->T;
        s->Dbot -= s->Bt;
    }
    // Support writes a group only when it places bars, so old support bars would survive without
    // this reset.
    for (G g : {Bars_::LeftTop, Bars_::LeftBottom, Bars_::RightTop, Bars_::RightBottom}) SetBars(rec, g, 0, 0);
    // 6-7: the two supports. The joint comparisons read the beam's record
    // from the file: it goes there first, so that they see the new
    // requirements and not those of the size before the edit.
    rt::Put(model::BeamRebarFileNo, w.Beam, rec);
    // Support puts the beam's bars in rec but changes neighbours directly on file. The record
    // stored above lacks the new support bars, so the caller has to write rec afterwards.
    Support(L, w, beam, rec, ownMontage);
    Support(R, w, beam, rec, ownMontage);
}

}  // namespace virmon
