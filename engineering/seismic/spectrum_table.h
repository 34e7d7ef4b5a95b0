#pragma once
// The design spectrum of a seismic code as a table of at most 50 rows of
// period and spectral value, with the formula labels attached to some rows.
// Both the viewer's seismic report and its spectrum plot list it.

#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace engineering {

// The project values a code spectrum is built from. The corner periods and
// the defaults a branch sets (TA, TB, Ca, Rx, damping) are written back, as
// later sections use them.
struct SpectrumInputs {
    double A = 0;        // zone coefficient Ao (UBC97: Cv)
    double I = 0;        // importance factor
    double Rx = 0;       // behaviour factor (SNIP: K2)
    double Damping = 0;  // viscous damping ratio (EUROCODE)
    double TA = 0;       // first corner period, s
    float TB = 0;        // second corner period, s
    double Ca = 0;       // UBC97 Ca
    double Ko = 0;       // SNIP damping and soil factors
    double Kw = 0;
    int Level = 2;       // ground-motion level 1..4 (DD1..DD4)
    rt::Table<double, 0, 4> Sds;  // per level
    rt::Table<double, 0, 4> Sd1;
    double TL = 6;       // long-period corner, s
    double T1 = 0;       // first modal period (0 without a modal file)
    int MasonryFlag = 0;
};

struct SpectrumTable {
    rt::Table<float, 0, 200> T;
    rt::Table<float, 0, 200> S;
    rt::Table<std::string, 0, 200> L;  // row labels (cleared by the caller)
};

// Fills `table` with the spectrum of `kind` (the spectrum type minus 1:
// 1 TDY, 2 UBC97, 3 EUROCODE, 4..6 SNIP 1991/2001/2006, 7 AZERBAYCAN 2010,
// 8 TBDY2018, 9 IRAN 2018, 10 IBC2015, 11 ASCE7; any other kind is TDY).
// `count` is set to 40, or by the TDY branch to its row count; a row with
// period and value 0 after the first ends the table for its readers.
void SpectrumFormulaText(int kind, int& count, SpectrumInputs& in, SpectrumTable& table);

// The name of a spectrum type in the report titles, " (TDY SPECTRUM)" and
// the like, for the types 2..12; "" for the others.
std::string SpectrumTitleSuffix(int type);

}  // namespace engineering
