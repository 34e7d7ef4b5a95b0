#pragma once
// The five text rows of the editor for one product (name, tf, Ef, efu, fy):
// their labels in the current language, the texts shown for a product, the
// storing of edited texts back into the product, and the count of products
// that a save writes.

#include <cstdint>
#include <string>
#include <vector>

#include "zur/zur_library.h"

namespace zur {

inline constexpr int ProductRowCount = 5;

// "Lifli polimer ismi" / "Fiber polymer name", then the four value rows with
// their units after "^" ("...^tf (mm)").
std::vector<std::string> ProductRowLabels();

// The name with its trailing blanks, then tf, Ef, efu and fy as value texts.
std::vector<std::string> ProductRowTexts(const ZurProduct& product);

// Stores edited row texts into the product: row 0 as the name (cut or padded
// to 20 characters), rows 1 to 4 read as numbers with a comma counting as the
// point (a text that does not begin with a number gives 0). A value beyond
// the 32-bit range is not stored: the field keeps its value and the row's
// index is returned in the list of refused rows.
std::vector<int> StoreProductRows(ZurProduct& product, const std::vector<std::string>& texts);

// The number of products a save writes: products 1, 2 ... as long as tf, Ef
// and efu are all above zero (fy is not tested), at most `rows` (the rows of
// the editor's list) and at most 100.
std::int32_t SavedProductCount(const ZurTable& table, int rows);

}  // namespace zur
