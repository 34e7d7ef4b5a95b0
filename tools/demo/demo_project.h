#pragma once
// The demo and fixture project generator: a program folder with the data
// files the programs read, and a data folder with a consistent project.

#include <cstdint>
#include <string>

#include "model/results/records.h"

#include "tools/demo/demo_building.h"

namespace demo {

struct DemoResult {
    bool ok = false;
    std::string message;      // why it failed
    std::string projectPath;  // the ".ZO4" written
    std::string basePath;     // data folder + "/" + project name without extension
};

// Fills the global project model from the building (the model is reset first).
void FillProjectModel(const DemoBuilding& b);
// Puts the members of BuildingSpec::specialMembers into the filled model.
void AddSpecialMembers(const DemoBuilding& b);
// Puts the steel roof of BuildingSpec::steelRoof (a truss and a roof cover
// over the top storey) into the filled model.
void AddSteelRoof(const DemoBuilding& b);
// Puts the beams of BuildingSpec::beamDetails into the filled model, and
// their supports into the written ".BEA".
void AddBeamDetailMembers(const DemoBuilding& b);
// Shell roof slabs and the foundation designs of the combined chapters.
void AddShellSlabs(const DemoBuilding& b);
void WriteFoundationDesigns(const DemoBuilding& b, const std::string& basePath);
// The shell slabs of BuildingSpec::shellSheets and their ".DMX" designs.
void AddShellSheetSlabs(const DemoBuilding& b);
void WriteShellSheetDesigns(const DemoBuilding& b, const std::string& basePath);
void WriteBeamDetailResults(const DemoBuilding& b, const std::string& basePath);
// The beams of BuildingSpec::quantityMembers in the model and in ".BEA".
void AddQuantityMembers(const DemoBuilding& b);
void AddQuantityColumns(const DemoBuilding& b);
void WriteQuantityMemberResults(const DemoBuilding& b, const std::string& basePath);
// Puts the slab strip of BuildingSpec::slabStrips into the filled model
// (after every other member), and its records into the written ".BEA" and
// ".KMX" and its axis label into ".AKS".
void AddSlabStrips(const DemoBuilding& b);
// Slopes the slab of BuildingSpec::slopedSlab in the filled model.
void AddSlopedSlab(const DemoBuilding& b);
// Lowers the end of the beam of BuildingSpec::steppedBeams in the filled model.
void AddSteppedBeams(const DemoBuilding& b);
// Sets the end codes and haunches of BuildingSpec::beamEndMarks in the filled model.
void AddBeamEndMarks(const DemoBuilding& b);
void WriteSlabStripResults(const DemoBuilding& b, const std::string& basePath);
// The bar table ".BAR" of BuildingSpec::rebarOptions, and the mesh library
// and company lists it names in the program folder.
void WriteRebarOptionFiles(const std::string& basePath, const std::string& programFolder);
// The ".SO1" of BuildingSpec::matFoundation.
void WriteMatFoundationFile(const DemoBuilding& b, const std::string& basePath);
// The slab, wall and column kinds of BuildingSpec::slabVariety: the model's
// slabs, strips, walls, openings and materials; the catalogues of the joist
// and precast slabs in the program folder; their results and designs.
void AddSlabVariety(const DemoBuilding& b);
// The variety's ribbed slab takes the beam along its far Y edge as its
// direction beam (tools/demo/demo_slab_direction_beam.cpp); 0 when the
// building has no such slab.
void AddSlabDirectionBeam(const DemoBuilding& b);
int DirectionBeamFloor(const DemoBuilding& b);
// The named storey and the later-family system slab of
// BuildingSpec::transferVariety (tools/demo/demo_transfer_variety.cpp).
void AddTransferVariety(const DemoBuilding& b);
// The beam walls and load library of BuildingSpec::wallWeights.
void AddWallWeightBeams(const DemoBuilding& b);
void WriteWallWeightLoadTypes(const std::string& basePath);
void WriteSlabCatalogues(const std::string& programFolder);
// The prestressed panel slab (BuildingSpec::panelSlab) in the model, its
// supports in ".FLO" and its panel catalogue in the program folder.
void AddPanelSlab(const DemoBuilding& b);
void WritePanelSlabFiles(const DemoBuilding& b, const std::string& basePath, const std::string& programFolder);
// Two more panel slabs beside it (BuildingSpec::precastPanels): one of its
// group and one of the too thin PT-10 panel, with their ".FLO" supports.
void AddPrecastPanelGroups(const DemoBuilding& b);
void WritePrecastPanelGroupFiles(const DemoBuilding& b, const std::string& basePath);
void WriteSlabVarietyResults(const DemoBuilding& b, const std::string& basePath);
// The ".FLO" moments, loads share and deflection and the ".DMX" design of
// one slab (floor index k) as its entry's kind gives them: one-way or
// two-way, solid or ribbed.
void WriteSlabKindResults(const DemoBuilding& b, int k, model::SlabResultRecord& r, model::SlabDesignRecord& d);
// The slab kinds of BuildingSpec::slabSheetVariants on the top storey: the
// model's slabs and opening; the group codes, the strip edge and the
// strip's share in ".FLO" and ".BMC".
void AddSlabSheetVariants(const DemoBuilding& b);
void WriteSlabSheetVariantResults(const DemoBuilding& b, const std::string& basePath);
// The bar libraries of BuildingSpec::rebarLibraries: "HASIR.LIB" and
// "ZUR.LIB" in the program folder, the project's ".BAR" offering every mesh.
void WriteRebarLibraries(const std::string& programFolder, const std::string& optionsFile, const std::string& basePath);
// The beam design values of a "--beam-values" list into the building description: items
// separated by commas, "zone=A0", "working-stress", "dead=factor",
// "thermal=degrees"; false for an item it does not know.
bool ParseBeamValues(const std::string& list, BuildingSpec& spec);
// The slab beams of BuildingSpec::slabBeams: their strip axis and entries in
// the filled model, and their ".BEA" and ".KMX" records after the beams'.
void AddSlabBeams(const DemoBuilding& b);
void WriteSlabBeamResults(const DemoBuilding& b, const std::string& basePath);
// The infill walls of BuildingSpec::infillWalls in the filled model.
void AddInfillWalls(const DemoBuilding& b);
// The window piers of BuildingSpec::windowPiers, and the option that counts them.
void AddWindowPiers(const DemoBuilding& b);
void WriteWindowPierOptions(const std::string& optionsPath);
// BuildingSpec::infillWallAnalysis: the project switch of the wall effect,
// the masonry table, a second window and the garden wall's record number in
// the filled model; then the wall member records, the wall-direction file and
// the wall-effect cases in the written result files.
void AddInfillWallAnalysis(const DemoBuilding& b);
void WriteInfillWallAnalysisFiles(const DemoBuilding& b, const std::string& basePath);
void AddGroundOutline(const DemoBuilding& b);
void AddFoundationQuantityMembers(const DemoBuilding& b);
void AddOneBayFoundationLevels(const DemoBuilding& b);
void WriteOneBayResults(const DemoBuilding& b, const std::string& base);
void WriteFoundationQuantityResults(const DemoBuilding& b, const std::string& base);
// The upper-storey wall of BuildingSpec::storeyWall in the filled model,
// with its values: storey, line load (hundredths of t/m), thickness (cm),
// height (cm) and face offset (mm).
inline constexpr int StoreyWallStorey = 2;
inline constexpr int StoreyWallLineLoad = 125;
inline constexpr int StoreyWallThickness = 15;
inline constexpr int StoreyWallHeight = 260;
inline constexpr int StoreyWallOffset = 40;
// The end releases of BuildingSpec::frameDiagrams on the top storey's front
// X line: a hinge at the start of its first span, hinges at both ends of its last.
inline constexpr int FrameStartHinge = 1;
inline constexpr int FrameBothHinges = 5;
// The foot offset along Y (mm) of the node at the far end of the frame
// drawing's left Y line (axes 1001 and the last Y line), which leans the
// ground-storey column of that node.
inline constexpr int FrameFootOffsetY = 300;
void AddFrameFootOffset();
void AddStoreyWall(const DemoBuilding& b);
// BuildingSpec::planDetails: end codes of the first storey's first two front
// X beams, and the stiffness-reduced flag of its first Y beam and first column.
inline constexpr int PlanDetailCrackedEnd = -2;
inline constexpr int PlanDetailPartialEnd = -1001;
inline constexpr int PlanDetailPinnedEnd = -1000;
void AddPlanDetailMembers(const DemoBuilding& b);

// The steel columns of BuildingSpec::steelColumns in the filled model.
void AddSteelColumns(const DemoBuilding& b);
// The steel parts of BuildingSpec::steelParts (tools/demo/demo_steel_parts.cpp).
void AddSteelParts(const DemoBuilding& b);
// A braced panel of the given kind (1 chevron, else X bracing) and profile
// row across x0..x1 on the X line y, from level z0 to z1, with the demo's
// bolts, trims and gusset plates (tools/demo/demo_steel_parts.cpp).
void AddBracedPanel(int kind, int profile, float x0, float x1, float y, float z0, float z1, int storey,
                    float eccentricity);
// The members' own behaviour factors of BuildingSpec::memberFactors, and the
// option that lets members have them.
void AddMemberFactors(const DemoBuilding& b);
void WriteMemberFactorOptions(const std::string& optionsPath);
// The column on a beam of BuildingSpec::columnOnBeam: its beam's record and
// the moment factor of the options; the beam row it stands on.
void WriteColumnOnBeam(const DemoBuilding& b, const std::string& basePath);
int ColumnOnBeamRow(const DemoBuilding& b);
// The wall panel column of BuildingSpec::wallOnBeam: its ".COL" record
// number, 0 when the building has none above the first storey.
long WriteWallOnBeam(const std::string& basePath);
// The column of BuildingSpec::unsupportedColumn: its ".COL" record number,
// 0 when the building has a single storey.
long WriteUnsupportedColumn(const DemoBuilding& b, const std::string& basePath);
// The members of BuildingSpec::steppedSite: the ".COL" record of the column
// and the ".SWL" record of the panel standing on the ground (0 for a
// building without either).
struct SteppedSiteMembers {
    long Column = 0, Panel = 0;
};
SteppedSiteMembers WriteSteppedSite(const DemoBuilding& b, const std::string& basePath);
SteppedSiteMembers SteppedSiteMembersOf(const DemoBuilding& b);
// The support moments of BuildingSpec::supportMoments (the beam row and
// the slab row they are written to) and the hogging line of
// BuildingSpec::hoggingLine (its first span; the second follows it).
void WriteSupportMoments(const DemoBuilding& b, const std::string& basePath);
int SupportMomentBeamRow(const DemoBuilding& b);
int SupportMomentSlabRow(const DemoBuilding& b);
void WriteHoggingLine(const DemoBuilding& b, const std::string& basePath);
int HoggingLineRow(const DemoBuilding& b);
// The wall panels' end-zone columns of BuildingSpec::panelEndColumns: the
// ".SWL" record of the panel written into each end column's ".COL" record.
void WritePanelEndColumns(const DemoBuilding& b, const std::string& basePath);
// The assessment of BuildingSpec::assessed: linear moment capacities (method
// 1) for collapse prevention (level 3), stored as 100 x method + level in
// ".SMX" record 1.
inline constexpr int AssessedMethod = 1;
inline constexpr int AssessedLevel = 3;
void WriteAssessmentValue(const std::string& basePath);
// BuildingSpec::wallEffectDesign: the design flags word 1 in ".SMX" record 1.
void WriteWallEffectDesignFlag(const std::string& basePath);
// BuildingSpec::webRatioRelief: bit value 2 added to the design flags word
// of ".SMX" record 1.
void WriteWebRatioReliefFlag(const std::string& basePath);
// BuildingSpec::beamShearChapters: the coupling flags and depth in the model,
// then the carried beams' ends and the coupling beams' designs in the results.
void AddBeamShearChapterMembers(const DemoBuilding& b);
void WriteBeamShearChapterResults(const DemoBuilding& b, const std::string& basePath);
// The capacity run data of BuildingSpec::capacityRun: the assessment values
// in the model (data level factor CapacityDataLevel, the joint check bit),
// then the members' lengths and the second record set in the result files.
inline constexpr float CapacityDataLevel = 0.9f;
inline constexpr float CapacityRunSetFactor = 1.25f;
// The existing building's packed assessment factors (hundredths, three digits
// each): live-load share 0.30 (as the seismic weight's), beam moment
// reduction 1.00 and 0.70 on the capacities of its columns, whose bars are
// lapped too short.
inline constexpr int32_t ExistingAssessmentFactors = 30100070;
inline constexpr float ExistingLapLengthFactor = 0.7f;
void SetCapacityAssessmentValues();
void WriteCapacityRunResults(const DemoBuilding& b, const std::string& basePath);
// The second record set of the vertical members alone: ".COL" doubled and
// ".SW2" from ".SWL", cases 9 to 12 raised by CapacityRunSetFactor.
void WriteSecondVerticalRecords(const std::string& basePath);
// The project text's option flag variants of the BuildingSpec (stirrupHooks90,
// crackedSections, surveyOnly, jointCheck, openHooks, feaOption,
// jacketShearTransfer), set in the model before
// the project text is written; the jacket's member after the capacity run's
// second record set is written.
void SetStirrupHooks90();
void SetCrackedSectionAnalysis();
void ClearExistingBuildingOption();
void SetJointShearCheck();
void SetOpenStirrupHooks();
void SetFeaAnalysisOption();
void SetJacketShearTransfer();
void WriteJacketShearTransfer(const DemoBuilding& b, const std::string& basePath);
// BuildingSpec::columnVariety: the column the polygonal jacket surrounds (0 without the jacket).
int ColumnVarietyJacketedColumn(const DemoBuilding& b);
// BuildingSpec::capacityDamage: the member forces that reach every damage zone.
void WriteCapacityDamage(const DemoBuilding& b, const std::string& basePath);
// BuildingSpec::capacityDamage: two top-storey beams pinned, one at its first end, one at its second.
void PinCapacityDamageBeamEnds(const DemoBuilding& b);
// BuildingSpec::capacityLevel: the top storey's X beams raised for the level (1 for 2, 3 for 3).
int CapacityLevelRaisedBeams(int level);
void WriteCapacityLevels(const DemoBuilding& b, const std::string& basePath, int level);
// The outside performance analysis's result file of a ground-motion level
// (variant "" whole, "failed", "old-version", "damaged"), and the three levels.
std::string PerformResultFileBytes(const DemoBuilding& b, int level, const std::string& variant);
void WritePerformResults(const DemoBuilding& b, const std::string& basePath);
// BuildingSpec::performLevels: the project marked and the four level files.
void MarkOutsidePerformanceRun(const DemoBuilding& b);
void WritePerformLevels(const DemoBuilding& b, const std::string& basePath);
void WriteDamageLimitShears(const DemoBuilding& b, const std::string& basePath);
void WriteStrainJointRotations(const DemoBuilding& b, const std::string& basePath);
void WriteStrainAxialOverload(const DemoBuilding& b, const std::string& basePath);
void MarkSteelMember(const DemoBuilding& b);
void WriteSteelMemberMark(const DemoBuilding& b, const std::string& basePath);
// BuildingSpec::riskyBuilding: the assessment bits, walls and openings in the
// filled model, and the report summary file.
void AddRiskyBuilding(const DemoBuilding& b);
void WriteRiskyBuildingFiles(const DemoBuilding& b, const std::string& basePath);
void AddRiskCheckMembers(const DemoBuilding& b);
// BuildingSpec::riskBranches, ekoBranches (tools/demo/demo_risk_branches.cpp);
// the jacketed column of riskBranches (0 none).
int JacketedRiskColumn(const DemoBuilding& b);
void WriteRiskBranchFiles(const DemoBuilding& b, const std::string& basePath);
// BuildingSpec::panelEndJackets (tools/demo/demo_panel_end_jackets.cpp):
// the panel whose two end columns are jacketed, its end columns and their
// jackets (all 0 when the building has no such panel).
struct PanelEndJackets {
    int panel = 0, firstEnd = 0, firstJacket = 0, secondEnd = 0, secondJacket = 0;
};
PanelEndJackets PanelEndJacketsOf(const DemoBuilding& b);
void WritePanelEndJacketFiles(const DemoBuilding& b, const std::string& basePath);
void AddEkoBranches(const DemoBuilding& b);
void WriteEkoBranchFiles(const DemoBuilding& b, const std::string& basePath);
void WriteRiskCheckFiles(const DemoBuilding& b, const std::string& basePath);
// BuildingSpec::cantileverSlab: the balcony slab, its axis and its ".FLO" record.
void AddCantileverSlab(const DemoBuilding& b);
void WriteCantileverSlabFiles(const DemoBuilding& b, const std::string& basePath);
// BuildingSpec::planSlabFigures: the void-former slabs, the ribbed balcony, the corner stair and the former catalogues.
void AddPlanSlabFigures(const DemoBuilding& b);
void WritePlanSlabCatalogues(const std::string& programFolder);
// BuildingSpec::reversedStair: the reversed corner stair of the first storey.
void AddReversedStair(const DemoBuilding& b);
// The plastic-hinge results of BuildingSpec::memberHinges: assessment method
// 3 and the rotation of direction d (1..4) of the member ends (rad).
inline constexpr int MemberHingeMethod = 3;
inline constexpr double MemberHingeRotation(int d) { return d == 1 ? 0.0 : d == 2 ? 0.002 : d == 3 ? 0.01 : 0.04; }
void WriteMemberHinges(const DemoBuilding& b, const std::string& basePath);
// BuildingSpec::hingeShearDemand: the second-set seismic shears (t) of the
// first ground-storey column in X and in Y for direction k (1..4).
inline constexpr double HingeShearDemandX(int k) { return k == 1 ? 1.1 : k == 2 ? 0.6 : 0.0; }
inline constexpr double HingeShearDemandY(int k) { return k == 3 ? 2.5 : k == 4 ? -2.0 : 0.0; }
void WriteHingeShearDemand(const DemoBuilding& b, const std::string& basePath);
// BuildingSpec::zurWraps: ZUR wraps on a circular and a polygon column and a wall panel.
void WriteZurWraps(const DemoBuilding& b, const std::string& basePath);
void MarkPlasticRotationMembers(const DemoBuilding& b);
// BuildingSpec::nonlinearMembers: the jacket's material set, an S420 beam and panel, and (2) no column wraps.
void AddNonlinearMembers(const DemoBuilding& b);
// BuildingSpec::groundMotionLevel: the project's level and the four levels' spectra.
void ApplyGroundMotionLevel(const BuildingSpec& spec);
// The same members' records: hinge-length flags, a panel's product without layers, (2) no column wraps.
void WriteNonlinearMembers(const DemoBuilding& b, const std::string& basePath);
void WritePlasticRotationMembers(const DemoBuilding& b, const std::string& basePath);
// BuildingSpec::hingePerformance: no assessment stored in ".SMX" record 1.
void WriteHingePerformance(const DemoBuilding& b, const std::string& basePath);
// BuildingSpec::linearHingeDamage: the grown earthquake displacements of ".DIS".
void WriteLinearHingeDamage(const DemoBuilding& b, const std::string& basePath);
// BuildingSpec::linearHingeBranches: a steel-class-7 beam and column, an end column's hinge flag, an overloaded column.
void AddLinearHingeBranches(const DemoBuilding& b);
void WriteLinearHingeBranches(const DemoBuilding& b, const std::string& basePath);
// BuildingSpec::steelPanelEnd: a structural-steel material set (class value
// SteelPanelEndStrength, steel class 7) on the first wall panel's end columns.
inline constexpr float SteelPanelEndStrength = 2400;
void AddSteelPanelEnd(const DemoBuilding& b);
// BuildingSpec::newWallPanel: the first wall panel's beam in material set 0
// between its existing end columns.
void AddNewWallPanel(const DemoBuilding& b);
// The hinge steps of BuildingSpec::hingeSteps in ".BEA" and ".COL".
void WriteHingeSteps(const DemoBuilding& b, const std::string& basePath);
// The hinge results of BuildingSpec::hingeResults in ".BEA" and ".COL".
void WriteHingeResults(const DemoBuilding& b, const std::string& basePath);
// The stage files of BuildingSpec::constructionStages.
void WriteConstructionStages(const DemoBuilding& b, const std::string& basePath);

// The torsions and stirrups of BuildingSpec::beamTorsion: the wide beam in
// the filled model, the records in the written ".BEA" and ".KMX".
void AddBeamTorsionMembers(const DemoBuilding& b);
void WriteBeamTorsionResults(const DemoBuilding& b, const std::string& basePath);
// The end shears and stirrups of BuildingSpec::shearTorsionRows in ".BEA" and ".KMX".
void WriteShearTorsionRows(const DemoBuilding& b, const std::string& basePath);
// The member loads and the cantilever of BuildingSpec::beamDeflectionRows in ".LOA", ".BEA" and ".KMX".
void WriteBeamDeflectionRows(const DemoBuilding& b, const std::string& basePath);
// The free beam ends and the surveyed column bars of BuildingSpec::capacityBranches in ".BEA" and ".MED".
void WriteCapacityBranches(const DemoBuilding& b, const std::string& basePath);

// The folder of our program-folder data files: `ZOV_DATA_DIR` of the build when
// it exists, else the folder of the running program.
std::string DefaultDataSource();

// Writes the program folder: the data files copied from `dataSource`,
// "ROMANS.FON" built from the system's Hershey font (when installed) and
// "WORKING.DIR" naming `dataFolder`.
DemoResult WriteProgramFolder(const std::string& programFolder, const std::string& dataFolder,
                              const std::string& dataSource);

// Writes the data folder: "WORKING" naming the project, and the project
// `projectName` (".ZO4", ".AKS", ".OPS" copied from `optionsFile` when it
// exists, the result files and the earthquake files).
DemoResult WriteDemoProject(const std::string& dataFolder, const BuildingSpec& spec,
                            const std::string& projectName = "DEMO.ZO4", const std::string& optionsFile = "");

}  // namespace demo
