/*
 * Unpacks bar codes into count and diameter, and searches the mesh library for an entry with given
 * bars. The two functions share no state; the search compares with exact equality, so its
 * arguments must be in the units and rounding of the library values.
 */
#include "dralip/plan/bar_codes.h"

#include <algorithm>
#include <cmath>

#include "model/libraries/libraries.h"
#include "platform/rt/convert.h"

namespace dralip {

double ParseBarCode(double code, double& count) {
    if (code >= 0 && code < 100) {
        count = 1;
        return code;
    }
    double a = std::fabs(code);
    // Drops the group digits: 24160 becomes 4160, which then splits into count 4 and diameter 160
    // / 10 = 16. A code such as 160 gives count 0.
    a -= std::floor(a / 10000) * 10000;
    count = std::floor(a / 1000);
    return (a - count * 1000) / 10;
}

void FindMeshEntry(double count1, double diameter1, double spacing1, double count2, double diameter2,
                   double spacing2, std::int32_t& entry) {
    entry = 0;
    const model::BarLibraryState& lib = model::BarLibraries;
    using Meshes = decltype(lib.MeshLibrary);
    const std::int32_t last = std::min<std::int32_t>(lib.MeshCount, Meshes::Upper);
    for (std::int32_t k = 1; k <= last; ++k) {
        const model::MeshEntry& m = lib.MeshLibrary[k];
        if (m.MeshUsable == 0) continue;
        // Halves go to the even centimetre, so 125 mm is compared as 12 and 135 mm as 14.
        const double s1 = rt::RoundEven(m.MeshSpacing1 / 10.0);
        const double s2 = rt::RoundEven(m.MeshSpacing2 / 10.0);
        const double d1 = m.MeshDiameter1, d2 = m.MeshDiameter2;
        const double c1 = m.BarsPerPlace1, c2 = m.BarsPerPlace2;
        bool match;
        if (diameter2 == 0) {
            // The entry's second direction is not looked at here.
            match = c1 == count1 && d1 == diameter1 && s1 == spacing1;
        } else {
            const bool asStored = d1 == diameter1 && d2 == diameter2 && s1 == spacing1 && s2 == spacing2 &&
                                  c1 == count1 && c2 == count2;
            const bool crosswise = d2 == diameter1 && d1 == diameter2 && s2 == spacing1 && s1 == spacing2 &&
                                   c2 == count1 && c1 == count2;
            match = asStored || crosswise;
        }
        if (match) {
            entry = k;
            return;
        }
    }
}

}  // namespace dralip
