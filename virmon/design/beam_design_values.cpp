// The project's values of the beam design: the beam run and redesign, the
// section design's beam values, the beam checks and sheets, the beam edit
// screen, the beam tool window and the combination picker. Each value comes
// from the options file, the project text, the code table or the result
// files where the project keeps it, else from the named settings.
#include <cstdint>

#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/beam_zone_options.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "model/settings/neighbour_bar_option.h"
#include "model/settings/option_flags.h"
#include "model/settings/options_file.h"
#include "model/settings/whole_option.h"
#include "virmon/beam/beam_check_options.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/beam/beam_loads_sheet.h"
#include "virmon/beam/beam_rebar_detail.h"
#include "virmon/beam/beam_redesign.h"
#include "virmon/design/beam_design.h"
#include "virmon/pickers/combination_picker.h"
#include "virmon/rebar_edit/beam_screen.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/startup/project_values.h"
#include "virmon/toolwindows/beam_tool_state.h"

namespace virmon {

namespace {


// Option 10.1: the beams' concrete cover (cm, to the bar centroid), the
// first value of the line that holds the two deflection limits.
double BeamCoverOption() { return model::Options.Value[10][1]; }

void LoadBeamRunOptions() {
    BeamDesignOptions& o = BeamDesign.Options;
    o.BeamMinSteelFactor = model::NamedSettingValue("BeamMinSteelFactor");
    o.SupportBottomSteelRatio = model::NamedSettingValue("BeamSupportBottomSteelRatio");
    o.BottomRatioReductionValue = model::NamedSettingValue("BeamBottomRatioReductionValue");
    o.ContinuousTopFraction = model::NamedSettingValue("BeamContinuousTopFraction");
    o.MinMainBarDiameter = model::NamedSettingValue("BeamMinMainBarDiameter");
    o.MinSecondBarDiameter = model::NamedSettingValue("BeamMinSecondBarDiameter");
    o.MinStepDownDiameter = model::NamedSettingValue("BeamMinStepDownDiameter");
    o.ExtensionDivisor = model::NamedSettingValue("BeamExtensionDivisor");
    o.ExtensionDepthDivisor = model::NamedSettingValue("BeamExtensionDepthDivisor");
    o.ExtensionMinimum = model::NamedSettingValue("BeamExtensionMinimum");
    o.MidLengthDivisor = model::NamedSettingValue("BeamMidLengthDivisor");
    o.SingleGroupOption = model::NamedSettingWhole("BeamSingleGroupOption");
    o.OddCountSplit = model::NamedSettingWhole("BeamOddCountSplit");
    o.SupportBarOption = model::NamedSettingWhole("BeamSupportBarOption");
    // Option 23.8 is in mm; the face bar rule works in cm.
    o.MinClearSpacing = model::Options.MinClearSpacing() / 10.0;
    o.WidthPerBar = model::NamedSettingValue("BeamWidthPerBar");
    // Option 6.2: the crack width limit (mm); the reader turns a 0 into -0.4,
    // no crack-width check.
    o.CrackWidthLimit = model::Options.Value[6][2];

    o.StirrupZoneMode = model::NamedSettingValue("BeamStirrupZoneMode");
    // Options 10.7 to 10.10: the least straight, montage, web and stirrup
    // diameters of the beams (mm), those the rebar selection edits.
    o.MinStirrupDiameter = model::Options.Value[10][10];
    // Options 11.1 to 11.5: the largest stirrup spacing S (cm), the least
    // one, and the three limits of the confinement spacing: Sk (1) in cm,
    // Sk (2) as the divisor of the depth, Sk (3) as a multiple of the bar
    // diameter.
    o.MaxStirrupSpacing = model::Options.Value[11][1];
    o.ZoneSpacingLimit = model::NamedSettingValue("BeamZoneSpacingLimit");
    o.ZoneSpacingCap = model::Options.Value[11][3];
    o.ZoneDepthDivisor = model::Options.Value[11][4];
    o.ZoneBarFactor = model::Options.Value[11][5];
    // Option 30.9: the least confinement zone, a length and a multiple of the depth.
    o.ZoneDepthFactor = model::BeamZoneDepthMultiple(model::Options);
    o.ZoneMinLength = model::BeamZoneMinLength(model::Options);
    o.StirrupSpacingThresholds[0] = model::NamedSettingValue("BeamStirrupSpacingThreshold8");
    o.StirrupSpacingThresholds[1] = model::NamedSettingValue("BeamStirrupSpacingThreshold10");
    o.StirrupSpacingThresholds[2] = model::NamedSettingValue("BeamStirrupSpacingThreshold12");
    o.DoubleStirrupAllowed[0] = model::NamedSettingValue("BeamDoubleStirrupAllowed8");
    o.DoubleStirrupAllowed[1] = model::NamedSettingValue("BeamDoubleStirrupAllowed10");
    o.DoubleStirrupAllowed[2] = model::NamedSettingValue("BeamDoubleStirrupAllowed12");

    // The first load combination's factors of the code table (1.4 and 1.6
    // when it gives none); the shear step takes 1.0 in working-stress design.
    const model::CodeTableState& c = model::CodeTables;
    o.FirstCombinationDeadFactor = c.DesignDeadFactor;
    o.FirstCombinationLiveFactor = c.DesignLiveFactor;
    const bool factored = common::Materials.DesignMethod != 0;
    o.DeadLoadFactor = factored ? c.DesignDeadFactor : 1.0;
    o.LiveLoadFactor = factored ? c.DesignLiveFactor : 1.0;

    o.ShearSectionShift = model::NamedSettingValue("BeamShearSectionShift");
    o.ConcreteShearFactor = model::NamedSettingValue("ConcreteShearShare");
    o.StirrupOptions = model::NamedSettingWhole("BeamStirrupOptions");
    o.WebBarDepthLimit = model::NamedSettingValue("BeamWebBarDepthLimit");
    o.WebBarSpacing = model::NamedSettingValue("BeamWebBarSpacing");
    o.MinWebBarDiameter = model::Options.Value[10][9];
    o.MinTopBarDiameter = model::NamedSettingValue("BeamMinTopBarDiameter");
    o.MaxBarSpacing = model::NamedSettingValue("BeamMaxBarSpacing");
    o.SeismicDetailingOption = model::NamedSettingWhole("BeamSeismicDetailingOption");

    o.CapacityShearBoundOption = model::NamedSettingValue("BeamCapacityShearBoundOption");
    // Option 25.7: the orthogonal earthquake bits (1 skewed beams, 128 all).
    o.OrthogonalCombinationFlags = static_cast<std::int32_t>(model::Options.Value[25][7]);
    o.SeismicShearFactor = model::NamedSettingValue("BeamSeismicShearFactor");
    o.CantileverOption = model::NamedSettingWhole("BeamCantileverOption");
    o.ShareLengthLimit = model::NamedSettingValue("BeamShareLengthLimit");

    // Option 8.9: the share between montage and additional top bars.
    o.MontageShare = model::Options.Value[8][9];
    o.MinMontageDiameter = model::Options.Value[10][8];
    o.MontageBarSpacing = model::NamedSettingValue("BeamMontageBarSpacing");
    o.BeamCover = BeamCoverOption();
}

void LoadSectionDesignBeamValues() {
    engineering::SectionDesignState& sd = engineering::SectionDesign;
    sd.BeamCover = BeamCoverOption();
    sd.Ts500Rules = model::Ts500Edition2000() ? 1 : 0;
    // Option 2.4: the balanced-reinforcement rule (1 the deflection ratio,
    // 2 0.6 and 3 0.85 of the balanced ratio).
    sd.MaxRatioRule = model::WholeOption(2, 4);
    sd.MinBarDiameter = model::NamedSettingValue("BeamSectionMinBarDiameter");
    sd.MinDiameterOptionA = model::NamedSettingWhole("BeamMinDiameterOptionA");
    sd.MinDiameterOptionB = model::NamedSettingWhole("BeamMinDiameterOptionB");
}

void LoadBeamCheckValues() {
    BeamCheckOptions& b = BeamChecks;
    // The capacity shear check takes the concrete share of the beam design.
    b.ConcreteShareFactor = model::NamedSettingValue("ConcreteShearShare");
    b.WideNeighbourOption = model::NeighbourBarOption();
    b.NeighbourSpanDivisor = model::NamedSettingValue("BeamNeighbourSpanDivisor");
    b.LoadOptionBits = model::NamedSettingValue("BeamLoadOptionBits");
    b.PointSupportOption = model::NamedSettingValue("BeamPointSupportOption");
    b.FeaResultsFlag = model::ResultFiles.FeaResultsFlag;
    b.NonlinearAnalysisFlag = model::Model.Nonlinear;
    b.ThermalTemperature = model::Model.Setting7_2;
    // Value 4 of header group 10: above 0 the analysis carried a
    // finite-element model of the floors.
    b.FeaFloorSwitch = model::FiniteElementAnalysis(model::Model);

    RedesignOptions& r = RedesignSettings;
    r.DeepSpanWebOption = model::NamedSettingWhole("BeamDeepSpanWebOption");
    r.WidthRatioOption = model::NamedSettingWhole("BeamWidthRatioOption");
    r.MontageSharingOption = model::NamedSettingWhole("BeamMontageSharingOption");
    r.BottomSharingOption = model::NamedSettingWhole("BeamBottomSharingOption");

    DeflectionOptions& d = DeflectionCheck.Options;
    // Options 10.2 and 10.3: L / D without and with a storey-height wall.
    d.DeflectionLimit1 = model::Options.Value[10][2];
    d.DeflectionLimit2 = model::Options.Value[10][3];
    d.PointSupports = model::NamedSettingValue("BeamPointSupportOption") == 1.0;
    d.FullSpanLoad = model::NamedSettingValue("BeamFullSpanLoadOption") == 1.0;
    d.CrackWidthMethod = model::NamedSettingWhole("BeamCrackWidthMethod");
    d.RectangularBeamOption = model::NamedSettingWhole("BeamRectangularBeamOption");
    // Option 29.5, the model option word (bit value 4 the cracked-section
    // rigidity multipliers).
    d.AnalysisOptionBits = model::WholeOption(29, 5);
    d.ConcreteUnitWeight = model::Options.ConcreteUnitWeight();
    d.ConcreteCover = BeamCoverOption();

    RebarDetail.BentBarSwitch = model::NamedSettingValue("BeamBentBarSwitch");
    RebarDetail.BentBarMiddleDivisor = model::NamedSettingValue("BeamBentBarMiddleDivisor");
    // Option 2.6: the beam and column offset (rigid-zone) option.
    LoadSheet.ClearSpanOption = model::Options.Value[2][6];
    MemberChecks.JointCheckOption = model::NamedSettingWhole("MemberJointCheckOption");
}

void LoadBeamScreenValues() {
    BeamScreenOptions& s = BeamScreen;
    s.MaxEndStirrupSpacing = static_cast<float>(model::NamedSettingValue("BeamScreenMaxEndStirrupSpacing"));
    s.MontageAreaFactor = static_cast<float>(model::NamedSettingValue("BeamScreenMontageAreaFactor"));
    s.BendSpanDivisor = static_cast<float>(model::NamedSettingValue("BeamScreenBendSpanDivisor"));
    s.BendDepthDivisor = static_cast<float>(model::NamedSettingValue("BeamScreenBendDepthDivisor"));
    s.BendMinLength = static_cast<float>(model::NamedSettingValue("BeamScreenBendMinLength"));
    s.MiddlePartDivisor = static_cast<float>(model::NamedSettingValue("BeamScreenMiddlePartDivisor"));
    // The end zone is the beam design's confinement zone.
    s.EndZoneMinLength = static_cast<float>(model::BeamZoneMinLength(model::Options));
    s.EndZoneDepthFactor = static_cast<float>(model::BeamZoneDepthMultiple(model::Options));
    s.BentBarShearFactor = static_cast<float>(model::NamedSettingValue("BeamScreenBentBarShearFactor"));
    s.LongBarSpacing = static_cast<float>(model::NamedSettingValue("BeamScreenLongBarSpacing"));
    s.BeamCover = static_cast<float>(BeamCoverOption());
    // The seismic code index of the options (1: the 1998 code's web-bar rule).
    s.SeismicRulesOption = model::Options.Value[22][3];
}

// The project's mixed combinations are the code table's load combinations:
// one row per combination, a factor per case kind.
void LoadCombinationPickerValues() {
    CombinationPickerInputs& in = CombinationInputs;
    in.ConstructionStages = model::Model.Setting9_1 > 0 ? 1 : 0;
    in.FeaResultsActive = model::ResultFiles.FeaResultsFlag != 0 ? 1 : 0;
    in.PanelCount = model::ResultFiles.PanelRecordCount;
    in.FoundationCount = model::ResultFiles.FoundationRecordCount;
    const model::CodeTableState& c = model::CodeTables;
    in.Mixed = MixedCombinationTable{};
    in.Mixed.Count = c.CodeRowCount < 0 ? 0 : c.CodeRowCount > 30 ? 30 : c.CodeRowCount;
    for (int comb = 1; comb <= in.Mixed.Count; ++comb)
        for (int kind = 1; kind <= 6; ++kind) in.Mixed.Factors[kind][comb] = c.LoadFactorTable[comb][kind];
}

}  // namespace

void LoadBeamDesignValues() {
    LoadBeamRunOptions();
    LoadSectionDesignBeamValues();
    LoadBeamCheckValues();
    LoadBeamScreenValues();
    LoadCombinationPickerValues();
    BeamToolOpts = BeamToolOptionsOfProject();
}

}  // namespace virmon
