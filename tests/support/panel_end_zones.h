#pragma once
// The end-zone column areas of a storey of the demo whose wall panels' end
// columns name their panels (BuildingSpec::panelEndColumns), worked out by
// hand from the demo's layout: the columns at the ends of the storey's
// panels; a column at an end of a panel along X counts in X, the others in Y.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "tools/demo/demo_building.h"

namespace testing_support {

struct EndZoneAreas {
    double x = 0, y = 0;  // m²
};

inline EndZoneAreas HandEndZoneAreas(const demo::DemoBuilding& b, int storey) {
    std::set<int> inX, inY;
    for (int t = 1; t <= b.WallCount(); ++t) {
        const demo::Wall& w = b.walls[static_cast<std::size_t>(t)];
        if (w.storey != storey) continue;
        const demo::Beam& e = b.beams[static_cast<std::size_t>(w.beam)];
        for (const int c : {e.startColumn, e.endColumn}) (w.alongX ? inX : inY).insert(c);
    }
    const auto area = [&](int c) {
        const int size = b.columns[static_cast<std::size_t>(c)].size;
        return size * size / 1e4;
    };
    EndZoneAreas a;
    for (const int c : inX) a.x += area(c);
    for (const int c : inY)
        if (!inX.count(c)) a.y += area(c);
    return a;
}

// Each storey above the basement: the program's end-zone areas (`of` a
// storey) against the hand values, both directions with some area.
inline void ExpectHandEndZoneAreas(const demo::DemoBuilding& b, const std::function<EndZoneAreas(int)>& of) {
    for (int s = b.basementStoreys + 1; s <= b.spec.storeys; ++s) {
        SCOPED_TRACE(s);
        const EndZoneAreas hand = HandEndZoneAreas(b, s);
        ASSERT_GT(hand.x, 0);
        ASSERT_GT(hand.y, 0);
        EXPECT_NEAR(of(s).x, hand.x, 1e-6);
        EXPECT_NEAR(of(s).y, hand.y, 1e-6);
    }
}

}  // namespace testing_support
