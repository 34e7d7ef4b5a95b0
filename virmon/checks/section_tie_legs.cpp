/*
 * Gathers one member's section data from the column table, the tie options, the prepared members
 * and the shared work buffers, has the engineering routine of the same name work out the values,
 * and copies them back. It reads no file, so the member's own records must already be in
 * WorkBuffers.
 */
#include "virmon/checks/section_tie_legs.h"

#include "engineering/design/section_tie_legs.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/columns/tie_requirement.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

}  // namespace

void SectionTieLegs(std::int32_t member, std::int32_t n, double& area, double& legsB, double& legsH, double& sideB,
                    double& sideH, std::int32_t& wallFlag) {
    const model::ColumnEntry& e = model::Model.ColumnTable[member];
    const ColumnTieOptionValues o = ColumnTieOptions();
    engineering::SectionTieInputs in;
    in.Kind = ColumnSectionKindOf(member);
    in.SizeB = e.SizeX;
    in.SizeH = e.SizeY;
    in.TieDiameter = model::WorkBuffers.Rebar[0].Get(VR::TieDiameter);
    in.Cover = o.Cover;
    in.SpacingLimit = o.SpacingLimit;
    in.TieFactor = o.TieFactor;
    in.WallDirection = model::PreparedMembers.Columns[member].WallDirection;
    // Both conditions are needed: a nonzero material number marks an existing member only in a
    // retrofit project.
    in.Existing = e.MaterialNumber != 0 && model::RetrofitProject(model::Model) != 0;
    if (in.Kind == 3) {
        // Polygon entries are numbered after the first ColumnCount members: with ColumnCount 20,
        // member 23 is entry 3.
        const std::int32_t entry = member - model::Model.ColumnCount;
        using Polygons = decltype(model::Model.PolygonColumnTable);
        in.OutlineTag = Polygons::InRange(entry) ? model::Model.PolygonColumnTable[entry].OutlineTag : 0;
        in.Angle = n >= 1 && n <= 10001 ? model::Model.NodeTable[n].Angle : 0;
        in.LeastHalfWidth = model::WorkBuffers.Vertical[0].Get(VM::PolygonWidthX);
    }
    // Seeded with the caller's values, so what the engineering routine leaves alone comes back
    // unchanged; the wall flag starts at 0 instead.
    engineering::SectionTieValues v{area, legsB, legsH, sideB, sideH, 0};
    engineering::SectionTieLegs(in, v);
    area = v.Area;
    legsB = v.LegsB;
    legsH = v.LegsH;
    sideB = v.SideB;
    sideH = v.SideH;
    wallFlag = v.WallFlag;
}

}  // namespace virmon
