#pragma once
// The firm name of the report page headers, one for both programs: the
// printing program's dialog keeps what the engineer types in its firm box,
// and the viewer's graphic report file heads its pages with the same. It is
// kept in the per-user settings store (section "DRALIP", key "FirmName");
// empty when none was given.

#include <string>

namespace model {

std::string StoredFirmName();
void StoreFirmName(const std::string& name);

}  // namespace model
