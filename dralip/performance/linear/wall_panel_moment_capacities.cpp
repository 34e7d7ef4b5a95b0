#include "dralip/performance/linear/wall_panel_moment_capacities.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/polygon_section_state.h"
#include "dralip/chapters/combined/column_section_settings.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/member_checks/column_section_areas.h"
#include "dralip/chapters/member_checks/panel_section_capacity.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/wall_section_bars.h"
#include "dralip/plan/section_workspace.h"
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
constexpr double Pi = 3.14159265358979323846;
constexpr std::int32_t ConfinedTieSpacing = 15;  // cm

struct ChordSums {
    double TensionX = 0, CompressionX = 0, TensionY = 0, CompressionY = 0;
};

void SetMaterialWithoutFactors(std::int32_t material) {
    common::SetElementMaterial(material);
    common::Materials.CurrentSteelFactor = 1;
    common::Materials.CurrentConcreteFactor = 1;
}

// One chord member at an end: column `column`'s tension and compression
// forces times its distance from the panel's middle. `companionAtStart`
// takes the concrete strength over the material factor of kind 3.
void AddChord(std::int32_t column, double midX, double midY, std::int32_t mode, bool companionAtStart, ChordSums& sums,
              std::int32_t& companion) {
    const model::ProjectModel& m = model::Model;
    VM r;
    rt::Get(model::ColumnFileNo, column, r);
    companion = r.Get(VM::LinkedMember);
    const double dx = r.Get(VM::PlanX) - midX, dy = r.Get(VM::PlanY) - midY;
    const std::int32_t material = m.ColumnTable[column].MaterialNumber;
    SetMaterialWithoutFactors(material);
    const common::MaterialState& s = common::Materials;
    const double fy = s.SteelClassStrength[std::clamp(s.CurrentSteelClass, 0, 10)];
    const double fck = s.ConcreteClassStrength[std::clamp(s.CurrentConcreteClass, 0, 20)];
    double divisor = s.CurrentConcreteFactor;
    if (companionAtStart) divisor = common::MaterialFactor(3);
    const double fc = divisor != 0 ? fck / divisor : fck;
    const bool existing = !(mode == 0 || (mode == 2 && material == 0));
    const member_checks::ColumnAreas a = member_checks::ColumnSectionAreas(column, existing);
    const double T = fy * a.Steel / 1000, C = (fy * a.Steel + 0.85 * fc * a.Concrete) / 1000;
    sums.TensionX += std::fabs(dx) * T;
    sums.CompressionX += std::fabs(dx) * C;
    sums.TensionY += std::fabs(dy) * T;
    sums.CompressionY += std::fabs(dy) * C;
}

// The end column and its companion.
ChordSums EndChords(std::int32_t column, bool startEnd, double midX, double midY, std::int32_t mode) {
    ChordSums sums;
    const model::ProjectModel& m = model::Model;
    if (column <= 0 || !m.ColumnTable.InRange(column)) return sums;
    std::int32_t companion = 0, unused = 0;
    AddChord(column, midX, midY, mode, false, sums, companion);
    if (companion > 0 && m.ColumnTable.InRange(companion)) AddChord(companion, midX, midY, mode, startEnd, sums, unused);
    return sums;
}

}  // namespace

