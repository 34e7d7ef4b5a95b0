#pragma once
// The TBDY 2018 classification of the building (or of one building block)
// with the lines of the "PERFORMANCE TARGETS" block of the report header,
// and the name of the structural system class for the behaviour factor line.
//
// Reset with `PerformanceTargets = PerformanceTargetState{}`.

#include <array>
#include <string>

#include "engineering/seismic/seismic_classes.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

struct PerformanceTargetState {
    engineering::SeismicClasses Classes;
    std::array<std::string, 10> Lines;
    int Last = 0;  // the last line to print (0, 3, 6 or 9)
};

extern PerformanceTargetState PerformanceTargets;

// Classifies the whole building (block 0) or one block and prepares the
// lines. The height is measured to the top storey (or the height top storey
// of the inputs); for a block to the highest storey of its rows.
// The storey the building height Hn runs to: for block 0 the top storey
// number when it lies below the storey count, else the top storey; for a
// block its highest storey row, at most the top storey number when one is set.
int HeightTopStorey(const SeismicReportInputs& in, int block);
void PerformanceTargetsReport(const SeismicReportInputs& in, int block);

// Four blanks and the name of the structural system class; under TBDY 2018
// with its class code, and the class of the other direction when Rx and Ry
// differ.
std::string StructuralSystemText(const SeismicReportInputs& in);

}  // namespace virmon
