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

    // Seismic report, model passes and assessments.

    // Printing program's chapters.
    {"MaxBarLength", 1200, "the detailing options chapter, general group: mill length of bars, cm"},
    {"LapLengthRatio", 50, "the detailing options chapter, general group: least lap length, bar diameters"},
    {"BentPointDivisor", 5, "the detailing options chapter, general group: bent-bar point divisor of Lnet1, also the least clear span ratio for bent bars"},
    {"LpaDivisor", 4, "the detailing options chapter, general group: Lpa divisor of Lnet1"},
    {"MinLpu", 20, "the detailing options chapter, general group: least Lpu, cm"},
    {"LpuDivisor", 2, "the detailing options chapter, general group: least Lpu divisor of d"},
    {"LkDivisor", 4, "the detailing options chapter, general group: least Lk divisor of Lnet2"},
    {"BentBarShearShare", 0.5, "the detailing options chapter, general group: shear share of the bent-up bars"},
    {"HookLength", 1, "the detailing options chapter, general group: hook length option (printed times 10)"},
    {"BeamAnchorageInColumn", 40, "the detailing options chapter, general group: anchorage of beam bars in columns, bar diameters"},
    {"CondensedStirrups", 1, "the detailing options chapter, general group: condensed-stirrup option"},
    {"NoBentBars", 1, "the detailing options chapter, general group: no-bent-bar flag"},
    {"SingleBarChoice", 1, "the detailing options chapter, general group: single-bar choice (0 bent bar, else straight)"},
    {"BeamBarClearDistance", 2.5, "the detailing options chapter, general group: least clear distance of two beam bars, cm"},
    {"BeamMinBar", 12, "the detailing options chapter, beam group: least straight and bent bar, mm"},
    {"BeamMinMontageBar", 12, "the detailing options chapter, beam group: least montage bar, mm"},
    {"BeamMinWebBar", 10, "the detailing options chapter, beam group: least web bar, mm"},
    {"BeamMinStirrup", 8, "the detailing options chapter, beam group: least stirrup, mm"},
    {"BeamBentAngle", 45, "the detailing options chapter, beam group: bent-bar angle, degrees"},
    {"BeamHeightWithoutWebBars", 60, "the detailing options chapter, beam group: beam height up to which no web bars are used, cm"},
    {"BeamMinBarSpacing", 2.5, "the detailing options chapter, beam group: least spacing of straight and montage bars, cm"},
    {"ConcreteShearShare", 0.8, "the detailing options chapter, beam group: concrete share in shear; also the rib shear of the slab chapters"},
    {"ContinuousColumnWidth", 100, "the detailing options chapter, beam group: largest column width for a continuous beam, cm"},
    {"MinMontagePercent", 25, "the detailing options chapter, beam group: least montage steel, % of the largest As"},
    {"BeamMaxStirrupSpacing", 20, "the detailing options chapter, beam group: largest stirrup spacing S, cm"},
    {"BeamMinStirrupSpacing", 5, "the detailing options chapter, beam group: least stirrup spacing, cm"},
    {"ConfinedSpacing1", 15, "the detailing options chapter, beam group: Sk (1), cm"},
    {"ConfinedSpacing2", 4, "the detailing options chapter, beam group: Sk (2), divisor of d"},
    {"ConfinedSpacing3", 8, "the detailing options chapter, beam group: Sk (3), bar diameters"},
    {"SingleStirrupSide", 60, "the detailing options chapter, beam group: largest side of a single stirrup, cm"},
    {"MinBottomTopRatio", 0.5, "the detailing options chapter, beam group: least bottom to top steel ratio"},
    {"MinTopAsFactor", 0.8, "the detailing options chapter, beam group: least top As factor of fctd / fyd"},
    {"MinLb", 12, "the detailing options chapter, beam group: least Lb, bar diameters"},
    {"BottomAddition", 0, "the detailing options chapter, beam group: bottom-addition flag"},
    {"TopAddition", 0, "the detailing options chapter, beam group: top-addition flag"},
    {"ColumnEccentricity", 1, "the detailing options chapter, column and wall group: eccentricity flag"},
    {"WallBentEnds", 1, "the detailing options chapter, column and wall group: bent-ends flag"},
    {"HookAngle", 0, "the detailing options chapter, column and wall group: hook-angle option (1: 90 degrees)"},
    {"HcrLowerFactor", 1, "the detailing options chapter, column and wall group: Hcr lower limit, factor of D"},
    {"HcrUpperFactor", 2, "the detailing options chapter, column and wall group: Hcr upper limit, factor of D"},
    {"WallDesignMoment", 1, "the detailing options chapter, column and wall group: wall design-moment flag; also the wall moment texts of the column analysis chapter"},
    {"ColumnBarClearDistance", 4, "the detailing options chapter, column and wall group: least clear distance of two column bars, cm"},
    {"FoundationCover", 5, "the detailing options chapter, foundation group: clear cover, cm"},
    {"FoundationMinGross", 0.002, "the detailing options chapter, foundation group: least gross-section ratio"},
    {"FoundationMinCompression", 0.001, "the detailing options chapter, foundation group: least compression ratio"},
    {"FoundationBentAngle", 45, "the detailing options chapter, foundation group: bent-bar angle, degrees"},
    {"FoundationMinStirrupSpacing", 5, "the detailing options chapter, foundation group: least stirrup spacing, cm"},
    {"FoundationMaxStirrupSpacing", 20, "the detailing options chapter, foundation group: largest stirrup spacing, cm"},
    {"FoundationMaxStirrupWidth", 100, "the detailing options chapter, foundation group: largest stirrup width, cm"},
    {"FoundationMinBarSpacing", 2.5, "the detailing options chapter, foundation group: least spacing of straight and montage bars, cm"},
    {"ColumnDowelLength", 60, "the detailing options chapter, foundation group: column dowel length, cm"},
    {"FootingMinStirrup", 8, "the detailing options chapter, foundation group: least stirrup of continuous footings, mm"},
    {"FootingMinBar", 14, "the detailing options chapter, foundation group: least straight and bent bar of continuous footings, mm"},
    {"FootingMinMontageBar", 12, "the detailing options chapter, foundation group: least montage bar of continuous footings, mm"},
    {"FootingMinWebBar", 12, "the detailing options chapter, foundation group: least web bar of continuous footings, mm"},
    {"FootingSlabMinBar", 12, "the detailing options chapter, foundation group: least bar of footing slabs, mm"},
    {"FootingEdgeHeight", 0, "the detailing options chapter, foundation group: footing-slab edge height Ha, cm (0 a flat slab); also the panel footing chapters"},
    {"SlabCover", 2, "the detailing options chapter, slab group: clear cover, cm; also the rib shear and the slab crack widths of the slab chapters"},
    {"SlabMaxBarSpacing", 20, "the detailing options chapter, slab group: largest bar spacing, cm"},
    {"SlabMinTensionTwoWay", 0.0015, "the detailing options chapter, slab group: least tension ratio of two-way slabs"},
    {"SlabMinTensionOneWay", 0.002, "the detailing options chapter, slab group: least tension ratio of one-way slabs"},
    {"RibStirrupSpacing", 20, "the detailing options chapter, slab group: rib stirrup spacing code (cm, first decimal the divisor of d); also the rib shear"},
    {"TopBarExtension", 0, "the detailing options chapter, slab group: top bar extension code Lk (bar diameters and the divisor of Ln)"},
    {"FoundationMinTension", 0.002, "the detailing options chapter, foundation group: least tension ratio under TS500-1984"},
    {"SlabSpacingFactor", 1.5, "the detailing options chapter, slab group: factor of d of the largest bar spacing"},
    {"UnitMeshWidth", 0, "analysis options of the general building data: finite-element unit mesh width, m"},
    {"SeismicBearingIncrease", 0, "bearing combinations and analysis options of the general building data, the soil-pressure check, the panel foundation chapters: bearing capacity increase ratio for seismic loads"},
    {"GivenBeamRigidity", 0, "cracked-section line of the general building data: the given Igb of beams"},
    {"GivenColumnRigidity", 0, "cracked-section line of the general building data: the given Igc of columns"},
    {"ExistingConcreteFactor", 1.25, "material factor table of the general building data: concrete factor of existing members"},
    {"ExistingSteelFactor", 1.05, "material factor table of the general building data: steel factor of existing members"},
    {"SlabPanelConcreteClass", 0, "material table of the general building data: concrete class of prefabricated floor plates (0: the slabs')"},
    {"SlabPanelSteelClass", 0, "material table of the general building data: steel class of prefabricated floor plates (0: the slabs')"},
    {"WallShearCheckFlag1", 0, "member chapters dispatcher: first wall shear flag (the shear-wall shear check prints when either is set)"},
    {"WallShearCheckFlag2", 0, "member chapters dispatcher: second wall shear flag"},
    {"SeismicCombinationLiveFactor", 1, "column, wall and combined column chapters: not 0 the third seismic combination is G+Q-E, 0 G-E"},
    {"RetrofitEncasingOption", 0, "column design chapter: 1 when a jacket raises the concrete of the column it encases"},
    {"OwnMaterialSectionFlag", 0, "required section chapter: 1 members of a concrete of their own get the required section area too"},
    {"RequiredAreaOption", 0, "combined column chapters: 1 the required section area beside rectangular columns"},
    {"BeamOffsetOption", 0, "combined beam load pictures: the beam and column offset option"},
    {"BeamAxisLengthFlag", 0, "combined beam load pictures: with the offset option 1, the dead load drawn over the whole axis length"},
    {"ColumnSectionMinBarGap", 3, "combined column section layout: clear gap between bars, whole cm"},
    {"ForcedWallDirection", 0, "combined column section layout: 1 or 2 every section a wall along b or h"},
    {"KeepWallDirection", 0, "combined column section layout: 0 mode 1 turns a wall along h by 90 degrees"},
    {"EndZoneTransitionFlags", 0, "combined column section layout: bit 0 tapers the end zones above the critical height"},
    {"ColumnSectionSwitchA", 0, "combined column section layout and interaction: the project switch read beside bit 0 of the option bits"},
    {"HalfMinRatioSwitch", 0, "combined circular column bar search: half the least ratio"},
    {"RebarReductionMode", 0, "combined column interaction of existing buildings: missing-rebar reduction mode"},
    {"RebarReductionKind", 0, "combined column interaction of existing buildings: missing-rebar reduction kind"},
    {"ColumnRebarMissingPercent", 0, "combined column interaction of existing buildings: missing column rebar, %"},
    {"WallRebarMissingPercent", 0, "combined column interaction of existing buildings: missing wall rebar, %"},
    {"MemberRebarMissingPercent", 0, "combined column interaction of existing buildings: missing rebar of the member in work, %"},
    {"PanelCaseLayoutFlag", 0, "combined panel and foundation chapters: load case layout flag"},
    {"ReferenceStrengthOption", 0, "combined panel chapters: reference strength option"},
    {"SoilSurcharge", 0, "combined panel foundation soil-pressure tables: soil surcharge"},
    {"SoilPressureMode", 0, "combined panel soil loads: soil pressure mode"},
    {"StoreySeismicFactorsOption", 0, "mode-shape graphs: 2 when storey rows carry differing seismic factors"},
    {"ConfinedMasonry", 0, "structure system name: 1 a masonry building with rebar (E21)"},
    {"TimeHistoryStep", 0.01, "time-history chapter: time step, s"},
    {"NewmarkGamma", 0.5, "time-history chapter: Newmark gamma"},
    {"NewmarkBeta", 0.25, "time-history chapter: Newmark beta"},
    {"HhtAlpha", -0.1, "time-history chapter: Hilber-Hughes-Taylor alpha"},
    {"SeismicJointGapFactor", 0.5, "seismic joint chapter: joint gap factor (below 0.2 read as 0.5)"},
    {"SpectrumLongPeriodTL", 6, "design spectrum tables of the printing program and the viewer's seismic report: long-period corner TL, s"},
    {"EurocodeDampingRatio", 0, "Eurocode design curve table: viscous damping ratio (0 takes 0.05)"},
    {"PerformanceMethod", 0, "pushover chapters: 3 the plastic-hinge rotation method"},
    {"PerformanceLevelCode", 0, "pushover chapters: performance level 1..4 with that method"},
    {"PushoverAnalysisType", 0, "pushover iteration table: 3 incremental modal analysis"},
    {"HigherDriftLimit", 0, "printed and viewer seismic reports: not 0 the storey drift limit 0.016 instead of 0.008"},
    {"Tdy75StructureFactor", 0, "printed seismic report: structure factor of the 1975 code"},
    {"BlockROption", 0, "printed seismic report: per-block behaviour factors"},
    {"SquaredHeightForces", 0, "printed and viewer seismic reports: 1 the forces distributed by Wi Hi squared"},
    {"TopForceHeightLimit", 25, "printed and viewer seismic reports: building height below which no top force is added, m"},
    {"CqcDampingRatio", 0.05, "printed seismic report: damping ratio of the modal combination"},
    {"DuctilityCoefficient", 0, "printed seismic report: ductility coefficient of the 1975 code"},
    {"StructureKindCode", 0, "printed seismic report: structure kind code (1 and 3 fix the system class)"},
    {"EmpiricalPeriodRule", 10, "printed and viewer seismic reports: rule of the empirical first period (10..19 Ct Hn^3/4, 40 and above Ct Hn^e, else 0.1 N, below 10 none)"},
    {"EmpiricalPeriodCt", 0.07, "printed and viewer seismic reports: Ct of the empirical first period"},
    {"EmpiricalPeriodExponent", 0.75, "printed and viewer seismic reports: exponent of the empirical first period"},
    {"RequiredModalMassRatio", 0.9, "printed and viewer seismic reports: required cumulative modal mass ratio"},
    {"WallMomentBeamsOmitted", 0, "printed structural system checks: 1 the beams' moments stay out of the wall moments"},
    {"SingleBaseOption", 0, "printed structural system checks: 1 the blocks rise from the project's base level"},
    {"WallSystemFlag", 0, "printed structural system checks: 1 a system carried by walls alone"},
    {"ProjectFlagsBit0", 0, "printed structural system checks: bit 0 of the flags value beside the finite-element option"},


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
