#pragma once
// The project's existing-members switch. With the existing-building bit of the
// project's packed analysis setting, a member with a material set of its own
// is an existing member: the column design, the column result sheet's bar
// layout and the column editor's section data then count it a wall from a
// length 5 times its thickness. One switch, read here by all of them.

#include <cstdint>

#include "model/settings/named_settings.h"

namespace model {

inline std::int32_t ExistingMembersOption() { return NamedSettingWhole("ColumnRetrofitSwitch"); }

}  // namespace model
