#pragma once
// Layout of one single footing on the plan: the column it carries, the
// footing's top level written into the node and column level fields of the
// columns standing on it, and the extents of that group of columns along
// the footing's axes from the footing's reference point.

#include <cstdint>

namespace virmon {

struct FootingOutline {
    std::int32_t Column = 0;   // carried column: entry of the column table, or of the polygon column table for node kind 3; 0 none
    std::int32_t Node = 0;     // its node
    double RefX = 0, RefY = 0; // m
    double C = 0, S = 0;       // cos and -sin of the footing angle
    double ExtentNegX = 0, ExtentPosX = 0;  // cm
    double ExtentNegY = 0, ExtentPosY = 0;
};

// Whether the layout also records the footing's levels in the model (the
// node and column level fields, and the size a polygon column gives a
// footing of size 0), or only measures: a drawing that must leave the
// model as it is (the 3D view) measures.
enum class FootingLevels { Record, MeasureOnly };

// For entry `footing` of the single footing table. A footing whose support
// code matches no column gives Column = 0 and changes nothing. The work
// polygon is scratch afterwards.
FootingOutline BuildFootingOutline(std::int32_t footing, FootingLevels levels = FootingLevels::Record);

}  // namespace virmon
