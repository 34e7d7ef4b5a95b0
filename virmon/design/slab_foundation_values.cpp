// The project's values of the slab and foundation design: the slab and
// foundation lines of the options file (lines 9, 14, 15, 17 and single
// values of lines 23, 30 and 33), the floor classes of the project text,
// the bar table's mesh switch, the code table's shear factor and the named
// settings for the values no file holds. A value the user changed in an
// option dialog this session stays as the dialog left it.
#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/whole_option.h"
#include "platform/rt/convert.h"
#include "virmon/design/foundation_design.h"
#include "virmon/design/slab_clear_spans.h"
#include "virmon/design/slab_design.h"
#include "virmon/rebar_edit/foundation_edit_common.h"
#include "virmon/rebar_options/option_values.h"
#include "virmon/startup/project_values.h"

namespace virmon {

namespace {

double Option(int line, int value) { return model::Options.Value[line][value]; }

// The least bent bar of the foundations: the bar table diameter the start-up
// picked from option 21.5, for the design and the reinforcement screens alike.
double LeastFoundationBentBar() { return model::BarLibraries.FoundationDefaultBars[2]; }

void LoadSlabOptions() {
    SlabDesignOptions& o = SlabDesign.Options;
    const SessionEdits& edited = RebarOptionValues.Edited;
    o.SlabConcreteClass = model::Model.FloorConcreteClass;
    o.SlabSteelClass = model::Model.FloorSteelClass;
    // Value 2 of header group 6: the concrete class of the precast panels
    // (0 the slab classes), beside the strand grade.
    o.PanelConcreteClass = rt::CLng(model::Model.Setting6_2);
    o.PanelSteelClass = model::NamedSettingWhole("SlabPanelSteelClass");
    // Welded meshes in slabs, as the project's bar table allows them.
    o.MeshInUse = model::BarLibraries.MeshUseFloors != 0 ? 1 : 0;
    o.MeshSteelClass = model::MeshSteelClass();
    o.DesignStartNumber = model::NamedSettingWhole("SlabDesignStartNumber");
    o.SpanReachLimit = model::NamedSettingValue("SlabSpanReachLimit");
    o.SupportMinOptions = model::NamedSettingWhole("SlabSupportMinOptions");
    o.SupportMinRatio = model::NamedSettingValue("SlabSupportMinRatio");
    o.MinBarSpacing = Option(9, 5);
    o.MaxSlabBarSpacing = Option(9, 6);
    o.MaxSpacingFactor = Option(9, 7);
    o.MinBentSpan = Option(9, 10);
    // Options 21.1 to 21.3: the least straight, bent and additional slab
    // bars (mm), those the rebar selection edits.
    o.MinMainDiameter = Option(21, 1);
    o.MinBentDiameter = Option(21, 2);
    o.EdgeCaseDiameter = model::NamedSettingValue("SlabEdgeCaseDiameter");
    o.SpecialEdgeDiameter = model::NamedSettingValue("SlabSpecialEdgeDiameter");
    if (!edited.SlabBarOptions) o.SlabBarOptions = model::NamedSettingWhole("SlabBarOptions");
    o.MinExtraDiameter = Option(21, 3);
    o.MinStripExtraDiameter = model::NamedSettingValue("SlabMinStripExtraDiameter");
    o.MaxExtraSpacing = model::NamedSettingValue("SlabMaxExtraSpacing");
    o.OneWaySupportRatio = model::NamedSettingValue("SlabOneWaySupportRatio");
    o.TwoWaySupportRatio = model::NamedSettingValue("SlabTwoWaySupportRatio");
    o.WallSupportFactor = model::NamedSettingValue("SlabWallSupportFactor");
    o.WallSupportSwitch = model::NamedSettingValue("SlabWallSupportSwitch");
    // The web bars of deep ribs follow the beams' rule.
    o.WebBarDepthLimit = model::NamedSettingValue("BeamWebBarDepthLimit");
    o.WebBarSpacing = model::NamedSettingValue("BeamWebBarSpacing");
    o.WebBarDiameter = model::NamedSettingValue("SlabWebBarDiameter");
    o.MinRibBarDiameter = model::NamedSettingValue("SlabMinRibBarDiameter");
    o.MinRibSecondDiameter = model::NamedSettingValue("SlabMinRibSecondDiameter");
    o.MinRibMontageDiameter = model::NamedSettingValue("SlabMinRibMontageDiameter");
    o.RibMontageOption = model::NamedSettingValue("SlabRibMontageOption");
    o.MinRibExtraDiameter = model::NamedSettingValue("SlabMinRibExtraDiameter");
    o.FlangeBarGroup = model::NamedSettingWhole("SlabFlangeBarGroup");
    o.MinFlangeDiameter = model::NamedSettingValue("SlabMinFlangeDiameter");
    // Option 30.7: the ribs' stirrup spacing, its whole part the largest
    // spacing (cm) and its tenths digit the divisor of the thickness.
    o.RibStirrupMaxSpacing = model::Options.Value[30][7];
    o.ConcreteUnitWeight = model::Options.ConcreteUnitWeight();
    o.LightConcreteUnitWeight = model::NamedSettingValue("SlabLightConcreteUnitWeight");

    SlabSpans.LengthDivisor = model::NamedSettingValue("SlabSpanLengthDivisor");
    SlabSpans.SpanOption = model::NamedSettingValue("SlabSpanOption");
}

void LoadSectionOptions() {
    engineering::SectionDesignState& s = engineering::SectionDesign;
    s.SlabCover = Option(9, 1);
    s.SlabMinRatio = Option(9, 2);
    s.SlabMinRatioPlain = model::NamedSettingValue("SlabMinRatioPlain");
    s.FoundationCover = Option(14, 1);
    s.FoundationMinRatio = Option(14, 2);
}

void LoadFoundationOptions() {
    FoundationDesignOptions& o = FoundationDesign.Options;
    const SessionEdits& edited = RebarOptionValues.Edited;
    o.MinAdditionalBarDiameter = model::NamedSettingValue("FoundationMinAdditionalBarDiameter");
    if (!edited.SingleFootingMinimum) o.MinSlabBarDiameter = model::NamedSettingValue("FoundationMinSlabBarDiameter");
    // The edge height of sloped footings the drawings take too.
    o.SlopedEdgeThickness = model::NamedSettingValue("DefaultFootingHeight");
    // Options 33.1 to 33.4: the least bars of peripheral beams (the upstands'
    // vertical and horizontal bars) and of tie beams (bar, stirrup), those the
    // foundation minimum dialog edits.
    o.TieBeamBarDiameter = Option(33, 3);
    o.TieBeamCover = model::NamedSettingValue("FoundationTieBeamCover");
    o.TieBeamStirrupDiameter = Option(33, 4);
    o.BentBarOption = model::WholeOption(17, 9);
    o.MillLength = Option(17, 1);
    o.MaxSupportBarSpacing = Option(30, 5);
    o.MinClearSpacing = Option(23, 8) / 10;  // mm in the options file
    o.BentAngle = Option(14, 4);
    o.MinBendSetBack = Option(17, 4);
    o.BendDepthRatio = Option(17, 5);
    o.BentSpanRatio = Option(17, 3);
    o.OddCountStraight = model::WholeOption(17, 11);
    o.TopBottomBarSpacing = Option(14, 7);
    o.MaxStirrupWidth = Option(14, 10);
    o.MaxStirrupLegSpacing = Option(33, 5);
    o.MinContinuousDiameter = Option(15, 4);
    // The least straight and bent bars are bar table diameters, those the
    // start-up picked from options 15.4 and 21.5.
    o.MinStraightDiameter = model::BarLibraries.FoundationDefaultBars[1];
    o.MinBentDiameter = LeastFoundationBentBar();
    o.DefaultStirrupSpacing = model::NamedSettingValue("FoundationDefaultStirrupSpacing");
    o.MontageSpacing = model::NamedSettingValue("FoundationMontageSpacing");
    o.MinSlabThickness = model::NamedSettingValue("FoundationMinSlabThickness");
    o.SeveralLegsWebWidth = model::NamedSettingValue("FoundationSeveralLegsWebWidth");
    o.SpanMontageRatio = model::NamedSettingValue("FoundationSpanMontageRatio");
    o.SupportMontageRatio = model::NamedSettingValue("FoundationSupportMontageRatio");
    // Options 15.5 and 15.6: the least montage and web bars of the
    // foundations (mm), those the rebar selection edits.
    o.MinMontageDiameter = Option(15, 5);
    o.MinWebBarDiameter = Option(15, 6);
    o.FlangeThickness = model::NamedSettingValue("FoundationFlangeThickness");
    o.UpstandVerticalDiameter = Option(33, 1);
    o.UpstandHorizontalDiameter = Option(33, 2);
    o.WebBarDiameter = model::NamedSettingValue("FoundationWebBarDiameter");
    o.WebBarSpacing = model::NamedSettingValue("FoundationWebBarSpacing");
    o.ConcreteShearShare = model::NamedSettingValue("FoundationConcreteShearShare");
    o.SeismicGroupFirst = model::NamedSettingWhole("FoundationSeismicGroupFirst");
    o.AdditionalSeismicValue = model::NamedSettingValue("FoundationAdditionalSeismicValue");
    o.SeismicDirectionValue = model::NamedSettingWhole("FoundationSeismicDirectionValue");
    o.MinStirrupSpacing = Option(14, 5);
    o.MaxStirrupSpacing = Option(14, 6);
    o.MinStirrupDiameter = Option(15, 3);
    o.DenseStirrups = model::WholeOption(17, 12);
    o.NoArrangementReport = model::NamedSettingWhole("FoundationNoArrangementReport");
    o.ShearFactorIndex = model::CodeTables.ShearFactorIndex;
}

void LoadFoundationEditRules() {
    FoundationEditOptions& r = FoundationEditRules;
    r.StirrupMinSpacing = Option(14, 5);
    r.StirrupMaxSpacing = Option(14, 6);
    r.MaxLongitudinalSpacing = model::NamedSettingValue("FoundationEditMaxLongitudinalSpacing");
    r.BentBarAngle = Option(14, 4);
    r.BentBarStrength = model::NamedSettingValue("FoundationEditBentBarStrength");
    r.EndZoneAllowance = model::NamedSettingValue("FoundationEditEndZoneAllowance");
    r.SteelMaterialFactor = model::Options.SteelMaterialFactor();
    r.WebRuleFlag = model::NamedSettingWhole("FoundationEditWebRuleFlag");
    r.WebHeightLimit = model::NamedSettingValue("FoundationEditWebHeightLimit");
    r.WebHeightDeduction = model::NamedSettingValue("FoundationEditWebHeightDeduction");
    r.MinMontageDiameter = Option(15, 5);
    // The screens' bar grid starts at the row holding the least diameter:
    // the design's table bars, not the options' own values.
    r.MinStraightDiameter = model::BarLibraries.FoundationDefaultBars[1];
    r.MinBentDiameter = LeastFoundationBentBar();
    r.MinStirrupDiameter = Option(15, 3);
    r.MinWebDiameter = Option(15, 6);
}

void LoadRebarOptionValues() {
    RebarOptionValuesState& v = RebarOptionValues;
    if (!v.Edited.SecondStirrupMinWidth) v.SecondStirrupMinWidth = model::NamedSettingValue("RebarSecondStirrupMinWidth");
    v.StrandIndex = model::NamedSettingWhole("SlabStrandIndex");
}

}  // namespace

void LoadSlabFoundationValues() {
    LoadSlabOptions();
    LoadSectionOptions();
    LoadFoundationOptions();
    LoadFoundationEditRules();
    LoadRebarOptionValues();
}

}  // namespace virmon
