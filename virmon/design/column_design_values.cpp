// The project's values of the column and wall design: option lines 2, 8,
// 12, 13 and 25, the project text's seismic values, the code table's load
// combinations, the settings store's tie options and the named settings,
// taken into the options the design run, the single-member redesigns, the
// column sheets and the editor read.
#include "virmon/startup/project_values.h"

#include <algorithm>
#include <cstddef>

#include "common/helpers/materials_state.h"
#include "engineering/design/column_seismic_pair.h"
#include "engineering/design/section_design_state.h"
#include "engineering/seismic/project_spectrum.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/existing_members_option.h"
#include "model/settings/critical_height_option.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "model/settings/wall_end_zone_options.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"
#include "virmon/design/foundation_design.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/panel_run.h"
#include "virmon/rebar_edit/editor_services.h"

namespace virmon {

namespace {

// Option numbers in the comments read as line and place, so option 12.13 is Opt(12, 13).
double Opt(int line, int k) { return model::Options.Value[line][k]; }

// The newer seismic codes (TBDY2018, IBC2015, ASCE7).
bool ModernSeismicCode(std::int32_t code) { return code == 6 || code == 8 || code == 9; }

// Option 2.5, the moment factor of a column standing on a beam; a value
// read 0 or negative is kept negated in the file and means no factor.
double ColumnOnBeamFactor() { return Opt(2, 5) > 0 ? Opt(2, 5) : 1; }

// The design-state flags of ".SMX" record 1 (0 while the file is closed).
std::int32_t DesignStateFlagsOnFile() {
    if (!rt::Files.IsOpen(model::VerticalRebarFileNo)) return 0;
    // A file shorter than one record has no first record to read, so it gives 0 just like a closed
    // file.
    if (rt::LOF(model::VerticalRebarFileNo) < model::VerticalRebarRecordLength) return 0;
    model::VerticalRebarRecord rec;
    rt::Get(model::VerticalRebarFileNo, 1, rec);
    return rec.Get(model::VerticalRebarRecord::BuildingValue);
}

// Copies values out of the project, options, result files and named settings into DesignSettings.
// These are snapshots, so a later change at the source shows only after another load.
void LoadDesignRunSettings() {
    const model::ProjectModel& m = model::Model;
    DesignRunSettings& s = DesignSettings;
    s.GroundAccelerationCoefficient = m.ZoneCoefficient;
    s.ShearCheckOption = static_cast<std::int32_t>(Opt(8, 8));
    s.RetrofitProject = model::RetrofitProject(m);
    // Only the value 1 counts as present; other values become 0.
    s.BmcFilePresent = model::ResultFiles.BmcPresent == 1 ? 1 : 0;
    s.RaftCount = RaftsInUse();
    // The flags come from the rebar file as it stands now, so that file has to be open at this
    // point or the run sees no flags.
    s.DesignStateFlags = DesignStateFlagsOnFile();
    s.JointCapacityFlags = model::NamedSettingWhole("DesignJointCapacityFlags");
    // The rules of the current seismic codes (TBDY2018, IBC2015, ASCE7), from
    // the options as last read (the options program may change the code).
    s.ShearGatedCode = engineering::ProjectUsesSds() ? 1 : 0;
    s.AssessmentMode = model::NamedSettingWhole("DesignAssessmentMode");
    s.DeflectionPromptBlock = model::NamedSettingWhole("DesignDeflectionPromptBlock");
    const double friction = model::NamedSettingValue("DesignConcreteFrictionFactor");
    // A setting of 0 stands for not given and becomes 1.4; other values pass through unchanged.
    s.ConcreteFrictionFactor = friction == 0 ? 1.4 : friction;
}

// Several of these options, such as 12.1, 12.3, 12.8, 13.6 and 13.7, are also copied into the tie
// or bar layout options of the column run. Each set holds its own copy, so they agree only when
// all are loaded together.
void LoadVerticalDesignOptions() {
    VerticalDesignOptions& o = MemberBars.Options;
    o.BarCover = Opt(12, 1);
    o.ColumnEdgeRatio = Opt(12, 2);
    o.TotalMinSteelRatio = Opt(12, 3);
    // DesignCircularColumn caps the steel area it stores for a round column at this ratio.
    o.ColumnMaxSteelRatio = Opt(12, 4);
    o.BarSpacingFactor = Opt(12, 8);
    o.WallAspectLimit = model::Options.EffectiveD;
    o.CriticalZoneSteelRatio = Opt(13, 4);
    o.EndZoneSteelRatio = Opt(13, 5);
    o.WebSteelRatio = Opt(13, 6);
    o.EndZoneMinLength = Opt(13, 7);
    // The four end zone factors come through the model's own functions rather than straight from
    // the option lines. LoadBarLayoutOptions calls the same functions, which keeps the wall design
    // and the bar layout on equal factors.
    o.CriticalZoneThicknessFactor = model::WallEndZoneCriticalThicknessFactor(model::Options);
    o.CriticalZoneLengthFactor = model::WallEndZoneCriticalLengthFactor(model::Options);
    o.EndZoneThicknessFactor = model::WallEndZoneThicknessFactor(model::Options);
    o.EndZoneLengthFactor = model::WallEndZoneLengthFactor(model::Options);
    // The column run takes the same factor as its DuctilityMomentFactor. It is 1 unless option 2.5
    // is positive.
    o.KindMomentFactor = ColumnOnBeamFactor();
    o.BarSteelClass = common::Materials.BeamColumnSteelClass;
    o.RetrofitProject = model::RetrofitProject(model::Model);
    o.AutoWallClassification = model::NamedSettingWhole("ColumnAutoWallClassification");
    o.UseCriticalHeight = model::CriticalHeightOption();
    o.UseHeightTransition = model::NamedSettingWhole("ColumnUseHeightTransition");
    o.MinEndRowBars = model::NamedSettingWhole("ColumnMinEndRowBars");
    // The second value after the diameters of the project's bar table: 1
    // lets walls and panels take welded meshes as their webs.
    o.WallMeshOption = rt::CLng(model::BarLibraries.MeshUseMembers);
    o.MeshSteelClass = model::MeshSteelClass();
    o.EarlyStopOption = model::NamedSettingWhole("ColumnEarlyStopOption");
    o.NoCompanionMoments = model::NamedSettingWhole("ColumnNoCompanionMoments");
    o.ExtraMomentFactorMode = model::NamedSettingWhole("ColumnExtraMomentFactorMode");
    // The project's vertical seismic option, which the column run and the
    // column sheets also read for the column-on-beam factor.
    o.SeismicDesignOption = model::Model.Setting10_9;
    o.ConfinementCapClass = model::NamedSettingWhole("ColumnConfinementCapClass");
    o.RetrofitSwitch = model::ExistingMembersOption();
    o.ProjectFlag2 = model::NamedSettingWhole("ColumnProjectFlag2");
    o.RetrofitStrength = static_cast<float>(model::NamedSettingValue("ColumnRetrofitStrength"));
    // These two values go into the shared section design state, not into MemberBars.Options, so
    // replacing the member options alone does not reset them.
    engineering::SectionDesign.ReducedAreaOption = model::NamedSettingValue("ColumnReducedAreaOption");
    engineering::SectionDesign.RetrofitFactor = model::NamedSettingValue("ColumnRetrofitFactor");
}

// Gathers from four sources: the option lines, the project header, the viewer settings and the
// named settings. The seismic code index is read once so that the fields depending on it agree.
void LoadTieOptions(engineering::TieOptions& t) {
    const model::ProjectModel& m = model::Model;
    const model::ViewerSettings& st = model::Settings;
    const std::int32_t code = common::Materials.SeismicCodeIndex;
    t.Cover = Opt(12, 1);
    t.MinTieSpacing = Opt(12, 5);
    t.MaxTieSpacing = Opt(12, 6);
    t.TieLegSpacingFactor = Opt(12, 8);
    t.MinBarDiameter = Opt(12, 9);
    t.MinTieDiameter = Opt(12, 10);
    t.CriticalHeightDivisor = Opt(13, 3);
    t.WallMinWebRatio = Opt(13, 6);
    t.HighDuctility = m.HighDuctility;
    // Stored as exactly 1 or 0, because ColumnRunAxialDemandRules compares it with 1 to choose the
    // reduced limits. Codes 6, 8 and 9 give 1.
    t.ModernSeismicCode = ModernSeismicCode(code) ? 1 : 0;
    t.SeismicCodeIndex = code;
    t.SeismicZoneValue = m.ZoneCoefficient;
    t.StructuralSystemMode = m.Setting10_7;
    // The same mode is copied into the bar layout options. CircularMaterialsOf does not use either
    // copy but reads the result files state directly.
    t.ExistingRebarMode = model::ResultFiles.ExistingRebarMode;
    t.ConfinedSpacing8 = st.KolSarEtrAra8;
    t.ConfinedSpacing10 = st.KolSarEtrAra10;
    t.MiddleZoneOption = st.KolOrtaEtrOps;
    t.StarterBarOption = model::LapZoneTies(code) ? 1 : 0;
    t.MinMiddleZoneLength = st.MinKolOrtaSarBoy;
    t.TieSpacingBarFactor = Opt(12, 7);
    t.LapAnchorageOption = Opt(20, 6);
    t.WallMinTieDiameter = model::NamedSettingValue("ColumnWallMinTieDiameter");
    t.WallTieSpacing = model::NamedSettingValue("ColumnWallTieSpacing");
    t.TieSpacingSideDivisor = model::NamedSettingValue("ColumnTieSpacingSideDivisor");
    t.ConfinedSpacingSideDivisor = model::NamedSettingValue("ColumnConfinedSpacingSideDivisor");
    t.ConfinedSpacingOption = model::NamedSettingValue("ColumnConfinedSpacingOption");
    t.ConfinementShapeMask = model::NamedSettingWhole("ColumnConfinementShapeMask");
    // DesignCircularColumn writes this value into the record as the tie pattern of a round column,
    // dropping a fraction.
    t.CircularTieOption = model::NamedSettingValue("ColumnCircularTieOption");
    t.ExistingDetailingOption = model::NamedSettingValue("ColumnExistingDetailingOption");
}

// The option and the two ratios come from the viewer settings, while the side limit is a named
// setting.
void LoadCrossTieOptions(engineering::CrossTieOptions& x) {
    x.Option = model::Settings.Kol2EtrOps;
    x.Ratio1 = model::Settings.Kol2EtrDB1;
    x.Ratio2 = model::Settings.Kol2EtrDB2;
    x.SideLimit = model::NamedSettingValue("ColumnCrossTieSideLimit");
}

// Fills the options that the bar design reads through ColumnRun.Bars. The round column design, for
// one, takes its own-material least ratio and the choice of option 12.13 from here.
void LoadBarLayoutOptions(engineering::BarLayoutOptions& b) {
    b.Cover = Opt(12, 1);
    b.ColumnMinTensionRatio = Opt(12, 2);
    b.ColumnMinSteelRatio = Opt(12, 3);
    b.TieLegSpacingFactor = Opt(12, 8);
    b.ColumnMinBarDiameter = Opt(12, 9);
    b.ColumnMinTieDiameter = Opt(12, 10);
    // The wall aspect limit is not read from an option line but from EffectiveD, as in
    // LoadVerticalDesignOptions; the two must stay equal for both to tell a wall from a column
    // alike.
    b.WallAspectLimit = model::Options.EffectiveD;
    b.MinEndZoneBarDiameter = Opt(12, 14);
    b.MinWebBarDiameter = Opt(12, 15);
    b.WallMinWebRatio = Opt(13, 6);
    b.WallEndZoneMinLength = Opt(13, 7);
    b.WallEndZoneCriticalFactorB = model::WallEndZoneCriticalThicknessFactor(model::Options);
    b.WallEndZoneCriticalFactorD = model::WallEndZoneCriticalLengthFactor(model::Options);
    b.WallEndZoneFactorB = model::WallEndZoneThicknessFactor(model::Options);
    b.WallEndZoneFactorD = model::WallEndZoneLengthFactor(model::Options);
    b.WallEndBarPairOption = Opt(32, 4);
    b.SeismicCodeIndex = common::Materials.SeismicCodeIndex;
    b.ExistingRebarMode = model::ResultFiles.ExistingRebarMode;
    b.RetrofitPanelEndZoneOption = model::Settings.PanBasOps;
    b.WallEndTieOption = model::Settings.PerUc6Q;
    // Option 12.13: the minimum steel of the statically required section (0 the gross one).
    b.ColumnMinRatioHalving = Opt(12, 13);
    // A least clear distance below 2 cm reads as 2.
    const double clear = model::NamedSettingValue("ColumnBarClearDistance");
    // A setting of 0 means not given and becomes 4, so the lower bound touches only values that
    // were set: 1.5 becomes 2 and 3 stays 3.
    b.MinBarClearDistance = clear == 0 ? 4 : std::max(clear, 2.0);
    b.WallMaxWebSpacing = model::NamedSettingValue("ColumnWallMaxWebSpacing");
    b.IntermediateBarSideLimit = model::NamedSettingValue("ColumnIntermediateBarSideLimit");
    // The same setting also fills ColumnRun.ConcreteTensionRuleOption, which is the copy the round
    // column design and the design force envelope read.
    b.ConcreteTensionRuleOption = model::NamedSettingValue("ColumnConcreteTensionRuleOption");
    b.AxialLimitOption = model::NamedSettingValue("ColumnAxialLimitOption");
    b.OwnMaterialMinSteelRatio = model::NamedSettingValue("ColumnOwnMaterialMinSteelRatio");
    b.ExistingDetailingOption = model::NamedSettingValue("ColumnExistingDetailingOption");
    b.ExistingClassFactor = model::NamedSettingValue("ColumnExistingClassFactor");
}

// The project's load combinations of the design-code file.
std::vector<engineering::UserCombination> ProjectCombinations() {
    const model::CodeTableState& c = model::CodeTables;
    std::vector<engineering::UserCombination> out;
    // Rows and columns of the code table count from 1 here, so row 0 and column 0 are left out.
    // Without rows the list comes back empty.
    for (long i = 1; i <= c.CodeRowCount; ++i) {
        const auto& r = c.LoadFactorTable[i];
        out.push_back({r[1], r[2], r[3], r[4], r[5], r[6]});
    }
    return out;
}

// Replaces the whole set at once. The live-load reduction of a member is not final here; the force
// routines put it into their own copy for each column.
void LoadSeismicCaseSettings(engineering::SeismicCaseSettings& s) { s = engineering::SeismicCaseSettingsFromProject(); }

void LoadEnvelopeSettings(engineering::EnvelopeSettings& e) {
    e.Combinations = ProjectCombinations();
    // The live-load patterns take the member's own reduction (set per column).
    e.LiveReduction.fill(1);
    // The analysis method of the project (2 a time history: load cases 21
    // and 22 take part).
    e.TimeHistoryMode = model::Model.AnalysisMethod;
    e.SeismicCaseScale = model::NamedSettingValue("ColumnSeismicCaseScale");
    // Reads the flags from the rebar file again instead of taking them from DesignSettings, so
    // both loads need the file open.
    e.ProjectFlagWord = DesignStateFlagsOnFile();
}

// The order matters inside: the seismic settings must be loaded before Sds is taken from them, and
// the design load factors must be set before the fallbacks at the end use them.
void LoadColumnRunOptions() {
    ColumnRunOptions& r = ColumnRun;
    LoadTieOptions(r.Ties);
    LoadCrossTieOptions(r.CrossTies);
    LoadBarLayoutOptions(r.Bars);
    LoadSeismicCaseSettings(r.Seismic);
    LoadEnvelopeSettings(r.Envelope);
    r.DuctilityMomentFactor = ColumnOnBeamFactor();
    r.VerticalSeismicOption = model::Model.Setting10_9;
    // Taken from the seismic settings just loaded, so the run and its seismic cases work with one
    // Sds.
    r.SpectralAccelerationSds = r.Seismic.Sds;
    r.DesignDeadLoadFactor = model::CodeTables.DesignDeadFactor;
    r.DesignLiveLoadFactor = model::CodeTables.DesignLiveFactor;
    r.UpDownCheckOption = model::Settings.UstKolAltAs;
    r.PolygonWallMeshOption = model::Settings.PolyWeldedWire;
    r.ConcreteTensionRuleOption = model::NamedSettingValue("ColumnConcreteTensionRuleOption");
    // A value above 0 turns on the wall height rule in RecomputeColumnDesignForces, provided the
    // critical height file is open and has a record for the position.
    r.CriticalHeightRuleOption = model::NamedSettingWhole("ColumnCriticalHeightRuleOption");
    // Value 3 of header group 6, the vertical-load option of jacketed
    // columns (not 0 the jacket shares the vertical load of its column).
    r.ColumnPairOptions = rt::CLng(model::Model.Setting6_3);
    r.ForceShareMode = model::NamedSettingWhole("ColumnForceShareMode");
    // Kept as a whole number here, while the bar layout options hold the same setting through
    // NamedSettingValue. A value above 0 switches on the axial check of the demand rules.
    r.AxialLimitOption = model::NamedSettingWhole("ColumnAxialLimitOption");
    r.ShearBaseFactor = model::NamedSettingValue("ColumnShearBaseFactor");
    r.FrictionFactor = model::NamedSettingValue("ColumnFrictionFactor");
    r.WallShearFactorOption = model::NamedSettingValue("ColumnWallShearFactorOption");
    const double dead = model::NamedSettingValue("ColumnNonRcDeadFactor");
    const double live = model::NamedSettingValue("ColumnNonRcLiveFactor");
    // A factor of 0 means not given and falls back to the design factor set above: a setting of 0
    // with a design factor of 1.4 gives 1.4, while a setting of 1.2 stays 1.2.
    r.NonRcDeadFactor = dead != 0 ? dead : r.DesignDeadLoadFactor;
    r.NonRcLiveFactor = live != 0 ? live : r.DesignLiveLoadFactor;
    r.WallShearAreaOption = model::NamedSettingWhole("WallShearAreaOption");
}

void LoadPanelRunOptions() {
    PanelRun.WallShearOptionBits = model::NamedSettingWhole("PanelWallShearOptionBits");
    PanelRun.FeaWallOption = model::NamedSettingValue("PanelFeaWallOption");
    // Uses the column setting on purpose of sharing: the column run reads the same name for its
    // WallShearFactorOption, so one setting governs both.
    PanelRun.CapacityShearOption = model::NamedSettingValue("ColumnWallShearFactorOption");
    // Option 9.1: the slabs' clear cover (cm).
    PanelRun.SlabClearCover = model::Options.Value[9][1];
    PanelRun.WallDesignShearLinesOption = model::NamedSettingValue("WallDesignShearLinesOption");
    // The factor can raise the shear but not lower it: a setting of 0 or 0.8 becomes 1, and 1.5
    // stays 1.5.
    PanelRun.WallMinDynamicFactor = std::max(1.0, model::NamedSettingValue("WallMinDynamicFactor"));
    PanelRun.SeismicZoneNumber = model::NamedSettingValue("SeismicZoneNumber");
}

// The column sheet's design moments: the project's load factors and
// combinations, the seismic switches and the column-on-beam factor.
void LoadColumnDesignFactors() {
    // Runs first so that the assignments below have the last word on the fields they set.
    ColumnFactorsFromProject();
    ColumnDesignFactors& f = ColumnFactors;
    const model::CodeTableState& c = model::CodeTables;
    f.DeadLoadFactor = c.DesignDeadFactor;
    f.LiveLoadFactor = c.DesignLiveFactor;
    f.ReducedDeadFactor = c.MinDeadFactor;
    f.ReducedLiveFactor = c.MinLiveFactor;
    f.UserCombinationCount = c.CodeRowCount;
    // Copies the full block of 31 rows by 7 columns, row 0 and column 0 included, so the indices
    // match those of the code table. The row count set above tells how many rows are in use.
    for (long i = 0; i <= 30; ++i)
        for (long k = 0; k <= 6; ++k) f.CombinationFactors[i][k] = c.LoadFactorTable[i][k];
    f.VerticalQuakeOption = model::Model.Setting10_9;
    f.WallEffectOption = model::Model.Setting8_10;
    f.ColumnFactorsPresent = model::NamedSettingWhole("ColumnMemberFactorsPresent");
}

}  // namespace

// Loads every option set of the column and wall design in one go, so that values held in more than
// one set stay equal. The materials, options, project, code table and result files must be in
// place first, and the call has to be repeated after they change.
void LoadColumnDesignValues() {
    LoadDesignRunSettings();
    MemberChecks.JointCheckOption = model::NamedSettingWhole("MemberJointCheckOption");
    LoadVerticalDesignOptions();
    LoadColumnRunOptions();
    LoadPanelRunOptions();
    LoadColumnDesignFactors();
}

}  // namespace virmon
