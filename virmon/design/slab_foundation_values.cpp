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
#include "platform/rt/convert.h"
#include "virmon/design/foundation_design.h"
#include "virmon/design/slab_clear_spans.h"
#include "virmon/design/slab_design.h"
#include "virmon/rebar_edit/foundation_edit_common.h"
#include "virmon/rebar_options/option_values.h"
#include "virmon/startup/project_values.h"

namespace virmon {

namespace {

double Named(const char* name) { return model::NamedSettingValue(name); }
std::int32_t NamedWhole(const char* name) { return rt::CLng(model::NamedSettingValue(name)); }
double Option(int line, int value) { return model::Options.Value[line][value]; }
std::int32_t OptionWhole(int line, int value) { return rt::CLng(model::Options.Value[line][value]); }

void LoadSlabOptions() {
    SlabDesignOptions& o = SlabDesign.Options;
    const SessionEdits& edited = RebarOptionValues.Edited;
    o.SlabConcreteClass = model::Model.FloorConcreteClass;
    o.SlabSteelClass = model::Model.FloorSteelClass;
    o.PanelConcreteClass = NamedWhole("SlabPanelConcreteClass");
    o.PanelSteelClass = NamedWhole("SlabPanelSteelClass");
    // Welded meshes in slabs, as the project's bar table allows them.
    o.MeshInUse = model::BarLibraries.MeshUseFloors != 0 ? 1 : 0;
    o.MeshSteelClass = NamedWhole("SlabMeshSteelClass");
    o.DesignStartNumber = NamedWhole("SlabDesignStartNumber");
    o.SpecialMemberLimit = NamedWhole("SlabSpecialMemberLimit");
    o.SpanReachLimit = Named("SlabSpanReachLimit");
    o.SupportMinOptions = NamedWhole("SlabSupportMinOptions");
    o.SupportMinRatio = Named("SlabSupportMinRatio");
    o.MinBarSpacing = Option(9, 5);
    o.MaxSlabBarSpacing = Option(9, 6);
    o.MaxSpacingFactor = Option(9, 7);
    o.MinBentSpan = Option(9, 10);
    o.MinMainDiameter = Named("SlabMinMainDiameter");
    o.MinBentDiameter = Named("SlabMinBentDiameter");
    o.EdgeCaseDiameter = Named("SlabEdgeCaseDiameter");
    o.SpecialEdgeDiameter = Named("SlabSpecialEdgeDiameter");
    if (!edited.SlabBarOptions) o.SlabBarOptions = NamedWhole("SlabBarOptions");
    o.MinExtraDiameter = Named("SlabMinExtraDiameter");
    o.MinStripExtraDiameter = Named("SlabMinStripExtraDiameter");
    o.MaxExtraSpacing = Named("SlabMaxExtraSpacing");
    o.OneWaySupportRatio = Named("SlabOneWaySupportRatio");
    o.TwoWaySupportRatio = Named("SlabTwoWaySupportRatio");
    o.WallSupportFactor = Named("SlabWallSupportFactor");
    o.WallSupportSwitch = Named("SlabWallSupportSwitch");
    o.WebBarDepthLimit = Named("SlabWebBarDepthLimit");
    o.WebBarSpacing = Named("SlabWebBarSpacing");
    o.WebBarDiameter = Named("SlabWebBarDiameter");
    o.MinRibBarDiameter = Named("SlabMinRibBarDiameter");
    o.MinRibSecondDiameter = Named("SlabMinRibSecondDiameter");
    o.MinRibMontageDiameter = Named("SlabMinRibMontageDiameter");
    o.RibMontageOption = Named("SlabRibMontageOption");
    o.MinRibExtraDiameter = Named("SlabMinRibExtraDiameter");
    o.FlangeBarGroup = NamedWhole("SlabFlangeBarGroup");
    o.MinFlangeDiameter = Named("SlabMinFlangeDiameter");
    o.RibStirrupMaxSpacing = Named("SlabRibStirrupMaxSpacing");
    o.ConcreteUnitWeight = Named("SlabConcreteUnitWeight");

    SlabSpans.LengthDivisor = Named("SlabSpanLengthDivisor");
    SlabSpans.SpanOption = Named("SlabSpanOption");
}

void LoadSectionOptions() {
    engineering::SectionDesignState& s = engineering::SectionDesign;
    s.SlabCover = Option(9, 1);
    s.SlabMinRatio = Option(9, 2);
    s.SlabMinRatioPlain = Named("SlabMinRatioPlain");
    s.FoundationCover = Option(14, 1);
    s.FoundationMinRatio = Option(14, 2);
}

void LoadFoundationOptions() {
    FoundationDesignOptions& o = FoundationDesign.Options;
    const SessionEdits& edited = RebarOptionValues.Edited;
    o.MinAdditionalBarDiameter = Named("FoundationMinAdditionalBarDiameter");
    o.MinSlabBarDiameter = Named("FoundationMinSlabBarDiameter");
    o.SlopedEdgeThickness = Named("FoundationSlopedEdgeThickness");
    if (!edited.TieBeamBarDiameter) o.TieBeamBarDiameter = Named("FoundationTieBeamBarDiameter");
    o.TieBeamCover = Named("FoundationTieBeamCover");
    if (!edited.TieBeamStirrupDiameter) o.TieBeamStirrupDiameter = Named("FoundationTieBeamStirrupDiameter");
    o.BentBarOption = OptionWhole(17, 9);
    o.MillLength = Option(17, 1);
    o.MaxSupportBarSpacing = Option(30, 5);
    o.MinClearSpacing = Option(23, 8) / 10;  // mm in the options file
    o.BentAngle = Option(14, 4);
    o.MinBendSetBack = Option(17, 4);
    o.BendDepthRatio = Option(17, 5);
    o.BentSpanRatio = Option(17, 3);
    o.OddCountStraight = OptionWhole(17, 11);
    o.TopBottomBarSpacing = Option(14, 7);
    o.MaxStirrupWidth = Option(14, 10);
    o.MaxStirrupLegSpacing = Option(33, 5);
    o.MinContinuousDiameter = Named("FoundationMinContinuousDiameter");
    o.MinStraightDiameter = Option(15, 4);
    o.MinBentDiameter = Option(15, 4);
    o.DefaultStirrupSpacing = Named("FoundationDefaultStirrupSpacing");
    o.MontageSpacing = Named("FoundationMontageSpacing");
    o.MinSlabThickness = Named("FoundationMinSlabThickness");
    o.SeveralLegsWebWidth = Named("FoundationSeveralLegsWebWidth");
    o.SpanMontageRatio = Named("FoundationSpanMontageRatio");
    o.SupportMontageRatio = Named("FoundationSupportMontageRatio");
    o.MinMontageDiameter = Named("FoundationMinMontageDiameter");
    o.MinWebBarDiameter = Named("FoundationMinWebBarDiameter");
    o.FlangeThickness = Named("FoundationFlangeThickness");
    o.UpstandVerticalDiameter = Named("FoundationUpstandVerticalDiameter");
    o.UpstandHorizontalDiameter = Named("FoundationUpstandHorizontalDiameter");
    o.WebBarDiameter = Named("FoundationWebBarDiameter");
    o.WebBarSpacing = Named("FoundationWebBarSpacing");
    o.ConcreteShearShare = Named("FoundationConcreteShearShare");
    o.SeismicGroupFirst = NamedWhole("FoundationSeismicGroupFirst");
    o.AdditionalSeismicValue = Named("FoundationAdditionalSeismicValue");
    o.SeismicDirectionValue = NamedWhole("FoundationSeismicDirectionValue");
    o.MinStirrupSpacing = Option(14, 5);
    o.MaxStirrupSpacing = Option(14, 6);
    o.MinStirrupDiameter = Option(15, 3);
    o.DenseStirrups = OptionWhole(17, 12);
    o.NoArrangementReport = NamedWhole("FoundationNoArrangementReport");
    o.ShearFactorIndex = model::CodeTables.ShearFactorIndex;
}

void LoadFoundationEditRules() {
    FoundationEditOptions& r = FoundationEditRules;
    r.StirrupMinSpacing = Option(14, 5);
    r.StirrupMaxSpacing = Option(14, 6);
    r.MaxLongitudinalSpacing = Named("FoundationEditMaxLongitudinalSpacing");
    r.BentBarAngle = Option(14, 4);
    r.BentBarStrength = Named("FoundationEditBentBarStrength");
    r.EndZoneAllowance = Named("FoundationEditEndZoneAllowance");
    r.SteelMaterialFactor = model::Options.SteelMaterialFactor();
    r.WebRuleFlag = NamedWhole("FoundationEditWebRuleFlag");
    r.WebHeightLimit = Named("FoundationEditWebHeightLimit");
    r.WebHeightDeduction = Named("FoundationEditWebHeightDeduction");
    r.MinMontageDiameter = Named("FoundationEditMinMontageDiameter");
    r.MinStraightDiameter = Option(15, 4);
    r.MinBentDiameter = Option(15, 4);
    r.MinStirrupDiameter = Option(15, 3);
    r.MinWebDiameter = Named("FoundationEditMinWebDiameter");
}

void LoadRebarOptionValues() {
    RebarOptionValuesState& v = RebarOptionValues;
    if (!v.Edited.SecondStirrupMinWidth) v.SecondStirrupMinWidth = Named("RebarSecondStirrupMinWidth");
    if (!v.Edited.PeripheralBeamMinimum) {
        v.PeripheralBeamMinimum[0] = Named("RebarPeripheralBeamMinimum1");
        v.PeripheralBeamMinimum[1] = Named("RebarPeripheralBeamMinimum2");
    }
    if (!v.Edited.SingleFootingMinimum) v.SingleFootingMinimum = Named("RebarSingleFootingMinimum");
    v.StrandIndex = NamedWhole("SlabStrandIndex");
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
