#include "dralip/chapters/seismic/structure_system_name.h"

#include <string>
#include <utility>

#include "dralip/chapters/seismic/seismic_inputs.h"
#include "engineering/seismic/structure_system_name.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::seismic {

// The system name cut at a blank for the R and D lines: a name over 50
// characters is cut at the first blank at or after position 46, then 44,
// 42 ... down to 10; the second part is indented by 7 blanks.
std::pair<std::string, std::string> SplitSystemName(const std::string& name) {
    if (name.size() <= 50) return {name, ""};
    for (long start = 46; start >= 10; start -= 2) {
        const std::size_t blank = name.find(' ', static_cast<std::size_t>(start - 1));
        if (blank != std::string::npos) return {name.substr(0, blank + 1), std::string(7, ' ') + name.substr(blank + 1)};
    }
    return {name, ""};
}

void CompleteStructureSystemClass() {
    SeismicChapterInputs& in = ChapterInputs;
    if (in.StructureSystemClass != 0) return;
    const int cls = in.StructuralSystemKind == 3 ? 4 : in.StructuralSystemKind == 1 ? 2 : 0;
    if (cls == 0) return;
    in.StructureSystemClass = cls;
    model::Model.Setting10_7 = cls;
}

std::string StructureSystemName() {
    const model::ProjectModel& m = model::Model;
    engineering::StructureSystemInputs in;
    in.Rx = m.BehaviourFactorX;
    in.Ry = m.BehaviourFactorY == 0 ? m.BehaviourFactorX : m.BehaviourFactorY;
    in.D = m.Setting11_1;
    in.SystemClass = ChapterInputs.StructureSystemClass;
    in.ConfinedMasonry = ChapterInputs.ReinforcedMasonryFlag;
    in.SeismicCode = model::Options.SeismicCodeIndex();
    in.WallDirectionFlags = ChapterInputs.WallDirectionFlags;
    in.StoreyCount = m.StoreyCount;
    in.TopLevel = m.StoreyTable[m.StoreyCount >= 0 && m.StoreyCount <= 99 ? m.StoreyCount : 0].Level;
    return engineering::StructureSystemName(in);
}

}  // namespace dralip::seismic
