#pragma once
// The chapter "COLUMN ANALYSIS RESULTS": per column two blocks of eight lines
// with the end forces of every load case of the analysis (axial force, the
// two shears, the moments at both ends), the end joints, the section, the
// height and, for a column acting as a wall, the critical-height design
// moments.

#include <array>
#include <string>

#include "dralip/chapters/slab_beam/beam_analysis.h"
#include "model/results/records.h"

namespace dralip::column_wall {

// The chapter index entry of the chapter.
inline constexpr int ColumnAnalysisChapter = 17;

// mode 0: the analysis results; 1: the nonlinear static results stored after
// the records of all columns.
void PrintColumnAnalysis(int mode);

// Which load case each of the 17 value positions shows (0 none), the two
// case header texts and the case count of the second block (14..17).
struct ColumnCaseLayout {
    std::array<int, 18> Columns{};   // positions 1..17
    std::string FirstHeader;         // after the member label, to the information column
    std::string SecondHeader;        // the whole second header line
    int CaseCount = 14;
};

ColumnCaseLayout BuildColumnCaseColumns(const slab_beam::LoadCaseFlags& flags);

// The bottom level (m) of the column whose ".COL" record is given, standing
// on column position `position`: the top level of the member below, or the
// level of the storey it starts at when that member gives none; the
// position's base level for the lowest member.
double ColumnBottomLevel(const model::VerticalMemberRecord& record, std::int32_t position);

// The column's height from its top and bottom levels (m), to whole
// millimetres, at least 0.5.
double ColumnHeight(double topLevel, double bottomLevel);

// Under TBDY2018: the vertical seismic case 16 of the seven force arrays of
// the record in memory, 2/3 Sds times the dead load case.
void DeriveColumnVerticalSeismic(model::VerticalMemberRecord& record, double sds);

}  // namespace dralip::column_wall
