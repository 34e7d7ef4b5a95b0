#pragma once
// The load-factor table of the design code ("ZOV4.COD" in the program
// folder, or the project's own "<base>.COD"), the unit prices ("FIYAT.BIL"),
// the quantity take-off switches and the Turkish letter pairs. Read by
// ReadOptions right after the options file.

#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace model {

struct CodeTableState {
    // Rows 0..30, columns 0..6: columns 1..6 of rows 1..CodeRowCount are the
    // six factors of a load combination (1 dead load G, 2 live load Q,
    // 3 "Z(", 6 "T("); row 0 is the service row; column 0 a per-row value.
    rt::Table<rt::Table<float, 0, 6>, 0, 30> LoadFactorTable;
    int32_t CodeRowCount = 0;
    // The text line after the combinations: the code the combinations are of.
    std::string CombinationCodeName;
    // The code table file the last read looked for, and whether it was
    // missing (ReadOptions then stopped before the current project).
    std::string CodeTablePath;
    bool CodeTableMissing = false;
    float DesignDeadFactor = 1.4f;
    float DesignLiveFactor = 1.6f;
    float MinDeadFactor = 1.0f;
    float MinLiveFactor = 0;
    int32_t MinFactorRow = 0;
    float MaxColumn3Factor = 1.4f;
    // Strength reduction factors used under ACI 318 (entries 1..8 read).
    rt::Table<float, 0, 10> PhiFactors;
    // Unit prices 1..15 in the order of the unit price window.
    rt::Table<float, 1, 15> UnitPrices;
    // 1 when the price position takes part in the quantity take-off.
    rt::Table<double, 1, 12> TakeoffPositionSwitches;
    // The entry of PhiFactors the shear checks use (5, or 4 without seismic load).
    int32_t ShearFactorIndex = 4;
    // Read by the capacity files of the existing-building assessment.
    uint8_t CapacityFileFlag = 0;
};

extern CodeTableState CodeTables;

// Load-factor defaults and the code table file. False when no code table
// file exists (ReadOptions then stops there). A table of more than 30 rows
// fails at row 31, naming the file.
bool ReadCodeTable();

// At start-up, right after ReadOptions: when it stopped for want of a code
// table file, no current project was read and none can be opened; the
// failure (rt::ErrFileNotFound) names the code table file.
void FailWhenProjectNotRead();

// The gravity load factors of the factored combination (dead, live): the
// code table's design factors under ultimate strength design, 1 and 1 under
// working stress design (the project's design method 0).
float ActiveDeadLoadFactor();
float ActiveLiveLoadFactor();

// Unit prices, the capacity flag, the shear factor entry, the take-off
// switches and the letter pairs. A missing "FIYAT.BIL" fails, naming it.
void ReadUnitPricesAndTables();

}  // namespace model
