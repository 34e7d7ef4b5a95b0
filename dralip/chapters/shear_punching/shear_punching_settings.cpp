#include "dralip/chapters/shear_punching/shear_punching_settings.h"

#include "model/project/project_model.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"

namespace dralip::shear_punching {

ShearPunchingSettingValues ShearPunchingSettings;

void LoadShearPunchingSettings() {
    const auto& v = model::Options.Value;
    ShearPunchingSettingValues s;
    s.ShearCapOption = model::NamedSettingWhole("BeamCapacityShearBoundOption");
    // Option 25.7: the orthogonal earthquake bits.
    s.OrthogonalComboBits = static_cast<int>(v[25][7]);
    s.FreeEndCheckOption = model::NamedSettingWhole("BeamShearFreeEndCheckOption");
    s.BeamCover = v[10][1];
    s.ConcreteShearShare = model::NamedSettingValue("ConcreteShearShare");
    s.GravityDeadFactor = model::CodeTables.DesignDeadFactor;
    s.GravityLiveFactor = model::CodeTables.DesignLiveFactor;
    s.OverstrengthD = model::Model.Setting11_1;
    ShearPunchingSettings = s;
}

}  // namespace dralip::shear_punching
