/*
 * Computes the crack width of the slab in work and, where it passes the limit, changes the bars of
 * one direction in the shared design record. Both entry points take cover, steel class strength
 * and steel factor from global state, so these must be current for the slab before a call.
 * LimitSlabCrackWidth works on local copies and sets the new diameters and spacings together at
 * its end.
 */
#include "virmon/design/slab_crack_width.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials_state.h"
#include "engineering/design/bar_area.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "virmon/design/slab_design.h"

namespace virmon {

namespace {

using D = model::SlabDesignRecord;

double Option(int line, int k) { return model::Options.Value[line][k]; }
double CrackLimit() { return Option(6, 2); }
double Cover() { return engineering::SectionDesign.SlabCover; }

double SteelClassStrength() {
    const auto& m = common::Materials;
    // An out-of-range class takes the nearest end, 0 or 10, so the table index stays within
    // bounds.
    const std::int32_t k = std::clamp<std::int32_t>(m.BeamColumnSteelClass, 0, 10);
    return m.SteelClassStrength[k];
}

double SteelFactor() { return common::Materials.CurrentSteelFactor; }

// cm² per metre of bars d (mm, or a packed count·1000 + diameter·10) at s
// (cm); 0 for a zero diameter or spacing.
double AreaPerMetre(double d, double s) { return engineering::BarAreaPerMetre(d, s, 0); }

engineering::SlabCrackMaterial Material() { return {Cover(), SteelClassStrength(), SteelFactor()}; }

struct DirectionFields {
    model::I16 d, s, db, sb;
    model::R32 areq;
};

DirectionFields FieldsOf(std::int32_t direction) {
    if (direction == 1) return {D::XStraightCode, D::XStraightSpacing, D::XBentDiameter, D::XBentSpacing, D::AsxSpan};
    return {D::YStraightCode, D::YStraightSpacing, D::YBentDiameter, D::YBentSpacing, D::AsySpan};
}

}  // namespace

float SlabCrackWidth(std::int32_t slab) {
    if (CrackLimit() <= 0 || SlabValues(slab).RibSpacing > 0) return 0;
    std::int32_t caseX = 0, caseY = 0;
    SlabSupportCases(slab, caseX, caseY);
    // A direction in a left-out case does not stop the check: the other one is still computed, and
    // this test gives 0 only when both are out.
    auto takesPart = [](std::int32_t c) { return c != 3 && c != 4 && c != 6; };
    if (!takesPart(caseX) && !takesPart(caseY)) return 0;
    if (IsRibbedSlab(slab) == 1 || SlabEdgeCase(slab) > 0) return 0;
    if (Option(35, 3) > 0 && Option(35, 4) > 0 && common::Materials.BeamColumnSteelClass == 5) return 0;
    return engineering::SlabSpanCrackWidth(SlabDesign.Work.Design, takesPart(caseX), takesPart(caseY), Material(),
                                           engineering::ViewerSlabCrackRules);
}

void LimitSlabCrackWidth(std::int32_t slab, std::int32_t direction) {
    D& r = SlabDesign.Work.Design;
    const DirectionFields f = FieldsOf(direction);
    double d = r.Get(f.d), s = r.Get(f.s), db = r.Get(f.db), sb = r.Get(f.sb);
    double areq = r.Get(f.areq);
    // Stands in for a missing requirement, because areq is a divisor in the exact spacing below.
    if (areq == 0) areq = 1.0;
    const double c = Cover(), fyk = SteelClassStrength(), gs = SteelFactor(), wlim = CrackLimit();
    const double H = db > 0 ? 2 : 1;
    double As = AreaPerMetre(db, sb) + AreaPerMetre(d, s);
    double w = CrackWidthOf(d, s, H, As, areq, c, fyk, gs);
    if (w <= wlim) return;

    const auto& bars = model::BarLibraries;
    const std::int32_t count = std::clamp<std::int32_t>(bars.BarGroupCount[1], 0, 13);
    // Tries the table bars from the present diameter up, each at 10 cm, and stops at the first
    // that meets the limit. If none does, d stays at the last one tried.
    for (std::int32_t i = 1; i <= count; ++i) {
        const double Di = bars.BarTable[1][i];
        if (Di < d) continue;
        d = rt::RoundEven(Di);
        As = H * AreaPerMetre(d, 10);
        w = CrackWidthOf(Di, 10, H, As, areq, c, fyk, gs);
        if (w <= wlim) break;
    }
    const double smaxAbs = SlabDesign.Options.MaxSlabBarSpacing;
    const float smaxRel = static_cast<float>(SlabDesign.Options.MaxSpacingFactor * SlabValues(slab).Thickness);
    // For a 12 cm slab with factor 1.5 and a 20 cm cap this is min(20, 18) = 18, doubled to 36
    // when there are bent bars.
    s = rt::RoundEven(std::min<double>(smaxAbs, smaxRel)) * H;
    if (db > 0 && sb > 0) {
        db = d;
        sb = s;
    } else {
        db = 0;
        sb = 0;
    }
    const double smin = count >= 1 && d == bars.BarTable[1][count] ? 5 : 10;
    // The spacing at which one set of bars d just gives areq, as d² / 127.3 is a bar's area in
    // cm². For d = 10 and areq = 5 it is 15.7, so s becomes 16 if it was wider.
    const double exact = 100 * d * d / (127.3 * areq);
    if (exact < s) s = rt::RoundEven(exact);
    As = H * AreaPerMetre(d, s);
    w = CrackWidthOf(d, s, H, As, areq, c, fyk, gs);
    // Closes the spacing by 1 cm a pass and stops at smin even if the width is still above the
    // limit. The width is rounded to two decimals after each pass, so 0.304 meets a limit of 0.30.
    for (int pass = 0; w > wlim && pass < 20 && s > smin; ++pass) {
        s -= 1;
        if (db > 0) sb = s;
        As = AreaPerMetre(db, sb) + AreaPerMetre(d, s);
        w = CrackWidthOf(d, s, H, As, areq, c, fyk, gs);
        w = rt::RoundEven(100 * w) / 100;
    }
    r.Set(f.d, rt::CInt(d));
    r.Set(f.s, rt::CInt(s));
    r.Set(f.db, rt::CInt(db));
    r.Set(f.sb, rt::CInt(sb));
}

}  // namespace virmon
