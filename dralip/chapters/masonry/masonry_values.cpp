/*
 * Turns the project model, the options and the shared material state into the flags, factors and
 * row counts the masonry report works with. Several lookups guard their index or put a default in
 * place of a zero option. MasonryLine and ProjectFctd also change the current material in
 * common::Materials, so a caller that depends on a particular material must select it after
 * calling them.
 */
#include "dralip/chapters/masonry/masonry_values.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/masonry/masonry_state.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "engineering/masonry/masonry_wall_values.h"
#include "model/passes/member_preparation.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/storey_live_load.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::masonry {

using model::Model;

int ElasticAnalysisFlag() { return model::RiskyBuildingRules(Model) == 1 ? 1 : 0; }
int ExistingBuildingFlag() { return model::RetrofitProject(Model) == 1 ? 1 : 0; }
int SecondResultsFlag() { return Model.Nonlinear == 1 ? 1 : 0; }

void MarkPerformanceRecord(std::int32_t line, std::uint8_t status, int mode) {
    // Mode 2 writes for either result set. Mode 1 writes only when SecondResultsFlag is 1, so with
    // Nonlinear at 0 it leaves the marks alone. A line outside the array is dropped silently.
    if (!(mode == 2 || (mode == 1 && SecondResultsFlag() == 1))) return;
    auto& marks = nonlinear::RetrofitMarks.BeamCheckFlags;
    if (marks.InRange(line)) marks[line] = status;
}

int NewSpectrumCode() {
    const int c = common::Materials.SeismicCodeIndex;
    return c == 6 || c == 8 || c == 9 ? 1 : 0;
}

std::int32_t MasonryOptionBits() { return rt::CLng(model::Options.Value[32][7]); }
std::int32_t BuildingKindFlags() { return model::BuildingClass.MasonryClass; }

bool MasonryMaterialKind(std::int32_t m) {
    if (m < 0 || m > decltype(Model.MaterialTable)::UBound()) return false;
    const float kind = Model.MaterialTable[m].SteelClass;
    return kind == 6.0f || kind == 8.0f;
}

bool MasonryLine(std::int32_t line) {
    const std::int32_t m = Model.BeamTable[line].MaterialNumber;
    common::SetElementMaterial(m);
    return MasonryMaterialKind(m);
}

double StrengthFactor() { return ExistingBuildingFlag() == 0 ? 1.0 : model::KnowledgeLevelFactor(Model); }
double ProjectLiveLoadFactor() { return Model.LiveLoadFactor; }
double CrackStressRatio() { return model::Options.Value[31][10] == 0 ? 0.25 : model::Options.Value[31][10]; }
double WallFrictionRatio() { return model::Options.Value[32][1] == 0 ? 0.5 : model::Options.Value[32][1]; }
double MaterialKind(std::int32_t m) { return m >= 0 && m <= 10 ? Model.MaterialTable[m].SteelClass : 0; }

bool MasonryTableRowOf(std::int32_t m) {
    if (m < 1 || m > 5) return false;
    const model::MaterialEntry& e = Model.MaterialTable[m];
    // The row is matched by exact equality with the material's stored modulus and strength, so
    // editing either one in only one of the tables breaks the match. Material 0 and materials
    // above 5 have no row.
    return Model.MasonryTable[m][1] == e.ElasticModulus && Model.MasonryTable[m][2] == e.MaterialConcreteStrength && Model.MasonryTable[m][3] > 0;
}

double ProjectFctd() {
    // Material 0 stays current on return. The pier sections therefore call this before their
    // loops, which then select each pier's own material.
    common::SetElementMaterial(0);
    const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    return engineering::masonry::ConcreteTensileStrength(std::max(0.0, fck), common::MaterialFactor(5));
}

std::int32_t JacketLayers(std::int32_t code) {
    // The sign is dropped before the split because % would keep it: -1205 gives 12 + 5 = 17, the
    // same as 1205.
    const std::int32_t c = std::abs(code);
    return c / 100 + c % 100;
}

std::int32_t SeismicRows() { return std::min<std::int32_t>(common::NumberText.SeismicStoreyCount, MaxRows); }

double RowLevel(std::int32_t r) {
    const model::ProjectModel& m = model::Model;
    return r <= decltype(m.StoreyTable)::UBound() ? m.StoreyTable[r].Level : 0;
}

double RowLiveLoadFactor(std::int32_t r) {
    return model::StoreyLiveLoadFactor(common::NumberText.SeismicRowStorey[r]);
}

}  // namespace dralip::masonry
