// Loading the beam window's state for the beam in work.

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/rebar_rules.h"
#include "engineering/capacity/span_support_steel.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_results.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/design_services.h"
#include "virmon/design/rebar_edit_services.h"
#include "model/settings/named_settings.h"
#include "virmon/toolwindows/beam_tool_state.h"

namespace virmon {

// Builds the window state of one beam from the beam and rebar records. LoadBeamToolState fills a
// local state from the beam's own records, finds its run of elements, and lets LoadEnd read each
// end through LoadSide and LoadAnchorage. TakeOver then joins the support groups of both beams,
// and the finished state replaces BeamTool in one assignment. BeamToolOpts must hold its values
// before loading, since cover, confinement and bend rules are read from it.
BeamToolState BeamTool;
BeamToolOptions BeamToolOpts;

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
namespace Bars = model::BeamBars;

constexpr std::int32_t BeamTableTop = 30001;

template <typename R>
void ReadRecord(int fileNo, std::int32_t n, R& r) {
    // The record is reset first, so a closed file or a number out of range leaves a default record
    // instead of the values of an earlier read, and callers need no check of their own.
    r = R{};
    if (n >= 1 && n <= BeamTableTop && rt::Files.IsOpen(fileNo)) rt::Get(fileNo, n, r);
}

BarGroup GroupOf(const K& r, model::BeamBarGroup g) { return {double(r.Get(g.Count)), double(r.Get(g.Diameter))}; }
double AreaOf(const BarGroup& g) { return BarArea(g.Count, g.Diameter); }

// Gives the starting value of the diameter limits. The notes compare these limits for equality
// with the largest bar, so both have to come from the same table entry.
float LargestBeamBar() {
    const auto& r = common::RebarRules;
    const std::int32_t n = r.BarGroupCount[2];
    return n >= 1 && n <= 13 ? r.BarTable[2][n] : 0.0f;
}

// The smallest beam bar of at least 12 mm.
double Bar12() {
    const auto& r = common::RebarRules;
    // Stops at the first entry that reaches 12, which is the smallest only in an ascending table.
    // The index is held to 13 even if the stored count is higher.
    for (std::int32_t k = 1; k <= std::min<std::int32_t>(r.BarGroupCount[2], 13); ++k)
        if (r.BarTable[2][k] >= 12) return r.BarTable[2][k];
    return 12;
}

// The neighbour across one end: its groups, differences, areas and marks.
void LoadSide(BeamToolState& s, bool left, std::int32_t element, const B& elementBeam) {
    BeamToolSide& side = left ? s.Left : s.Right;
    const std::int32_t nb = side.Neighbour;
    // Clearing the number makes the end a free one for everything that later tests Neighbour, and
    // leaves all the neighbour's boxes as they were.
    if (!UsableNeighbour(nb)) {
        side.Neighbour = 0;
        return;
    }
    B nbBeam;
    K nbBars;
    ReadRecord(model::BeamFileNo, nb, nbBeam);
    ReadRecord(model::BeamRebarFileNo, nb, nbBars);
    const int straightBox = left ? BoxLeftStraight : BoxRightStraight;
    const int montageBox = left ? BoxLeftMontage : BoxRightMontage;
    const int bentBox = left ? BoxLeftBent : BoxRightBent;
    const int nextTopBox = left ? BoxLeftNextTop : BoxRightNextTop;
    const int nextBottomBox = left ? BoxLeftNextBottom : BoxRightNextBottom;
    const BarGroup straight = GroupOf(nbBars, Bars::Straight);
    const BarGroup bent1 = GroupOf(nbBars, Bars::Bent);
    const BarGroup bent2 = GroupOf(nbBars, Bars::SecondBent);
    s.Areas[left ? 36 : 37] = AreaOf(straight) + AreaOf(bent1) + AreaOf(bent2);
    s.Areas[left ? 57 : 58] = nbBars.Get(K::AsSpan);
    // At least one set is kept even when the neighbour's record has none.
    side.StirrupCount = std::max<std::int32_t>(1, nbBars.Get(K::StirrupSets));
    // Reversed when its shared joint is not the joint of this end.
    if (left) side.Reversed = nbBeam.Get(B::EndNode) != elementBeam.Get(B::StartNode) ? 1 : 0;
    else side.Reversed = nbBeam.Get(B::StartNode) != elementBeam.Get(B::EndNode) ? 1 : 0;
    // The neighbour's shared end: its end J (left side) or I, the other when reversed.
    const bool sharedAtJ = left ? side.Reversed == 0 : side.Reversed == 1;
    const model::BeamEntry& me = model::Model.BeamTable[element];
    const model::BeamEntry& ne = model::Model.BeamTable[nb];
    // The faces at the shared joint; the bottom one lowered by the extra
    // depth of a marked end.
    side.TopDifference = static_cast<float>(engineering::BeamDepthOf(nb, element));
    side.BottomDifference = static_cast<float>(engineering::BeamPairJoint(nb, element));
    // A marked end of this run takes none of the neighbour's bottom bars.
    const bool endMarked = (left ? me.V10 : me.V11) >= 1;
    // More than twice the width is needed: beside a beam of 25, a neighbour of 60 is wide and one
    // of 50 is not.
    const bool wider = ne.Width > 2 * me.Width;
    const int ownBit = sharedAtJ ? 2 : 1;  // the neighbour's L/4 bit of its shared end
    // With a larger step the neighbour's top boxes and required area stay unset, so none of its
    // top bars reach this beam's sections.
    if (side.TopDifference < 10) {
        // A box holds a single diameter, so both bent groups are entered under that of the first.
        s.Group(bentBox) = {bent1.Count + bent2.Count, bent1.Diameter};
        s.Group(montageBox) = GroupOf(nbBars, Bars::Montage);
        s.Group(nextTopBox) = GroupOf(nbBars, sharedAtJ ? Bars::RightTop : Bars::LeftTop);
        side.RequiredTop = nbBars.Get(sharedAtJ ? K::AsTopRight : K::AsTopLeft);
        side.TopContinuous = (nbBars.Get(K::TopContinuation) & ownBit) != 0 ? 1 : 0;
        // The mark 2 lets TakeOver copy the group into an empty box but stops it from merging, and
        // keeps the group from being shown apart.
        side.TopWide = s.Group(nextTopBox).HasBars() && wider ? 2 : 0;
    }
    // Filled even when the bottom faces are apart; the section checks test the joint before they
    // add it.
    s.Group(straightBox) = straight;
    // Unlike the top, the bottom also depends on the end mark: a marked end leaves the neighbour's
    // support group, its required area and its continuation out.
    if (side.BottomDifference < 10 && !endMarked) {
        s.Group(nextBottomBox) = GroupOf(nbBars, sharedAtJ ? Bars::RightBottom : Bars::LeftBottom);
        side.RequiredBottom = nbBars.Get(sharedAtJ ? K::AsBottomRight : K::AsBottomLeft);
        side.BottomContinuous = (nbBars.Get(K::BottomContinuation) & ownBit) != 0 ? 1 : 0;
        side.BottomWide = s.Group(nextBottomBox).HasBars() && wider ? 2 : 0;
    }
}

// The largest bar anchored in the support of one end.
void LoadAnchorage(BeamToolState& s, bool left, const B& r) {
    BeamToolSide& side = left ? s.Left : s.Right;
    const std::int16_t support = r.Get(left ? B::StartColumn : B::EndColumn);
    const std::int16_t named = r.Get(left ? B::PreviousSpan : B::NextSpan);
    // Without a supporting column the diameter limits keep the largest bar they started with,
    // which means no limit.
    if (support <= 0) return;
    // A step above 5 already forces anchorage while bars still count as joined below 10, so a step
    // of 7 falls under both rules.
    const bool top = side.Neighbour != 0 && side.TopDifference > 5;
    const bool bottom = side.Neighbour != 0 && side.BottomDifference > 5;
    // Bars need anchoring only where they cannot run on: at a step in one face or where no
    // adjoining span is named.
    if (!(top || named == 0 || bottom)) return;
    const double w = left ? r.Get(B::StartSupportOuter) + r.Get(B::StartSupportInner)
                          : r.Get(B::EndSupportInner) + r.Get(B::EndSupportOuter);
    // The result comes back through the shared rebar rules, so it has to be read right after the
    // call. The width is the sum of both support parts at this end.
    common::MaxAnchoredBar(model::Model.BeamTable[s.CurrentBeam].MaterialNumber, w);
    const auto& rules = common::RebarRules;
    const std::int32_t pos = static_cast<std::int32_t>(rules.AnchoredBarIndex);
    // An index outside the table is treated as no limit and gives the largest bar.
    const float d = pos >= 1 && pos <= 13 ? rules.BarTable[2][pos] : LargestBeamBar();
    if (named != 0) {
        if (top) side.TopMaxDiameter = d;
        else side.BottomMaxDiameter = d;
    } else {
        // With no span beyond the support both faces end here, so the one limit holds for top and
        // bottom.
        side.TopMaxDiameter = side.BottomMaxDiameter = d;
    }
}

// Take-over and merge of one end group with the neighbour's group there.
void TakeOver(BarGroup& own, BarGroup& nb, std::int32_t wide, std::int32_t& source) {
    // An empty box takes the neighbour's group as its own, for instance 2Ø16. The neighbour's box
    // keeps its bars, and source 1 tells the checks not to add them a second time.
    if (!own.HasBars() && wide != 1 && nb.Count > 0 && nb.Diameter > 0) {
        own = nb;
        source = 1;
    }
    // Groups merge only with equal diameters and no wide mark: 2Ø16 and 3Ø16 become 5Ø16, the
    // neighbour's box is emptied and source becomes 2. Testing source for 0 keeps a group just
    // copied above from being doubled. With unequal diameters both stay, and the neighbour's is
    // shown apart.
    if (own.Count > 0 && own.Diameter > 0 && nb.Count > 0 && nb.Diameter > 0 && source == 0 && wide == 0 &&
        own.Diameter == nb.Diameter) {
        own.Count += nb.Count;
        nb = BarGroup{};
        source = 2;
    }
}

// One end of the run from its end element's records: the support groups,
// required areas, support, neighbour, section area and L/4 bits there.
void LoadEnd(BeamToolState& s, bool left, const B& beam, const K& bars, std::int32_t neighbour) {
    BeamToolSide& side = left ? s.Left : s.Right;
    s.Group(left ? BoxLeftTop : BoxRightTop) = GroupOf(bars, left ? Bars::LeftTop : Bars::RightTop);
    s.Group(left ? BoxLeftBottom : BoxRightBottom) = GroupOf(bars, left ? Bars::LeftBottom : Bars::RightBottom);
    // Two stored areas apply to the same face, and the larger one governs.
    const double top = std::max<double>(bars.Get(left ? K::AsTopLeft : K::AsTopRight),
                                        bars.Get(left ? K::AsCompBottomLeft : K::AsCompBottomRight));
    const double bottom = std::max<double>(bars.Get(left ? K::AsBottomLeft : K::AsBottomRight),
                                           bars.Get(left ? K::AsCompTopLeft : K::AsCompTopRight));
    (left ? s.RequiredLeftTop : s.RequiredRightTop) = top;
    (left ? s.RequiredLeftBottom : s.RequiredRightBottom) = bottom;
    side.Joint = beam.Get(left ? B::StartNode : B::EndNode);
    side.Column = beam.Get(left ? B::StartColumn : B::EndColumn);
    side.OnBeam = beam.Get(left ? B::StartCrossBeam1 : B::EndCrossBeam1) +
                              beam.Get(left ? B::StartCrossBeam2 : B::EndCrossBeam2) >= 1
                      ? 1
                      : 0;
    side.Neighbour = neighbour;
    const std::int32_t element = left ? s.FirstRunBeam : s.LastRunBeam;
    // The end element's extra depth deepens the section where its mark is set.
    const model::BeamEntry& end = model::Model.BeamTable[element];
    // The depth counts only when the element has one and this end is marked. Width 30, depth 60,
    // cover 3 and extra 20 give a section area of 30 * 77 = 2310.
    const double extra = end.V9 >= 1 && (left ? end.V10 : end.V11) >= 1 ? end.V9 : 0.0;
    side.SectionArea = s.Width * (end.Depth - BeamToolOpts.Cover + extra);
    // Collects the larger requirement of both ends; LoadBeamToolState turns it into the montage
    // limit once both are in.
    s.TopSteelLimit = std::max(s.TopSteelLimit, top);
    const int bit = left ? 1 : 2;
    // The first element gives only bit 1 and the last only bit 2, so continuation marks at joints
    // inside the run do not count.
    s.OwnTopBits |= bars.Get(K::TopContinuation) & bit;
    s.OwnBottomBits |= bars.Get(K::BottomContinuation) & bit;
    // LoadSide has to come first: it may clear the neighbour and it sets the face differences that
    // LoadAnchorage tests. It also needs the neighbour number stored above.
    LoadSide(s, left, element, beam);
    LoadAnchorage(s, left, beam);
}

}  // namespace

