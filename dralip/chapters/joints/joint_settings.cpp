#include "dralip/chapters/joints/joint_settings.h"

#include <algorithm>

#include "engineering/design/column_seismic_pair.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"

namespace dralip::joints {

JointSettingValues JointSettings;

void LoadJointSettings() {
    const auto& v = model::Options.Value;
    JointSettingValues s;
    s.ConfinementOptions = model::NamedSettingWhole("ColumnConfinementShapeMask");
    s.ColumnCover = v[12][1];
    s.TieLegFactor = v[12][8];
    s.TieSpacingLimit = std::max(static_cast<double>(v[22][1]), 25.0);
    // The work-joint friction factor the design run takes (0 reads as 1.4).
    s.FrictionCoefficient = model::NamedSettingValue("DesignConcreteFrictionFactor");
    if (s.FrictionCoefficient == 0) s.FrictionCoefficient = 1.4;
    s.ColumnRealizationReduction = model::NamedSettingValue("ColumnRebarLossPercent");
    s.WallRealizationReduction = model::NamedSettingValue("WallRebarLossPercent");
    s.Seismic = engineering::SeismicCaseSettingsFromProject();
    JointSettings = s;
}

}  // namespace dralip::joints
