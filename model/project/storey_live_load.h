#pragma once
// The live-load participation factor n of a storey, as the project text's
// storey table holds it for each storey (the seismic weights Wg + n Wq, the
// overturning and torsion checks, the masonry forces).

#include <cstdint>

namespace model {

// n of storey s (0..99); 0 for a storey outside the table.
double StoreyLiveLoadFactor(std::int32_t s);

// The seismic weight Wg + n Wq of analysis row r (t), n being the factor of
// the row's own storey.
double SeismicRowWeight(long r);

}  // namespace model
