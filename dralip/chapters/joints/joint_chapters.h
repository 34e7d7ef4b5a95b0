#pragma once
// The joint and column shear chapters under the names the dispatchers call.

namespace dralip::joints {

void RegisterJointChapters();

}  // namespace dralip::joints
