// The bar arrangement pass of the beam run: with the required steel and the
// continuous bars of every beam known, the extra top and bottom bars of each
// support face, shared with the flush neighbour beam beyond the support
// (whichever of the two falls shorter carries them), the continuous bars of
// the neighbour counted at the face where sharing is on, equal extras of a
// short beam merged into its continuous bars, the web bars of a deep beam,
// and the insufficient-section state.

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/rebar_rules.h"
#include "common/helpers/rebar_rules_state.h"
#include "engineering/capacity/span_support_steel.h"
#include "engineering/design/flexural_section.h"
#include "engineering/design/section_design_state.h"
#include "engineering/design/section_formulas.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "virmon/beam/beam_redesign.h"
#include "virmon/beam/beam_run_lengths.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/beam_sections.h"
#include "virmon/design/beam_support_lengths_ahead.h"
#include "virmon/design/design_services.h"
#include "virmon/design/joint_shortfalls.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/seismic/beam_capacity.h"

namespace virmon {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using G = model::BeamBarGroup;
namespace Bars_ = model::BeamBars;

constexpr std::int32_t BeamTableSize = 30001;

double Area(const K& r, G g) { return BarArea(r.Get(g.Count), r.Get(g.Diameter)); }
double RowWidth(const K& r, G g) { return engineering::BarRowWidth(r.Get(g.Count), r.Get(g.Diameter)); }
void SetBars(K& r, G g, double n, double d) {
    r.Set(g.Count, rt::CInt(n));
    r.Set(g.Diameter, rt::CInt(d));
}
void AddMark(K& r, model::I8 field, int value) { r.Set(field, static_cast<std::uint8_t>(r.Get(field) | value)); }

// Beam records the pass reads where the beam file is not held, and the
// neighbour whose beam record the reads would leave in the beam work buffer
// last, put there once when the pass ends (no step of the pass reads the
// buffer), or at once where it was read into `reads`.
struct NeighbourRecords {
    std::span<const std::uint8_t> held;
    B reads[2];
    std::int32_t bufferRow = 0;
    explicit NeighbourRecords(std::span<const std::uint8_t> heldBeams) : held(heldBeams) {}
    NeighbourRecords(const NeighbourRecords&) = delete;
    NeighbourRecords& operator=(const NeighbourRecords&) = delete;
    ~NeighbourRecords() {
        if (const B* r = rt::HeldRecordAt<B>(held, bufferRow)) model::WorkBuffers.Beam[0] = *r;
    }
};

// One support of the beam in work and what the beam beyond it brings there.
struct Side {
    bool start = true;
    std::int32_t k = 0;       // the neighbour beyond the support, 0 none
    bool reversed = false;    // the neighbour meets the beam with its other end
    double ot = 50, ob = 50;  // top and bottom face offsets at the joint, cm
    const B* other = nullptr;  // the neighbour's beam record
    B* otherRead = nullptr;    // read into here where the beam file is not held
    NeighbourRecords* records = nullptr;
    K rec;                    // the neighbour's rebar record, written back at each change
    bool recWhole = false;    // its read found the record whole in the file
    bool anchoredWorkedOut = false;  // the support's largest anchored bar stands
    G facingTop{}, facingBottom{};
    int ownMark = 1, kMark = 2;  // share mark values of the beam and of the neighbour
    double W = 0, Wb = 0;     // clear widths of the top and bottom rows, mm
    double bentK = 0, Xtop = 0, Rk = 0, PtopK = 0;
    double Xbot = 0, Pk = 0;
    bool kBottomMark = false;
    double f = 1;             // width factor of a much wider neighbour
    double Rtop = 0, Rbottom = 0;  // requirements of the two faces
    double topAdded = 0;      // area of the extra top bars chosen at the face
    G ownTop{}, ownBottom{};
    double runLength = 0;     // bar run beyond the support, cm
    bool column = false;
    double supportWidth = 0;  // m
    bool haunched = false;    // the beam's end at this support is haunched
    bool kHaunched = false;   // the neighbour's end at the joint is haunched
};

// The haunch marks of a beam-table entry at its start and at its end (a
// haunch of the entry's haunch depth when at least 1).
bool Haunched(const model::BeamEntry& e, bool start) { return (start ? e.V10 : e.V11) >= 1; }

// The largest beam bar the support anchors, or every beam bar. The anchored
// bar is worked out once a support: nothing between its top and bottom face
// changes what it is worked out from, nor the rules' answer it leaves.
void LimitBars(Side& s, double offset, std::int32_t material) {
    auto& sd = engineering::SectionDesign;
    if (s.column && (offset > 5 || s.k == 0)) {
        if (!s.anchoredWorkedOut) common::MaxAnchoredBar(material, s.supportWidth);
        s.anchoredWorkedOut = BeamDesign.KeepRecords;
        sd.AnchoredBarLimit = common::RebarRules.AnchoredBarIndex;
    } else {
        sd.AnchoredBarLimit = static_cast<float>(std::clamp(model::BarLibraries.BarGroupCount[2], 0, 13));
    }
}

// A beam record in place in the held copy of ".BEA" (the pass writes no beam
// record), else read into `into`.
const B& BeamRow(std::span<const std::uint8_t> held, std::int32_t j, B& into) {
    if (const B* r = rt::HeldRecordAt<B>(held, j)) return *r;
    rt::Get(model::BeamFileNo, j, into);
    return into;
}

// The clear widths (mm) of the top and the bottom row of beam j with its
// own bars: both supports start from them.
struct RowsLeft {
    double top = 0, bottom = 0;
};
RowsLeft OwnRowsLeft(std::int32_t j, const K& rec) {
    const model::BeamEntry& e = model::Model.BeamTable[j];
    const double c = engineering::SectionDesign.BeamCover;
    return {(e.Width - 2 * c) * 10 + 20 - RowWidth(rec, Bars_::Montage) - RowWidth(rec, Bars_::Bent) -
                RowWidth(rec, Bars_::SecondBent),
            (e.Width - 2 * c) * 10 + 20 - RowWidth(rec, Bars_::Straight)};
}

void ReadSide(Side& s, std::int32_t j, const B& beam, const RowsLeft& own, std::span<const std::uint8_t> heldBeams) {
    const model::BeamEntry& e = model::Model.BeamTable[j];
    const std::int32_t raw = beam.Get(s.start ? B::PreviousSpan : B::NextSpan);
    const std::int32_t joint = beam.Get(s.start ? B::StartNode : B::EndNode);
    s.ownTop = s.start ? Bars_::LeftTop : Bars_::RightTop;
    s.ownBottom = s.start ? Bars_::LeftBottom : Bars_::RightBottom;
    s.ownMark = s.start ? 1 : 2;
    s.column = beam.Get(s.start ? B::StartColumn : B::EndColumn) != 0;
    s.supportWidth = s.start ? beam.Get(B::StartSupportOuter) + beam.Get(B::StartSupportInner)
                             : beam.Get(B::EndSupportInner) + beam.Get(B::EndSupportOuter);
    s.haunched = Haunched(e, s.start);
    s.W = own.top;
    s.Wb = own.bottom;
    const std::int32_t count = model::Model.BeamCount;
    if (j > count || raw < 1 || raw > count || joint <= 0 || model::Model.BeamTable[raw].V15 != 0) return;
    s.k = raw;
    const B& other = BeamRow(heldBeams, s.k, *s.otherRead);
    s.other = &other;
    rt::Get(model::BeamRebarFileNo, s.k, s.rec);
    s.recWhole = !rt::Files.Eof(model::BeamRebarFileNo);
    s.reversed = s.start ? joint != other.Get(B::EndNode) : joint != other.Get(B::StartNode);
    // The neighbour's end at the joint: its far end normally at the start.
    const bool kStart = s.start == s.reversed;
    s.facingTop = kStart ? Bars_::LeftTop : Bars_::RightTop;
    s.facingBottom = kStart ? Bars_::LeftBottom : Bars_::RightBottom;
    s.kMark = kStart ? 1 : 2;
    s.kHaunched = Haunched(model::Model.BeamTable[s.k], kStart);
    // The two face steps from the records in hand (the pass writes no beam
    // record), the neighbour's left in the beam buffer as reading it leaves it.
    const engineering::BeamFaceSteps steps = engineering::BeamFaceStepsOf(j, s.k, beam, other);
    if (&other == s.otherRead) {
        model::WorkBuffers.Beam[0] = other;
        s.records->bufferRow = 0;
    } else {
        s.records->bufferRow = s.k;
    }
    s.ot = steps.top;
    s.ob = steps.bottom;
    const model::BeamEntry& ek = model::Model.BeamTable[s.k];
    const K& n = s.rec;
    if (s.ot < 5) {
        if (1.5 * e.Width < ek.Width && RedesignSettings.WidthRatioOption > 0 && ek.Width > 0)
            s.f = static_cast<double>(e.Width) / ek.Width;
        s.bentK = Area(n, Bars_::Bent) + Area(n, Bars_::SecondBent);
        s.W -= RowWidth(n, Bars_::Bent) + RowWidth(n, Bars_::SecondBent);
        s.Xtop = Area(n, s.facingTop);
        s.W -= RowWidth(n, s.facingTop);
        s.Rk = kStart ? std::max(n.Get(K::AsTopLeft), n.Get(K::AsCompBottomLeft))
                      : std::max(n.Get(K::AsTopRight), n.Get(K::AsCompBottomRight));
        s.PtopK = Area(n, Bars_::Montage);
    }
    if (s.ob < 5) {
        s.Xbot = Area(n, s.facingBottom);
        s.Wb -= RowWidth(n, s.facingBottom);
        s.Pk = Area(n, Bars_::Straight);
        s.Wb -= RowWidth(n, Bars_::Straight);
        s.kBottomMark = (n.Get(K::BottomContinuation) & s.kMark) != 0;
    }
}

// A short beam hanging free at the far end takes the stronger top bars of
// the flush neighbour.
void ShortBeamTopBars(std::int32_t j, const B& beam, K& rec, const Side& s) {
    if (s.k == 0 || s.ot >= 5 || BeamDesign.DesignSpan[j] >= 3) return;
    const std::int32_t fixity = beam.Get(B::EndCondition);
    if (!(s.start ? fixity == 2 || fixity == 4 : fixity == 1 || fixity == 3)) return;
    rec.Set(K::TopHangerDiameter, std::max(rec.Get(K::TopHangerDiameter), s.rec.Get(K::TopHangerDiameter)));
    if (model::Model.BeamTable[j].Width == model::Model.BeamTable[s.k].Width)
        rec.Set(K::TopHangerCount, std::max(rec.Get(K::TopHangerCount), s.rec.Get(K::TopHangerCount)));
}

// The bars (n, d) of a face go to the beam when the neighbour had none
// there or the beam falls shorter (Rj against Rn), and the neighbour's
// facing extras X are then dropped when it was arranged before; otherwise
// the neighbour takes them when they exceed its own and it may receive.
void TakeOrGive(std::int32_t j, K& rec, Side& s, G own, G facing, double X, double Rj, double Rn, std::int32_t n,
                double d, bool mayReceive) {
    if (X == 0 || Rj > Rn) {
        SetBars(rec, own, n, d);
        if (X > 0 && s.k < j) {
            SetBars(s.rec, facing, 0, 0);
            rt::Put(model::BeamRebarFileNo, s.k, s.rec);
        }
    } else if (mayReceive && j <= model::Model.BeamCount && s.k > 0 && BarArea(n, d) > Area(s.rec, facing)) {
        SetBars(s.rec, facing, n, d);
        rt::Put(model::BeamRebarFileNo, s.k, s.rec);
    }
}

// The shortfalls at a support face (SumEndValuesA or B), from the records
// in hand where they are those the reads would give: `own` is the beam's
// record as the pass read it (null where it may have been written since).
void FaceShortfalls(std::int32_t j, const K* own, const Side& s, bool top, double& Rj, double& Rn) {
    const std::int32_t end = s.start ? 1 : 2;
    if (own && (s.k == 0 || s.recWhole))
        SumEndValuesOf(j, *own, s.k, s.k > 0 ? &s.rec : nullptr, end, Rj, Rn, top);
    else if (top)
        SumEndValuesA(j, s.k, end, Rj, Rn);
    else
        SumEndValuesB(j, s.k, end, Rj, Rn);
}

// Extra top bars of one support face.
void TopFace(std::int32_t j, K& rec, const K* own, Side& s, double q, double Ptop, std::int32_t material) {
    const BeamDesignOptions& o = BeamDesign.Options;
    double R = s.Rtop + s.Xtop;
    if (s.ot < 5 && s.k > 0) {
        const double bj = model::Model.BeamTable[j].Width, bk = model::Model.BeamTable[s.k].Width;
        const bool optional = std::abs(bj - bk) > 10 || std::abs(Ptop - s.PtopK) <= 0.1 ||
                              s.runLength >= o.ShareLengthLimit;
        const bool share = optional ? RedesignSettings.MontageSharingOption != 0 : true;
        if (share && !(q * s.PtopK >= R && q * Ptop >= R)) {
            R -= s.PtopK;
            AddMark(rec, K::TopContinuation, s.ownMark);
            AddMark(s.rec, K::TopContinuation, s.kMark);
            rt::Put(model::BeamRebarFileNo, s.k, s.rec);
        } else if (rec.Get(K::TopContinuation) & s.ownMark) {
            R -= s.PtopK;
        }
    }
    LimitBars(s, s.ot, material);
    std::int32_t n = 0;
    double d = 0;
    engineering::BeamBarFit(R, n, d, s.W, 0);
    double Rj = 0, Rn = 0;
    FaceShortfalls(j, own, s, true, Rj, Rn);
    const double A = BarArea(n, d);
    s.topAdded = A;
    if (!(R >= 0 && A != 0 && (s.ot >= 5 || s.Xtop <= A))) return;
    TakeOrGive(j, rec, s, s.ownTop, s.facingTop, s.Xtop, Rj, Rn, n, d, true);
}

// Extra bottom bars of one support face, after its top face.
void BottomFace(std::int32_t j, K& rec, const K* own, Side& s, double Ptop, double Pbent, double Pbot,
                std::int32_t material) {
    // Under a haunch the neighbour's bottom bars do not count and at least
    // two bars are placed.
    if (s.haunched) s.Pk = 0;
    double R = s.Rbottom;
    if (R > 0 && RedesignSettings.BottomSharingOption == 1 && s.k > 0 && s.ob < 5) {
        R -= s.Pk;
        AddMark(s.rec, K::BottomContinuation, s.kMark);
        rt::Put(model::BeamRebarFileNo, s.k, s.rec);
    } else if (s.k > 0 && s.kBottomMark) {
        R -= s.Pk;
    }
    if (R > 0) R += s.Xbot;
    R = std::max(R, SupportBottomRatio() * (Ptop + Pbent + s.topAdded) - (Pbot + s.Xbot));
    LimitBars(s, s.ob, material);
    std::int32_t n = 0;
    double d = 0;
    engineering::BeamBarFit(R, n, d, s.Wb, s.haunched ? 1 : 0);
    double Rj = 0, Rn = 0;
    FaceShortfalls(j, own, s, false, Rj, Rn);
    const double A = BarArea(n, d);
    if (s.k > 0 && s.k < j && Area(s.rec, s.facingBottom) > A) {
        Rj = A;
        Rn = 0;
    }
    if (!(R >= 0 && A != 0)) return;
    TakeOrGive(j, rec, s, s.ownBottom, s.facingBottom, s.Xbot, Rj, Rn, n, d, !s.kHaunched);
}

// Steel through one support for the deep-beam web bars: the beam's bars at
// that end and the bent bars and facing extras of a regular neighbour.
double SupportTotal(const B& beam, const K& rec, bool start) {
    double total = Area(rec, Bars_::Montage) + Area(rec, Bars_::Bent) + Area(rec, Bars_::SecondBent) +
                   Area(rec, Bars_::Straight) + Area(rec, start ? Bars_::LeftTop : Bars_::RightTop) +
                   Area(rec, start ? Bars_::LeftBottom : Bars_::RightBottom);
    const std::int32_t k = beam.Get(start ? B::PreviousSpan : B::NextSpan);
    if (beam.Get(start ? B::StartNode : B::EndNode) > 0 && k >= 1 && k <= model::Model.BeamCount &&
        model::Model.BeamTable[k].V15 == 0) {
        K n;
        rt::Get(model::BeamRebarFileNo, k, n);
        total += Area(n, Bars_::Bent) + Area(n, Bars_::SecondBent) +
                 Area(n, start ? Bars_::RightTop : Bars_::LeftTop) +
                 Area(n, start ? Bars_::RightBottom : Bars_::LeftBottom);
    }
    return total;
}

// Steps 4 to 13 for a beam with bars of a steel class below 6.
void SupportBars(std::int32_t j, const B& beam, K& rec, const K& before, NeighbourRecords& records,
                 const SupportLengths* ahead) {
    const BeamDesignOptions& o = BeamDesign.Options;
    const model::BeamEntry& e = model::Model.BeamTable[j];
    const double Ptop = Area(rec, Bars_::Montage);
    const double Pbent = Area(rec, Bars_::Bent) + Area(rec, Bars_::SecondBent);
    const double Pbot = Area(rec, Bars_::Straight);
    Side sides[2];
    sides[1].start = false;
    for (int i = 0; i < 2; ++i) {
        sides[i].otherRead = &records.reads[i];
        sides[i].records = &records;
    }
    const RowsLeft rows = OwnRowsLeft(j, rec);
    for (Side& s : sides) ReadSide(s, j, beam, rows, records.held);
    for (const Side& s : sides) ShortBeamTopBars(j, beam, rec, s);
    // Requirements per face, less the bars present there.
    sides[0].Rtop = std::max(rec.Get(K::AsTopLeft), rec.Get(K::AsCompBottomLeft));
    sides[0].Rbottom = std::max(rec.Get(K::AsBottomLeft), rec.Get(K::AsCompTopLeft));
    sides[1].Rtop = std::max(rec.Get(K::AsTopRight), rec.Get(K::AsCompBottomRight));
    sides[1].Rbottom = std::max(rec.Get(K::AsBottomRight), rec.Get(K::AsCompTopRight));
    double q = 0.99;
    for (Side& s : sides) {
        if (s.Rtop > Ptop && s.f < 1) s.Rtop = std::max(s.Rtop, s.f * s.Rk + Ptop);
        s.Rtop -= Ptop + Pbent + s.bentK + s.Xtop;
        s.Rbottom -= Pbot + s.Xbot;
        if (s.k > 0 && 0.99 * s.PtopK < s.Rtop) q = 0.8;
    }
    for (G g : {Bars_::LeftTop, Bars_::LeftBottom, Bars_::RightTop, Bars_::RightBottom}) SetBars(rec, g, 0, 0);
    // The pass writes no beam record: those read stand for the lengths',
    // and those in place for the lengths worked out ahead where the lengths
    // read the records of the neighbours in hand (else the reading form).
    if (ahead && (ahead->previous == 0 || ahead->previous == sides[0].k) &&
        (ahead->next == 0 || ahead->next == sides[1].k)) {
        sides[0].runLength = ahead->left;
        sides[1].runLength = ahead->right;
    } else if (BeamDesign.KeepRecords)
        SupportBarLengths(j, beam, sides[0].k > 0 ? sides[0].other : nullptr, sides[1].k > 0 ? sides[1].other : nullptr,
                          sides[0].runLength, sides[1].runLength);
    else
        SupportBarLengths(j, sides[0].runLength, sides[1].runLength);
    // The pass writes the beam's record at the end of its turn and a
    // neighbour's as it changes it (the neighbour's record in hand with it):
    // the records in hand are those on file unless a neighbour is the beam
    // itself or both supports have the same one.
    const bool ownInHand = BeamDesign.KeepRecords && sides[0].k != j && sides[1].k != j &&
                           (sides[0].k == 0 || sides[0].k != sides[1].k);
    const K* own = ownInHand ? &before : nullptr;
    for (Side& s : sides) {
        // A support of the beam's own column, the end of its line, or any
        // face the bars there leave short (an inner joint of a line too).
        const bool otherLine = s.k > 0 && model::Model.BeamTable[s.k].Number != e.Number;
        if (!s.column && !otherLine && s.Rtop <= 0 && s.Rbottom <= 0) continue;
        TopFace(j, rec, own, s, q, Ptop, e.MaterialNumber);
        BottomFace(j, rec, own, s, Ptop, Pbent, Pbot, e.MaterialNumber);
    }
    // A haunched end carries at least as many bottom extras as bottom bars.
    for (const Side& s : sides)
        if (s.haunched && rec.Get(s.ownBottom.Count) < rec.Get(K::BottomStraightCount))
            SetBars(rec, s.ownBottom, rec.Get(K::BottomStraightCount), rec.Get(K::BottomStraightDiameter));
    // A strip's areas per metre of its width, before the continuity and the
    // deep-beam steps read them.
    if (j > model::Model.BeamCount && e.Width > 0)
        for (int k = 1; k <= 5; ++k)
            rec.Set(BeamSections[k].steel, static_cast<float>(rec.Get(BeamSections[k].steel) / (e.Width / 100.0)));
    // Short beams: equal extras at both ends become continuous bars.
    BeamRunLengthValues run;
    if (ahead) {
        run = ahead->run;
        BeamLine.ChainFirst = ahead->chainFirst;
        BeamLine.ChainLast = ahead->chainLast;
    } else {
        run = BeamRunLengths(j);
    }
    const std::int32_t first = BeamLine.ChainFirst, last = BeamLine.ChainLast;
    const double l = run.Clear;
    auto mergeable = [&](G a, G b, G through) {
        return rec.Get(a.Count) == rec.Get(b.Count) && rec.Get(a.Diameter) == rec.Get(b.Diameter) &&
               rec.Get(a.Count) > 0 && rec.Get(a.Diameter) == rec.Get(through.Diameter);
    };
    if (l < 3 && sides[0].Xtop == 0 && sides[1].Xtop == 0 && mergeable(Bars_::LeftTop, Bars_::RightTop, Bars_::Montage)) {
        rec.Set(K::TopHangerCount, static_cast<std::int16_t>(rec.Get(K::TopHangerCount) + rec.Get(K::StartExtraTopCount)));
        SetBars(rec, Bars_::LeftTop, 0, 0);
        SetBars(rec, Bars_::RightTop, 0, 0);
    }
    if (l < 3 && e.V9 == 0 && sides[0].Xbot == 0 && sides[1].Xbot == 0 &&
        mergeable(Bars_::LeftBottom, Bars_::RightBottom, Bars_::Straight)) {
        rec.Set(K::BottomStraightCount,
                static_cast<std::int16_t>(rec.Get(K::BottomStraightCount) + rec.Get(K::StartExtraBottomCount)));
        SetBars(rec, Bars_::LeftBottom, 0, 0);
        SetBars(rec, Bars_::RightBottom, 0, 0);
    }
    rec.Set(K::StartTopExtraArea, static_cast<float>(Area(rec, Bars_::LeftTop)));
    rec.Set(K::EndTopExtraArea, static_cast<float>(Area(rec, Bars_::RightTop)));
    const std::int32_t locks = rec.Get(K::BarLockFlags);
    if (locks & 1) SetBars(rec, Bars_::LeftTop, before.Get(K::StartExtraTopCount), before.Get(K::StartExtraTopDiameter));
    if (locks & 2) SetBars(rec, Bars_::RightTop, before.Get(K::EndExtraTopCount), before.Get(K::EndExtraTopDiameter));
    // Continuity of the top bars.
    if (DesignSettings.ShearGatedCode != 0) {
        const double top = std::max({static_cast<double>(rec.Get(K::AsTopLeft)), static_cast<double>(rec.Get(K::AsTopRight)),
                                     Ptop + Pbent + Area(rec, Bars_::LeftTop), Ptop + Pbent + Area(rec, Bars_::RightTop)});
        if (o.ContinuousTopFraction * top > Ptop)
            rec.Set(K::TopHangerCount, static_cast<std::int16_t>(rec.Get(K::TopHangerCount) + 1));
    }
    // Deep beams: web bars for a share of the steel through the supports.
    const double h = e.Depth;
    if (o.SeismicDetailingOption != 0 && l / 4 < h / 100) {
        double Ar = 0.3 * std::max(SupportTotal(beam, rec, true), SupportTotal(beam, rec, false));
        B f, g;
        rt::Get(model::BeamFileNo, std::max(first, 1), f);
        rt::Get(model::BeamFileNo, std::max(last, 1), g);
        if (f.Get(B::StartColumn) == 0 || g.Get(B::EndColumn) == 0) Ar = 0;
        if (Ar > 0) {
            double n = 0, d = 0;
            ChooseBeamWebBars(e.Width, h, engineering::SectionDesign.BeamCover, rec.Get(K::AsSpan), Ar, n, d);
            SetBars(rec, Bars_::Web, n, d);
        }
    }
}

}  // namespace

