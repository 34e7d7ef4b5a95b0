/*
 * Defines the SeismicResults state object of the virmon namespace.
 */
#include "virmon/seismic/seismic_results.h"

namespace virmon {

SeismicResultsState SeismicResults;

void ReadSeismicResults() {}

}  // namespace virmon
