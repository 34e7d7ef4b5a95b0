#pragma once
// The storey and column buckling chapter: the storey table of stored
// stability values, then one block per printed column with its buckling
// check in X and in Y.

#include <string>
#include <vector>

namespace dralip::seismic {

inline constexpr int MemberBucklingChapter = 50;
inline constexpr int CombinedBucklingChapter = 51;

// The mark of a storey direction: "-" without loads, "ò" when the design
// axial sum stays below 0.45 of the critical sum, else "ñ".
std::string StoreyBucklingMark(double designSum, double criticalSum);

// The eleven lines of one column's block (107 characters each), before the
// printer-font conversion.
std::vector<std::string> ColumnBucklingBlock(long column);

void PrintColumnBucklingSection();
void PrintBucklingCheck();

}  // namespace dralip::seismic
