#pragma once
// The code design spectrum of the seismic report heading as a table of
// period and spectral value rows, with the formula lines printed beside its
// rows, and the spectrum graph drawn beside the printed table. The heading
// fills the same point tables from the project's spectrum file when it uses
// one; the graph draws whatever the tables hold.

#include "platform/rt/table.h"

namespace dralip::seismic {

struct DesignCurvePoints {
    // Rows from 1; the first row after row 1 with period or value 0 ends the
    // table for its readers.
    rt::Table<float, 0, 200> Periods;
    rt::Table<float, 0, 200> Values;
    // The vertical spectrum of an acceleration file: period and value of
    // rows 1..200.
    rt::Table<float, 0, 200> VerticalPeriods;
    rt::Table<float, 0, 200> VerticalValues;
};
extern DesignCurvePoints CurvePoints;

// Fills rows 1..50 of `CurvePoints` with the spectrum of `kind` (the
// spectrum kind less one: 1 TDY, 2 UBC97, 3 EUROCODE, 4..6 SNIP
// 1991/2001/2006, 7 AZERBAYCAN 2010, 8 and 10 TBDY 2018, 9 IRAN 2018; any
// other kind is TDY) and writes its formula lines into the report text
// lines beside the rows they belong to. `count` becomes 40, or the TDY
// table's row count. The defaults it takes (corner periods, Ca, R) are kept
// in the project.
void BuildSpectrumTable(int kind, int& count);

// Draws the horizontal elastic design spectrum of `CurvePoints` to the
// right of the printed table that began at page y `top`, with the building
// period marked, and under the 2018-family codes the vertical spectrum
// below it. Nothing in text-file output; the line position ends at least
// 70 mm below `top`.
void PrintElasticDesignSpectrum(double top);

}  // namespace dralip::seismic
