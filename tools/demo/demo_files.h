#pragma once
// Writers of the demo project's files. Each takes the analysed building and
// the project base path (data folder + "/" + project name without extension).

#include <string>

#include "tools/demo/demo_building.h"

namespace model {
struct VerticalMemberRecord;
}

namespace demo {

// The result file set: every file at its record length, with the cross-references
// between the records (beam ends and columns, slab edges and neighbours,
// footing columns, load owners) and the member forces of the analysis.
void WriteResultFiles(const DemoBuilding& b, const std::string& basePath);

// The earthquake files ".EAR", ".DIS", ".MASS", ".CQC" and ".TP1".
void WriteSeismicFiles(const DemoBuilding& b, const std::string& basePath);

// The joints' own values of load case `loadCase` in its ".DIS" block (the
// second and first rotation and the vertical displacement of each joint).
void WriteJointValues(const DemoBuilding& b, int loadCase, float* block);
// The buckling file ".PDE": a record per column, then one per storey row.
void WriteBucklingFile(const DemoBuilding& b, const std::string& basePath);
// The vertical mode file ".VMod": mode count, then period and vertical mass
// participation of each mode (64-bit reals).
void WriteVerticalModeFile(const DemoBuilding& b, const std::string& basePath);
// The storey stiffness matrix ".SSM": two lines, then one line per degree of
// freedom (X of the storeys, then Y, then the rotations).
void WriteStoreyStiffnessFile(const DemoBuilding& b, const std::string& basePath);
// The columns' live-load reduction (BuildingSpec::liveLoadReduction), in the
// written options and ".COL".
void WriteLiveLoadReduction(const DemoBuilding& b, const std::string& basePath);
// The block list of the analysis ".BLK" (two blocks).
void WriteBlockList(const DemoBuilding& b, const std::string& basePath);

// The structural-system checks' data (BuildingSpec::structuralWalls): wide
// wall columns in the model, then the wall flags, plan positions, edge axes
// and in-plane moments of the wall records.
void AddWallColumns(const DemoBuilding& b);
void WriteStructuralWallData(const DemoBuilding& b, const std::string& basePath);

// The axis label file ".AKS" and the project's options file ".OPS" (a copy of
// the program folder's default options).
void WriteAxisLabels(const DemoBuilding& b, const std::string& basePath);

// The data of the printed member chapters: soil, water and outside column
// loads put into the project model (before its text is written), and the
// slab and beam results and designs added to the written result files.
void AddMemberChapterLoads(const DemoBuilding& b);
void WriteMemberChapterResults(const DemoBuilding& b, const std::string& basePath);
// The column designs' combination codes and check words in ".SMX" and the
// columns' bar lines in ".PMX".
void WriteColumnDesigns(const DemoBuilding& b, const std::string& basePath);
void WriteColumnTies(const DemoBuilding& b, const std::string& basePath);
void WriteStrainTieCodes(const DemoBuilding& b, const std::string& basePath);
void WriteColumnShearChecks(const DemoBuilding& b, const std::string& basePath);
void WriteStrongColumnChecks(const DemoBuilding& b, const std::string& basePath);
void WriteQuantityColumnBars(const DemoBuilding& b, const std::string& basePath);
// The polygon wall's welded-mesh web (tools/demo/demo_polygon_mesh_web.cpp).
void WritePolygonMeshWeb(const DemoBuilding& b, const std::string& basePath);
// The beam check data: the coupling beam's flag in the project model
// (before its text is written), the pattern positions, stirrup demands,
// diagonal bars and ductility selection in the written result files.
void AddBeamCheckMembers(const DemoBuilding& b);
void WriteBeamCheckResults(const DemoBuilding& b, const std::string& basePath);
// The beams of the beam shear check: the tie beam's flag in the project
// model, the end kinds, supports, stirrups and shears in the result files.
void AddBeamShearMembers(const DemoBuilding& b);
void WriteBeamShearResults(const DemoBuilding& b, const std::string& basePath);
void AddWallShearMembers(const DemoBuilding& b);
void WriteWallShearResults(const DemoBuilding& b, const std::string& basePath);
void AddFootingPunchingBlocks(const DemoBuilding& b);
void WriteFootingPunchingBlocks(const DemoBuilding& b, const std::string& basePath);
// The column (index) that carries the outside column loads.
int OutsideLoadColumn(const DemoBuilding& b);

// A masonry building (BuildingSpec::masonry): the wall panels of masonry
// in the project model, and the building's masonry class in ".SWX".
void AddMasonryWalls(const DemoBuilding& b);
// BuildingSpec::timberSlab; returns the slab's index, 0 when it has none.
int AddTimberSlab(const DemoBuilding& b);
void WriteMasonryClass(const DemoBuilding& b, const std::string& basePath);

// A masonry wall and a timber material beside the project's concrete (not
// for an existing building), put into the project model before its text is written.
void AddReportMaterials(const DemoBuilding& b);
// The building commentary ".YORUM" the viewer writes from its report.
void WriteBuildingCommentary(const DemoBuilding& b, const std::string& basePath);
// The project's load library ".USE" with slab and wall load types.
void WriteProjectLoadTypes(const std::string& basePath);

// Little helpers shared by the writers.
// The quantity take-off report ".KSF".
void WriteQuantityReport(const DemoBuilding& b, const std::string& basePath);

// The foundation design inputs: the analysis moments of ".TMX" from the
// foundation records of ".THE", and the size of the raft strip in ".RHE".
void WriteFoundationDesignInputs(const DemoBuilding& b, const std::string& basePath);
void WriteBytes(const std::string& path, const std::string& bytes);
// The columns' capacity curves ".CAP" (tools/demo/demo_capacity_curves.cpp).
void WriteColumnCapacityCurves(const DemoBuilding& b, const std::string& basePath);
std::string ReadBytes(const std::string& path);

// Column reports: ".1MC" and the storeys' governing drift cases; two
// isolated columns and hinged ends in the project model (isolator variant).
void WriteColumnReportFiles(const DemoBuilding& b, const std::string& basePath);
void AddColumnIsolators(const DemoBuilding& b);

// The geotechnical report's data (BuildingSpec::geotechnical): section
// kinds of the column positions, the footing beam, the mat's floor load,
// the wall and pile materials and two piles in the project model; the raft
// program's ".SO1", ".RAD" and "_GEO.GPR" and the pile results ".PILE".
void AddGeotechnicalData(const DemoBuilding& b);
// The continuous footing's sizes (BuildingSpec::footingCantilevers) in the
// model, and its cantilever spans in the written ".THE" and ".TMX".
void AddFootingCantileverSizes(const DemoBuilding& b);
// Single footings at an edge and in a corner (BuildingSpec::footingPunching).
void AddFootingPunchingPlacements(const DemoBuilding& b);
// The last single footing turned in plan (BuildingSpec::turnedFooting).
void AddTurnedFooting(const DemoBuilding& b);
void AddFoundationLayoutPlacements(const DemoBuilding& b);
void WriteFootingCantilevers(const DemoBuilding& b, const std::string& basePath);
void WriteGeotechnicalFiles(const DemoBuilding& b, const std::string& basePath);

// The closed projection (BuildingSpec::closedProjections): its axis and
// three beams in the project model, their ".BEA" records and the axis label.
void AddClosedProjection(const DemoBuilding& b);
void WriteClosedProjectionFiles(const DemoBuilding& b, const std::string& basePath);

// The retaining wall on a turned axis (BuildingSpec::turnedWall): its axis
// and plan member in the project model, its ".SWL", ".SWX" and ".BEA"
// records and the axis label.
void AddTurnedWall(const DemoBuilding& b);
void WriteTurnedWallFiles(const DemoBuilding& b, const std::string& basePath);
// The slab on the ground (BuildingSpec::groundSlab): its floor entry and
// an empty ".FLO" record.
void AddGroundSlab(const DemoBuilding& b);
void WriteGroundSlabFiles(const DemoBuilding& b, const std::string& basePath);

// The British Code of BuildingSpec::britishCode: option 22.2 of the
// project's options file.
void WriteBritishCodeOptions(const BuildingSpec& spec, const std::string& optionsPath);
// The column and wall rules of BuildingSpec::columnRules in the project's
// options, and the columns' bars face by face (tools/demo/demo_column_rules.cpp).
void WriteColumnRuleOptions(const BuildingSpec& spec, const std::string& optionsPath);
// The beam design values of the building description: the project model's (before its text
// is written) and its own code table (from the program folder's "ZOV4.COD").
void ApplyBeamValueModel(const BuildingSpec& spec);
void WriteBeamValueCodeTable(const BuildingSpec& spec, const std::string& programFolder, const std::string& basePath);
void WriteColumnRuleBars(const BuildingSpec& spec, const std::string& basePath);
// The option values of BuildingSpec::optionValues in the project's options
// (tools/demo/demo_option_values.cpp).
void WriteSpecOptionValues(const BuildingSpec& spec, const std::string& optionsPath);
// The header values of BuildingSpec::headerValues in the project model before
// the project text is written (tools/demo/demo_header_values.cpp); false and
// nothing changed when an item names no header value.
bool ApplySpecHeaderValues(const BuildingSpec& spec);
// The floor classes of the building description in the project model before
// the project text is written (tools/demo/demo_slab_foundation_options.cpp).
void SetFloorClasses(const BuildingSpec& spec);
// The landing beam of BuildingSpec::matchingBeams in the project model, its
// ".BEA" and ".KMX" records after the written files (after the closed projection's).
void AddMatchingBeam(const DemoBuilding& b);
void WriteMatchingBeamFiles(const DemoBuilding& b, const std::string& basePath);
// The three-span beam of BuildingSpec::beamChain in the project model (its
// two axes and three beam rows), its ".BEA" and ".KMX" records and the axes'
// labels after the written files (after the landing beam's).
void AddBeamChain(const DemoBuilding& b);
void WriteBeamChainFiles(const DemoBuilding& b, const std::string& basePath);
// The top storey's first X beam turned onto an axis of its own of
// BuildingSpec::skewedBeamSlope (tools/demo/demo_skewed_beam.cpp), and that
// axis's label after the written files.
void AddSkewedBeam(const DemoBuilding& b);
void WriteSkewedBeamFiles(const DemoBuilding& b, const std::string& basePath);
// The misnamed cantilever of BuildingSpec::beamNameFault in the project
// model, its ".BEA" record and axis label (after the landing beam's).
void AddBeamNameFault(const DemoBuilding& b);
void WriteBeamNameFaultFiles(const DemoBuilding& b, const std::string& basePath);
// The design demands and the soil stress of BuildingSpec::failingMembers.
void WriteFailingMemberFiles(const DemoBuilding& b, const std::string& basePath);
// The failed column checks of BuildingSpec::columnChecks.
void WriteColumnCheckFiles(const DemoBuilding& b, const std::string& basePath);

// The foundations' required areas and bars in ".TMX" (BuildingSpec::foundationBars).
void WriteFoundationRebar(const DemoBuilding& b, const std::string& basePath);

// The foundation analysis and design chapters' data (BuildingSpec::
// foundationChapters): the footing types in the project model, the records
// of ".THE" and ".TMX" after the bars.
void AddFoundationChapterData(const DemoBuilding& b);
void WriteFoundationChapterResults(const DemoBuilding& b, const std::string& basePath);
void WriteFootingEndMarks(const DemoBuilding& b, const std::string& basePath);
void AddFoundationCheckData(const DemoBuilding& b);
void WriteFoundationCheckResults(const DemoBuilding& b, const std::string& basePath);
// Two more mats beside the raft (BuildingSpec::matSheets).
void AddMatSheetData(const DemoBuilding& b);
void WriteMatSheetResults(const DemoBuilding& b, const std::string& basePath);
void AddSoilStressPlanData(const DemoBuilding& b);
void WriteSoilStressPlanResults(const DemoBuilding& b, const std::string& basePath);

// Ribbed, edge-coded and transfer-bar slabs (BuildingSpec::slabEditVariety):
// the slab table before the project text is written, the ".FLO" and ".DMX"
// fields after the slab results.
void AddSlabEditVariety(const DemoBuilding& b);
void WriteSlabEditVariety(const DemoBuilding& b, const std::string& basePath);

// The leaning columns of BuildingSpec::inclinedColumns: the nodes' top
// offsets before the project text is written.
void AddInclinedColumns(const DemoBuilding& b);

// The first-stage seismic analysis of BuildingSpec::firstStage: the wall
// system in the project model, load cases 16 and 17 of ".COL" and ".SWL".
void AddFirstStageSystem(const DemoBuilding& b);
void WriteFirstStageResults(const DemoBuilding& b, const std::string& basePath);
void WriteFrameDiagramResults(const DemoBuilding& b, const std::string& basePath);
// The member capacity files of BuildingSpec::frameCapacities (tools/demo/demo_frame_capacities.cpp).
void WriteFrameCapacities(const std::string& basePath);

// The column sections of BuildingSpec::columnVariety: sizes, nodes and the
// jacket's outline before the project text is written, ".COL", ".SMX" and
// ".PMX" after the column designs.
void AddColumnVariety(const DemoBuilding& b);
void WriteColumnVarietyResults(const DemoBuilding& b, const std::string& basePath);
// The arched column of BuildingSpec::curvedColumn: its size and plan
// position before the project text is written, its ".SMX" bars after.
void AddCurvedColumn(const DemoBuilding& b);
void WriteCurvedColumnResults(const DemoBuilding& b, const std::string& basePath);
// The beams' section weights of BuildingSpec::beamDeadLoads, in the beam
// table before the project text is written.
void AddBeamDeadLoads(const DemoBuilding& b);

// The slab strips of BuildingSpec::flatSlabStrips: the "/Slabs Data/" entries
// before the project text is written, their ".BEA" and ".KMX" records after
// every other writer of those files.
void AddFlatSlabStrips(const DemoBuilding& b);
void WriteFlatSlabStripResults(const DemoBuilding& b, const std::string& basePath);
// The flat-slab storey of BuildingSpec::flatSlabPunching: the slab beams,
// slabs and column heads before the project text is written, the raised
// strip shears in ".BEA" after the result files.
void AddFlatSlabPunching(const DemoBuilding& b);
void WriteFlatSlabPunchingResults(const DemoBuilding& b, const std::string& basePath);
// The elongated column of BuildingSpec::punchingLongColumn: its column-table
// row, its size, and its ".COL" direction code.
int LongPunchingColumn(const DemoBuilding& b);
void AddPunchingLongColumn(const DemoBuilding& b);
void WritePunchingLongColumnResults(const DemoBuilding& b, const std::string& basePath);
// The eccentric slab supports of BuildingSpec::punchingSlabEdges, in ".FLO".
void WritePunchingSlabEdges(const DemoBuilding& b, const std::string& basePath);
// The mesh web and the odd end-zone count of BuildingSpec::panelBarVariants, in ".SWX".
void WritePanelBarVariants(const DemoBuilding& b, const std::string& basePath);
// The slab without a thickness and the searching column of
// BuildingSpec::punchingZeroSlab: the column's table row, the slab before
// the project text is written, the column's ".COL" byte after the results.
int ZeroSlabPunchingColumn(const DemoBuilding& b);
void AddPunchingZeroSlab(const DemoBuilding& b);
void WritePunchingZeroSlabResults(const DemoBuilding& b, const std::string& basePath);
void AddColumnPunchingBlocks(const DemoBuilding& b);
void WriteColumnPunchingBlocks(const DemoBuilding& b, const std::string& basePath);
// Panel design forces, a window and a retrofit panel (tools/demo/demo_panel_walls.cpp).
void AddPanelWalls(const DemoBuilding& b);
// The further loads of the basement-wall panels of BuildingSpec::basementWalls.
void AddBasementWallLoads(const DemoBuilding& b);
void AddShotcreteWalls(const DemoBuilding& b);
void AddPanelMaterials(const DemoBuilding& b);
// The panel design chapter's timber wall and insufficient stresses
// (tools/demo/demo_panel_design_branches.cpp).
void AddPanelDesignBranches(const DemoBuilding& b);
// Two top-storey front beams of unreinforced steel classes (tools/demo/demo_unreinforced_beams.cpp).
void AddUnreinforcedBeams(const DemoBuilding& b);
// A wall with openings and a cantilever rib share on a first-storey beam
// (tools/demo/demo_beam_load_picture_branches.cpp).
void AddBeamLoadPictureBranches(const DemoBuilding& b);
// The first panel's start column turned in plan (tools/demo/demo_turned_panel_column.cpp).
void AddTurnedPanelColumn(const DemoBuilding& b);
void WriteTurnedPanelColumn(const DemoBuilding& b, const std::string& basePath);
void WriteBeamLoadPictureBranches(const DemoBuilding& b, const std::string& basePath);
void WritePanelDesignBranches(const DemoBuilding& b, const std::string& basePath);
void AddRetrofitColumns(const DemoBuilding& b);
void WriteRetrofitColumnResults(const DemoBuilding& b, const std::string& base);
void WriteRetrofitCapacityBranches(const DemoBuilding& b, const std::string& base);
void WriteMemberPerformanceResults(const DemoBuilding& b, const std::string& base);
void WritePanelWallResults(const DemoBuilding& b, const std::string& basePath);
// A wall-panel record's plan position: the middle of its beam's axis.
void SetPanelPlanPosition(const DemoBuilding& b, int panel, model::VerticalMemberRecord& r);
// Whether the wall of panel `t` goes on up to the top storey: the analysis'
// mark of a panel reaching the wall height limit (tools/demo/demo_wall_height.cpp).
bool WallRisesToTheRoof(const DemoBuilding& b, int t);
// The surveyed wall bars of BuildingSpec::linearSchedules (tools/demo/demo_linear_schedules.cpp).
void WriteExistingWallBars(const DemoBuilding& b, const std::string& basePath, int verdict);
// The member capacity files of BuildingSpec::capacityCodes (tools/demo/demo_linear_branches.cpp).
void WriteCapacityFileCodes(const std::string& basePath);
// BuildingSpec::linearCompanion (tools/demo/demo_linear_companion.cpp): the
// companion's material in the model, then the pair's links in ".COL".
void AddLinearCompanion(const DemoBuilding& b);
void WriteLinearCompanionLinks(const DemoBuilding& b, const std::string& basePath);
// Its pinned beam end: the right end of the first storey-1 beam line along X.
void PinLinearScheduleBeamEnd(const DemoBuilding& b);
// BuildingSpec::linearBrittle (tools/demo/demo_linear_brittle.cpp): the beam
// line's shared member number in the model, then the brittle wall's and the
// line's records.
void JoinLinearBrittleBeamLine(const DemoBuilding& b);
void WriteLinearBrittleMembers(const DemoBuilding& b, const std::string& basePath);
// BuildingSpec::linearCouplingBeam (tools/demo/demo_linear_coupling_beam.cpp):
// the coupling beam's record (0 when the demo has none), its depth in the
// model, then its supports' extents and its surveyed bars.
int LinearCouplingBeam(const DemoBuilding& b);
void AddLinearCouplingBeam(const DemoBuilding& b);
void WriteLinearCouplingBeam(const DemoBuilding& b, const std::string& basePath);
// BuildingSpec::linearSlenderWall (tools/demo/demo_slender_wall.cpp): the
// stack's own axis, panel ends and upper panel's window in the model, then
// its records.
void ShortenSlenderWallStack(const DemoBuilding& b);
void WriteSlenderWallFiles(const DemoBuilding& b, const std::string& basePath);
// BuildingSpec::linearSteelColumns (tools/demo/demo_linear_steel_columns.cpp):
// the class-7 material set and its column in the model, then the companion
// link in ".COL"; with the member capacity files, a wall-like column whose
// joint failed its check.
void AddLinearSteelColumns(const DemoBuilding& b);
void WriteLinearSteelCompanion(const DemoBuilding& b, const std::string& basePath);
void WriteLinearWallJointColumn(const DemoBuilding& b, const std::string& basePath);
// With it too (tools/demo/demo_linear_panel_end_column.cpp): the window in
// a wall panel beside a panel's end column in the model, then the column's
// ".COL" and ".MED" records (heavy bars, light ties).
void AddLinearPanelEndWindow(const DemoBuilding& b);
void WriteLinearPanelEndColumn(const DemoBuilding& b, const std::string& basePath);
// The printed chapters' project values of BuildingSpec::printValues
// (tools/demo/demo_print_values.cpp): the model's before its text is
// written, the options and the project's code table after.
void ApplyPrintValues(const DemoBuilding& b);
void WritePrintValueFiles(const std::string& basePath);

// The slab groups of BuildingSpec::slabGroups: the slabs' kinds and level
// in the model before the project text is written, their open edges in
// ".FLO" after the results.
void AddSlabGroups(const DemoBuilding& b);
void WriteSlabGroupResults(const DemoBuilding& b, const std::string& basePath);
// The deck of light-gauge profiles of BuildingSpec::lgpDeck, in the model
// before the project text is written.
void AddLgpDeck(const DemoBuilding& b);
// The other branches of the printed general building data of
// BuildingSpec::generalDataBranches: the model before the project text is
// written, then the project's options.
void AddGeneralDataBranches(const DemoBuilding& b);
void WriteGeneralDataBranchOptions(const std::string& optionsPath);

// The other branches of the printed slab and beam chapters
// (tools/demo/demo_member_branches.cpp).
void AddMemberChapterBranches(const DemoBuilding& b);
void WriteMemberChapterBranchResults(const DemoBuilding& b, const std::string& basePath);

// Further steps of the slab design, beam properties and beam analysis tables
// (BuildingSpec::memberTableSteps, tools/demo/demo_member_table_steps.cpp).
void AddMemberTableSteps(const DemoBuilding& b);
void WriteMemberTableStepResults(const DemoBuilding& b, const std::string& basePath);

}  // namespace demo
