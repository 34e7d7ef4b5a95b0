// Bar and mesh choices of solid slabs: main straight and bent bars, top
// bars, support extras and the distribution bars of one-way slabs.

#include <algorithm>
#include <cmath>

#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "engineering/design/section_design_state.h"
#include "model/settings/viewer_settings.h"
#include "model/settings/design_option_flags.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/design/slab_design.h"

namespace virmon {

namespace {

// The clamp keeps the loops within positions 1 to 13 whatever count the library holds; zero means
// no slab bars, which each chooser handles separately.
std::int32_t SlabBarCount() { return std::clamp(model::BarLibraries.BarGroupCount[1], 0, 13); }
double SlabBar(std::int32_t k) { return model::BarLibraries.BarTable[1][k]; }

// The slab bar standing for a least diameter of 8, 10 or 12 mm: the bar at
// the first-bar position of that size (a list without a 12 mm bar keeps the
// 10 mm position); the value itself when the position is below 1. Another
// value takes the first slab bar of at least that size, else itself.
double SlabBarFor(double least) {
    const auto& lib = model::BarLibraries;
    const float* position = least == 8 ? &lib.BarGroupFrom8[1]
                            : least == 10 ? &lib.BarGroupFrom10[1]
                            : least == 12 ? &lib.BarGroupFrom12[1]
                                          : nullptr;
    if (position != nullptr) {
        const std::int32_t k = rt::CInt(*position);
        return k >= 1 && k <= 13 ? SlabBar(k) : least;
    }
    for (std::int32_t k = 1; k <= SlabBarCount(); ++k)
        if (SlabBar(k) >= least) return SlabBar(k);
    return least;
}

// 18 becomes 15, and anything from 0 up to but not including 5 becomes 0.
double RoundDownTo5(double s) { return 5 * rt::Int(s / 5); }

// Acceptance of a top or extra bar spacing.
bool SpacingAccepted(double s) {
    // Where bent bars are allowed, a spacing must reach twice the minimum or the slab maximum.
    // With a minimum of 10 and a maximum of 25, 20 passes and 15 does not; with straight bars
    // only, 15 passes.
    const SlabDesignOptions& o = SlabDesign.Options;
    if (!model::SlabBarsStraightOnly(o.SlabBarOptions)) return s >= 2 * o.MinBarSpacing || s >= o.MaxSlabBarSpacing;
    return s >= o.MinBarSpacing;
}

}  // namespace

// A 12 cm slab with a factor of 1.5 gives 18 cm, unless the absolute maximum is smaller.
double LargestMainSpacing(double thickness) {
    const SlabDesignOptions& o = SlabDesign.Options;
    return std::min(o.MaxSpacingFactor * thickness, o.MaxSlabBarSpacing);
}

// Returns the straight diameter in d1, the bent one in d2 (0 for none) and the spacing in s. A
// starting diameter decides first whether a search is needed at all; the search then goes through
// the bar list in order and takes the first bar that fits.
void ChooseMainBars(double A, std::int32_t flag, std::int32_t direction, std::int32_t optionBits, double clearSpan,
                    double smax, std::int32_t edgeCase, double& d1, double& d2, double& s) {
    const SlabDesignOptions& o = SlabDesign.Options;
    const SlabWork& w = SlabDesign.Work;
    const SlabTableValues slab = SlabValues(w.Slab);
    const std::int32_t n = SlabBarCount();
    d2 = 0;
    d1 = n > 0 ? SlabBar(n) : o.MinMainDiameter;
    for (std::int32_t k = 1; k <= n; ++k) {
        const double d = SlabBar(k);
        const bool stop = edgeCase >= 1 ? d >= o.EdgeCaseDiameter
                          : w.SpecialEdgeFlag == 1 ? d <= o.SpecialEdgeDiameter
                                                  : d <= o.MinMainDiameter;
        if (stop) {
            d1 = d;
            break;
        }
    }
    if (A > 0) {
        // Diameter in mm and area in cm² per metre give cm: an 8 mm bar for 3 cm² gives 64 / 1.273
        // / 3 = 16.8, cut to 16.
        s = rt::Int(d1 * d1 / 1.273 / A);
    } else {
        s = 20;
        // A tiny area keeps the division in the search below from being by zero when flag forces
        // that search; the huge spacing it gives is then cut to smax.
        A = 0.0001;
    }
    // A SpanMode below 1 counts as spanning both ways. A direction the slab does not span, or one
    // already at 20 cm with flag 0, keeps the starting diameter at 20 cm without bent bars.
    if (!((slab.SpanMode == direction || slab.SpanMode < 1) && (s < 20 || flag != 0))) {
        d2 = 0;
        s = 20;
        return;
    }
    bool accepted = false;
    for (std::int32_t k = 1; k <= n; ++k) {
        const double d = SlabBar(k);
        if (d < 10 && w.SpecialEdgeFlag == 1) continue;
        d1 = std::max(d, o.MinMainDiameter);
        d2 = std::max(d, o.MinBentDiameter);
        if (edgeCase >= 1) {
            const double e = SlabBarFor(o.EdgeCaseDiameter);
            d1 = std::max(d1, e);
            d2 = std::max(d2, e);
        } else if (w.SpecialEdgeFlag == 1) {
            const double e = SlabBarFor(o.SpecialEdgeDiameter);
            if (d1 < o.SpecialEdgeDiameter) d1 = e;
            if (d2 < o.SpecialEdgeDiameter) d2 = e;
        }
        // Any one of these conditions drops the bent bars. The last compares metres: a 15 cm slab
        // needs a clear span of at least 8 × 0.15 = 1.2 m to keep them.
        if (clearSpan < o.MinBentSpan || model::SlabBarsStraightOnly(optionBits) || w.CatalogueMark == 1 || edgeCase >= 2 ||
            (model::SlabEdgeBarsStraight(o.SlabBarOptions) && edgeCase >= 1) || 8 * slab.Thickness / 100 > clearSpan)
            d2 = 0;
        s = rt::Int((d1 * d1 + d2 * d2) / 1.273 / A);
        // With bent bars s is halved to the distance between neighbouring bars, straight and bent
        // alternating. Two 10 mm bars for 5 cm² give 200 / 1.273 / 5, cut to 31, then 15.5.
        if (d2 > 0) s /= 2;
        // A pair of unequal diameters needs at least 15 cm between neighbours; equal or straight
        // bars need only the minimum spacing.
        if ((d2 == 0 || d1 == d2 || s >= 15) && s >= o.MinBarSpacing) {
            s = std::min(s, smax);
            accepted = true;
            break;
        }
    }
    if (!accepted && n > 0) {
        d1 = SlabBar(n);
        const bool straight =
            model::SlabBarsStraightOnly(o.SlabBarOptions) || (model::SlabEdgeBarsStraight(o.SlabBarOptions) && edgeCase == 1);
        d2 = straight ? 0 : SlabBar(n);
    }
    // Doubling undoes the halving, so the caller gets the spacing of each kind of bar: 15.5
    // returns as 31, or 30 when rounded to 5 cm.
    s = d2 > 0 ? rt::Int(2 * s) : rt::Int(s);
    if (model::Settings.DosDonAra5cm == 1) s = RoundDownTo5(s);
}

// An area below 0.01 returns zero diameter and spacing, meaning no top bars; so does an empty bar
// list.
void ChooseTopBars(double v, double& d, double& s) {
    d = 0;
    s = 0;
    if (v < 0.01) return;
    const double thickness = SlabValues(SlabDesign.Work.Slab).Thickness;
    const std::string& text = model::Settings.DOSMONMAXARA;
    // The setting is either the text for twice the slab thickness, 30 cm for a 15 cm slab, or a
    // number used as it stands.
    const double S = rt::Trim(text) == "2 x D" ? 2 * thickness : rt::Val(text);
    const std::int32_t n = SlabBarCount();
    for (std::int32_t k = 1; k <= n; ++k) {
        const double dk = SlabBar(k);
        if (dk < model::Settings.DOSMONCAP) continue;
        const double sk = std::min(rt::Int(dk * dk / 1.273 / v), S);
        if (SpacingAccepted(sk)) {
            d = dk;
            s = sk;
            return;
        }
    }
    if (n == 0) return;
    d = SlabBar(n);
    s = std::min(rt::Int(d * d / 1.273 / v), 2 * thickness);
    if (model::Settings.DosDonAra5cm == 1) s = RoundDownTo5(s);
}

// Picks plain bars first, then lets a suitable mesh overwrite them, so code holds either a
// diameter or a mesh code.
void ChooseExtraBars(double v, double stripLength, double& code, double& s) {
    const SlabDesignOptions& o = SlabDesign.Options;
    code = 0;
    s = 0;
    if (v < 0.01) return;
    const std::int32_t n = SlabBarCount();
    bool found = false;
    for (std::int32_t k = 1; k <= n && !found; ++k) {
        const double dk = SlabBar(k);
        if (dk < o.MinExtraDiameter) continue;
        const double sk = std::min(rt::Int(dk * dk / 1.273 / v), o.MaxExtraSpacing);
        if (SpacingAccepted(sk)) {
            code = dk;
            s = sk;
            found = true;
        }
    }
    // When no bar passes, the last one in the list is taken without the spacing test.
    if (!found && n > 0) {
        code = SlabBar(n);
        s = std::min(rt::Int(code * code / 1.273 / v), o.MaxExtraSpacing);
    }
    // Welded meshes replace the bars of an ordinary slab outside a floor group.
    const SlabWork& w = SlabDesign.Work;
    if (o.MeshInUse == 0 || SlabFloorGroup(w.Slab) != 0 || w.EdgeCase != 0) return;
    const auto& r = model::BarLibraries;
    const double f = engineering::SectionDesign.SteelRatioFactor;
    // The suitable mesh with the lowest MeshValue11 wins; if none fits, the bars chosen above
    // stay.
    double best = 1000;
    for (std::int32_t i = 1; i <= std::min(r.MeshCount, 1000); ++i) {
        const model::MeshEntry& m = r.MeshLibrary[i];
        if (m.MeshUsable == 0) continue;
        const bool strip = m.MeshName.find("TR") != std::string::npos;
        if (!strip) {
            if (m.V9 > 0 && f * v / m.V9 <= 1 && m.MeshValue11 < best) {
                best = m.MeshValue11;
                // The code packs bars per place and ten times the diameter: 2 bars of 6.5 give
                // 2065. Strip meshes add 10000, giving 12065.
                code = m.BarsPerPlace1 * 1000 + rt::RoundEven(m.MeshDiameter1 * 10);
                s = m.MeshSpacing1 / 10;
            }
        } else if (stripLength > 0 && stripLength <= m.V2) {
            // A strip mesh is weighed at 0.9 of its value, so 3.0 counts as 2.7 and beats an
            // ordinary mesh at 2.8. It must also be long enough for the strip.
            if (m.V10 > 0 && f * v / m.V10 <= 1 && 0.9 * m.MeshValue11 < best) {
                best = 0.9 * m.MeshValue11;
                code = 10000 + m.BarsPerPlace2 * 1000 + rt::RoundEven(m.MeshDiameter2 * 10);
                s = m.MeshSpacing2 / 10;
            }
        }
    }
}

void ChooseDistributionBars(double Amain, double& d, double& s, double smax) {
    const SlabDesignOptions& o = SlabDesign.Options;
    const std::int32_t n = SlabBarCount();
    d = n > 0 ? SlabBar(1) : 8;
    s = std::min(o.MaxSlabBarSpacing, smax);
    if (common::Materials.DesignCodeIndex == 0 && Amain > 0.1) {
        for (std::int32_t k = 1; k <= n; ++k) {
            d = SlabBar(k);
            // The factor 500 gives the spacing for a fifth of the main steel. For Amain = 20, an 8
            // mm bar gives 13, which is under 15, so a following 10 mm bar is tried and gives 20.
            s = rt::RoundEven(500 * d * d / 127.3 / Amain);
            if (s >= 15) break;
        }
        s = std::min({s, o.MaxSlabBarSpacing, smax});
    }
    // This cap holds on both paths, including when the search above is not run.
    s = std::min(s, 30.0);
}

}  // namespace virmon