void WallPanelMomentCapacities(std::int32_t wall, std::int32_t& panelBeam, std::int32_t mode) {
    const model::ProjectModel& m = model::Model;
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
    model::ExistingRebar.CorrosionPercent = 0;
    // 3. An existing wall's bars.
    const bool existing = mode == 1 || (mode == 2 && e.MaterialNumber > 0);
    if (existing) combined::ApplyMedRecord(0, panelBeam, nullptr, &swx);
    // 4. The capacity factor.
    const double fk = existing ? model::KnowledgeLevelFactor(m) : 1.0;
    // 5. Geometry.
    const double xi = common::AxisCrossX(e.LineAxis, e.StartAxis), yi = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double xj = common::AxisCrossX(e.LineAxis, e.EndAxis), yj = common::AxisCrossY(e.LineAxis, e.EndAxis);
    const double L = std::hypot(xj - xi, yj - yi);
    const double faceI = bea.Get(B::StartSupportInner), faceJ = bea.Get(B::EndSupportInner);
    const double length = 100 * (L - faceI - faceJ), web = e.Width;
    double theta = 0, sizeX = 0, sizeY = 0;
    if (e.LineAxis <= 2000) {
        const std::int32_t k = e.LineAxis - 1000;
        theta = std::atan(common::Axes.XAxisTable.InRange(k) ? common::Axes.XAxisTable[k].Coefficient1 : 0.0f) + Pi / 2;
        sizeX = web, sizeY = length;
    } else {
        const std::int32_t k = e.LineAxis - 2000;
        theta = std::atan(common::Axes.YAxisTable.InRange(k) ? common::Axes.YAxisTable[k].Coefficient1 : 0.0f);
        sizeX = length, sizeY = web;
    }
    const double ux = L > 0 ? (xj - xi) / L : 0, uy = L > 0 ? (yj - yi) / L : 0;
    const double midX = ((xi + faceI * ux) + (xj - faceJ * ux)) / 2, midY = ((yi + faceI * uy) + (yj - faceJ * uy)) / 2;
    const double c = std::fabs(std::cos(theta)), s = std::fabs(std::sin(theta));
    // 6. The section and its bars about the section's centre.
    WallCapacityRatios(sizeX, sizeY, swx);
    common::PolygonSections.SectionCentroidX = common::PolygonSections.SectionCentroidY = 0;
    // 7. The bar loss of an existing wall.
    const double wallLoss = combined::ColumnSectionSettings.WallRebarReduction, memberLoss = model::ExistingRebar.CorrosionPercent;
    if (e.MaterialNumber != 0 && model::RetrofitProject(m) == 1 && mode > 0 && wallLoss + memberLoss > 0) {
        const double f = (1 - wallLoss / 100) * (1 - memberLoss / 100);
        for (std::int32_t i = 1; i <= SectionWorkspace.SectionBarCount; ++i) SectionWorkspace.SectionBarDiameter[i] *= f;
    }
    // 8. Confinement; no axial forces.
    WallCapacityRow& row = LinearCapacity.WallCapacityTable[static_cast<std::size_t>(wall)];
    row.ConfinementFlag = swx.Get(VR::TieSpacing) <= ConfinedTieSpacing ? 1 : 0;
    for (int k = 1; k <= 4; ++k) row.WallAxialForce[static_cast<std::size_t>(k)] = 0;
    // 9. The section's capacities at the gravity axial force, class strengths.
    const double N = (swl.Get(VM::AxialForce, 1) + swl.Get(VM::AxialForce, 2)) * 1000;
    const double Ma = member_checks::PanelSectionCapacity(N, -1) / 100000;
    const double Mb = member_checks::PanelSectionCapacity(N, -3) / 100000;
    // 10. On the plan axes.
    const double hi = std::max(c, s), lo = std::min(c, s);
    const double MX = Ma * hi + Mb * lo, MY = Mb * hi + Ma * lo;
    // 11. The end chords.
    const ChordSums I = EndChords(bea.Get(B::StartColumn), true, midX, midY, mode);
    const ChordSums J = EndChords(bea.Get(B::EndColumn), false, midX, midY, mode);
    // 12. and 13.
    row.WallMoment[1] = static_cast<float>((MX + I.CompressionX + J.TensionX) * fk);
    row.WallMoment[2] = static_cast<float>((MX + I.TensionX + J.CompressionX) * fk);
    row.WallMoment[3] = static_cast<float>((MY + I.CompressionY + J.TensionY) * fk);
    row.WallMoment[4] = static_cast<float>((MY + I.TensionY + J.CompressionY) * fk);
    row.DirectionShareX = static_cast<float>(c);
    row.DirectionShareY = static_cast<float>(s);
}

}  // namespace dralip::linear
