#pragma once
// The gusset plates of a steel truss, each a display list of its own: the
// plate as a solid of its outline and thickness, its edges and its bolts.

#include <cstdint>

namespace virmon {

// Plate 0: the lists of all plates of truss `system`, each under the next
// value of `counter` (left at the last id used; unchanged for a truss
// without plates). Plate k above 0: that plate's list compiled again under
// the id it took (the id passed in when it has none yet; `counter` is set
// to the id used), highlighted while the view's highlight request is set.
void BuildTrussPlateLists(std::int32_t& counter, std::int32_t system, std::int32_t plate);

}  // namespace virmon
