#pragma once
// A spectrum file of the program or data folder ("TDY97.SPC", "TDY75.SPC" or
// the project's own): kind and row count, rows of spectral value and period,
// then optionally "/Vertical Acceralation/" and up to 200 vertical rows.

#include <string>
#include <utility>
#include <vector>

#include "platform/rt/table.h"

namespace model {

struct SpectrumFile {
    int Kind = 0;  // 0: pseudo-velocities, converted to accelerations as read
    std::vector<std::pair<double, double>> Rows;  // (value, period), at most 1000
    // Vertical rows: period of row i (1..200) at i, its value at 201 + i.
    rt::Table<float, 0, 401> Vertical;
    int VerticalCount = 0;
    bool VerticalClosed = false;  // the vertical rows ended with their closing row (value 0)
};

// How far a reader takes the file. The default reads up to 1000 rows and
// looks for the vertical rows on any later line, also after a (0, 0) row;
// the design spectrum plot takes at most 200 rows and reads the vertical
// rows only when all rows were read and the very next line names them.
struct SpectrumFileRules {
    int MaxRows = 1000;
    bool VerticalOnlyAfterAllRows = false;
    bool VerticalOnNextLine = false;
};

// Reads `path` into `file` (its vertical rows are overwritten row by row,
// never cleared). Returns false when the file does not exist. Reading stops
// early at the end of the file or at a row whose value and period are both 0;
// with `convertVelocities` a kind-0 row with a period becomes
// value × 2π ÷ period ÷ 1000 (the design spectrum's reading; the seismic
// report converts the raw rows by its own rule).
bool ReadSpectrumFile(const std::string& path, SpectrumFile& file, bool convertVelocities = true,
                      const SpectrumFileRules& rules = {});

}  // namespace model
