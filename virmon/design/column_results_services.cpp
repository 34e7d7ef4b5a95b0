/*
 * Reads companion and top-end moments straight from stored records; the companion one comes from
 * MemberBars, which must already hold the member's rebar record.
 */
#include "virmon/design/column_results_services.h"

#include "virmon/design/member_bars.h"

namespace virmon {

void RigidZoneMoments(std::int32_t designCase, double& moment, std::string& text, double, std::int32_t) {
    using R = model::VerticalRebarRecord;
    text.clear();
    // Case 4 reads slot 2 about y; a number outside 1 to 6 falls through to slot 3, y.
    const int slot = designCase == 1 || designCase == 3 ? 1 : designCase == 2 || designCase == 4 ? 2 : 3;
    const bool x = designCase == 1 || designCase == 2 || designCase == 5;
    moment = MemberBars.Rebar.Get(x ? R::CaseMinorMomentX(slot) : R::CaseMinorMomentY(slot));
}

double RigidZoneMomentX(const model::VerticalMemberRecord& rec, int k) {
    return rec.Get(model::VerticalMemberRecord::TopMomentX, k);
}

double RigidZoneMomentY(const model::VerticalMemberRecord& rec, int k) {
    return rec.Get(model::VerticalMemberRecord::TopMomentY, k);
}

}  // namespace virmon
