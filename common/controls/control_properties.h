#pragma once
// The stored properties of the viewer's own controls: the values a window
// keeps for each of its controls under text keys. A value equal to its
// default is not written; a missing key reads as its default; a key that
// holds a value of another type cannot be read and leaves the field as it
// was.

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include <QImage>

#include "platform/gui/fonts.h"

namespace common {

using PropertyValue = std::variant<std::int32_t, bool, double, std::string, gui::FontSpec, QImage>;
using PropertyBag = std::map<std::string, PropertyValue>;

// Reads `key` into `field`: the default when the key is missing, the stored
// value when it has the field's type, the field unchanged otherwise.
template <typename T, typename Field>
void ReadStored(const PropertyBag& bag, const std::string& key, Field& field, const T& missing) {
    auto it = bag.find(key);
    if (it == bag.end()) {
        field = static_cast<Field>(missing);
        return;
    }
    if (const T* v = std::get_if<T>(&it->second)) field = static_cast<Field>(*v);
}

// Writes `value` under `key` unless it equals the default.
template <typename T>
void WriteStored(PropertyBag& bag, const std::string& key, const T& value, const T& missing) {
    if (!(value == missing)) bag[key] = value;
}

}  // namespace common
