// Bars for a foundation steel area from the foundation bar group.

#include <algorithm>

#include "model/libraries/libraries.h"
#include "platform/rt/convert.h"
#include "virmon/design/foundation_design.h"

namespace virmon {

namespace {

constexpr int FoundationGroup = 4;

// Held within 0 to 13; an empty group gives 0, so the loops over the rows do not run.
std::int32_t LastRow() { return std::clamp<std::int32_t>(model::BarLibraries.BarGroupCount[FoundationGroup], 0, 13); }
double Row(std::int32_t i) { return model::BarLibraries.BarTable[FoundationGroup][i]; }
std::int32_t FirstRowOf12() {
    const auto i = static_cast<std::int32_t>(model::BarLibraries.BarGroupFrom12[FoundationGroup]);
    return std::max<std::int32_t>(i, 1);
}

}  // namespace

// Among the diameters that pass the count limit, picks the one with the least surplus area times
// count, which favours few bars as well as a close fit.
void FoundationBarsForArea(double area, std::int32_t& count, double& diameter, std::int32_t minimumCount) {
    count = 0;
    diameter = 0;
    if (area <= 0) return;
    const double minimum = FoundationDesign.Options.MinAdditionalBarDiameter;
    const std::int32_t last = LastRow();
    double best = 1000, limit = 0.4;
    for (std::int32_t i = FirstRowOf12(); i <= last; ++i) {
        const double d = Row(i);
        if (d < minimum && i != last) continue;
        // The count must stay below 0.4 times the diameter, so 12 mm allows 4 bars. If nothing was
        // chosen before the last row, the limit is lifted for it.
        if (i == last && diameter == 0) limit = 100;
        const double a1 = d * d / 127.3;
        if (a1 <= 0) continue;
        auto n = static_cast<std::int32_t>(rt::Int(area / a1));
        if (n * a1 < area) ++n;
        n = std::max(n, minimumCount);
        // For 5 cm², 4 bars of 14 mm score 4.6 and 3 of 16 mm score 3.1, so the 16 mm bars win.
        const double waste = (n * a1 - area) * n;
        if (n < limit * d && waste < best) {
            count = n;
            diameter = d;
            best = waste;
        }
    }
}

void SpacingBarsForArea(double area, double& diameter, std::int32_t& count, double& spacing, double width) {
    if (area == 0) {
        diameter = 0;
        count = 20;
        return;
    }
    const double minimum = FoundationDesign.Options.MinSlabBarDiameter;
    const std::int32_t last = LastRow();
    std::int32_t chosen = 0;
    double s = 0;
    for (std::int32_t i = 1; i <= last; ++i) {
        const double d = Row(i);
        if (d < minimum) continue;
        // The spacing at which this bar gives the area, in whole cm. For 5 cm² over 100 cm, 10 mm
        // bars give 15, which is accepted at once, and the count becomes 6 + 1 = 7.
        s = std::max(rt::Int(d * d * width / 127.3 / area), 5.0);
        if (s >= 15 || i == last) {
            s = std::min(s, 20.0);
            chosen = i;
            break;
        }
    }
    // Reached when no row meets the minimum diameter; the largest bar is then taken regardless.
    if (chosen == 0) {
        chosen = last;
        const double d = last >= 1 ? Row(last) : 0;
        s = rt::Int(d * d * width / 127.3 / area);
    }
    const double d = chosen >= 1 ? Row(chosen) : 0;
    // No bar of any area in the group: no bars, and no division by a zero
    // bar area. An area too large for the largest bar at 1 cm keeps 1 cm.
    if (d <= 0) {
        diameter = 0;
        count = 0;
        spacing = 0;
        return;
    }
    s = std::max(s, 1.0);
    diameter = d;
    count = static_cast<std::int32_t>(rt::Int(width / s)) + 1;
    spacing = s;
}

}  // namespace virmon
