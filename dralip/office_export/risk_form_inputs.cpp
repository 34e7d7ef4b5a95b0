/*
 * Copies the building values the risk forms need out of the project model, its paths, options and
 * the column result file into the shared FormInputs. LoadRiskFormInputs overwrites the plain
 * values one by one and leaves the member counts to CountStoreyMembers. The floor areas and the
 * masonry result tables are not touched, so values put there earlier survive a reload.
 */
#include "dralip/office_export/risk_form_inputs.h"

#include "common/helpers/materials.h"
#include "dralip/engine/print_paths.h"
#include "dralip/office_export/risk_form_state.h"
#include "model/passes/basement_levels.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace office_export {

namespace {

// Columns and shear walls of every storey: panels of the beam table count
// as walls, and so do the columns whose ".COL" record names a wall kind.
void CountStoreyMembers(RiskFormInputs& in) {
    const model::ProjectModel& m = model::Model;
    // Cleared first because the loops below only add; a second load would otherwise double the
    // counts.
    in.StoreyColumnCount = {};
    in.StoreyWallCount = {};
    for (int b = 1; b <= m.BeamTotal; ++b) {
        const int storey = model::MemberStorey(m.BeamTable[b].Number, m.BeamDivisor);
        // The storey is checked against 0..99, the bounds of the count tables, before it is used
        // as an index.
        if (m.BeamTable[b].V15 != 0 && storey >= 0 && storey <= 99) ++in.StoreyWallCount[storey];
    }
    // With the column file closed no record is read, and the columns below are judged by a default
    // record.
    const bool open = rt::Files.IsOpen(model::ColumnFileNo);
    for (int c = 1; c <= m.ColumnTotal; ++c) {  // polygon columns included
        const int storey = model::MemberStorey(m.ColumnTable[c].Number, m.ColumnDivisor);
        if (storey < 0 || storey > 99) continue;
        // Declared inside the loop so that no column inherits the wall kind of the one before.
        model::VerticalMemberRecord r;
        if (open) rt::Get(model::ColumnFileNo, c, r);
        if (r.Get(model::VerticalMemberRecord::WallDirection) != 0)
            ++in.StoreyWallCount[storey];
        else
            ++in.StoreyColumnCount[storey];
    }
}

}  // namespace

void LoadRiskFormInputs() {
    const model::ProjectModel& m = model::Model;
    RiskFormInputs& in = FormInputs;
    in.ProjectBasePath = model::Paths.ProjectBasePath;
    in.SeismicCodeIndex = dralip::SeismicCodeIndex();
    in.StructureTypeFlags = model::BuildingClass.MasonryClass;
    in.StoreyCount = m.StoreyCount;
    for (int s = 0; s <= 99; ++s) in.StoreyLevels[s] = m.StoreyTable[s].Level;
    in.BasementTopLevel = model::UpperBasementLevel();
    in.SiteLatitude = m.Setting11_7;
    in.SiteLongitude = m.Setting11_8;
    in.GroundMotionLevel = m.Setting11_6Tens;
    in.SoilClassIndex = m.Setting11_6Units;
    in.SpectralSDS = m.SpectralAccelerationS;
    in.SpectralSD1 = m.SpectralAcceleration1;
    in.MasonryWallStrength = common::ConcreteStrength(6);
    in.WallCrackStressRatio = static_cast<float>(model::Options.Value[31][10]);
    in.SoilAllowableStress = m.SoilStress;
    in.ProjectMaterialCount = m.MaterialCount;
    for (int k = 1; k <= 5; ++k) in.MasonryWallKind[k] = m.MasonryTable[k][5];
    CountStoreyMembers(in);
}

}  // namespace office_export
