// Mushroom-slab strips of the design run: the beam-table entries above the
// beam count, whose required areas per metre of width the beam run's
// flexural pass has left in their rebar records. Their bars are slab bars
// given as (spacing cm, diameter mm): span bars first for every strip, then
// the continuous top bars and the support extras, which are balanced with
// the neighbour strip across each joint, and last the deflection check of
// every strip line.

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "engineering/design/section_design_state.h"
#include "engineering/design/section_formulas.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/design/design_progress.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/design_passes.h"
#include "virmon/design/design_services.h"
#include "virmon/design/mushroom_strip_bars.h"
#include "virmon/design/slab_design.h"
#include "virmon/rebar_edit/bar_area.h"

namespace virmon {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

constexpr std::int32_t BeamTableSize = 30001;

std::int32_t FirstStrip() { return model::Model.BeamCount + 1; }
// A model without strips gives a last number below the first, so the loops over strips do nothing:
// with BeamCount 40, BeamTotal 52 yields 41 to 52, while BeamTotal 40 yields 41 to 40.
std::int32_t LastStrip() { return std::min(std::max(model::Model.BeamTotal, model::Model.BeamCount), BeamTableSize); }
bool IsStrip(std::int32_t k) { return k >= FirstStrip() && k <= LastStrip(); }

// The record's bar groups hold (spacing, diameter) for a strip.
using PairField = model::BeamBarGroup;
constexpr PairField TopBars = model::BeamBars::Montage;
constexpr PairField BottomBars = model::BeamBars::Straight;
constexpr PairField BentBars1 = model::BeamBars::Bent;
constexpr PairField BentBars2 = model::BeamBars::SecondBent;
constexpr PairField WebBars = model::BeamBars::Web;
constexpr PairField StartTopExtra = model::BeamBars::LeftTop;
constexpr PairField StartBottomExtra = model::BeamBars::LeftBottom;
constexpr PairField EndTopExtra = model::BeamBars::RightTop;
constexpr PairField EndBottomExtra = model::BeamBars::RightBottom;

// cm² per metre; 0 for (0, 0).
double Area(const K& rec, PairField f) { return BarAreaPerMetre(rec.Get(f.Diameter), rec.Get(f.Count), 0); }
// The Count slot takes the spacing and both values are stored as whole numbers. Area therefore
// works from the rounded pair, not from the exact spacing that was chosen.
void SetPair(K& rec, PairField f, double s, double d) {
    rec.Set(f.Count, rt::CInt(s));
    rec.Set(f.Diameter, rt::CInt(d));
}

// Shows the strip, reads its records and sets its material.
void ReadStrip(std::int32_t j, B& beam, K& rec) {
    common::StatusText("M", j);
    rt::Get(model::BeamFileNo, j, beam);
    rt::Get(model::BeamRebarFileNo, j, rec);
    common::SetElementMaterial(model::Model.BeamTable[j].MaterialNumber);
}

// Sets the bottom bars of one strip from its span area and clears the support extras. It needs
// nothing from the neighbours, so the strips may be taken in any order here.
void SpanBars(std::int32_t j) {
    const SlabDesignOptions& o = SlabDesign.Options;
    const model::BeamEntry& e = model::Model.BeamTable[j];
    B beam;
    K rec;
    ReadStrip(j, beam, rec);
    const double h = e.Depth;
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    // Clear span in m: the distance between the two axis crossings less the support part at either
    // end.
    const double ln = std::hypot(x2 - x1, y2 - y1) - beam.Get(B::StartSupportInner) - beam.Get(B::EndSupportInner);
    // The spacing limit grows with the depth up to a fixed cap: a factor of 1.5 and h 20 give 30
    // cm, which a cap of 25 brings down to 25.
    double smax = static_cast<float>(o.MaxSpacingFactor * h);
    if (smax > o.MaxSlabBarSpacing) smax = o.MaxSlabBarSpacing;
    double A = rec.Get(K::AsSpan);
    // Under this code index the span bars must reach a third of the larger support top area. With
    // supports of 9 and 12 and a span area of 3, A becomes 4. Only the local A is raised; AsSpan
    // in the record stays 3, and TopAndSupportBars later reads that.
    if (common::Materials.SeismicCodeIndex == 6 && beam.Get(B::EndCondition) < 3) {
        const double T = std::max(rec.Get(K::AsTopLeft), rec.Get(K::AsTopRight)) / 3.0;
        if (T > A) A = T;
    }
    const StripSpanBars bars = ChooseStripSpanBars(A, h, ln, smax);
    SetPair(rec, BottomBars, bars.Spacing, bars.Diameter);
    // Straight and bent bars alternate, so both groups carry the same spacing. Without a bent
    // group the slot is zeroed, or bars of an earlier run would still count in the joint balance.
    if (bars.BentDiameter != 0) SetPair(rec, BentBars1, bars.Spacing, bars.BentDiameter);
    else SetPair(rec, BentBars1, 0, 0);
    SetPair(rec, BentBars2, 0, 0);
    // TopAndSupportBars reads the extras of a neighbour that it may not have reached yet. Zeros
    // here make sure it sees none, instead of values from an earlier run.
    for (PairField f : {StartTopExtra, StartBottomExtra, EndTopExtra, EndBottomExtra}) SetPair(rec, f, 0, 0);
    rec.Set(K::DesignWarnings, std::int16_t{0});
    rt::Put(model::BeamRebarFileNo, j, rec);
}

// What the strip's pass-2 step takes from a neighbour at their common joint.
struct JointSide {
    std::int32_t strip = 0;
    double P = 0, Xb = 0, rT = 0, rB = 0;
    K rec;
};

// atItsEnd is true for the previous strip, whose right end meets this strip's start, and false for
// the next one. Abent is the bent area of the strip being designed, which also helps the
// neighbour's top face: a need of 10 with 3 of its own bent bars, no extra and Abent 2.5 leaves rT
// 4.5.
JointSide ReadJointSide(std::int32_t k, bool atItsEnd, double Abent) {
    JointSide s;
    if (k == 0) return s;
    s.strip = k;
    rt::Get(model::BeamRebarFileNo, k, s.rec);
    const K& r = s.rec;
    const PairField top = atItsEnd ? EndTopExtra : StartTopExtra;
    const PairField bottom = atItsEnd ? EndBottomExtra : StartBottomExtra;
    const double topSteel = atItsEnd ? r.Get(K::AsTopRight) : r.Get(K::AsTopLeft);
    const double bottomSteel = atItsEnd ? r.Get(K::AsBottomRight) : r.Get(K::AsBottomLeft);
    s.P = Area(r, BentBars1) + Area(r, top);
    s.Xb = Area(r, bottom);
    s.rT = topSteel - Area(r, BentBars1) - Area(r, top) - Abent;
    s.rB = bottomSteel - Area(r, BottomBars) - Area(r, bottom);
    return s;
}

// Sets the continuous top bars, then balances the support extras against both neighbours. It may
// also rewrite a neighbour's record. The span bars of every strip must be in the file before the
// first call, because the bent bars on both sides of a joint enter the sum.
void TopAndSupportBars(std::int32_t j) {
    const model::BeamEntry& e = model::Model.BeamTable[j];
    const auto& st = model::Settings;
    B beam;
    K rec;
    ReadStrip(j, beam, rec);
    const double h = e.Depth;
    const double d = engineering::EffectiveDepth(h);
    const double Acont = Area(rec, BottomBars), Abent = Area(rec, BentBars1);
    const std::int32_t fixity = beam.Get(B::EndCondition);
    // A neighbour that is an ordinary beam, or none at all, becomes 0 and takes no part in the
    // joint balance.
    const std::int32_t ns = IsStrip(beam.Get(B::PreviousSpan)) ? beam.Get(B::PreviousSpan) : 0;
    const std::int32_t ne = IsStrip(beam.Get(B::NextSpan)) ? beam.Get(B::NextSpan) : 0;
    double Aspan = rec.Get(K::AsSpan);
    const JointSide start = ReadJointSide(ns, true, Abent);
    // With end condition 4 the top bars follow the span area of the previous strip, and with 3
    // that of the next one. The replaced value affects only the continuous top bars, not the
    // extras.
    if (ns > 0 && model::ColumnStripMontageBars(st.PlakMonOps) && fixity == 4) Aspan = start.rec.Get(K::AsSpan);
    const JointSide end = ReadJointSide(ne, false, Abent);
    if (ne > 0 && model::ColumnStripMontageBars(st.PlakMonOps) && fixity == 3) Aspan = end.rec.Get(K::AsSpan);

    // Continuous top bars.
    SetPair(rec, TopBars, 0, 0);
    double Atop = 0;
    if (Aspan > 0 && model::ColumnStripMontageBars(st.PlakMonOps) && h >= st.PlakMonDmin) {
        // This starting value lies below the 0.01 limit of ChooseStripExtraBars. If neither option
        // raises it, the pair comes back as (0, 0) and Atop stays 0.
        double v = 0.0001;
        // The areas are per metre of width already.
        if (model::MontageOfSpanThird(st.PlakMonPurOps) && Aspan / 3 > v) v = Aspan / 3;
        // Ratio times effective depth over a 100 cm width: 0.002 with d 17 cm asks for 3.4 cm²/m.
        // The larger of this and the span third governs.
        if (model::MontageOfLeastRatio(st.PlakMonPurOps) && 100 * st.PlakMonPur * d > v) v = 100 * st.PlakMonPur * d;
        StripBarPair top = ChooseStripExtraBars(v, h);
        // The text "2 x D" means twice the depth; other text is read as a number in cm. At h 15,
        // bars chosen at 30 cm stay under "2 x D" but move to 25 under the setting "25".
        const double largest = st.DOSMONMAXARA == "2 x D" ? 2 * h : rt::Val(st.DOSMONMAXARA);
        if (largest < top.Spacing) top.Spacing = largest;
        SetPair(rec, TopBars, top.Spacing, top.Diameter);
        // Taken from the stored pair, so the tightened and rounded spacing is what gets credited
        // to the supports.
        if (rec.Get(TopBars.Count) > 0) Atop = Area(rec, TopBars);
    }

    // Support faces: the requirement left after the bars there, then the
    // neighbour's facing extra handed over to this strip.
    struct Face {
        double R, r;
        const JointSide& side;
        PairField neighbourExtra, result;
    };
    // Compression steel for a moment that pulls on one face lies at the opposite face. The top
    // requirement is therefore compared with the CompBottom area and the bottom one with CompTop.
    const double Rst = std::max(rec.Get(K::AsTopLeft), rec.Get(K::AsCompBottomLeft));
    const double Rsb = std::max(rec.Get(K::AsBottomLeft), rec.Get(K::AsCompTopLeft));
    const double Ret = std::max(rec.Get(K::AsTopRight), rec.Get(K::AsCompBottomRight));
    const double Reb = std::max(rec.Get(K::AsBottomRight), rec.Get(K::AsCompTopRight));
    // Each face takes the worse of this strip's shortfall and the neighbour's. Atop comes off
    // afterwards because the continuous top bars serve both: Rst 12, Abent 3, P 3, rT 4 and Atop 2
    // give max(6, 4) - 2 = 4.
    const Face faces[] = {
        {Rst, std::max(Rst - Abent - start.P, start.rT) - Atop, start, EndTopExtra, StartTopExtra},
        {Rsb, std::max(Rsb - Acont - start.Xb, start.rB), start, EndBottomExtra, StartBottomExtra},
        {Ret, std::max(Ret - Abent - end.P, end.rT) - Atop, end, StartTopExtra, EndTopExtra},
        {Reb, std::max(Reb - Acont - end.Xb, end.rB), end, StartBottomExtra, EndBottomExtra},
    };
    for (const Face& f : faces) {
        double r = f.r;
        // The neighbour's extra was already deducted from the need. When something is still
        // missing, its area is added back and its bars removed, so one set of extras serves the
        // joint: 1.5 missing plus 2.5 there makes 4 here. With nothing missing the neighbour keeps
        // its bars.
        if (r > 0 && f.side.strip > 0 && Area(f.side.rec, f.neighbourExtra) > 0) {
            r += Area(f.side.rec, f.neighbourExtra);
            K other;
            // The record is read again because an earlier face may have changed it. Writing back
            // the copy in side.rec after the bottom face would restore the top extra just removed.
            rt::Get(model::BeamRebarFileNo, f.side.strip, other);
            SetPair(other, f.neighbourExtra, 0, 0);
            rt::Put(model::BeamRebarFileNo, f.side.strip, other);
        }
        // A zero or negative remainder gives (0, 0), which also clears the slot.
        const StripBarPair extra = ChooseStripExtraBars(r, h);
        SetPair(rec, f.result, extra.Spacing, extra.Diameter);
    }
    // A strip gets slab bars only, so the web bars and stirrup values are set to zero.
    SetPair(rec, WebBars, 0, 0);
    rec.Set(K::AswLeft, 0.0f);
    rec.Set(K::AswRight, 0.0f);
    rec.Set(K::StirrupSets, std::int16_t{0});
    rec.Set(K::StirrupDiameter, std::int16_t{0});
    rec.Set(K::StirrupSpacing, std::int16_t{0});
    rt::Put(model::BeamRebarFileNo, j, rec);
}

}  // namespace

