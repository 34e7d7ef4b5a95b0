#pragma once
// The basement building period and mass participation control of TBDY 2018:
// the modes of the analysis without the basement masses (period file), and
// per direction whether the first period of the whole building stays below
// 1.1 times the period of the part above the basement.

#include <cstdint>

#include "model/results/tp_period_file.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

// Tx all, Tx top, Ty all, Ty top (s).
struct BasementPeriods {
    float TxAll = 0, TxTop = 0, TyAll = 0, TyTop = 0;
};

// Bit 0: the X condition holds, bit 1: the Y condition.
int32_t BasementPeriodFlags(const BasementPeriods& p);

// Under finite-element results the periods above the basement are chosen
// from the modes: per direction the mode with the largest T^0.8 * m among
// those whose participation m exceeds half the largest (modes 1..3 with
// several blocks, else every mode); a direction with no such mode keeps its
// period. The whole-building periods are the first block's periods.
void FeaBasementPeriods(const model::PeriodFileData& modes, int blockCount, float blockPeriodX, float blockPeriodY,
                        BasementPeriods& p);

// Writes the section; nothing without mode rows.
void BasementPeriodControl(ReportLines& out, const model::PeriodFileData& modes, const BasementPeriods& p);

}  // namespace virmon
