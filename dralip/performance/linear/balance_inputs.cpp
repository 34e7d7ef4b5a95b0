/*
 * Gathers everything the joint balancing reads into one BalanceInputs, so that later steps need no
 * record files. Columns come first, then beams, then walls, because a wall takes its panel from
 * the beam records already in memory. The highest joint number is tracked along the way, and the
 * grouping of columns closes the pass. The record files must be open and the beam chain ends set
 * before the call.
 */
#include "dralip/performance/linear/balance_inputs.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "engineering/capacity/balance_members.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace dralip::linear {

namespace {

using V = model::VerticalMemberRecord;
using B = model::BeamRecord;
using CAP = model::ColumnCapacityRecord;

// An index outside the table gives material 0 instead of a read beyond it.
std::int32_t MaterialOfColumn(std::int32_t c) {
    return model::Model.ColumnTable.InRange(c) ? model::Model.ColumnTable[c].MaterialNumber : 0;
}
std::int32_t MaterialOfBeam(std::int32_t b) {
    return model::Model.BeamTable.InRange(b) ? model::Model.BeamTable[b].MaterialNumber : 0;
}

// Keeps the count at the highest joint number met, within 0 to MaxJoints: after 40, joint 55 makes
// it 55, and joint 12 then leaves it at 55.
void Raise(BalanceInputs& in, std::int32_t joint) {
    in.JointCount = std::clamp<std::int32_t>(std::max(in.JointCount, joint), 0, MaxJoints);
}

}  // namespace

BalanceInputs ReadBalanceInputs(bool analysisForces) {
    const model::ProjectModel& m = model::Model;
    BalanceInputs in;
    in.StoreyCount = m.StoreyCount;
    in.PositionCount = m.NodeCount;
    in.PerformanceResults = m.Nonlinear == 1;
    in.AnalysisForces = analysisForces;
    const double n = model::StrengtheningDesign(m) == 1 ? m.PackedFactor1 : 1.0;
    const std::int32_t columns = m.ColumnTotal;
    // The curves of this computation's ".CAP", open since its records were written.
    const bool curves = rt::Files.IsOpen(model::ColumnCapacityFileNo);

    std::vector<V> records(static_cast<std::size_t>(columns) + 1);
    // All records are loaded before any column is worked out, since a polygon column needs its
    // companion's record, which may have a higher index.
    for (std::int32_t c = 1; c <= columns; ++c) rt::Get(model::ColumnFileNo, c, records[static_cast<std::size_t>(c)]);
    in.Columns.assign(records.size(), {});
    for (std::int32_t c = 1; c <= columns; ++c) {
        const V& r = records[static_cast<std::size_t>(c)];
        BalanceColumn& col = in.Columns[static_cast<std::size_t>(c)];
        const std::int32_t number = m.ColumnTable.InRange(c) ? m.ColumnTable[c].Number : 0;
        col.MemberNumber = number;
        col.Storey = model::MemberStorey(number, m.ColumnDivisor);
        col.Position = model::MemberInStorey(number, m.ColumnDivisor);
        // Columns past ColumnCount are polygons by their index alone; the others take the kind of
        // the node at their plan position, or 0 when there is none.
        const std::int32_t kind = c > m.ColumnCount ? 3 : (m.NodeTable.InRange(col.Position) ? m.NodeTable[col.Position].Kind : 0);
        col.Polygon = kind == 3;
        col.Above = r.Get(V::MemberAbove);
        col.Companion = r.Get(V::LinkedMember);
        // Links outside the column range become 0, the unused slot, so they can serve as indices
        // later.
        if (col.Companion < 0 || col.Companion > columns) col.Companion = 0;
        if (col.Above < 0 || col.Above > columns) col.Above = 0;
        // Degrees to radians, for kind 1 only: 90 / 57.29578 is about 1.5708.
        const double angle = kind == 1 && m.NodeTable.InRange(col.Position) ? m.NodeTable[col.Position].Angle / 57.29578 : 0.0;
        const V* linked = col.Polygon && col.Companion > 0 ? &records[static_cast<std::size_t>(col.Companion)] : nullptr;
        engineering::ReadBalanceColumn(r, linked, angle, n, col);
        Raise(in, col.TopJoint);
        Raise(in, col.BottomJoint);
        Raise(in, col.OwnTopJoint);
        Raise(in, col.OwnBottomJoint);
        CAP curve;
        if (curves) rt::Get(model::ColumnCapacityFileNo, c, curve);
        for (int d = 0; d < 2; ++d)
            for (int p = 0; p < 10; ++p) {
                // Ten points per direction: d = 0 reads curve points 10 to 19, d = 1 points 20 to
                // 29.
                col.CurveAxial[static_cast<std::size_t>(d)][static_cast<std::size_t>(p)] = curve.Get(CAP::CurveAxialForce(10 * (d + 1) + p));
                col.CurveMoment[static_cast<std::size_t>(d)][static_cast<std::size_t>(p)] = curve.Get(CAP::CurveMoment(10 * (d + 1) + p));
            }
    }

    const std::int32_t beams = m.BeamTotal;
    std::vector<B> beamRecords(static_cast<std::size_t>(beams) + 1);
    for (std::int32_t b = 1; b <= beams; ++b) rt::Get(model::BeamFileNo, b, beamRecords[static_cast<std::size_t>(b)]);
    in.Beams.assign(beamRecords.size(), {});
    const auto& rows = LinearCapacity.BeamCapacityTable;
    for (std::int32_t b = 1; b <= beams; ++b) {
        const B& head = beamRecords[static_cast<std::size_t>(b)];
        std::int32_t e = static_cast<std::size_t>(b) < rows.size() ? rows[static_cast<std::size_t>(b)].ChainEnd : b;
        // The chain end can lie neither before its head nor past the last beam: for b = 7, an end
        // of 0 becomes 7.
        e = std::clamp(e, b, beams);
        const BalanceBeam& beam = in.Beams[static_cast<std::size_t>(b)] =
            engineering::BalanceBeamOf(head, beamRecords[static_cast<std::size_t>(e)], columns);
        Raise(in, beam.JointI);
        Raise(in, beam.JointJ);
    }

    const std::int32_t walls = model::ResultFiles.PanelRecordCount;
    in.Walls.assign(static_cast<std::size_t>(std::max(walls, 0)) + 1, {});
    for (std::int32_t w = 1; w <= walls; ++w) {
        V r;
        rt::Get(model::PanelFileNo, w, r);
        const std::int32_t panel = r.Get(V::PanelLink);
        // A link that names no beam yields an empty panel record.
        const B& p = panel >= 1 && panel <= beams ? beamRecords[static_cast<std::size_t>(panel)] : B{};
        const BalanceWall& wall = in.Walls[static_cast<std::size_t>(w)] =
            engineering::BalanceWallOf(r, p, MaterialOfBeam(panel), MaterialOfColumn);
        for (std::int32_t j : {wall.JointI, wall.JointJ, wall.WallTop, wall.WallBottom, wall.Further1, wall.Further2}) Raise(in, j);
    }

    in.StoreyRows = engineering::StoreyRowsOf(model::SeismicResults);
    // Must come after the column loop, because it sorts by the storey and position set there.
    GroupColumns(in);
    return in;
}

}  // namespace dralip::linear
