/*
 * Writes a demo program folder and a demo project to disk. WriteProgramFolder copies the data
 * files and records where the project data lies; WriteDemoProject turns a BuildingSpec into the
 * project text, its options and its result records. The second works in two halves: the spec's
 * flags first choose the steps that fill and edit the global project model, then the model is
 * saved as text and further files are written beside it under one base path. Order matters in both
 * halves, because later steps read or overwrite what earlier ones left. The model, the profile
 * lists and the program folder are process-wide, so two projects must not be written in parallel.
 * Failures are reported through the message of DemoResult.
 */
#include "tools/demo/demo_project.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/rt/errors.h"
#include "platform/rt/paths.h"
#include "tools/demo/demo_capacity_tolerance.h"
#include "tools/demo/demo_fea_frame_lines.h"
#include "tools/demo/demo_fea_model.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_built_up_bracing.h"
#include "tools/demo/demo_turned_deck.h"
#include "tools/demo/demo_polygon_columns.h"
#include "tools/demo/demo_skewed_columns.h"
#include "tools/demo/demo_lap_zone_shear.h"
#include "tools/demo/demo_lap_zone_ties.h"
#include "tools/demo/demo_wall_end_pairs.h"
#include "tools/demo/demo_polygon_shapes.h"
#include "tools/demo/demo_transfer_faults.h"
#include "tools/demo/demo_frame_columns.h"
#include "tools/demo/demo_loaded_columns.h"
#include "tools/demo/demo_masonry_tie_beams.h"
#include "tools/demo/demo_column_loads.h"
#include "tools/demo/demo_masonry_walls.h"
#include "tools/demo/demo_panel_survey.h"
#include "tools/demo/demo_seismic_rows.h"
#include "tools/demo/demo_seismic_variants.h"
#include "tools/demo/demo_user_spectrum.h"
#include "tools/demo/demo_through_top_bars.h"
#include "tools/demo/stroke_font.h"
#include "model/project/project_text.h"
#include "model/libraries/profile_lists.h"
#include "model/project/working_folder.h"
#include "common/helpers/steel_profile_state.h"

using namespace model;

#ifndef ZOV_DATA_DIR
// The build can name the data folder by defining this macro itself; the guard lets that definition
// win over this one.
#define ZOV_DATA_DIR ""
#endif

namespace demo {

namespace fs = std::filesystem;

namespace {

// Sets the message and leaves ok at its default; the success paths set ok themselves. The result
// is a fresh object, so paths already worked out by the caller are not handed back with a failure.
DemoResult Fail(const std::string& message) {
    DemoResult r;
    r.message = message;
    return r;
}

// Creates missing parent folders too. A folder that is already there counts as success, so a demo
// can be written again into the same place.
bool MakeFolder(const std::string& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(fs::path(folder), ec);
    // The return value of create_directories is not used, since it is false for a folder that
    // already exists. The error code and the is_directory test decide instead; the latter also
    // catches a plain file standing under that name.
    if (ec || !fs::is_directory(fs::path(folder))) {
        error = "cannot create the folder " + folder;
        return false;
    }
    return true;
}

// Copies a file unless source and target are the same file.
void CopyFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // equivalent needs existing files to compare, hence the exists test first. The case arises
    // when the program folder is itself the data source: the file is then left alone instead of
    // being read and rewritten onto itself. If the comparison fails it yields false and the copy
    // goes ahead.
    if (fs::exists(to, ec) && fs::equivalent(from, to, ec)) return;
    WriteBytes(to.string(), ReadBytes(from.string()));
}

}  // namespace

// Prefers the folder compiled in through ZOV_DATA_DIR, provided it is named and exists on this
// machine; otherwise falls back to the folder of the executable. A binary moved to another machine
// therefore looks for the data files beside itself. WriteProjectTextWithShippedProfiles also reads
// its profile list from here.
std::string DefaultDataSource() {
    std::error_code ec;
    const std::string built = ZOV_DATA_DIR;
    if (!built.empty() && fs::is_directory(fs::path(built), ec)) return built;
    return rt::ExeFolder();
}

