/*
 * Computes the axial force and moment curve of a rectangular column section and reads its moment
 * capacity at three axial forces. ColumnCurveMaterialValues collects strengths, factors and loss
 * percentages from the shared material, option and project state; ColumnResistanceTable turns them
 * into curve materials, adds the bars from ColumnBars and runs the curve calculation. The results
 * go to the caller's arrays and to the shared InteractionDiagram.
 */
#include "virmon/column_results/column_resistance_table.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_interaction.h"
#include "virmon/columns/tie_requirement.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;

// An index outside the column table gives material 0, which also covers a linked member number
// that is no valid column.
std::int32_t MaterialOf(std::int32_t column) {
    using Columns = decltype(model::Model.ColumnTable);
    return Columns::InRange(column) ? model::Model.ColumnTable[column].MaterialNumber : 0;
}

}  // namespace

// The column number serves only to look up the material index. Strengths come from the classes
// currently set and the wall code and linked member from record buffer 0, so both must already
// belong to this column.
engineering::CurveMaterialValues ColumnCurveMaterialValues(std::int32_t column, bool existing) {
    const common::MaterialState& mat = common::Materials;
    const VM& rec = model::WorkBuffers.Vertical[0];
    engineering::CurveMaterialValues v;
    v.ConcreteStrength = common::ConcreteStrength(mat.CurrentConcreteClass);
    v.SteelStrength = common::SteelStrength(mat.CurrentSteelClass);
    v.ConcreteFactor = common::MaterialFactor(3);
    v.SteelFactor = mat.SteelMaterialFactor;
    v.DesignMethod = mat.DesignMethod;
    v.SteelClass = mat.CurrentSteelClass;
    v.SpecialSteelStrength = model::Options.Value[35][3];
    v.SpecialSteelModulus = model::Options.Value[35][4];
    v.Existing = existing;
    v.CorrosionPercent = model::ExistingRebar.CorrosionPercent;
    v.ColumnMissingPercent = model::ColumnRebarLossPercent(model::Model);
    v.WallMissingPercent = model::WallRebarLossPercent(model::Model);
    v.WallSection = WallDirectionCode(rec);
    v.ExistingRebarMode = model::ResultFiles.ExistingRebarMode;
    v.MaterialIndex = MaterialOf(column);
    v.LinkedMember = rec.Get(VM::LinkedMember);
    v.LinkedMaterialIndex = MaterialOf(v.LinkedMember);
    v.AssessmentBit2 = model::RiskyBuildingRules(model::Model);
    v.ProjectConcreteStrength = mat.MaterialTable[0].MaterialConcreteStrength;
    return v;
}

void ColumnResistanceTable(std::int32_t column, double h, double b, float N1, double N2, double N3,
                           std::int32_t barCount, std::array<double, 53>& N, std::array<double, 53>& M,
                           std::int32_t direction) {
    // The sign and size of direction are read separately: -2 assesses the existing member with the
    // bars' Y, 1 takes the design values with their X.
    const engineering::CurveMaterials m = engineering::RectangularCurveMaterials(ColumnCurveMaterialValues(column, direction < 0));
    const bool alongX = std::abs(direction) == 1;
    std::vector<engineering::CurveBar> bars;
    // Held to the bars really loaded, so the 1-based loop stays inside the table: a request for 20
    // with 12 loaded uses 12, and a negative one uses none.
    const std::int32_t n = std::clamp(barCount, 0, ColumnBars.BarCount());
    bars.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 1; i <= n; ++i) {
        const ColumnBar& bar = ColumnBars.Bars[static_cast<std::size_t>(i)];
        bars.push_back({alongX ? bar.X : bar.Y, bar.Diameter});
    }
    const engineering::InteractionCurve c = engineering::RectangularInteractionCurve(h, b, bars, m);
    // Entry 0 of the caller's arrays is not written; points start at 1.
    for (int k = 1; k <= engineering::CurvePointCount + 1; ++k) {
        N[static_cast<std::size_t>(k)] = c.N[static_cast<std::size_t>(k)];
        M[static_cast<std::size_t>(k)] = c.M[static_cast<std::size_t>(k)];
    }
    InteractionDiagramState& d = InteractionDiagram;
    d.ConcreteDesignStrength = m.Fcd;
    d.SteelDesignStrength = m.Fyd;
    // All three capacities are read from the same curve that was copied out, so diagram and table
    // agree.
    d.CapacityAtN1 = static_cast<float>(engineering::CurveMomentAt(c, N1));
    d.CapacityAtN2 = engineering::CurveMomentAt(c, N2);
    d.CapacityAtN3 = engineering::CurveMomentAt(c, N3);
}

}  // namespace virmon
