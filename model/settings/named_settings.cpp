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
    {"ColumnAutoWallClassification", 0, "column and wall bar design: wall-like sections found by their sides"},
    {"ColumnUseCriticalHeight", 0, "column and wall bar design: the critical-height file's rule"},
    {"ColumnUseHeightTransition", 0, "column and wall bar design: end zones taper off above the critical height"},
    {"ColumnMinEndRowBars", 2, "column and wall bar layout: least bars of an end row"},
    {"ColumnWallMeshOption", 0, "column run, panel run, column editor: welded meshes as wall webs"},
    {"ColumnMeshSteelClass", 4, "column and wall bar design: steel class of the welded meshes"},
    {"ColumnEarlyStopOption", 0, "column and wall bar design: the case loop stops at the first sufficient case"},
    {"ColumnNoCompanionMoments", 0, "column and wall bar design: the companion moments left out"},
    {"ColumnExtraMomentFactorMode", 0, "column and wall bar design, column redesign: 1 takes the extra factors"},
    {"ColumnSeismicDesignOption", 0, "column and wall bar design: seismic moment rule"},
    {"ColumnConfinementCapClass", 5, "column and wall bar design: steel class above which confinement is capped"},
    {"ColumnRetrofitSwitch", 0, "column and wall bar design, column bar layout: retrofit members' own rules"},
    {"ColumnReducedAreaOption", 0, "column and wall bar design: minimum steel on the needed section area"},
    {"ColumnRetrofitFactor", 0, "column and wall bar design: factor of the retrofit minimum steel"},
    {"ColumnTieSpacingBarFactor", 12, "column ties, panel horizontal bars: lap-zone spacing in bar diameters"},
    {"ColumnWallMinTieDiameter", 8, "column ties, panel horizontal bars: least wall tie (mm)"},
    {"ColumnWallTieSpacing", 20, "column ties, panel horizontal bars: widest wall tie spacing (cm)"},
    {"ColumnTieSpacingSideDivisor", 2, "column ties: middle spacing at most the side over this"},
    {"ColumnConfinedSpacingSideDivisor", 3, "column ties: confined spacing at most the side over this"},
    {"ColumnConfinedSpacingOption", 0, "column ties: confined spacing rule of the tie diameter"},
    {"ColumnConfinementShapeMask", 0, "column ties, column shear: confinement rules by section shape (bits)"},
    {"ColumnCircularTieOption", 0, "column ties, circular columns: exactly 1 spirals"},
    {"ColumnLapAnchorageOption", 0, "column ties: exactly 1 takes the bars' anchorage length"},
    {"ColumnExistingDetailingOption", 0, "column ties, column bar layout: existing members' detailing"},
    {"ColumnCrossTieSideLimit", 0, "cross-tie rule: side limit, 0 off"},
    {"ColumnMinRatioHalving", 0, "column bar layout, panel section: exactly 1 relates the minimum to the needed area"},
    {"ColumnMinBarClearDistance", 2.5, "column bar layout, polygon bars: least clear bar distance (cm)"},
    {"ColumnWallMaxWebSpacing", 25, "wall bar layout, panel run: widest web bar spacing (cm)"},
    {"ColumnIntermediateBarSideLimit", 0, "column bar layout: side from which intermediate bars are laid"},
    {"ColumnConcreteTensionRuleOption", 0, "column forces, bar layout, panel section and shear: tension-strength rules"},
    {"ColumnAxialLimitOption", 0, "column run, column bar layout: axial limit rule"},
    {"ColumnOwnMaterialMinSteelRatio", 0, "column bar layout, panel section: existing members' least ratio"},
    {"ColumnExistingClassFactor", 0, "column bar layout: existing members' class factor"},
    {"ColumnSlabClearCover", 2, "panel section: slab clear cover (cm)"},
    {"ColumnSeismicLiveReduction", 1, "column seismic pair: reduction of the live-load case"},
    {"ColumnLivePatternReduction", 1, "column envelope and axial check: reduction of each live-load pattern"},
    {"ColumnTimeHistoryMode", 1, "column seismic pair and envelope: 2 takes the time-history cases 21 and 22"},
    {"ColumnSeismicCaseScale", 1, "column seismic pair and envelope: factor of the spectrum cases under mode 2"},
    {"ColumnCriticalHeightRuleOption", 0, "column forces: above 0 the wall critical-height moment rule"},
    {"ColumnPairOptions", 0, "column run: bit value 2 shares forces with the linked member"},
    {"ColumnForceShareMode", 0, "column run: force-sharing mode"},
    {"ColumnShearBaseFactor", 0.01, "column and panel checks without bars: base shear strength over fck"},
    {"ColumnFrictionFactor", 0.5, "column and panel checks without bars: friction on the axial stress"},
    {"ColumnWallShearFactorOption", 0, "column and panel shear: exactly 1 the seismic design shear x R / 2"},
    {"PanelWallShearOptionBits", 0, "panel shear: bit value 2 half the wall's seismic shear bounds the design"},
    {"PanelFeaWallOption", 0, "panel run: exactly 1 walls analysed with a finite-element mesh"},
    {"ColumnMemberFactorsPresent", 0, "column sheet design moments: 1 the member records carry Cx and Cy"},
    {"EditorWallEdgeCountOption", 0, "column editor: 1 counts the wall end bars by edge"},
    {"EditorDiameterFactor", 8, "column editor: tie spacing limit in bar diameters"},
    {"EditorMidSpacingDefaultMax", 20, "column editor: widest middle tie spacing offered (cm)"},
    {"EditorDenseSpacingDefaultMax", 10, "column editor: widest confined tie spacing offered (cm)"},
    {"EditorMidBminDivisor", 2, "column editor: middle spacing at most the least side over this"},
    {"EditorDenseBminDivisor", 3, "column editor: confined spacing at most the least side over this"},
    {"EditorWallSpacingMax", 25, "column editor: widest wall tie spacing (cm)"},
    {"EditorTieRuleMinDimension", 30, "column editor: side from which the tie rules apply (cm)"},
    {"EditorFixedCoverFlag", 0, "column editor section geometry: 1 keeps the cover fixed"},
    {"MemberJointCheckOption", 1, "column editor and size optimisation re-checks: above 0 the joint shear check"},
    {"DesignJointCapacityFlags", 0, "design run: above 0 the joint capacity files and ratios"},
    {"DesignShearGatedCode", 0, "design run: 1 the wall base capacities and the diaphragm transfer check"},
    {"DesignAssessmentMode", 0, "design run, report summary: assessment mode"},
    {"DesignConcreteFrictionFactor", 0, "design run: construction-joint friction factor (0 reads as 1.4)"},

    // Slab and foundation design.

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
