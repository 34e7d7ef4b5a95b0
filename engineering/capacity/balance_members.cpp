#include "engineering/capacity/balance_members.h"

#include <cmath>

namespace engineering {

BalanceBeam BalanceBeamOf(const model::BeamRecord& head, const model::BeamRecord& chainEnd, std::int32_t columns) {
    using B = model::BeamRecord;
    const auto column = [columns](std::int32_t c) { return c < 0 || c > columns ? 0 : c; };
    return {head.Get(B::PanelRecord), column(head.Get(B::StartColumn)), head.Get(B::StartNode), column(chainEnd.Get(B::EndColumn)),
            chainEnd.Get(B::EndNode)};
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
    wall.Further1 = static_cast<std::int32_t>(std::lround(panel.Get(V::WallFirstJoint)));
    wall.Further2 = static_cast<std::int32_t>(std::lround(panel.Get(V::WallSecondJoint)));
    wall.SameMaterialI = columnMaterial(beam.Get(B::StartColumn)) == beamMaterial;
    wall.SameMaterialJ = columnMaterial(beam.Get(B::EndColumn)) == beamMaterial;
    return wall;
}

}  // namespace engineering
