// Straight and bent-up bars of a beam-like foundation member for a
// required area.

#include <algorithm>
#include <cmath>

#include "common/helpers/number_text.h"
#include "model/libraries/libraries.h"
#include "model/settings/design_option_flags.h"
#include "platform/rt/convert.h"
#include "virmon/design/foundation_design.h"

namespace virmon {

namespace {

// The bars under trial: counts of straight and bent-up bars with their diameters in mm, d1 for the
// straight and d2 for the bent.
struct Choice {
    std::int32_t straight = 0, bent = 0;
    double d1 = 0, d2 = 0;
};

// The straight bars the width and the stirrup legs need.
std::int32_t LeastStraightCount(double width) {
    // A width of 50 cm at 20 cm spacing gives 2 + 1 = 3 bars. A spacing option of 0 falls back to
    // 2, and wide members also need two bars for each stirrup leg counted here.
    const auto& o = FoundationDesign.Options;
    std::int32_t m = o.TopBottomBarSpacing > 0 ? static_cast<std::int32_t>(rt::Int(width / o.TopBottomBarSpacing)) + 1 : 2;
    m = std::max(m, 2);
    if (width > o.MaxStirrupWidth && o.MaxStirrupLegSpacing > 0) {
        const std::int32_t legs = std::max(2, common::RoundUp((width - 5) / o.MaxStirrupLegSpacing) - 1);
        m = std::max(m, 2 * legs);
    }
    return m;
}

}  // namespace

// Tries the diameters from small to large and stops at the first count whose area covers A. The
// straight bars are then raised to LeastStraightCount, if possible with the next smaller diameter.
void SelectFoundationBars(double& A, double momentDifference, double spanMoment, std::int32_t& straightCount,
                          std::int32_t& bentCount, double& straightDiameter, double& bentDiameter, double span,
                          std::int32_t kind, std::int32_t group, double width, double depth) {
    const auto& o = FoundationDesign.Options;
    const auto& bars = model::BarLibraries;
    const std::int32_t g = std::clamp<std::int32_t>(group, 1, 4);
    const std::int32_t last = std::clamp<std::int32_t>(bars.BarGroupCount[g], 0, 13);
    const std::int32_t first = std::clamp<std::int32_t>(static_cast<std::int32_t>(bars.BarGroupFrom12[g]), 1, 13);
    auto row = [&](std::int32_t i) { return rt::Int(static_cast<double>(bars.BarTable[g][i])); };
    // Bar area in cm² from a diameter in mm, as 127.3 is 400 / pi: 12 mm gives 1.13 cm².
    auto area = [](double d) { return d * d / 127.3; };
    const double smin = std::max(o.MinClearSpacing, 2.0);
    const bool wall = model::WorkBuffers.Foundation[0].Get(model::FoundationRecord::WallPanel) > 0;
    const bool noBentByKind = kind == 3 || kind == 4 || model::FoundationBarsStraightOnly(o.BentBarOption) || wall;

    Choice c;
    c.d1 = std::max(row(first), o.MinStraightDiameter);
    c.d2 = std::max(row(first), o.MinBentDiameter);
    const double L = span * 100;
    if (A < 0) A = 0;
    bool found = false;
    // No area on these kinds still gets two straight bars of the smallest diameter, and the search
    // is skipped.
    if (A == 0 && (kind == 3 || kind == 4)) {
        c.straight = 2;
        found = true;
    }
    const double setBack = std::max(o.MinBendSetBack, o.BendDepthRatio > 0 ? depth / o.BendDepthRatio : depth);
    // Length in cm left between the bends; 57.3 turns degrees into radians. A 5 m span 60 cm deep
    // with the default options leaves 500 - 100 - 85 = 315 cm, more than 500 / 4, so bent bars are
    // allowed.
    const double room = L - 2 * setBack - 2 * depth * std::cos(o.BentAngle / 57.3);
    // A large moment difference lets only three quarters of the width count, so a diameter reaches
    // its count limit sooner and a larger one is tried.
    const double f = spanMoment != 0 && momentDifference / spanMoment > 1.5 ? 0.75 : 1.0;
    const bool noBent = noBentByKind || (o.BentSpanRatio > 0 && L / o.BentSpanRatio >= room) || room < 100 ||
                        depth >= room;
    double A1 = area(c.d1);
    for (std::int32_t i = first; i <= last && !found; ++i) {
        c.d1 = std::max(row(i), o.MinStraightDiameter);
        c.d2 = std::max(row(i), o.MinBentDiameter);
        A1 = area(c.d1);
        const double A2 = area(c.d2);
        if (A1 <= 0) continue;
        if (2 * A1 > A) {
            c.straight = 2;
            c.bent = 0;
            found = true;
            break;
        }
        // For A = 6 cm² and a width of 50 cm, 12 mm bars give q = 5, s = 9 and n = 5, but 5 x 1.13
        // falls short. If the next row is 14 mm, q and n are 4 and 4 x 1.54 = 6.16 is enough: 2
        // straight and 2 bent.
        const double q = std::max(rt::RoundEven(A / A1), 1.0);
        double s = std::clamp((width - 5) * f / q, 6.0, 15.0);
        // Centre distance in cm: the clear gap is smin or one bar diameter, whichever is larger.
        const double centre = c.d1 / 10 < smin ? smin + c.d1 / 10 : 2 * c.d1 / 10;
        s = std::max(s, centre);
        std::int32_t n = static_cast<std::int32_t>(rt::Int((width - 5) * f / s));
        // The last diameter has no larger one to pass to, so up to 100 bars are tried whatever the
        // spacing.
        n = i == last ? 100 : std::max(n, 3);
        for (std::int32_t k = 3; k <= n; ++k) {
            if (noBent) {
                c.straight = k;
                c.bent = 0;
            } else if (k == 3) {
                c.straight = 2;
                c.bent = 1;
            } else if (k % 2 == 0) {
                c.straight = c.bent = k / 2;
            } else if (o.OddCountStraight != 0) {
                // Of 5 bars, 3 are straight and 2 bent with the option set, the reverse without
                // it.
                c.straight = k / 2 + 1;
                c.bent = k / 2;
            } else {
                c.straight = k / 2;
                c.bent = k / 2 + 1;
            }
            if (c.straight * A1 + c.bent * A2 >= A) {
                found = true;
                break;
            }
        }
    }
    if (!found) {
        c.d1 = c.d2 = last >= 1 ? row(last) : 0;
        const auto k = static_cast<std::int32_t>(A1 > 0 ? rt::RoundEven(A / A1) : 0);
        if (noBentByKind) {
            c.straight = k;
            c.bent = 0;
        } else {
            c.straight = k / 2;
            c.bent = k - k / 2;
        }
    }

    straightDiameter = c.d1;
    bentDiameter = c.d2;
    straightCount = c.straight;
    bentCount = c.bent;
    const std::int32_t m = LeastStraightCount(width);
    if (straightCount >= m) return;
    std::int32_t r = 0;
    for (std::int32_t i = first; i <= last && r == 0; ++i)
        if (row(i) == straightDiameter) r = i;
    // A diameter raised to the option's minimum may equal no row of the group; row 2 then stands
    // in, which makes row 1 the smaller candidate.
    if (r == 0) r = 2;
    if (straightDiameter > row(first) && r >= 2 && row(r - 1) >= o.MinContinuousDiameter) {
        straightDiameter = row(r - 1);
        // The bent bars keep their size and count, so the smaller straight bars have to carry what
        // remains of A.
        const double rest = A - bentCount * area(bentDiameter);
        const double exact = rest / area(straightDiameter);
        auto n = static_cast<std::int32_t>(rt::RoundEven(exact));
        // Allows a shortfall of up to 0.05 bar: 3.04 stays 3, while 3.3 becomes 4.
        if (n + 0.05 < exact) ++n;
        straightCount = std::max(n, m);
    } else {
        straightCount = m;
    }
}

}  // namespace virmon
