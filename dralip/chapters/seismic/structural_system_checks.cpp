#include "dralip/chapters/seismic/structural_system_checks.h"

namespace dralip::seismic {

StructuralSystemTables SystemTables;

StructuralSystemResults StructuralSystemChecks(int) {
    SystemTables = StructuralSystemTables{};
    return {};
}

}  // namespace dralip::seismic