void ArrangeBeamBars() {
    SupportLengthsAhead lengths;
    ArrangeBeamBars(lengths);
}

void ArrangeBeamBars(SupportLengthsAhead& lengths) {
    const std::span<const std::uint8_t> heldBeams = BeamDesign.KeepRecords
                                                        ? rt::HeldRecordBytes(model::BeamFileNo, B::Size)
                                                        : std::span<const std::uint8_t>{};
    // The pass writes ".KMX" records only: each run is worked out once for
    // the bar lengths over the supports of a beam and of its neighbours,
    // from the beam records in place (those of the beams the threads worked
    // out ahead taken from them).
    const KeptBeamRunLengths runs(heldBeams);
    B read;
    NeighbourRecords neighbours(heldBeams);
    K rec;
    const auto& mat = common::Materials;
    const float anchored = engineering::SectionDesign.AnchoredBarLimit;
    for (std::int32_t j = 1; j <= BeamTableSize; ++j) {
        const model::BeamEntry& e = model::Model.BeamTable[j];
        if (e.Number == 0) break;
        common::StatusText("K", j);
        const B& beam = BeamRow(heldBeams, j, read);
        rt::Get(model::BeamRebarFileNo, j, rec);
        const K before = rec;
        if (DesignRuns.RedesignMask & 4) rec.Set(K::BarLockFlags, std::uint8_t{0});
        const bool skip = BeamDesign.RepeatCycle != 0 && rec.Get(K::DeflectionIncrement) == 0;
        if (beam.Get(B::PanelRecord) > 0) {
            for (G g : {Bars_::Montage, Bars_::Straight, Bars_::Bent, Bars_::SecondBent, Bars_::LeftTop,
                        Bars_::LeftBottom, Bars_::RightTop, Bars_::RightBottom})
                SetBars(rec, g, 0, 0);
        } else if (!skip) {
            common::SetElementMaterial(e.MaterialNumber);
            if (mat.CurrentSteelClass >= 6) {
                SetBars(rec, Bars_::Montage, 0, 0);
            } else {
                SupportBars(j, beam, rec, before, neighbours, lengths.Of(j, heldBeams));
            }
        }
        // Section state.
        common::SetElementMaterial(e.MaterialNumber);
        std::int16_t flags = static_cast<std::int16_t>(rec.Get(K::DesignWarnings) & ~(2 | 4));
        const double fc = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
        bool insufficient = false;
        for (int k = 1; k <= 5; ++k)
            if (engineering::SectionInsufficient(rec.Get(BeamSections[k].strength), fc)) insufficient = true;
        flags = static_cast<std::int16_t>(insufficient ? (flags | 8) : (flags & ~8));
        rec.Set(K::DesignWarnings, flags);
        BeamDesign.SectionState[j] = flags;
        rec.Set(K::ArrangementValue, std::int16_t{0});
        rt::Put(model::BeamRebarFileNo, j, rec);
    }
    engineering::SectionDesign.AnchoredBarLimit = anchored;
}

}  // namespace virmon
