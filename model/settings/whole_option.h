#pragma once
// An option value read as a whole number, as both programs read the option
// words and switches: the nearest whole number, halves to even.

#include <cstdint>

#include "model/settings/options_file.h"
#include "platform/rt/convert.h"

namespace model {

inline std::int32_t WholeOption(int line, int value) { return rt::CLng(Options.Value[line][value]); }

}  // namespace model
