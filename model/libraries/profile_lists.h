#pragma once
// The steel profile, group profile and deck plate catalogues of the program
// folder: "ZOVprofil.lst" (or the older "ZOV3D.PRO"), "GRUPPRO.lst" (or the
// older "GRUP.PRO") and "DeckPlate.lst". Read once at start by
// ReadRegistrySettings; all three are streams of comma-separated values.
//
// Profiles and groups go to the shared steel profile tables
// (common::SteelProfiles, see common/helpers/steel_profile_state.h): the
// listed profiles in rows 1..SteelProfileCount and, after them, one row of
// kind 6 per group (row SteelProfileCount + j for group j), completed by the
// profile outline builder. Deck plates stay here. Lengths in millimetres.

#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace model {

struct DeckPlateRecord {
    std::string Name;  // 15 characters
    // The five integers of a file row go, in file order, to the values at
    // bytes 38, 36, 30, 32 and 34 of the record.
    int16_t Value30 = 0, Value32 = 0, Value34 = 0, Value36 = 0, Value38 = 0;
};

struct DeckPlateList {
    rt::Table<DeckPlateRecord, 1, 20> DeckPlateTable;
    int32_t DeckPlateCount = 0;
};

extern DeckPlateList DeckPlates;

// Length of the steel profile list read at start (0 when none was read).
int32_t SteelProfileCount();

// Reads the three catalogues (a step of ReadRegistrySettings). Missing files
// leave their counts 0; a deck plate list longer than 20 rows is a read
// error (rt::VbError, subscript out of range) that goes to the caller.
// Each group's kind-6 row is completed by common::SteelProfileOutline with
// angle 0 as it is read.
void ReadProfileLists();

}  // namespace model