// Fills programFolder from dataSource and points it at dataFolder, which is not created here. The
// listed data files are required, while the sound and the stroke font are optional. On failure the
// files copied so far stay in place; a repeated call goes through the whole list again.
DemoResult WriteProgramFolder(const std::string& programFolder, const std::string& dataFolder,
                              const std::string& dataSource) {
    std::string error;
    if (!MakeFolder(programFolder, error)) return Fail(error);
    try {
        std::error_code ec;
        // The files a program folder must have: a single absent one ends the call with its path in
        // the message. A new required file needs no more than its name here, as the same name is
        // used in source and target.
        const char* files[] = {"ZOVCARD.OPS", "ZOV4.COD", "FIYAT.BIL", "ISOLATOR.DAT", "LOAD.USE", "ZOVprofil.lst",
                               "TDY97.SPC", "TDY75.SPC", "ZOV4.TXT", "ZOV4$.TXT", "RBTF103.RTF", "RBTF104.RTF",
                               "RBTF107.RTF", "RBTF108.RTF"};
        for (const char* name : files) {
            const fs::path from = fs::path(dataSource) / name;
            // With an error code passed, is_regular_file returns false instead of throwing, so a
            // file that cannot be examined is reported as missing too.
            if (!fs::is_regular_file(from, ec)) return Fail(std::string("data file missing: ") + from.string());
            CopyFile(from, fs::path(programFolder) / name);
        }
        // The program's own sounds (the camera's shutter of the finite-element window).
        const fs::path sound = fs::path(dataSource) / "LIB" / "CAMERA.WAV";
        // Optional, unlike the list above: a data source without the sound still gives a valid
        // folder, and LIB is not created in that case.
        if (fs::is_regular_file(sound, ec)) {
            fs::create_directories(fs::path(programFolder) / "LIB", ec);
            CopyFile(sound, fs::path(programFolder) / "LIB" / "CAMERA.WAV");
        }
        // The font is built from Hershey data found on the machine. If none is found, or
        // BuildStrokeFont cannot use it, ROMANS.FON is left out and the call still succeeds.
        const std::string hershey = FindHersheyRomanSimplex();
        std::vector<StrokeRecord> font;
        if (!hershey.empty() && BuildStrokeFont(hershey, font))
            WriteStrokeFontFile((fs::path(programFolder) / "ROMANS.FON").string(), font);
        // A relative path would change its meaning with the current directory of whoever reads
        // WORKING.DIR, so it is made absolute first. lexically_normal then removes dot parts by
        // text alone, without following links: run from /home/demo/bin, "../data/./a" becomes
        // /home/demo/data/a.
        const std::string absolute = fs::absolute(fs::path(dataFolder), ec).lexically_normal().string();
        // One quoted line with a carriage return and line feed, the same form as the WORKING file
        // that WriteDemoProject puts into the data folder.
        WriteBytes((fs::path(programFolder) / "WORKING.DIR").string(), "\"" + absolute + "\"\r\n");
    } catch (const std::exception& e) {
        // Turns file errors raised by the copying and writing above into a failed result, so that
        // callers have one way of noticing them.
        return Fail(e.what());
    }
    DemoResult r;
    r.ok = true;
    return r;
}

namespace {

// The analysis program writes the project with its own steel profile list in
// force, and the header records that list's length: the one the demo's
// program folder ships, whatever list this process read before (a viewer run
// leaves the program folder's list loaded, a fresh process none). The
// process's own lists and program folder are put back afterwards.
void WriteProjectTextWithShippedProfiles(const std::string& projectPath) {
    // The profile state is moved out, which leaves the global valid but with unspecified content;
    // it must be assigned before use, as the try block does. The deck list below is copied
    // instead, so it keeps its content until something replaces it.
    const auto keptProfiles = std::make_unique<common::SteelProfileState>(std::move(common::SteelProfiles));
    const auto keptDecks = std::make_unique<model::DeckPlateList>(model::DeckPlates);
    const std::string keptFolder = model::Paths.ProgramFolder;
    // Undoes the three changes together. It moves out of keptProfiles, so it may run once per
    // call: either in the catch block or after the try, not in both.
    const auto restore = [&] {
        common::SteelProfiles = std::move(*keptProfiles);
        model::DeckPlates = *keptDecks;
        model::Paths.ProgramFolder = keptFolder;
    };
    try {
        // Starts from a newly constructed state, so that nothing from the list read before can mix
        // with the shipped one.
        common::SteelProfiles = common::SteelProfileState{};
        // Must come before ReadProfileLists, so that the lists are looked for in the shipped data
        // and not in the program folder the process was using.
        model::Paths.ProgramFolder = DefaultDataSource();
        model::ReadProfileLists();
        model::WriteProjectText(projectPath);
    } catch (...) {
        // Restores before passing the exception on. WriteDemoProject turns it into a failed result
        // and the process may carry on, so it must not be left with the demo's lists and folder.
        restore();
        throw;
    }
    restore();
}

}  // namespace

// Writes one label per line: numbers for the axes along X first, then letters for those along Y.
// There is one axis more than there are bays, so 3 bays by 2 give 1, 2, 3, 4, A, B, C. A reader
// has to know the bay counts to tell where the letters begin.
void WriteAxisLabels(const DemoBuilding& b, const std::string& basePath) {
    std::string text;
    for (int i = 1; i <= b.spec.baysX + 1; ++i) text += std::to_string(i) + "\r\n";
    for (int j = 1; j <= b.spec.baysY + 1; ++j) {
        std::string s;
        // Letters count without a zero digit, hence the n - 1 in both places. The last letter is
        // found first and the others are put before it. For j = 26 the remainder is 25, giving Z,
        // and n becomes 0; for j = 28 the remainder 1 gives B, n becomes 27 / 26 = 1 and gives A,
        // so the label is AB.
        for (int n = j; n > 0; n = (n - 1) / 26) s.insert(s.begin(), static_cast<char>('A' + (n - 1) % 26));
        text += s + "\r\n";
    }
    WriteBytes(basePath + ".AKS", text);
}

