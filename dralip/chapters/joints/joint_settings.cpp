/*
 * Collects the option values the joint and column shear chapters share from the options, the named
 * settings and the column file. LoadJointSettings fills a local set and publishes it in one
 * assignment, so a value it does not reach has the struct default and nothing is left from an
 * earlier load.
 */
#include "dralip/chapters/joints/joint_settings.h"

#include <algorithm>

#include "engineering/design/column_seismic_pair.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/neighbour_bar_option.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "model/settings/options_file.h"

namespace dralip::joints {

JointSettingValues JointSettings;

int PrintedInfillWallOption() {
    // The cast drops the fraction before the test, so 0.9 becomes 0 and reads as 1010.
    const int option = static_cast<int>(model::Options.Value[24][3]);
    return option < 1 ? 1010 : option;
}

void LoadJointSettings() {
    const auto& v = model::Options.Value;
    JointSettingValues s;
    s.ConfinementOptions = model::NamedSettingWhole("ColumnConfinementShapeMask");
    s.ColumnCover = v[12][1];
    s.TieLegFactor = v[12][8];
    s.TieSpacingLimit = model::Options.TieSpacingLimit();
    // The work-joint friction factor the design run takes (0 reads as 1.4).
    s.FrictionCoefficient = model::NamedSettingValue("DesignConcreteFrictionFactor");
    if (s.FrictionCoefficient == 0) s.FrictionCoefficient = 1.4;
    s.CantileverOption = static_cast<int>(rt::CLng(model::Options.BeamYieldOption()));
    s.NeighbourBarOption = model::NeighbourBarOption();
    const model::ProjectModel& m = model::Model;
    // A risk assessment takes the fixed limit 5 whatever the options hold.
    s.WallAspectRatio = model::RiskyBuildingAssessment(m) == 1 ? 5.0 : model::Options.EffectiveD;
    if (m.ColumnTotal >= 1 && rt::Files.IsOpen(model::ColumnFileNo)) {
        using VM = model::VerticalMemberRecord;
        // The last column's record stands for the whole project, and both of its marks must be at
        // least 1. Without columns or an open column file the flag stays 0.
        VM last;
        rt::Get(model::ColumnFileNo, m.ColumnTotal, last);
        s.StrongColumnAmplified = last.Get(VM::StrongColumnCheck1) >= 1 && last.Get(VM::StrongColumnCheck2) >= 1 ? 1 : 0;
    }
    s.InfillWallOption = PrintedInfillWallOption();
    s.ShearLimitOption = model::NamedSettingValue("ColumnWallShearFactorOption") == 1.0 ? 1 : 0;
    s.Seismic = engineering::SeismicCaseSettingsFromProject();
    JointSettings = s;
}

}  // namespace dralip::joints
