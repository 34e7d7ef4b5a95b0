// The project's values of the beam design: the beam run and redesign, the
// section design's beam values, the beam checks and sheets, the beam edit
// screen, the beam tool window and the combination picker. Each value comes
// from the options file, the project text, the code table or the result
// files where the project keeps it, else from the named settings.
#include <cstdint>

#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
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

double Named(const char* name) { return model::NamedSettingValue(name); }
std::int32_t NamedWhole(const char* name) { return static_cast<std::int32_t>(model::NamedSettingValue(name)); }

// Option 10.1: the beams' concrete cover (cm, to the bar centroid), the
// first value of the line that holds the two deflection limits.
double BeamCoverOption() { return model::Options.Value[10][1]; }

void LoadBeamRunOptions() {
    BeamDesignOptions& o = BeamDesign.Options;
    o.BeamMinSteelFactor = Named("BeamMinSteelFactor");
    o.SupportBottomSteelRatio = Named("BeamSupportBottomSteelRatio");
    o.BottomRatioReductionValue = Named("BeamBottomRatioReductionValue");
    o.MomentFactorOption = Named("BeamMomentFactorOption");
    o.MomentFactorSwitch = Named("BeamMomentFactorSwitch");
    o.ContinuousTopFraction = Named("BeamContinuousTopFraction");
    o.MinMainBarDiameter = Named("BeamMinMainBarDiameter");
    o.MinSecondBarDiameter = Named("BeamMinSecondBarDiameter");
    o.MinStepDownDiameter = Named("BeamMinStepDownDiameter");
    o.ExtensionDivisor = Named("BeamExtensionDivisor");
    o.ExtensionDepthDivisor = Named("BeamExtensionDepthDivisor");
    o.ExtensionMinimum = Named("BeamExtensionMinimum");
    o.MidLengthDivisor = Named("BeamMidLengthDivisor");
    o.SingleGroupOption = NamedWhole("BeamSingleGroupOption");
    o.OddCountSplit = NamedWhole("BeamOddCountSplit");
    o.SupportBarOption = NamedWhole("BeamSupportBarOption");
    // Option 23.8 is in mm; the face bar rule works in cm.
    o.MinClearSpacing = model::Options.MinClearSpacing() / 10.0;
    o.WidthPerBar = Named("BeamWidthPerBar");
    o.WideBeamWidth = Named("BeamWideBeamWidth");
    o.CrackWidthLimit = Named("BeamCrackWidthLimit");

    o.StirrupZoneMode = Named("BeamStirrupZoneMode");
    o.MinStirrupDiameter = Named("BeamMinStirrupDiameter");
    o.MaxStirrupSpacing = Named("BeamMaxStirrupSpacing");
    o.ZoneSpacingLimit = Named("BeamZoneSpacingLimit");
    o.ZoneSpacingCap = Named("BeamZoneSpacingCap");
    o.ZoneDepthDivisor = Named("BeamZoneDepthDivisor");
    o.ZoneBarFactor = Named("BeamZoneBarFactor");
    o.ZoneDepthFactor = Named("BeamZoneDepthFactor");
    o.ZoneMinLength = Named("BeamZoneMinLength");
    o.StirrupSpacingThresholds[0] = Named("BeamStirrupSpacingThreshold8");
    o.StirrupSpacingThresholds[1] = Named("BeamStirrupSpacingThreshold10");
    o.StirrupSpacingThresholds[2] = Named("BeamStirrupSpacingThreshold12");
    o.DoubleStirrupAllowed[0] = Named("BeamDoubleStirrupAllowed8");
    o.DoubleStirrupAllowed[1] = Named("BeamDoubleStirrupAllowed10");
    o.DoubleStirrupAllowed[2] = Named("BeamDoubleStirrupAllowed12");

    // The first load combination's factors of the code table (1.4 and 1.6
    // when it gives none); the shear step takes 1.0 in working-stress design.
    const model::CodeTableState& c = model::CodeTables;
    o.FirstCombinationDeadFactor = c.DesignDeadFactor;
    o.FirstCombinationLiveFactor = c.DesignLiveFactor;
    const bool factored = common::Materials.DesignMethod != 0;
    o.DeadLoadFactor = factored ? c.DesignDeadFactor : 1.0;
    o.LiveLoadFactor = factored ? c.DesignLiveFactor : 1.0;

    o.ShearSectionShift = Named("BeamShearSectionShift");
    o.ConcreteShearFactor = Named("BeamConcreteShearFactor");
    o.StirrupOptions = NamedWhole("BeamStirrupOptions");
    o.WebBarDepthLimit = Named("BeamWebBarDepthLimit");
    o.WebBarSpacing = Named("BeamWebBarSpacing");
    o.MinWebBarDiameter = Named("BeamMinWebBarDiameter");
    o.MinTopBarDiameter = Named("BeamMinTopBarDiameter");
    o.MaxBarSpacing = Named("BeamMaxBarSpacing");
    o.SeismicDetailingOption = NamedWhole("BeamSeismicDetailingOption");

    o.CapacityShearBoundOption = Named("BeamCapacityShearBoundOption");
    // Option 25.7: the orthogonal earthquake bits (1 skewed beams, 128 all).
    o.OrthogonalCombinationFlags = static_cast<std::int32_t>(model::Options.Value[25][7]);
    o.SeismicShearFactor = Named("BeamSeismicShearFactor");
    o.CantileverOption = NamedWhole("BeamCantileverOption");
    o.ShareLengthLimit = Named("BeamShareLengthLimit");
    o.ArrangeOptions = NamedWhole("BeamArrangeOptions");
    o.AnalysisMode = NamedWhole("BeamAnalysisMode");

    o.MontageShare = Named("BeamMontageShare");
    o.MinMontageDiameter = Named("BeamMinMontageDiameter");
    o.MontageBarSpacing = Named("BeamMontageBarSpacing");
    o.BeamCover = BeamCoverOption();
}

