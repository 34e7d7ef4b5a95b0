#include "dralip/chapters/seismic/structure_system_name.h"

#include "dralip/chapters/seismic/seismic_inputs.h"
#include "engineering/seismic/structure_system_name.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::seismic {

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
