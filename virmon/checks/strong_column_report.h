#pragma once
// The strong-column storey report: per diaphragm row the shear carried by
// the walls and the columns that pass the strong-column check (Vs), the whole
// shear (Vk) and their ratio per direction against 0.70, shown in the report
// window's strong-column view with the adjustments it offers.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "virmon/checks/strong_column_run.h"

namespace virmon {

// The report's table: its lines with their colour codes (12 a row that fails),
// the number of diaphragm rows, and whether every row holds the condition.
struct StrongColumnReportTable {
    std::vector<std::string> Lines;
    std::vector<std::uint8_t> Colours;
    std::int32_t Rows = 0;
    bool Satisfied = true;
};

// An alpha cell of 16 characters.
std::string StrongColumnRatioCell(double alpha);

// The table of the sums; `storeyOfRow` gives the storey of a diaphragm row.
StrongColumnReportTable StrongColumnTable(const StrongColumnSums& sums,
                                          const std::function<std::int32_t(std::int32_t)>& storeyOfRow);

// The report into the report window's strong-column view, made and shown
// when it is not open; the pop-up menu gets the adjustments.
void StrongColumnReport();

}  // namespace virmon
