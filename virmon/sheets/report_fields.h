#pragma once
// Fixed-width text fields of the report lines.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/helpers/number_text.h"

namespace virmon {

// The text with its leading blanks removed (trailing ones kept), followed by
// blanks and cut to exactly `width` characters.
std::string PadText(std::string_view value, std::int32_t width);

// The sheets' fitting rule, common::FitText.
using common::FitText;

}  // namespace virmon
