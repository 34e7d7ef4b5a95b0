/*
 * Fills one row of LinearCapacity.WallCapacityTable with four moment terms, a confinement flag and
 * the wall's direction shares. Records and the panel beam come first, then the outline and bars go
 * into the shared section workspace, where the bar loss is applied before the section capacity is
 * computed. The end columns and their companions are summed last as chords and combined with the
 * panel's two moments. The steps share global state (current material, corrosion percent, section
 * centroid, bar list), so their order matters.
 */
#include "dralip/performance/linear/wall_panel_moment_capacities.h"

#include <algorithm>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/polygon_section_state.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/member_checks/column_section_areas.h"
#include "dralip/chapters/member_checks/panel_section_capacity.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/wall_section_bars.h"
#include "dralip/plan/section_workspace.h"
#include "engineering/walls/panel_moment_terms.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::linear {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using B = model::BeamRecord;
constexpr std::int32_t ConfinedTieSpacing = 15;  // cm

// Both factors are set after SetElementMaterial, so whatever that call loads into them is
// overwritten by 1. The choice stays in common::Materials until the next call.
void SetMaterialWithoutFactors(std::int32_t material) {
    common::SetElementMaterial(material);
    common::Materials.CurrentSteelFactor = 1;
    common::Materials.CurrentConcreteFactor = 1;
}

// One chord member at an end: column `column`'s tension and compression
// forces times its distance from the panel's middle. `companionAtStart`
// takes the concrete strength over the material factor of kind 3.
void AddChord(std::int32_t column, double midX, double midY, std::int32_t mode, bool companionAtStart,
              engineering::EndColumnSums& sums, std::int32_t& companion) {
    const model::ProjectModel& m = model::Model;
    VM r;
    rt::Get(model::ColumnFileNo, column, r);
    // Handed back so that EndChords can add the companion; for the companion itself the value goes
    // into an unused variable, which ends the chain after one link.
    companion = r.Get(VM::LinkedMember);
    const double dx = r.Get(VM::PlanX) - midX, dy = r.Get(VM::PlanY) - midY;
    const std::int32_t material = m.ColumnTable[column].MaterialNumber;
    SetMaterialWithoutFactors(material);
    const common::MaterialState& s = common::Materials;
    // The class numbers are clamped to 0..10 and 0..20 before they index the strength tables.
    const double fy = s.SteelClassStrength[std::clamp(s.CurrentSteelClass, 0, 10)];
    const double fck = s.ConcreteClassStrength[std::clamp(s.CurrentConcreteClass, 0, 20)];
    double divisor = s.CurrentConcreteFactor;
    if (companionAtStart) divisor = common::MaterialFactor(3);
    const double fc = divisor != 0 ? fck / divisor : fck;
    // Mode 1 takes the existing bars whatever the material number, mode 2 for a material number
    // other than 0, mode 0 not at all.
    const bool existing = !(mode == 0 || (mode == 2 && material == 0));
    const member_checks::ColumnAreas a = member_checks::ColumnSectionAreas(column, existing);
    engineering::AddEndColumn(sums, dx, dy, a.Concrete, a.Steel, fc, fy);
}

// The end column and its companion.
engineering::EndColumnSums EndChords(std::int32_t column, bool startEnd, double midX, double midY, std::int32_t mode) {
    engineering::EndColumnSums sums;
    const model::ProjectModel& m = model::Model;
    // No column at this end, or a number outside the table, returns the sums as constructed, so
    // the end adds no chord.
    if (column <= 0 || !m.ColumnTable.InRange(column)) return sums;
    std::int32_t companion = 0, unused = 0;
    AddChord(column, midX, midY, mode, false, sums, companion);
    if (companion > 0 && m.ColumnTable.InRange(companion)) AddChord(companion, midX, midY, mode, startEnd, sums, unused);
    return sums;
}

}  // namespace

