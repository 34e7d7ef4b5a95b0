/*
 * Turns member records into the plain values the capacity balancing works with, and groups columns
 * into column lines. The readers copy joints, forces and moments out of beam, column and wall
 * panel records, combining load cases on the way. GatherColumnLine then finds the base column of a
 * plan position and notes in owner which line took it; WalkColumnLine climbs from that base
 * through each column's Above link. Both rely on the columns' Storey, Above and Companion, which
 * ReadBalanceColumn does not fill.
 */
#include "engineering/capacity/balance_members.h"

#include <algorithm>
#include <cmath>

namespace engineering {

BalanceBeam BalanceBeamOf(const model::BeamRecord& head, const model::BeamRecord& chainEnd, std::int32_t columns) {
    using B = model::BeamRecord;
    // A number outside 0..columns becomes 0, none: with 40 columns, 41 and -1 both give 0.
    const auto column = [columns](std::int32_t c) { return c < 0 || c > columns ? 0 : c; };
    return {head.Get(B::PanelRecord), column(head.Get(B::StartColumn)), head.Get(B::StartNode), column(chainEnd.Get(B::EndColumn)),
            chainEnd.Get(B::EndNode)};
}

void ReadBalanceColumn(const model::VerticalMemberRecord& record, const model::VerticalMemberRecord* linked, double angle,
                       double liveShare, BalanceColumn& col) {
    using V = model::VerticalMemberRecord;
    // The column's own record gives its storey row, height, gravity values and earthquake moments;
    // source gives the joints, signs, axial forces and shears. Without a linked record the two are
    // the same.
    const V& source = linked ? *linked : record;
    col.OwnTopJoint = record.Get(V::TopJoint);
    col.OwnBottomJoint = record.Get(V::BottomJoint);
    col.TopJoint = source.Get(V::TopJoint);
    col.BottomJoint = source.Get(V::BottomJoint);
    col.StoreyRow = record.Get(V::DiaphragmRow);
    col.Height = record.Get(V::Height);
    col.CosAngle = std::fabs(std::cos(angle));
    col.SinAngle = std::fabs(std::sin(angle));
    // Load case 1 plus the live share of case 2: 10 and 4 at a share of 0.3 give 11.2.
    const auto gravity = [&](rt::LoadCaseField f) { return record.Get(f, 1) + liveShare * record.Get(f, 2); };
    col.GravityAxial = gravity(V::AxialForce);
    const double m1x = gravity(V::TopMomentX), m2x = gravity(V::BottomMomentX);
    const double m1y = gravity(V::TopMomentY), m2y = gravity(V::BottomMomentY);
    // The cosine and sine are absolute, so the two moments add with their own signs whatever
    // quadrant the angle lies in. At 90 degrees TopX takes practically all of m1y and TopY all of
    // m1x.
    col.TopX = m1x * col.CosAngle + m1y * col.SinAngle;
    col.BottomX = m2x * col.CosAngle + m2y * col.SinAngle;
    col.TopY = m1x * col.SinAngle + m1y * col.CosAngle;
    col.BottomY = m2x * col.SinAngle + m2y * col.CosAngle;
    // The X earthquake (load case 9) with the X moments and shears, the Y
    // earthquake (11) with the Y set.
    col.EqTopX = record.Get(V::TopMomentX, 9);
    col.EqBottomX = record.Get(V::BottomMomentX, 9);
    col.EqTopY = record.Get(V::TopMomentY, 11);
    col.EqBottomY = record.Get(V::BottomMomentY, 11);
    col.SignTopX = source.Get(V::TopMomentX, 9);
    col.SignBottomX = source.Get(V::BottomMomentX, 9);
    col.SignTopY = source.Get(V::TopMomentY, 11);
    col.SignBottomY = source.Get(V::BottomMomentY, 11);
    // Index k stands for load case 8 + k, so 1..4 are cases 9..12; the shears below follow the
    // same numbering, X for the first two and Y for the last two.
    for (int k = 1; k <= 4; ++k) col.EqAxial[static_cast<std::size_t>(k)] = source.Get(V::AxialForce, 8 + k);
    col.EqShear[1] = source.Get(V::ShearX, 9);
    col.EqShear[2] = source.Get(V::ShearX, 10);
    col.EqShear[3] = source.Get(V::ShearY, 11);
    col.EqShear[4] = source.Get(V::ShearY, 12);
}

ColumnLineColumns GatherColumnLine(const BalanceMembers& m, std::int32_t p, std::span<const std::int32_t> columns,
                                   std::vector<std::int32_t>& owner) {
    ColumnLineColumns line;
    const auto taken = [&](std::int32_t q) -> std::int32_t* {
        return q >= 0 && static_cast<std::size_t>(q) < owner.size() ? &owner[static_cast<std::size_t>(q)] : nullptr;
    };
    std::int32_t* own = taken(p);
    // A position outside owner, or one another line holds, gives an empty line with Base 0. A
    // position already held by p itself may be gathered again.
    if (!own || (*own != 0 && *own != p)) return line;
    for (const std::int32_t c : columns) {
        const BalanceColumn& col = m.Columns.at(static_cast<std::size_t>(c));
        *own = p;
        if (col.Companion >= 1)
            if (std::int32_t* q = taken(m.Columns.at(static_cast<std::size_t>(col.Companion)).Position)) *q = p;
        // The strict comparison keeps the first column of the lowest storey: storeys 3, 1, 1 give
        // the second column as base, Lowest 1 and Highest 3.
        if (line.Base == 0 || col.Storey < line.Lowest) {
            line.Base = c;
            line.Lowest = col.Storey;
        }
        line.Highest = std::max(line.Highest, col.Storey);
    }
    return line;
}

void WalkColumnLine(const BalanceMembers& m, std::int32_t base, std::vector<LineStorey>& storeys, std::vector<LineJoints>& joints) {
    storeys.clear();
    joints.clear();
    // Entry 0 of Columns is no column, so the valid numbers are 1..size - 1 and a base of 0 leaves
    // both lists empty.
    const std::size_t columns = m.Columns.empty() ? 0 : m.Columns.size() - 1;
    const auto member = [&](std::int32_t c) { return c >= 1 && static_cast<std::size_t>(c) <= columns; };
    for (std::int32_t c = base; member(c) && storeys.size() < columns;) {
        const BalanceColumn& col = m.Columns[static_cast<std::size_t>(c)];
        storeys.push_back({col.Storey, col.StoreyRow});
        // A joint of -1 marks a column without a companion. Both lists grow together, so the same
        // index means the same column.
        joints.push_back({col.TopJoint, member(col.Companion) ? m.Columns[static_cast<std::size_t>(col.Companion)].TopJoint : -1});
        c = col.Above;
    }
}

BalanceWall BalanceWallOf(const model::VerticalMemberRecord& panel, const model::BeamRecord& beam, std::int32_t beamMaterial,
                          const std::function<std::int32_t(std::int32_t column)>& columnMaterial) {
    using B = model::BeamRecord;
    using V = model::VerticalMemberRecord;
    BalanceWall wall;
    wall.JointI = beam.Get(B::StartNode);
    wall.JointJ = beam.Get(B::EndNode);
    wall.WallTop = panel.Get(V::TopJoint);
    wall.WallBottom = panel.Get(V::BottomJoint);
    // Rounded, not cut: a stored 11.9999 gives joint 12, where a cast would give 11.
    wall.Further1 = static_cast<std::int32_t>(std::lround(panel.Get(V::WallFirstJoint)));
    wall.Further2 = static_cast<std::int32_t>(std::lround(panel.Get(V::WallSecondJoint)));
    // The column numbers are passed on as recorded, without the range limit of BalanceBeamOf, so
    // columnMaterial has to cope with 0 and with numbers beyond the columns.
    wall.SameMaterialI = columnMaterial(beam.Get(B::StartColumn)) == beamMaterial;
    wall.SameMaterialJ = columnMaterial(beam.Get(B::EndColumn)) == beamMaterial;
    return wall;
}

}  // namespace engineering
