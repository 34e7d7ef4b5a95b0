#pragma once
// The options file's critical-height switch: 1 when the wall critical
// heights of ".HCR" are used. The file gives it no position, so it is the
// one named setting "ColumnUseCriticalHeight", read here by the column and
// wall design and by the printed check's balanced plastic shear alike.

#include <cstdint>

#include "model/settings/named_settings.h"

namespace model {

inline std::int32_t CriticalHeightOption() { return NamedSettingWhole("ColumnUseCriticalHeight"); }

}  // namespace model
