// The project's own beam design values put into a demo on request (the
// BuildingSpec fields zoneCoefficient to thermalChange): a building in
// another seismic zone or without earthquake design, designed by working
// stresses, with its own beam cover, TS500 edition, least clear bar spacing
// and orthogonal earthquake bits in its options, its own first load
// combination in a code table of its own, and a thermal load case.

#include <cstdio>
#include <string>

#include "model/project/project_model.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_seismic_variants.h"

namespace demo {

namespace {

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace

void ApplyBeamValueModel(const BuildingSpec& spec) {
    model::ProjectModel& m = model::Model;
    if (spec.zoneCoefficient >= 0) m.ZoneCoefficient = static_cast<float>(spec.zoneCoefficient);
    if (spec.workingStress) m.DesignMethod = 0;
    if (spec.thermalChange >= 0) m.Setting7_2 = static_cast<float>(spec.thermalChange);
}

void WriteBeamValueOptions(const BuildingSpec& spec, const std::string& optionsPath) {
    std::vector<OptionValue> values;
    if (spec.beamCover >= 0) values.push_back({10, 1, Number(spec.beamCover)});
    if (spec.ts500Rules >= 0) values.push_back({20, 2, Number(spec.ts500Rules)});
    if (spec.minClearSpacing >= 0) values.push_back({23, 8, Number(spec.minClearSpacing)});
    if (spec.orthogonalBits >= 0) values.push_back({25, 7, Number(spec.orthogonalBits)});
    if (!values.empty()) ReplaceOptionValues(optionsPath, values);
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