// Builds the whole project in one pass. The model steps come first, the project text is written
// from the model, and then options and results follow. A new feature usually needs a model step
// above the text and a result step below it, under the same condition. An empty optionsFile is
// allowed: the steps that need its folder are then skipped or given an empty path.
DemoResult WriteDemoProject(const std::string& dataFolder, const BuildingSpec& spec, const std::string& projectName,
                            const std::string& optionsFile) {
    // The spec is checked before a folder is created or the global model is touched, so a rejected
    // spec leaves no trace.
    const std::string problem = CheckSpec(spec);
    if (!problem.empty()) return Fail(problem);
    // The name is joined to dataFolder, so it must not carry a path of its own. It needs a dot
    // because the base path is the part before it; without one, both paths would be the same.
    if (!rt::IsPlainFileName(projectName) || projectName.find('.') == std::string::npos)
        return Fail("the project name must be a plain file name with an extension: " + projectName);
    std::string error;
    if (!MakeFolder(dataFolder, error)) return Fail(error);

    DemoResult r;
    r.projectPath = (fs::path(dataFolder) / projectName).string();
    // Cuts at the first dot, not the last. HOUSE.PRJ gives the base HOUSE, and so HOUSE.OPS and
    // HOUSE.AKS; HOUSE.V2.PRJ also gives HOUSE, so two such projects in one folder would share
    // their side files.
    r.basePath = (fs::path(dataFolder) / projectName.substr(0, projectName.find('.'))).string();
    try {
        // The building holds the spec and the numbering of its members. Both halves take the same
        // object, which is how a result record finds the table entry that a model step changed.
        const DemoBuilding b = BuildDemoBuilding(spec);
        // Fills the model that the following steps amend, so it has to come before them.
        FillProjectModel(b);
        AddMemberChapterLoads(b);
        AddReportMaterials(b);
        if (spec.specialMembers) AddSpecialMembers(b);
        if (spec.beamDetails) AddBeamDetailMembers(b);
        if (spec.quantityMembers) AddQuantityMembers(b);
        if (spec.beamShearChapters) AddBeamShearChapterMembers(b);
        if (spec.isolatedColumns) AddColumnIsolators(b);
        if (spec.columnLoads) AddColumnLoadVariety(b);
        if (!spec.symmetric) AddBeamCheckMembers(b);
        if (spec.combinedMembers) AddShellSlabs(b);
        if (spec.shellSheets) AddShellSheetSlabs(b);
        if (spec.structuralWalls) AddWallColumns(b);
        if (spec.linearSchedules) PinLinearScheduleBeamEnd(b);
        if (spec.capacityDamage) PinCapacityDamageBeamEnds(b);
        // The linear additions depend on linearSchedules as well as on their own flag; set alone,
        // linearCompanion does nothing. The writers further down repeat the same pairs of
        // conditions, and the two places must be kept alike.
        if (spec.linearSchedules && spec.linearCompanion) AddLinearCompanion(b);
        if (spec.linearSchedules && spec.linearBrittle) JoinLinearBrittleBeamLine(b);
        if (spec.linearSchedules && spec.linearCouplingBeam) AddLinearCouplingBeam(b);
        if (spec.linearSchedules && spec.linearSlenderWall) ShortenSlenderWallStack(b);
        if (spec.linearSchedules && spec.linearSteelColumns) AddLinearSteelColumns(b);
        if (spec.linearSchedules && spec.linearSteelColumns) AddLinearPanelEndWindow(b);
        ApplySeismicCodeSettings(spec);
        ApplyGroundMotionLevel(spec);
        ApplySeismicVariants(b);
        // These three marks have no condition here, unlike their neighbours. The steel and plastic
        // rotation marks have matching writers, also called without a condition, near the end of
        // the results.
        MarkOutsidePerformanceRun(b);
        MarkSteelMember(b);
        MarkPlasticRotationMembers(b);
        if (spec.geotechnical) AddGeotechnicalData(b);
        if (spec.slabVariety) AddSlabVariety(b);
        if (spec.slabVariety && spec.slabDirectionBeam) AddSlabDirectionBeam(b);
        if (spec.wallWeights) AddWallWeightBeams(b);
        if (spec.transferVariety) AddTransferVariety(b);
        if (spec.transferFaults) AddTransferFaults(b);
        if (spec.slabSheetVariants) AddSlabSheetVariants(b);
        if (spec.slabEditVariety) AddSlabEditVariety(b);
        if (spec.steelRoof) AddSteelRoof(b);
        if (spec.closedProjections) AddClosedProjection(b);
        if (spec.turnedWall) AddTurnedWall(b);
        if (spec.groundSlab) AddGroundSlab(b);
        if (spec.matchingBeams) AddMatchingBeam(b);
        if (spec.beamChain) AddBeamChain(b);
        // A slope of zero means there is no skewed beam; the number is both the switch and the
        // value. nonlinearMembers and capacityLevel are tested in the same way.
        if (spec.skewedBeamSlope != 0) AddSkewedBeam(b);
        if (spec.beamNameFault) AddBeamNameFault(b);
        if (spec.infillWalls) AddInfillWalls(b);
        if (spec.windowPiers) AddWindowPiers(b);
        if (spec.infillWallAnalysis) AddInfillWallAnalysis(b);
        if (spec.riskyBuilding) AddRiskyBuilding(b);
        if (spec.riskCheck) AddRiskCheckMembers(b);
        if (spec.ekoBranches) AddEkoBranches(b);
        if (spec.cantileverSlab) AddCantileverSlab(b);
        if (spec.planSlabFigures) AddPlanSlabFigures(b);
        if (spec.reversedStair) AddReversedStair(b);
        if (spec.groundOutline) AddGroundOutline(b);
        if (spec.foundationQuantities) AddFoundationQuantityMembers(b);
        if (spec.oneBay) AddOneBayFoundationLevels(b);
        if (spec.storeyWall) AddStoreyWall(b);
        if (spec.planDetails) AddPlanDetailMembers(b);
        if (spec.foundationChapters) AddFoundationChapterData(b);
        if (spec.foundationChecks) AddFoundationCheckData(b);
        if (spec.matSheets) AddMatSheetData(b);
        if (spec.soilStressPlan) AddSoilStressPlanData(b);
        if (spec.polygonColumns) AddPolygonColumns(b);
        if (spec.skewedColumns) SkewColumnNodes(b);
        // The polygon walls give way when polygonColumns or columnVariety is set.
        // WritePolygonShapeResults stands under the same three-part condition, because it writes
        // column records for walls that must have been added here. Changing one condition alone
        // would separate the records from the model.
        if (spec.polygonShapes && !spec.polygonColumns && !spec.columnVariety) AddPolygonShapes(b);
        if (spec.footingCantilevers) AddFootingCantileverSizes(b);
        if (spec.footingPunching) AddFootingPunchingPlacements(b);
        if (spec.turnedFooting) AddTurnedFooting(b);
        if (spec.foundationLayout) AddFoundationLayoutPlacements(b);
        if (spec.panelSlab) AddPanelSlab(b);
        // Must follow AddPanelSlab: it copies the panel, load and span values from the first slab
        // of the row. The second slab takes them over unchanged, while the third gets its own,
        // such as a V4 of 0.5. Run earlier, it would copy the values the slab had before it became
        // a panel slab.
        if (spec.panelSlab && spec.precastPanels) AddPrecastPanelGroups(b);
        if (spec.inclinedColumns) AddInclinedColumns(b);
        if (spec.firstStage) AddFirstStageSystem(b);
        if (spec.slabStrips) AddSlabStrips(b);
        if (spec.slopedSlab) AddSlopedSlab(b);
        if (spec.steppedBeams) AddSteppedBeams(b);
        if (spec.beamEndMarks) AddBeamEndMarks(b);
        if (spec.columnVariety) AddColumnVariety(b);
        if (spec.curvedColumn) AddCurvedColumn(b);
        if (spec.nonlinearMembers != 0) AddNonlinearMembers(b);
        if (spec.linearHingeBranches) AddLinearHingeBranches(b);
        if (spec.steelPanelEnd) AddSteelPanelEnd(b);
        if (spec.newWallPanel) AddNewWallPanel(b);
        if (spec.slabBeams) AddSlabBeams(b);
        if (spec.beamDeadLoads) AddBeamDeadLoads(b);
        if (spec.flatSlabStrips) AddFlatSlabStrips(b);
        // One flag drives two model steps here and three writers in the second half.
        // punchingZeroSlab is separate and can be set without it.
        if (spec.flatSlabPunching) AddFlatSlabPunching(b);
        if (spec.flatSlabPunching) AddPunchingLongColumn(b);
        if (spec.punchingZeroSlab) AddPunchingZeroSlab(b);
        if (spec.slabGroups) AddSlabGroups(b);
        if (spec.stairFlight) AddStairFlight(b);
        if (spec.lgpDeck) AddLgpDeck(b);
        if (spec.turnedDeck) AddTurnedDeck(b);
        if (spec.masonry) AddMasonryWalls(b);
        if (spec.timberSlab) AddTimberSlab(b);
        if (spec.masonryWalls) AddMasonryPierWalls(b);
        if (spec.masonryWalls && spec.masonryTieBeams) AddMasonryTieBeams(b);
        if (spec.panelWalls) AddPanelWalls(b);
        if (spec.basementWalls) AddBasementWallLoads(b);
        if (spec.shotcreteWalls) AddShotcreteWalls(b);
        if (spec.panelMaterials) AddPanelMaterials(b);
        if (spec.panelDesignBranches) AddPanelDesignBranches(b);
        if (spec.unreinforcedBeams) AddUnreinforcedBeams(b);
        if (spec.beamLoadPictureBranches) AddBeamLoadPictureBranches(b);
        if (spec.turnedPanelColumn) AddTurnedPanelColumn(b);
        if (spec.retrofitColumns) AddRetrofitColumns(b);
        ApplyBeamValueModel(spec);
        // Overwrites what earlier steps may have left in the same settings, for instance columns 4
        // and 5 of masonry rows 1 to 5; row 3 ends with 13 and 3. Steps below this line can still
        // change them.
        if (spec.printValues) ApplyPrintValues(b);
        SetFloorClasses(spec);
        if (spec.steelColumns) AddSteelColumns(b);
        if (spec.steelParts) AddSteelParts(b);
        if (spec.builtUpBracing) AddBuiltUpBracing(b);
        if (spec.memberFactors) AddMemberFactors(b);
        if (spec.beamTorsion) AddBeamTorsionMembers(b);
        if (spec.beamShearChecks) AddBeamShearMembers(b);
        if (spec.wallShearChecks) AddWallShearMembers(b);
        if (spec.wallEndPairs) AddWallEndPairMembers(b);
        if (spec.footingPunchingBlocks) AddFootingPunchingBlocks(b);
        if (spec.columnPunchingBlocks) AddColumnPunchingBlocks(b);
        if (spec.generalDataBranches) AddGeneralDataBranches(b);
        if (spec.memberChapterBranches) AddMemberChapterBranches(b);
        if (spec.memberTableSteps) AddMemberTableSteps(b);
        if (spec.frameDiagrams) AddFrameFootOffset();
        if (spec.stirrupHooks90) SetStirrupHooks90();
        if (spec.crackedSections) SetCrackedSectionAnalysis();
        if (spec.surveyOnly) ClearExistingBuildingOption();
        if (spec.jointCheck) SetJointShearCheck();
        if (spec.openHooks) SetOpenStirrupHooks();
        if (spec.feaOption) SetFeaAnalysisOption();
        if (spec.jacketShearTransfer) SetJacketShearTransfer();
        // This and the next call are the last chance to change the model before it is saved.
        ApplySpecHeaderValues(spec);
        ApplyUserSpectrum(spec);
        // The model reaches the project file here. An edit to the model made after this line would
        // not be in the text, so model steps belong above it.
        WriteProjectTextWithShippedProfiles(r.projectPath);
        WriteAxisLabels(b, r.basePath);
        std::error_code ec;
        // The given options are the starting content of the project's option file, and the calls
        // below change single values in it. The copy must therefore come first, or it would wipe
        // out those changes. A path that is not a regular file is skipped without an error.
        if (!optionsFile.empty() && fs::is_regular_file(fs::path(optionsFile), ec))
            WriteBytes(r.basePath + ".OPS", ReadBytes(optionsFile));
        WriteSeismicCodeOptions(spec, r.basePath + ".OPS");
        WriteUserSpectrum(spec, r.basePath);
        WriteBritishCodeOptions(spec, r.basePath + ".OPS");
        WriteColumnRuleOptions(spec, r.basePath + ".OPS");
        if (!optionsFile.empty())
            WriteBeamValueCodeTable(spec, fs::path(optionsFile).parent_path().string(), r.basePath);
        // The Hilber-Hughes-Taylor alpha the analysis integrated with.
        if (spec.hhtIntegration) ReplaceOptionValues(r.basePath + ".OPS", {{28, 7, "-0.1"}});
        // The members' own behaviour factors, unless an option value given overrides it.
        if (spec.memberFactors) WriteMemberFactorOptions(r.basePath + ".OPS");
        // Placed after the integration and member factor options so that values given in the spec
        // win over them. The fixed values written below come later still and win over the spec's.
        WriteSpecOptionValues(spec, r.basePath + ".OPS");
        // The beams' dead loads are shown less the slab over their width.
        if (spec.beamDeadLoads) ReplaceOptionValues(r.basePath + ".OPS", {{2, 1, "0"}});
        // Replaces a long list of options and writes the project's own code table. Where it meets
        // an earlier value, its own stays: with hhtIntegration also set, option 28, 7 is first
        // written as -0.1 and ends as -0.05.
        if (spec.printValues) WritePrintValueFiles(r.basePath);
        if (spec.windowPiers) WriteWindowPierOptions(r.basePath + ".OPS");
        if (spec.generalDataBranches) WriteGeneralDataBranchOptions(r.basePath + ".OPS");
        // The general results come before the special ones, since some later steps patch records
        // that must already be there. WritePrecastPanelGroupFiles, for example, opens the .FLO
        // file and changes nothing if its first slab number lies beyond the record count.
        WriteResultFiles(b, r.basePath);
        if (spec.columnOnBeam) WriteColumnOnBeam(b, r.basePath);
        if (spec.wallOnBeam) WriteWallOnBeam(r.basePath);
        if (spec.unsupportedColumn) WriteUnsupportedColumn(b, r.basePath);
        if (spec.steppedSite) WriteSteppedSite(b, r.basePath);
        if (spec.footingCantilevers) WriteFootingCantilevers(b, r.basePath);
        WriteMemberChapterResults(b, r.basePath);
        if (spec.columnLoads) WriteColumnLoadVariety(b, r.basePath);
        if (spec.slabEditVariety) WriteSlabEditVariety(b, r.basePath);
        if (spec.beamDetails) WriteBeamDetailResults(b, r.basePath);
        if (spec.quantityMembers) WriteQuantityMemberResults(b, r.basePath);
        WriteColumnDesigns(b, r.basePath);
        if (spec.columnTies) WriteColumnTies(b, r.basePath);
        if (spec.loadedColumns) WriteLoadedColumns(b, r.basePath);
        if (spec.frameColumns) WriteFrameColumnGravity(b, r.basePath);
        if (spec.combinedMembers) WriteFoundationDesigns(b, r.basePath);
        if (spec.shellSheets) WriteShellSheetDesigns(b, r.basePath);
        WriteBeamCheckResults(b, r.basePath);
        WriteBuildingCommentary(b, r.basePath);
        WriteProjectLoadTypes(r.basePath);
        if (spec.wallWeights) WriteWallWeightLoadTypes(r.basePath);
        WriteSeismicFiles(b, r.basePath);
        WriteSeismicVariantFiles(b, r.basePath);
        WriteQuantityReport(b, r.basePath);
        WriteBucklingFile(b, r.basePath);
        if (spec.liveLoadReduction) WriteLiveLoadReduction(b, r.basePath);
        WriteColumnReportFiles(b, r.basePath);
        WriteVerticalModeFile(b, r.basePath);
        WriteStoreyStiffnessFile(b, r.basePath);
        WriteBlockList(b, r.basePath);
        if (spec.structuralWalls) WriteStructuralWallData(b, r.basePath);
        if (spec.transferFaults) WriteTransferFaultRecords(b, r.basePath);
        WriteBlockRows(b, r.basePath);
        // Excludes combinedMembers, for which WriteFoundationDesigns has run above, so at most one
        // of the two is called for a project.
        if ((spec.foundationBars || spec.foundationChapters) && !spec.combinedMembers) WriteFoundationRebar(b, r.basePath);
        if (spec.foundationQuantities) WriteFoundationQuantityResults(b, r.basePath);
        if (spec.oneBay) WriteOneBayResults(b, r.basePath);
        if (spec.foundationChapters) WriteFoundationChapterResults(b, r.basePath);
        if (spec.foundationChecks) WriteFoundationCheckResults(b, r.basePath);
        if (spec.matSheets) WriteMatSheetResults(b, r.basePath);
        if (spec.geotechnical) WriteGeotechnicalFiles(b, r.basePath);
        if (spec.soilStressPlan) WriteSoilStressPlanResults(b, r.basePath);
        if (spec.closedProjections) WriteClosedProjectionFiles(b, r.basePath);
        if (spec.turnedWall) WriteTurnedWallFiles(b, r.basePath);
        if (spec.groundSlab) WriteGroundSlabFiles(b, r.basePath);
        if (spec.matchingBeams) WriteMatchingBeamFiles(b, r.basePath);
        if (spec.beamChain) WriteBeamChainFiles(b, r.basePath);
        if (spec.skewedBeamSlope != 0) WriteSkewedBeamFiles(b, r.basePath);
        if (spec.beamNameFault) WriteBeamNameFaultFiles(b, r.basePath);
        if (spec.failingMembers) WriteFailingMemberFiles(b, r.basePath);
        if (spec.columnChecks) WriteColumnCheckFiles(b, r.basePath);
        if (spec.slabVariety) {
            WriteSlabVarietyResults(b, r.basePath);
            // Catalogues go into the folder of the options file, not into the project's data
            // folder: with prog/ZOVCARD.OPS they land in prog. Without an options file the slab
            // results are still written and the catalogues are left out. The same holds for the
            // other catalogue and library writers below.
            if (!optionsFile.empty()) WriteSlabCatalogues(fs::path(optionsFile).parent_path().string());
        }
        if (spec.planSlabFigures && !optionsFile.empty()) WritePlanSlabCatalogues(fs::path(optionsFile).parent_path().string());
        if (spec.turnedDeck && !optionsFile.empty()) WriteTurnedDeckPlates(fs::path(optionsFile).parent_path().string());
        if (spec.builtUpBracing && !optionsFile.empty())
            WriteBuiltUpProfileGroups(fs::path(optionsFile).parent_path().string());
        if (spec.polygonColumns) WritePolygonColumnResults(b, r.basePath);
        // Needs the polygon columns besides its own flags, so it stands after their results. The
        // footing end marks below depend on polygonColumns too, and on foundationChapters.
        if (spec.feaFrameLines && spec.feaModel && spec.polygonColumns) WriteFeaFrameLineJoints(b, r.basePath);
        if (spec.footingEndMarks && spec.foundationChapters && spec.polygonColumns) WriteFootingEndMarks(b, r.basePath);
        if (spec.skewedColumns) WriteSkewedColumnResults(b, r.basePath);
        if (spec.polygonShapes && !spec.polygonColumns && !spec.columnVariety) WritePolygonShapeResults(b, r.basePath);
        if (spec.slabBeams) WriteSlabBeamResults(b, r.basePath);
        if (spec.memberChapterBranches) WriteMemberChapterBranchResults(b, r.basePath);
        if (spec.memberTableSteps) WriteMemberTableStepResults(b, r.basePath);
        WriteColumnRuleBars(spec, r.basePath);
        if (spec.lapZoneTies) WriteLapZoneTieColumn(b, r.basePath);
        if (spec.lapZoneShear) WriteLapZoneShearColumn(b, r.basePath);
        if (spec.rebarLibraries && !optionsFile.empty())
            WriteRebarLibraries(fs::path(optionsFile).parent_path().string(), optionsFile, r.basePath);
        if (spec.firstStage) WriteFirstStageResults(b, r.basePath);
        if (spec.frameDiagrams) WriteFrameDiagramResults(b, r.basePath);
        if (spec.frameCapacities) WriteFrameCapacities(r.basePath);
        if (spec.slabStrips) WriteSlabStripResults(b, r.basePath);
        if (spec.supportMoments) WriteSupportMoments(b, r.basePath);
        if (spec.hoggingLine) WriteHoggingLine(b, r.basePath);
        if (spec.throughTopBars) WriteThroughTopBars(b, r.basePath);
        if (spec.panelEndColumns) WritePanelEndColumns(b, r.basePath);
        // Asks for existing as well, although AddRetrofitColumns does not. With retrofitColumns
        // alone the model is changed but these results are not written.
        if (spec.retrofitColumns && spec.existing) WriteRetrofitColumnResults(b, r.basePath);
        if (spec.columnVariety) WriteColumnVarietyResults(b, r.basePath);
        if (spec.curvedColumn) WriteCurvedColumnResults(b, r.basePath);
        if (spec.strainTieCodes) WriteStrainTieCodes(b, r.basePath);
        if (spec.columnShearChecks) WriteColumnShearChecks(b, r.basePath);
        if (spec.strongColumnChecks) WriteStrongColumnChecks(b, r.basePath);
        if (spec.quantityMembers) WriteQuantityColumnBars(b, r.basePath);
        if (spec.polygonMeshWeb) WritePolygonMeshWeb(b, r.basePath);
        if (spec.rebarOptions && !optionsFile.empty())
            WriteRebarOptionFiles(r.basePath, fs::path(optionsFile).parent_path().string());
        if (spec.matFoundation) WriteMatFoundationFile(b, r.basePath);
        if (spec.flatSlabStrips) WriteFlatSlabStripResults(b, r.basePath);
        if (spec.flatSlabPunching) WriteFlatSlabPunchingResults(b, r.basePath);
        if (spec.flatSlabPunching) WritePunchingLongColumnResults(b, r.basePath);
        if (spec.flatSlabPunching) WritePunchingSlabEdges(b, r.basePath);
        if (spec.punchingZeroSlab) WritePunchingZeroSlabResults(b, r.basePath);
        if (spec.panelBarVariants) WritePanelBarVariants(b, r.basePath);
        if (spec.slabGroups) WriteSlabGroupResults(b, r.basePath);
        if (spec.slabSheetVariants) WriteSlabSheetVariantResults(b, r.basePath);
        if (spec.masonry) WriteMasonryClass(b, r.basePath);
        if (spec.masonryWalls) WriteMasonryPierResults(b, r.basePath);
        if (spec.masonryWalls && spec.masonryTieBeams) WriteMasonryTieBeamColumns(b, r.basePath);
        if (spec.panelSlab)
            WritePanelSlabFiles(b, r.basePath, optionsFile.empty() ? std::string() : fs::path(optionsFile).parent_path().string());
        // Has to follow WritePanelSlabFiles: it copies SpanX and SpanY from the first panel slab's
        // record into the next two. Run earlier, it would take the spans as they stood before that
        // slab's own files were written.
        if (spec.panelSlab && spec.precastPanels) WritePrecastPanelGroupFiles(b, r.basePath);
        if (spec.panelWalls) WritePanelWallResults(b, r.basePath);
        if (spec.panelDesignBranches) WritePanelDesignBranches(b, r.basePath);
        if (spec.beamLoadPictureBranches) WriteBeamLoadPictureBranches(b, r.basePath);
        if (spec.turnedPanelColumn) WriteTurnedPanelColumn(b, r.basePath);
        if (spec.linearSchedules) WriteExistingWallBars(b, r.basePath, spec.linearVerdict);
        if (spec.linearSchedules && spec.capacityCodes) WriteCapacityFileCodes(r.basePath);
        if (spec.linearSchedules && spec.linearCompanion) WriteLinearCompanionLinks(b, r.basePath);
        if (spec.linearSchedules && spec.linearBrittle) WriteLinearBrittleMembers(b, r.basePath);
        if (spec.linearSchedules && spec.linearCouplingBeam) WriteLinearCouplingBeam(b, r.basePath);
        if (spec.linearSchedules && spec.linearSlenderWall) WriteSlenderWallFiles(b, r.basePath);
        if (spec.linearSchedules && spec.linearSteelColumns) WriteLinearSteelCompanion(b, r.basePath);
        if (spec.linearSchedules && spec.linearSteelColumns && spec.capacityCodes) WriteLinearWallJointColumn(b, r.basePath);
        if (spec.linearSchedules && spec.linearSteelColumns) WriteLinearPanelEndColumn(b, r.basePath);
        if (spec.assessed) WriteAssessmentValue(r.basePath);
        if (spec.riskyBuilding) WriteRiskyBuildingFiles(b, r.basePath);
        if (spec.riskCheck) WriteRiskCheckFiles(b, r.basePath);
        if (spec.riskBranches) WriteRiskBranchFiles(b, r.basePath);
        if (spec.panelEndJackets) WritePanelEndJacketFiles(b, r.basePath);
        if (spec.ekoBranches) WriteEkoBranchFiles(b, r.basePath);
        if (spec.cantileverSlab) WriteCantileverSlabFiles(b, r.basePath);
        if (spec.infillWallAnalysis) WriteInfillWallAnalysisFiles(b, r.basePath);
        if (spec.wallEffectDesign) WriteWallEffectDesignFlag(r.basePath);
        if (spec.webRatioRelief) WriteWebRatioReliefFlag(r.basePath);
        if (spec.beamShearChapters) WriteBeamShearChapterResults(b, r.basePath);
        if (spec.hingeSteps) WriteHingeSteps(b, r.basePath);
        if (spec.hingeResults) WriteHingeResults(b, r.basePath);
        if (spec.constructionStages) WriteConstructionStages(b, r.basePath);
        if (spec.beamTorsion) WriteBeamTorsionResults(b, r.basePath);
        if (spec.shearTorsionRows) WriteShearTorsionRows(b, r.basePath);
        if (spec.beamDeflectionRows) WriteBeamDeflectionRows(b, r.basePath);
        if (spec.capacityBranches) WriteCapacityBranches(b, r.basePath);
        if (spec.beamShearChecks) WriteBeamShearResults(b, r.basePath);
        if (spec.wallShearChecks) WriteWallShearResults(b, r.basePath);
        if (spec.wallEndPairs) WriteWallEndPairResults(b, r.basePath);
        if (spec.footingPunchingBlocks) WriteFootingPunchingBlocks(b, r.basePath);
        if (spec.columnPunchingBlocks) WriteColumnPunchingBlocks(b, r.basePath);
        if (spec.capacityRun) WriteCapacityRunResults(b, r.basePath);
        // Skipped when capacityRun is set, so the capacity run's results take precedence and the
        // two writers do not both run.
        if (spec.secondVerticalRecords && !spec.capacityRun) WriteSecondVerticalRecords(r.basePath);
        if (spec.capacityDamage) WriteCapacityDamage(b, r.basePath);
        // Zero means that no level is asked for; another value is handed on to the writer.
        if (spec.capacityLevel != 0) WriteCapacityLevels(b, r.basePath, spec.capacityLevel);
        if (spec.capacityTolerance) WriteCapacityTolerance(b, r.basePath);
        if (spec.memberHinges) WriteMemberHinges(b, r.basePath);
        // The shear demand needs memberHinges too, and follows the hinge writer so that the hinges
        // are in place first.
        if (spec.memberHinges && spec.hingeShearDemand) WriteHingeShearDemand(b, r.basePath);
        if (spec.zurWraps) WriteZurWraps(b, r.basePath);
        if (spec.panelSurvey) WritePanelSurvey(b, r.basePath);
        if (spec.hingePerformance) WriteHingePerformance(b, r.basePath);
        if (spec.linearHingeDamage) WriteLinearHingeDamage(b, r.basePath);
        if (spec.linearHingeBranches) WriteLinearHingeBranches(b, r.basePath);
        if (spec.performResults) WritePerformResults(b, r.basePath);
        if (spec.memberPerformance && spec.retrofitColumns && spec.existing) WriteMemberPerformanceResults(b, r.basePath);
        WritePerformLevels(b, r.basePath);
        WriteDamageLimitShears(b, r.basePath);
        WriteStrainJointRotations(b, r.basePath);
        WriteStrainAxialOverload(b, r.basePath);
        WriteSteelMemberMark(b, r.basePath);
        WritePlasticRotationMembers(b, r.basePath);
        if (spec.nonlinearMembers != 0) WriteNonlinearMembers(b, r.basePath);
        // jacketShearTransfer alone still sets the option in the model; this file additionally
        // needs a capacity run.
        if (spec.jacketShearTransfer && spec.capacityRun) WriteJacketShearTransfer(b, r.basePath);
        // Names the project to open in this folder, with its extension: "HOUSE.PRJ" in quotes. It
        // is written last, so a run that fails earlier does not make a half-written project the
        // current one.
        WriteBytes((fs::path(dataFolder) / "WORKING").string(), "\"" + projectName + "\"\r\n");
    } catch (const rt::VbError& e) {
        // Caught ahead of the general case so that the error number reaches the message, as in
        // "error 53: File not found".
        return Fail("error " + std::to_string(e.number) + ": " + e.description);
    } catch (const std::exception& e) {
        // Files written before the exception stay on disk, and the global model keeps its edits.
        // The caller gets the message without the project and base paths.
        return Fail(e.what());
    }
    // Reached after the last file has been written, so ok tells the caller that projectPath and
    // basePath can be used.
    r.ok = true;
    return r;
}

}  // namespace demo
