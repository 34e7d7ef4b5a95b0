// The project's own beam design values put into a demo on request (the
// BuildingSpec fields zoneCoefficient to thermalChange): a building in
// another seismic zone or without earthquake design, designed by working
// stresses, with its own first load combination in a code table of its own,
// and a thermal load case whose temperature change the storeys share in
// equal steps. Its options are BuildingSpec::optionValues.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/demo_seismic_variants.h"

namespace demo {

namespace {

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace

bool ParseBeamValues(const std::string& list, BuildingSpec& spec) {
    std::size_t at = 0;
    while (at <= list.size()) {
        const std::size_t end = std::min(list.find(',', at), list.size());
        const std::string item = list.substr(at, end - at);
        at = end + 1;
        if (item.empty()) continue;
        if (item == "working-stress") {
            spec.workingStress = true;
            continue;
        }
        const std::size_t eq = item.find('=');
        if (eq == std::string::npos) return false;
        const std::string key = item.substr(0, eq);
        char* stop = nullptr;
        const double v = std::strtod(item.c_str() + eq + 1, &stop);
        if (stop == item.c_str() + eq + 1 || *stop != '\0' || v < 0) return false;
        if (key == "zone") spec.zoneCoefficient = v;
        else if (key == "dead") spec.firstDeadFactor = v;
        else if (key == "thermal") spec.thermalChange = v;
        else return false;
    }
    return true;
}

void ApplyBeamValueModel(const BuildingSpec& spec) {
    model::ProjectModel& m = model::Model;
    if (spec.zoneCoefficient >= 0) m.ZoneCoefficient = static_cast<float>(spec.zoneCoefficient);
    if (spec.workingStress) m.DesignMethod = 0;
    if (spec.thermalChange >= 0) m.Setting7_2 = static_cast<float>(spec.thermalChange);
    // The storeys' temperature steps: the change reached at the top storey.
    if (spec.thermalChange > 0 && m.StoreyCount >= 1)
        for (int s = 1; s <= m.StoreyCount; ++s) m.StoreyTable[s].V4 = static_cast<float>(spec.thermalChange / m.StoreyCount);
}

// The program's code table with the dead load factor of its first row
// replaced, as the project's own ".COD".
void WriteBeamValueCodeTable(const BuildingSpec& spec, const std::string& programFolder, const std::string& basePath) {
    if (spec.firstDeadFactor < 0) return;
    const std::string table = ReadBytes(programFolder + "/ZOV4.COD");
    const std::size_t first = table.find('\n');
    if (first == std::string::npos) return;
    const std::size_t comma = table.find(',', first + 1);
    if (comma == std::string::npos) return;
    WriteBytes(basePath + ".COD", table.substr(0, first + 1) + Number(spec.firstDeadFactor) + table.substr(comma));
}

}  // namespace demo
