#pragma once
// The values of the per-user settings store that the quantity take-off reads
// when it is printed: the lap and dowel settings of section "ZOVKOL" and the
// raft bar setting of section "ZOVTEM". The printing program keeps no copy of
// them, so each print reads the store as it stands.

namespace dralip::quantity {

// The number stored under `name` of `section`, `fallback` when there is none.
double StoreSetting(const char* section, const char* name, const char* fallback);

// "ZOVKOL" values.
inline double ZovkolSetting(const char* name, const char* fallback) { return StoreSetting("ZOVKOL", name, fallback); }

}  // namespace dralip::quantity
