#pragma once
// The project's load-use file ("<base>.USE", else "LOAD.USE" in the program
// folder) and the slab-system catalogues of the program folder (one text
// file per former product: ".EXT", ".PRE" and ".VOID" files).

#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace model {

struct UseRecord {
    std::string Text1, Text2, Text3;
    rt::Table<float, 1, 9> Values;
};

struct SlabTypeRecord {
    std::string Text;
    int32_t Value1 = 0;
    rt::Table<float, 1, 9> Values;  // the nine reals after Value1
    std::string Caption;            // the text of the second value and " cm"
};

// One former size of a slab-system catalogue. Which file field fills which
// member depends on the catalogue's kind (0 ".EXT", 1 ".PRE", 2 ".VOID").
struct SlabSystemItem {
    std::string Name;   // 15 characters at most
    float Weight = 0;   // slab weight per square metre, kg/m2
    int16_t Int36 = 0;  // 0: field 1, 1: field 2, 2: field 2 (s)
    int16_t Int38 = 0;  // 0: field 2, 2: field 4
    int16_t Int40 = 0;  // 0: field 4, 2: 7
    int16_t Int42 = 0;  // 0: field 3, 1: field 3, 2: field 5 + field 6 + 7 (h)
    int16_t Int44 = 0;  // 0: field 5, 2: field 6
    int32_t Long48 = 0; // 1: field 5
    int32_t Long52 = 0; // 1: field 6, 2: field 8
    float Real56 = 0;   // 1: field 7
    int16_t Int60 = 0;  // 2: field 3
    int16_t Int62 = 0;  // 2: field 5
    float Real64 = 0;   // 2: field 7 (V)
};

struct SlabSystemLibrary {
    std::string FileName;  // in the program folder
    uint8_t Kind = 0;      // 0 ".EXT", 1 ".PRE", 2 ".VOID"
    int16_t ItemCount = 0;
    std::string Title;     // first line, 15 characters at most
    rt::Table<SlabSystemItem, 1, 20> Items;
    uint8_t Field10 = 0;   // kind 2: field 10 of the first item line
};

struct LoadUseState {
    rt::Table<float, 1, 10> LoadUseValues;
    int32_t UseRecordCount = 0;
    int32_t SlabTypeRecordCount = 0;
    int32_t FileLanguage = 0;  // language of the file's names: 0 Turkish, 1 English
    float LoadUseValueA = 0;
    float LoadUseValueB = 0;
    float LoadUseValueC = 0;
    float WallJointThickness = 0;    // cm: the fourth value of the line of A, B and C
    float WallPlasterThickness = 0;  // cm: the fifth value, on each face of a wall
    float LoadUseValueD = 0;
    int32_t LoadUseMode = 0;
    std::string SelectedSlabSystem;  // upper case
    rt::Table<UseRecord, 1, 20> UseRecords;
    rt::Table<SlabTypeRecord, 1, 20> SlabTypeRecords;

    rt::Table<SlabSystemLibrary, 1, 20> SlabSystemLibraries;
    int32_t SlabSystemCount = 0;
    int32_t SelectedLibrary = 0;
};

extern LoadUseState LoadUse;

// Reads the load-use file and the slab-system catalogues. Read failures are
// passed over (the failing step is skipped) and named in the start-up log;
// lists longer than their tables stop at 20 entries.
void ReadLoadUse();

// The first wall type of the library (of its first 20 rows) with this kind
// and thickness whose unit length and height (values 7 and 8) are both
// given; null when there is none.
const SlabTypeRecord* WallTypeWithUnitSizes(int32_t kind, double thickness);

}  // namespace model
