#pragma once
// The high-ductility demo variants the joint checks' tests of work done
// ahead on threads run through: the plain demo; a wall-like column, a
// hollow circular column and a polygonal jacket; a circular and a turned
// L-shaped polygon column; and a curved beam (its direction on the shared
// arc lists, at its joints' turn), haunches and a beam resting on a beam.

#include "tests/support/demo_variant.h"
#include "tools/demo/demo_building.h"

namespace testing_support {

inline demo::BuildingSpec HighDuctility(demo::BuildingSpec spec) {
    spec.highDuctility = true;
    return spec;
}

inline DemoVariant HighDuctilityDemo() { return {"HighDuctilityDemo", HighDuctility({})}; }

inline DemoVariant ColumnVarietyDemo() {
    demo::BuildingSpec spec;
    spec.columnVariety = true;
    return {"ColumnVarietyDemo", HighDuctility(spec)};
}

inline DemoVariant PolygonColumnsDemo() {
    demo::BuildingSpec spec;
    spec.polygonColumns = true;
    spec.polygonColumnAngle = 30;
    return {"PolygonColumnsDemo", HighDuctility(spec)};
}

inline DemoVariant BeamDetailsDemo() {
    demo::BuildingSpec spec;
    spec.beamDetails = true;
    return {"BeamDetailsDemo", HighDuctility(spec)};
}

}  // namespace testing_support
