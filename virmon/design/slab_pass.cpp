// The slab pass of the design run: six sections per slab, the bars or
// meshes of each direction, then the support extras shared between
// neighbours and the insufficient marks.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/rebar_rules.h"
#include "engineering/design/flexural_section.h"
#include "engineering/design/member_section_state.h"
#include "engineering/design/mesh_choice.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/member_codes.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "model/settings/design_option_flags.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/design/design_progress.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/design_services.h"
#include "virmon/design/rebar_edit_services.h"
#include "virmon/shells/slab_bar_choice.h"
#include "virmon/memberservices/ribbed_slab_values.h"
#include "engineering/design/shell_forces.h"
#include "engineering/design/panel_material_pair.h"
#include "virmon/design/slab_clear_spans.h"
#include "virmon/design/slab_crack_width.h"
#include "virmon/design/panel_report.h"
#include "virmon/design/slab_design.h"
#include "virmon/design/slab_panel_moment.h"
#include "virmon/design/slab_groups.h"
#include "virmon/design/slab_meshes.h"
#include "virmon/design/shell_steel.h"
#include "virmon/building/member_check.h"

namespace virmon {

// Shared state of the slab design. The helpers below pass the slab in work, its result and design
// records, its material classes and its edge case through SlabDesign.Work, so one slab must be
// finished before the next is loaded.
SlabDesignState SlabDesign;

namespace {

using D = model::SlabDesignRecord;
using F = model::SlabResultRecord;

// The slab records the design passes walk at most.
constexpr std::int32_t SlabPassRecords = 10000;

// Bar area in cm² from a diameter in mm: 127.3 is 400/π, so a 10 mm bar gives 0.786 cm².
double Area(double d) { return d * d / 127.3; }

// Area per metre of a bar value (diameter, or count x 1000 + diameter x 10)
// at a spacing (cm).
double AreaPerMetre(double code, double spacing) {
    // A zero diameter or spacing means no bars and also guards the division below. As an example,
    // 10 mm bars every 20 cm give 0.786 x 100 / 20 = 3.93 cm² per metre.
    if (code == 0 || spacing == 0) return 0;
    std::int32_t count = 1;
    const double d = common::DecodeBarCode(code > 10000 ? code - 10000 : code, count);
    return count * Area(d) * 100 / spacing;
}

// Both passes and RedesignSlab use this one test, so the second pass takes up just the slabs whose
// bars the first one chose.
bool Designed(const SlabTableValues& v) {
    return v.SlabNumber >= SlabDesign.Options.DesignStartNumber && v.SlabKind != 4;
}

// The records the slab pass reads more than once, kept while `DesignSlabs`
// runs: the result records of the table's slabs (the pass never writes the
// result file), and in the second pass the design records as the pass
// writes them (the second pass's own writes are its only writes of the
// design file). A slab outside the kept entries is read from its file.
struct KeptSlabRecords {
    std::int32_t Count = 0;
    const RecordRows<F>* Results = nullptr;
    std::vector<D>* Designs = nullptr;  // entry 0 unused
};

// Empty outside DesignSlabs, which makes the readers below fall back to the files; RedesignSlab
// works that way. The pointers refer to local objects of DesignSlabs and must be cleared before
// those go out of use.
KeptSlabRecords Kept;

bool KeptEntry(std::int32_t slab) { return slab >= 1 && slab <= Kept.Count; }

// Result record `slab`: the kept one, or read into `scratch`.
const F& ResultOf(std::int32_t slab, F& scratch) {
    // The reference returned points either into the kept rows or at the caller's scratch, so
    // scratch must live as long as the result is used, and a second call with the same scratch may
    // overwrite the first record.
    if (Kept.Results != nullptr && KeptEntry(slab)) return (*Kept.Results)[static_cast<std::size_t>(slab)];
    rt::Get(model::SlabResultFileNo, slab, scratch);
    return scratch;
}

void ReadDesign(std::int32_t slab, D& d) {
    // The kept design records exist in the second pass alone; until then, and in a single
    // redesign, the file is read. The caller gets a copy, so its changes take effect for other
    // slabs only through WriteDesign.
    if (Kept.Designs != nullptr && KeptEntry(slab)) {
        d = (*Kept.Designs)[static_cast<std::size_t>(slab)];
        return;
    }
    rt::Get(model::SlabDesignFileNo, slab, d);
}

void WriteDesign(std::int32_t slab, const D& d) {
    // The file and the kept copy are written together. If the copy were left behind, a slab later
    // in the pass would still count extras that have been cleared or miss ones just chosen.
    rt::Put(model::SlabDesignFileNo, slab, d);
    if (Kept.Designs != nullptr && KeptEntry(slab)) (*Kept.Designs)[static_cast<std::size_t>(slab)] = d;
}

}  // namespace

void ReadSlabResult(std::int32_t slab, model::SlabResultRecord& r) {
    F scratch;
    r = ResultOf(slab, scratch);
}

// Step 4 of the first pass: classes and the mesh steel factor.
void SlabMaterials(const SlabTableValues& v) {
    SlabWork& w = SlabDesign.Work;
    const SlabDesignOptions& o = SlabDesign.Options;
    auto& m = common::Materials;
    // The classes are settled in rising priority: the beam and column class, the slab option, the
    // slab's own material flag, and last the panel material pair. Each later step overwrites the
    // earlier one, so their order decides the result.
    w.ConcreteClass = o.SlabConcreteClass > 0 ? o.SlabConcreteClass : m.BeamColumnConcreteClass;
    w.SteelClass = o.SlabSteelClass > 0 ? o.SlabSteelClass : m.BeamColumnSteelClass;
    common::SetElementMaterial(v.MaterialFlag);
    if (v.MaterialFlag != 0) {
        w.ConcreteClass = m.CurrentConcreteClass;
        w.SteelClass = m.CurrentSteelClass;
    }
    engineering::SlabClassPair pair{w.ConcreteClass, w.SteelClass};
    if (engineering::ApplyPanelMaterialPair(v.TypeCode, o.PanelConcreteClass, o.PanelSteelClass, pair)) {
        w.ConcreteClass = pair.Concrete;
        w.SteelClass = pair.Steel;
    }
    const double mesh = m.SteelClassStrength[std::clamp(o.MeshSteelClass, 0, 10)];
    // Must follow the choice of w.SteelClass, since it compares that steel with the mesh steel.
    // With 4200 over 5000 the factor is 0.84: a mesh needs 0.84 of the slab steel's area. It is a
    // shared value and has to be set again for each slab before meshes are chosen or counted.
    engineering::SectionDesign.SteelRatioFactor =
        mesh > 0 ? m.SteelClassStrength[std::clamp(w.SteelClass, 0, 10)] / mesh : 1.0;
    // One special support among the four edges is enough. The flag makes the bar choice use the
    // full span instead of the clear one, and it is one of the two ways an edge can take over its
    // neighbour's extras.
    w.SpecialEdgeFlag = 0;
    for (int k = 1; k <= 4; ++k) {
        const std::int32_t e = w.Result.Get(F::EdgeSupportMember(k));
        if (model::SpecialSlabSupport(e, model::Model.BeamCount)) w.SpecialEdgeFlag = 1;
    }
}

namespace {

double Span(const F& r, model::R32 field) {
    const double s = r.Get(field);
    // A missing span becomes 0.1 m because the two spans are divided by each other to tell long
    // slabs from square ones.
    return s == 0 ? 0.1 : s;
}

double NeighbourSpan(std::int16_t n, model::R32 field) {
    // An edge without a neighbour adds nothing to the reach of the bars.
    if (n < 1) return 0;
    F other;
    return ResultOf(n, other).Get(field);
}

void DesignSection(std::int32_t slab, std::int32_t kind, double b, double h, double bf, double hf, double M,
                   int k, model::R32 areaField) {
    double AsComp = 0, As = 0, f = 0;
    // The slot k ties three results together: 1 and 2 are the X supports, 3 the X span, 4 and 5
    // the Y supports, 6 the Y span. SupportExtras later checks the six SectionCheck slots, so an
    // area and its check must go in under matching numbers.
    engineering::DesignFlexuralSection(slab, kind, b, h, bf, hf, M, AsComp, As, f, SlabDesign.Work.ConcreteClass,
                                       SlabDesign.Work.SteelClass);
    D& d = SlabDesign.Work.Design;
    d.Set(areaField, static_cast<float>(As));
    d.Set(D::AsComp(k), static_cast<float>(AsComp));
    d.Set(D::SectionCheck(k), static_cast<float>(f));
}

void ZeroSection(int k, model::R32 areaField) {
    D& d = SlabDesign.Work.Design;
    // The design record was read from the file and may hold an earlier run's values, so a
    // direction without a section has to be cleared explicitly, its check value included.
    d.Set(areaField, 0.0f);
    d.Set(D::AsComp(k), 0.0f);
    d.Set(D::SectionCheck(k), 0.0f);
}

std::int16_t Short(double v) { return rt::CInt(v); }

// Main bars of a solid direction (1 X, 2 Y), with their support minimum and top bars.
void SolidDirection(std::int32_t i, const SlabTableValues& v, std::int32_t dir, std::int32_t flag, double clearSpan,
                    double smax, double side[5], std::int32_t supportCase, double spanRatio) {
    SlabWork& w = SlabDesign.Work;
    const SlabDesignOptions& o = SlabDesign.Options;
    D& d = w.Design;
    // The edge case is the slab's own, turned to 1 here for the long way of a
    // sloped slab; it stays in the work values, so the steps after the bars
    // see the case the last direction was designed with.
    std::int32_t& edge = w.EdgeCase;
    edge = SlabEdgeCase(i);
    const bool sloped = v.LevelOffsetA != v.LevelOffsetB;
    const double s12 = side[1], s43 = side[2], s14 = side[3], s23 = side[4];
    // The long way is judged by the sums of opposite sides: 10 m and 10 m against 4 m and 4 m give
    // 2.5, so the X bars of a sloped slab of that shape use edge case 1.
    if (dir == 1 && sloped && (s12 + s43) / (s14 + s23) > 2) edge = 1;
    if (dir == 2 && sloped && (s14 + s23) / (s12 + s43) > 2) edge = 1;
    const bool shortEdges = dir == 1 ? (s14 < 1 && s23 < 1) : (s12 < 1 && s43 < 1);
    // Option value 1 replaces the user's bar options when both edges across the bars are shorter
    // than 1 m, for catalogue mark 1, and for the long way of a two-way slab with a span ratio
    // above 2.
    std::int32_t bits = shortEdges ? 1 : o.SlabBarOptions;
    if (w.CatalogueMark == 1 || (spanRatio > 2 && v.SpanMode == 0)) bits = 1;
    const double A = d.Get(dir == 1 ? D::AsxSpan : D::AsySpan);
    double d1 = 0, d2 = 0, s = 0;
    ChooseMainBars(A, flag, dir, bits, clearSpan, smax, edge, d1, d2, s);
    d.Set(dir == 1 ? D::XStraightCode : D::YStraightCode, Short(d1));
    d.Set(dir == 1 ? D::XStraightSpacing : D::YStraightSpacing, Short(s));
    d.Set(dir == 1 ? D::XBentDiameter : D::YBentDiameter, Short(d2));
    // Both sets keep the spacing s, also when the direction has no bent bars.
    d.Set(dir == 1 ? D::XBentSpacing : D::YBentSpacing, Short(s));
    // Arrangement 1 stands for bent bars and 2 for straight bars alone. SupportExtras revises it
    // once the extras over the supports are known.
    d.Set(dir == 1 ? D::XMeshIndex : D::YMeshIndex, std::int16_t(d2 != 0 ? 1 : 2));
    if (spanRatio > 2 && edge == 0) RaiseSupportSteelByCase(i, supportCase, dir); else RaiseSupportSteel(i, dir);
    // Top bars of thick slabs.
    const auto& st = model::Settings;
    if (v.Thickness >= st.PlakMonDmin && (model::SlabTopMontageBars(st.PlakMonOps) || w.CatalogueMark == 1) && edge == 0) {
        // The tiny start value keeps the required area above zero when neither rule applies;
        // otherwise the larger rule wins. With A = 6 cm² a third is 2 cm², while a ratio of 0.0015
        // on 20 cm asks for 3 cm², so 3 is used.
        double need = 0.0001;
        if (model::MontageOfSpanThird(st.PlakMonPurOps) || w.CatalogueMark == 1) need = std::max(need, A / 3);
        if (model::MontageOfLeastRatio(st.PlakMonPurOps) || w.CatalogueMark == 1) need = std::max(need, st.PlakMonPur * 100 * rt::RoundEven(v.Thickness));
        double td = 0, ts = 0;
        ChooseTopBars(need, td, ts);
        d.Set(dir == 1 ? D::XMountDiameter : D::YMountDiameter, Short(td));
        d.Set(dir == 1 ? D::XMountSpacing : D::YMountSpacing, Short(ts));
    }
}

// Membrane design of a shell slab (span mode 3 and above): the plan radius
// from the outline, the rise ratio, the membrane forces under the factored
// load, a 100 cm strip for the meridional force and ring steel for the other.
void ShellDesign(std::int32_t i, const SlabTableValues& v, const std::pair<double, double> corner[5], const double side[5]) {
    const auto& opt = BeamDesign.Options;
    const model::FloorEntry& e = model::Model.FloorTable[i];
    const double q = opt.DeadLoadFactor * e.V3 + opt.LiveLoadFactor * e.V4;
    // Centre: the crossings of the perpendicular bisectors of sides 1-2 with
    // 2-3 and of 3-4 with 4-1, averaged.
    auto bisectorCross = [&](int a, int b, int c) {
        const double ax = (corner[a].first + corner[b].first) / 2, ay = (corner[a].second + corner[b].second) / 2;
        const double bx = (corner[b].first + corner[c].first) / 2, by = (corner[b].second + corner[c].second) / 2;
        const double ux = corner[b].first - corner[a].first, uy = corner[b].second - corner[a].second;
        const double vx = corner[c].first - corner[b].first, vy = corner[c].second - corner[b].second;
        // Points p with u·(p - A) = 0 and v·(p - B) = 0.
        const double det = ux * vy - uy * vx;
        // Parallel sides have no single crossing, so the point halfway between the two side
        // midpoints stands in and the division by zero is avoided.
        if (det == 0) return std::pair<double, double>{(ax + bx) / 2, (ay + by) / 2};
        const double c1 = ux * ax + uy * ay, c2 = vx * bx + vy * by;
        return std::pair<double, double>{(c1 * vy - uy * c2) / det, (ux * c2 - c1 * vx) / det};
    };
    const auto p1 = bisectorCross(1, 2, 3), p2 = bisectorCross(3, 4, 1);
    const double cx = (p1.first + p2.first) / 2, cy = (p1.second + p2.second) / 2;
    double r = 0;
    for (int k = 1; k <= 4; ++k) r += std::hypot(corner[k].first - cx, corner[k].second - cy) / 4;
    // Rise ratio in percent, kept in the slab table.
    std::int16_t& rise = model::Model.FloorTable[i].V8;
    if (rise == 0) rise = 60;
    if (rise > 100 && v.SpanMode != 3) rise = 100;
    const double k = rise / 100.0;
    const double s12 = side[1], s43 = side[2], s14 = side[3], s23 = side[4];
    const bool across12 = v.SpanMode == 5;
    // A quarter of the sum of two opposite sides is half their mean length: sides of 10 m and 10 m
    // give a cylinder radius of 5 m. The other pair gives the cylinder length, and mode 5 swaps
    // the pairs.
    const double cylR = across12 ? (s12 + s43) / 4 : (s23 + s14) / 4;
    const double cylL = across12 ? (s23 + s14) / 2 : (s12 + s43) / 2;
    const engineering::ShellForces f = engineering::ShellMembraneForces(v.SpanMode, q, r, k, cylR, cylL);
    DesignShellSteel(v.Thickness, f.N1, f.N2, ShellSteelRules{.KeepDesignSteelStrength = true});
}

// The top slab of a precast panel between its ribs: the larger of its
// construction and service designs, bars across the panel. Returns the area.
double PanelTopSlab(std::int32_t i, const SlabTableValues& v, double hf, double h, std::int32_t flag, double clear,
                    double smax) {
    D& d = SlabDesign.Work.Design;
    const auto& opt = BeamDesign.Options;
    const model::FloorEntry& e = model::Model.FloorTable[i];
    const double l = v.RibSpacing / 100.0;
    const double q1 = opt.DeadLoadFactor * SlabDesign.Options.ConcreteUnitWeight * hf / 100 + opt.LiveLoadFactor * e.V4;
    const double q2 = opt.DeadLoadFactor * e.V3 + opt.LiveLoadFactor * e.V4;
    // The top slab is taken as a strip spanning from rib to rib with q·l²/12. At a rib spacing of
    // 60 cm, l is 0.6 m, and a load of 1 t/m² gives 0.03 t·m per metre.
    const double M1 = q1 * l * l / 12, M2 = q2 * l * l / 12;
    double comp = 0, a1 = 0, a2 = 0, f = 0, hf0 = 0;
    const auto& w = SlabDesign.Work;
    // The construction stage has just the top slab's depth hf less 1.5 cm to work with, while the
    // service stage below uses the slab's full design depth h. hf0 is set back to zero so that
    // both calls start without a flange.
    engineering::DesignFlexuralSection(i, 0, 100, hf - 1.5, 0, hf0, M1, comp, a1, f, w.ConcreteClass, w.SteelClass);
    hf0 = 0;
    engineering::DesignFlexuralSection(i, 2, 100, h, 0, hf0, M2, comp, a2, f, w.ConcreteClass, w.SteelClass);
    const double As = std::max(a1, a2);
    // These bars run across the ribs, so their fields are those of the direction that is not the
    // main one: X unless the span mode is 1.
    const bool x = v.SpanMode != 1;
    double d1 = 0, d2 = 0, s = 0;
    ChooseMainBars(As, flag, 2, SlabDesign.Options.SlabBarOptions, clear, smax, SlabDesign.Work.EdgeCase, d1, d2, s);
    d.Set(x ? D::XStraightCode : D::YStraightCode, Short(d1));
    d.Set(x ? D::XStraightSpacing : D::YStraightSpacing, Short(s));
    d.Set(x ? D::XMeshIndex : D::YMeshIndex, std::int16_t{2});
    // Replaces the span moment of the cross direction in the record. DesignOneSlab has read MxSpan
    // and MySpan for its own sections by then, so this call must stay after them.
    d.Set(x ? D::MxSpan : D::MySpan, static_cast<float>(M2));
    return As;
}

}  // namespace

// Buckling of the top chord of a precast panel under the construction load:
// the least top bar of the main direction, and one main bar less per rib
// where a mesh of the other direction makes up for it.
void PrecastTopChordCheck(const SlabTableValues& v) {
    D& d = SlabDesign.Work.Design;
    const double h = v.Thickness - 4;
    if (h <= 0) return;
    const bool y = v.SpanMode != 1;
    const double L = SlabDesign.Work.Result.Get(y ? F::SpanY : F::SpanX);
    // The chord force in kg is a moment in t·m turned into kg·cm and divided by the lever arm h. A
    // 60 cm rib spacing, a 5 m span and h = 20 cm give 0.075 x 25 / 40 x 100000 / 20 = 234 kg.
    const double T = (0.125 * v.RibSpacing / 100) * L * L / 40 * 100000 / h;
    const double lk = 0.7 * h;
    const std::int32_t panelSteel = SlabDesign.Options.PanelSteelClass > 0 ? SlabDesign.Options.PanelSteelClass
                                                                          : SlabDesign.Work.SteelClass;
    const double fyd = common::Materials.SteelClassStrength[std::clamp(panelSteel, 0, 10)] / 1.15;
    const auto& bars = model::BarLibraries;
    const std::int32_t n = std::clamp(bars.BarGroupCount[1], 0, 13);
    double chosen = 0;
    // Tries the bars in table order and stops at the first whose stress stays below fyd. If none
    // passes, the last bar tried is kept; with an empty group chosen stays 0 and the bar already
    // in the record stands.
    for (std::int32_t k = 1; k <= n; ++k) {
        chosen = bars.BarTable[1][k];
        const double phi = chosen / 10, A = phi * phi / 1.273, i2 = phi * phi / 16;
        const double lambda = lk / i2;
        const double omega = lambda < 100 ? (lambda - 20) / 82.47 + 1.77 : lambda < 115 ? 2.74 - (lambda - 100) / 62.5 : 2.5;
        const double sigma = T / A * lambda * lambda * omega * fyd / (std::numbers::pi * std::numbers::pi * 2100000);
        if (sigma < fyd) break;
    }
    const auto top = y ? D::YMountDiameter : D::XMountDiameter;
    // The montage bar chosen with the ribs is raised if needed but not lowered.
    d.Set(top, Short(std::max(static_cast<double>(d.Get(top)), chosen)));
    const std::int32_t row = d.Get(y ? D::XMeshIndex : D::YMeshIndex);
    double Amesh = 0;
    using Library = decltype(bars.MeshLibrary);
    if (row >= 1 && Library::InRange(row)) {
        const model::MeshEntry& m = bars.MeshLibrary[row];
        if (m.MeshSpacing2 > 0) Amesh = BarArea(m.BarsPerPlace2 * v.RibSpacing * 10 / m.MeshSpacing2, m.MeshDiameter2);
    }
    const auto countField = y ? D::YStraightSpacing : D::XStraightSpacing;
    // For ribs the spacing field holds a number of bars. One bar goes only if more than two are
    // there and the rest plus the mesh still exceed the required area: two of three 12 mm bars
    // leave 2 x 144 / 127.3 = 2.26 cm².
    const double count = d.Get(countField), D0 = d.Get(y ? D::YStraightCode : D::XStraightCode);
    if (count > 2 && (count - 1) * D0 * D0 / 127.3 + Amesh > d.Get(y ? D::AsySpan : D::AsxSpan))
        d.Set(countField, Short(count - 1));
}

namespace {

void RestoreTransferExtras(const D& before) {
    D& d = SlabDesign.Work.Design;
    // Bits 2, 4, 8 and 16 mark the Y left, X right, Y right and X left edges as holding
    // transferred extras. For those the code and spacing from before are put back as a pair; edges
    // without their bit keep what was just designed.
    const std::int32_t flags = d.Get(D::TransferFlags);
    auto keep = [&](int bit, model::I16 code, model::I16 spacing) {
        if ((flags & bit) == 0) return;
        d.Set(code, before.Get(code));
        d.Set(spacing, before.Get(spacing));
    };
    keep(2, D::YLeftAddCode, D::YLeftAddSpacing);
    keep(4, D::XRightAddCode, D::XRightAddSpacing);
    keep(8, D::YRightAddCode, D::YRightAddSpacing);
    keep(16, D::XLeftAddCode, D::XLeftAddSpacing);
}

void DesignOneSlab(std::int32_t i, const SlabTableValues& v) {
    SlabWork& w = SlabDesign.Work;
    const SlabDesignOptions& o = SlabDesign.Options;
    w.Slab = i;
    common::StatusText("D", v.SlabNumber);
    // The result record has to be loaded before SlabMaterials, which reads the edge supports from
    // it, and the classes must be set before the first section is designed.
    ReadSlabResult(i, w.Result);
    rt::Get(model::SlabDesignFileNo, i, w.Design);
    SlabMaterials(v);
    const std::int32_t group = v.CatalogueCode / 100;
    // A prestressed precast panel is designed over its strands, not as a
    // reinforced section; its record takes the strands and deflections only.
    if (v.SlabKind == 2 && IsPrestressedPanelSlab(i)) {
        PaneltonPrestressReport(i, 1);
        return;
    }
    // A catalogue slab of group 4 or more; mark 2 when it is also ribbed.
    w.CatalogueMark = v.SlabKind == 2 && group >= 4 ? (IsRibbedSlab(v) == 1 ? 2 : 1) : 0;
    // Keeps the record as it was on file, because the bar fields are cleared further down and the
    // flagged extras are then restored from this copy.
    const D before = w.Design;
    D& d = w.Design;
    // With bit 4 of the redesign mask set, the transfer flags are dropped here and the transfer
    // fields cleared at the end; otherwise the extras recorded under those flags survive the
    // redesign.
    const bool columns = (DesignRuns.RedesignMask & 4) != 0;
    if (columns) d.Set(D::TransferFlags, std::uint8_t{0});
    w.EdgeCase = SlabEdgeCase(i);

    // Corners 1 (X1, Y1), 2 (X2, Y1), 3 (X2, Y2), 4 (X1, Y2) and the side lengths.
    auto corner = [&](int a, int b) {
        const common::AxisPoint p = common::AxisCrossing(v.EdgeAxis[a], v.EdgeAxis[b]);
        return std::pair<double, double>{p.x, p.y};
    };
    const auto c1 = corner(0, 2), c2 = corner(1, 2), c3 = corner(1, 3), c4 = corner(0, 3);
    auto len = [](std::pair<double, double> p, std::pair<double, double> q) {
        const double l = std::hypot(q.first - p.first, q.second - p.second);
        // Coinciding corners give 1 cm instead of 0, since the side lengths are divided by each
        // other later.
        return l == 0 ? 0.01 : l;
    };
    double side[5] = {0, len(c1, c2), len(c4, c3), len(c1, c4), len(c2, c3)};  // s12, s43, s14, s23

    // Section parameters: a metre strip of a solid slab, or one rib with
    // its top slab (moments and areas per rib).
    const bool ribbed = v.RibWidth >= 1 && v.RibSpacing >= 1 && IsRibbedSlab(v) == 1;
    double b = 100, bf = 0, hf = 0, wf = 1, h = rt::RoundEven(v.Thickness);
    double stirrupNeed = 0, flangeNeed = 0, largestStirrupSpacing = rt::Int(o.RibStirrupMaxSpacing);
    const std::int32_t type = v.TypeCode / 100;
    if (ribbed) {
        SlabDesignValues(i, w.Result, d, stirrupNeed, flangeNeed, largestStirrupSpacing);
        b = v.RibWidth;
        bf = v.RibSpacing;
        // wf is the number of ribs per metre. Moments per metre are divided by it to get those of
        // one rib: at a 50 cm spacing wf is 2, and 3 t·m per metre become 1.5 t·m per rib.
        wf = 100.0 / v.RibSpacing;
        // The last two digits of the type code are the top slab's thickness: 307 gives 7 cm. Kind
        // 2 is worked out instead as a full rectangle of rib spacing by thickness, and anything
        // below 5 cm is raised to 5.
        hf = v.TypeCode - 100 * type;
        if (v.SlabKind == 2) {
            hf = rt::RoundEven(v.Thickness);
            b = v.RibSpacing;
        }
        hf = std::max(hf, 5.0);
        if (type < 5) {
            double code = 0, spacing = 0;
            ChooseFlangeBars(flangeNeed, v.SpanMode, code, spacing);
            d.Set(D::TopBarCode, Short(code));
            d.Set(D::TopBarSpacing, Short(spacing));
        }
        // The depth handed to the section design depends on the hundreds of the type code: a 30 cm
        // slab keeps 30 for 0 and 3, gets 27 for 4 and 29 for the others.
        h = type == 0 || type == 3 ? rt::RoundEven(v.Thickness)
            : type == 4            ? rt::RoundEven(v.Thickness - 3)
                                   : rt::RoundEven(v.Thickness - 1);
    }
    double MX = d.Get(D::MxSpan) / wf, MY = d.Get(D::MySpan) / wf;
    // A slab on precast panels takes its main direction's span moment with
    // the moments locked in while it was cast on props.
    if (v.TypeCode >= 501 && v.TypeCode <= 899) {
        // PanelSlabDesignMoment works from the result record loaded above. The larger moment goes
        // into the section design alone; the span moment stored in the record is left as it was.
        double M = 0;
        PanelSlabDesignMoment(i, M);
        (v.SpanMode != 1 ? MY : MX) = M / wf;
    }
    // Over a support the top slab lies on the tension side, so the four edge sections are plain
    // rectangles of width b with zero flange sizes.
    DesignSection(i, 0, b, h, 0, 0, d.Get(D::MxLeft) / wf, 1, D::AsxLeft);
    DesignSection(i, 0, b, h, 0, 0, d.Get(D::MxRight) / wf, 2, D::AsxRight);
    DesignSection(i, 0, b, h, 0, 0, d.Get(D::MyLeft) / wf, 4, D::AsyLeft);
    DesignSection(i, 0, b, h, 0, 0, d.Get(D::MyRight) / wf, 5, D::AsyRight);

    std::int32_t caseX = 6, caseY = 6;
    SlabSupportCases(i, caseX, caseY);
    std::int32_t flagX = caseX == 3 || caseX == 4 || caseX == 6 ? 0 : 1;
    std::int32_t flagY = caseY == 3 || caseY == 4 || caseY == 6 ? 0 : 1;
    const double Lx = Span(w.Result, F::SpanX), Ly = Span(w.Result, F::SpanY);
    // In a slab more than twice as long as wide, a direction without steel at either end counts as
    // having no continuous support. The test reads the support areas, so the edge sections have to
    // be designed before it.
    if (Lx / Ly > 2 && d.Get(D::AsxLeft) == 0 && d.Get(D::AsxRight) == 0) flagX = 0;
    if (Ly / Lx > 2 && d.Get(D::AsyLeft) == 0 && d.Get(D::AsyRight) == 0) flagY = 0;

    // This comes down to kind 2 when the flag is set and the span is at most twice the other one,
    // and kind 0 otherwise. Spans of 4 m and 6 m with both flags set use kind 2 both ways.
    const std::int32_t kindX = (Lx / Ly > 2 && flagX == 1) || flagX == 0 ? 0 : 2;
    if (v.SpanMode == 2) ZeroSection(3, D::AsxSpan); else DesignSection(i, kindX, b, h, bf, hf, MX, 3, D::AsxSpan);
    const double limit = o.SpanReachLimit / 100;
    // Own span plus a quarter of each neighbour's: 4 m between 5 m and 6 m gives 6.75 m to compare
    // with the limit. The flag is changed after the section design on purpose of order: from here
    // on it affects the choice of bars and the crack width step, not the section kind.
    if (Lx + 0.25 * NeighbourSpan(w.Result.Get(F::EdgeNeighbourSlab(1)), F::SpanX) +
            0.25 * NeighbourSpan(w.Result.Get(F::EdgeNeighbourSlab(2)), F::SpanX) > limit)
        flagX = 1;
    const std::int32_t kindY = (Ly / Lx > 2 && flagY == 1) || flagY == 0 ? 0 : 2;
    if (v.SpanMode == 1) ZeroSection(6, D::AsySpan); else DesignSection(i, kindY, b, h, bf, hf, MY, 6, D::AsySpan);
    if (Ly + 0.25 * NeighbourSpan(w.Result.Get(F::EdgeNeighbourSlab(3)), F::SpanY) +
            0.25 * NeighbourSpan(w.Result.Get(F::EdgeNeighbourSlab(4)), F::SpanY) > limit)
        flagY = 1;

    // Support minimum from the options.
    if (v.RibSpacing == 0 && model::Settings.PlakMonOps == 0 && o.SupportMinOptions >= 1) {
        // Raises a support area to the larger of the rules switched on, and just at edges that
        // have a supporting member. With 4.5 cm² in the span and a ratio of 0.002 on 15 cm, the
        // needs are 1.5 and 3.0 cm², so 3.0 applies.
        auto raise = [&](model::R32 span, model::R32 a, model::R32 bField, int e1, int e2) {
            double need = 0.0001;
            if (model::SupportMinOfSpanThird(o.SupportMinOptions)) need = std::max(need, d.Get(span) / 3.0);
            if (model::SupportMinOfRatio(o.SupportMinOptions)) need = std::max(need, o.SupportMinRatio * 100 * h);
            if (d.Get(a) < need && w.Result.Get(F::EdgeSupportMember(e1)) >= 1) d.Set(a, static_cast<float>(need));
            if (d.Get(bField) < need && w.Result.Get(F::EdgeSupportMember(e2)) >= 1) d.Set(bField, static_cast<float>(need));
        };
        raise(D::AsxSpan, D::AsxLeft, D::AsxRight, 1, 2);
        raise(D::AsySpan, D::AsyLeft, D::AsyRight, 3, 4);
    }
    const double smax = LargestMainSpacing(v.Thickness);
    // The steps below fill just the fields their slab type uses, so bars of an earlier run would
    // remain in the others without this clearing.
    for (auto f : {D::XStraightCode, D::XStraightSpacing, D::XMeshIndex, D::XBentDiameter, D::XBentSpacing,
                   D::YStraightCode, D::YStraightSpacing, D::YMeshIndex, D::YBentDiameter, D::YBentSpacing,
                   D::StirrupDiameterX, D::StirrupSpacingX, D::StirrupDiameterY, D::StirrupSpacingY,
                   D::XMountDiameter, D::XMountSpacing, D::YMountDiameter, D::YMountSpacing, D::WebBarCount,
                   D::WebBarDiameter})
        d.Set(f, std::int16_t{0});

    const F& r = w.Result;
    const double halfX = r.Get(F::EdgeHalfWidthX1Start) + r.Get(F::EdgeValue(1)) + r.Get(F::EdgeValue(2)) +
                         r.Get(F::EdgeHalfWidthX2End);
    const double halfY = r.Get(F::EdgeHalfWidthY1Start) + r.Get(F::EdgeValue(3)) + r.Get(F::EdgeValue(4)) +
                         r.Get(F::EdgeHalfWidthY2End);
    const double clearX = w.SpecialEdgeFlag == 1 ? Lx : Lx - halfX / 2;
    const double clearY = w.SpecialEdgeFlag == 1 ? Ly : Ly - halfY / 2;
    // The secondary direction of a one-way slab takes distribution bars.
    auto distribution = [&](std::int32_t dir, std::int32_t supportCase) {
        // The area passed in is that of the other, main direction, from which the distribution
        // bars are chosen. The spacing limit is 1.5 times the thickness, 18 cm for a 12 cm slab.
        double dd = 0, ss = 0;
        ChooseDistributionBars(d.Get(dir == 1 ? D::AsySpan : D::AsxSpan), dd, ss, 1.5 * v.Thickness);
        d.Set(dir == 1 ? D::XStraightCode : D::YStraightCode, Short(dd));
        d.Set(dir == 1 ? D::XStraightSpacing : D::YStraightSpacing, Short(ss));
        d.Set(dir == 1 ? D::XMeshIndex : D::YMeshIndex, std::int16_t{2});
        RaiseSupportSteelByCase(i, supportCase, dir);
    };
    // Web bars of deep ribs.
    if (ribbed && v.Thickness >= o.WebBarDepthLimit && o.WebBarSpacing > 0) {
        // Counts the levels between top and bottom and puts a bar on both sides: a 60 cm rib at 25
        // cm gives 3 - 1 = 2 levels and 4 bars.
        const std::int32_t n = common::RoundUp(v.Thickness / o.WebBarSpacing) - 1;
        if (n >= 1) {
            d.Set(D::WebBarCount, Short(2 * n));
            d.Set(D::WebBarDiameter, Short(o.WebBarDiameter));
        }
    }
    // Rib bars, stirrups and montage bars of a rib direction.
    auto ribs = [&](std::int32_t dir, double clear) {
        double d1 = 0, d2 = 0, sd = 0, ss = 0, md = 0;
        std::int32_t c1 = 0, c2 = 0, mc = 0;
        ChooseRibBars(d.Get(dir == 1 ? D::AsxSpan : D::AsySpan), v.TypeCode, clear, v.Thickness, d1, c1, d2, c2);
        ChooseRibStirrups(stirrupNeed, largestStirrupSpacing, sd, ss);
        ChooseRibMontage(v.TypeCode, md, mc);
        d.Set(dir == 1 ? D::XStraightCode : D::YStraightCode, Short(d1));
        // For ribs the spacing fields of the straight, bent and montage bars hold numbers of bars,
        // and the arrangement is 0. Code that reads them must first know whether the slab is
        // ribbed, as perRib and Provided in SupportExtras show.
        d.Set(dir == 1 ? D::XStraightSpacing : D::YStraightSpacing, Short(c1));
        d.Set(dir == 1 ? D::XMeshIndex : D::YMeshIndex, std::int16_t{0});
        d.Set(dir == 1 ? D::XBentDiameter : D::YBentDiameter, Short(c2 > 0 ? d2 : 0));
        d.Set(dir == 1 ? D::XBentSpacing : D::YBentSpacing, Short(c2));
        d.Set(dir == 1 ? D::StirrupDiameterX : D::StirrupDiameterY, Short(sd));
        d.Set(dir == 1 ? D::StirrupSpacingX : D::StirrupSpacingY, Short(ss));
        d.Set(dir == 1 ? D::XMountDiameter : D::YMountDiameter, Short(md));
        d.Set(dir == 1 ? D::XMountSpacing : D::YMountSpacing, Short(mc));
    };
    // A ribbed slab gets bars just in the directions its ribs run, a solid one-way slab gets
    // distribution bars in the other direction, and the remaining solid directions go through
    // SolidDirection.
    if ((v.SpanMode == 0 || v.SpanMode == 1) && ribbed) ribs(1, clearX);
    else if (v.SpanMode == 2 && !ribbed) distribution(1, caseX);
    else if (!ribbed) SolidDirection(i, v, 1, flagX, clearX, smax, side, caseX, Lx / Ly);
    // Y comes after X, and the crack width test below sees the edge case that the last
    // SolidDirection call left in the work values.
    if ((v.SpanMode == 0 || v.SpanMode == 2) && ribbed) ribs(2, clearY);
    else if (v.SpanMode == 1 && !ribbed) distribution(2, caseY);
    else if (!ribbed) SolidDirection(i, v, 2, flagY, clearY, smax, side, caseY, Ly / Lx);
    if (!ribbed && v.RibSpacing == 0 && model::Options.Value[6][2] > 0 && w.EdgeCase == 0 &&
        (flagX == 1 || flagY == 1)) {
        // Crack width of the directions designed for their span moments.
        for (std::int32_t dir = 1; dir <= 2; ++dir) {
            if ((dir == 1 ? flagX : flagY) != 1) continue;
            const auto code = dir == 1 ? D::XStraightCode : D::YStraightCode;
            const double provided =
                AreaPerMetre(d.Get(code), d.Get(dir == 1 ? D::XStraightSpacing : D::YStraightSpacing)) +
                AreaPerMetre(d.Get(dir == 1 ? D::XBentDiameter : D::YBentDiameter),
                             d.Get(dir == 1 ? D::XBentSpacing : D::YBentSpacing));
            if (provided > 0 && d.Get(code) < 10000) LimitSlabCrackWidth(i, dir);
        }
    }
    // Supports against the span bars provided.
    if (v.RibSpacing == 0 && !model::SlabTopMontageBars(model::Settings.PlakMonOps) && model::SupportMinOfSpanThird(o.SupportMinOptions)) {
        // The earlier minimum used the area required in the span; this one uses the bars really
        // chosen, which can be more. Bars of 10 mm every 20 cm provide 3.93 cm², so the supports
        // need at least 1.31 cm².
        const double px = AreaPerMetre(d.Get(D::XStraightCode), d.Get(D::XStraightSpacing)) +
                          AreaPerMetre(d.Get(D::XBentDiameter), d.Get(D::XBentSpacing));
        const double py = AreaPerMetre(d.Get(D::YStraightCode), d.Get(D::YStraightSpacing)) +
                          AreaPerMetre(d.Get(D::YBentDiameter), d.Get(D::YBentSpacing));
        auto raise = [&](model::R32 f, int e, double p) {
            if (d.Get(f) < p / 3 && w.Result.Get(F::EdgeSupportMember(e)) >= 1) d.Set(f, static_cast<float>(p / 3));
        };
        raise(D::AsxLeft, 1, px);
        raise(D::AsxRight, 2, px);
        raise(D::AsyLeft, 3, py);
        raise(D::AsyRight, 4, py);
    }
    double panelArea = 0;
    // These three steps depend on their order: the top slab's area is found first, a mesh may then
    // replace its bars, and the chord check reads the row left in the arrangement field. The area
    // is passed as X steel unless the span mode is 1.
    if (type > 4) panelArea = PanelTopSlab(i, v, hf, h, v.SpanMode != 1 ? flagX : flagY, clearY, smax);
    SlabSpanMeshes(i, v, ribbed, type > 4, v.SpanMode != 1 ? panelArea : 0, v.SpanMode != 1 ? 0 : panelArea,
                   SlabMeshRules{.OnlyOutsideFloorGroups = true});
    if (type > 4) PrecastTopChordCheck(v);
    if (v.SpanMode >= 3) {
        const std::pair<double, double> corners[5] = {{0, 0}, c1, c2, c3, c4};
        ShellDesign(i, v, corners, side);
    }

    // Extras are chosen in the second pass. Clearing them here for the designed slabs keeps
    // SupportExtras from counting a neighbour's extras of an earlier run as steel already present.
    for (auto f : {D::XLeftAddCode, D::XLeftAddSpacing, D::XRightAddCode, D::XRightAddSpacing, D::YLeftAddCode,
                   D::YLeftAddSpacing, D::YRightAddCode, D::YRightAddSpacing, D::ExtraSpare})
        d.Set(f, std::int16_t{0});
    if (columns) {
        d.Set(D::TransferFlags, std::uint8_t{0});
        d.Set(D::TransferByte2, std::uint8_t{0});
        d.Set(D::TransferByte3, std::uint8_t{0});
        d.Set(D::TransferValue, std::int16_t{0});
    } else {
        RestoreTransferExtras(before);
    }
    rt::Put(model::SlabDesignFileNo, i, d);
}

// Provided area at an edge from a bar value and spacing.
double Provided(const D& d, model::I16 code, model::I16 spacing) {
    const double c = d.Get(code), s = d.Get(spacing);
    // A value below 1 in either field means that no bars are there.
    if (c < 1 || s < 1) return 0;
    return AreaPerMetre(c, s);
}

// A neighbour's facing extras: a mesh code counts its area over the steel ratio factor.
double ProvidedExtras(const D& d, model::I16 code, model::I16 spacing) {
    double a = Provided(d, code, spacing);
    // Turns mesh steel into the equal area of slab steel: with a factor of 0.84, a mesh of 2 cm²
    // counts as 2.38 cm².
    if (d.Get(code) >= 1001) a /= engineering::SectionDesign.SteelRatioFactor;
    return a;
}

struct Edge {
    int k;                   // 1 X1, 2 X2, 3 Y1, 4 Y2
    model::R32 area, moment;
    model::I16 code, spacing;
    // The neighbour's edge that touches this one: the X1 edge of a slab lies against the X2 edge
    // of the slab before it.
    int facing;
};

// Entry 0 is a filler, so that the index equals the edge number used in the result record.
const Edge Edges[5] = {
    {},
    {1, D::AsxLeft, D::MxLeft, D::XLeftAddCode, D::XLeftAddSpacing, 2},
    {2, D::AsxRight, D::MxRight, D::XRightAddCode, D::XRightAddSpacing, 1},
    {3, D::AsyLeft, D::MyLeft, D::YLeftAddCode, D::YLeftAddSpacing, 4},
    {4, D::AsyRight, D::MyRight, D::YRightAddCode, D::YRightAddSpacing, 3},
};

// Support extras of a solid slab between its neighbours.
void SupportExtras(std::int32_t i, const SlabTableValues& v) {
    SlabWork& w = SlabDesign.Work;
    const SlabDesignOptions& o = SlabDesign.Options;
    w.Slab = i;
    ReadSlabResult(i, w.Result);
    ReadDesign(i, w.Design);
    const D before = w.Design;
    D& d = w.Design;
    // The classes and the mesh factor still belong to the slab worked on last, so they are set
    // again for this one before any mesh area is converted.
    SlabMaterials(v);
    w.EdgeCase = SlabEdgeCase(i);
    const std::int32_t ribbedFlag = IsRibbedSlab(i);
    const bool skipped = v.SlabKind == 2 && (v.CatalogueCode / 100 == 3 || IsPrestressedPanelSlab(i));
    if (skipped) return;
    if (v.SpanMode != 3) {
        // Strip lengths of the four edges (m), for strip meshes only.
        double strip[5] = {};
        if (o.MeshInUse > 0 && w.EdgeCase == 0) SlabClearSpans(i, strip[1], strip[2], strip[3], strip[4]);
        double remainder[5] = {};
        for (int k = 1; k <= 4; ++k) {
            const Edge& e = Edges[k];
            remainder[k] = 0;
            if (d.Get(e.moment) == 0 && d.Get(e.area) == 0) continue;
            const double stored = d.Get(e.area);
            // The no-extras bytes run Y1, Y2, X1, X2.
            const int noExtras = k <= 2 ? k + 2 : k - 2;
            // A marked edge asks for no steel of its own, but the stored area is still the one
            // compared with the neighbour's below.
            const double R = w.Result.Get(F::EdgeNoExtras(noExtras)) != 0 ? 0 : stored;
            const bool x = k <= 2;
            const auto bentD = x ? D::XBentDiameter : D::YBentDiameter, bentN = x ? D::XBentSpacing : D::YBentSpacing;
            const auto topD = x ? D::XMountDiameter : D::YMountDiameter, topN = x ? D::XMountSpacing : D::YMountSpacing;
            // Per rib: diameter and count; per metre: diameter and spacing.
            auto perRib = [](const D& r, model::I16 dia, model::I16 count) {
                const double dd = r.Get(dia), c = r.Get(count);
                return dd >= 1 && c >= 1 ? Area(dd) * c : 0.0;
            };
            const bool ribbedHere = (k == 1 || k == 4) ? v.RibSpacing != 0 : v.RibSpacing != 0 && ribbedFlag == 1;
            // Bent bars and top bars continue over the support and count towards the steel needed
            // there, so the extras have to cover just what is left.
            double P = ribbedHere ? perRib(d, bentD, bentN) + perRib(d, topD, topN)
                                  : Provided(d, bentD, bentN) + Provided(d, topD, topN);
            double E = 0;
            bool takeOver = false;
            const std::int32_t n = w.Result.Get(F::EdgeNeighbourSlab(k));
            D nDesign;
            const Edge& f = Edges[e.facing];
            const bool across = n >= 1 && n != i;
            const SlabTableValues nv = across ? SlabValues(n) : SlabTableValues{};
            const std::int32_t neighbourRibbedFlag = across ? IsRibbedSlab(nv) : 0;
            // Steel is shared only between two ribbed or two unribbed slabs; across a mixed edge
            // the slab relies on its own bars.
            if (across && neighbourRibbedFlag == ribbedFlag) {
                F scratch;
                const F& nResult = ResultOf(n, scratch);
                ReadDesign(n, nDesign);
                // Taking over needs both slabs to name each other at this edge and this slab to
                // need strictly more. With equal areas neither side takes over.
                if (nResult.Get(F::EdgeNeighbourSlab(e.facing)) == i && stored > nDesign.Get(f.area)) {
                    const std::int32_t member = nResult.Get(F::EdgeSupportMember(e.facing));
                    if (w.SpecialEdgeFlag == 1 && model::SpecialSlabSupport(member, model::Model.BeamCount))
                        takeOver = true;
                    else if (std::abs(d.Get(e.moment) - nDesign.Get(f.moment)) < 0.01)
                        takeOver = true;
                }
                const bool neighbourRibbed = nv.RibSpacing != 0 && neighbourRibbedFlag == 1;
                if (neighbourRibbed) {
                    // Converts between steel per rib and per metre. Ribs every 50 cm count twice
                    // per metre; in the solid branch, a metre's steel counts 0.6 for a slab whose
                    // ribs are 60 cm apart.
                    const double kf = ribbedHere ? 1.0 : 100.0 / nv.RibSpacing;
                    P += perRib(nDesign, bentD, bentN) * kf;
                    E = perRib(nDesign, f.code, f.spacing) * kf;
                    P += E;
                } else {
                    const double kf = ribbedHere ? v.RibSpacing / 100.0 : 1.0;
                    P += Provided(nDesign, bentD, bentN) * kf;
                    E = ProvidedExtras(nDesign, f.code, f.spacing) * kf;
                    P += E;
                    // The neighbour's extras stand for this edge's remainder, also when the edge chooses none.
                    if (E > 0) remainder[k] = E;
                    const double top = Provided(nDesign, topD, topN) * kf;
                    P += top;
                    E += top;
                }
            }
            double r = R - P;
            const std::int32_t supportCode = w.Result.Get(x ? F::SupportCodeX : F::SupportCodeY);
            // Support code 3 exempts the first edge of a direction and code 4 the second, provided
            // the product of the wall factor and its switch is positive.
            const bool wallExempt = ((k == 1 || k == 3) ? supportCode == 3 : supportCode == 4) &&
                                    o.WallSupportFactor * o.WallSupportSwitch > 0;
            // A negative remainder means that the bars already there are enough, and the edge
            // keeps the cleared extras of the first pass.
            if (r < 0 || wallExempt) continue;
            // When this slab takes over, the neighbour's extras are removed and their area must be
            // provided here. With 5 cm² needed, 1 cm² of own bent bars and 1.5 cm² of neighbour's
            // extras, r is 2.5 and becomes 4.0.
            if (E > 0 && takeOver) {
                nDesign.Set(f.code, std::int16_t{0});
                nDesign.Set(f.spacing, std::int16_t{0});
                // Saved at once, since the neighbour's own turn may be over and this is then the
                // last write that removes its extras.
                WriteDesign(n, nDesign);
            }
            r += E;
            remainder[k] = r;
            double code = 0, s = 0;
            if (v.RibSpacing != 0 && ribbedFlag == 1) {
                std::int32_t count = 0;
                ChooseRibExtras(r, code, count);
                s = count;
            } else {
                ChooseExtraBars(r, strip[k], code, s);
            }
            d.Set(e.code, Short(code));
            d.Set(e.spacing, Short(s));
            // Short spans take continuous top bars instead of two extras.
            if ((k == 2 || k == 4) && !model::SlabTopMontageBars(model::Settings.PlakMonOps) && v.RibSpacing == 0) {
                // Runs at the second edge of a direction, when the remainders of both ends are
                // known.
                const int first = k - 1;
                const double span = w.Result.Get(k == 2 ? F::SpanX : F::SpanY);
                // Both ends must need steel, and a code sum below 1000 shows that both are plain
                // diameters and not meshes: 10 + 12 is 22. One set of top bars for the larger
                // remainder then replaces both extras.
                if (span <= 3 && remainder[first] > 0 && remainder[k] > 0 &&
                    d.Get(Edges[first].code) + d.Get(e.code) < 1000) {
                    double td = 0, ts = 0;
                    ChooseTopBars(std::max(remainder[first], remainder[k]), td, ts);
                    d.Set(k == 2 ? D::XMountDiameter : D::YMountDiameter, Short(td));
                    d.Set(k == 2 ? D::XMountSpacing : D::YMountSpacing, Short(ts));
                    for (int j : {first, k}) {
                        d.Set(Edges[j].code, std::int16_t{0});
                        d.Set(Edges[j].spacing, std::int16_t{0});
                    }
                }
            }
        }
        // Arrangement: 1 with bent bars or extras, 2 without.
        auto present = [&](model::I16 a, model::I16 b) { return double(d.Get(a)) * d.Get(b) >= 1; };
        // Switches between 1 and 2 and leaves other values, such as the 0 of ribs, untouched.
        auto arrange = [&](model::I16 field, bool any) {
            const std::int16_t a = d.Get(field);
            if (a == 2 && any) d.Set(field, std::int16_t{1});
            if (a == 1 && !any) d.Set(field, std::int16_t{2});
        };
        if (v.RibSpacing == 0) {
            arrange(D::XMeshIndex, present(D::XBentDiameter, D::XBentSpacing) ||
                                       present(D::XLeftAddCode, D::XLeftAddSpacing) ||
                                       present(D::XRightAddCode, D::XRightAddSpacing));
            arrange(D::YMeshIndex, present(D::YBentDiameter, D::YBentSpacing) ||
                                       present(D::YLeftAddCode, D::YLeftAddSpacing) ||
                                       present(D::YRightAddCode, D::YRightAddSpacing));
        }
    }
    // Comes after the choice of extras and before the write, so that the transferred ones win at
    // their flagged edges.
    RestoreTransferExtras(before);
    WriteDesign(i, d);
    // Insufficient: a section at or above fc - 1 of the slab's own concrete.
    const double fc = common::ConcreteStrength(w.ConcreteClass);
    // One failing section out of six marks the slab. The mark starts from 0 at each call, so a
    // redesign that succeeds removes an old one.
    std::uint8_t mark = 0;
    for (int k = 1; k <= 6; ++k)
        if (engineering::SectionInsufficient(d.Get(D::SectionCheck(k)), fc)) mark = 1;
    SlabDesign.InsufficientMark[i] = mark;
}

}  // namespace

SlabTableValues SlabValues(std::int32_t slab) {
    SlabTableValues v;
    using Floors = decltype(model::Model.FloorTable);
    // An index outside the table gives the default values instead of an error.
    if (!Floors::InRange(slab)) return v;
    const model::FloorEntry& e = model::Model.FloorTable[slab];
    v.SlabNumber = e.Number;
    v.Thickness = e.V2;
    v.SpanMode = e.V5;
    v.LevelOffsetA = e.V6;
    v.RibWidth = e.V7;
    v.RibSpacing = e.V8;
    // The four axes are stored as X1, X2, Y1, Y2; the corners in DesignOneSlab pair one of the
    // first two with one of the last two.
    v.EdgeAxis[0] = e.V9;
    v.EdgeAxis[1] = e.V10;
    v.EdgeAxis[2] = e.V11;
    v.EdgeAxis[3] = e.V12;
    v.TypeCode = e.V13;
    v.LevelOffsetB = e.V16;
    v.MaterialFlag = e.V24;
    v.SlabKind = e.V25;
    v.CatalogueCode = e.V30;
    return v;
}

void RedesignSlab(std::int32_t slab) {
    if (!rt::Files.IsOpen(model::SlabResultFileNo) || !rt::Files.IsOpen(model::SlabDesignFileNo)) return;
    const SlabTableValues v = SlabValues(slab);
    if (v.SlabNumber == 0 || !Designed(v)) return;
    // Does both steps for one slab against the neighbours' records as they stand on file. The
    // second step may also clear a neighbour's extras there. The shared section settings are used
    // as found, since only DesignSlabs sets them.
    DesignOneSlab(slab, v);
    SupportExtras(slab, v);
}

void DesignSlabs() {
    SetPassCaption(common::LangText("PLAKLARIN BETONARME TASARIMI", "SLABS REINFORCED CONCRETE DESIGN"));
    auto& g = engineering::SectionDesign;
    // These shared settings steer the section design and must be in place before the first slab.
    g.MemberWorkFactor = 1.0;
    g.WorkingMaxSteelRatio = 0.02;
    g.DesignPassKind = 1;
    if (!rt::Files.IsOpen(model::SlabResultFileNo) || !rt::Files.IsOpen(model::SlabDesignFileNo)) return;
    // Both passes walk the whole slab table, up to its first empty entry.
    std::int32_t count = 0;
    while (count < SlabPassRecords && SlabValues(count + 1).SlabNumber != 0) ++count;
    {
        // Ends the keeping when the pass ends, also by an error.
        struct Keeping {
            // Kept points at results and designs, which end with this block, so it must not
            // outlive them.
            ~Keeping() { Kept = KeptSlabRecords{}; }
        } keeping;
        const RecordRows<F> results(model::SlabResultFileNo, SlabDesign.KeepRecords ? count : 0);
        if (SlabDesign.KeepRecords) Kept = KeptSlabRecords{count, &results, nullptr};
        // The first pass has to finish for the whole table before the second begins, because the
        // extras at an edge depend on the bars of the slab on the other side.
        for (std::int32_t i = 1; i <= count; ++i) {
            const SlabTableValues v = SlabValues(i);
            if (Designed(v)) DesignOneSlab(i, v);
        }
        // The design records as the first pass left them.
        std::vector<D> designs;
        if (SlabDesign.KeepRecords) {
            // Loaded after the first pass has written its records; an earlier copy would give the
            // second pass old bars.
            designs = RecordsOnFile<D>(model::SlabDesignFileNo, count);
            Kept.Designs = &designs;
        }
        // Slabs go in table order, so a later slab finds the extras its earlier neighbours have
        // chosen and may take them over.
        for (std::int32_t i = 1; i <= count; ++i) {
            const SlabTableValues v = SlabValues(i);
            if (Designed(v)) SupportExtras(i, v);
        }
    }
    // Stands outside the block because it changes computed deflections, and the kept result
    // records are gone by then.
    ClearGroupDeflections();
}

}  // namespace virmon