void WallPanelMomentCapacities(std::int32_t wall, std::int32_t& panelBeam, std::int32_t mode) {
    const model::ProjectModel& m = model::Model;
    // A wall outside the table returns before panelBeam is written; a bad panel beam, checked
    // further down, has already been handed to the caller.
    if (wall < 1 || static_cast<std::size_t>(wall) >= LinearCapacity.WallCapacityTable.size()) return;
    // 1. Records.
    VM swl;
    VR swx;
    rt::Get(model::PanelFileNo, wall, swl);
    if (rt::Files.IsOpen(model::PanelRebarFileNo)) rt::Get(model::PanelRebarFileNo, wall, swx);
    panelBeam = swl.Get(VM::PanelLink);
    if (!m.BeamTable.InRange(panelBeam) || panelBeam < 1) return;
    B bea;
    rt::Get(model::BeamFileNo, panelBeam, bea);
    const model::BeamEntry& e = m.BeamTable[panelBeam];
    // 2. The panel's material without factors.
    SetMaterialWithoutFactors(e.MaterialNumber);
    // Cleared because step 7 reads it again: a percentage left from an earlier member would
    // otherwise thin this wall's bars.
    model::ExistingRebar.CorrosionPercent = 0;
    // 3. An existing wall's bars.
    const bool existing = mode == 1 || (mode == 2 && e.MaterialNumber > 0);
    // Works on swx in place, so it has to precede both the bar layout of step 6 and the tie
    // spacing test of step 8.
    if (existing) combined::ApplyMedRecord(0, panelBeam, nullptr, &swx);
    // 4. The capacity factor.
    const double fk = existing ? model::KnowledgeLevelFactor(m) : 1.0;
    // 5. Geometry.
    const engineering::PanelPlan plan = engineering::PanelPlanOf(e, bea);
    // 6. The section and its bars about the section's centre.
    WallCapacityRatios(plan.SizeX, plan.SizeY, swx);
    common::PolygonSections.SectionCentroidX = common::PolygonSections.SectionCentroidY = 0;
    // 7. The bar loss of an existing wall.
    const double f = engineering::PanelBarLossFactor(e.MaterialNumber != 0, model::RetrofitProject(m) == 1, mode,
                                                     model::WallRebarLossPercent(m),
                                                     model::ExistingRebar.CorrosionPercent);
    // The factor scales diameters, so areas fall with its square: 0.9 leaves 0.81 of the steel. It
    // must follow step 6, which rebuilds the bar list from slot 1.
    if (f != 1)
        for (std::int32_t i = 1; i <= SectionWorkspace.SectionBarCount; ++i) SectionWorkspace.SectionBarDiameter[i] *= f;
    // 8. Confinement; no axial forces.
    WallCapacityRow& row = LinearCapacity.WallCapacityTable[static_cast<std::size_t>(wall)];
    // The limit is inclusive: a spacing of 15 gives 1, a spacing of 16 gives 0.
    row.ConfinementFlag = swx.Get(VR::TieSpacing) <= ConfinedTieSpacing ? 1 : 0;
    for (int k = 1; k <= 4; ++k) row.WallAxialForce[static_cast<std::size_t>(k)] = 0;
    // 9. The section's capacities at the gravity axial force, class strengths.
    const double N = (swl.Get(VM::AxialForce, 1) + swl.Get(VM::AxialForce, 2)) * 1000;
    const double Ma = member_checks::PanelSectionCapacity(N, -1) / 100000;
    const double Mb = member_checks::PanelSectionCapacity(N, -3) / 100000;
    // 10. to 13. On the plan axes, with the end chords.
    const engineering::EndColumnSums I = EndChords(bea.Get(B::StartColumn), true, plan.CentreX, plan.CentreY, mode);
    const engineering::EndColumnSums J = EndChords(bea.Get(B::EndColumn), false, plan.CentreX, plan.CentreY, mode);
    const engineering::PanelMomentTerms t = engineering::PanelMomentTermsOf(Ma, Mb, plan.Theta, I, J, fk);
    // The row counts its moments from 1, the terms from 0.
    for (std::size_t k = 1; k <= 4; ++k) row.WallMoment[k] = static_cast<float>(t.Term[k - 1]);
    row.DirectionShareX = static_cast<float>(t.AbsCos);
    row.DirectionShareY = static_cast<float>(t.AbsSin);
}

}  // namespace dralip::linear
