// The British Code variant (BuildingSpec::britishCode): the project's
// options name BS 8110 as the concrete design code (option 22.2 = 5), so that
// the beam shear sheet adds its BS 8110 check of every beam line.

#include <string>

#include "tools/demo/demo_files.h"
#include "tools/demo/demo_seismic_variants.h"

namespace demo {

namespace {

constexpr int BritishCode = 5;  // the concrete code index of BS 8110

}  // namespace

void WriteBritishCodeOptions(const BuildingSpec& spec, const std::string& optionsPath) {
    if (spec.britishCode) ReplaceOptionValues(optionsPath, {{22, 2, std::to_string(BritishCode)}});
}

}  // namespace demo
