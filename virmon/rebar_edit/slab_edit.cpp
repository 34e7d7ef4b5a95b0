// The slab edit state: reading the slab and its neighbours, the areas and
// texts of the panel rows, the menus and choices of the rows, and the apply.

#include "virmon/rebar_edit/slab_edit.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/rebar_rules.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "virmon/design/slab_design.h"
#include "virmon/memberservices/ribbed_slab_values.h"
#include "virmon/rebar_edit/screen_frame.h"

namespace virmon {

// Holds one slab's reinforcement while it is edited, in the single global SlabEdit shared by the
// functions below. ReadSlabEdit fills it from the slab's records and those of its neighbours.
// ComputeSlabAreas then turns bars into areas and scales the needs, and has to run again after a
// change, since the row texts and menus read those stored areas. A menu feeds SlabBarChoices, and
// ApplySlabChoice puts the picked cell back into SlabEdit without touching the files. SaveSlabBars
// recomputes the areas itself, checks the sections and alone writes the design record.
SlabEditState SlabEdit;

namespace {

using D = model::SlabDesignRecord;
using F = model::SlabResultRecord;
using common::LangText;

constexpr int SlabBarColumn = 1;  // the slab column of the bar table

// The area in cm2 over a width of 100 from a diameter in mm: d * d / 127.3 is pi/4 * d * d with
// mm2 turned into cm2, and 100 / s is the number of bars. Diameter 10 at 20 gives 0.786 * 5 =
// 3.93. The spacing must not be zero, so callers test it first.
double Single(double d, double s) { return d * d / 127.3 * 100 / s; }
// The same bar area times a bar count instead of a spacing: two bars of 12 give 1.13 * 2 = 2.26.
// Ribbed groups keep this count in their Spacing field.
double PerRib(double d, double n) { return d * d / 127.3 * n; }

SlabBarGroup Coded(const D& r, model::I16 code, model::I16 spacing) {
    SlabBarGroup g;
    // A wire count of -1 marks plain bars throughout; a count above zero marks a mesh.
    std::int32_t wires = -1;
    const double c = r.Get(code);
    g.Diameter = common::DecodeBarCodeSigned(c, wires);
    g.MeshWires = static_cast<float>(wires);
    // The group the decoder holds after the code: a packed code's own, a
    // plain diameter that of the packed code decoded last (the slab's mesh
    // family, which a mesh laid on the group later takes).
    g.MeshGroup = static_cast<float>(common::RebarRules.LastBarGroup);
    g.Spacing = r.Get(spacing);
    return g;
}

// For fields that store a bare diameter and no packed code. The wire fields keep their defaults,
// so the area of such a group must be taken without the wire count.
SlabBarGroup Plain(const D& r, model::I16 diameter, model::I16 spacing) {
    SlabBarGroup g;
    g.Diameter = r.Get(diameter);
    g.Spacing = r.Get(spacing);
    return g;
}

// The four sides' fields of SlabEdit.
struct SideFields {
    std::int32_t* Number;
    SlabSideBars* Bent;
    SlabSideBars* Montage;
    float* Ribbed;
    float* Area;
    // Becomes 1 when Own was filled from the neighbour's bars. Such a group is shown but can be
    // neither edited nor saved with this slab.
    std::int32_t* Shared;
    float* Length;
    SlabBarGroup* Own;
    float* OwnArea;
    float* Need;
};

// Gathers one side's fields so that the four supports can run through the same code. The pointers
// lead into s itself, so writing through them changes the state. Any k other than the first three
// sides gives the Y right side.
SideFields Side(SlabEditState& s, int k) {
    switch (k) {
        case SlabXLeft:
            return {&s.XLeftNbNumber, &s.XLeftNbBent, &s.XLeftNbMontage, &s.XLeftNbRibbed, &s.XLeftNbArea,
                    &s.XLeftAddShared, &s.XLeftAddLength, &s.XLeftAdd, &s.XLeftAddArea, &s.XLeftNeed};
        case SlabXRight:
            return {&s.XRightNbNumber, &s.XRightNbBent, &s.XRightNbMontage, &s.XRightNbRibbed, &s.XRightNbArea,
                    &s.XRightAddShared, &s.XRightAddLength, &s.XRightAdd, &s.XRightAddArea, &s.XRightNeed};
        case SlabYLeft:
            return {&s.YLeftNbNumber, &s.YLeftNbBent, &s.YLeftNbMontage, &s.YLeftNbRibbed, &s.YLeftNbArea,
                    &s.YLeftAddShared, &s.YLeftAddLength, &s.YLeftAdd, &s.YLeftAddArea, &s.YLeftNeed};
        default:
            return {&s.YRightNbNumber, &s.YRightNbBent, &s.YRightNbMontage, &s.YRightNbRibbed, &s.YRightNbArea,
                    &s.YRightAddShared, &s.YRightAddLength, &s.YRightAdd, &s.YRightAddArea, &s.YRightNeed};
    }
}

std::int32_t SlabIsRibbed(std::int32_t slab) { return IsRibbedSlab(slab) == 1 ? 1 : 0; }

bool InSlabTable(std::int32_t n) { return decltype(model::Model.FloorTable)::InRange(n); }

void FillRowLabels(SlabEditState& s) {
    struct Pair {
        const char *tr, *en;
    };
    const Pair left{"Sol ilave :", "left add. :"}, right{"Sag ilave :", "Right add.:"};
    const Pair bent{"Pilye     :", "bent bar  :"}, next{"Komsu Pil.:", "next bent.:"};
    const Pair straight{"Duz       :", "Straight  :"}, montage{"Montaj    :", "Mon. rebar:"};
    const Pair labels[22] = {left,  bent,     next,
                             straight, bent,  montage,
                             right, bent,     next,
                             left,  bent,     next,
                             straight, bent,  montage,
                             {"Sag ilave :", "Right addn.:"}, bent, next,
                             {"Etriye  :", "Stirrup :"}, {"Dagitma :", "Tempara.:"},
                             {"Perde bag.:", "Swall tie:"}, {"Govde     :", "Web       :"}};
    // The labels array counts from 0 while the rows count from 1, hence k - 1.
    for (int k = 1; k <= 22; ++k) s.SlabRowLabels[k] = LangText(labels[k - 1].tr, labels[k - 1].en);
    // With edge code 3 the right group also lies on the left support, so the left row takes the
    // right group's label; code 4 is the mirror case. The same codes steer ComputeSlabAreas and
    // ServedSide, and the three must agree.
    if (s.XEdgeCode == 3) s.SlabRowLabels[1] = LangText(right.tr, right.en);
    if (s.XEdgeCode == 4) s.SlabRowLabels[7] = LangText(left.tr, left.en);
    if (s.YEdgeCode == 3) s.SlabRowLabels[10] = LangText(right.tr, right.en);
    if (s.YEdgeCode == 4) s.SlabRowLabels[16] = LangText(left.tr, left.en);
}

// The ratio of slab steel strength to mesh steel strength, by which the needs of mesh groups are
// multiplied. With strengths of 420 and 500 it is 0.84, so a need of 5.00 becomes 4.20 when a mesh
// covers it.
float MeshSteelFactorOfProject() {
    const auto& m = common::Materials;
    const SlabDesignOptions& o = SlabDesign.Options;
    const float mesh = m.SteelClassStrength[std::clamp(o.MeshSteelClass, 0, 10)];
    // Without a positive mesh strength the needs stay unscaled, which also keeps the division
    // below from a zero.
    if (!(mesh > 0)) return 1;
    // A slab steel class of zero or less means that the slab follows the class of beams and
    // columns.
    const std::int32_t steel = o.SlabSteelClass > 0 ? o.SlabSteelClass : m.BeamColumnSteelClass;
    return m.SteelClassStrength[std::clamp(steel, 0, 10)] / mesh;
}

// The topping mesh's wires over one rib spacing (step 10 of the set-up).
float ToppingMeshArea(const SlabEditState& s, const SlabTableValues& v) {
    if (v.TypeCode / 100 <= 4) return 0;
    std::int32_t m = 0;
    const std::int32_t y = s.Design.Get(D::YMeshIndex), x = s.Design.Get(D::XMeshIndex);
    // Span mode 1 takes the mesh from the Y index and mode 2 from the X index. Any other mode
    // leaves m at 0 and so gives no area.
    if (v.SpanMode == 1 && y > 0) m = y;
    else if (v.SpanMode == 2) m = x < 1 ? 0 : x;
    const auto& lib = model::BarLibraries;
    // The index comes from a stored record, so it is held within both the filled part of the
    // library and 1000 before it is used as a subscript.
    if (m < 1 || m > lib.MeshCount || m > 1000) return 0;
    const model::MeshEntry& e = lib.MeshLibrary[m];
    if (!(e.MeshSpacing2 > 0)) return 0;
    // The factor 10 brings the rib spacing to the unit of the mesh spacing, and the result is a
    // whole number of wires: a rib spacing of 50 with a mesh spacing of 150 gives 500 / 150 =
    // 3.33, so 3 wires.
    const double wires = rt::RoundEven(v.RibSpacing * 10.0 / e.MeshSpacing2);
    return static_cast<float>(BarArea(wires * e.BarsPerPlace2, e.MeshDiameter2));
}

}  // namespace

bool SlabMeshInUse() { return SlabDesign.Options.MeshInUse == 1; }

void ReadSlabEdit(std::int32_t slab) {
    SlabEditState& s = SlabEdit;
    // Everything starts from defaults, since much below is set only under conditions. Without this
    // reset a slab lacking a neighbour would still show the shared flags, numbers and areas of the
    // slab read before it.
    s = SlabEditState{};
    s.Slab = slab;
    const SlabTableValues v = SlabValues(slab);
    ReadEditRecord(model::SlabResultFileNo, slab, s.Result);
    ReadEditRecord(model::SlabDesignFileNo, slab, s.Design);
    const D& r = s.Design;
    s.RibbedSlab = static_cast<float>(SlabIsRibbed(slab));
    // The layout counts only for ribbed slabs and stays 0 otherwise. It selects the X or Y stirrup
    // fields here and again when saving.
    s.RibLayout = s.RibbedSlab > 0 ? v.SpanMode : 0;
    s.MeshSteelFactor = MeshSteelFactorOfProject();
    s.XEdgeCode = s.Result.Get(F::SupportCodeX);
    s.YEdgeCode = s.Result.Get(F::SupportCodeY);

    // The order of the Coded calls matters: a plain diameter keeps the mesh group left by the last
    // packed code, so moving these lines can change the MeshGroup that a plain group receives.
    s.XStraight = Coded(r, D::XStraightCode, D::XStraightSpacing);
    s.XBent = Plain(r, D::XBentDiameter, D::XBentSpacing);
    s.XLeftAdd = Coded(r, D::XLeftAddCode, D::XLeftAddSpacing);
    s.XRightAdd = Coded(r, D::XRightAddCode, D::XRightAddSpacing);
    s.XMontage = Plain(r, D::XMountDiameter, D::XMountSpacing);
    s.YStraight = Coded(r, D::YStraightCode, D::YStraightSpacing);
    s.YBent = Plain(r, D::YBentDiameter, D::YBentSpacing);
    s.YLeftAdd = Coded(r, D::YLeftAddCode, D::YLeftAddSpacing);
    s.YRightAdd = Coded(r, D::YRightAddCode, D::YRightAddSpacing);
    s.YMontage = Plain(r, D::YMountDiameter, D::YMountSpacing);
    // The additional groups carry their own ribbed mark, because a group taken from a neighbour
    // below follows that neighbour's way of counting.
    for (SlabBarGroup* g : {&s.XLeftAdd, &s.XRightAdd, &s.YLeftAdd, &s.YRightAdd}) g->Ribbed = s.RibbedSlab;

    if (s.RibbedSlab > 0) {
        // Layouts 2 and above keep their stirrups in the Y fields, the others in the X fields.
        // SaveSlabBars makes the same choice and must stay in step.
        s.Stirrups = s.RibLayout >= 2 ? Plain(r, D::StirrupDiameterY, D::StirrupSpacingY)
                                      : Plain(r, D::StirrupDiameterX, D::StirrupSpacingX);
        s.StirrupArea = s.Stirrups.Spacing > 0 ? static_cast<float>(Single(s.Stirrups.Diameter, s.Stirrups.Spacing)) : 0;
        const std::int32_t t = r.Get(D::TopBarCode);
        float d = static_cast<float>(t);
        // Above 1000 the code holds the diameter in its thousands and a mesh library row in the
        // rest: 8012 means diameter 8 and mesh 12. A smaller value is the diameter alone.
        if (t > 1000) {
            d = static_cast<float>(t / 1000);
            s.TemperatureMesh = t - 1000 * (t / 1000);
        }
        s.TemperatureBars.Diameter = d;
        s.TemperatureBars.Spacing = r.Get(D::TopBarSpacing);
        s.TemperatureArea = d >= 1 && s.TemperatureBars.Spacing > 0
                                ? static_cast<float>(Single(d, s.TemperatureBars.Spacing)) : 0;
        // The number of web bars goes into Spacing, where PerRib and the counted row text expect
        // it.
        s.RibWebBars.Spacing = r.Get(D::WebBarCount);
        s.RibWebBars.Diameter = r.Get(D::WebBarDiameter);
        // These three values go in as starting points and are read back after SlabDesignValues as
        // the stirrup need, the temperature area and the largest stirrup spacing.
        double need = 0, temperature = s.TemperatureArea, largest = rt::Int(SlabDesign.Options.RibStirrupMaxSpacing);
        SlabDesignValues(slab, s.Result, s.Design, need, temperature, largest);
        s.StirrupNeed = static_cast<float>(need);
        // The larger of the area from the stored bars and the design value is kept. It holds until
        // ComputeSlabAreas replaces it with the area of the bars alone.
        s.TemperatureArea = std::max(s.TemperatureArea, static_cast<float>(temperature));
        s.StirrupMaxSpacing = static_cast<float>(largest);
        s.WallTieBars.Diameter = static_cast<std::uint8_t>(r.Get(D::TransferByte3));
        s.WallTieBars.Spacing = r.Get(D::TransferValue);
    }
    s.GridbarArea = ToppingMeshArea(s, v);

    // Neighbours of the same kind (ribbed or not) across the four supports.
    struct Far {
        model::I16 BentD, BentS, Code, Spacing, MontD, MontS;
    };
    // One row for each side in the order X left, X right, Y left, Y right. The index k below also
    // picks the fields in Side and the neighbour number, so the order must not change. The
    // additional group is taken from the neighbour's opposite end: the slab across the left
    // support meets it with its right group.
    const Far far[4] = {
        {D::XBentDiameter, D::XBentSpacing, D::XRightAddCode, D::XRightAddSpacing, D::XMountDiameter, D::XMountSpacing},
        {D::XBentDiameter, D::XBentSpacing, D::XLeftAddCode, D::XLeftAddSpacing, D::XMountDiameter, D::XMountSpacing},
        {D::YBentDiameter, D::YBentSpacing, D::YRightAddCode, D::YRightAddSpacing, D::YMountDiameter, D::YMountSpacing},
        {D::YBentDiameter, D::YBentSpacing, D::YLeftAddCode, D::YLeftAddSpacing, D::YMountDiameter, D::YMountSpacing},
    };
    const std::int32_t ribbed = SlabIsRibbed(slab);
    for (int k = 0; k < 4; ++k) {
        const std::int32_t n = s.Result.Get(F::EdgeNeighbourSlab(k + 1));
        // A ribbed slab stores counts and a solid one spacings, so a neighbour of the other kind
        // is passed over along with missing and out-of-range numbers.
        if (n <= 0 || !InSlabTable(n) || SlabIsRibbed(n) != ribbed) continue;
        SideFields f = Side(s, k);
        *f.Number = model::Model.FloorTable[n].Number;
        D nd;
        // The slab number is already set at this point. If the record cannot be read, the
        // neighbour rows can still name the slab, while its bars and area stay at their defaults.
        if (!ReadEditRecord(model::SlabDesignFileNo, n, nd)) continue;
        *f.Bent = {static_cast<float>(nd.Get(far[k].BentD)), static_cast<float>(nd.Get(far[k].BentS))};
        const SlabTableValues nv = SlabValues(n);
        *f.Ribbed = nv.RibWidth >= 1 && nv.RibSpacing >= 1 ? 1.0f : 0.0f;
        const float bs = f.Bent->Spacing, bd = f.Bent->Diameter;
        if (bs > 0) *f.Area = static_cast<float>(*f.Ribbed == 1 ? PerRib(bd, bs) : Single(bd, bs));
        // A support without a group of its own takes over the neighbour's, spacing and wire count
        // included. A slab that has its own diameter here keeps it.
        if (f.Own->Diameter == 0) {
            const SlabBarGroup taken = Coded(nd, far[k].Code, far[k].Spacing);
            f.Own->Diameter = taken.Diameter;
            f.Own->MeshWires = taken.MeshWires;
            f.Own->Spacing = taken.Spacing;
            // A strip mesh taken over keeps its own group, so that it is found
            // again; plain bars taken over leave the group read with the
            // slab's own code.
            if (taken.MeshWires >= 0) f.Own->MeshGroup = taken.MeshGroup;
            f.Own->Ribbed = *f.Ribbed;
            // The side counts as shared only if the neighbour really has bars. When both are empty
            // it stays open for a choice.
            if (taken.Diameter > 0) *f.Shared = 1;
        }
        const float md = nd.Get(far[k].MontD), ms = nd.Get(far[k].MontS);
        // Montage bars of a solid neighbour add to what it brings over the support: bent bars of 8
        // at 30 give 1.68, montage bars of 8 at 25 another 2.01, so the area becomes 3.69.
        if (*f.Ribbed == 0 && md > 0 && ms > 0) {
            *f.Montage = {md, ms};
            *f.Area += static_cast<float>(Single(md, ms));
        }
    }
    // The labels come last because they depend on the edge codes read above.
    FillRowLabels(s);
}

// Refreshes all needs and provided areas from the bars now in SlabEdit. The needs are taken afresh
// from the design record each time, so repeated calls do not pile the mesh factor up.
void ComputeSlabAreas() {
    SlabEditState& s = SlabEdit;
    const D& r = s.Design;
    // Only a group with a positive wire count is scaled. Once a menu or a choice sets MeshWires to
    // -1, the next call returns that group to its full need.
    const auto factor = [&](const SlabBarGroup& g) { return g.MeshWires > 0 ? s.MeshSteelFactor : 1.0f; };
    s.XLeftNeed = r.Get(D::AsxLeft) * factor(s.XLeftAdd);
    s.XSpanNeed = r.Get(D::AsxSpan) * factor(s.XStraight);
    s.XRightNeed = r.Get(D::AsxRight) * factor(s.XRightAdd);
    s.YLeftNeed = r.Get(D::AsyLeft) * factor(s.YLeftAdd);
    s.YSpanNeed = r.Get(D::AsySpan) * factor(s.YStraight);
    s.YRightNeed = r.Get(D::AsyRight) * factor(s.YRightAdd);

    // With wires set, the absolute wire count multiplies the area, so the plain mark -1 counts as
    // one bar, while a double wire of 7 at 15 gives 49 * 2 / 127.3 * 100 / 15 = 5.13. Groups
    // counted by rib ignore the wires, and a zero spacing gives zero area.
    const auto area = [](const SlabBarGroup& g, bool perRib, bool wires) -> float {
        const double d = g.Diameter, sp = g.Spacing;
        if (!(sp > 0)) return 0;
        if (perRib) return static_cast<float>(PerRib(d, sp));
        return static_cast<float>(d * d * (wires ? std::fabs(g.MeshWires) : 1.0) / 127.3 * 100 / sp);
    };
    const bool ribbed = s.RibbedSlab != 0;
    s.XStraightArea = area(s.XStraight, ribbed, true);
    s.YStraightArea = area(s.YStraight, ribbed, true);
    s.XBentArea = area(s.XBent, ribbed, false);
    s.YBentArea = area(s.YBent, ribbed, false);
    s.XMontageArea = area(s.XMontage, s.RibbedSlab == 1, false);
    s.YMontageArea = area(s.YMontage, s.RibbedSlab == 1, false);
    // The additional groups, and the edge codes: 4 lays the left group on
    // the right support, 3 the right group on the left one.
    const auto copy = [](const SlabBarGroup& from, float fromArea, SlabBarGroup& to, float& toArea) {
        // An empty source leaves the target group and its area as they are.
        if (!(from.Spacing > 0)) return;
        to.Diameter = from.Diameter;
        to.Spacing = from.Spacing;
        to.MeshWires = from.MeshWires;
        toArea = fromArea;
    };
    // The order inside matters. For code 4 the left group must be copied before the right area is
    // worked out, or that area would belong to the replaced bars; for code 3 the right area must
    // be ready before it is copied to the left.
    const auto additional = [&](SlabBarGroup& left, float& leftArea, SlabBarGroup& right, float& rightArea, int edge) {
        leftArea = area(left, left.Ribbed != 0, true);
        if (edge == 4) copy(left, leftArea, right, rightArea);
        rightArea = area(right, right.Ribbed != 0, true);
        if (edge == 3) copy(right, rightArea, left, leftArea);
    };
    additional(s.XLeftAdd, s.XLeftAddArea, s.XRightAdd, s.XRightAddArea, s.XEdgeCode);
    additional(s.YLeftAdd, s.YLeftAddArea, s.YRightAdd, s.YRightAddArea, s.YEdgeCode);
    s.StirrupArea = area(s.Stirrups, false, false);
    s.TemperatureArea = area(s.TemperatureBars, false, false);
    s.WallTieArea = area(s.WallTieBars, false, false);
    // RibWebBars.Spacing is a count, so the area is per rib and not per width.
    s.RibWebArea = area(s.RibWebBars, true, false);
}

namespace {

std::string Num(float v) { return NumText(v); }
std::string Fmt(float v) { return common::FormatNum(v, "###0.00"); }
std::string AreaText(float a) { return "^As=" + common::FieldNum(a, 6, 2); }

// Gives diameter/spacing, with a "d" after the diameter for a mesh of two wires when the row asks
// for that mark.
std::string Spaced(const SlabBarGroup& g, bool doubleMark) {
    return DiameterMark + Num(g.Diameter) + (doubleMark && g.MeshWires == 2 ? "d" : "") + "/" + Num(g.Spacing);
}
std::string Counted(float count, float diameter) { return Num(count) + DiameterMark + Num(diameter); }

std::string GroupText(const SlabBarGroup& g, bool perRib, bool doubleMark) {
    return perRib ? Counted(g.Spacing, g.Diameter) : Spaced(g, doubleMark);
}

// Transfer flag of the additional row 1, 7, 10 or 16.
int TransferFlag(int row) { return row == 1 ? 0x10 : row == 7 ? 0x04 : row == 10 ? 0x02 : 0x08; }

int SideOfNeighbourRow(int row) {
    return row == 3 ? SlabXLeft : row == 9 ? SlabXRight : row == 12 ? SlabYLeft : SlabYRight;
}
int SideOfAdditionalRow(int row) {
    return row == 1 ? SlabXLeft : row == 7 ? SlabXRight : row == 10 ? SlabYLeft : SlabYRight;
}

}  // namespace

// Builds a row from the stored areas, so ComputeSlabAreas must have run since the last change.
// Rows outside 1 to 22 and rows that do not apply to the slab give an empty text.
std::string SlabRowText(int row) {
    SlabEditState& s = SlabEdit;
    if (row < 1 || row > 22) return {};
    const std::string label = s.SlabRowLabels[row];
    const bool ribbed = s.RibbedSlab != 0;
    switch (row) {
        case 1: case 7: case 10: case 16: {
            // The row's own side can be shown even under edge code 3 or 4, because
            // ComputeSlabAreas has already copied the served group onto it.
            const SideFields f = Side(s, SideOfAdditionalRow(row));
            std::string t = label + GroupText(*f.Own, f.Own->Ribbed != 0, true) + AreaText(*f.OwnArea);
            if (s.Design.Get(D::TransferFlags) & TransferFlag(row)) t += TransferBarMarker;
            return t;
        }
        // Rows 2, 5 and 8 show one and the same X bent group, at the left support, in the span and
        // at the right support. A choice in one of them therefore changes all three.
        case 2: case 5: case 8: return label + GroupText(s.XBent, ribbed, false) + AreaText(s.XBentArea);
        case 11: case 14: case 17: return label + GroupText(s.YBent, ribbed, false) + AreaText(s.YBentArea);
        case 4: return label + GroupText(s.XStraight, ribbed, true) + AreaText(s.XStraightArea);
        case 13: return label + GroupText(s.YStraight, ribbed, false) + AreaText(s.YStraightArea);
        case 6: return label + GroupText(s.XMontage, ribbed, false) + AreaText(s.XMontageArea);
        case 15: return label + GroupText(s.YMontage, ribbed, false) + AreaText(s.YMontageArea);
        case 3: case 9: case 12: case 18: {
            const SideFields f = Side(s, SideOfNeighbourRow(row));
            SlabSideBars shown = *f.Bent;
            const bool noBent = f.Bent->Diameter == 0 || f.Bent->Spacing == 0;
            // Montage bars stand in only if the neighbour has no usable bent group. When both
            // exist the bent bars are named, though the area shown beside them includes the
            // montage bars as well.
            if (f.Montage->Diameter > 0 && f.Montage->Spacing > 0 && noBent && *f.Area > 0) shown = *f.Montage;
            const std::string bars = *f.Ribbed != 0 ? Counted(shown.Spacing, shown.Diameter)
                                                    : DiameterMark + Num(shown.Diameter) + "/" + Num(shown.Spacing);
            return label + bars + AreaText(*f.Area);
        }
        case 19:
            return label + DiameterMark + Num(s.Stirrups.Diameter) + "/" + Num(s.Stirrups.Spacing) + "^As=" +
                   Fmt(s.StirrupArea) + " > " + Fmt(s.StirrupNeed);
        case 20:
            return label + DiameterMark + Num(std::round(s.TemperatureBars.Diameter)) + "/" +
                   Num(std::round(s.TemperatureBars.Spacing)) + "^As=" + Fmt(s.TemperatureArea);
        case 21:
            // The wall tie row appears only while its flag byte is set and both diameter and
            // spacing are positive. SaveSlabBars clears that byte once either value is zero.
            if (s.Design.Get(D::TransferByte2) == 0 || !(s.WallTieBars.Diameter > 0) || !(s.WallTieBars.Spacing > 0))
                return {};
            return label + DiameterMark + Num(s.WallTieBars.Diameter) + "/" + Num(s.WallTieBars.Spacing) + "^As=" +
                   Fmt(s.WallTieArea);
        default:
            // Web bars get a row only from the depth limit in the options upwards.
            if (SlabValues(s.Slab).Thickness < SlabDesign.Options.WebBarDepthLimit) return {};
            return label + Counted(s.RibWebBars.Spacing, s.RibWebBars.Diameter) + "^As=" + Fmt(s.RibWebArea);
    }
}

namespace {

std::string NeighbourNote(std::int32_t number) {
    return common::ElementLetter("D") + rt::Str(static_cast<double>(number)) + LangText(" Dosemesi", " Slab");
}

// The group an additional row serves after the edge codes, and its side.
int ServedSide(int row) {
    const SlabEditState& s = SlabEdit;
    // Under edge code 3 the left row must work on the right group, and under code 4 the right row
    // on the left group. A change to the row's own group would be overwritten by the copy in
    // ComputeSlabAreas.
    const int side = SideOfAdditionalRow(row);
    if (side == SlabXLeft && s.XEdgeCode == 3) return SlabXRight;
    if (side == SlabXRight && s.XEdgeCode == 4) return SlabXLeft;
    if (side == SlabYLeft && s.YEdgeCode == 3) return SlabYRight;
    if (side == SlabYRight && s.YEdgeCode == 4) return SlabYLeft;
    return side;
}

std::string MeshNameOf(std::int32_t row) {
    if (row < 1 || row > model::BarLibraries.MeshCount || row > 1000) return {};
    std::string name = model::BarLibraries.MeshLibrary[row].MeshName;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return "<" + name + ">";
}

float BarOfColumn(int row) {
    const auto& b = model::BarLibraries;
    // The count is held to 13 rows, and a row outside the filled part gives 0, which the choices
    // treat as no bar.
    const int n = std::clamp(b.BarGroupCount[SlabBarColumn], 0, 13);
    if (row < 1 || row > n) return 0;
    return b.BarTable[SlabBarColumn][row];
}
int BarColumnCount() { return std::clamp(model::BarLibraries.BarGroupCount[SlabBarColumn], 0, 13); }

}  // namespace

// Prepares the choice menu of a row. It may also change SlabEdit: a mesh group for which no
// library mesh is found, or which is met while meshes are off, turns into plain bars here.
SlabRowMenu SlabMenuOf(int row, const EditorMenu& previous) {
    SlabEditState& s = SlabEdit;
    SlabRowMenu out;
    EditorMenu& m = out.Menu;
    m.MinCount = 1;
    m.AreaMode = 1;
    const float h = static_cast<float>(SlabValues(s.Slab).Thickness);
    const bool ribbed = s.RibbedSlab != 0;
    const bool dome = SlabValues(s.Slab).SpanMode == 3;
    const bool mesh = SlabMeshInUse();
    // Count carries the group's Spacing field as it is, so it is a spacing or, with perRib 1, a
    // number of bars.
    const auto set = [&](const char* tr, const char* en, double need, const SlabBarGroup& g, double largest, int perRib) {
        m.Title = LangText(tr, en);
        m.Required = static_cast<float>(need);
        m.Diameter = g.Diameter;
        m.Count = g.Spacing;
        m.MaxSpacing = static_cast<float>(largest);
        out.PerRib = perRib;
    };
    // The served additional group: title, need and limits of the served side.
    const auto additional = [&](int side) {
        SideFields f = Side(s, side);
        const SlabBarGroup& g = *f.Own;
        const int perRib = g.Ribbed != 0 ? 1 : 0;
        switch (side) {
            case SlabXLeft: set("X - SOL ILAVE  TERCIHI", "X-ASSIGN LFT  ADD.", s.XLeftNeed - s.XBentArea - s.XLeftNbArea, g, 3 * h, perRib); break;
            case SlabXRight: set("X - SAG ILAVE  TERCIHI", "X-ASSIGN RHT ADD.", s.XRightNeed - s.XBentArea - s.XRightNbArea, g, 3 * h, perRib); break;
            case SlabYLeft: set("Y - SOL ILAVE  TERCIHI", "Y-ASSIGN LFT ADD. BAR ", s.YLeftNeed - s.YBentArea - s.YLeftNbArea, g, 3 * h, perRib); break;
            default: set("Y - SAG ILAVE  TERCIHI", "Y-ASSIGN RGT ADD. BAR ", s.YRightNeed - s.YBentArea - s.YRightNbArea, g, 3 * h, perRib); break;
        }
        if (*f.Shared != 0) out.Note = NeighbourNote(*f.Number);
        if (mesh && f.Own->MeshWires > 0) {
            if (*f.Length > 0) out.Note += " L=" + common::FormatNum(*f.Length, "##0.0#") + "m";
            // The search depends on the shared LastBarGroup, so this group's own mesh family is
            // put there first. Otherwise the family left by an earlier decode would steer the
            // search.
            common::RebarRules.LastBarGroup = static_cast<std::int32_t>(f.Own->MeshGroup);
            std::int32_t found = 0;
            common::FindMesh(std::fabs(f.Own->MeshWires), f.Own->Diameter, f.Own->Spacing, 0, 0, 0, found);
            if (found > 0) {
                out.MeshName = MeshNameOf(found);
                out.MeshRow = found;
                return;
            }
        }
        // Reached when meshes are off, the group is plain or no library mesh matches. The group
        // goes on as plain bars, so its need is no longer scaled after the next ComputeSlabAreas.
        f.Own->MeshWires = -1;
    };
    const auto straight = [&](const SlabBarGroup& own) {
        if (mesh && own.MeshWires > 0) {
            // One mesh reinforces both directions, so the X and Y wires are searched as a pair
            // whichever row was opened. Without a match both directions become plain together.
            std::int32_t found = 0;
            common::FindMesh(std::fabs(s.XStraight.MeshWires), s.XStraight.Diameter, s.XStraight.Spacing,
                             std::fabs(s.YStraight.MeshWires), s.YStraight.Diameter, s.YStraight.Spacing, found);
            if (found > 0) {
                out.MeshName = MeshNameOf(found);
                out.MeshRow = found;
                return;
            }
        }
        s.XStraight.MeshWires = -1;
        s.YStraight.MeshWires = -1;
    };
    switch (row) {
        case 1: case 7: case 10: case 16: additional(ServedSide(row)); break;
        case 2: case 5: case 8: {
            set("X - PILYE TERCIHI", "X-ASSIGN BENT BAR", s.XSpanNeed - s.XStraightArea, s.XBent, s.XStraight.Spacing,
                ribbed ? 1 : 0);
            // With no bent spacing yet, the straight bars' spacing is offered as the starting
            // value, since in a solid slab the two groups are kept at the same spacing.
            if (s.XBent.Spacing == 0 && !ribbed) m.Count = s.XStraight.Spacing;
            break;
        }
        case 11: case 14: case 17: {
            set("Y - PILYE TERCIHI", "Y - ASSIGN BENT BAR", s.YSpanNeed - s.YStraightArea, s.YBent, 3 * h, ribbed ? 1 : 0);
            // Bent bars are not offered closer than the straight ones: a bent spacing of 15 beside
            // straight bars at 20 starts from 20.
            if (s.YBent.Spacing < s.YStraight.Spacing && !ribbed) m.Count = s.YStraight.Spacing;
            break;
        }
        case 4:
            // Bent bars in the same direction raise the largest spacing from 1.5 to 3 times the
            // thickness: for a thickness of 12, from 18 to 36. Span mode 3 changes only the title.
            if (dome) set("YATAY DONATISI", "HORIZONTAL REBAR", s.XSpanNeed - s.XBentArea, s.XStraight,
                          s.XBent.Spacing != 0 ? 3 * h : 1.5 * h, ribbed ? 1 : 0);
            else set("X - DUZ DONATI TERCIHI", "X -ASSIGN WITHOUT HOOK", s.XSpanNeed - s.XBentArea, s.XStraight,
                     s.XBent.Spacing != 0 ? 3 * h : 1.5 * h, ribbed ? 1 : 0);
            straight(s.XStraight);
            break;
        case 13:
            if (dome) set("DIKEY DONATISI", "VERTICAL REBAR", s.YSpanNeed - s.YBentArea, s.YStraight,
                          s.YBent.Spacing != 0 ? 3 * h : 1.5 * h, ribbed ? 1 : 0);
            else set("Y - DUZ DONATI TERCIHI", "Y-ASSIGN WITHOUT HOOK", s.YSpanNeed - s.YBentArea, s.YStraight,
                     s.YBent.Spacing != 0 ? 3 * h : 1.5 * h, ribbed ? 1 : 0);
            straight(s.YStraight);
            break;
        case 6:
            set("X - MONTAJ TERCIHI", "X - ASSIGN MON. REBAR", std::max(s.XLeftNeed, s.XRightNeed) - s.XMontageArea,
                s.XMontage, 3 * h, ribbed ? 1 : 0);
            break;
        case 15:
            set("Y - MONTAJ TERCIHI", "Y - ASSIGN MON. REBAR", std::max(s.YLeftNeed, s.YRightNeed) - s.YMontageArea,
                s.YMontage, 3 * h, ribbed ? 1 : 0);
            break;
        case 19: set("ETRIYE DONATISI", "STIRRUPS", s.StirrupNeed, s.Stirrups, s.StirrupMaxSpacing, 0); break;
        case 20:
            set("DAGITMA DONATISI", "TEMPARATURE REBAR", s.TemperatureArea, s.TemperatureBars,
                SlabDesign.Options.MaxSlabBarSpacing, 0);
            if (mesh && s.TemperatureMesh > 0) {
                out.MeshName = MeshNameOf(s.TemperatureMesh);
                out.MeshRow = s.TemperatureMesh;
            }
            break;
        case 21:
            set("PERDE AKTARMA DONATISI", "SWALL TIE REBAR", s.WallTieArea, s.WallTieBars,
                SlabDesign.Options.MaxSlabBarSpacing, 0);
            break;
        case 22:
            set("NERVUR KIRIS GOVDE DONATISI", "RIBBED WEB REBAR", s.RibWebArea, s.RibWebBars,
                SlabDesign.Options.MaxSlabBarSpacing, ribbed ? 1 : 0);
            break;
        default: {
            // A neighbour row: the previous menu with no need, and the neighbour's name.
            m = previous;
            m.Required = 0;
            out.PerRib = 0;
            const SideFields f = Side(s, SideOfNeighbourRow(row));
            if (*f.Number > 0) out.Note = NeighbourNote(*f.Number);
            break;
        }
    }
    // Set after the switch because a neighbour row copies the previous menu, whose mode may
    // differ. It is 1 for spacings and 0 for counts per rib.
    m.AreaMode = 1 - out.PerRib;
    return out;
}

// Fills places 1 to 3 with the smaller, current and larger value. With table diameters 8, 10 and
// 12, a current 10 at 20 and a step of 5, the choices are 8, 10, 12 and 15, 20, 25; a largest
// spacing of 24 turns the 25 into 24.
EditorChoices SlabBarChoices(const EditorMenu& menu, int perRib, int step) {
    EditorChoices c;
    const float d = menu.Diameter, sp = menu.Count;
    const int last = BarColumnCount();
    // A diameter that is not in the table leaves a at 1, so it has no smaller choice and 0 is
    // offered. The comparison is exact.
    int a = 1;
    for (int r = 1; r <= last; ++r)
        if (BarOfColumn(r) == d) {
            a = r;
            break;
        }
    c.Diameters[1] = a == 1 ? 0.0f : BarOfColumn(a - 1);
    c.Diameters[2] = d;
    // With no bar chosen yet, the larger choice is the first table diameter. At the end of the
    // table it stays at the last one.
    if (d == 0) c.Diameters[3] = BarOfColumn(1);
    else if (a >= last) c.Diameters[3] = BarOfColumn(last);
    else c.Diameters[3] = BarOfColumn(a + 1);
    c.Counts[1] = std::max(sp - step, 0.0f);
    c.Counts[2] = sp;
    c.Counts[3] = sp + step;
    // The cap applies to spacings only; a number of bars per rib has no upper limit here.
    if (perRib == 0 && c.Counts[3] > menu.MaxSpacing) c.Counts[3] = menu.MaxSpacing;
    c.Area = sp == 0 ? 0.0f : static_cast<float>(perRib == 0 ? Single(d, sp) : PerRib(d, sp));
    return c;
}

// Puts the picked cell into the row's group and returns true, or returns false with a note when
// the row shows a neighbour's bars. Areas are not refreshed here, so ComputeSlabAreas has to
// follow before texts or menus are built.
bool ApplySlabChoice(int row, int cell, EditorChoices& choices, std::string& note) {
    SlabEditState& s = SlabEdit;
    const bool ribbed = s.RibbedSlab != 0;
    int perRib = ribbed ? 1 : 0;
    if (row == 1 || row == 7 || row == 10 || row == 16) perRib = Side(s, SideOfAdditionalRow(row)).Own->Ribbed != 0;
    else if (row > 18 && ribbed) perRib = 0;
    // Cells with spacings: 1 a smaller diameter, 2 a smaller spacing, 3 a
    // larger diameter, 4 a larger spacing; per rib: 1 a bar less, 2 a
    // smaller diameter, 3 a bar more, 4 a larger diameter.
    const ChoicePick p = PickOfCell(cell);
    // The two indexes change places between the layouts, so cell 1 means a smaller diameter with
    // spacings but one bar less per rib.
    const int di = perRib ? p.Diameter : p.Count;
    const int si = perRib ? p.Count : p.Diameter;
    const float d = choices.Diameters[di], sp = choices.Counts[si];
    note.clear();
    const auto both = [](SlabBarGroup& g, float dd, float ss) {
        g.Diameter = dd;
        g.Spacing = ss;
    };
    switch (row) {
        case 1: case 7: case 10: case 16: {
            SideFields f = Side(s, ServedSide(row));
            // Bars taken from the neighbour belong to that slab's record, so the choice is refused
            // and the note names the slab where they can be changed.
            if (*f.Shared != 0) {
                note = NeighbourNote(*f.Number);
                return false;
            }
            // Bars picked by hand are no longer a mesh. Keeping the old wire count would scale the
            // need and multiply the area.
            f.Own->MeshWires = -1;
            both(*f.Own, d, sp);
            break;
        }
        case 2: case 5: case 8:
            both(s.XBent, d, sp);
            // In a solid slab straight and bent bars of one direction share one spacing, so a
            // change to either moves the other as long as that other group exists. Per rib the
            // values are counts and stay independent.
            if (s.XStraight.Spacing > 0 && !ribbed) s.XStraight.Spacing = sp;
            break;
        case 4:
            both(s.XStraight, d, sp);
            if (s.XBent.Spacing > 0 && !ribbed) s.XBent.Spacing = sp;
            // Changing one direction breaks up the mesh that covers both, so both wire counts are
            // reset.
            s.XStraight.MeshWires = s.YStraight.MeshWires = -1;
            break;
        case 6: both(s.XMontage, d, sp); break;
        case 11: case 14: case 17:
            both(s.YBent, d, sp);
            if (s.YStraight.Spacing > 0 && !ribbed) s.YStraight.Spacing = sp;
            break;
        case 13:
            both(s.YStraight, d, sp);
            if (s.YBent.Spacing > 0 && !ribbed) s.YBent.Spacing = sp;
            s.XStraight.MeshWires = s.YStraight.MeshWires = -1;
            break;
        case 15: both(s.YMontage, d, sp); break;
        case 19: both(s.Stirrups, d, sp); break;
        case 20: both(s.TemperatureBars, std::round(d), std::round(sp)); break;
        case 21: both(s.WallTieBars, d, sp); break;
        case 22:
            // Diameter by the spacing index and count by the diameter index:
            // the cells step the count by two and the diameter by one place.
            both(s.RibWebBars, choices.Diameters[si], choices.Counts[di]);
            choices.Diameters[2] = s.RibWebBars.Diameter;
            choices.Counts[2] = s.RibWebBars.Spacing;
            return true;
        default: {
            const SideFields f = Side(s, SideOfNeighbourRow(row));
            if (*f.Number > 0) note = NeighbourNote(*f.Number);
            return false;
        }
    }
    // The applied values become the current ones in place 2. The smaller and larger places keep
    // their old values until SlabBarChoices runs again.
    choices.Diameters[2] = d;
    choices.Counts[2] = sp;
    return true;
}

// Sets result to 0 when every section checked is covered and the bars are stored, and to 1 when
// one falls short or an earlier check value stops the save.
void SaveSlabBars(std::int32_t& result) {
    SlabEditState& s = SlabEdit;
    const std::int32_t slab = s.Slab;
    const SlabTableValues v = SlabValues(slab);
    auto& mat = common::Materials;
    // The element's material must be set before CurrentConcreteClass is read below. Without a
    // material flag the slab class of the options applies, and failing that the class of beams and
    // columns.
    common::SetElementMaterial(v.MaterialFlag);
    const double concrete = v.MaterialFlag > 0 ? mat.CurrentConcreteClass
                            : SlabDesign.Options.SlabConcreteClass > 0 ? SlabDesign.Options.SlabConcreteClass
                                                                       : mat.BeamColumnConcreteClass;
    const float fc = common::ConcreteStrength(concrete);
    const float fd = static_cast<float>(fc / common::MaterialFactor(1));
    D r;
    // The record is read afresh instead of reusing s.Design, so fields that this function does not
    // set go back as they are stored.
    rt::Get(model::SlabDesignFileNo, slab, r);
    ComputeSlabAreas();
    result = 1;
    for (int k = 1; k <= 6; ++k)
        if (r.Get(D::SectionCheck(k)) > fc) return;
    // A section fails when its provided sum, as a single, is below its need.
    result = 0;
    const auto check = [&](int k, double provided, float need) {
        const bool fails = static_cast<float>(provided) < need;
        if (fails) result = 1;
        // A covered section gets the design strength fd and a short one the full fc, so the stored
        // value alone tells them apart. Provided steel equal to the need passes.
        r.Set(D::SectionCheck(k), fails ? fc : fd);
    };
    // Span mode 3 has no support sections to check, only the straight bars of each direction.
    // Checks 2, 3, 5 and 6 keep their stored values.
    if (v.SpanMode == 3) {
        check(1, s.XStraightArea, s.XSpanNeed);
        check(4, s.YStraightArea, s.YSpanNeed);
    } else {
        // A support counts everything that lies over it: additional bars, the slab's own bent
        // bars, the neighbour's share and the montage bars. The sum is taken in double and rounded
        // once, in check.
        check(1, double(s.XLeftAddArea) + s.XBentArea + s.XLeftNbArea + s.XMontageArea, s.XLeftNeed);
        check(2, double(s.XRightAddArea) + s.XBentArea + s.XRightNbArea + s.XMontageArea, s.XRightNeed);
        check(3, double(s.XBentArea) + s.XStraightArea, s.XSpanNeed);
        check(4, double(s.YLeftAddArea) + s.YBentArea + s.YLeftNbArea + s.YMontageArea, s.YLeftNeed);
        check(5, double(s.YRightAddArea) + s.YBentArea + s.YRightNbArea + s.YMontageArea, s.YRightNeed);
        check(6, double(s.YBentArea) + s.YStraightArea, s.YSpanNeed);
    }
    // A short section: only the six check values are written (the failing
    // sections carry fc, which the slab sheet shows as insufficient); the
    // bar fields keep what was stored.
    if (result != 0) {
        rt::Put(model::SlabDesignFileNo, slab, r);
        return;
    }
    // A plain group stores its diameter, a mesh group its packed code.
    const auto coded = [&](const SlabBarGroup& g, float group, model::I16 c, model::I16 sp) {
        r.Set(c, Whole16(common::EncodeBarCode(g.MeshWires, g.Diameter, group)));
        r.Set(sp, Whole16(g.Spacing));
    };
    const auto plain = [&](const SlabBarGroup& g, model::I16 dd, model::I16 sp) {
        r.Set(dd, Whole16(g.Diameter));
        r.Set(sp, Whole16(g.Spacing));
    };
    // The straight groups are coded with group 0, while the additional ones below carry their own
    // MeshGroup, which lets the next read find the same strip mesh.
    coded(s.XStraight, 0, D::XStraightCode, D::XStraightSpacing);
    plain(s.XBent, D::XBentDiameter, D::XBentSpacing);
    coded(s.YStraight, 0, D::YStraightCode, D::YStraightSpacing);
    plain(s.YBent, D::YBentDiameter, D::YBentSpacing);
    plain(s.XMontage, D::XMountDiameter, D::XMountSpacing);
    plain(s.YMontage, D::YMountDiameter, D::YMountSpacing);
    // A group taken over from the neighbour is not written, so the bars do not end up stored in
    // both slabs.
    if (s.XLeftAddShared == 0) coded(s.XLeftAdd, s.XLeftAdd.MeshGroup, D::XLeftAddCode, D::XLeftAddSpacing);
    if (s.XRightAddShared == 0) coded(s.XRightAdd, s.XRightAdd.MeshGroup, D::XRightAddCode, D::XRightAddSpacing);
    if (s.YLeftAddShared == 0) coded(s.YLeftAdd, s.YLeftAdd.MeshGroup, D::YLeftAddCode, D::YLeftAddSpacing);
    if (s.YRightAddShared == 0) coded(s.YRightAdd, s.YRightAdd.MeshGroup, D::YRightAddCode, D::YRightAddSpacing);
    if (v.RibSpacing != 0) {
        if (s.RibLayout < 2) plain(s.Stirrups, D::StirrupDiameterX, D::StirrupSpacingX);
        else plain(s.Stirrups, D::StirrupDiameterY, D::StirrupSpacingY);
        const std::int16_t td = Whole16(s.TemperatureBars.Diameter);
        // The reverse of the split in ReadSlabEdit: diameter 8 with mesh 12 is stored as 8012, and
        // without a mesh as 8.
        r.Set(D::TopBarCode, s.TemperatureMesh > 0 ? Whole16(s.TemperatureMesh + 1000.0 * td) : td);
        r.Set(D::TopBarSpacing, Whole16(s.TemperatureBars.Spacing));
        const std::int16_t tieD = Whole16(s.WallTieBars.Diameter), tieS = Whole16(s.WallTieBars.Spacing);
        // The diameter goes into a single byte, so it is clamped first; a plain cast would wrap
        // 256 to 0.
        r.Set(D::TransferByte3, static_cast<std::uint8_t>(std::clamp<int>(tieD, 0, 255)));
        r.Set(D::TransferValue, tieS);
        if (tieD == 0 || tieS == 0) r.Set(D::TransferByte2, std::uint8_t{0});
        r.Set(D::WebBarDiameter, Whole16(s.RibWebBars.Diameter));
        r.Set(D::WebBarCount, Whole16(s.RibWebBars.Spacing));
    } else {
        // Switches a solid slab's mesh index between 1, when additional or bent bars exist in that
        // direction, and 2, when there are none. Other values stay untouched. It reads r, so it
        // must come after the new codes and spacings have been set.
        const auto layout = [&](model::I16 field, model::I16 a1, model::I16 a2, model::I16 b1, model::I16 b2,
                                model::I16 c1, model::I16 c2) {
            const bool any = r.Get(a1) * r.Get(a2) > 0 || r.Get(b1) * r.Get(b2) > 0 || r.Get(c1) * r.Get(c2) > 0;
            const std::int16_t now = r.Get(field);
            if (now == 2 && any) r.Set(field, std::int16_t{1});
            else if (now == 1 && !any) r.Set(field, std::int16_t{2});
        };
        layout(D::XMeshIndex, D::XRightAddCode, D::XRightAddSpacing, D::XLeftAddCode, D::XLeftAddSpacing,
               D::XBentDiameter, D::XBentSpacing);
        layout(D::YMeshIndex, D::YRightAddCode, D::YRightAddSpacing, D::YLeftAddCode, D::YLeftAddSpacing,
               D::YBentDiameter, D::YBentSpacing);
    }
    std::uint8_t flags = r.Get(D::TransferFlags);
    const auto clear = [&](std::uint8_t bit, model::I16 c, model::I16 sp) {
        // A support whose stored group has no bars or no spacing loses its transfer bit: flags
        // 0x14 with an empty X left group become 0x04. The bits are the ones TransferFlag gives
        // for rows 1, 7, 10 and 16. This too must follow the writes above, since it looks at r and
        // not at SlabEdit.
        if (r.Get(c) == 0 || r.Get(sp) == 0) flags = static_cast<std::uint8_t>(flags & ~bit);
    };
    clear(0x10, D::XLeftAddCode, D::XLeftAddSpacing);
    clear(0x04, D::XRightAddCode, D::XRightAddSpacing);
    clear(0x02, D::YLeftAddCode, D::YLeftAddSpacing);
    clear(0x08, D::YRightAddCode, D::YRightAddSpacing);
    r.Set(D::TransferFlags, flags);
    rt::Put(model::SlabDesignFileNo, slab, r);
}

}  // namespace virmon
