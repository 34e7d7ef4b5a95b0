#pragma once
// The foundation demo variants the tests of the foundation run and of the
// footing lay-outs run through: footings with punching blocks; a lay-out
// of every footing kind under polygon and varied columns; footings turned
// on their columns; steel columns on footings; cantilevered footings; the
// soil-stress plan.

#include "tests/support/demo_variant.h"
#include "tools/demo/demo_building.h"

namespace testing_support {

// The foundation chapters' checks: a continuous footing with its base slab on
// one side, an eccentric single footing at the building's edge, a mat.
inline DemoVariant FoundationChecksDemo() {
    demo::BuildingSpec s;
    s.foundationChapters = s.foundationChecks = true;
    s.baysX = 4;
    return {"FoundationChecks", s};
}

inline DemoVariant FootingPunchingDemo() {
    demo::BuildingSpec s;
    s.foundationChapters = true;
    s.footingPunching = true;
    s.footingPunchingBlocks = true;
    return {"FootingPunching", s};
}

// With `chapters`, the project also asks for the foundation chapters.
inline DemoVariant FootingLayoutDemo(bool chapters) {
    demo::BuildingSpec s;
    s.storeys = 2;
    s.baysX = 3;
    s.baysY = 2;
    s.polygonColumns = true;
    s.columnVariety = true;
    s.foundationLayout = true;
    s.foundationChapters = chapters;
    return {chapters ? "LayoutVariety" : "Layout", s};
}

inline DemoVariant TurnedFootingDemo() {
    demo::BuildingSpec s;
    s.baysX = 2;
    s.turnedFooting = true;
    s.foundationChapters = true;
    return {"Turned", s};
}

inline DemoVariant SteelColumnFootingDemo() {
    demo::BuildingSpec s;
    s.steelColumns = true;
    s.foundationChapters = true;
    return {"Steel", s};
}

inline DemoVariant FootingCantileversDemo() {
    demo::BuildingSpec s;
    s.footingCantilevers = true;
    s.foundationChapters = true;
    return {"Cantilevers", s};
}

inline DemoVariant SoilStressDemo() {
    demo::BuildingSpec s;
    s.baysX = 5;
    s.geotechnical = s.soilStressPlan = true;
    return {"Soil", s};
}

}  // namespace testing_support
