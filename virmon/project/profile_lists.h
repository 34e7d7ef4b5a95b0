#pragma once
// The steel profile, group profile and deck plate catalogues of the program
// folder: "ZOVprofil.lst" (or the older "ZOV3D.PRO"), "GRUPPRO.lst" (or the
// older "GRUP.PRO") and "DeckPlate.lst". Read once at start by
// ReadRegistrySettings; all three are streams of comma-separated values.
//
// The profile table holds the listed profiles in rows 1..SteelProfileCount
// and, after them, one row of kind 6 per group profile (row
// SteelProfileCount + j for group j). Field names follow the record layout
// of the profile outline code; lengths in millimetres.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/rt/table.h"

namespace virmon {

struct SteelProfileRecord {
    std::string ProfileName;  // 20 characters
    int16_t ProfileKind = 0;  // 1 I, 2 channel, 3 angle, 4 tube, 5 built like 1, 6 group
    int16_t GroupNumber = 0;  // kind 6: row of ProfileGroupTable
    int16_t ProfileDepth = 0;
    int16_t ProfileWidth = 0;
    float WebThickness = 0;
    float FlangeThickness = 0;
    float RootRadius = 0;
    float ToeRadius = 0;
    float FlangeSlope = 0;
    int16_t Int68 = 0, Int70 = 0, Int72 = 0;  // further values of the list line
    rt::Table<float, 1, 11> Reals76;          // second list line (bytes 76..116)
    float XMin = 0;
    float XMax = 0;
    int16_t Int128 = 0;  // older file only
};

struct ProfileGroupRecord {
    std::string GroupName;  // 12 characters
    int16_t GroupType = 0;  // 3: castellated
    int16_t GroupPartCount = 0;
    rt::Table<std::string, 1, 4> PartName;  // 12 characters each
    rt::Table<int16_t, 1, 4> PartIndex;
    rt::Table<int16_t, 1, 4> PartDx;
    rt::Table<int16_t, 1, 4> PartDy;
    rt::Table<int16_t, 1, 4> PartAngle;
    float Real188 = 0;
    int16_t Int192 = 0;
    rt::Table<float, 1, 9> Reals196;  // bytes 196, 200, ... 228
};

struct DeckPlateRecord {
    std::string Name;  // 15 characters
    // The five integers of a file row go, in file order, to the values at
    // bytes 38, 36, 30, 32 and 34 of the record.
    int16_t Value30 = 0, Value32 = 0, Value34 = 0, Value36 = 0, Value38 = 0;
};

struct ProfileLists {
    rt::Table<SteelProfileRecord, 1, 5000> SteelProfileTable;
    int32_t SteelProfileCount = 0;
    rt::Table<ProfileGroupRecord, 1, 1000> ProfileGroupTable;
    int32_t ProfileGroupCount = 0;
    rt::Table<DeckPlateRecord, 1, 20> DeckPlateTable;
    int32_t DeckPlateCount = 0;
    // Completes the part data of a group's kind-6 row (the profile outline
    // code, with angle 0); unset: nothing is done.
    std::function<void(long row)> CompleteGroupOutline;
};

extern ProfileLists Profiles;

// Length of the steel profile list read at start (0 when none was read).
int32_t SteelProfileCount();

// Reads the three catalogues (a step of ReadRegistrySettings). Missing files
// leave their counts 0; a deck plate list longer than 20 rows stops there.
void ReadProfileLists();

}  // namespace virmon
