/*
 * Scans the external load table once, adding each matching record's V4 and V6 to its storey's
 * totals.
 */
#include "model/project/column_seismic_loads.h"

namespace model {

ColumnSeismicLoads SumColumnSeismicLoads(const ProjectModel& m) {
    ColumnSeismicLoads loads;
    // The fallback of 100 also prevents a division by zero below.
    const long divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 100;
    for (long i = 1; i <= decltype(m.ExternalLoadTable)::Upper; ++i) {
        const ExternalLoadEntry& e = m.ExternalLoadTable[i];
        if (e.Number == 0) break;
        if (e.V8 != 3 || e.V3 != 3) continue;  // a column, a seismic load
        // With divisor 100, member 312 counts in storey 3, member 45 in storey 0.
        const long storey = e.Number / divisor;
        if (storey < 0 || storey > 100) continue;
        loads.X[static_cast<std::size_t>(storey)] += e.V4;
        loads.Y[static_cast<std::size_t>(storey)] += e.V6;
        loads.Present = true;
    }
    return loads;
}

}  // namespace model
