#pragma once
// Work state shared by the steps of PrepareElementRecords (member_preparation.cpp,
// beam_outlines.cpp, vertical_member_passes.cpp, wall_panels.cpp). Not kept
// after the pass.

#include <cstdint>

#include "platform/rt/table.h"
#include "model/project/project_model.h"

namespace model {

struct PreparationWork {
    int32_t NodeMax = 0;                       // M: the largest node number of the records
    bool UseStoredOutlines = false;
    rt::Table<int32_t, 0, 10001> LowestMember; // per node: the member of its lowest storey
    // Wall sums of the building and per diaphragm group.
    double WallX = 0, WallY = 0;
    rt::Table<double, 0, 250> GroupWallX, GroupWallY;
    // Shear totals of the concrete and the masonry members.
    double ConcreteX = 0, ConcreteY = 0, MasonryX = 0, MasonryY = 0;
    // Panels and masonry panels per storey; masonry member and panel counts.
    rt::Table<int32_t, 0, 100> Panels, MasonryPanels;
    int32_t MasonryMembers = 0, MasonryPanelCount = 0;
    // Counters of AddPanelSupportColumns: the next free node, member and axis indices.
    int32_t NextNode = 0, NextMember = 0, NextXAxis = 0, NextYAxis = 0;
};

extern PreparationWork PrepWork;

// Group of a record's diaphragm row (seismic results), or its block byte when 0.
int32_t DiaphragmGroupOf(int32_t diaphragmRow, int32_t blockNumber);

// A member's node entry; node 0 gives an empty entry (no node).
const NodeEntry& NodeOf(int32_t node);

// SystemBits := SystemBits OR bits.
void SetSystemBits(int bits);

// A plan point widens the extents of a storey.
void WidenStoreyExtents(long storey, double x, double y);

// The steps, in the order PrepareElementRecords runs them.
void PrepareBeamOutlines();       // step 6
void FirstVerticalPass();         // step 7
void SecondVerticalPass();        // step 11
void ThirdVerticalPass();         // step 14
void PrepareWallPanels();         // steps 17 to 25

}  // namespace model
