#pragma once
// The slabs and further line members of a storey as the column punching
// check sees them: each member's plan quadrilateral built from the slab
// table, the slab's ".FLO" edge record and the axes (in two forms: the one
// of the look-up of single points and the one of the perimeter marks),
// kept per storey for a print job, and the look-up of the member that holds
// a plan point.

#include <cstdint>
#include <vector>

#include "dralip/chapters/shear_punching/perimeter_slabs.h"

namespace dralip::shear_punching {

// The members of one storey in table order, slabs first.
struct StoreyPunchingMembers {
    std::vector<PerimeterMember> Lookup;  // quadrilaterals of the point look-up
    std::vector<PerimeterMember> Marks;   // quadrilaterals of the perimeter marks
};

// The members of `storey`, built once until ForgetPunchingMembers.
const StoreyPunchingMembers& PunchingMembersOf(std::int32_t storey);
// Drops what was built (a print job starts from the project as it is).
void ForgetPunchingMembers();

// What holds a point: a slab index (Strip false) or the beam-table index of
// a further line member (Strip true); Index 0 none.
struct PointMember {
    std::int32_t Index = 0;
    bool Strip = false;
};
PointMember MemberAtPoint(const std::vector<PerimeterMember>& members, double x, double y);

// The slab of the storey that holds the plan point (x, y) (m), else the
// beam-table index of the further line member that holds it, else 0.
std::int32_t SlabAtPoint(std::int32_t storey, double x, double y);

// The thickness (cm) a found member stands for: a slab's thickness, a
// further line member's own depth.
double PointMemberThickness(const PointMember& m);

// The members of a list whose box, widened by the inside test's 0.2 m,
// reaches within `radius` m of (cx, cy), in their order.
std::vector<PerimeterMember> MembersNear(const std::vector<PerimeterMember>& members, double cx, double cy,
                                         double radius);

}  // namespace dralip::shear_punching
