#include "model/settings/named_settings.h"

#include <array>
#include <string>

#include "platform/rt/errors.h"

namespace model {

namespace {

// One row per value; rows of one computation stay together.
constexpr NamedSetting Rows[] = {
    // Beam design.
    // The flexural pass (minimum steel, support bottom share, moment factors).
    {"BeamMinSteelFactor", 0.8, "beam run and redesign: minimum ratio k fctd / fyd"},
    {"BeamSupportBottomSteelRatio", 0.3, "beam run and redesign: seismic support bottom share ks of the top steel"},
    {"BeamBottomRatioReductionValue", 1, "beam run: below 0.5 with the design run's ShearGatedCode, ks x 0.6"},
    {"BeamMomentFactorOption", 1, "beam redesign and size optimisation: 1 with MomentFactorSwitch resets the column-on-beam factor"},
    {"BeamMomentFactorSwitch", 0, "beam redesign and size optimisation: at least 1 resets the column-on-beam factor"},
    {"BeamContinuousTopFraction", 0.25, "beam run, redesign and beam tool: span top steel share of the support top steel"},
    {"BeamSeismicDetailingOption", 1, "beam run: seismic detailing flag; beam support bars; mushroom strips"},
    {"BeamAnalysisMode", 0, "beam run: strip cantilever moment rule"},
    {"BeamMaxRatioRule", 1, "section design: 1 deflection ratio, 2 0.6 rho b, 3 0.85 rho b"},
    {"BeamSectionMinBarDiameter", 12, "section design: least bar diameter (mm)"},
    {"BeamMinDiameterOptionA", 0, "section design and beam face bars: least diameter switch A"},
    {"BeamMinDiameterOptionB", 0, "section design and beam face bars: least diameter switch B"},
    // Bar choice of a beam face.
    {"BeamMinMainBarDiameter", 12, "beam face bars: least diameter of the first group (mm)"},
    {"BeamMinSecondBarDiameter", 12, "beam face bars: least diameter of the second group (mm)"},
    {"BeamMinStepDownDiameter", 12, "beam face bars: least diameter of a smaller second group (mm)"},
    {"BeamExtensionDivisor", 5, "beam face bars: extension of support bars, span divisor"},
    {"BeamExtensionDepthDivisor", 1, "beam face bars: extension of support bars, depth divisor"},
    {"BeamExtensionMinimum", 50, "beam face bars and stirrups: least extension (cm)"},
    {"BeamMidLengthDivisor", 3, "beam face bars: middle part of the span, span divisor"},
    {"BeamSingleGroupOption", 0, "beam face bars: 1 one bar group only"},
    {"BeamOddCountSplit", 0, "beam face bars: split of an odd bar count"},
    {"BeamSupportBarOption", 0, "beam face bars: support bar rule under earthquake"},
    {"BeamWidthPerBar", 15, "beam face bars and beam tool: width per bar of the least count (cm)"},
    {"BeamWideBeamWidth", 60, "beam face bars and stirrups: width from which a beam is wide (cm)"},
    {"BeamCrackWidthLimit", 0, "beam face bars: crack width limit (mm); 0 no crack-width check"},
    // Stirrups.
    {"BeamStirrupZoneMode", 0, "beam stirrups: confinement zone mode"},
    {"BeamMinStirrupDiameter", 8, "beam stirrups and beam tool: least stirrup diameter (mm)"},
    {"BeamMaxStirrupSpacing", 20, "beam stirrups, footing stirrups and beam tool: largest stirrup spacing (cm)"},
    {"BeamZoneSpacingLimit", 10, "beam stirrups, stirrup check, capacity shear and beam tool: zone spacing limit (cm)"},
    {"BeamZoneSpacingCap", 15, "beam stirrups, stirrup check and capacity shear: zone spacing cap (cm)"},
    {"BeamZoneDepthDivisor", 4, "beam stirrups, stirrup check and capacity shear: zone spacing as depth / k"},
    {"BeamZoneBarFactor", 8, "beam stirrups, stirrup check and capacity shear: zone spacing as k x bar diameter"},
    {"BeamZoneDepthFactor", 2, "beam stirrups, beam tool and beam edit screen: zone length as a multiple of the depth"},
    {"BeamZoneMinLength", 50, "beam stirrups, beam tool and beam edit screen: least zone length (cm)"},
    {"BeamStirrupSpacingThreshold8", 0, "beam stirrups and capacity shear: spacing threshold of stirrups of 8 mm or less"},
    {"BeamStirrupSpacingThreshold10", 0, "beam stirrups and capacity shear: spacing threshold of 10 mm stirrups"},
    {"BeamStirrupSpacingThreshold12", 0, "beam stirrups and capacity shear: spacing threshold of 12 mm stirrups"},
    {"BeamDoubleStirrupAllowed8", 1, "beam stirrups and capacity shear: double stirrups of 8 mm or less allowed"},
    {"BeamDoubleStirrupAllowed10", 1, "beam stirrups and capacity shear: double 10 mm stirrups allowed"},
    {"BeamDoubleStirrupAllowed12", 1, "beam stirrups and capacity shear: double 12 mm stirrups allowed"},
    // Shear step, web bars and capacity shear.
    {"BeamShearSectionShift", 0, "beam run and redesign: shift of the critical shear section"},
    {"BeamConcreteShearFactor", 0.8, "beam run, redesign, size optimisation and capacity shear: concrete shear share"},
    {"BeamStirrupOptions", 0, "beam run and redesign: stirrup option bits"},
    {"BeamWebBarDepthLimit", 60, "beam run, redesign and size optimisation: depth from which web bars are placed (cm)"},
    {"BeamWebBarSpacing", 30, "beam run and continuous footings: web bar spacing (cm)"},
    {"BeamMinWebBarDiameter", 12, "beam run, redesign, continuous footings and beam tool: least web bar diameter (mm)"},
    {"BeamMinTopBarDiameter", 12, "beam run, size optimisation and capacity shear: least top bar diameter (mm)"},
    {"BeamMaxBarSpacing", 30, "beam run, size optimisation, capacity shear and beam tool: largest bar spacing (cm)"},
    {"BeamCapacityShearBoundOption", 0, "capacity shear and beam shear safety: 1 bounds Ve"},
    {"BeamSeismicShearFactor", 1.5, "capacity shear and beam shear safety: earthquake shear factor"},
    {"BeamCantileverOption", 0, "capacity shear and shear-torsion sheet: 0 exempts cantilevers"},
    {"BeamShareLengthLimit", 1200, "beam support bars: bar runs from this length share only by option (cm)"},
    {"BeamArrangeOptions", 0, "capacity shear: value 2 the line carries the largest support bottom steel"},
    // Montage bars.
    {"BeamMontageShare", 0, "montage bars: share of the uncovered support top steel (0..1)"},
    {"BeamMinMontageDiameter", 12, "montage bars and continuous footings: least montage diameter (mm)"},
    {"BeamMontageBarSpacing", 30, "montage bars: spacing (cm)"},
    // Redesign of one beam.
    {"BeamDeepSpanWebOption", 0, "beam redesign: not 0 web bars of deep spans from the longitudinal bars"},
    {"BeamWidthRatioOption", 0, "beam redesign and support bars: at least 1 a much wider neighbour passes on a share"},
    {"BeamMontageSharingOption", 0, "beam redesign and support bars: rule when the two montage areas are equal"},
    {"BeamBottomSharingOption", 0, "beam redesign and support bars: 1 the neighbour's straight bottom bars count"},
    // Beam checks, deflection and the reinforcement detail.
    {"BeamConcreteShareFactor", 1, "beam shear safety check: factor on 0.65 fctd bw d"},
    {"BeamWideNeighbourOption", 1, "beam support bar shares: 0 no wide-neighbour shares"},
    {"BeamNeighbourSpanDivisor", 4, "beam run lengths: bars over a support reach 1/k of the neighbouring clear spans"},
    {"BeamLoadOptionBits", 0, "beam load patterns: value 4 live-load patterns 5 to 7 load no span"},
    {"BeamPointSupportOption", 0, "beam member results and deflection: 1 end supports taken as points"},
    {"BeamFullSpanLoadOption", 0, "beam deflection and loads sheet: 1 line loads over the full span"},
    {"BeamDeflectionLimit1", 240, "beam deflection check: L / D for beams without a wall"},
    {"BeamDeflectionLimit2", 480, "beam deflection check: L / D for the others"},
    {"BeamCrackWidthMethod", 0, "beam crack width: 0 crack spacing, other values bar spacing"},
    {"BeamRectangularBeamOption", 0, "beam section and deflection sheets: bit 1 no slab flanges"},
    {"BeamAnalysisOptionBits", 0, "beam deflection: bit 4 the cracked-section analysis"},
    {"BeamConcreteUnitWeight", 2.5, "beam deflection: concrete unit weight (t/m3)"},
    {"BeamBentBarSwitch", 1, "beam reinforcement detail: 1 the seismic bent-bar rules apply"},
    {"BeamBentBarMiddleDivisor", 3, "beam reinforcement detail: middle part of a bent bar, clear span divisor"},
    {"BeamClearSpanOption", 0, "beam loads sheet: 1 the dead load covers the whole axis"},
    {"BeamJointCheckOption", 1, "member check rerun: joint check on"},
    // Beam edit screen.
    {"BeamScreenMaxEndStirrupSpacing", 10, "beam edit screen: largest end-zone stirrup spacing (cm)"},
    {"BeamScreenMontageAreaFactor", 0.3, "beam edit screen: montage area factor"},
    {"BeamScreenBendSpanDivisor", 7, "beam edit screen: bend length, clear span divisor"},
    {"BeamScreenBendDepthDivisor", 1, "beam edit screen: bend length, depth divisor"},
    {"BeamScreenBendMinLength", 50, "beam edit screen and panel: least bend length (cm)"},
    {"BeamScreenMiddlePartDivisor", 3, "beam edit screen: middle part, clear span divisor"},
    {"BeamScreenBentBarShearFactor", 1, "beam edit screen panel: factor on the shear share of bent bars"},
    {"BeamScreenLongBarSpacing", 25, "beam edit screen: spacing of straight and montage bars (cm)"},
    {"BeamScreenSeismicRulesOption", 0, "beam edit screen: 1 the web-bar note"},
    // Beam tool window.
    {"BeamToolBentBarFactor", 1, "beam tool: factor on the shear share of bent bars"},
    {"BeamToolWidthReduction", 0, "beam tool: 1 the continuing support bars follow the width ratio"},
    {"BeamToolWebBarRule", 1, "beam tool: 1 deep beams need web bars"},
    {"BeamToolBendRule", 0, "beam tool: 1 the bend distance follows the span"},
    {"BeamToolSpanDivisor", 7, "beam tool: bend distance, span divisor"},
    {"BeamToolMinBendDistance", 0, "beam tool: least bend distance (cm)"},
    {"BeamToolDepthDivisor", 1, "beam tool: bend distance, depth divisor"},
    {"BeamToolMiddleDivisor", 3, "beam tool: middle part, span divisor"},
    {"BeamToolConfinementAddition", 0, "beam tool: cm added to the depth of the confinement zone"},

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
