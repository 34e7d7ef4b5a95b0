#include "dralip/startup/project_values.h"
#include "model/passes/seismic_pass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/combined/column_section_settings.h"
#include "dralip/chapters/combined/combined_settings.h"
#include "dralip/chapters/combined/slab_crack_width.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/chapters/general/material_table.h"
#include "dralip/chapters/seismic/pushover_chapter.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/engine/print_paths.h"
#include "dralip/performance/nonlinear/building_performance_result.h"
#include "dralip/retrofit/retrofit_wall_shear.h"
#include "engineering/seismic/project_spectrum.h"
#include "engineering/nonlinear/section_inputs.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/structural_system_flags.h"
#include "model/project/working_folder.h"
#include "model/results/block_seismic_loads.h"
#include "model/results/building_word.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "model/settings/option_flags.h"
#include "model/settings/options_file.h"
#include "model/settings/panel_rod_settings.h"
#include "model/settings/seismic_joint_gap.h"
#include "model/settings/wall_end_zone_options.h"
#include "model/settings/whole_option.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace dralip {

namespace {

double Option(int line, int k) { return model::Options.Value[line][k]; }
using model::WholeOption;

// The building status of the project's option bits: an existing building and
// its retrofit (assessment) state, as the start-up decoded them.
struct BuildingStatus {
    int Existing = 0;
    int Retrofit = 0;
};
BuildingStatus ProjectBuildingStatus() { return {AnalysisInputs.ExistingBuilding, AnalysisInputs.Retrofit}; }

// Whether a member of material set `material` is of concrete (its steel class
// not one of 6 to 10); the material in work is left as it was found.
bool ConcreteMaterial(std::int32_t material) {
    const common::MaterialState kept = common::MaterialsInWork();
    common::SetElementMaterial(material);
    const int steel = common::MaterialsInWork().CurrentSteelClass;
    common::MaterialsInWork() = kept;
    return steel < 6 || steel > 10;
}

// The general building data chapters.
void LoadGeneralChapterValues() {
    const model::ProjectModel& m = model::Model;
    AnalysisOptionInputs& a = AnalysisInputs;
    a.VerticalSeismicOption = m.Setting10_9;
    // Value 5 of header group 10: the unit mesh width of the finite-element
    // model (m), the one real of the group beside the model's flag.
    a.UnitMeshWidth = m.Setting10_5;
    a.SeismicBearingIncrease = model::NamedSettingValue("SeismicBearingIncrease");
    a.BeamRigidityFactor = static_cast<float>(model::Options.GivenBeamRigidity());
    a.ColumnRigidityFactor = static_cast<float>(model::Options.GivenColumnRigidity());
    // The existing members' material factors are never below 1: a smaller
    // value stands for the usual 1.25 and 1.05.
    {
        const double concrete = model::NamedSettingValue("ExistingConcreteFactor");
        const double steel = model::NamedSettingValue("ExistingSteelFactor");
        a.ExistingConcreteFactor = static_cast<float>(concrete < 1 ? 1.25 : concrete);
        a.ExistingSteelFactor = static_cast<float>(steel < 1 ? 1.05 : steel);
    }
    a.CombinationCodeName = model::CodeTables.CombinationCodeName;

    MaterialTableInputs& t = MaterialInputs;
    t.ShearModulusRatio = static_cast<float>(Option(7, 3));
    t.ConcreteDensity = static_cast<float>(model::Options.ConcreteUnitWeight());
    // Value 2 of header group 6: the concrete class of prefabricated floor
    // plates (0 the slabs').
    t.PlateConcreteClass = m.Setting6_2;
    t.PlateSteelClass = model::NamedSettingValue("SlabPanelSteelClass");
    // The line of the project's bar table after its diameters.
    const model::BarLibraryState& bars = model::BarLibraries;
    t.SlabTwoSteel = static_cast<int>(std::lround(bars.MeshUseFloors));
    t.FrameTwoSteel = static_cast<int>(std::lround(bars.MeshUseMembers));
    t.SecondSteelClass = bars.BarFileValue3;
    t.CustomSteel1 = static_cast<float>(Option(35, 3));
    t.CustomSteel2 = static_cast<float>(Option(35, 4));
    // The masonry materials: fdc and the unit kind of the axis data lines.
    for (long k = 1; k <= 5; ++k) {
        t.MasonryStress[k] = m.MasonryTable[k][4];
        t.MasonryKind[k] = static_cast<int>(std::lround(m.MasonryTable[k][5]));
    }
}

// The member chapters: columns, walls, foundations and the combined chapters.
void LoadMemberChapterValues() {
    const model::ProjectModel& m = model::Model;
    const model::OptionsState& o = model::Options;
    const BuildingStatus status = ProjectBuildingStatus();
    retrofit::PanelRods = model::ProjectPanelRods();

    column_wall::ColumnWallSettingValues& cw = column_wall::ColumnWallSettings;
    cw.WallDesignMomentOption = model::NamedSettingWhole("WallDesignMoment");
    cw.DeadLoadFactor = model::CodeTables.DesignDeadFactor;
    cw.LiveLoadFactor = model::CodeTables.DesignLiveFactor;
    cw.LiveLoadReductionOptions = WholeOption(25, 1);
    cw.SeismicZone = m.ZoneCoefficient > 0 ? 1 : 0;
    cw.SeismicCombinationLiveFactor = model::NamedSettingWhole("SeismicCombinationLiveFactor");
    cw.PDeltaOption = m.AnalysisVariant == 1 ? 1 : 0;
    cw.RetrofitEncasingOption = model::NamedSettingWhole("RetrofitEncasingOption");
    cw.OwnMaterialSectionFlag = model::NamedSettingWhole("OwnMaterialSectionFlag");

    combined::CombinedSettingValues& c = combined::CombinedSettings;
    // The results of a nonlinear (pushover) analysis come in the four
    // signed seismic directions.
    c.SignedSeismicCases = m.Nonlinear == 1 ? 1 : 0;
    c.RequiredAreaOption = model::NamedSettingWhole("RequiredAreaOption");
    c.LiveLoadReductionCz = m.LiveLoadReduction;
    c.ExistingBuildingMode = status.Existing;
    // Options 2.6 and 2.1: the beam and column offset option and the slab
    // overlap option that draw the dead load over the whole axis.
    c.OffsetOption = WholeOption(2, 6);
    c.AxisLengthFlag = WholeOption(2, 1);

    // Option 9.1: the slabs' clear cover (cm).
    combined::SlabCrackSettings.SlabClearCover = Option(9, 1);
    slab_beam::Services.SlabBeamlessOption = model::NamedSettingWhole("SlabBeamlessOption");
    slab_beam::Services.DrawingCompatibleOption = model::NamedSettingWhole("DrawingCompatibleOption");
    // The magnification of columns standing on beams: the project's factor,
    // 1 after a vertical seismic analysis under the codes that use SDS.
    {
        const double factor = Option(2, 5) > 0 ? Option(2, 5) : 1;
        slab_beam::Services.ColumnOnBeamFactor = engineering::ColumnOnBeamFactorSwitchedOff() ? 1 : factor;
    }
    // Welded meshes: their steel class from the bar table; web bars of deep ribs.
    slab_beam::Services.MeshSteelClass = model::BarLibraries.BarFileValue3;
    slab_beam::Services.WebBarHeightLimit = model::NamedSettingValue("BeamWebBarDepthLimit");
    slab_beam::Services.WebBarSpacing = model::NamedSettingValue("BeamWebBarSpacing") > 0 ? model::NamedSettingValue("BeamWebBarSpacing") : 30;
    slab_beam::Services.WebBarDiameter = std::max(10.0, model::NamedSettingValue("SlabWebBarDiameter"));
    // The crack-width check of the slab and beam chapters (mm, 0 none), the
    // beams' longitudinal cover, the neighbours' montage bars at continuous
    // supports (the top-addition detailing flag) and the seismic option bits
    // of the A4 marks (option 25.7: bit value 1 inclined beams, 128 every
    // member).
    slab_beam::Services.CrackWidthLimit = Option(6, 2);
    slab_beam::Services.BeamCover = Option(10, 1);
    slab_beam::Services.TopBarExtensionOption = model::NamedSettingWhole("TopAddition");
    slab_beam::Services.SeismicOptionFlags = WholeOption(25, 7);
    // The soil data of the panels' horizontal loads, as the viewer's basement
    // walls take them: the soil's unit weight and friction angle of the
    // project text (1.8 t/m³ and 30° where it gives 0), the ground
    // acceleration of the project's seismic zone, and the soil pressure method
    // and its option bits.
    slab_beam::Services.SoilUnitWeight = m.Setting9_3;
    slab_beam::Services.SoilFrictionAngle = m.Setting9_4;
    slab_beam::Services.GroundAcceleration = m.ZoneCoefficient;
    slab_beam::Services.SoilPressureOptions = model::NamedSettingWhole("BasementWallOptions");
    slab_beam::Services.SoilPressureMethod = model::NamedSettingWhole("SoilPressureMode");

    combined::ColumnSectionSettingValues& s = combined::ColumnSectionSettings;
    s.WallAspectRatio = o.EffectiveD;
    s.EndZoneMinLength = Option(13, 7);
    s.EndZoneFactorT = model::WallEndZoneThicknessFactor(model::Options);
    s.EndZoneFactorL = model::WallEndZoneLengthFactor(model::Options);
    s.EndZoneCritFactorT = model::WallEndZoneCriticalThicknessFactor(model::Options);
    s.EndZoneCritFactorL = model::WallEndZoneCriticalLengthFactor(model::Options);
    // The least clear distance of column bars: 0 reads as 4, below 2 as 2.
    {
        const double clear = model::NamedSettingValue("ColumnBarClearDistance");
        s.MinBarGap = clear == 0 ? 4 : std::max(clear, 2.0);
    }
    s.ForcedWallDirection = static_cast<std::int16_t>(model::NamedSettingWhole("ForcedWallDirection"));
    s.KeepWallDirection = static_cast<std::int16_t>(model::NamedSettingWhole("KeepWallDirection"));
    s.EndZoneTransitionFlags = model::NamedSettingWhole("EndZoneTransitionFlags");
    // The project's existing-members switch (header value 9.9), which the
    // model's wall classification reads beside the same existing-building bit.
    s.ProjectSwitchA = m.Setting9_9;
    s.ProjectOptionBit0 = status.Existing;
    s.MinColumnRatio = Option(12, 3);
    s.HalfMinRatioSwitch = WholeOption(12, 13);
    s.MinColumnBarDiameter = Option(12, 9);
    // The existing-reinforcement mode and the risky-building rules, as the
    // viewer's column curves take them.
    s.RebarReductionMode = model::ResultFiles.ExistingRebarMode == 1 ? 1 : 0;
    s.ReductionKind = model::RiskyBuildingRules(model::Model);
    s.CustomSteelStrength = Option(35, 3);
    s.CustomSteelModulus = Option(35, 4);

    SetWallShearFlags();
    StartFlags.WallColumnsFound = 0;
}

}  // namespace

