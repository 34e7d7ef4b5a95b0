#pragma once
// The plan rectangle of a single footing around the member it carries, and
// the reach of the group of members that stand on it.

#include <cstdint>

#include "engineering/foundation/footing_outline.h"

namespace dralip {

// The results of FootingRectangleAtMember besides the work polygon.
struct FootingFrame {
    double CosOut = 0, SinOut = 0;          // cos H and -sin H of the footing angle H
    double Left = 0, Right = 0;             // cm from the member's reference point
    double Bottom = 0, Top = 0;
    double CentreX = 0, CentreY = 0;        // the member's centre, m
};

// Builds the sizeX x sizeY (cm) rectangle of footing `footing` placed at
// `member` (a column table entry, or for node kind 3 a polygon member table
// entry) of node `node`: centred on the member (align 0), flush with its +
// face (1) or with its - face (other values). Returns the distances from the
// member's reference point to the rectangle's edges along the footing's
// axes, and leaves the rectangle in plan metres in the work polygon. For a
// polygon member a zero size is replaced by the turned outline's extent and
// written back.
FootingFrame FootingRectangleAtMember(std::int32_t footing, std::int32_t member, std::int32_t node,
                                      std::int32_t alignX, std::int32_t alignY, double& sizeX, double& sizeY);

struct FootingGroup {
    std::int32_t Member = 0;   // carried member; 0 when it is not found
    FootingFrame Frame;        // Left..Top: the group's reach from the carried member's centre
};

// For single footing `footing`: the member it carries, and how far that
// member and every further member whose node lies within the footing's
// rectangle (0.2 m tolerance) reach from the carried member's centre along
// the footing's axes. A polygon member's zero footing size is filled in the
// footing entry. The work polygon is scratch afterwards.
FootingGroup BuildFootingOutline(std::int32_t footing);

// Held by a chapter that lays out every footing: the column tables and the
// node points are indexed once for all of them (the layouts are the same).
using FootingLayoutsIndex = engineering::FootingOutlineIndexScope;

}  // namespace dralip
