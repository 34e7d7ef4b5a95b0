#pragma once
// The section capacity chapters the dispatchers call by name.

namespace dralip::capacity {

void RegisterCapacityChapters();

}  // namespace dralip::capacity
