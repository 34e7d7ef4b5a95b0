#pragma once
// Fixed-width text fields of the report lines.

#include <cstdint>
#include <string>
#include <string_view>

namespace virmon {

// The text with its leading blanks removed (trailing ones kept), followed by
// blanks and cut to exactly `width` characters.
std::string PadText(std::string_view value, std::int32_t width);

// The text without trailing blanks; when still longer than `width`, without
// any blank; then padded with blanks and cut to exactly `width` characters.
std::string FitText(std::string_view text, std::int32_t width);

}  // namespace virmon
