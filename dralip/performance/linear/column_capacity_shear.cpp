#include "dralip/performance/linear/column_capacity_shear.h"

#include <cmath>

#include "dralip/performance/linear/capacity_tables.h"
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

struct EndMoments {
    double M = 0, Second = 0;
};

EndMoments AtJoint(const VM& column, std::int32_t c, std::int32_t joint, bool top, double mr) {
    const double sumC = JointColumnCapacitySum(c, joint), sumB = JointBeamCapacitySum(c + 4, joint);
    const std::int32_t link = column.Get(top ? VM::MemberAbove : VM::MemberBelow);
    double other = 0;
    if (link > 0) {
        VM neighbour;
        rt::Get(model::ColumnFileNo, link, neighbour);
        other = CaseMoment(neighbour, c, !top);
    }
    const double own = std::fabs(CaseMoment(column, c, top));
    double s = own + std::fabs(other);
    if (s == 0) s = 1;
    EndMoments e;
    e.Second = own * JointBeamCapacitySum(c, joint) / s;
    e.M = mr;
    if (!(sumC < 1.2 * sumB)) {
        e.M = own * sumB / s;
        if (e.M > mr) e.M = mr;
    }
    return e;
}

}  // namespace

ColumnCapacityShear ColumnShearDemandRatio(const VM& column, std::int32_t earthquakeCase, double mr, double ln,
                                           double h) {
    const EndMoments e1 = AtJoint(column, earthquakeCase, column.Get(VM::TopJoint), true, mr);
    EndMoments e2{mr, mr};
    const std::int32_t j2 = column.Get(VM::BottomJoint);
    if (j2 > 0) e2 = AtJoint(column, earthquakeCase, j2, false, mr);
    ColumnCapacityShear out;
    out.Ve = ln != 0 ? (e1.M + e2.M) / ln : 0.0;
    out.Second = h != 0 ? (e1.Second + e2.Second) / h : 0.0;
    return out;
}

}  // namespace dralip::linear
