#pragma once
// Stored properties of a control: the values a window keeps for each of its
// controls under text keys, read when the window is built. Keys are matched
// exactly.

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include <QImage>

#include "platform/gui/fonts.h"

namespace zur {

using PropertyValue = std::variant<std::int32_t, bool, std::string, gui::FontSpec, QImage>;
using PropertyBag = std::map<std::string, PropertyValue>;

// The value under `key` when it is there and of type T, else `missing`.
template <typename T>
T ReadProperty(const PropertyBag& bag, const std::string& key, const T& missing) {
    auto it = bag.find(key);
    if (it == bag.end()) return missing;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return missing;
}

}  // namespace zur
