/*
 * Returns a member's capacities for one basis from the cache, or has the caller's routine work
 * them out, adds the section's extents from the shared work polygon and keeps the result.
 */
#include "engineering/joints/joint_capacity_kept.h"

#include "common/geometry/work_polygon.h"

namespace engineering {

KeptJointCapacity KeptOrWorkedJointCapacity(JointCapacityCache& kept, std::int32_t m, std::int32_t basis,
                                            const std::function<void(KeptJointCapacity&)>& work) {
    if (const KeptJointCapacity* k = kept.Find(m, basis)) return *k;
    KeptJointCapacity k;
    work(k);
    // Read only after work has run, since it leaves the section here; extents it wrote into k
    // itself are overwritten.
    const common::WorkPolygonState& wp = common::WorkPolygon;
    k.ExtentX = wp.PolygonMaxX - wp.PolygonMinX;
    k.ExtentY = wp.PolygonMaxY - wp.PolygonMinY;
    kept.Keep(m, basis, k);
    return k;
}

void SpreadJointCapacity(const KeptJointCapacity& k, double (&cap)[4], double& ratioX, double& ratioY, double& extentX,
                         double& extentY) {
    for (int i = 0; i < 4; ++i) cap[i] = k.Values[i];
    ratioX = k.RatioX;
    ratioY = k.RatioY;
    extentX = k.ExtentX;
    extentY = k.ExtentY;
}

}  // namespace engineering
