/*
 * Finds how far a column reaches below the lowest level and how many ties fit in that stretch.
 */
#include "engineering/quantity/column_foundation_extension.h"

#include <cmath>

namespace engineering {

double ColumnFoundationExtension(double bottom, double lowest, bool raised, bool memberBelow) {
    if (!raised || memberBelow || !(bottom < lowest)) return 0;
    return lowest - bottom;
}

double ColumnExtensionTies(double extension, double s1) {
    if (s1 < 1 || extension <= 0) return 0;
    // 0.85 m at 20 cm gives 4 ties.
    return std::floor(100 * extension / s1);
}

}  // namespace engineering