// Runs three passes over the strips, each complete before the next: span bars, top and support
// bars, then the deflection check. It does nothing when there are no strips or either record file
// is closed.
void DesignMushroomSlabs() {
    if (LastStrip() < FirstStrip()) return;
    if (!rt::Files.IsOpen(model::BeamFileNo) || !rt::Files.IsOpen(model::BeamRebarFileNo)) return;
    SetPassCaption(common::LangText("MANTAR PLAKLARIN BETONARME TASARIMI", "MUSHROOM SLABS REINFORCED CONCRETE DESIGN"));
    // The steel ratio limit is shared design state, so it is set before any strip is handled. It
    // is halved when seismic detailing is on and the ground acceleration is above zero.
    engineering::SectionDesign.WorkingMaxSteelRatio =
        BeamDesign.Options.SeismicDetailingOption == 1 && DesignSettings.GroundAccelerationCoefficient > 0 ? 0.02 : 0.04;
    for (std::int32_t j = FirstStrip(); j <= LastStrip(); ++j) SpanBars(j);
    for (std::int32_t j = FirstStrip(); j <= LastStrip(); ++j) TopAndSupportBars(j);
    const FeaBeamElementIndex feaElements(FeaTables);
    for (std::int32_t j = FirstStrip(); j <= LastStrip(); ++j) {
        common::StatusText("M", j);
        DrawBeamDetail(j, 1);
        // One call can deal with a whole line of strips. If j is 41 and ChainLast is 44, the next
        // one drawn is 45; a ChainLast not beyond j leaves the normal step of one.
        if (BeamLine.ChainLast > j) j = BeamLine.ChainLast;
    }
}

}  // namespace virmon
