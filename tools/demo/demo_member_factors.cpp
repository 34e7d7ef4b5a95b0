// Members with a behaviour factor of their own (BuildingSpec::memberFactors):
// the project's options let members carry one (option 24.4), and the first X
// beam of the top storey and the column under its start carry 4.

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/demo_seismic_variants.h"

namespace demo {

void AddMemberFactors(const DemoBuilding& b) {
    const int beam = b.XBeam(b.spec.storeys, b.spec.baysX >= 2 ? 1 : 0, b.spec.baysY >= 2 ? 1 : 0);
    model::Model.BeamTable[beam].BehaviourFactor = 4;
    const int column = b.beams[static_cast<std::size_t>(beam)].startColumn;
    if (column >= 1) model::Model.ColumnTable[column].BehaviourFactor = 4;
}

void WriteMemberFactorOptions(const std::string& optionsPath) { ReplaceOptionValues(optionsPath, {{24, 4, "1"}}); }

}  // namespace demo
