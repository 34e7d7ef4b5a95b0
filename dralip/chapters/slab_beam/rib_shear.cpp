/*
 * Designs one rib of a joist slab for shear and gathers the project data this needs.
 * ProjectRibShear is the entry for a slab index: it reads the slab's result record, has
 * ProjectRibShearInputs collect strengths, factors and detailing values for the slab's rib type,
 * and passes both to RibShearDesign. That function depends on its arguments alone, while the
 * others read the global model, material and settings state, so these must be loaded first.
 */
#include "dralip/chapters/slab_beam/rib_shear.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/general/detailing_options.h"
#include "dralip/chapters/general/material_table.h"
#include "dralip/chapters/slab_beam/slab_fields.h"
#include "engineering/design/panel_material_pair.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/convert.h"

namespace dralip::slab_beam {

RibShear RibShearDesign(const model::FloorEntry& slab, const model::SlabResultRecord& result, const RibShearInputs& in) {
    using F = model::SlabResultRecord;
    RibShear r;
    // A negative strength counts as 0 and a factor that is not positive as 1, so neither the root
    // nor the division can fail. Strength 250 with factor 1.5 gives about 11.66 kg/cm2.
    const double fctd = 1.106 * std::sqrt(std::max(in.ConcreteStrength, 0.0)) / (in.ConcreteFactor > 0 ? in.ConcreteFactor : 1);
    const double fywd = in.SteelStrength / (in.SteelFactor > 0 ? in.SteelFactor : 1);
    const double d = static_cast<float>(slab.V2 - in.ClearCover);
    const double bw = slab.V7, bt = slab.V8;
    const double qd = in.LiveLoadFactor * slab.V4 + in.DeadLoadFactor * slab.V3;
    // Y takes what X leaves, so the two shares add up to the full design load.
    const double qx = result.Get(F::LoadShareX) * qd, qy = qd - qx;
    // End shear of a strip: half its load plus the moment difference over the span. Span 5, load 1
    // and moments -1.2 and 0.7 give 2.5 + 0.1 = 2.6.
    const auto strip = [](double span, double q, double m1, double m2) {
        return span > 0 ? span * q / 2 + std::fabs(m1 + m2) / span : 0.0;
    };
    // The factor 10 · bt turns t per metre into kg on a width of bt cm: 2.6 with bt 50 becomes
    // 1300 kg.
    const double vx = strip(result.Get(F::SpanX), qx, result.Get(F::LeftMomentX(1)), result.Get(F::RightMomentX(1))) * 10 * bt;
    const double vy = strip(result.Get(F::SpanY), qy, result.Get(F::LeftMomentY(1)), result.Get(F::RightMomentY(1))) * 10 * bt;
    r.Vd = vx > vy ? vx : vy;
    r.Vc = 0.65 * in.ConcreteShare * fctd * bw * d;
    const double minimum = fywd > 0 ? 30 * fctd * bw / fywd : 0;
    r.Asw = minimum;
    const double whole = std::floor(in.StirrupSpacingCode);
    r.Spacing = static_cast<std::int32_t>(whole);
    // The first decimal of the code is the divisor: 20.4 gives spacing 20 and k 4, while plain 20
    // gives k 2. Rounding is needed because 20.4 - 20 is not exactly 0.4 in binary.
    long k = static_cast<long>(rt::RoundEven(static_cast<float>(in.StirrupSpacingCode - whole) * 10));
    if (k == 0) k = 2;
    if (r.Vd > r.Vc) {
        r.Vw = r.Vd - r.Vc;
        if (fywd > 0 && d > 0) r.Asw = 100 * r.Vw / fywd / d;
        // The thickness limits the spacing only where stirrups carry shear: thickness 30 with k 2
        // brings 20 down to 15.
        if (r.Spacing > slab.V2 / k) r.Spacing = static_cast<std::int32_t>(rt::RoundEven(slab.V2 / k));
    }
    // The shear formula may have replaced the minimum with a smaller area, so it is applied again.
    if (r.Asw < minimum) r.Asw = minimum;
    return r;
}

void RibShearClasses(std::int32_t systemCode, std::int32_t& concreteClass, std::int32_t& steelClass) {
    engineering::SlabClassPair pair{model::Model.FloorConcreteClass, model::Model.FloorSteelClass};
    engineering::ApplyPanelMaterialPair(systemCode, static_cast<std::int32_t>(rt::RoundEven(MaterialInputs.PlateConcreteClass)),
                                        static_cast<std::int32_t>(rt::RoundEven(MaterialInputs.PlateSteelClass)), pair);
    concreteClass = pair.Concrete;
    steelClass = pair.Steel;
}

RibShearInputs ProjectRibShearInputs(std::int32_t systemCode) {
    RibShearInputs in;
    const common::MaterialState& m = common::Materials;
    std::int32_t concrete = 0, steel = 0;
    RibShearClasses(systemCode, concrete, steel);
    in.ConcreteStrength = common::ConcreteStrength(concrete);
    in.SteelStrength = common::SteelStrength(steel);
    in.ConcreteFactor = common::MaterialFactor(5);
    in.SteelFactor = m.SteelMaterialFactor;
    in.DeadLoadFactor = column_wall::ColumnWallSettings.DeadLoadFactor;
    in.LiveLoadFactor = column_wall::ColumnWallSettings.LiveLoadFactor;
    in.ClearCover = DetailingValue("SlabCover");
    in.ConcreteShare = DetailingValue("ConcreteShearShare");
    in.StirrupSpacingCode = DetailingValue("RibStirrupSpacing");
    return in;
}

void ProjectRibShear(int slab, double& vd, double& vc, double& vw, double& asw) {
    // The outputs are cleared before the checks, so a bad index or a closed result file yields
    // zeros.
    vd = vc = vw = asw = 0;
    if (slab < 1 || slab > decltype(model::Model.FloorTable)::Upper || !rt::Files.IsOpen(model::SlabResultFileNo)) return;
    model::SlabResultRecord result;
    rt::Get(model::SlabResultFileNo, slab, result);
    const model::FloorEntry& e = model::Model.FloorTable[slab];
    const RibShear r = RibShearDesign(e, result, ProjectRibShearInputs(SlabRibTypeCode(slab)));
    vd = r.Vd, vc = r.Vc, vw = r.Vw, asw = r.Asw;
}

}  // namespace dralip::slab_beam
