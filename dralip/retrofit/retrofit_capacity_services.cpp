/*
 * Resets both capacity tables to their defaults before passing the column on to ReachStandIn, so
 * no values of an earlier column survive in them.
 */
#include "dralip/retrofit/retrofit_capacity_services.h"

#include "common/helpers/stand_ins.h"

namespace dralip::retrofit {

void StrongColumnRatioExisting(std::int32_t column, ColumnCapacityTable& x, ColumnCapacityTable& y, double& polygonArea) {
    x = ColumnCapacityTable{};
    y = ColumnCapacityTable{};
    (void)polygonArea;  // the caller's outline area stands
    common::ReachStandIn(common::StandIn::StrongColumnRatioExisting, column);
}

}  // namespace dralip::retrofit
