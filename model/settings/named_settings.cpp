#include "model/settings/named_settings.h"

#include <array>
#include <string>

#include "platform/rt/errors.h"

namespace model {

namespace {

// One row per value; rows of one computation stay together.
constexpr NamedSetting Rows[] = {
    // Beam design.

    // Column and wall design.

    // Slab and foundation design.
    {"SlabPanelConcreteClass", 0, "slab pass: precast panels (0: the slab classes)"},
    {"SlabPanelSteelClass", 0, "slab pass: precast panels and their top-chord check (0: the slab classes)"},
    {"SlabMeshSteelClass", 4, "slab pass and rechecks: the steel class of welded meshes"},
    {"SlabDesignStartNumber", 100, "slab pass: slabs numbered below it are not designed"},
    {"SlabSpecialMemberLimit", 0, "slab pass: members above the beam count and below it are special supports"},
    {"SlabSpanReachLimit", 1000, "slab pass: the reach test of a direction (cm)"},
    {"SlabSupportMinOptions", 0, "slab pass: the support minimum bits"},
    {"SlabSupportMinRatio", 0.002, "slab pass: the support minimum ratio"},
    {"SlabMinMainDiameter", 8, "slab main bars (mm)"},
    {"SlabMinBentDiameter", 8, "slab bent bars (mm)"},
    {"SlabEdgeCaseDiameter", 10, "slab main bars of edge-case slabs (mm)"},
    {"SlabSpecialEdgeDiameter", 10, "slab main bars over special supports, mushroom strips (mm)"},
    {"SlabBarOptions", 0, "slab bar choices: bit 0 no bent bars, bit 1 ribs of one diameter, bit 2 edge cases"},
    {"SlabMinExtraDiameter", 8, "slab support extras (mm)"},
    {"SlabMinStripExtraDiameter", 8, "mushroom-slab strip top and support bars (mm)"},
    {"SlabMaxExtraSpacing", 25, "slab support extras (cm)"},
    {"SlabOneWaySupportRatio", 0.6, "slab support minimums by case"},
    {"SlabTwoWaySupportRatio", 0, "slab support minimums"},
    {"SlabWallSupportFactor", 0, "slab support extras at walls"},
    {"SlabWallSupportSwitch", 0, "slab support extras at walls"},
    {"SlabWebBarDepthLimit", 60, "slab pass and slab editor: ribs this deep get web bars (cm)"},
    {"SlabWebBarSpacing", 30, "slab pass and continuous footings: web bar spacing (cm)"},
    {"SlabWebBarDiameter", 10, "slab pass and continuous footings: web bar diameter (mm)"},
    {"SlabMinRibBarDiameter", 10, "rib bars (mm)"},
    {"SlabMinRibSecondDiameter", 10, "rib bars of the second group (mm)"},
    {"SlabMinRibMontageDiameter", 8, "rib montage bars and stirrups (mm)"},
    {"SlabRibMontageOption", 0, "rib montage bars (1: one bar)"},
    {"SlabMinRibExtraDiameter", 10, "rib support extras (mm)"},
    {"SlabFlangeBarGroup", 1, "top-slab distribution bars of ribbed slabs: the bar group"},
    {"SlabMinFlangeDiameter", 6, "top-slab distribution bars of ribbed slabs (mm)"},
    {"SlabRibStirrupMaxSpacing", 20, "rib stirrups, slab editor (cm)"},
    {"SlabConcreteUnitWeight", 2.5, "precast panel top slabs, panel casting load, size tool (t/m3)"},
    {"SlabLightConcreteUnitWeight", 1.8, "panel casting load: lightweight concrete filler (t/m3)"},
    {"SlabClayBlockUnitWeight", 1.0, "panel casting load: clay block filler (t/m3)"},
    {"SlabMinRatioPlain", 0.003, "section design and slab meshes: the minimum ratio of one-way slabs"},
    {"SlabSpanLengthDivisor", 4, "slab support extra lengths: a clear span over this"},
    {"SlabSpanOption", 0, "slab support extra lengths: above 0 both sides take the longer reach"},
    {"SlabStrandIndex", 1, "prestressed panel report: the first strand size tried"},
    {"FoundationMinAdditionalBarDiameter", 12, "foundation counted bars (mm)"},
    {"FoundationMinSlabBarDiameter", 10, "foundation bars spread over a width (mm)"},
    {"FoundationSlopedEdgeThickness", 0, "single footings: the sloped edge (cm; 0 constant height)"},
    {"FoundationTieBeamBarDiameter", 12, "tie beams: the least bar (mm)"},
    {"FoundationTieBeamCover", 3, "tie beams: the fit of their bars (cm)"},
    {"FoundationTieBeamStirrupDiameter", 8, "tie beams: the least stirrup (mm)"},
    {"FoundationMinContinuousDiameter", 12, "continuous footing bars (mm)"},
    {"FoundationDefaultStirrupSpacing", 20, "continuous footings: spans too short to design (cm)"},
    {"FoundationMontageSpacing", 30, "continuous footings: montage bars across the web (cm)"},
    {"FoundationMinSlabThickness", 20, "continuous footings: the footing slab (cm)"},
    {"FoundationSeveralLegsWebWidth", 60, "continuous footings: webs this wide get several stirrup legs (cm)"},
    {"FoundationSpanMontageRatio", 0.3, "continuous footings: montage area over span area"},
    {"FoundationSupportMontageRatio", 0.3, "continuous footings: montage area over support bottom area"},
    {"FoundationMinMontageDiameter", 12, "continuous footings: montage bars (mm)"},
    {"FoundationMinWebBarDiameter", 12, "continuous footings: web bars (mm)"},
    {"FoundationFlangeThickness", 0, "continuous footings: span sections (cm; 0 reads as 20)"},
    {"FoundationUpstandVerticalDiameter", 12, "continuous footing upstands (mm)"},
    {"FoundationUpstandHorizontalDiameter", 12, "continuous footing upstands (mm)"},
    {"FoundationWebBarDiameter", 12, "continuous footings: web bars (mm)"},
    {"FoundationWebBarSpacing", 59, "continuous footings: the web bar spacing value (cm)"},
    {"FoundationConcreteShearShare", 1, "continuous footings: kv of the concrete shear"},
    {"FoundationSeismicGroupFirst", 0, "continuous footings: with an additional seismic value the largest ratio 0.03"},
    {"FoundationAdditionalSeismicValue", 0, "continuous footings: the project's additional seismic value"},
    {"FoundationSeismicDirectionValue", 0, "continuous footing soil pressure: 2 takes cases 20 and 21"},
    {"FoundationNoArrangementReport", 0, "foundation stirrups: not 0 writes no rebar arrangement report"},
    {"FoundationEditMaxLongitudinalSpacing", 30, "foundation reinforcement screens: montage and straight bars (cm)"},
    {"FoundationEditBentBarStrength", 1, "foundation reinforcement screens: bent bars over stirrups"},
    {"FoundationEditEndZoneAllowance", 0, "foundation reinforcement screens: stirrup end zone (cm)"},
    {"FoundationEditWebRuleFlag", 0, "foundation reinforcement screens: 0 web bars 8 % of the span requirement"},
    {"FoundationEditWebHeightLimit", 60, "foundation reinforcement screens: web bars (cm)"},
    {"FoundationEditWebHeightDeduction", 10, "foundation reinforcement screens, tie beams: web bars (cm)"},
    {"FoundationEditMinMontageDiameter", 12, "foundation reinforcement screens (mm)"},
    {"FoundationEditMinWebDiameter", 10, "foundation reinforcement screens (mm)"},
    {"RebarSecondStirrupMinWidth", 60, "beam stirrups: the narrowest beam that takes a second stirrup (cm)"},
    {"RebarPeripheralBeamMinimum1", 10, "foundation minimum dialog: peripheral beams (mm)"},
    {"RebarPeripheralBeamMinimum2", 10, "foundation minimum dialog: peripheral beams (mm)"},
    {"RebarSingleFootingMinimum", 10, "foundation minimum dialog: single footings (mm)"},

    // Seismic report, model passes and assessments.

    // Printing program's chapters.


    // Kept last, so the table is never empty.
    {"NamedSettingsEnd", 0, "nothing: the table's end"},
};

}  // namespace

std::span<const NamedSetting> NamedSettings() { return Rows; }

double NamedSettingValue(std::string_view name) {
    for (const NamedSetting& r : Rows)
        if (name == r.Name) return r.Value;
    throw rt::VbError{5, "named setting " + std::string(name) + " is not in the table"};
}

}  // namespace model
