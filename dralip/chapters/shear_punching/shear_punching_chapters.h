#pragma once
// The chapters of the shear checks and punching under the names the print
// engine's dispatchers call, with their option values loaded.

namespace dralip::shear_punching {

void RegisterShearPunchingChapters();

}  // namespace dralip::shear_punching
