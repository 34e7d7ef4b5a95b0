#pragma once
// Two members of the wall-diaphragm transfer check on request
// (BuildingSpec::transferFaults), each meeting a case the face search and
// the beam selection must take right:
//
//  - a gap between faces along one wall edge: on the top storey the front
//    column of the third line (node 2, 0) is a wall 10.60 m long in X, the
//    slab of the second front bay beside it is a stair, and the Y beam of
//    the wall's node runs beside its axis line, its faces 30 and 60 cm off
//    it. Along the wall's inner face the first bay's slab touches it, then
//    nothing over the stair, then the third bay's slab with the beam inside
//    its stretch: each stretch of the edge is counted once;
//  - an entry meeting both end columns of a wall panel: on the storey below,
//    the beam of the first bay of the inner X line is moved onto the front
//    line over the first bay's panel, 20 cm off the line towards the slab,
//    between the panel's two end columns (the slab of that bay a stair, so
//    that the beam alone meets the panel's inner face); the panel takes it
//    as the continuation at both its ends, and the beam meets the panel with
//    its first end. Its two ends carry different top bars.

#include <string>

#include "tools/demo/demo_building.h"

namespace demo {

// The model side: the wall's length, the stair, the moved beam's line and offset.
void AddTransferFaults(const DemoBuilding& b);
// The records: the wall's ".COL" wall direction; the moved beam's ".BEA"
// end columns and neighbours, and its ".KMX" end bars.
void WriteTransferFaultRecords(const DemoBuilding& b, const std::string& basePath);

}  // namespace demo
