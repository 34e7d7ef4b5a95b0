/*
 * Fills one panel's entry of PanelCapacityTable through shared state: the records go into
 * WorkBuffers, the material and steel ratio are set, outline and bars are prepared, and
 * PanelMomentCapacity runs for two bending codes. The end columns and their jackets are then read
 * through the same buffers and summed, and SetPanelTerms combines both parts. That last step
 * overwrites the panel's record and the material in work, so what the panel needs from them is
 * taken out first.
 */
#include "virmon/risk/panel_capacity_terms.h"

#include "common/helpers/materials.h"
#include "engineering/design/member_section_state.h"
#include "engineering/design/section_design_state.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "virmon/columns/panel_capacity.h"
#include "virmon/design/member_bars.h"
#include "virmon/wall/panel_rebar_areas.h"
#include "virmon/risk/section_model.h"
#include "model/project/project_flags.h"

namespace virmon {

// Starts empty, so PanelCapacityTerms throws for any panel until a caller has sized the table; 5
// panels need 6 entries.
std::vector<PanelCapacityEntry> PanelCapacityTable;

namespace {

using V = model::VerticalMemberRecord;
using B = model::BeamRecord;
using R = model::VerticalRebarRecord;

void UnitMaterialFactors() {
    common::Materials.CurrentConcreteFactor = 1;
    common::Materials.CurrentSteelFactor = 1;
}

// The panel web's steel over the steel class in work (1 without a web class).
void SetWebSteelRatio() {
    const std::int32_t web = MemberBars.Options.MeshSteelClass;
    const double own = common::SteelStrength(common::Materials.CurrentSteelClass);
    const double other = web > 0 ? common::SteelStrength(web) : 0;
    // With 420 for the steel in work and 500 for the web the ratio is 0.84; a web strength of 0
    // falls back to 1 instead of dividing by zero.
    engineering::SectionDesign.SteelRatioFactor = other > 0 ? own / other : 1;
}

// One column (or jacket) at an end: its record in `buffer`, its distances
// from the centre and its axial capacities added to the end's sums.
void AddColumnOf(EndColumnSums& sums, std::int32_t column, int buffer, double cx, double cy, int mode,
                 bool dividedConcrete) {
    // The read replaces whatever this buffer held. A jacket goes to buffer 1, so it does not
    // replace the column's record in buffer 0.
    model::VerticalMemberRecord& rec = model::WorkBuffers.Vertical[buffer];
    rt::Get(model::ColumnFileNo, column, rec);
    const double dx = rec.Get(V::PlanX) - cx, dy = rec.Get(V::PlanY) - cy;
    const std::int32_t material = model::Model.ColumnTable[column].MaterialNumber;
    common::SetElementMaterial(material);
    UnitMaterialFactors();
    const auto& m = common::Materials;
    const double fy = m.SteelClassStrength[m.CurrentSteelClass];
    double fc = m.ConcreteClassStrength[m.CurrentConcreteClass];
    if (dividedConcrete) {
        const double f = common::MaterialFactor(3);
        if (f != 0) fc /= f;
    }
    // Decided by this column's own material, not the beam line's: mode 2 with material 3 gives 1,
    // mode 2 with material 0 gives 0.
    const std::int32_t existing = mode == 0 || (mode == 2 && material == 0) ? 0 : 1;
    double Ac = 0, As = 0;
    PanelRebarAreas(column, Ac, As, existing);
    AddEndColumn(sums, dx, dy, Ac, As, fc, fy);
}

// A number below 1 means no column at this end and returns the default sums. The jacket number
// comes from buffer 0, so the column has to be read before it.
EndColumnSums EndSums(std::int32_t column, double cx, double cy, int mode, bool firstEnd) {
    EndColumnSums s;
    if (column < 1) return s;
    AddColumnOf(s, column, 0, cx, cy, mode, false);
    const std::int32_t jacket = model::WorkBuffers.Vertical[0].Get(V::LinkedMember);
    if (jacket > 0) AddColumnOf(s, jacket, 1, cx, cy, mode, firstEnd);
    return s;
}

}  // namespace

void SetPanelTerms(PanelCapacityEntry& e, double M1, double M3, double theta, const EndColumnSums& first,
                   const EndColumnSums& second, double k) {
    const engineering::PanelMomentTerms t = engineering::PanelMomentTermsOf(M1, M3, theta, first, second, k);
    for (int i = 0; i < 4; ++i) e.Term[i] = static_cast<float>(t.Term[i]);
    for (float& r : e.Reserved) r = 0;
    e.AbsCos = static_cast<float>(t.AbsCos);
    e.AbsSin = static_cast<float>(t.AbsSin);
}

void PanelCapacityTerms(std::int32_t panel, std::int32_t& beamLineOut, int mode) {
    // A panel beyond the table its caller dimensioned: subscript out of range.
    if (panel < 1 || static_cast<std::size_t>(panel) >= PanelCapacityTable.size()) throw rt::VbError(9);
    model::RecordWorkBuffers& w = model::WorkBuffers;
    rt::Get(model::PanelFileNo, panel, w.Vertical[0]);
    rt::Get(model::PanelRebarFileNo, panel, w.Rebar[0]);
    const double N = w.Vertical[0].Get(V::AxialForce, 1) + w.Vertical[0].Get(V::AxialForce, 2);
    const std::int32_t line = w.Vertical[0].Get(V::PanelLink);
    beamLineOut = line;
    rt::Get(model::BeamFileNo, line, w.Beam[0]);
    // A copy, because the buffer is shared and the end columns are taken from this record only
    // after all the calls in between.
    const model::BeamRecord beam = w.Beam[0];
    const model::BeamEntry& entry = model::Model.BeamTable[line];

    common::SetElementMaterial(entry.MaterialNumber);
    UnitMaterialFactors();
    // Cleared so that a percentage left by an earlier member cannot reach PanelBarLossFactor below
    // when no existing bars are loaded.
    model::ExistingRebar.CorrosionPercent = 0;
    SetWebSteelRatio();

    const bool ownMaterial = entry.MaterialNumber > 0;
    const bool existing = mode == 1 || (mode == 2 && ownMaterial);
    const double k = existing ? model::KnowledgeLevelFactor(model::Model) : 1;
    if (existing) {
        int kind = 0;
        model::UseExistingRebar(kind, line, 0);
    }

    const engineering::PanelPlan plan = engineering::PanelPlanOf(entry, beam);
    RiskSection.SectionArea = static_cast<float>(plan.SizeX * plan.SizeY);
    SetRectSectionOutline(plan.SizeX, plan.SizeY, 0);

    const double f = engineering::PanelBarLossFactor(entry.MaterialNumber != 0,
                                                     model::RetrofitProject(model::Model) == 1, mode,
                                                     model::WallRebarLossPercent(model::Model),
                                                     model::ExistingRebar.CorrosionPercent);
    // Scaling the diameter by f scales the bar area by f²: 16 with f 0.9 becomes 14.4, and the
    // area 0.81 of what it was. The bars of the shared section are changed in place, so this must
    // come before the capacity runs.
    if (f != 1) {
        auto& s = engineering::MemberSection;
        for (std::int32_t b = 1; b <= s.SectionBarCount; ++b)
            s.SectionBars[b].Diameter = static_cast<float>(s.SectionBars[b].Diameter * f);
    }

    PanelCapacityEntry& e = PanelCapacityTable[static_cast<std::size_t>(panel)];
    e.CloseTies = w.Rebar[0].Get(R::TieSpacing) <= 15 ? 1 : 0;

    // N goes in as kg and the moment comes back in kg·cm: 5 000 000 / 100 000 = 50 t·m. M1 is
    // taken out before the second run overwrites SectionMoment.
    RiskSection.SectionMoment =
        static_cast<float>(PanelMomentCapacity(N * 1000, -1, RiskSection.SectionCentreX, RiskSection.SectionCentreY));
    const double M1 = RiskSection.SectionMoment / 100000.0;
    RiskSection.SectionMoment =
        static_cast<float>(PanelMomentCapacity(N * 1000, -3, RiskSection.SectionCentreX, RiskSection.SectionCentreY));
    const double M3 = RiskSection.SectionMoment / 100000.0;

    const EndColumnSums first = EndSums(beam.Get(B::StartColumn), plan.CentreX, plan.CentreY, mode, true);
    const EndColumnSums second = EndSums(beam.Get(B::EndColumn), plan.CentreX, plan.CentreY, mode, false);
    SetPanelTerms(e, M1, M3, plan.Theta, first, second, k);
}

}  // namespace virmon
