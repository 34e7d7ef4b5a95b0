// The slab redesign at the current thickness: sections, span bars, the
// topping of precast panels, welded meshes, then the supports or the shell.

#include "virmon/slab/slab_redesign.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "engineering/design/flexural_section.h"
#include "engineering/design/mesh_choice.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/design_option_flags.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/slab_design.h"
#include "virmon/design/slab_meshes.h"
#include "virmon/slab/slab_shell_design.h"
#include "virmon/slab/slab_support_bars.h"

namespace virmon {

namespace {

using D = model::SlabDesignRecord;
using F = model::SlabResultRecord;

// The diameters come from group 1 of the bar library and are numbered from 1. The count is held to
// 0..13, so a larger stored count cannot carry the loops past entry 13. With a count of 0,
// SmallestBar and LastBar both return 0.
std::int32_t BarCount() { return std::clamp(model::BarLibraries.BarGroupCount[1], 0, 13); }
double Bar(std::int32_t k) { return model::BarLibraries.BarTable[1][k]; }
double SmallestBar() { return BarCount() > 0 ? Bar(1) : 0; }
double LastBar() { return BarCount() > 0 ? Bar(BarCount()) : 0; }

std::int16_t Short(double v) { return rt::CInt(v); }

// One strip section: tension steel, compression steel and concrete value
// into the fields of section k (1..6).
void Section(std::int32_t slab, std::int32_t mode, double bw, double hd, double bf, double t, double M, int k,
             model::R32 tension) {
    const SlabWork& w = SlabDesign.Work;
    double comp = 0, As = 0, value = 0, hf = t;
    engineering::DesignFlexuralSection(slab, mode, bw, hd, bf, hf, M, comp, As, value, w.ConcreteClass, w.SteelClass);
    // The results go into the shared design buffer, and later steps of OptimiseSlab read them back
    // from there. The continuity test, for instance, needs the support steel of both ends.
    D& d = SlabDesign.Work.Design;
    d.Set(tension, static_cast<float>(As));
    d.Set(D::AsComp(k), static_cast<float>(comp));
    d.Set(D::SectionCheck(k), static_cast<float>(value));
}

// Clears the same three fields that Section writes. A direction that does not carry would
// otherwise keep the steel and check value that came in with the stored record.
void ZeroSection(int k, model::R32 tension) {
    D& d = SlabDesign.Work.Design;
    d.Set(tension, 0.0f);
    d.Set(D::AsComp(k), 0.0f);
    d.Set(D::SectionCheck(k), 0.0f);
}

// The field set of one direction (1 X, 2 Y).
struct DirectionFields {
    // Fields fills this struct by position, so both of its lists must follow this order. The first
    // nine members share one type, and a swapped pair would compile without complaint.
    model::I16 Main, Spacing, Arrangement, Bent, BentSpacing, StirrupD, StirrupS, TopD, TopN;
    model::R32 SpanSteel, SpanMoment;
};
DirectionFields Fields(std::int32_t dir) {
    if (dir == 1)
        return {D::XStraightCode, D::XStraightSpacing, D::XMeshIndex, D::XBentDiameter, D::XBentSpacing,
                D::StirrupDiameterX, D::StirrupSpacingX, D::XMountDiameter, D::XMountSpacing, D::AsxSpan, D::MxSpan};
    return {D::YStraightCode, D::YStraightSpacing, D::YMeshIndex, D::YBentDiameter, D::YBentSpacing,
            D::StirrupDiameterY, D::StirrupSpacingY, D::YMountDiameter, D::YMountSpacing, D::AsySpan, D::MySpan};
}

}  // namespace

// Tries the diameters in table order and, for each, the bar counts from 2 up, and stops at the
// first pair that covers A. With diameters 10, 12, 14, a least diameter of 10 and A = 3.0, three
// bars of 10 give 2.36 and fail; two of 12 give 2.26 and three give 3.39, so the rib gets 12 mm
// bars, two straight and one bent if bent bars are allowed.
RibBarChoice SlabRibBars(double A, double thickness, std::int32_t systemCode, double clearSpan) {
    const SlabDesignOptions& o = SlabDesign.Options;
    RibBarChoice r;
    if (A < 0) A = 0;
    const std::int32_t n = BarCount();
    const bool bentAllowed = !model::RibBarsOfOneDiameter(o.SlabBarOptions) && systemCode <= 4;
    // Divides a bar count into straight and bent bars, keeping at least two straight. An odd count
    // gives the extra bar to the bent ones, so 5 becomes 2 straight and 3 bent.
    auto split = [&](std::int32_t count, std::int32_t& straight, std::int32_t& bent) {
        if (!bentAllowed) {
            straight = count;
            bent = 0;
        } else if (count == 2) {
            straight = 2;
            bent = 0;
        } else if (count == 3) {
            straight = 2;
            bent = 1;
        } else if (count <= 12) {
            straight = count / 2;
            bent = count - straight;
        } else {
            straight = 2;
            bent = 0;
        }
    };
    bool found = false, reached = false;
    for (std::int32_t k = 1; k <= n && !found; ++k) {
        const double d = Bar(k);
        if (d < o.MinRibBarDiameter) continue;
        // Taken from the first diameter that meets the least rib bar, whether or not that diameter
        // later covers A, so the top bar can be thinner than the main bars.
        if (!reached) r.TopDiameter = d;
        reached = true;
        // Bar area in cm² from a diameter in mm: pi / 4 / 100 is 1 / 127.3, so 12 mm gives 1.13.
        const double a = d * d / 127.3;
        // The limit on bars of this diameter in one rib. For 12 mm, 8 / 3.2 gives 2, which is
        // raised to 3. For 6 mm, 8 / 2.6 gives 3, but (6 - 6) / 2 cuts it to 0, so the count loop
        // does not run and the next diameter is tried. The last diameter may go up to 20, as no
        // thicker bar follows it.
        std::int32_t nmax = static_cast<std::int32_t>(rt::Int(8 / (d / 10 + 2)));
        if (k == n) {
            nmax = 20;
        } else if (nmax < 3) {
            nmax = 3;
        } else {
            nmax = std::min<std::int32_t>(nmax, rt::CInt((d - 6) / 2));
        }
        for (std::int32_t count = 2; count <= nmax; ++count) {
            std::int32_t straight = 0, bent = 0;
            split(count, straight, bent);
            // The area is checked with the bars split returned, not with count, because the two
            // differ when bent bars are allowed and count is above 12.
            if ((straight + bent) * a >= A) {
                r.Diameter = d;
                r.Straight = straight;
                r.Bent = bent;
                found = true;
                break;
            }
        }
    }
    // Reached when no arrangement tried covers A. The n > 0 test also keeps the division by a away
    // from an empty table, where LastBar is 0.
    if (!found && n > 0) {
        const double d = LastBar(), a = d * d / 127.3;
        const std::int32_t count = rt::CInt(A / a);
        r.Diameter = d;
        r.Straight = count / 2;
        r.Bent = count - r.Straight;
    }
    // Short spans get no bent bars: thickness is in cm and the span in m, so a 32 cm slab needs at
    // least 2.56 m. The bent bars are added to the straight ones, which keeps the steel area.
    if (0.08 * thickness > clearSpan && r.Bent > 0) {
        r.Straight += r.Bent;
        r.Bent = 0;
    }
    r.StirrupDiameter = SmallestBar();
    // Half the thickness, at most 20 cm: a 32 cm slab gets 16, a 50 cm slab gets 20.
    r.StirrupSpacing = thickness / 2 < 20 ? rt::CInt(thickness / 2) : 20;
    if (!reached) r.TopDiameter = SmallestBar();
    return r;
}

// Either settles for the smallest bar at 20 cm or searches the table for a straight and bent pair
// whose spacing is wide enough. Spacings are in cm, from d² / 1.273 / A with d in mm and A in
// cm²/m.
SolidBarChoice SlabSolidBars(double A, bool bearing, bool continuous, bool nonBeam, double clearSpan,
                             double thickness, double smax) {
    const SlabDesignOptions& o = SlabDesign.Options;
    SolidBarChoice r;
    const std::int32_t n = BarCount();
    const double d1 = SmallestBar();
    double s0 = 0;
    // No steel demand: the tiny A avoids a division by zero further down and produces a huge
    // spacing, which smax then cuts.
    if (A <= 0) {
        s0 = 20;
        A = 0.0001;
    } else {
        s0 = rt::Int(d1 * d1 / 1.273 / A);
    }
    // The smallest bar at 20 cm is enough for a direction that does not carry, or for one that is
    // not continuous and needs no closer spacing than that. With 8 mm and A = 2, s0 is 25 and
    // passes.
    if (!(bearing && (s0 < 20 || continuous))) {
        r.Straight = d1;
        r.Spacing = 20;
        return r;
    }
    const bool noBent = model::SlabBarsStraightOnly(o.SlabBarOptions) || clearSpan < o.MinBentSpan || 0.08 * thickness > clearSpan;
    double s = 0;
    bool accepted = false;
    for (std::int32_t k = 1; k <= n; ++k) {
        const double d = Bar(k);
        if (nonBeam && d < 10) continue;
        // The least diameters may lift several thin table entries to the same bar, and rounding
        // brings the table value to whole mm before the comparison.
        const double ds = std::max<double>(rt::CInt(d), o.MinMainDiameter);
        const double db = noBent ? 0 : std::max<double>(rt::CInt(d), o.MinBentDiameter);
        s = rt::Int((ds * ds + db * db) / 1.273 / A);
        // With bent bars, s becomes the mean distance between neighbouring bars, straight and bent
        // alternating. For 8 + 8 mm and A = 4, 128 / 1.273 / 4 gives 25 and s is 12.5.
        if (db > 0) s /= 2;
        // A pair of unequal diameters must reach 15 cm; equal ones, or straight bars alone, need
        // just the least spacing.
        if ((s >= 15 || ds < 1 || db < 1 || ds == db) && s >= o.MinBarSpacing) {
            r.Straight = ds;
            r.Bent = db;
            // smax limits the distance between neighbouring bars, so with bent bars the stored
            // spacing, doubled below, may reach twice smax.
            s = std::min(s, smax);
            accepted = true;
            break;
        }
    }
    // No diameter passed: the last bar of the table is used with the spacing found for the last
    // diameter tried, or 0 if none was tried.
    if (!accepted) {
        r.Straight = LastBar();
        r.Bent = noBent ? 0 : LastBar();
    }
    // Undoes the halving, so that the stored value is the spacing of each kind of bar: 12.5
    // becomes 25 for the straight and 25 for the bent ones.
    r.Spacing = r.Bent > 0 ? rt::Int(2 * s) : rt::Int(s);
    return r;
}

void OptimiseSlab(std::int32_t slab, std::int32_t writeFlag) {
    SlabWork& w = SlabDesign.Work;
    const SlabDesignOptions& o = SlabDesign.Options;
    const SlabTableValues v = SlabValues(slab);
    // 1: the records and the slab materials.
    w.Slab = slab;
    // Reading the records replaces what the work buffer held, so unsaved changes to another or the
    // same slab are lost here. The moments used below are those of the design record.
    rt::Get(model::SlabResultFileNo, slab, w.Result);
    rt::Get(model::SlabDesignFileNo, slab, w.Design);
    // This is shared state and must be set before the first section is designed; it is not put
    // back at the end.
    engineering::SectionDesign.WorkingMaxSteelRatio = 0.02;
    SlabMaterials(v);
    D& d = w.Design;
    const F& r = w.Result;
    // 2: an edge on something other than a beam.
    bool nonBeam = false;
    // Edge members are numbered with the beams first, so a number above BeamCount is something
    // else. One such edge is enough to use full spans in both directions and to bar solid
    // diameters under 10 mm.
    for (int k = 1; k <= 4; ++k)
        if (r.Get(F::EdgeSupportMember(k)) > model::Model.BeamCount) nonBeam = true;
    // 3: rib geometry.
    const bool ribbed = v.RibWidth >= 1 && v.RibSpacing >= 1;
    const bool ribBars = v.RibSpacing >= 1;
    const double h = v.Thickness;
    double bw = 100, rf = 1, bf = 0, t = 0, hd = h;
    std::int32_t c = 0;
    if (ribbed) {
        bw = v.RibWidth;
        // Ribs per metre, used to turn moments per metre into moments per rib. At a spacing of 50
        // cm rf is 2, and a moment of 10 per metre becomes 5 for one rib.
        rf = 100.0 / v.RibSpacing;
        bf = v.RibSpacing;
        // The type code packs the system and the topping: 407 gives c = 4 and t = 7. A topping
        // under 5 counts as 5. A slab without ribs keeps c = 0 and so skips the precast steps.
        c = static_cast<std::int32_t>(rt::Int(v.TypeCode / 100.0));
        t = std::max(v.TypeCode - 100.0 * c, 5.0);
        hd = c == 0 || c == 3 ? h : c == 4 ? h - 3 : h - 1;
    }
    // 4: spans.
    double Lx = r.Get(F::SpanX), Ly = r.Get(F::SpanY);
    // Keeps the span ratios below from dividing by zero.
    if (Lx == 0) Lx = 0.1;
    if (Ly == 0) Ly = 0.1;
    // 5: supports.
    Section(slab, 0, bw, hd, 0, 0, d.Get(D::MxLeft) / rf, 1, D::AsxLeft);
    // Support sections pass no flange, unlike the span sections. All four must come before step 6,
    // which looks at their steel.
    Section(slab, 0, bw, hd, 0, 0, d.Get(D::MxRight) / rf, 2, D::AsxRight);
    Section(slab, 0, bw, hd, 0, 0, d.Get(D::MyLeft) / rf, 4, D::AsyLeft);
    Section(slab, 0, bw, hd, 0, 0, d.Get(D::MyRight) / rf, 5, D::AsyRight);
    // 6: continuity.
    std::int32_t caseX = 6, caseY = 6;
    SlabSupportCases(slab, caseX, caseY);
    bool contX = !(caseX == 3 || caseX == 4 || caseX == 6);
    bool contY = !(caseY == 3 || caseY == 4 || caseY == 6);
    // A slab longer than twice its width loses continuity in the long direction if neither support
    // there needs steel: 9 m by 4 m gives 2.25.
    if (Lx / Ly > 2 && d.Get(D::AsxLeft) == 0 && d.Get(D::AsxRight) == 0) contX = false;
    if (Ly / Lx > 2 && d.Get(D::AsyLeft) == 0 && d.Get(D::AsyRight) == 0) contY = false;
    // 7: spans.
    if (v.SpanMode == 2) ZeroSection(3, D::AsxSpan);
    else Section(slab, Lx / Ly <= 2 && contX ? 2 : 0, bw, hd, bf, t, d.Get(D::MxSpan) / rf, 3, D::AsxSpan);
    if (v.SpanMode == 1) ZeroSection(6, D::AsySpan);
    else Section(slab, Ly / Lx <= 2 && contY ? 2 : 0, bw, hd, bf, t, d.Get(D::MySpan) / rf, 6, D::AsySpan);
    // 8: the largest spacing.
    const double smax = rt::RoundEven(std::min(o.MaxSpacingFactor * h, o.MaxSlabBarSpacing));
    // 9: clear spans.
    double clearX = Lx - r.Get(F::EdgeValue(1)) - r.Get(F::EdgeValue(2));
    double clearY = Ly - r.Get(F::EdgeValue(3)) - r.Get(F::EdgeValue(4));
    if (nonBeam) {
        clearX = Lx;
        clearY = Ly;
    }
    // 10: bar fields cleared.
    for (auto f : {D::XStraightCode, D::XStraightSpacing, D::XMeshIndex, D::XBentDiameter, D::XBentSpacing,
                   D::YStraightCode, D::YStraightSpacing, D::YMeshIndex, D::YBentDiameter, D::YBentSpacing,
                   D::StirrupDiameterX, D::StirrupSpacingX, D::XMountDiameter, D::XMountSpacing})
        d.Set(f, std::int16_t{0});
    // 11: span bars of X, then Y.
    for (std::int32_t dir = 1; dir <= 2; ++dir) {
        const DirectionFields f = Fields(dir);
        const bool bearing = v.SpanMode == 0 || v.SpanMode == dir;
        const bool oneWay = v.SpanMode == 1 || v.SpanMode == 2;
        const double clear = dir == 1 ? clearX : clearY;
        // A direction that does not carry in a slab with ribs matches no branch and keeps the
        // zeros from step 10.
        if (bearing && ribBars) {
            const RibBarChoice b = SlabRibBars(d.Get(f.SpanSteel), h, c, clear);
            d.Set(f.Main, Short(b.Diameter));
            // For ribs the two spacing fields hold bar counts, not distances: straight bars here,
            // bent bars in BentSpacing. Arrangement 0 goes with this meaning.
            d.Set(f.Spacing, Short(b.Straight));
            d.Set(f.Arrangement, std::int16_t{0});
            d.Set(f.Bent, Short(b.Diameter));
            d.Set(f.BentSpacing, Short(b.Bent));
            d.Set(f.StirrupD, Short(b.StirrupDiameter));
            d.Set(f.StirrupS, Short(b.StirrupSpacing));
            d.Set(f.TopD, Short(b.TopDiameter));
            d.Set(f.TopN, std::int16_t(o.RibMontageOption != 1 && c <= 4 ? 2 : 1));
        } else if (oneWay && !bearing && !ribBars) {
            d.Set(f.Main, Short(SmallestBar()));
            d.Set(f.Spacing, Short(smax));
            d.Set(f.Arrangement, std::int16_t{2});
        } else if (!ribBars) {
            const SolidBarChoice b =
                SlabSolidBars(d.Get(f.SpanSteel), bearing, dir == 1 ? contX : contY, nonBeam, clear, h, smax);
            d.Set(f.Main, Short(b.Straight));
            d.Set(f.Spacing, Short(b.Spacing));
            d.Set(f.Bent, Short(b.Bent));
            d.Set(f.BentSpacing, Short(b.Spacing));
            d.Set(f.Arrangement, std::int16_t(b.Bent > 0 ? 1 : 2));
        }
    }
    // 14: the topping slab between the ribs of a precast panel.
    double toppingA = 0;
    // Works on a strip spanning between ribs, with moment q * s² / 12: M1 takes the topping's own
    // weight plus live load on depth t - 1.5, M2 the slab's dead and live load on depth hd. The
    // larger steel area governs, and its bars replace those step 11 put in this direction.
    if (ribbed && c > 4) {
        const auto& lf = BeamDesign.Options;
        const model::FloorEntry& e = model::Model.FloorTable[slab];
        const double s = v.RibSpacing / 100.0;
        const double M1 = (lf.DeadLoadFactor * o.ConcreteUnitWeight * t / 100 + lf.LiveLoadFactor * e.V4) * s * s / 12;
        const double M2 = (lf.DeadLoadFactor * e.V3 + lf.LiveLoadFactor * e.V4) * s * s / 12;
        double comp = 0, a1 = 0, a2 = 0, value = 0, hf = 0;
        engineering::DesignFlexuralSection(slab, 0, 100, t - 1.5, 0, hf, M1, comp, a1, value, w.ConcreteClass,
                                           w.SteelClass);
        // Both calls must start from the same hf, whatever the first one left in it.
        hf = 0;
        engineering::DesignFlexuralSection(slab, 2, 100, hd, 0, hf, M2, comp, a2, value, w.ConcreteClass,
                                           w.SteelClass);
        const double A = a1 > a2 ? a1 : a2;
        toppingA = A;
        const bool x = v.SpanMode != 1;
        const bool bearing = v.SpanMode == 0 || v.SpanMode == 2;
        const SolidBarChoice b = SlabSolidBars(A, bearing, x ? contX : contY, nonBeam, x ? clearX : clearY, h, smax);
        const DirectionFields f = Fields(x ? 1 : 2);
        d.Set(f.Main, Short(b.Straight));
        d.Set(f.Spacing, Short(b.Spacing));
        d.Set(f.Arrangement, std::int16_t{2});
        d.Set(f.SpanMoment, static_cast<float>(M2));
    }
    // 15: welded meshes.
    SlabSpanMeshes(slab, v, ribbed, ribbed && c > 4, v.SpanMode != 1 ? toppingA : 0, v.SpanMode != 1 ? 0 : toppingA,
                   SlabMeshRules{});
    // 16: the rib top bars of precast panels.
    if (c > 4) PrecastTopChordCheck(v);
    // 17: supports or shell.
    for (auto f : {D::XLeftAddCode, D::XLeftAddSpacing, D::XRightAddCode, D::XRightAddSpacing, D::YLeftAddCode,
                   D::YLeftAddSpacing, D::YRightAddCode, D::YRightAddSpacing})
        d.Set(f, std::int16_t{0});
    // Runs last because the additional support bar fields have just been cleared; clearing them
    // later would wipe the result. Span modes above 2 take the shell branch, which does not
    // receive the write flag.
    if (v.SpanMode <= 2) DesignSlabSupportBars(slab, writeFlag);
    else DesignShellSlab(slab);
}

}  // namespace virmon
