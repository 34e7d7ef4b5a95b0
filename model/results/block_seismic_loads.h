#pragma once
// The seismic loads of the building's blocks (separate towers on a common
// base) analysed with the finite-element model: read from "<base>.FeaSeismic"
// (text: periods, top forces and storey forces per block) and
// "<base>.WrkRep" (binary: the block periods, top forces, behaviour factors
// and per storey the membership code and forces of every block), moved into
// the storey force tables of the seismic report, and written as the block
// report "<base>.FeaBlk" that the printing program prints.
//
// ".WrkRep", little-endian: int32 (not used), four singles (first X, first
// Y, second X, second Y), int32 block count C; per block int32 n and six
// singles (period X, period Y, top force X, top force Y, Rx, Ry); per entry
// int32 storey, int32 membership code (0 not in the block, 1 shared, 2 its
// own), eight singles (equivalent X, Y, modal X, Y, seismic X, Y, further
// X, Y). Its counts are checked against its length before anything is
// taken: a damaged file changes nothing and writes no report.
//
// Tests reset the state with `FeaBlocks = FeaBlockState{}`.

#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace model {

inline constexpr int MaxReportBlocks = 500;   // blocks of ".WrkRep"
inline constexpr int MaxSeismicBlocks = 2000; // blocks of ".FeaSeismic"
inline constexpr int MaxBlockStorey = 100;    // storeys 0..100

struct FeaBlockState {
    // Periods of each block in X (1) and Y (2), s: the reports' "directional periods" (block 1: the first periods).
    rt::Table<rt::Table<float, 1, 2>, 0, MaxSeismicBlocks> FeaBlockPeriod;
    // The report's block count (1 one block).
    std::int32_t BlockCount = 0;
    // The four header values of ".WrkRep" (first X, first Y, second X,
    // second Y) and the flag word: 1 when 1.1 x second X exceeds first X, +2
    // likewise for Y.
    rt::Table<float, 1, 4> HeaderValues;
    std::int32_t SeismicFlagWord = 0;
    // Per storey row the further X and Y values.
    rt::Table<double, 0, 1111> FurtherX;
    rt::Table<double, 0, 1111> FurtherY;
    // The reports' unit suffix (" (t)" or " (kN)") and force factor (1 or 10).
    std::string UnitSuffix = " (t)";
    float ForceFactor = 1;
    // The report lines last written; the run's outcome.
    std::string ReportText;
    std::string DamagedFile;  // "" or the file that its counts could not hold
};

extern FeaBlockState FeaBlocks;

// What the report reads of the project besides the two files.
struct BlockReportInputs {
    std::string BasePath;
    std::int32_t StoreyCount = 0;
    bool ForceInKn = false;           // the options' force unit
    float BlockOption = 0;            // 0: several blocks count as one (with the two flags below)
    std::int32_t FeaResultFlag = 0;
    std::int32_t FeaOptionFlag = 0;
};

// The inputs of the loaded project.
BlockReportInputs BlockReportInputsOfProject();

// Reads the two files, fills the storey force tables of the seismic results
// (SeismicResults.ModalForceX .. DesignForceY, TopForceX/Y), the storey-row
// count and list (common::NumberText) and FeaBlocks, and writes
// "<base>.FeaBlk". Without ".WrkRep" only ".FeaSeismic" is taken and no
// report is written. Returns false when a file was damaged (its name in
// FeaBlocks.DamagedFile); nothing of that file is then taken.
bool ReportBlockSeismicLoads(const BlockReportInputs& in);

// The first periods of a finite-element project are its first block's, also
// when the table holds none (0): they win over the period summary file.
void FirstBlockPeriods(float& tx, float& ty);

}  // namespace model
