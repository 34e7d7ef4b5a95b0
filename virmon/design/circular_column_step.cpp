// The longitudinal bars of a circular column with the project's materials,
// bar table and bar design options.

#include <algorithm>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/circular_column.h"
#include "model/libraries/libraries.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"

namespace virmon {

void CircularColumnBars(double R, double Ri, double N, double M, double& count, double& diameter) {
    engineering::CircularDesignInput in;
    in.R = R;
    in.Ri = Ri;
    in.N = N;
    in.M = M;
    in.Count = static_cast<std::int32_t>(count);
    in.Diameter = diameter;
    const auto& lib = model::BarLibraries;
    in.BarCount = std::clamp(lib.BarGroupCount[3], 0, 13);
    for (std::int32_t k = 1; k <= in.BarCount; ++k) in.Bars[static_cast<std::size_t>(k)] = lib.BarTable[3][k];
    const common::MaterialState& mat = common::Materials;
    const double fck = common::ConcreteStrength(mat.CurrentConcreteClass);
    const double fyk = common::SteelStrength(mat.CurrentSteelClass);
    in.Ultimate = mat.DesignMethod == 1;
    in.Fcd = fck / common::MaterialFactor(3);
    in.Fyd = in.Ultimate && mat.CurrentSteelFactor != 0 ? fyk / mat.CurrentSteelFactor : fyk;
    in.MinRatio = MemberBars.Options.TotalMinSteelRatio;
    in.Cover = MemberBars.Options.BarCover;
    in.MinBarDiameter = ColumnRun.Ties.MinBarDiameter;
    const engineering::CircularDesign d = engineering::DesignCircularColumnBars(in);
    if (d.Count <= 0 || d.Diameter <= 0) return;
    count = d.Count;
    diameter = d.Diameter;
}

}  // namespace virmon
