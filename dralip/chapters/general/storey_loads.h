#pragma once
// The soil, wall, pile, thermal and wind sections of the general building
// data chapter.

#include "platform/rt/table.h"

namespace dralip {

// The values of the wall and pile sections; the sections that need them
// print nothing while they are 0.
struct StoreyLoadInputs {
    int MasonryWallOption = 0;
    int PileCount = 0;
    rt::Table<rt::Table<float, 1, 3>, 1, 5> WallMaterials;  // E, fbd, fbtd of B1..B5
    rt::Table<rt::Table<float, 1, 2>, 1, 5> PileMaterials;  // E, Qp/Qu of P1..P5
};
extern StoreyLoadInputs StoreyInputs;

// Takes the inputs from the project: the wall materials B1..B5 and the pile
// materials P1..P5 of the materials section, the pile count from the pile
// result file; the project models masonry walls when it gives a wall
// material.
void TakeStoreyLoadInputs();

// The base temperature of the thermal table: 30 less the sum of the storey
// changes when that sum is above 0, else the sum. Stored as element 0.
float BaseTemperature();

// Prints the sections from the current line position.
void PrintStoreyLoadSections();

}  // namespace dralip
