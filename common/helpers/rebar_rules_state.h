#pragma once
// State of the reinforcement rules, and the tables and options they read.
//
// Kept here: LastBarGroup (the group digit of the last unpacked bar code)
// and AnchoredBarIndex (written by MaxAnchoredBar).
// Filled by the start-up (copies of values kept elsewhere; refill after a
// new read): the bar table, its counts and first 12 mm positions, and the
// mesh library with its usable flags (after each bar table load); the
// options 23.8, 10.1 and 24.8 (after each options read); the setting
// "MinKolFilBoy" (section "ZOVKOL").
// Tests reset the state with `RebarRules = RebarRuleState{}`.

#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace common {

// One welded mesh of the mesh library (spacings and diameters in mm).
struct MeshEntry {
    std::string MeshName;         // 10 characters at most, trailing blanks removed
    float V1 = 0;
    float V2 = 0;
    float MeshSpacing1 = 0;
    float MeshSpacing2 = 0;
    std::int16_t BarsPerPlace1 = 0;  // 1 = single bars
    float MeshDiameter1 = 0;
    std::int16_t BarsPerPlace2 = 0;
    float MeshDiameter2 = 0;
    float V9 = 0;
    float V10 = 0;
    float MeshValue11 = 0;        // the smallest is preferred
    std::int16_t MeshUsable = 0;  // 0 = not offered (from the bar table file)
};

struct RebarRuleState {
    std::int32_t LastBarGroup = 0;
    float AnchoredBarIndex = 0;

    // Bar diameters in mm of groups 1..4 (2 = beam bars), positions 1..13.
    rt::Table<rt::Table<float, 1, 13>, 1, 4> BarTable;
    rt::Table<std::int32_t, 1, 4> BarGroupCount;
    rt::Table<float, 1, 4> BarGroupFrom12;
    rt::Table<MeshEntry, 1, 1000> MeshLibrary;
    std::int32_t MeshCount = 0;

    float MinClearSpacing = 0;   // option 23.8, mm
    float Option10_1 = 0;        // cover in cm (support anchorage)
    float Option24_8 = 0;        // last two decimal digits: flag bits (32: anchorage rule)
    float MinKolFilBoy = 40;     // least development length in bar diameters
};

extern RebarRuleState RebarRules;

}  // namespace common
