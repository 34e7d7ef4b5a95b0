#include "dralip/chapters/shear_punching/shear_punching_settings.h"

#include <algorithm>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/project/structural_system_flags.h"
#include "model/results/building_word.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "model/settings/option_flags.h"
#include "model/settings/options_file.h"
#include "model/settings/wall_end_zone_options.h"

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
    const model::ProjectModel& m = model::Model;
    s.WallShearCapOption = model::NamedSettingWhole("ColumnWallShearFactorOption");
    s.WallShearAreaOption = model::NamedSettingWhole("WallShearAreaOption");
    s.CollapseFlags = model::NamedSettingWhole("PanelWallShearOptionBits");
    s.CollapseRatioX = model::ResultFiles.PackedFactorB;
    s.CollapseRatioY = model::ResultFiles.PackedFactorA;
    s.SixPhiOption = model::NamedSettingWhole("WallSixPhiOption");
    // The work-joint friction factor the design run takes (0 reads as 1.4).
    s.Friction = model::NamedSettingValue("DesignConcreteFrictionFactor");
    if (s.Friction == 0) s.Friction = 1.4;
    s.LongitudinalCover = v[12][1];
    s.FoundationCover = v[14][1];
    s.SlabCover = v[9][1];
    s.BeamSupportedPunching = model::NamedSettingWhole("PunchingFlatSlabFlag");
    s.Ts500Edition = model::Ts500Edition2000() ? 1 : 0;
    s.EndZoneMin = v[13][7];
    s.CriticalEndZoneB = model::WallEndZoneCriticalThicknessFactor(model::Options);
    s.CriticalEndZoneD = model::WallEndZoneCriticalLengthFactor(model::Options);
    s.EndZoneB = model::WallEndZoneThicknessFactor(model::Options);
    s.EndZoneD = model::WallEndZoneLengthFactor(model::Options);
    // The seismic option code: option 30.3 plus twice the mode value of the
    // seismic results (3: Bv from H1/H2 of the wall's stack).
    s.DynamicOptionCode = model::SecondModeSetting();
    s.MinDynamicFactor = std::max(1.0, model::NamedSettingValue("WallMinDynamicFactor"));
    s.StructuralSystemCode = m.Setting10_7;
    // The modal analysis's basement rule (its Rb is 1.5 when not given).
    s.BasementRuleCount = model::Options.Option29_10Thousands;
    s.BasementR = model::Options.Option29_10Rest;
    s.SecondStage = model::StructuralSystemFlags(m).TwoStageSeismic;
    s.ExistingMode = model::RetrofitProject(m);
    s.PerformanceRun = model::WebRatioReliefHolds(model::ResultFiles.DesignFlagsWord) ? 1 : 0;
    s.DeadFactor = model::CodeTables.DesignDeadFactor;
    s.LiveFactor = model::CodeTables.DesignLiveFactor;
    // Combination 0 of the load-combination table; a factor not given is 1.
    const auto& row = model::CodeTables.LoadFactorTable[0];
    s.ServiceDead = row[1] != 0 ? row[1] : 1;
    s.ServiceLive = row[2] != 0 ? row[2] : 1;
    s.ServiceSeismic = row[4] != 0 ? row[4] : 1;
    s.MeshSteelClass = model::MeshSteelClass();
    // The widest bar spacing of the section counts, as the joint and retrofit checks take it.
    s.WallBarSpacing = model::Options.TieSpacingLimit();
    s.WallTieSpacingFactor = v[12][8];
    s.FiniteElementWalls = model::ResultFiles.FeaResultsFlag == 1 ? 1 : 0;
    ShearPunchingSettings = s;
}

}  // namespace dralip::shear_punching
