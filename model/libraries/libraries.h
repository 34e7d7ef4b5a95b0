#pragma once
// The bar, mesh and ZUR library tables every reinforcement choice picks from:
// the project's rebar table file (base path + ".BAR"), the welded-mesh library
// "HASIR.LIB" and the ZUR product library "ZUR.LIB" of the program folder, and
// the fixed prestressing strand table.

#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace model {

struct MeshEntry {
    std::string MeshName;       // 10 characters, trailing blanks removed
    float V1 = 0, V2 = 0;
    float MeshSpacing1 = 0;     // bar spacing, mm, first direction
    float MeshSpacing2 = 0;
    int16_t BarsPerPlace1 = 0;  // 1 = single bar
    float MeshDiameter1 = 0;    // mm
    int16_t BarsPerPlace2 = 0;
    float MeshDiameter2 = 0;
    float V9 = 0, V10 = 0;
    float MeshValue11 = 0;      // the mesh lookup prefers the smallest
    int16_t MeshUsable = 0;     // from the rebar table file; 0: not offered
};

struct ZurEntry {
    std::string Name;           // 20 characters
    float Thickness = 0;
    float Modulus = 0;
    float Elongation = 0;
    float Strength = 0;
    uint8_t Flag = 0;
};

// The viewer and the printing program hold this many ZUR products (the
// editor writes up to 100): a longer library is read to its 50th product.
inline constexpr int MaxZurProducts = 50;

struct BarLibraryState {
    // Bar groups: 1 slabs, 2 beams, 3 columns and walls, 4 foundations.
    rt::Table<rt::Table<float, 1, 13>, 1, 4> BarTable;
    rt::Table<int32_t, 1, 4> BarGroupCount;
    rt::Table<float, 1, 4> BarGroupFrom6, BarGroupFrom8, BarGroupFrom10, BarGroupFrom12, BarGroupFrom14;
    double FirstColumnBarA = 0;   // first group-3 position reaching option 12.15
    double FirstColumnBarB = 0;   // ... reaching option 12.9
    int32_t FirstColumnBarIndex = 0;
    float MeshUseFloors = 0, MeshUseMembers = 0, BarFileValue3 = 0;
    std::string BarFileText;

    rt::Table<MeshEntry, 1, 1000> MeshLibrary;
    int32_t MeshCount = 0;
    int32_t MeshAllowed = 0;

    rt::Table<ZurEntry, 0, MaxZurProducts> ZurTable;
    int32_t ZurCount = 0;
    int32_t ZurUsageMask = 0;

    rt::Table<rt::Table<double, 0, 5>, 1, 6> StrandTable;   // [strand][value]

    rt::Table<float, 1, 4> SlabDefaultBars;
    rt::Table<float, 1, 2> BeamDefaultBars;
    rt::Table<float, 1, 5> ColumnDefaultBars;
    rt::Table<float, 1, 3> FoundationDefaultBars;
};
extern BarLibraryState BarLibraries;

// The count line's usage word of the ZUR library, value 1: the library's
// products are in use for the existing columns (their wraps, the brittle
// columns' strengthening).
inline bool ZurProductsInUse(std::int32_t usageMask) { return (usageMask & 1) != 0; }
inline bool ZurProductsInUse(const BarLibraryState& b) { return ZurProductsInUse(b.ZurUsageMask); }

// The welded mesh of a web or bar code above 10000 (10000 + its library
// entry), or none.
const MeshEntry* MeshOfWebCode(int code);

// The steel class of the welded meshes, the third value of the bar table's
// mesh line (the rebar selection edits it); 4 when the table names none.
std::int32_t MeshSteelClass();

// How long the start-up waits for the ZUR editor to write its built-in library
// (10 s; tests shorten it).
extern int ZurWriteTimeoutMs;

// Loads every table from its files (project base path, program folder, the
// bar diameters and minimum options of the options file, the steel classes of
// the project model). File errors go to the caller; a program folder that
// cannot take the copy "ZOV4.BAR" is noted in the error log. May lower option
// 12.9 to the largest column bar.
void LoadBarTables();

// The default bar diameters of each group from the minimum-diameter options.
void PickDefaultBars();

// Parts of LoadBarTables, in its order.
void ReadRebarTableFile();
void ComputeFirstBarPositions();
void CopyRebarTableToProgramFolder();
void FillStrandTable();
void LoadZurLibrary();
void SetMeshPermission();
void ReadMeshLibrary();

}  // namespace model
