#pragma once
// The fixed-width number fields of the printed report tables.
//
// The printing program's field is the viewer's (common::FieldNum: a text
// longer than the field is cut to the field's width), except that an error
// anywhere gives an empty field.

#include <concepts>
#include <string>

namespace dralip {

// value right-aligned in width characters with |decimals| decimals; negative
// decimals put "±" before the number; a value above 1e12 gives "Ê" in the
// middle of the field. A single is rounded from its own decimal form (seven
// significant digits: 5.185f prints 5.19), not from its double widening
// (5.18499994); whole numbers print as the double of their value.
std::string FieldNum(double value, int width, int decimals);
std::string FieldNum(float value, int width, int decimals);
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string FieldNum(T value, int width, int decimals) {
    return FieldNum(static_cast<double>(value), width, decimals);
}

// The smallest whole number not below the value.
long RoundUpInt(double value);

}  // namespace dralip
