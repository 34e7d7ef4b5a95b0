/*
 * Formats numbers for report tables by passing them to the shared field formatter, turning its
 * exceptions into an empty field, and rounds values up to whole numbers.
 */
#include "dralip/engine/number_fields.h"

#include <cmath>

#include "common/helpers/number_text.h"
#include "platform/rt/convert.h"
#include "platform/rt/strings.h"

namespace dralip {

namespace {

// The viewer's field; an error anywhere gives an empty field.
template <typename T>
std::string FieldNumOf(T value, int width, int decimals) {
    try {
        return common::FieldNum(value, width, decimals);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

std::string FieldNum(double value, int width, int decimals) { return FieldNumOf(value, width, decimals); }
std::string FieldNum(float value, int width, int decimals) { return FieldNumOf(value, width, decimals); }

// CLng rounds to the nearest whole number, so one is added only when that fell below the value:
// 2.3 gives 2, then 3; 2.7 gives 3 at once; -2.3 gives -2.
long RoundUpInt(double value) {
    const long r = rt::CLng(value);
    return r < value ? r + 1 : r;
}

}  // namespace dralip
