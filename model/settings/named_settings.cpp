/*
 * Holds a fixed table of named numbers with their defaults and hands out the value in force for a
 * name. The table is constant; a second list, built from the defaults at first use and kept in the
 * same row order, carries the numbers that readers get. Loading from the settings store overwrites
 * that list row by row, with the default wherever the stored text is not one complete number. A
 * lookup turns the name into a row position and reads the list there. The load has to run before a
 * reader asks, or the reader gets the default.
 */
#include "model/settings/named_settings.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/numtext.h"
#include "platform/rt/settings.h"
#include "model/settings/viewer_settings.h"

namespace model {

namespace {

// One row per value; rows of one computation stay together.
//
// No file gives any of these values a place: for every row, no line, no
// position and no field of a file is given for it anywhere. Each row was
// checked against every place a value can have: the 36 lines of the options
// file value by value, the 13 header groups and the sections of the project
// text, the result record layouts, the bar table, the code table and the
// settings store, and against the names and the roles under which the
// computations that read it know the value. Two kinds of row are left: the
// options, project-text and member-table values that their readers name by
// the file they come from but by no line, group, value or byte (the project
// text's elongated-columns option, the column table's ductile mark, the
// options file's neighbour-bar option among them), and the program's own
// rules. Where the readers give a default (or the value a blank or 0 in the
// file reads as), the row holds it. A value that has a place is read from
// there by its loader, and two readers of one value read one row.
constexpr NamedSetting Rows[] = {
    // Beam design.
    // The flexural pass (minimum steel, support bottom share, moment factors).
    {"BeamMinSteelFactor", 0.8, "beam run and redesign: minimum ratio k fctd / fyd; the detailing options chapter, beam group: least top As factor of fctd / fyd"},
    {"BeamSupportBottomSteelRatio", 0.3, "beam run and redesign: seismic support bottom share ks of the top steel"},
    {"BeamBottomRatioReductionValue", 1, "beam run: below 0.5 with the design run's ShearGatedCode, ks x 0.6"},
    {"BeamContinuousTopFraction", 0.25, "beam run, redesign and beam tool: span top steel share of the support top steel"},
    {"BeamSeismicDetailingOption", 1, "beam run: seismic detailing flag; beam support bars; mushroom strips"},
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
    // Stirrups.
    {"BeamStirrupZoneMode", 0, "beam stirrups: confinement zone mode"},
    {"BeamZoneSpacingLimit", 10, "beam stirrups, stirrup check, capacity shear and beam tool: zone spacing limit (cm)"},
    {"BeamStirrupSpacingThreshold8", 0, "beam stirrups and capacity shear: spacing threshold of stirrups of 8 mm or less"},
    {"BeamStirrupSpacingThreshold10", 0, "beam stirrups and capacity shear: spacing threshold of 10 mm stirrups"},
    {"BeamStirrupSpacingThreshold12", 0, "beam stirrups and capacity shear: spacing threshold of 12 mm stirrups"},
    {"BeamDoubleStirrupAllowed8", 1, "beam stirrups and capacity shear: double stirrups of 8 mm or less allowed"},
    {"BeamDoubleStirrupAllowed10", 1, "beam stirrups and capacity shear: double 10 mm stirrups allowed"},
    {"BeamDoubleStirrupAllowed12", 1, "beam stirrups and capacity shear: double 12 mm stirrups allowed"},
    // Shear step, web bars and capacity shear.
    {"BeamShearSectionShift", 0, "beam run and redesign: shift of the critical shear section"},
    {"BeamStirrupOptions", 0, "beam run and redesign: stirrup option bits"},
    {"BeamWebBarDepthLimit", 60, "beam run, redesign and size optimisation, the slab pass (ribs), the printed slab and beam chapters and the slab rebar table: depth from which web bars are placed (cm); the detailing options chapter, beam group: beam height up to which no web bars are used, cm"},
    {"BeamWebBarSpacing", 30, "beam run, continuous footings, the slab pass (ribs), the printed slab and beam chapters and the slab rebar table: web bar spacing (cm)"},
    {"BeamMinTopBarDiameter", 12, "beam run, size optimisation and capacity shear: least top bar diameter (mm)"},
    {"BeamMaxBarSpacing", 30, "beam run, size optimisation, capacity shear and beam tool: largest bar spacing (cm)"},
    {"BeamCapacityShearBoundOption", 0, "capacity shear and beam shear safety: 1 bounds Ve"},
    {"BeamSeismicShearFactor", 1.5, "capacity shear and beam shear safety: earthquake shear factor"},
    {"BeamCantileverOption", 0, "capacity shear and shear-torsion sheet: 0 exempts cantilevers"},
    {"BeamShareLengthLimit", 1200, "beam support bars: bar runs from this length share only by option (cm)"},
    // Montage bars.
    {"BeamMontageBarSpacing", 30, "montage bars: spacing (cm)"},
    // Redesign of one beam.
    {"BeamDeepSpanWebOption", 0, "beam redesign: not 0 web bars of deep spans from the longitudinal bars"},
    {"BeamWidthRatioOption", 0, "beam redesign and support bars: at least 1 a much wider neighbour passes on a share"},
    {"BeamMontageSharingOption", 0, "beam redesign and support bars: rule when the two montage areas are equal"},
    {"BeamBottomSharingOption", 0, "beam redesign and support bars: 1 the neighbour's straight bottom bars count"},
    // Beam checks, deflection and the reinforcement detail.
    {"BeamNeighbourSpanDivisor", 4, "beam run lengths: bars over a support reach 1/k of the neighbouring clear spans"},
    {"BeamLoadOptionBits", 0, "beam load patterns: value 4 live-load patterns 5 to 7 load no span"},
    {"BeamPointSupportOption", 0, "beam member results and deflection: 1 end supports taken as points"},
    {"BeamFullSpanLoadOption", 0, "beam deflection and loads sheet: 1 line loads over the full span"},
    {"BeamCrackWidthMethod", 0, "beam crack width: 0 crack spacing, other values bar spacing"},
    {"BeamRectangularBeamOption", 0, "beam section and deflection sheets: bit 1 no slab flanges"},
    {"BeamBentBarSwitch", 1, "beam reinforcement detail: 1 the seismic bent-bar rules apply"},
    {"BeamBentBarMiddleDivisor", 3, "beam reinforcement detail: middle part of a bent bar, clear span divisor"},
    // Beam edit screen.
    {"BeamScreenMaxEndStirrupSpacing", 10, "beam edit screen: largest end-zone stirrup spacing (cm)"},
    {"BeamScreenMontageAreaFactor", 0.3, "beam edit screen: montage area factor"},
    {"BeamScreenBendSpanDivisor", 7, "beam edit screen: bend length, clear span divisor"},
    {"BeamScreenBendDepthDivisor", 1, "beam edit screen: bend length, depth divisor"},
    {"BeamScreenBendMinLength", 50, "beam edit screen and panel: least bend length (cm)"},
    {"BeamScreenMiddlePartDivisor", 3, "beam edit screen: middle part, clear span divisor"},
    {"BeamScreenBentBarShearFactor", 1, "beam edit screen panel: factor on the shear share of bent bars"},
    {"BeamScreenLongBarSpacing", 25, "beam edit screen: spacing of straight and montage bars (cm)"},
    // Beam tool window.
    {"BeamToolBentBarFactor", 1, "beam tool: factor on the shear share of bent bars"},
    {"BeamToolWidthReduction", 0, "beam tool: 1 the continuing support bars follow the width ratio"},
    {"BeamToolWebBarRule", 1, "beam tool: 1 deep beams need web bars"},
    {"BeamToolBendRule", 0, "beam tool: 1 the bend distance follows the span"},
    {"BeamToolBendRuleProject", 1, "beam tool: the project's value that lets the bend rule work (above 0)"},
    {"BeamToolSpanDivisor", 7, "beam tool: bend distance, span divisor"},
    {"BeamToolMinBendDistance", 0, "beam tool: least bend distance (cm)"},
    {"BeamToolDepthDivisor", 1, "beam tool: bend distance, depth divisor"},
    {"BeamToolMiddleDivisor", 3, "beam tool: middle part, span divisor"},
    {"BeamToolConfinementAddition", 0, "beam tool: cm added to the depth of the confinement zone"},
    // Panel rebar list.
    {"ToolWindowsLow", 0, "panel rebar list: 1 places the window against the screen's bottom, 0 at the tool windows' top"},
    // The beam design's concrete share, printed by the printing program too.
    {"ConcreteShearShare", 0.8, "concrete participation ratio for shear reinforcement, the factor on 0.65 fctd bw d: beam run, redesign, size optimisation, capacity shear and the beam shear safety check; the detailing options chapter, beam group; the rib shear of the slab chapters"},

    // Column and wall design.
    {"ColumnAutoWallClassification", 0, "column and wall bar design: wall-like sections found by their sides"},
    {"ColumnUseCriticalHeight", 0, "column and wall bar design, the quantity run's end zones of wall-like columns and the printed balanced plastic shear's wall pieces: 1 the critical-height file's rule (the factors within the critical height; a wall piece only with both heights known)"},
    {"ColumnUseHeightTransition", 0, "column and wall bar design: end zones taper off above the critical height"},
    {"ColumnMinEndRowBars", 2, "column and wall bar layout: least bars of an end row"},
    {"ColumnEarlyStopOption", 0, "column and wall bar design: the case loop stops at the first sufficient case"},
    {"ColumnNoCompanionMoments", 0, "column and wall bar design: the companion moments left out"},
    {"ColumnExtraMomentFactorMode", 0, "column and wall bar design, column redesign: 1 takes the extra factors"},
    {"ColumnConfinementCapClass", 5, "column and wall bar design: steel class above which confinement is capped"},
    {"ColumnReducedAreaOption", 0, "column and wall bar design: minimum steel on the needed section area"},
    {"ColumnRetrofitFactor", 0, "column and wall bar design: factor of the retrofit minimum steel"},
    {"ColumnProjectFlag2", 0, "column and wall bar design: not 0 keeps the class strength of retrofitted members"},
    {"ColumnRetrofitStrength", 0, "column and wall bar design: first entry of the retrofit strength table (kgf/cm2); 0.9 of it is the concrete strength of a retrofitted member of the project materials where higher"},
    {"ColumnWallMinTieDiameter", 8, "column ties, panel horizontal bars: least wall tie (mm)"},
    {"ColumnWallTieSpacing", 10, "column ties, panel horizontal bars, the column and wall shear checks: widest tie and web-bar spacing of walls, from which the searches start (cm)"},
    {"ColumnTieSpacingSideDivisor", 2, "column ties: middle spacing at most the side over this"},
    {"ColumnConfinedSpacingSideDivisor", 3, "column ties: confined spacing at most the side over this"},
    {"ColumnConfinedSpacingOption", 0, "column ties: confined spacing rule of the tie diameter"},
    {"ColumnConfinementShapeMask", 0, "column ties, column shear, member check: confinement rules by section shape (bits; 1 and 4 the rectangular rules, which the member check applies to the end-zone ties; above 0 it lists the column flag 256 of the reinforcement record); the printed column shear chapter: the rules of its confinement-zone table (bits 1 Asw1, 2 rho1, 4 Asw2, 8 rho2, 16 polygon columns as rectangles), 0 no table"},
    {"ColumnCircularTieOption", 0, "column ties, circular columns: exactly 1 spirals"},
    {"ColumnExistingDetailingOption", 0, "column ties, column bar layout: existing members' detailing"},
    {"ColumnCrossTieSideLimit", 0, "cross-tie rule: side limit, 0 off"},
    {"ColumnBarClearDistance", 4, "least clear distance of two column bars (cm; 0 reads as 4, below 2 as 2): column and polygon bar layout, the combined column section layout, tie requirement; the detailing options chapter, column and wall group"},
    {"ColumnWallMaxWebSpacing", 25, "wall bar layout, panel run: widest web bar spacing (cm)"},
    {"ColumnIntermediateBarSideLimit", 0, "column bar layout: side from which intermediate bars are laid"},
    {"ColumnConcreteTensionRuleOption", 0, "column forces, bar layout, panel section and shear: tension-strength rules"},
    {"ColumnAxialLimitOption", 0, "column run, column bar layout: axial limit rule"},
    {"ColumnOwnMaterialMinSteelRatio", 0, "column bar layout, panel section: existing members' least ratio"},
    {"ColumnExistingClassFactor", 0, "column bar layout: existing members' class factor"},
    {"ColumnSeismicCaseScale", 1, "column seismic pair and envelope: factor of the spectrum cases under mode 2"},
    {"ColumnCriticalHeightRuleOption", 0, "column forces: above 0 the wall critical-height moment rule"},
    {"ColumnForceShareMode", 0, "column run: force-sharing mode"},
    {"ColumnShearBaseFactor", 0.01, "column and panel checks without bars: base shear strength over fck"},
    {"ColumnFrictionFactor", 0.5, "column and panel checks without bars: friction on the axial stress"},
    {"ColumnNonRcDeadFactor", 0, "column and panel checks without bars, panel shear demand: dead-load factor of the gravity shear (0 the design dead-load factor)"},
    {"ColumnNonRcLiveFactor", 0, "column and panel checks without bars, panel shear demand: live-load factor of the gravity shear (0 the design live-load factor)"},
    {"ColumnWallShearFactorOption", 0, "column and panel shear, and the balanced plastic column shear of both programs: exactly 1 the seismic design shear x R / 2; walls and panels: exactly 1 a slender wall (Hw/Lw above 2) takes the amplified design shear betaV (Mp/Md) Vd"},
    {"PanelWallShearOptionBits", 0, "wall and panel shear: bit value 1 caps the walls' capacity ratios by the collapse ratios, bit value 2 half the wall's seismic shear bounds the design"},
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
    {"MemberJointCheckOption", 1, "member check reruns of the beam and column editors and the size optimisation: above 0 the joint shear check"},
    {"DesignJointCapacityFlags", 0, "design run: above 0 the joint capacity files and ratios"},
    {"DesignAssessmentMode", 0, "design run, report summary: assessment mode"},
    {"DesignDeflectionPromptBlock", 0, "beam run: at least 1 no rebar increment dialog after the deflection check"},
    {"DesignConcreteFrictionFactor", 0, "design run: construction-joint friction factor (0 reads as 1.4)"},

    // Slab and foundation design.
    {"SlabPanelSteelClass", 0, "slab pass: precast panels and their top-chord check (0: the slab classes); material table of the general building data: steel class of prefabricated floor plates (0: the slabs')"},
    {"SlabDesignStartNumber", 100, "slab pass: slabs numbered below it are not designed"},
    {"SlabSpanReachLimit", 1000, "slab pass: the reach test of a direction (cm)"},
    {"SlabSupportMinOptions", 0, "slab pass: the support minimum bits"},
    {"SlabSupportMinRatio", 0.002, "slab pass: the support minimum ratio"},
    {"SlabEdgeCaseDiameter", 10, "slab main bars of edge-case slabs (mm)"},
    {"SlabSpecialEdgeDiameter", 10, "slab main bars over special supports, mushroom strips (mm)"},
    {"SlabBarOptions", 0, "slab bar choices: bit 0 no bent bars, bit 1 ribs of one diameter, bit 2 edge cases"},
    {"SlabMinStripExtraDiameter", 8, "mushroom-slab strip top and support bars (mm)"},
    {"SlabMaxExtraSpacing", 25, "slab support extras (cm)"},
    {"SlabOneWaySupportRatio", 0.6, "slab support minimums by case"},
    {"SlabTwoWaySupportRatio", 0, "slab support minimums"},
    {"SlabWallSupportFactor", 0, "slab support extras at walls"},
    {"SlabWallSupportSwitch", 0, "slab support extras at walls"},
    {"SlabWebBarDiameter", 10, "slab pass and continuous footings: web bar diameter (mm)"},
    {"SlabMinRibBarDiameter", 10, "rib bars (mm)"},
    {"SlabMinRibSecondDiameter", 10, "rib bars of the second group (mm)"},
    {"SlabMinRibMontageDiameter", 8, "rib montage bars and stirrups (mm)"},
    {"SlabRibMontageOption", 0, "rib montage bars (1: one bar)"},
    {"SlabMinRibExtraDiameter", 10, "rib support extras (mm)"},
    {"SlabFlangeBarGroup", 1, "top-slab distribution bars of ribbed slabs: the bar group"},
    {"SlabMinFlangeDiameter", 6, "top-slab distribution bars of ribbed slabs (mm)"},
    {"SlabLightConcreteUnitWeight", 1.8, "panel casting load: lightweight concrete filler (t/m3)"},
    {"SlabMinRatioPlain", 0.003, "section design and slab meshes: the minimum ratio of one-way slabs (less 0.001 for steels above 3000 kg/cm2); the detailing options chapter, slab group: least tension ratio of one-way slabs"},
    {"SlabSpanLengthDivisor", 4, "slab support extra lengths: a clear span over this"},
    {"SlabSpanOption", 0, "slab support extra lengths: above 0 both sides take the longer reach"},
    {"SlabStrandIndex", 1, "prestressed panel report: the first strand size tried"},
    {"FoundationMinAdditionalBarDiameter", 12, "foundation counted bars (mm)"},
    {"FoundationMinSlabBarDiameter", 10, "foundation bars spread over a width (mm; the single-footing value of the foundation minimum dialog); the detailing options chapter prints it as the least bar of footing slabs"},
    {"DefaultFootingHeight", 0, "edge height (cm) of a sloped single footing without one of its own, 0 flat footings: single footing design, the 3D single footings, the foundation plan; the detailing options chapter's Ha and the panel footing chapters"},
    {"FoundationTieBeamCover", 3, "tie beams: the fit of their bars (cm)"},
    {"FoundationDefaultStirrupSpacing", 20, "continuous footings: spans too short to design (cm)"},
    {"FoundationMontageSpacing", 30, "continuous footings: montage bars across the web (cm)"},
    {"FoundationMinSlabThickness", 20, "continuous footings: the footing slab (cm)"},
    {"FoundationSeveralLegsWebWidth", 60, "continuous footings: webs this wide get several stirrup legs (cm)"},
    {"FoundationSpanMontageRatio", 0.3, "continuous footings: montage area over span area"},
    {"FoundationSupportMontageRatio", 0.3, "continuous footings: montage area over support bottom area"},
    {"FoundationFlangeThickness", 0, "continuous footings: span sections (cm; 0 reads as 20)"},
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
    {"RebarSecondStirrupMinWidth", 60, "the stirrup option dialog's be: the narrowest beam that takes a second stirrup (cm), read by the beam stirrups, the beam face bars (at least 4 bars above it) and the shear-torsion redesign; the detailing options chapter, beam group: largest side of a single stirrup, cm"},

    // Slab results.
    {"SlabRibStirrupShape", 0, "slab sheet: the rib stirrup of the section sketch (0 closed box, 1 lattice, else open)"},
    {"SlabBeamlessOption", 1, "slab thickness check: 1 lets a slab on strip members count as beamless (its own rule), 0 never"},
    {"SlabEditorAutoOpen", 1, "slab sheet: 1 opens the slab editor below the sheet by itself (screens 861 pixels high or more); the sheet turns it off for the run when the first opening took more than 1.5 s"},

    // Strong-column, shear and joint checks.
    {"WallShearAreaOption", 0, "wall shear check: 1 a polygon wall takes its stored shear areas (when they exceed 0.7 of its area) and a rectangle 5/6 of its area, 0 the whole area"},
    {"NeighbourBarOption", 0, "bars taken from the neighbour over a support (beam support bar shares, strong-column joint data, joint shear): 0 no wide-neighbour shares and the larger top bars running through of two beams meeting at a support count; 1 or more the level and width rules, and at a joint only the bars within the narrowest beam of a group"},
    {"JointWidthOption", 0, "joint shear: 1 makes the joint width of the TDY rule take that of the EC rule, 2 makes a group of several beams take its largest TDY-rule width"},

    // Punching shear.
    {"PunchingFlatSlabFlag", 0, "column punching check: 1 lets the beams at a column carry flat-slab punching (their slab thickness, their end forces), 0 only slab beams"},

    // Seismic report, model passes and assessments.
    {"RequiredModalMassRatio", 0.9, "seismic report: the least sum of the effective modal masses over the total mass; printed and viewer seismic reports: required cumulative modal mass ratio"},
    {"SpectrumLongPeriodTL", 6, "seismic report and its spectrum: the long-period corner TL (s); design spectrum tables of the printing program and the viewer's seismic report: long-period corner TL, s"},
    {"StandardEccentricityRatio", 0.05, "seismic report: the standard eccentricity of the torsion irregularity note"},
    {"EmpiricalPeriodRule", 10, "seismic report: the empirical period rule of the first-period section; printed and viewer seismic reports: rule of the empirical first period (10..19 Ct Hn^3/4, 40 and above Ct Hn^e, else 0.1 N, below 10 none)"},
    {"EmpiricalPeriodCt", 0.07, "seismic report: the period coefficient Ct of the height rule; printed and viewer seismic reports: Ct of the empirical first period"},
    {"EmpiricalPeriodExponent", 0.75, "seismic report: the exponent of the height rule; printed and viewer seismic reports: exponent of the empirical first period"},
    {"TopForceHeightLimit", 25, "seismic report: the building height (m) up to which no top force is added; printed and viewer seismic reports: building height below which no top force is added, m"},
    {"StructuralSystemSubtype", 0, "seismic report header: with structural system class 0, subtype 1 names the class 2 and subtype 3 the class 4"},
    {"BasementModalMinimumRatio", 0, "seismic report header, TDY2007 with a basement: above 0 the basement storeys' modal minimum load ratio line"},
    {"HigherDriftLimit", 0, "seismic report: 1 takes the higher TBDY drift limit 0.016; printed and viewer seismic reports: not 0 the storey drift limit 0.016 instead of 0.008"},
    {"WallMomentBeamsOmitted", 0, "seismic report: 1 checks the shear-wall base moments without the connected-beam moments; printed structural system checks: 1 the beams' moments stay out of the wall moments"},
    {"SystemCheckOption", 2, "printed structural system checks: 1 under TBDY2018 takes each column's own bottom moments as its moments in X and Y (0 is taken as 2)"},
    {"SingleBaseOption", 0, "seismic report: nonzero keeps the rigid basement level as the base of every block; printed structural system checks: 1 the blocks rise from the project's base level"},
    {"ConfinedMasonry", 0, "seismic report's performance targets: 1 when the masonry counts as confined; structure system name: 1 a masonry building with rebar (E21)"},
    {"LibraryUnitWeight", 7.85, "infill wall weight rule: the unit weight (t/m3) of members of a library material"},
    {"PushoverPerformanceMethod", 0, "pushover report: 0 by the seismic code, 1 FEMA356, other ATC40"},
    {"VerticalPlasticResult", 0, "pushover report: 1 when the vertical-load plastic analysis holds"},
    {"AssessmentPurpose", 0, "existing-building report, report window and the performance member tables: the assessment's purpose (1 a storey addition, 2 no existing bars in the capacity)"},

    // Existing-building capacity run.
    {"CapacityRigidZoneBeams", 1, "capacity run: not 0 takes the beams' capacities at the support faces (rigid end zones)"},
    {"CapacityRatioMethod", 0, "capacity run: 0 r = (Mg + Mq + Me) / Mr, 1 r = Me / (Mr - Mg - Mq)"},
    {"CapacityAnalysisAxialForces", 0, "capacity run: not 0 takes the columns' axial forces and shears from the linear seismic analysis"},
    {"CapacityLoadTransfer", 0, "capacity run: bit value 2 moves an overloaded existing column's forces onto its linked new column"},

    // Section analyses of the performance checks.
    {"PlainBarOption", 0, "nonlinear member checks: 1 or more raises the steel strains of members whose steel is below 3200 kg/cm2 by half"},

    // Performance shear ductility and brittle-member checks.
    {"DamagedMemberZurProduct", 1, "damaged-member list: the ZUR product number for the repair of damaged members (0 reads as 1)"},
    {"ShearDuctilityFaceMoments", 0, "shear ductility check: 1 brings the beam end moments of the linear check to the column faces"},

    // Plastic-hinge performance reports.
    {"OtherDirectionCombination", 0, "plastic-hinge performance report heading: 1 or more when 30 % of the other earthquake direction was added"},

    // Risky-building report.
    {"ElongatedColumnsAsWalls", 1, "risky-building column check, balanced-capacity marking and table of both programs: 1 makes a rectangle with one side at least 5 times the other wall-like in that direction (kept in the column table)"},

    // Printing program's chapters.
    {"LapLengthRatio", 50, "the detailing options chapter, general group: least lap length, bar diameters"},
    {"LpaDivisor", 4, "the detailing options chapter, general group: Lpa divisor of Lnet1"},
    {"LkDivisor", 4, "the detailing options chapter, general group: least Lk divisor of Lnet2"},
    {"BentBarShearShare", 0.5, "the detailing options chapter, general group: shear share of the bent-up bars"},
    {"HookLength", 1, "the detailing options chapter, general group: hook length option (printed times 10); the quantity take-offs' hook of ties and stirrups, cm per mm of the bar diameter"},
    {"BeamAnchorageInColumn", 40, "the detailing options chapter, general group: anchorage of beam bars in columns, bar diameters"},
    {"BeamBentAngle", 45, "the detailing options chapter, beam group: bent-bar angle, degrees"},
    {"BeamMinBarSpacing", 2.5, "the detailing options chapter, beam group: least spacing of straight and montage bars, cm"},
    {"ContinuousColumnWidth", 100, "the detailing options chapter, beam group: largest column width for a continuous beam, cm"},
    {"MinMontagePercent", 25, "the detailing options chapter, beam group: least montage steel, % of the largest As"},
    {"MinBottomTopRatio", 0.5, "the detailing options chapter, beam group: least bottom to top steel ratio"},
    {"MinLb", 12, "the detailing options chapter, beam group: least Lb, bar diameters"},
    {"BottomAddition", 0, "the detailing options chapter, beam group: bottom-addition flag"},
    {"TopAddition", 0, "the detailing options chapter, beam group: top-addition flag; the beam design chapter names the neighbours' montage bars when 1"},
    {"ColumnEccentricity", 1, "the detailing options chapter, column and wall group: eccentricity flag"},
    {"WallBentEnds", 1, "the detailing options chapter, column and wall group: bent-ends flag"},
    {"HookAngle", 0, "the detailing options chapter, column and wall group: hook-angle option (1: 90 degrees)"},
    {"HcrLowerFactor", 1, "the detailing options chapter, column and wall group: Hcr lower limit, factor of D"},
    {"HcrUpperFactor", 2, "the detailing options chapter, column and wall group: Hcr upper limit, factor of D"},
    {"WallDesignMoment", 1, "the detailing options chapter, column and wall group: wall design-moment flag; also the wall moment texts of the column analysis chapter and of the column result sheet"},
    {"FoundationMinGross", 0.002, "the detailing options chapter, foundation group: least gross-section ratio"},
    {"FoundationMinCompression", 0.001, "the detailing options chapter, foundation group: least compression ratio"},
    {"ColumnDowelLength", 60, "the detailing options chapter, foundation group: column dowel length, cm"},
    {"TopBarExtension", 0, "the detailing options chapter, slab group: top bar extension code Lk (bar diameters and the divisor of Ln)"},
    {"SeismicBearingIncrease", 0, "bearing combinations and analysis options of the general building data, the soil-pressure check, the panel foundation chapters: bearing capacity increase ratio for seismic loads"},
    {"ExistingConcreteFactor", 1.25, "material factor table of the general building data: concrete factor of existing members"},
    {"ExistingSteelFactor", 1.05, "material factor table of the general building data: steel factor of existing members"},
    {"SeismicCombinationLiveFactor", 1, "column, wall and combined column chapters: not 0 the third seismic combination is G+Q-E, 0 G-E"},
    {"RetrofitEncasingOption", 0, "column design chapter: 1 when a jacket raises the concrete of the column it encases"},
    {"OwnMaterialSectionFlag", 0, "required section chapter: 1 members of a concrete of their own get the required section area too"},
    {"RequiredAreaOption", 0, "combined column chapters and the column result sheet: 1 the required section area beside rectangular columns"},
    {"ExistingGravityOption", 0, "column result sheet: the required section area is shown also when the concrete class times this exceeds 5"},
    {"ForcedWallDirection", 0, "combined column section layout: 1 or 2 every section a wall along b or h"},
    {"KeepWallDirection", 0, "combined column section layout: 0 mode 1 turns a wall along h by 90 degrees"},
    {"EndZoneTransitionFlags", 0, "combined column section layout: bit 0 tapers the end zones above the critical height"},
    {"SoilSurcharge", 0, "combined panel foundation soil-pressure tables: soil surcharge"},
    {"SoilPressureMode", 0, "combined panel soil loads: soil pressure mode"},
    {"SeismicJointGapFactor", 0.5, "the viewer's seismic report and the printed seismic joint chapter: the factor j of the TBDY 2018 seismic-joint gap, alpha = R x j / I (below 0.2 read as 0.5)"},
    {"EurocodeDampingRatio", 0, "Eurocode design curve table, the viewer's code spectrum tables: viscous damping ratio (0 takes 0.05)"},
    {"Tdy75StructureFactor", 0, "printed seismic report: structure factor of the 1975 code"},
    {"CqcDampingRatio", 0.05, "printed seismic report: damping ratio of the modal combination"},
    {"DuctilityCoefficient", 0, "printed seismic report: ductility coefficient of the 1975 code"},

    // Shear-wall, beam shear and punching chapters.
    {"BeamShearFreeEndCheckOption", 0, "beam shear check chapter: 0 leaves out a beam with a free end and a missing support member unless it is of full ductility"},

    // Shear-wall panels.
    {"PanelMaxEndBarSpacing", 20, "panel reinforcement check: widest end-zone bar spacing of a retrofit panel's default end bars (cm)"},
    {"PanelFirstWebBarRow", 1, "panel flexural redesign: first bar row of the vertical members tried for web bars"},
    {"PanelConnectionVariant", 0, "retrofit panel shear check: 0 the detail with the beam connection, other values without it"},
    {"WallDesignShearLinesOption", 1, "seismic moment sheet of a shear-wall panel: not 0 writes the design-shear lines"},
    {"PanelDowelSpacingLimit", 25, "panel shear check: widest spacing of the vertical bars of a working-joint re-design (cm)"},
    {"SeismicZoneNumber", 1, "panel size optimisation: the seismic zone number (1 to 4); zone 1 with a seismic coefficient limits the design steel ratio to 0.02"},
    {"BasementWallOptions", 0, "basement wall design and its soil pressure sheet: bit value 1 the seismic coefficient method also under the codes with Sds, bit value 2 the second static figure"},

    // Shear-wall diaphragm transfer and polygon wall legs.
    {"PolygonCoreOffsetFlag", 0, "polygon wall legs before the column run: 1 the core outline lies 2.5 cm inside the faces, 0 the column cover less 1.5 cm"},

    // Finite-element results.
    {"FeaBlockOption", 0, "block seismic loads report: 0 takes a finite-element result of several blocks as one block (with the finite-element result and option flags set), 1 and 2 keep the blocks"},

    // Foundation results.
    {"MatFeaOption", 0, "foundations check: 1 when the mats are solved by the finite-element mat analysis"},

    // Whole-building member check.
    {"MemberCheckColumnOptionBits", 0, "member check: bit value 2 judges a shear wall by the bar ratio of its end zone and lets it raise its critical height"},
    {"MemberCheckTieSpacing", 0, "member check: 1 a column whose tie spacings exceed a half (middle) and a third (ends) of its short side is insufficient"},
    {"MemberCheckJointCodeOption", 0, "member check: with MemberCheckRetrofitJointOption 1 in a retrofit project, 1 takes the joint failure from the tens digit of the column's performance mark"},
    {"MemberCheckRetrofitJointOption", 0, "member check: see MemberCheckJointCodeOption"},
    {"MemberCheckExistingArea", 0, "member check: 1 an existing bar area below 0.99 of the designed one is insufficient"},
    {"MemberCheckExistingCapacity", 0, "member check: 1 the existing section's moment capacity below the design moment is insufficient"},
    // General building reports.
    {"ModeShapeCutOption", 0, "mode shape graph: positive cuts each mode above the storey whose ordinate is five times the mean of the storeys above it"},
    // Quantity take-off.

    // Viewer drawing.

    // Frame drawing.
    {"FrameFactoredSpan", 1, "frame drawing: 1 works out beam span moments with the design dead and live factors, else with 1.0"},
    {"FrameSupportFaceDiagrams", 0, "frame drawing: above 0 runs the beam diagrams between the support faces"},
    {"AnimationSliderMin", 10, "displaced-shape animation: the least value (ms) of the main window's frame-interval slider"},
    {"AnimationSliderMax", 2000, "displaced-shape animation: the largest value (ms) of the main window's frame-interval slider"},
    {"AnimationSliderStart", 900, "displaced-shape animation: the frame-interval slider's value (ms) when the viewer starts"},
    {"SlideOnStoreyChange", 0, "storey list of the main window: above 0 the previous plan slides off to the right while the picked storey is drawn"},

    // Masonry walls.
    {"MasonryMinimumSizeCheck", 1, "masonry wall assessment: 1 leaves out of the stiffnesses the piers shorter than the least corner and pier lengths"},
    // Risk assessment forms.
    // Printed quantity take-off.
    {"QuantityBeamTieSpacing", 0, "quantity take-offs (viewer and printed beam rebar table): spacing (cm) of the tie bars across the web bars, below 1 none"},
    {"QuantityBeamTieOptionWord", 0, "printed quantity take-off, beam rebar table: bit 1 leaves out the tie bars of beams without columns"},
    {"QuantitySymmetricAdditionalBars", 0, "printed quantity take-off, slab rebar table: 1 gives a support bar over a slab on both sides two equal legs"},
    {"QuantityAdditionalBarEndAllowance", 0, "printed quantity take-off, slab rebar table: above 0, a support bar over a supported edge gets h + 0.2 m at each end"},
    {"WallSixPhiOption", 0, "shear-wall shear check chapter: 1 limits the end-zone hoop spacing inside the critical height to 0.6 of the end bar diameter (mm)"},
    {"WallMinDynamicFactor", 1, "shear-wall shear check chapter, the viewer's wall seismic moment and panel seismic design: the minimum dynamic magnification factor of walls (at least 1)"},
    // Printed column shear chapters.
    // Outside performance short report.
    {"HeavyWallUnitWeight", 2.5, "wall weight per area: the unit weight of heavy walls and of walls under 3 cm (t/m3)"},
    {"LightWallUnitWeight", 1.0, "wall weight per area: the unit weight of light walls (t/m3)"},
    {"WallUnit9Length", 20, "wall weight per area: the unit length of 9 cm masonry walls (cm)"},
    {"WallUnit9Height", 20, "wall weight per area: the unit height of 9 cm masonry walls (cm)"},
    {"WallUnit13Length", 20, "wall weight per area: the unit length of 13 cm masonry walls (cm)"},
    {"WallUnit13Height", 20, "wall weight per area: the unit height of 13 cm masonry walls (cm)"},
    {"WallUnit19Length", 20, "wall weight per area: the unit length of 19 cm masonry walls (cm)"},
    {"WallUnit19Height", 20, "wall weight per area: the unit height of 19 cm masonry walls (cm)"},
    {"CapacityForceOption", 0, "member capacities of the performance chapters: 1 takes the analysis's shears and axial forces (the nonlinear and strain reports set it to 1 before they compute)"},
    {"DrawingCompatibleOption", 1, "chapter selection dialog and slab, beam and foundation chapters: 1 offers the drawing-compatible rebar boxes and lets the chapters honour them, 0 hides them"},
    {"EditorWallWebRow", 0, "column editor web menu of a wall: row of the column bar table whose diameter it starts from; 0 the first row of 12 mm or more"},
    // Kept last, so the table is never empty.
    {"SlabSystem1FillerWeight", 0, "size window, a kept slab thickness: the filler weight of slab system 1 (its ribbed self weight; the options name no line for it)"},
    {"SlabSystem2FillerWeight", 0, "size window, a kept slab thickness: the filler weight of slab system 2, of which 1.16 (after the division by 100) is taken off"},
    {"View3DRebuildAfterChecks", 1, "macro menu, beams deflection check: a docked 3D view is built again after marks changed (the view's automatic rebuild option, which no file places)"},
    {"PlainComponentMode", 0, "seismic report, base moments of walls: 1 under TBDY2018 takes each column's own bottom moments, without the members linked above"},
    {"PushoverHingeBlock", 0, "start-up: the project setting besides the assessment flag that must be 0 for the pushover hinge display (the combination window's Hinge box) to start on"},
    {"SlabRibMarker", 0, "printed plan only, slab drawing: non-zero keeps the rib faces' light outline below 20 pixels a metre and a stair shows no step lines (the printer has no check status of the slab; the viewer reads the member check's floor status)"},
    {"AnalysisOptionFlag", 1, "result pictures of the main window: the project text's analysis option that lets the beam and column sheets' clickable areas take clicks (0: they take none); the project text names no group or value for it"},
    {"NamedSettingsEnd", 0, "nothing: the table's end"},
};

}  // namespace

// Gives the rows with their defaults, not the values in force. With "70" stored for
// BeamWebBarDepthLimit and loaded, the row seen here still says 60 while NamedSettingValue returns
// 70. The span only refers to the array, which exists for the whole run, so a caller may keep it.
// The closing row NamedSettingsEnd is part of the span, and a caller that walks the rows meets it
// like the others.
std::span<const NamedSetting> NamedSettings() { return Rows; }

namespace {

// The values in force, one per row, in the table's order; the defaults until
// the store is read.
std::vector<double>& Values() {
    // Built at the first call, whether that comes from the load or from a lookup. A setting asked
    // for before the load, even while the global objects of another file are being set up,
    // therefore finds a complete list of defaults and not an empty one. The language runs this
    // initialiser once even if several threads arrive together, but that covers the building only:
    // the load writes into the finished list without a lock, so it belongs at a time when no other
    // thread reads settings.
    static std::vector<double> values = [] {
        // The list is filled under a local name and becomes the static one only when the lambda
        // returns, so no caller can see it half filled.
        std::vector<double> v;
        // Reserving makes room but leaves the size at 0, so the values must be appended, not
        // written by index. It only spares the list from being moved while it grows.
        v.reserve(std::size(Rows));
        // The position is the only link between a value and its row, since the list holds no
        // names. The first three rows give 0.8 for BeamMinSteelFactor at 0, 0.3 for
        // BeamSupportBottomSteelRatio at 1 and 1 for BeamBottomRatioReductionValue at 2. Leaving
        // out a row here, or sorting the list, would hand later names the numbers of other rows.
        for (const NamedSetting& r : Rows) v.push_back(r.Value);
        return v;
    }();
    // Returned by reference because the load writes through it; with a copy the stored values
    // would be lost when the load ends. Nothing in this file adds or removes elements after the
    // building, so a position below the number of rows stays valid for the whole run.
    return values;
}

// A stored text that is one number ("1", " -0.5", "2E-3"), blanks
// around it allowed; anything else is not taken.
bool StoredNumber(std::string_view text, double& value) {
    // Blanks here are the space and the tab. For the text " -0.5" the first character that counts
    // is at position 1.
    const std::size_t first = text.find_first_not_of(" \t");
    // Covers the empty text as well as one of blanks only. Leaving here also protects the steps
    // below: with npos as the start, substr would throw, and text[0] needs at least one character.
    // The load then falls back to the row's default.
    if (first == std::string_view::npos) return false;
    // Needs no npos test of its own, because the search above has already found a character that
    // is not blank. The result is at least first, so the length worked out from the two is at
    // least 1; for "1" both are 0.
    const std::size_t last = text.find_last_not_of(" \t");
    // The 1 is added because last is the position of the final character itself. In " -0.5" first
    // is 1 and last is 4, which gives a length of 4 and the text "-0.5". Only the view is
    // narrowed; the caller's string keeps its blanks. From here on first and last no longer fit
    // the text, and positions count from its new beginning.
    text = text.substr(first, last - first + 1);
    // The number of sign characters, 0 or 1. It is used twice, as the place where the scan begins
    // and as the part of the length that the scan does not count, so both uses must see the same
    // value.
    std::size_t start = 0;
    // The sign is set aside here and applied again at the end, so the scan starts behind it. Just
    // one character is taken, and a plus is accepted as well as a minus: "+5" and "5" both give 5.
    if (text[0] == '-' || text[0] == '+') start = 1;
    // A scratch value, so that the caller's variable stays untouched when the text is turned down.
    double v = 0;
    // The result is used as the number of characters that belong to the number, counted from
    // behind the sign. For "-0.5" the scan gets "0.5" and uses 3. A text that is only a sign is no
    // special case for substr: start then equals the size, which gives an empty view and no
    // exception.
    const std::size_t used = rt::ScanNumber(text.substr(start), v);
    // The whole text has to be the number. "-0.5" passes with 1 + 3 = 4 characters, while "12cm"
    // uses 2 of 4 and is turned down instead of being read as 12. The test for 0 is needed besides
    // the length test: for a lone "-" with nothing used, 1 + 0 equals the size of 1, and the text
    // would otherwise pass as a zero.
    if (used == 0 || start + used != text.size()) return false;
    // The sign comes from the trimmed text, since the scan did not see it: "-0.5" was scanned as
    // 0.5 and becomes -0.5 here. This is the one place where the output is written, after all
    // tests have passed.
    value = text[0] == '-' ? -v : v;
    return true;
}

}  // namespace

// Sets each value anew, from the store or back to the default, so nothing of an earlier load
// survives and the function can be called again after the store has changed. Code that asks by
// name sees the new number at its next question; code that has kept a number in a variable of its
// own goes on with the old one until it asks again.
void LoadNamedSettingsFromStore() {
    // Taking the list first also builds it if nobody has asked for a setting yet, so it has one
    // place for each row before the loop writes by index. It must stay a reference, or the loop
    // would fill a copy.
    std::vector<double>& values = Values();
    // Walks the table and not the store. An entry in the store whose name matches no row is
    // therefore not looked at and causes no message, so a misspelt name there simply leaves the
    // setting at its default. The loop counts positions because one index has to serve both the
    // rows and the values.
    for (std::size_t i = 0; i < std::size(Rows); ++i) {
        // Declared inside the loop so that a number from one row cannot reach the next. The 0 is
        // only a starting value and is not taken as a setting: when the text is turned down, the
        // default is used instead.
        double stored = 0;
        // The row's name is also the key in the store. Renaming a row cuts it off from what users
        // have stored under the old name, and the readers that ask by name must be changed with
        // it. The text is kept in a local string because StoredNumber receives only a view of it,
        // which needs the string to exist during the call.
        const std::string text = rt::GetSetting(SettingsApp, NamedSettingsSection, Rows[i].Name);
        // The condition is worked out completely before either branch, so stored is already filled
        // when it is read. For AnimationSliderStart with its default 900, the text "1200" gives
        // 1200, while "fast" or an empty text gives 900. A stored "0" is a number like any other
        // and replaces the default, so it does not mean "not set". No range is tested here either;
        // limits are up to the code that uses the value.
        values[i] = StoredNumber(text, stored) ? stored : Rows[i].Value;
    }
}

// Returns the number as it stands in the list, in the unit that the row's text gives, such as mm
// for BeamMinMainBarDiameter and cm for BeamWebBarSpacing. Special readings are not applied here:
// the row of ColumnBarClearDistance says that 0 reads as 4, yet a stored 0 comes back as 0, and
// the reader has to turn it into 4. Names are compared character by character, so upper and lower
// case must match the table.
double NamedSettingValue(std::string_view name) {
    // Asked for member by member in the design runs: the table is indexed
    // by name once (each name is one row).
    static const std::unordered_map<std::string_view, std::size_t> byName = [] {
        // The keys are views, not copies, of the names in the table. That holds because those
        // names are string literals, which exist for the whole run. A key that pointed into a
        // temporary string would be left dangling once this initialiser ends, as the index
        // outlives it.
        std::unordered_map<std::string_view, std::size_t> index;
        // Stores the row's position, which is also the position of its value: BeamMinSteelFactor
        // gets 0 and BeamSupportBottomSteelRatio gets 1. Since the positions are worked out at run
        // time, a new row may go anywhere in the table. A name must not appear twice, though:
        // emplace keeps the first entry, so lookups would stay with the first row, and a different
        // default in the second would have no effect and give no message.
        for (std::size_t i = 0; i < std::size(Rows); ++i) index.emplace(Rows[i].Name, i);
        // Because the index holds positions and no values, it stays right when the store is loaded
        // again, and being static it is built once for the whole run.
        return index;
    }();
    // The position found needs no range test, since the index and the list of values are both made
    // from the same rows. If the load has not run yet, the call to Values builds the list of
    // defaults and the answer is the default of the row.
    if (const auto it = byName.find(name); it != byName.end()) return Values()[it->second];
    // An unknown name ends in an error and not in a 0. Many rows have 0 as a real value, so a
    // reader with a misspelt name would otherwise go on computing with a number that looks valid.
    // The name is put into the message so that the wrong spelling can be searched for in the
    // readers. Error number 5 is the one that Visual Basic uses for an invalid procedure call or
    // argument.
    throw rt::VbError{5, "named setting " + std::string(name) + " is not in the table"};
}

// Meant for switches, counts and option words, whose bits can be tested only on an integer. With 5
// stored for SlabBarOptions the result is 5 = 4 + 1, for which SlabBarsStraightOnly and
// SlabEdgeBarsStraight are true and RibBarsOfOneDiameter is false. A setting with a fraction, such
// as BeamMinSteelFactor with 0.8, has to be read with NamedSettingValue, because a whole number
// cannot hold it. An unknown name throws here just as it does there.
std::int32_t NamedSettingWhole(std::string_view name) { return rt::CLng(NamedSettingValue(name)); }

}  // namespace model
