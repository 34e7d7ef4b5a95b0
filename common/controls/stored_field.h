#pragma once
// One stored property of a control in its PropertyStore: a missing key reads
// as the property's default; a key that holds a value of another type cannot
// be read and leaves the field as it was; a value equal to its default is
// not written.

#include <string_view>

#include "common/controls/property_store.h"

namespace common {

template <typename T, typename Field>
void ReadStoredField(const PropertyStore& bag, std::string_view key, Field& field, const T& missing) {
    if (!bag.Has(key)) {
        field = static_cast<Field>(missing);
        return;
    }
    field = static_cast<Field>(bag.Read<T>(key, static_cast<T>(field)));
}

template <typename T>
void WriteStoredField(PropertyStore& bag, std::string_view key, const T& value, const T& missing) {
    if (!(value == missing)) bag.Write(key, value);
}

}  // namespace common
