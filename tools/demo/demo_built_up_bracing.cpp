// Braced panels of a built-up profile (BuildingSpec::builtUpBracing): the
// program folder gets the group profile list "GRUPPRO.lst" with the one
// group "2UPN" of two channels, and the storey under the top one two braced
// panels of it on its back X line: X bracing in the first bay, chevron
// bracing in the last.

#include <string>

#include "model/project/project_model.h"
#include "tools/demo/demo_built_up_bracing.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"

namespace demo {

void AddBuiltUpBracing(const DemoBuilding& b) {
    const BuildingSpec& s = b.spec;
    const int storey = s.storeys > 1 ? s.storeys - 1 : s.storeys;
    if (storey < 1 || s.baysX < 2) return;
    const float z0 = static_cast<float>(b.storeys[storey - 1].level), z1 = static_cast<float>(b.storeys[storey].level);
    const float y = static_cast<float>(s.baysY * s.spanY), sx = static_cast<float>(s.spanX);
    AddBracedPanel(0, BuiltUpBracingProfile, 0, sx, y, z0, z1, storey, 0.05f);
    AddBracedPanel(1, BuiltUpBracingProfile, static_cast<float>((s.baysX - 1) * s.spanX),
                   static_cast<float>(s.baysX * s.spanX), y, z0, z1, storey, -0.05f);
}

void WriteBuiltUpProfileGroups(const std::string& programFolder) {
    // The group's name; four parts (profile, x and y offsets in mm, angle);
    // the group values; the nine values after them.
    WriteBytes(programFolder + "/GRUPPRO.lst", "\"2UPN\"\r\n"
                                               "\"UPN 100\",0,0,0\r\n"
                                               "\"UPN 140\"," + std::to_string(BuiltUpBracingPartOffset) + ",0,0\r\n"
                                               "\"\",0,0,0\r\n"
                                               "\"\",0,0,0\r\n"
                                               "0,1,0\r\n"
                                               "0,0,0,0,0,0,0,0,0\r\n");
}

}  // namespace demo
