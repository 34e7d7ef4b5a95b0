/*
 * Works out rib shear, stirrup steel, stirrup spacing and top plate moment for one ribbed slab.
 * Materials and the factored load come first, since both the rib check and the plate use them. The
 * load is split over the two directions, the larger shear is set against the concrete's capacity,
 * and the plate is then treated as a strip spanning between two ribs. Options, materials and load
 * factors are read from shared state, while results go out through the arguments and the two
 * records.
 */
#include "virmon/memberservices/ribbed_slab_values.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/flexural_section.h"
#include "engineering/design/section_design_state.h"
#include "engineering/design/panel_material_pair.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "platform/rt/convert.h"
#include "virmon/design/slab_design.h"

namespace virmon {

namespace {

using F = model::SlabResultRecord;
using D = model::SlabDesignRecord;

}  // namespace

void SlabDesignValues(std::int32_t slab, F& result, D& design, double& shearSteel, double& plateValue,
                      double& spacing) {
    const model::FloorEntry& e = model::Model.FloorTable[slab];
    const SlabDesignOptions& o = SlabDesign.Options;
    const auto& m = common::Materials;
    // The spans divide the moments below, so a 0 has to go before that; the change stays in the
    // caller's record.
    if (result.Get(F::SpanX) == 0) result.Set(F::SpanX, 1.0f);
    if (result.Get(F::SpanY) == 0) result.Set(F::SpanY, 1.0f);

    // 1: depth and materials; kind codes above 500 take the second pair.
    const double h = e.V2, g = e.V3, q = e.V4, bw = e.V7, sr = e.V8;
    const std::int32_t k = e.V13;
    const double d = h - engineering::SectionDesign.SlabCover;
    // A class set in the slab options wins; 0 or less falls back to the class of beams and
    // columns.
    std::int32_t concrete = o.SlabConcreteClass > 0 ? o.SlabConcreteClass : m.BeamColumnConcreteClass;
    std::int32_t steel = o.SlabSteelClass > 0 ? o.SlabSteelClass : m.BeamColumnSteelClass;
    engineering::SlabClassPair pair{concrete, steel};
    if (engineering::ApplyPanelMaterialPair(k, o.PanelConcreteClass, o.PanelSteelClass, pair)) {
        concrete = pair.Concrete;
        steel = pair.Steel;
    }
    const double fck = common::ConcreteStrength(concrete);
    const double fctd = 1.106 * std::sqrt(fck) / common::MaterialFactor(5);
    const double fyd = common::SteelStrength(steel) / m.SteelMaterialFactor;

    // 2, 3: factored load, its two directions and the larger rib shear (t).
    const double gg = model::CodeTables.DesignDeadFactor, gq = model::CodeTables.DesignLiveFactor;
    const double pd = gg * g + gq * q;
    // The second direction takes the remainder, so the two always add up to pd: a share of 0.7
    // leaves 0.3.
    const double p1 = result.Get(F::LoadShareX) * pd, p2 = pd - p1;
    const double L1 = result.Get(F::SpanX), L2 = result.Get(F::SpanY);
    const double V1 =
        (L1 * p1 / 2 + std::fabs(result.Get(F::LeftMomentX(1)) + result.Get(F::RightMomentX(1))) / L1) * 10 * sr;
    const double V2 =
        (L2 * p2 / 2 + std::fabs(result.Get(F::LeftMomentY(1)) + result.Get(F::RightMomentY(1))) / L2) * 10 * sr;
    const double V = V1 > V2 ? V1 : V2;

    // 4: the rib's concrete capacity and least stirrup steel.
    const double kv = model::NamedSettingValue("ConcreteShearShare");
    const double Vcr = kv * 0.65 * fctd * bw * d;
    const double Wmin = 30 * fctd * bw / fyd;

    // 5, 6: the spacing option: its whole part a spacing, its tenths digit
    // the divisor of the thickness.
    const double p = o.RibStirrupMaxSpacing;
    // An option of 20.3 means spacing 20 and divisor 3. Rounding the tenths digit absorbs the
    // binary error of the fraction, and a plain 20 has digit 0 and takes divisor 2.
    spacing = rt::Int(p);
    double s = rt::RoundEven(10 * (p - rt::Int(p)));
    if (s == 0) s = 2;
    shearSteel = Wmin;
    if (V > Vcr) {
        shearSteel = (V - Vcr) * 100 / fyd / d;
        // The thickness limit applies only when the rib needs stirrups for shear: h = 32 with
        // divisor 3 brings 20 down to 11.
        if (spacing > h / s) spacing = rt::RoundEven(h / s);
    }
    // 7
    shearSteel = std::max(shearSteel, Wmin);

    // 8: the top plate, a strip between two ribs.
    double t = k - 100 * rt::Int(k / 100.0);
    // The last two digits of the kind code are the plate thickness, with 5 as the least: 507 gives
    // 7, 503 gives 5.
    t = std::max(t, 5.0);
    const double ln = (sr - bw) / 100;
    // The plate carries its own weight and the live load; at t = 7 the weight is 2.5 · 0.07 =
    // 0.175 before its factor.
    const double pp = gg * 2.5 * t / 100 + gq * q;
    const double Mp = ln * ln * pp / 8;
    // Thousandths have to fit 16 bits: just under 30 gives about 30000, below the limit of 32767.
    design.Set(D::TopMoment, static_cast<std::int16_t>(std::fabs(Mp) < 30 ? rt::CInt(Mp * 1000) : 0));
    double hf = 0, AsComp = 0, As = 0, strength = 0;
    engineering::DesignFlexuralSection(slab, 0, 100, t + 1, 0, hf, Mp, AsComp, As, strength, concrete, steel);

    // 9
    plateValue = std::max(plateValue, 0.1 * t);
}

}  // namespace virmon
