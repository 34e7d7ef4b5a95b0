#pragma once
// The seismic chapters of the report, registered under the names the
// dispatchers and the other chapters call.

namespace dralip::seismic {

void RegisterSeismicChapters();

}  // namespace dralip::seismic