bool UsableNeighbour(std::int32_t beam) {
    // The range tests stand before the table access, so any number may be passed, 0 included.
    return beam >= 1 && beam <= model::Model.BeamCount && model::Model.BeamTable.InRange(beam) &&
           model::Model.BeamTable[beam].V15 == 0;
}

double LargestConfinementSpacing(double h, double limit) {
    double s = h / 4;
    if (s > limit) s = limit;
    if (s > 15) s = 15;
    // The lower bound comes last and therefore wins over the limits: depth 60 gives 15, or 10 with
    // a limit of 10, while depth 24 gives 6 and is raised to 7.
    if (s < 7) s = 7;
    return s;
}

BeamToolOptions BeamToolOptionsOfProject() {
    BeamToolOptions o;
    const BeamDesignOptions& d = BeamDesign.Options;
    // A cover or bar width of 0 counts as not set and is replaced by a default.
    o.Cover = engineering::SectionDesign.BeamCover > 0 ? engineering::SectionDesign.BeamCover : 3;
    o.ConfinementSpacingLimit = d.ZoneSpacingLimit;
    o.MaxStirrupSpacing = d.MaxStirrupSpacing;
    o.MinStirrupDiameter = d.MinStirrupDiameter;
    o.MinWebDiameter = d.MinWebBarDiameter;
    o.LongitudinalBarSpacing = d.WidthPerBar > 0 ? d.WidthPerBar : 15;
    o.LargestBarSpacing = d.MaxBarSpacing;
    o.TopSteelFactor = d.ContinuousTopFraction;
    // Packs two values into one number: the whole part is the minimum length and the first decimal
    // the depth multiple, so 50 and 2 give 50.2. The clamp keeps the multiple from spilling into
    // the length.
    o.ConfinementMinimum = std::max(50.0, d.ZoneMinLength) + std::clamp(d.ZoneDepthFactor, 0.0, 9.0) / 10;
    o.BentBarFactor = model::NamedSettingValue("BeamToolBentBarFactor");
    o.WidthReduction = static_cast<std::int32_t>(model::NamedSettingValue("BeamToolWidthReduction"));
    o.WebBarRule = static_cast<std::int32_t>(model::NamedSettingValue("BeamToolWebBarRule"));
    o.BendRule = static_cast<std::int32_t>(model::NamedSettingValue("BeamToolBendRule"));
    o.BendRuleProject = model::NamedSettingValue("BeamToolBendRuleProject");
    o.SpanDivisor = model::NamedSettingValue("BeamToolSpanDivisor");
    o.MinBendDistance = model::NamedSettingValue("BeamToolMinBendDistance");
    o.DepthDivisor = model::NamedSettingValue("BeamToolDepthDivisor");
    o.MiddleDivisor = model::NamedSettingValue("BeamToolMiddleDivisor");
    o.ConfinementAddition = model::NamedSettingValue("BeamToolConfinementAddition");
    o.HighDuctility = model::Model.HighDuctility;
    o.GroundAcceleration = model::Model.ZoneCoefficient;
    o.ForceUnitFactor = model::Options.ForceUnitFactor;
    return o;
}

