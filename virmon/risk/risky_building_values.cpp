// The storey values of the storey shear check of the risky-building report:
// the largest drift ratios of each storey, the sums of the axial stresses and
// concrete strengths of its reinforced-concrete members, the storey shears
// from the top down, and the deducted cantilever areas.

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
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

void AddMember(std::int32_t s, double n, double ac, double fcm) {
    if (s < 0 || s >= RiskStoreyRows || !(ac > 0)) return;  // no section: no stress to average
    std::array<double, 5>& t = RiskyReport.StoreyStressTable[static_cast<std::size_t>(s)];
    t[1] += n * 1000 / ac;
    t[0] += 1;
    t[2] += fcm;
}

}  // namespace

void ComputeRiskStoreyValues(const RiskyReportInputs& in) {
    RiskyReportState& r = RiskyReport;
    for (auto& d : r.StoreyDriftRatio) d = {};
    for (auto& t : r.StoreyStressTable) t = {};

    // Columns.
    VM& rec = model::WorkBuffers.Vertical[0];
    if (rt::Files.IsOpen(model::ColumnFileNo)) {
        for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c) {
            const model::ColumnEntry& e = Model.ColumnTable[c];
            rt::Get(model::ColumnFileNo, c, rec);
            const std::int32_t s = model::MemberStorey(e.Number, Model.ColumnDivisor);
            if (s < 0 || s >= RiskStoreyRows) continue;
            const double h = rec.Get(VM::Height);
            const double x = rec.Get(VM::PlanX), y = rec.Get(VM::PlanY);
            const std::int32_t top = rec.Get(VM::DiaphragmRow), bottom = rec.Get(VM::SecondDiaphragmRow);
            std::array<double, 2>& d = r.StoreyDriftRatio[static_cast<std::size_t>(s)];
            if (h > 0) {  // a member without height has no drift ratio
                for (int k = 9; k <= 12; ++k) {
                    const bool alongX = k <= 10;
                    const double delta = alongX
                                             ? std::fabs(JointDisplacementX(x, y, top, k) - JointDisplacementX(x, y, bottom, k)) * in.Rx
                                             : std::fabs(JointDisplacementY(x, y, top, k) - JointDisplacementY(x, y, bottom, k)) * in.Ry;
                    double& largest = d[alongX ? 0 : 1];
                    largest = std::max(largest, delta / h);
                }
            }
            common::SetElementMaterial(e.MaterialNumber);
            const std::int32_t steel = common::Materials.CurrentSteelClass;
            if (steel == 6 || steel == 8) continue;
            if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, c, model::WorkBuffers.Rebar[0]);
            const double n = rec.Get(VM::AxialForce, 1) + in.LiveLoadFactor * rec.Get(VM::AxialForce, 2);
            common::SetElementMaterial(e.MaterialNumber);
            const double fcm = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
            double ac = 0, legsB = 0, legsH = 0, sideB = 0, sideH = 0;
            std::int32_t wall = 0;
            SectionTieLegs(c, model::MemberInStorey(e.Number, Model.ColumnDivisor), ac, legsB, legsH, sideB, sideH, wall);
            AddMember(s, n, ac, fcm);
        }
    }

    // Wall panels.
    const RiskMemberIndex& x = RiskMembers;
    VM wallRecord;
    model::BeamRecord beamRecord;
    for (std::size_t p = 1; p < x.PanelBeam.size(); ++p) {
        const std::int32_t b = x.PanelBeam[p];
        if (b == 0) continue;
        rt::Get(model::PanelFileNo, static_cast<long long>(p), wallRecord);
        rt::Get(model::BeamFileNo, b, beamRecord);
        const model::BeamEntry& e = Model.BeamTable[b];
        common::SetElementMaterial(e.MaterialNumber);
        const double n = wallRecord.Get(VM::AxialForce, 1) + in.LiveLoadFactor * wallRecord.Get(VM::AxialForce, 2);
        const double fcm = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
        AddMember(model::MemberStorey(e.Number, Model.BeamDivisor), n, PanelSectionArea(b, beamRecord), fcm);
    }

    // Storey shears from the top down.
    const model::SeismicResultsState& seismic = model::SeismicResults;
    for (std::int32_t row = 1; row <= std::min<std::int32_t>(seismic.DiaphragmCount, model::MaxDiaphragmRows); ++row) {
        const std::int32_t s = seismic.DiaphragmStorey[row];
        if (s < 0 || s >= RiskStoreyRows) continue;
        r.StoreyStressTable[static_cast<std::size_t>(s)][3] += seismic.DesignForceX[row];
        r.StoreyStressTable[static_cast<std::size_t>(s)][4] += seismic.DesignForceY[row];
    }
    for (std::int32_t s = std::min(in.StoreyCount, RiskStoreyRows - 1) - 1; s >= 1; --s) {
        r.StoreyStressTable[static_cast<std::size_t>(s)][3] += r.StoreyStressTable[static_cast<std::size_t>(s) + 1][3];
        r.StoreyStressTable[static_cast<std::size_t>(s)][4] += r.StoreyStressTable[static_cast<std::size_t>(s) + 1][4];
    }

    // Cantilever areas, at most half the plan area.
    for (std::int32_t s = std::min(in.StoreyCount, RiskStoreyRows - 1); s >= 1; --s) {
        const float a = FreeEdgeSlabArea(s);
        std::array<double, 4>& areas = r.StoreyAreaTable[static_cast<std::size_t>(s)];
        if (static_cast<float>(areas[0] / 2) > a) areas[3] = a;
    }
}

}  // namespace virmon
