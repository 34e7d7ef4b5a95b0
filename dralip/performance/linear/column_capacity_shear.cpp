/*
 * Works out a column's two capacity shears for one earthquake case from the joints at its ends.
 * ColumnShearDemandRatio has AtJoint gather the capacity sums and earthquake moments at the top
 * joint and, where there is one, at the bottom joint. ColumnEndBeamShares turns these into end
 * moments, which are then divided by the clear and the full height. Neighbouring columns are read
 * from the column file during the call.
 */
#include "dralip/performance/linear/column_capacity_shear.h"

#include <cmath>

#include "dralip/performance/linear/capacity_tables.h"
#include "engineering/capacity/column_end_beam_share.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::linear {

namespace {

using VM = model::VerticalMemberRecord;

// The end-1 (top) or end-2 (bottom) moment of the case's earthquake: load
// case 9 with the X moments, 11 with the Y moments.
double CaseMoment(const VM& r, std::int32_t earthquakeCase, bool top) {
    if (earthquakeCase <= 2) return r.Get(top ? VM::TopMomentX : VM::BottomMomentX, 9);
    return r.Get(top ? VM::TopMomentY : VM::BottomMomentY, 11);
}

engineering::ColumnJointShare AtJoint(const VM& column, std::int32_t c, std::int32_t joint, bool top) {
    engineering::ColumnJointShare j;
    j.ColumnSum = JointColumnCapacitySum(c, joint);
    j.BeamSum = JointBeamCapacitySum(c, joint);
    // The second set of beam sums follows the four cases: case 3 reads it at 7.
    j.BeamEndSum = JointBeamCapacitySum(c + 4, joint);
    const std::int32_t link = column.Get(top ? VM::MemberAbove : VM::MemberBelow);
    if (link > 0) {
        VM neighbour;
        rt::Get(model::ColumnFileNo, link, neighbour);
        // The neighbour meets this joint with its opposite end: the column above brings its bottom
        // moment, hence !top.
        j.Beyond = CaseMoment(neighbour, c, !top);
    }
    j.Own = CaseMoment(column, c, top);
    return j;
}

}  // namespace

ColumnCapacityShear ColumnShearDemandRatio(const VM& column, std::int32_t earthquakeCase, double mr, double ln,
                                           double h) {
    const engineering::ColumnJointShare first = AtJoint(column, earthquakeCase, column.Get(VM::TopJoint), true);
    const std::int32_t j2 = column.Get(VM::BottomJoint);
    engineering::ColumnJointShare second;
    if (j2 > 0) second = AtJoint(column, earthquakeCase, j2, false);
    const engineering::ColumnEndShares e = engineering::ColumnEndBeamShares(first, j2 > 0 ? &second : nullptr, mr);
    ColumnCapacityShear out;
    out.Ve = ln != 0 ? e.Ends / ln : 0.0;
    out.Second = h != 0 ? e.Shared / h : 0.0;
    return out;
}

}  // namespace dralip::linear