// The two wall flags: a ".COL" record with wall directions raises both, a
// concrete wall panel of ".SWL" raises the second. The counts of concrete
// column-type walls and of concrete panels gate the shear-wall chapter.
void SetWallShearFlags() {
    using VM = model::VerticalMemberRecord;
    const model::ProjectModel& m = model::Model;
    StartFlags.WallShearFlags[1] = 0;
    StartFlags.WallShearFlags[2] = 0;
    StartFlags.ConcreteWallColumns = 0;
    StartFlags.ConcreteWallPanels = 0;
    VM r;
    if (rt::Files.IsOpen(model::ColumnFileNo)) {
        const std::int32_t columns = std::min<std::int32_t>(m.ColumnTotal, 15000);
        for (std::int32_t c = 1; c <= columns; ++c) {
            rt::Get(model::ColumnFileNo, c, r);
            if (r.Get(VM::WallDirection) <= 0) continue;
            StartFlags.WallShearFlags[1] = 1;
            StartFlags.WallShearFlags[2] = 1;
            if (ConcreteMaterial(m.ColumnTable[c].MaterialNumber)) ++StartFlags.ConcreteWallColumns;
        }
    }
    if (!rt::Files.IsOpen(model::PanelFileNo)) return;
    const auto panels = static_cast<std::int32_t>(rt::LOF(model::PanelFileNo) / 900);
    for (std::int32_t p = 1; p <= panels; ++p) {
        rt::Get(model::PanelFileNo, p, r);
        const std::int32_t i = r.Get(VM::PanelLink);
        if (i < 1 || !m.BeamTable.InRange(i)) continue;
        if (!ConcreteMaterial(m.BeamTable[i].MaterialNumber)) continue;
        StartFlags.WallShearFlags[2] = 1;
        ++StartFlags.ConcreteWallPanels;
    }
}

