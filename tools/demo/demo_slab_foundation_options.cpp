// The slab and foundation options of BuildingSpec::slabFoundationOptions in
// the project's options file ("L.k=v" items separated by ";") and the floor
// classes of BuildingSpec::floorConcreteClass and floorSteelClass in the
// project model.

#include <cstdlib>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_seismic_variants.h"

namespace demo {

void WriteSlabFoundationOptions(const BuildingSpec& spec, const std::string& optionsPath) {
    std::vector<OptionValue> values;
    std::size_t start = 0;
    const std::string& list = spec.slabFoundationOptions;
    while (start < list.size()) {
        std::size_t end = list.find(';', start);
        if (end == std::string::npos) end = list.size();
        const std::string item = list.substr(start, end - start);
        const std::size_t point = item.find('.'), equals = item.find('=');
        if (point != std::string::npos && equals != std::string::npos && point < equals) {
            OptionValue v;
            v.line = std::atoi(item.substr(0, point).c_str());
            v.item = std::atoi(item.substr(point + 1, equals - point - 1).c_str());
            v.value = item.substr(equals + 1);
            if (v.line > 0 && v.item > 0) values.push_back(v);
        }
        start = end + 1;
    }
    if (!values.empty()) ReplaceOptionValues(optionsPath, values);
}

void SetFloorClasses(const BuildingSpec& spec) {
    if (spec.floorConcreteClass > 0) model::Model.FloorConcreteClass = spec.floorConcreteClass;
    if (spec.floorSteelClass > 0) model::Model.FloorSteelClass = spec.floorSteelClass;
}

}  // namespace demo
