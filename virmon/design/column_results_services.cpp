#include "virmon/design/column_results_services.h"

#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/design/member_bars.h"

namespace virmon {

void RigidZoneMoments(std::int32_t designCase, double& moment, std::string& text, double value, std::int32_t mode) {
    RigidZoneMoments(MemberBars.Column, MemberBars.Rebar, designCase, moment, text, static_cast<float>(value), mode);
}

double RigidZoneMomentX(const model::VerticalMemberRecord& rec, int k) {
    return rec.Get(model::VerticalMemberRecord::TopMomentX, k);
}

double RigidZoneMomentY(const model::VerticalMemberRecord& rec, int k) {
    return rec.Get(model::VerticalMemberRecord::TopMomentY, k);
}

}  // namespace virmon