void LoadBeamToolState(std::int32_t beam) {
    const BeamToolOptions& o = BeamToolOpts;
    BeamToolState s;
    // The montage lock and the strength basis are choices of the window and survive the change of
    // beam; all else starts from the defaults.
    s.MontageLock = BeamTool.MontageLock;
    s.StrengthBasis = BeamTool.StrengthBasis;
    s.CurrentBeam = beam;
    // A number outside the table still replaces the shared state, so no bars of the previous beam
    // remain, but Loaded is not set to 1.
    if (!model::Model.BeamTable.InRange(beam) || beam < 1) {
        BeamTool = s;
        return;
    }
    common::SetElementMaterial(model::Model.BeamTable[beam].MaterialNumber);
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    const double b = e.Width, h = e.Depth;
    s.Width = b;
    s.Depth = h;
    s.ExtraDepth = e.V9;
    s.ExtraDepthLeft = e.V10;
    s.ExtraDepthRight = e.V11;
    s.SectionArea = (h - o.Cover) * b;
    const float largest = LargestBeamBar();
    // The largest bar means unlimited until LoadAnchorage finds a tighter support.
    for (BeamToolSide* side : {&s.Left, &s.Right}) side->TopMaxDiameter = side->BottomMaxDiameter = largest;

    B cur;
    K bars;
    ReadRecord(model::BeamFileNo, beam, cur);
    ReadRecord(model::BeamRebarFileNo, beam, bars);
    s.BeamKind = cur.Get(B::EndCondition);
    // The bar lock byte: the panel design locks the top extras it made
    // shear-wall transfer bars (1 left, 2 right, 3 both).
    s.TransferMark = bars.Get(K::BarLockFlags);
    s.DeflectionFailedAtLoad = (bars.Get(K::DesignWarnings) & 2) != 0 ? 1 : 0;
    // The byte is read as unsigned, so percentages from 128 to 255 do not turn negative.
    s.LoadedDeflectionIncrement = static_cast<std::uint8_t>(bars.Get(K::DeflectionIncrement));
    s.Group(BoxMontage) = GroupOf(bars, Bars::Montage);
    s.Group(BoxStraight) = GroupOf(bars, Bars::Straight);
    s.Group(BoxBent1) = GroupOf(bars, Bars::Bent);
    s.Group(BoxBent2) = GroupOf(bars, Bars::SecondBent);
    s.Group(BoxWeb) = GroupOf(bars, Bars::Web);
    s.StirrupCount = bars.Get(K::StirrupSets);
    s.EditStirrupDiameter = bars.Get(K::StirrupDiameter);
    s.MidZoneSpacing = bars.Get(K::StirrupSpacing);
    s.ConfinementSpacing = bars.Get(K::StirrupSpacing2);
    s.SpanRequired = bars.Get(K::AsSpan);
    s.FurtherAreaSum = double(bars.Get(K::AswLeft)) + double(bars.Get(K::AswRight));
    s.LoadedMontage = s.Group(BoxMontage);
    s.MinStirrupSpacing = LargestConfinementSpacing(h, o.ConfinementSpacingLimit);

    // The run of elements and its clear length.
    const BeamChain chain = BeamChainOf(beam);
    // A beam without a chain forms a run of its own.
    s.FirstRunBeam = chain.First >= 1 ? chain.First : beam;
    s.LastRunBeam = chain.Last >= 1 ? chain.Last : beam;
    // The length stays at its default unless both files are open, as the span design is then not
    // run.
    if (rt::Files.IsOpen(model::BeamFileNo) && rt::Files.IsOpen(model::BeamRebarFileNo)) {
        BeamLineValues line;
        BeamSpanDesign(line, beam, 0);
        s.BeamLength = line.Lc;
    }
    for (std::int32_t k = s.FirstRunBeam; k <= s.LastRunBeam; ++k) {
        K r;
        ReadRecord(model::BeamRebarFileNo, k, r);
        // The bars are common to the whole run, so the largest span requirement of its elements
        // governs.
        s.SpanRequired = std::max<double>(s.SpanRequired, r.Get(K::AsSpan));
    }

    // Bend distance.
    s.BendDistance = 200;
    if (o.BendRuleProject > 0 && o.BendRule == 1) {
        // From here on all lengths are in cm.
        const double L = s.BeamLength * 100;
        const double k1 = o.SpanDivisor > 0 ? o.SpanDivisor : 7;
        double x = std::floor(L / k1 - h);
        double m = o.MinBendDistance;
        if (o.DepthDivisor > 0 && h / o.DepthDivisor > m) m = h / o.DepthDivisor;
        if (m > x) x = std::floor(m);
        double d = x;
        // Raises the distance to the quarter point less half the depth. With L = 600, h = 60 and
        // divisor 7 the first rule gives 25, a minimum of 50 lifts it to 50, and this line to 120.
        if (d < std::floor(L / 4 - h / 2)) d = std::floor(L / 4 - h / 2);
        const double k0 = o.MiddleDivisor > 0 ? o.MiddleDivisor : 3;
        // Keeps a share of the span between the bends. With L = 600 and divisor 4, a distance of
        // 240 would leave 120 of the needed 150, so it drops to 225.
        if (L - 2 * d < L / k0) d = std::floor((1 - 1 / k0) * L / 2);
        // Leaves 100 cm of straight bar after the two slopes. With L = 300, h = 60 and a distance
        // of 50 only 80 would remain, so it becomes 40. It stands last because it overrides the
        // minimum.
        if (L - 2 * d - 2 * h < 100) d = std::floor((L - 100) / 2 - h);
        s.BendDistance = d;
    }

    // Confinement zone.
    double z = h + o.ConfinementAddition;
    const double minimum = std::max(50.0, std::floor(o.ConfinementMinimum));
    // Unpacks the multiple from the decimal; rounding is needed because 50.2 - 50 is not exactly
    // 0.2 in binary.
    double multiple = std::round((o.ConfinementMinimum - std::floor(o.ConfinementMinimum)) * 10);
    if (multiple == 0) multiple = 2;
    // The longest of the three rules holds: depth 60 with 50.2 and no addition compares 60, 50 and
    // 120 and gives 120.
    z = std::max({z, minimum, h * std::max(1.0, multiple)});
    if (s.BeamKind == 3 || s.BeamKind == 4) z = 0;
    s.ConfinementLength = z;

    // Left end from the first element.
    B firstBeam, lastBeam;
    K firstBars, lastBars;
    ReadRecord(model::BeamFileNo, s.FirstRunBeam, firstBeam);
    ReadRecord(model::BeamRebarFileNo, s.FirstRunBeam, firstBars);
    ReadRecord(model::BeamFileNo, s.LastRunBeam, lastBeam);
    ReadRecord(model::BeamRebarFileNo, s.LastRunBeam, lastBars);
    // Replaces the web bars read from the beam itself with those of the first element of the run.
    s.Group(BoxWeb) = GroupOf(firstBars, Bars::Web);
    LoadEnd(s, true, firstBeam, firstBars, chain.Left);
    LoadEnd(s, false, lastBeam, lastBars, chain.Right);

    // Tension area of the deflection increment.
    if (s.BeamKind == 3) s.LoadedDeflectionArea = AreaOf(s.Group(BoxMontage)) + AreaOf(s.Group(BoxRightTop));
    else if (s.BeamKind == 4) s.LoadedDeflectionArea = AreaOf(s.Group(BoxMontage)) + AreaOf(s.Group(BoxLeftTop));
    else s.LoadedDeflectionArea = AreaOf(s.Group(BoxStraight)) + AreaOf(s.Group(BoxBent1)) + AreaOf(s.Group(BoxBent2));

    // Runs only after the deflection area is summed, so the neighbour's bars do not enter the
    // loaded value on kinds 3 and 4, and after both ends are loaded, as it needs the wide marks.
    TakeOver(s.Group(BoxLeftTop), s.Group(BoxLeftNextTop), s.Left.TopWide, s.Left.TopAddSource);
    TakeOver(s.Group(BoxLeftBottom), s.Group(BoxLeftNextBottom), s.Left.BottomWide, s.Left.BottomAddSource);
    TakeOver(s.Group(BoxRightTop), s.Group(BoxRightNextTop), s.Right.TopWide, s.Right.TopAddSource);
    TakeOver(s.Group(BoxRightBottom), s.Group(BoxRightNextBottom), s.Right.BottomWide, s.Right.BottomAddSource);
    // The tag uses the same condition as ShownApart in the checks; a change to one has to be made
    // in the other.
    auto tag = [&](int box, const BeamToolSide& side, bool top) {
        const std::int32_t marks = top ? side.TopWide + side.TopAddSource : side.BottomWide + side.BottomAddSource;
        s.BoxTag[static_cast<std::size_t>(box)] = s.Group(box).HasBars() && marks == 0 ? "1" : "";
    };
    tag(BoxLeftNextTop, s.Left, true);
    tag(BoxRightNextTop, s.Right, true);
    tag(BoxLeftNextBottom, s.Left, false);
    tag(BoxRightNextBottom, s.Right, false);

    if (s.MontageLock == 0) {
        // Unless locked, the montage is set to spread when it continues over neither end, and only
        // if there is a neighbour to spread to.
        s.MontageSpread = s.OwnTopBits == 0 ? 1 : 0;
        if (s.Left.Neighbour == 0 && s.Right.Neighbour == 0) s.MontageSpread = 0;
    }
    s.DeflectionIncrementShown = s.LoadedDeflectionIncrement != 0;
    // Must follow both LoadEnd calls, which collect the larger support requirement. With 9.00
    // required, one Ø12 of 1.13 and a factor of 0.25 the limit is about 2.52, so 2Ø12 with 2.26
    // fall short. The 0.01 taken off lets a montage that just meets the limit pass.
    s.TopSteelLimit = (BarArea(1, Bar12()) + s.TopSteelLimit) * o.TopSteelFactor - 0.01;
    s.Loaded = 1;
    // Until this line BeamTool still holds the previous beam.
    BeamTool = s;
}

}  // namespace virmon
