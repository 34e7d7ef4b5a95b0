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
    const std::int32_t k = std::clamp<std::int32_t>(m.BeamColumnSteelClass, 0, 10);
    return m.SteelClassStrength[k];
}

double SteelFactor() { return common::Materials.CurrentSteelFactor; }

// cm² per metre of bars d (mm, or a packed count·1000 + diameter·10) at s
// (cm); 0 for a zero diameter or spacing.
double AreaPerMetre(double d, double s) { return engineering::BarAreaPerMetre(d, s, 0); }

// The 1.7 rule of the weaker steels and the 1.2 rule of a generous area.
double Adjust(double w, double As, double Areq, double fyk) {
    if (fyk < 3500) w *= 1.7;
    if (static_cast<float>(1.2 * Areq) < As) w /= 1.2;
    return w;
}

double RawWidth(double A, double c, double fyk, double gs) {
    const double sigma = 0.7 * fyk / gs;
    return 1.3e-5 * std::pow(c * A, 0.333) * sigma;
}

struct DirectionFields {
    model::I16 d, s, db, sb;
    model::R32 areq;
};

DirectionFields FieldsOf(std::int32_t direction) {
    if (direction == 1) return {D::XStraightCode, D::XStraightSpacing, D::XBentDiameter, D::XBentSpacing, D::AsxSpan};
    return {D::YStraightCode, D::YStraightSpacing, D::YBentDiameter, D::YBentSpacing, D::AsySpan};
}

}  // namespace

double CrackWidthOf(double d, double s, double H, double As, double Areq, double c, double fyk, double gs) {
    const double t = 2 * c + d / 10 + 1;
    return Adjust(RawWidth(s * t / H, c, fyk, gs), As, Areq, fyk);
}

float SlabCrackWidth(std::int32_t slab) {
    if (CrackLimit() <= 0 || SlabValues(slab).RibSpacing > 0) return 0;
    std::int32_t caseX = 0, caseY = 0;
    SlabSupportCases(slab, caseX, caseY);
    auto takesPart = [](std::int32_t c) { return c != 3 && c != 4 && c != 6; };
    if (!takesPart(caseX) && !takesPart(caseY)) return 0;
    if (IsRibbedSlab(slab) == 1 || SlabEdgeCase(slab) > 0) return 0;
    if (Option(35, 3) > 0 && Option(35, 4) > 0 && common::Materials.BeamColumnSteelClass == 5) return 0;
    const D& r = SlabDesign.Work.Design;
    const double c = Cover(), fyk = SteelClassStrength(), gs = SteelFactor();
    float result = 0;
    const double asx = AreaPerMetre(r.Get(D::XBentDiameter), r.Get(D::XBentSpacing)) +
                       AreaPerMetre(r.Get(D::XStraightCode), r.Get(D::XStraightSpacing));
    if (asx > 0 && takesPart(caseX) && r.Get(D::XStraightCode) < 10000) {
        const double H = r.Get(D::XBentDiameter) > 0 ? 2 : 1;
        const auto w = static_cast<float>(
            CrackWidthOf(r.Get(D::XStraightCode), r.Get(D::XStraightSpacing), H, asx, r.Get(D::AsxSpan), c, fyk, gs));
        if (w > 0) result = w;
    }
    // The bent bars of Y count at the straight spacing of Y.
    const double asy = AreaPerMetre(r.Get(D::YBentDiameter), r.Get(D::YStraightSpacing)) +
                       AreaPerMetre(r.Get(D::YStraightCode), r.Get(D::YStraightSpacing));
    if (asy > 0 && takesPart(caseY) && r.Get(D::YStraightCode) < 10000) {
        const double H = r.Get(D::YBentDiameter) > 0 ? 2 : 1;
        const auto w = static_cast<float>(
            CrackWidthOf(r.Get(D::YStraightCode), r.Get(D::YStraightSpacing), H, asy, r.Get(D::AsySpan), c, fyk, gs));
        if (result < w) result = w;
    }
    return result;
}

void LimitSlabCrackWidth(std::int32_t slab, std::int32_t direction) {
    D& r = SlabDesign.Work.Design;
    const DirectionFields f = FieldsOf(direction);
    double d = r.Get(f.d), s = r.Get(f.s), db = r.Get(f.db), sb = r.Get(f.sb);
    double areq = r.Get(f.areq);
    if (areq == 0) areq = 1.0;
    const double c = Cover(), fyk = SteelClassStrength(), gs = SteelFactor(), wlim = CrackLimit();
    const double H = db > 0 ? 2 : 1;
    double As = AreaPerMetre(db, sb) + AreaPerMetre(d, s);
    double w = CrackWidthOf(d, s, H, As, areq, c, fyk, gs);
    if (w <= wlim) return;

    const auto& bars = model::BarLibraries;
    const std::int32_t count = std::clamp<std::int32_t>(bars.BarGroupCount[1], 0, 13);
    for (std::int32_t i = 1; i <= count; ++i) {
        const double Di = bars.BarTable[1][i];
        if (Di < d) continue;
        d = rt::RoundEven(Di);
        const double t = Di / 10 + 2 * c + 1;
        As = H * AreaPerMetre(d, 10);
        w = Adjust(RawWidth(10 * t / H, c, fyk, gs), As, areq, fyk);
        if (w <= wlim) break;
    }
    const double smaxAbs = SlabDesign.Options.MaxSlabBarSpacing;
    const float smaxRel = static_cast<float>(SlabDesign.Options.MaxSpacingFactor * SlabValues(slab).Thickness);
    s = rt::RoundEven(std::min<double>(smaxAbs, smaxRel)) * H;
    if (db > 0 && sb > 0) {
        db = d;
        sb = s;
    } else {
        db = 0;
        sb = 0;
    }
    const double smin = count >= 1 && d == bars.BarTable[1][count] ? 5 : 10;
    const double exact = 100 * d * d / (127.3 * areq);
    if (exact < s) s = rt::RoundEven(exact);
    const double t = 2 * c + d / 10 + 1;
    As = H * AreaPerMetre(d, s);
    w = Adjust(RawWidth(s * t / H, c, fyk, gs), As, areq, fyk);
    for (int pass = 0; w > wlim && pass < 20 && s > smin; ++pass) {
        s -= 1;
        if (db > 0) sb = s;
        As = AreaPerMetre(db, sb) + AreaPerMetre(d, s);
        w = Adjust(RawWidth(s * t / H, c, fyk, gs), As, areq, fyk);
        w = rt::RoundEven(100 * w) / 100;
    }
    r.Set(f.d, rt::CInt(d));
    r.Set(f.s, rt::CInt(s));
    r.Set(f.db, rt::CInt(db));
    r.Set(f.sb, rt::CInt(sb));
}

}  // namespace virmon
