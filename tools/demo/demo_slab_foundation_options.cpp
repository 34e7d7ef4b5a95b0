// The floor classes of BuildingSpec::floorConcreteClass and floorSteelClass
// in the project model (the slab and foundation options of a demo are
// BuildingSpec::optionValues).

#include "model/project/project_model.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"

namespace demo {

void SetFloorClasses(const BuildingSpec& spec) {
    if (spec.floorConcreteClass > 0) model::Model.FloorConcreteClass = spec.floorConcreteClass;
    if (spec.floorSteelClass > 0) model::Model.FloorSteelClass = spec.floorSteelClass;
}

}  // namespace demo
