#pragma once
// The design-shear limit cases that the viewer's capacity shear and the
// printed column shear chapter are both checked against on the demo with a
// column marked for the orthogonal share (column 1; column 2 is not).
// Worked by hand with D = 2.5 (TBDY2018):
//  - shears A, X: 1 (G), 0.5 (Q), 3 and -4 (EX); Y: 2 and -5 (EY).
//    VlimX = 4 x 2.5 + 1.5 + 2.5 c 5 = 11.5 + 12.5 c; VlimY = 5 x 2.5 + 2.5 c 4,
//    c = 0.3 for the marked column, else 0.
//  - shears B, X: 10 (G), 5 (Q), no earthquake: VgX = 15, the factored
//    gravity shear 1.4 x 10 + 1.6 x 5 = 22, or 15 under working stresses.

#include <array>
#include <cstdint>

namespace testing_support {

// Per load case 1..22 of the column record.
struct ColumnShears {
    double x[23], y[23];
};

struct ShearLimitCase {
    const char* name;
    std::int32_t column;
    ColumnShears shears;
    std::int16_t designMethod;  // 1 ultimate strength, 0 working stresses
    double limitX, limitY;
};

inline ColumnShears EarthquakeShears() {
    ColumnShears a{};
    a.x[1] = 1, a.x[2] = 0.5, a.x[9] = 3, a.x[10] = -4, a.y[11] = 2, a.y[12] = -5;
    return a;
}

inline ColumnShears GravityShears() {
    ColumnShears b{};
    b.x[1] = 10, b.x[2] = 5;
    return b;
}

inline const std::array<ShearLimitCase, 4>& ShearLimitCases() {
    static const std::array<ShearLimitCase, 4> cases = {{
        {"marked column", 1, EarthquakeShears(), 1, 11.5 + 12.5 * 0.3, 12.5 + 10 * 0.3},
        {"unmarked column", 2, EarthquakeShears(), 1, 11.5, 12.5},
        {"ultimate strength", 2, GravityShears(), 1, 22, 0},
        {"working stresses", 2, GravityShears(), 0, 15, 0},
    }};
    return cases;
}

}  // namespace testing_support
