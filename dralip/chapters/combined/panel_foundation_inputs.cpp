/*
 * Gathers what the panel, shell and foundation chapters need from the project model, the options,
 * the code tables and the slab-beam services into the single Inputs object. The values are
 * collected in a local object and assigned in one step at the end. They are copies, so a later
 * change in a source shows up only after the next call, and the slab-beam services must hold their
 * soil data before this runs.
 */
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "dralip/chapters/combined/existing_bars.h"

#include <algorithm>

#include "common/helpers/materials.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/combined/combined_settings.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/chapters/general/detailing_options.h"
#include "dralip/chapters/slab_beam/beam_analysis.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/print_paths.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "model/settings/option_flags.h"
#include "model/settings/options_file.h"

namespace dralip::combined {

PanelFoundationInputs Inputs;

void LoadProjectInputs() {
    const model::OptionsState& o = model::Options;
    const model::ProjectModel& m = model::Model;
    // Starts from the struct's defaults on each call. Combinations grows by push_back, so filling
    // Inputs directly would append the same rows again for every chapter that loads.
    PanelFoundationInputs in;
    in.ForceFactor = o.ForceUnitFactor;
    in.MomentFactor = common::NumberText.MomentUnitFactor;
    in.AreaLoadFactor = o.PressureUnitFactor;
    in.LineLoadFactor = o.LineLoadUnitFactor;
    in.StressFactor = o.StressUnitFactor;
    // The texts depend on an exact comparison with 1: a force factor of 1 prints tonnes, while
    // 9.81 or 10 prints kN.
    in.ForceUnitText = in.ForceFactor == 1 ? " (t)" : "(kN)";
    in.MomentUnitText = in.MomentFactor == 1 ? " (tm)" : "(kNm)";
    in.StressUnitText = in.StressFactor == 1 ? "(kg/cm²)" : " (N/mm²)";
    in.RcCode = common::Materials.DesignCodeIndex;
    in.SeismicCode = o.SeismicCodeIndex();
    in.ProjectSeismicCode = in.SeismicCode;
    in.Ts500Edition2000 = model::Ts500Edition2000() ? 1 : 0;
    const slab_beam::LoadCaseFlags flags = slab_beam::ProjectLoadCaseFlags();
    in.SoilThrustCase = flags.SoilLoads ? 1 : 0;
    in.SignedSeismicCases = CombinedSettings.SignedSeismicCases;
    in.ThermalLoad = flags.ThermalDifference != 0 ? 1 : 0;
    in.SeismicAnalysisMethod = flags.SeismicMethod;
    in.VerticalSeismicMode = flags.VerticalSeismicMode;
    // Walls in the analysis: the vertical modal results are in slot 22.
    in.CaseLayoutFlag = m.Setting8_10 != 0 ? 1 : 0;
    // Both calls must return 1; a project with the flag set for just one of them counts as not
    // two-stage.
    in.TwoStageAnalysis = TwoStageSeismicFlag(1) == 1 && TwoStageSeismicFlag(2) == 1 ? 1 : 0;
    in.ImportanceFactor = m.ImportanceFactor;
    in.SpectralSds = m.SpectralAccelerationS;
    const column_wall::ColumnWallSettingValues& cw = column_wall::ColumnWallSettings;
    in.MedDataActive = ExistingBarsInForce() ? 1 : 0;
    in.DeadLoadFactor = cw.DeadLoadFactor;
    in.LiveLoadFactor = cw.LiveLoadFactor;
    const model::CodeTableState& c = model::CodeTables;
    // Table rows and columns count from 1, the vector from 0: row 1 becomes Combinations[0]. At
    // most 30 rows are taken, and a row count of 0 leaves the list empty.
    for (long i = 1; i <= std::min<long>(c.CodeRowCount, 30); ++i) {
        const auto& r = c.LoadFactorTable[i];
        in.Combinations.push_back({r[1], r[2], r[3], r[4], r[5]});
    }
    // The live-load reduction switches and the project's reduction factor.
    in.DesignOptionFlags = cw.LiveLoadReductionOptions;
    in.ReferenceStrengthOption = CombinedSettings.LiveLoadReductionCz;
    const slab_beam::SlabBeamServices& s = slab_beam::Services;
    // The foundations' longitudinal cover (cm) of the detailing options.
    in.LongitudinalCover = DetailingValue("FoundationCover");
    in.ShearFactorIndex = m.ZoneCoefficient > 0 ? 5 : 4;
    in.DrawingCompatibleRebar = s.DrawingCompatibleOption;
    in.GroundAcceleration = s.GroundAcceleration;
    in.SoilUnitWeight = s.SoilUnitWeight;
    in.SoilFrictionAngle = s.SoilFrictionAngle;
    in.SoilOptionBits = s.SoilPressureOptions;
    in.BeddingCoefficient = m.SubgradeModulus;
    in.SoilStressLimit = m.SoilStress;
    in.SoilDesignStressMode = m.SoilStressKind;
    in.SeismicIncreaseRatio = AnalysisInputs.SeismicBearingIncrease;
    in.WindIncreaseRatio = o.Value[15][2];
    in.BaseSlabEdgeHeight = DetailingValue("DefaultFootingHeight");
    in.SoilSurcharge = model::NamedSettingValue("SoilSurcharge");
    in.SoilPressureMode = s.SoilPressureMethod;
    // RcCode 3 decides the concrete symbol before the design method does, but the steel symbols
    // follow the method alone. RcCode 3 with DesignMethod 1 gives fc', As' and As.
    const bool ultimate = m.DesignMethod == 1;
    in.ConcreteStressSymbol = in.RcCode == 3 ? "fc'" : ultimate ? "fcd" : "Gb ";
    in.TopSteelSymbol = ultimate ? "As'" : "Feu";
    in.BottomSteelSymbol = ultimate ? "As" : "Fe";
    Inputs = in;
}

}  // namespace dralip::combined
