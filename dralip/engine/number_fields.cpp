#include "dralip/engine/number_fields.h"

#include <cmath>

#include "common/helpers/number_text.h"
#include "platform/rt/convert.h"
#include "platform/rt/strings.h"

namespace dralip {

namespace {

template <typename T>
std::string FieldNumOf(T value, int width, int decimals) {
    try {
        const long d = std::abs(rt::CLng(decimals));
        if (std::fabs(static_cast<double>(value)) > static_cast<double>(1e12f)) {
            const long a = static_cast<long>(rt::Int(width / 2.0));
            return common::Blanks(a) + "Ê" + common::Blanks(width - a - 1);
        }
        std::string pattern;
        if (decimals != 0) {
            const long hashes = width - d - 2;
            if (hashes > 0) pattern = std::string(static_cast<std::size_t>(hashes), '#');
            pattern += "0." + std::string(static_cast<std::size_t>(d), '0');
        } else {
            pattern = std::string(static_cast<std::size_t>(std::max(0, width)), '#');
        }
        std::string s = common::FormatNum(value, pattern);
        if (decimals < 0) s = "±" + rt::LTrim(s);
        const long len = rt::Len(s);
        if (len > width) return rt::Left(s, width);
        return rt::Space(width - len) + s;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

std::string FieldNum(double value, int width, int decimals) { return FieldNumOf(value, width, decimals); }
std::string FieldNum(float value, int width, int decimals) { return FieldNumOf(value, width, decimals); }

long RoundUpInt(double value) {
    const long r = rt::CLng(value);
    return r < value ? r + 1 : r;
}

}  // namespace dralip
