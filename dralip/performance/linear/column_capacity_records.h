#pragma once
// The column side of the capacity records: each column's capacity curve of
// both bending directions at ten points into ".CAP" (written whole), its
// confinement flag and, for a column with a companion, the two columns'
// shares of axial and bending stiffness; then the wall panels' capacities
// and the beam pass, as the balancing starts from them.

#include <cstdint>
#include <string>

namespace dralip::linear {

// mode 0 designed bars, 1 existing bars, 2 a retrofit project. The capacity
// tables are sized already. False, with the message, when ".CAP" could not
// be written (nothing else is done then).
bool BuildCapacityRecords(std::int32_t mode, std::string& message);

}  // namespace dralip::linear
