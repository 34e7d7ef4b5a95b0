// Design forces of a column: the least-axial seismic pairs and the
// envelope over the user load combinations, written into its ".SMX" record.

#include <cmath>

#include "common/helpers/materials_state.h"
#include "engineering/design/column_seismic_pair.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"

namespace virmon {

ColumnRunOptions ColumnRun;
ColumnRunState ColumnRunWork;

namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;

const engineering::SeismicCaseSettings& SeismicSettings() { return ColumnRun.Seismic; }

}  // namespace

std::int32_t ColumnStoreyDivisor() {
    const std::int32_t d = model::Model.ColumnDivisor;
    return d > 0 ? d : 1000;
}

engineering::ColumnCaseForces ColumnCaseForcesOf(const model::VerticalMemberRecord& rec) {
    return engineering::ColumnCaseForcesFromRecord(rec);
}

void SectionCapacityXY(std::int32_t& status1, std::int32_t& status2, double& N1, double& M1, double& N2,
                       double& M2) {
    const engineering::ColumnCaseForces f = ColumnCaseForcesOf(MemberBars.Column);
    const engineering::SeismicCaseSettings s = SeismicSettings();
    const engineering::GoverningPair x = engineering::GoverningSeismicCase(1, f, s);
    const engineering::GoverningPair y = engineering::GoverningSeismicCase(2, f, s);
    status1 = x.Code;
    status2 = y.Code;
    N1 = x.N;
    M1 = x.M;
    N2 = y.N;
    M2 = y.M;
}

void RecomputeColumnDesignForces(std::int32_t column) {
    using Columns = decltype(model::Model.ColumnTable);
    if (!Columns::InRange(column) || !rt::Files.IsOpen(model::ColumnFileNo) ||
        !rt::Files.IsOpen(model::VerticalRebarFileNo))
        return;
    C& col = MemberBars.Column;
    R& rec = MemberBars.Rebar;
    rt::Get(model::ColumnFileNo, column, col);
    rt::Get(model::VerticalRebarFileNo, column, rec);
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    const std::int32_t storey = e.Number / ColumnStoreyDivisor();

    // Rectangular sections; polygon outlines wait for the section geometry.
    const double b = e.SizeX / 100.0, h = e.SizeY / 100.0;
    const engineering::SectionModuli sm = engineering::RectangleModuli(b, h);
    const engineering::ColumnCaseForces f = ColumnCaseForcesOf(col);

    engineering::EnvelopeSettings s = ColumnRun.Envelope;
    s.LinkedWall = col.Get(C::PanelLink) > 0;
    s.OrthogonalAddOns = false;
    engineering::WallHeightRule wall;
    if (ColumnRun.CriticalHeightRuleOption > 0 && rt::Files.IsOpen(model::WallCriticalHeightFileNo)) {
        const std::int32_t position = e.Number - storey * ColumnStoreyDivisor();
        model::WallCriticalHeightRecord hcr;
        if (position >= 1 && position * 16LL <= rt::LOF(model::WallCriticalHeightFileNo)) {
            rt::Get(model::WallCriticalHeightFileNo, position, hcr);
            using H = model::WallCriticalHeightRecord;
            wall.Active = true;
            wall.WallHeight = hcr.Get(H::ZeroMomentHeight);
            wall.CriticalHeight = hcr.Get(H::CriticalHeight);
            wall.BaseMomentX = hcr.Get(H::BaseMomentX);
            wall.BaseMomentY = hcr.Get(H::BaseMomentY);
            const double base = model::Model.StoreyTable[0].Level;
            const std::int32_t bottom = col.Get(C::BottomStorey);
            const double top = storey >= 0 && storey <= 99 ? model::Model.StoreyTable[storey].Level : 0;
            const double low = bottom > 0 && bottom <= 99 ? model::Model.StoreyTable[bottom].Level
                               : storey >= 1 && storey <= 99 ? model::Model.StoreyTable[storey - 1].Level
                                                              : base;
            wall.TopX = wall.TopY = top - base;
            wall.BottomX = wall.BottomY = low - base;
        }
    }
    const engineering::SeismicCaseSettings ss = SeismicSettings();
    const engineering::GoverningPair lx = engineering::GoverningSeismicCase(1, f, ss);
    const engineering::GoverningPair ly = engineering::GoverningSeismicCase(2, f, ss);
    engineering::DesignForceBlock block =
        engineering::ColumnDesignEnvelope(f, s, sm.Area, sm.W1, sm.W2, wall, lx, ly);
    ColumnRunWork.SectionArea = static_cast<double>(e.SizeX) * e.SizeY;
    engineering::ApplyMinimumEccentricity(block, col.Get(C::TopMomentX, 1), col.Get(C::TopMomentY, 1), b, h,
                                          ColumnRun.ConcreteTensionRuleOption != 0);

    for (int k = 1; k <= 6; ++k) rec.Set(R::DesignCombinationCode(k), block.Codes[static_cast<std::size_t>(k - 1)]);
    auto put = [&](model::R32 field, double v) { rec.Set(field, static_cast<float>(v)); };
    put(R::CaseAxialForceX(1), block.GravityAxialForce);
    put(R::CaseAxialForceX(2), block.SeismicAxialForceX);
    put(R::CaseAxialForceX(3), block.LeastAxialForceX);
    put(R::CaseMajorMomentX(1), block.GravityMomentX);
    put(R::CaseMajorMomentX(2), block.SeismicMomentX);
    put(R::CaseMajorMomentX(3), block.LeastAxialMomentX);
    put(R::CaseAxialForceY(1), block.GravityAxialForce);
    put(R::CaseAxialForceY(2), block.SeismicAxialForceY);
    put(R::CaseAxialForceY(3), block.LeastAxialForceY);
    put(R::CaseMajorMomentY(1), block.GravityMomentY);
    put(R::CaseMajorMomentY(2), block.SeismicMomentY);
    put(R::CaseMajorMomentY(3), block.LeastAxialMomentY);
    // The face moments of the six design combinations.
    const int slotX[3] = {1, 2, 5}, slotY[3] = {3, 4, 6};
    for (int k = 1; k <= 3; ++k) {
        double m = 0;
        std::string text;
        RigidZoneMoments(col, rec, slotX[k - 1], m, text, e.BehaviourFactor, 0);
        put(R::CaseMinorMomentX(k), m);
        RigidZoneMoments(col, rec, slotY[k - 1], m, text, e.BehaviourFactor, 0);
        put(R::CaseMinorMomentY(k), m);
    }
    rt::Put(model::VerticalRebarFileNo, column, rec);
}

}  // namespace virmon
