// The storey values of the storey shear check of the risky-building report:
// the largest drift ratios of each storey, the sums of the axial stresses and
// concrete strengths of its reinforced-concrete members, the storey shears
// from the top down, and the deducted cantilever areas.

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "engineering/risk/storey_risk_values.h"
#include "engineering/risk/wall_effect_factors.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "virmon/checks/section_tie_legs.h"
#include "virmon/displacements/joint_displacements.h"
#include "virmon/risk/risky_building_members.h"
#include "virmon/risk/risky_building_report.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;
using model::Model;

// The copy loop below runs one index over both this report's tables and the shared storey values,
// so the two row counts have to stay equal.
static_assert(RiskStoreyRows == engineering::risk::StoreyValueRows);

}  // namespace

// Collects everything in a local StoreyValues first and copies it to the report state at the end,
// so a repeated call overwrites drifts and stresses instead of adding to them. Column 0 of
// StoreyAreaTable is read here but not set, so it must be filled before the call.
void ComputeRiskStoreyValues(const RiskyReportInputs& in) {
    RiskyReportState& r = RiskyReport;
    engineering::risk::StoreyValues v;

    // Columns.
    VM& rec = model::WorkBuffers.Vertical[0];
    if (rt::Files.IsOpen(model::ColumnFileNo)) {
        for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c) {
            const model::ColumnEntry& e = Model.ColumnTable[c];
            rt::Get(model::ColumnFileNo, c, rec);
            const std::int32_t s = model::MemberStorey(e.Number, Model.ColumnDivisor);
            // The storey later serves as an array index, so a column outside the table is dropped
            // before any sum sees it.
            if (s < 0 || s >= RiskStoreyRows) continue;
            const double x = rec.Get(VM::PlanX), y = rec.Get(VM::PlanY);
            const std::int32_t top = rec.Get(VM::DiaphragmRow), bottom = rec.Get(VM::SecondDiaphragmRow);
            std::array<double, 4> motion{};
            // Cases 9 and 10 are the X earthquakes and 11 and 12 the Y ones, stored at motion[0]
            // to motion[3]. Each value is the relative movement of the column's top and bottom at
            // its own plan point: 1.8 above and 1.1 below give 0.7.
            for (int k = 9; k <= 12; ++k)
                motion[static_cast<std::size_t>(k - 9)] =
                    k <= 10 ? std::fabs(JointDisplacementX(x, y, top, k) - JointDisplacementX(x, y, bottom, k))
                            : std::fabs(JointDisplacementY(x, y, top, k) - JointDisplacementY(x, y, bottom, k));
            // The drift is taken before the material test, so a column of steel class 6 or 8 still
            // counts for the storey drift while it stays out of the stress and strength sums.
            engineering::risk::AddColumnDrift(v, s, rec.Get(VM::Height), motion, in.Rx, in.Ry);
            common::SetElementMaterial(e.MaterialNumber);
            const std::int32_t steel = common::Materials.CurrentSteelClass;
            if (steel == 6 || steel == 8) continue;
            if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, c, model::WorkBuffers.Rebar[0]);
            // Case 1 is taken whole and case 2 reduced by the live load factor: 80 and 20 with a
            // factor of 0.3 give 86.
            const double n = rec.Get(VM::AxialForce, 1) + in.LiveLoadFactor * rec.Get(VM::AxialForce, 2);
            common::SetElementMaterial(e.MaterialNumber);
            const double fcm = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
            double ac = 0, legsB = 0, legsH = 0, sideB = 0, sideH = 0;
            std::int32_t wall = 0;
            SectionTieLegs(c, model::MemberInStorey(e.Number, Model.ColumnDivisor), ac, legsB, legsH, sideB, sideH, wall);
            engineering::risk::AddStoreyMember(v, s, n, ac, fcm);
        }
    }

    // Wall panels.
    const RiskMemberIndex& x = RiskMembers;
    VM wallRecord;
    model::BeamRecord beamRecord;
    for (std::size_t p = 1; p < x.PanelBeam.size(); ++p) {
        const std::int32_t b = x.PanelBeam[p];
        // PanelBeam is indexed by panel number from 1, and 0 marks a number without a beam.
        if (b == 0) continue;
        rt::Get(model::PanelFileNo, static_cast<long long>(p), wallRecord);
        rt::Get(model::BeamFileNo, b, beamRecord);
        const model::BeamEntry& e = Model.BeamTable[b];
        common::SetElementMaterial(e.MaterialNumber);
        const double n = wallRecord.Get(VM::AxialForce, 1) + in.LiveLoadFactor * wallRecord.Get(VM::AxialForce, 2);
        const double fcm = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
        // The axial force comes from the panel record, but storey, material and section come from
        // the beam that carries the panel.
        engineering::risk::AddStoreyMember(v, model::MemberStorey(e.Number, Model.BeamDivisor), n, PanelSectionArea(b, beamRecord), fcm);
    }

    // Storey shears from the top down.
    const model::SeismicResultsState& seismic = model::SeismicResults;
    for (std::int32_t row = 1; row <= std::min<std::int32_t>(seismic.DiaphragmCount, model::MaxDiaphragmRows); ++row)
        engineering::risk::AddRowForce(v, seismic.DiaphragmStorey[row], seismic.DesignForceX[row], seismic.DesignForceY[row]);
    // Needs the forces of all the diaphragm rows in place, because each storey's shear includes
    // those of the storeys above it.
    engineering::risk::SumStoreyShearsFromTop(v, in.StoreyCount);

    for (std::size_t s = 0; s < static_cast<std::size_t>(RiskStoreyRows); ++s) {
        r.StoreyDriftRatio[s] = v.Drift[s];
        r.StoreyStressTable[s] = {v.Members[s][0], v.Members[s][1], v.Members[s][2], v.Shear[s][0], v.Shear[s][1]};
    }

    // Cantilever areas, at most half the plan area.
    for (std::int32_t s = std::min(in.StoreyCount, RiskStoreyRows - 1); s >= 1; --s) {
        const float a = FreeEdgeSlabArea(s);
        std::array<double, 4>& areas = r.StoreyAreaTable[static_cast<std::size_t>(s)];
        // Writes column 3 alone; columns 1 and 2 hold the wall areas summed by the infill-wall
        // inventory.
        areas[3] = engineering::risk::KeptConsoleArea(areas[0], a, engineering::risk::ViewerConsoleAreaRules);
    }
}

}  // namespace virmon
