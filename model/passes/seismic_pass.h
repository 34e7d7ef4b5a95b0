#pragma once
// The diaphragm and block pass of the start-up: temperature changes and
// thermal shifts of the diaphragms, behaviour factors per diaphragm and per
// block, the grouping of diaphragms into blocks, and the block number of
// every vertical member, wall panel and beam record.
//
// Runs once, after the result files are open and ReadSeismicResults has run
// (model/results/seismic_results.h), before PrepareElementRecords. It reads
// the model (storeys, member tables, options) and the records of ".BEA" (2),
// ".COL" (3) and ".SWL" (15) on their open file numbers, writes the block
// numbers into those records and leaves its tables in `DiaphragmBlocks`.
//
// Reset with `DiaphragmBlocks = DiaphragmBlockState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace model {

struct ThermalRow {
    float ThermalStrain = 0;  // temperature change of the row
    float ThermalShiftX = 0;  // displacement of the row's centre, m
    float ThermalShiftY = 0;
};

struct DiaphragmBlockState {
    // Per diaphragm row. The thermal joint displacement of a point (x, y) of
    // row d is (x - CentreX[d]) * ThermalStrain[d] * 0.00001 + ThermalShiftX[d]
    // in X, the same with y in Y.
    rt::Table<ThermalRow, 0, 1111> ThermalTable;
    rt::Table<float, 0, 1111> DiaphragmR;  // mean behaviour factor of the row's members
    rt::Table<int32_t, 0, 1111> BlockOf;   // block of the row (0 none); BlockOf[0] the main storey
    rt::Table<int32_t, 0, 1111> AboveBase; // 1: the row lies above the seismic load base
    // Blocks 1..BlockCount (at most 200).
    int32_t BlockCount = 0;
    rt::Table<float, 0, 200> BlockR;            // mean behaviour factor of the block
    rt::Table<float, 0, 200> BlockMemberCount;
    rt::Table<float, 0, 200> BlockRSum;         // after the pass: the mean, as BlockR
};

extern DiaphragmBlockState DiaphragmBlocks;

// The block structure of the rows as the seismic checks read it: 1 when the
// rows form several blocks (each with its own base), 0 for one structure.
int32_t BlockModeOfRows();

// The pass. Needs: the model complete, the options read, the result files
// open (ResultFiles.PanelRecordCount counted), ReadSeismicResults run and
// Paths.ProjectBasePath set (".EAR" is looked for there). Changes the model's
// storey temperature steps (Storey.V4) and Options' MemberBehaviourMode
// (option 24.4, set to 2 when the rows' factors differ). An index past a
// table bound raises error 9.
void DiaphragmBlockPass();

}  // namespace model
