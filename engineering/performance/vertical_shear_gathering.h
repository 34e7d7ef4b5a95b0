#pragma once
// What the shear ductility check of a column or wall panel gathers from its
// records besides the section: the tie legs a rectangle's cross-tie code
// gives, the widths a wrap works over on a polygon's outline and the wrap's
// shares. The viewer's performance report and the printed strain chapter
// gather them alike.

#include <cstdint>

#include "common/geometry/work_polygon.h"
#include "model/results/records.h"

namespace engineering {

struct TieCodeRules {
    // t is the code's tens digit (the viewer), or the code divided by 10 (the
    // print); the two differ only for a code above two digits.
    bool TensDigit = false;
};

inline constexpr TieCodeRules ScreenTieCodeRules{true};
inline constexpr TieCodeRules PrintedTieCodeRules{false};

struct TieLegs {
    double X = 2, Y = 2;
};

// The legs of a b × h rectangle (cm) from its cross-tie code (u its units
// digit): b < h, or a square laid out by side 2, 2u + 2 in X and 2t + 2 in Y;
// b > h, or a square laid out by side 1, the reverse; any other square 2 and 2.
TieLegs TieCodeLegs(std::int32_t code, std::int32_t layout, double b, double h, const TieCodeRules& rules);

struct WrapWidths {
    double X = 0, Y = 0;  // cm
};

// Half the sums of the absolute steps in x and in y along an outline (a
// closed one repeats its first point): the widths a wrap works over.
WrapWidths OutlineWrapWidths(const common::WorkPolygonState& outline);

struct WrapShares {
    double X = 0, Y = 0;  // t
};

// The wrap's shares over the widths wX and wY (cm) from the product and
// layer count of a tie record; 0 and 0 without a wrap or with a product
// outside the library.
WrapShares WrapSharesOf(const model::VerticalRebarRecord& bars, double wX, double wY);

}  // namespace engineering
