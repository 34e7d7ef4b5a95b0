#pragma once
// The detailed storey drift and irregularity report of the seismic report:
// the storey drift limitation, the A1 torsional irregularity and the B2
// soft-storey tables, one table per eccentric seismic case, one line per
// analysis row, each table kept whole on a page.

namespace dralip::seismic {

struct DriftIrregularityResults {
    int DriftExceeded = 0;      // a row above the basement passed the drift limit
    int SoftStoreyFound = 0;    // a row's ηk passed its threshold
    double MaxTorsionRatio = 0; // largest ηb above the basement (only grows)
    double MaxDriftRatio = 0;   // largest drift ratio of every row (only grows)
};

// Prints the twelve tables; `driftLimit` is the storey drift ratio limit of
// the code. A row whose divisor is zero (no drift at either end, no storey
// height, no storey shear) prints "-" in the cells that need it.
void PrintDriftIrregularityChecks(DriftIrregularityResults& results, double driftLimit);

// The end heights of row `row` in X (Y): the rows below its two end members,
// the heights of the two ends and their mean.
void StoreyEndHeightsX(long row, long& below1, long& below2, double& height1, double& height2, double& mean);
void StoreyEndHeightsY(long row, long& below1, long& below2, double& height1, double& height2, double& mean);

}  // namespace dralip::seismic
