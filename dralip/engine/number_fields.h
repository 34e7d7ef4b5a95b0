#pragma once
// The fixed-width number fields of the printed report tables.
//
// The printing program's field differs from the viewer's: a text longer than
// the field is cut to the field's width instead of showing the over-limit
// mark, and an error anywhere gives an empty field.

#include <string>

namespace dralip {

// value right-aligned in width characters with |decimals| decimals; negative
// decimals put "±" before the number; a value above 1e12 gives "Ê" in the
// middle of the field.
std::string FieldNum(double value, int width, int decimals);

// The smallest whole number not below the value.
long RoundUpInt(double value);

}  // namespace dralip