void LoadProjectValues() {
    LoadDesignChapterValues();
    LoadSeismicChapterValues();
}

void LoadDesignChapterValues() {
    LoadGeneralChapterValues();
    LoadMemberChapterValues();
}

void LoadSeismicChapterValues() {
    const model::ProjectModel& m = model::Model;
    const model::BuildingClassState& bc = model::BuildingClass;
    const BuildingStatus status = ProjectBuildingStatus();

    seismic::SeismicReportInputs& r = seismic::ReportInputs;
    // The building's flag word: bit value 1 an existing building, 2 its retrofit.
    r.RetrofitStateFlags = (status.Existing != 0 ? 1 : 0) | (status.Retrofit != 0 ? 2 : 0);
    // The analysis on cracked sections (the existing-building option word),
    // and the project's cracked-section flag of a P-delta analysis.
    r.CrackedSectionAnalysis = model::CrackedSectionAnalysis(m);
    r.CrackedPDeltaFlag = m.Setting9_8 != 0 ? 1 : 0;
    r.ExistingMemberDataLoaded = model::ExistingRebarSurveyInForce();
    r.WallEffectIndicator = model::DesignFlagsOf(model::ResultFiles.DesignFlagsWord);
    r.DriftLimitOption = model::NamedSettingWhole("HigherDriftLimit");
    r.Tdy75StructureFactor = static_cast<float>(model::NamedSettingValue("Tdy75StructureFactor"));
    r.BlockROption = model::BlockModeOfRows();
    r.HeightSquaredFlag = static_cast<float>(model::Options.Value[22][4]);
    r.TopForceHeightLimit = static_cast<float>(model::NamedSettingValue("TopForceHeightLimit"));
    // TDY97 adds no top force up to 25 m at least.
    if (model::Options.SeismicCodeIndex() == 1) r.TopForceHeightLimit = std::max(r.TopForceHeightLimit, 25.0f);
    r.CqcDampingRatio = model::NamedSettingValue("CqcDampingRatio");
    r.DuctilityCoefficient = static_cast<float>(model::NamedSettingValue("DuctilityCoefficient"));
    // The packed basement behaviour factors of options 29.9 and 29.10.
    r.RbEquivalent = static_cast<float>(model::Options.Option29_9Rest);
    r.RbModal = static_cast<float>(model::Options.Option29_10Rest);
    r.RbModalMode = model::Options.Option29_10Thousands;
    r.SnipDampingFactor = m.Setting8_1;
    r.SnipSoilFactor = m.Setting8_2;
    r.PeriodRuleOption = static_cast<float>(model::NamedSettingValue("EmpiricalPeriodRule"));
    r.EmpiricalCt = static_cast<float>(model::NamedSettingValue("EmpiricalPeriodCt"));
    r.EmpiricalExponent = static_cast<float>(model::NamedSettingValue("EmpiricalPeriodExponent"));
    r.RequiredMassRatio = static_cast<float>(model::NamedSettingValue("RequiredModalMassRatio"));
    r.VerticalAnalysisSetting = m.Setting10_9;
    r.A4CorrectionOption = WholeOption(25, 7);
    r.A4CorrectionFound = bc.SkewFlag;
    r.ExcludeBeamMomentsOption = model::NamedSettingWhole("WallMomentBeamsOmitted");
    r.KeepBaseLevelOption = model::NamedSettingWhole("SingleBaseOption");
    // The start-up's flag of a system whose seismic load the walls carry
    // alone (A12, A13, A32 of a new building with floors): it keeps the
    // mixed-system advice out of the system selection.
    r.WallSystemFlag = static_cast<float>(model::StructuralSystemFlags(m).TwoStageSeismic);
    r.DuctilityClassOption = m.HighDuctility == 1.0f ? 1 : 0;
    r.FeaOption = model::FiniteElementAnalysis(m);
    // Bit value 1 of the flags value beside the finite-element option.
    r.ProjectFlagsBit0 = model::FeaAnalysisOption(m);
    r.SystemCheckOption = model::NamedSettingWhole("SystemCheckOption");
    if (r.SystemCheckOption == 0) r.SystemCheckOption = 2;

    seismic::SeismicChapterInputs& c = seismic::ChapterInputs;
    // Option 24.4, the members' behaviour-factor mode: the seismic record
    // pass sets it to 2 when the storey rows carry differing factors.
    c.PerStoreyFactorsOption = WholeOption(24, 4);
    c.StructuralSystemKind = bc.MasonryClass;
    c.LiveLoadReductionSwitch = model::LiveLoadReductionOfVerticalMembers() ? 1 : 0;
    c.IsolationStorey = m.FlaggedColumnCount > 0 ? m.FlaggedColumnStorey : 0;
    c.IsolatorColumnCount = m.FlaggedColumnCount;
    c.StructureSystemClass = m.Setting10_7;
    c.ReinforcedMasonryFlag = model::NamedSettingWhole("ConfinedMasonry");
    c.WallDirectionFlags = bc.WallDirections;
    c.TimeHistoryStep = model::Options.TimeHistoryStep();
    c.NewmarkGamma = model::Options.NewmarkGamma();
    c.NewmarkBeta = model::Options.NewmarkBeta();
    c.HhtAlpha = model::Options.HhtAlpha();
    c.JointGapFactor = static_cast<float>(model::SeismicJointGapFactor());
    c.TransitionPeriodTL = model::NamedSettingValue("SpectrumLongPeriodTL");
    c.SpectrumDampingRatio = model::NamedSettingValue("EurocodeDampingRatio");
    // ".WrkRep" holds the whole building's periods first, then those above
    // the basement (X, Y each); its flag word has the check's two bits.
    const model::FeaBlockState& blocks = model::FeaBlocks;
    c.BasementPeriodCheck[0] = blocks.HeaderValues[1];
    c.BasementPeriodCheck[1] = blocks.HeaderValues[3];
    c.BasementPeriodCheck[2] = blocks.HeaderValues[2];
    c.BasementPeriodCheck[3] = blocks.HeaderValues[4];
    c.BasementCheckFlags = blocks.SeismicFlagWord & 3;

    seismic::PushoverChapterInputs& p = seismic::PushoverInputs;
    // The method and level of the assessment value in ".SMX" record 1, when
    // the member capacity files exist or the analysis is nonlinear; else the
    // linear moment capacity without a level.
    p.PerformanceMethod = 1;
    p.PerformanceLevelCode = 0;
    const std::int32_t assessed = model::AssessmentValueOf(model::ResultFiles.DesignFlagsWord);
    if (assessed > 0 && (m.Nonlinear != 0 || rt::FileExists(model::Paths.ProjectBasePath + ".GKO"))) {
        p.PerformanceMethod = assessed / 100;
        p.PerformanceLevelCode = assessed % 100;
    }
    p.NonlinearAnalysisFlag = m.Nonlinear;
    // The analysis variant of the project (3 the incremental modal analysis).
    p.AnalysisType = m.AnalysisVariant;
    engineering::LoadHingeSectionInputs();
    nonlinear::LoadPerformanceResultInputs();
}

}  // namespace dralip