void LoadSectionDesignBeamValues() {
    engineering::SectionDesignState& sd = engineering::SectionDesign;
    sd.BeamCover = BeamCoverOption();
    // Option 20.2: the TS500-2000 flag (0 the rules of 1984).
    sd.Ts500Rules = model::Options.Value[20][2] != 0 ? 1 : 0;
    sd.MaxRatioRule = NamedWhole("BeamMaxRatioRule");
    sd.MinBarDiameter = Named("BeamSectionMinBarDiameter");
    sd.MinDiameterOptionA = NamedWhole("BeamMinDiameterOptionA");
    sd.MinDiameterOptionB = NamedWhole("BeamMinDiameterOptionB");
}

void LoadBeamCheckValues() {
    BeamCheckOptions& b = BeamChecks;
    b.ConcreteShareFactor = Named("BeamConcreteShareFactor");
    b.WideNeighbourOption = NamedWhole("BeamWideNeighbourOption");
    b.NeighbourSpanDivisor = Named("BeamNeighbourSpanDivisor");
    b.LoadOptionBits = Named("BeamLoadOptionBits");
    b.PointSupportOption = Named("BeamPointSupportOption");
    b.FeaResultsFlag = model::ResultFiles.FeaResultsFlag;
    b.NonlinearAnalysisFlag = model::Model.Nonlinear;
    b.ThermalTemperature = model::Model.Setting7_2;

    RedesignOptions& r = RedesignSettings;
    r.DeepSpanWebOption = NamedWhole("BeamDeepSpanWebOption");
    r.WidthRatioOption = NamedWhole("BeamWidthRatioOption");
    r.MontageSharingOption = NamedWhole("BeamMontageSharingOption");
    r.BottomSharingOption = NamedWhole("BeamBottomSharingOption");

    DeflectionOptions& d = DeflectionCheck.Options;
    d.DeflectionLimit1 = Named("BeamDeflectionLimit1");
    d.DeflectionLimit2 = Named("BeamDeflectionLimit2");
    d.PointSupports = Named("BeamPointSupportOption") == 1.0;
    d.FullSpanLoad = Named("BeamFullSpanLoadOption") == 1.0;
    d.CrackWidthMethod = NamedWhole("BeamCrackWidthMethod");
    d.RectangularBeamOption = NamedWhole("BeamRectangularBeamOption");
    d.AnalysisOptionBits = NamedWhole("BeamAnalysisOptionBits");
    d.ConcreteUnitWeight = Named("BeamConcreteUnitWeight");
    d.ConcreteCover = BeamCoverOption();

    RebarDetail.BentBarSwitch = Named("BeamBentBarSwitch");
    RebarDetail.BentBarMiddleDivisor = Named("BeamBentBarMiddleDivisor");
    LoadSheet.ClearSpanOption = Named("BeamClearSpanOption");
    MemberChecks.JointCheckOption = NamedWhole("BeamJointCheckOption");
}

void LoadBeamScreenValues() {
    BeamScreenOptions& s = BeamScreen;
    s.MaxEndStirrupSpacing = static_cast<float>(Named("BeamScreenMaxEndStirrupSpacing"));
    s.MontageAreaFactor = static_cast<float>(Named("BeamScreenMontageAreaFactor"));
    s.BendSpanDivisor = static_cast<float>(Named("BeamScreenBendSpanDivisor"));
    s.BendDepthDivisor = static_cast<float>(Named("BeamScreenBendDepthDivisor"));
    s.BendMinLength = static_cast<float>(Named("BeamScreenBendMinLength"));
    s.MiddlePartDivisor = static_cast<float>(Named("BeamScreenMiddlePartDivisor"));
    // The end zone is the beam design's confinement zone.
    s.EndZoneMinLength = static_cast<float>(Named("BeamZoneMinLength"));
    s.EndZoneDepthFactor = static_cast<float>(Named("BeamZoneDepthFactor"));
    s.BentBarShearFactor = static_cast<float>(Named("BeamScreenBentBarShearFactor"));
    s.LongBarSpacing = static_cast<float>(Named("BeamScreenLongBarSpacing"));
    s.BeamCover = static_cast<float>(BeamCoverOption());
    s.SeismicRulesOption = static_cast<float>(Named("BeamScreenSeismicRulesOption"));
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
