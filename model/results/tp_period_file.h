#pragma once
// The period file of the analysis program: "<base>.TP1" (frame analysis) or
// "<base>.TP2" (finite-element analysis), a short text of comma-separated
// numbers:
//   line 1  Tx, Ty, T1x, T1y         modal and code-formula periods, s
//   line 2  SumAtx, SumAty, Ctx, Cty, Hn
//   line 3  "//ALFA//" and the wall share (written by the viewer), or any text
//   line 4  "//BPSA//" and the coupled-wall group count + 1, or any text
//   line 5  n, the number of mode rows
//   lines 6 .. 5+n  T, rX, rY per mode (participations as fractions of 1)
// At most 20 lines and 10 mode rows are taken.

#include <array>
#include <cstdint>
#include <string>

namespace model {

constexpr int MaxPeriodFileModes = 10;

struct PeriodFileData {
    double Tx = 0, Ty = 0, T1x = 0, T1y = 0;
    double SumAtx = 0, SumAty = 0, Ctx = 0, Cty = 0, Hn = 0;
    int32_t ModeCount = 0;   // n as the file gives it (cut to 0..10)
    int32_t ModesRead = 0;   // rows present in the file
    // Rows 1..ModesRead: period (0 read as 0.01 s), rX, rY as fractions (0.4 is 40 %).
    std::array<std::array<float, 3>, MaxPeriodFileModes + 1> Modes{};
};

// The period file of the project: ".TP2" when the finite-element results are
// shown and that file exists, else ".TP1"; "" when the chosen file is missing.
std::string PeriodFilePath(const std::string& basePath, bool finiteElementResults);

// Reads the file into `data`; false when it cannot be opened. An item
// beyond the end of the file keeps the value `data` held; a missing or
// unreadable number inside the file reads as 0.
bool ReadPeriodFile(const std::string& path, PeriodFileData& data);

// Writes the viewer's marker line into an existing file: kind 0 the wall
// share after "//ALFA//" on line 3, kind 1 the group count + 1 after
// "//BPSA//" on line 4. A marker already present is left; missing lines up
// to the marker line are written empty. False when the file is missing.
bool WritePeriodFileMarker(const std::string& path, double value, int kind);

}  // namespace model
