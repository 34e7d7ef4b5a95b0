/*
 * Collects the inputs of the tie leg calculation from the column table, the node table and the two
 * records, and passes them to engineering::SectionTieLegs. The section kind is settled first
 * because only polygons need an outline, an angle and a least half width. Each call also
 * overwrites the global ColumnSectionArea, which therefore belongs to the last column calculated.
 */
#include "dralip/plan/column_shear_section.h"

#include "engineering/design/section_tie_legs.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"

namespace dralip {

double ColumnSectionArea = 0;

std::int32_t ColumnSectionKind(std::int32_t column) {
    const model::ProjectModel& m = model::Model;
    if (column > m.ColumnCount) return 3;
    const model::ColumnEntry& e = m.ColumnTable[column];
    const std::int32_t divisor = m.ColumnDivisor;
    const std::int32_t position = divisor > 0 ? e.Number % divisor : 0;
    // A divisor of 0 or a position outside the node table counts as kind 0, which ends up as
    // rectangular.
    const std::int32_t k = position >= 1 && position <= 10001 ? m.NodeTable[position].Kind : 0;
    return k < 2 ? 1 : k == 2 ? 2 : 3;
}

ColumnShearSectionValues ColumnShearSection(std::int32_t column, std::int32_t position, const model::VerticalMemberRecord& member,
                                            const model::VerticalRebarRecord& rebar, double cover, double spacingLimit,
                                            double tieFactor) {
    using VM = model::VerticalMemberRecord;
    using VR = model::VerticalRebarRecord;
    const model::ProjectModel& m = model::Model;
    const model::ColumnEntry& e = m.ColumnTable[column];
    engineering::SectionTieInputs in;
    in.Kind = ColumnSectionKind(column);
    in.SizeB = e.SizeX;
    in.SizeH = e.SizeY;
    in.TieDiameter = rebar.Get(VR::TieDiameter);
    in.Cover = cover;
    in.SpacingLimit = spacingLimit;
    in.TieFactor = tieFactor;
    in.WallDirection = member.Get(VM::WallDirection);
    // Both conditions are needed: a material number on the column itself and a retrofit project.
    in.Existing = e.MaterialNumber != 0 && model::RetrofitProject(m) != 0;
    if (in.Kind == 3) {
        const std::int32_t entry = column - m.ColumnCount;
        using Polygons = decltype(m.PolygonColumnTable);
        // Polygon entries are counted from the end of the ordinary columns; an entry outside the
        // table gets tag 0.
        in.OutlineTag = Polygons::InRange(entry) ? m.PolygonColumnTable[entry].OutlineTag : 0;
        in.Angle = position >= 1 && position <= 10001 ? m.NodeTable[position].Angle : 0;
        in.LeastHalfWidth = member.Get(VM::PolygonWidthX);
    }
    engineering::SectionTieValues v;
    engineering::SectionTieLegs(in, v);
    // Filled by position, so the order here must stay that of the struct's members.
    ColumnShearSectionValues r{v.Area, v.LegsB, v.LegsH, v.SideB, v.SideH, v.WallFlag};
    ColumnSectionArea = r.Area;
    return r;
}

}  // namespace dralip
