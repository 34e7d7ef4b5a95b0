// Option values put into a demo's options on request
// (BuildingSpec::optionValues, "--option L.k=value"): each item "L.k=value"
// replaces value k of line L of the project's options file, so that a test
// can start from a project whose options differ from the card's in one value.

#include <sstream>
#include <string>
#include <vector>

#include "tools/demo/demo_files.h"
#include "tools/demo/demo_seismic_variants.h"

namespace demo {

void WriteSpecOptionValues(const BuildingSpec& spec, const std::string& optionsPath) {
    std::vector<OptionValue> values;
    std::istringstream items(spec.optionValues);
    std::string item;
    while (items >> item) {
        const std::size_t point = item.find('.'), equals = item.find('=');
        if (point == std::string::npos || equals == std::string::npos || equals < point) continue;
        OptionValue v;
        v.line = std::stoi(item.substr(0, point));
        v.item = std::stoi(item.substr(point + 1, equals - point - 1));
        v.value = item.substr(equals + 1);
        values.push_back(v);
    }
    if (!values.empty()) ReplaceOptionValues(optionsPath, values);
}

}  // namespace demo
