/*
 * Strips leading blanks before padding, so two blanks and "ab" at width 3 give "ab" and one blank.
 */
#include "virmon/sheets/report_fields.h"

#include "common/helpers/number_text.h"
#include "platform/rt/strings.h"

namespace virmon {

std::string PadText(std::string_view value, std::int32_t width) {
    return common::PadRight(rt::LTrim(value), width);
}

}  // namespace virmon
