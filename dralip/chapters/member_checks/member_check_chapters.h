#pragma once
// The member check chapters the dispatchers call by name.

namespace dralip::member_checks {

void RegisterMemberCheckChapters();

}  // namespace dralip::member_checks
