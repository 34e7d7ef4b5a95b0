#pragma once
// The table of the building's seismic isolators: one row per column standing
// on an isolator, with the isolator's properties from the isolator library.

namespace dralip::seismic {

// Columns whose isolator code and isolator count are both above 0.
long IsolatedColumnCount();

void PrintIsolatorTable();

}  // namespace dralip::seismic
