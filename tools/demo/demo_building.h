#pragma once
// The demo building: a regular reinforced-concrete frame on a rectangular
// grid, its members numbered the way the project files number them, and a
// simple but consistent analysis (gravity from tributary areas, an equivalent
// lateral-force analysis in X and Y). Every file the generator writes takes its
// values from here, so the files agree with each other.

#include <array>
#include <string>
#include <vector>

namespace demo {

struct BuildingSpec {
    int storeys = 3;
    int baysX = 3;
    int baysY = 2;
    double spanX = 5.0;          // m
    double spanY = 4.0;          // m
    double storeyHeight = 3.0;   // m
    // Storey 1 is a basement: below the seismic load level, walls all round
    // (taken when there are two storeys or more).
    bool basement = true;
    // Shear walls: the first bay of the front X line and of the left Y line
    // are wall panels over the whole height.
    bool shearWalls = true;
    // Above 0 (benchmarks): so many shear-wall panels a storey, half on X
    // beams and half on Y beams taken bay by bay from the front left corner.
    int shearWallsPerStorey = 0;
    // An existing building under assessment: the bars found in its members
    // (".MED"), a tested concrete, member performance codes and ZUR wraps of
    // the ground-storey columns.
    bool existing = false;
    // Members of the less common kinds the 3D view draws: a coped steel beam
    // on the top storey, a jacketed masonry panel with a tie band and a
    // panel on a seismic isolator in the ground storey.
    bool specialMembers = false;
    // Beams the beam detail and deflection sheets treat apart: a continuous
    // line with haunches, a stepped and sloped span and a wall with openings,
    // a beam resting on a beam and a curved beam.
    bool beamDetails = false;
    // Beams the quantity take-off treats apart: an opening below one beam
    // (its extra depth) and a cantilever end (tools/demo/demo_quantity.cpp).
    bool quantityMembers = false;
    // Two columns of the first storey above ground on seismic isolators and
    // hinged column ends.
    bool isolatedColumns = false;
    // One column's outside loads of every case and the loads two slabs and a beam pass to it (demo_column_loads.cpp).
    bool columnLoads = false;
    // A building of high ductility: the selection stored in ".KMX" record 1.
    bool highDuctility = false;
    // The members of the combined panel, shell and foundation chapters: three
    // roof slabs as shells and the designs of the foundations.
    bool combinedMembers = false;
    // The shell slabs of the shell result sheet: a dome, a cone and two
    // vaults on the top storey with their ".DMX" designs
    // (tools/demo/demo_shell_sheets.cpp).
    bool shellSheets = false;
    // Shear walls as the structural-system checks read them: the shear-wall
    // panels count in the wall sums (coupled where they meet), stand on the
    // plan's edge axes, and the back right column line is a wall modelled as
    // a 150 cm wide column.
    bool structuralWalls = false;
    // The reinforcement designs of the foundations: the required areas and
    // bars of every continuous-footing span, single footing and tie beam
    // (".TMX") and the raft's bars, for the edit screens (the combined
    // members' designs take their place when both are asked for).
    bool foundationBars = false;
    // The foundation analysis and design chapters' data on top of those
    // bars: a base slab and peripheral beam on the continuous footing with
    // its fill and wall loads, the spans' stresses and shear demands, tie
    // beams with results and web bars, and single footings under two
    // columns, eccentric, and passing and failing their punching check
    // (tools/demo/demo_foundation_chapters.cpp).
    bool foundationChapters = false;
    // With foundationChapters and polygonColumns: the first continuous
    // footing stands on the polygon column and on a wall panel's support
    // entry (tools/demo/demo_footing_end_marks.cpp).
    bool footingEndMarks = false;
    // With foundationChapters: where the continuous footing's web stands on
    // its base slab (the section's first value: 0 centred, 1 flush with the
    // right edge, 2 flush with the left edge).
    int stripWebPosition = 0;
    // On top of those chapters' data, the continuous footing's checks that
    // fail: the base slab on one side of the axis, a height below a tenth of
    // the span, a second span with its peripheral beam and no wall, a shear
    // beyond its resistance and a soil stress beyond the allowable one under
    // its end joint (tools/demo/demo_foundation_sheets.cpp).
    bool foundationChecks = false;
    // Two more mats beside the raft, on its axes, for the mat result sheet
    // (tools/demo/demo_mat_sheets.cpp).
    bool matSheets = false;
    // The soil stresses of the soil-stress plan: the single footings' and the
    // mat's stresses in their designs, the continuous footing's spans
    // coloured in zones, by the start and by the end stress, and the second
    // pile of the other kind and short of capacity
    // (tools/demo/demo_soil_stress_plan.cpp).
    bool soilStressPlan = false;
    // The seismic code of the project's options (".OPS" option 22.3, the
    // index of SeismicCodeByName); -1 keeps the program folder's options.
    // The codes of the 2018 family also get their ground-motion values and
    // UBC97 its Ca (tools/demo/demo_seismic_variants.h).
    int seismicCode = -1;
    // Two blocks over the common storeys (the basement, else storey 1): the
    // left column lines (the first half) and the right ones stand as blocks
    // 1 and 2 with a row each per storey in the earthquake files, and the
    // members name the rows of their block (needs two storeys and two bays
    // in X).
    bool twoBlocks = false;
    // The top storey row of a building of one block links to itself (a
    // chain's end as a project may store it) instead of to 0.
    bool selfLinkedTopRow = false;
    // The analysis the seismic results come from: 0 single-mode equivalent
    // loads, 1 modal, 2 time history (an acceleration record, two
    // combinations of it and the displacement histories ".TH2d"); -1 keeps
    // the demo's equivalent loads.
    int analysisMethod = -1;
    // With the time history: integrated by the Hilber-Hughes-Taylor method
    // (alpha -0.1 in the project's options) in place of Newmark's.
    bool hhtIntegration = false;
    // The project's own spectrum file "DEMOUSER.SPC" in the data folder,
    // taken as a table of accelerations (option 7.2 = 1), with the vertical
    // rows after its horizontal ones (tools/demo/demo_user_spectrum.cpp).
    bool userSpectrum = false;
    // The seismic results hold the second-mode member values: the mode
    // value 1 in ".EAR" (the second-mode setting's value 2; option 30.3 in
    // optionValues gives its value 1).
    bool secondModeResults = false;
    // A nonlinear (pushover) run: second-order analysis variant 2 and a
    // nonlinear result in ".EAR".
    bool nonlinear = false;
    // The second-order analysis variant 2 and the second record set of the columns
    // and wall panels only (".COL" doubled, ".SW2"), with nothing else of a
    // nonlinear run (tools/demo/demo_capacity_run.cpp).
    bool secondVerticalRecords = false;
    // With nonlinear: the plastic-hinge formation steps of the beam ends and
    // of the first storey's column bottoms (tools/demo/demo_hinge_steps.cpp).
    bool hingeSteps = false;
    // With nonlinear: the plastic hinges the pushover found, as the printed
    // hinge list reads them: force parameters, stiffness reductions and
    // yield moments of the beam and column ends
    // (tools/demo/demo_hinge_results.cpp).
    bool hingeResults = false;
    // The dead load analysed in construction stages, one a storey: ".SQCd",
    // ".SQCb", ".SQCc" (tools/demo/demo_construction_stages.cpp).
    bool constructionStages = false;
    // An existing building ready for its capacity run
    // (tools/demo/demo_capacity_run.cpp): the assessment's data level factor
    // and the joint shear check in the capacity report, the members' lengths
    // in ".COL" and ".SWL", and the second record set of a nonlinear capacity
    // analysis after the ordinary records of ".BEA" and ".COL" and in ".SW2".
    bool capacityRun = false;
    // The project text's option flags away from the demo's values, one
    // variant each: the stirrup hooks closed at 90 degrees (the detailing
    // word's value 16, tools/demo/demo_stirrup_hooks.cpp); the jacket that
    // takes a jacketed column's excess shear (its value 2, with a jacketed
    // column of the capacity run beyond its resistance,
    // tools/demo/demo_jacket_shear_transfer.cpp); the analysis on cracked
    // sections (value 4 of the existing-building word,
    // tools/demo/demo_cracked_sections.cpp); the survey of the existing bars
    // (".MED") in a project that is no existing building
    // (tools/demo/demo_survey_only.cpp); the joint shear check of the
    // existing building without the rest of the capacity run (value 16 of
    // that word, tools/demo/demo_joint_check.cpp); column stirrups without
    // their 135 degree hooks at both ends (value 8 of the detailing word,
    // tools/demo/demo_open_hooks.cpp); the finite-element analysis option
    // (value 1 of the analysis option word, tools/demo/demo_fea_option.cpp).
    bool stirrupHooks90 = false;
    bool jacketShearTransfer = false;
    bool crackedSections = false;
    bool surveyOnly = false;
    // With the existing building, a survey that names only the first segment
    // of each beam of several segments (tools/demo/demo_unsurveyed_segment.cpp).
    bool unsurveyedSegment = false;
    bool jointCheck = false;
    bool openHooks = false;
    bool feaOption = false;
    // On top of the capacity run, members in every damage zone of the
    // capacity ratio tables (tools/demo/demo_capacity_damage.cpp).
    bool capacityDamage = false;
    // On top of the capacity run, beams raised to the performance level 2 (life safety) or 3 (collapse prevention) (tools/demo/demo_capacity_levels.cpp).
    int capacityLevel = 0;
    // On top of the capacity run, a column at significant damage that carries
    // 1.5 % of its storey's column shear (tools/demo/demo_capacity_tolerance.cpp).
    bool capacityTolerance = false;
    // On top of the capacity run, a nonlinear assessment by plastic rotations:
    // the hinge data and plastic rotations of the member checks
    // (tools/demo/demo_member_hinges.cpp).
    bool memberHinges = false;
    // With the plastic-hinge results, the first ground-storey column's
    // second-set X and Y shears of the seismic cases grown so that its shear
    // ratios reach and pass the reduction of the concrete limits
    // (tools/demo/demo_hinge_shear_demand.cpp).
    bool hingeShearDemand = false;
    // On top of the plastic-hinge results, a project whose plastic-hinge
    // performance report has not run yet (no assessment stored), so that the
    // start-up runs it (tools/demo/demo_hinge_performance.cpp).
    bool hingePerformance = false;
    // A linear assessment whose earthquake displacements in ".DIS" grow past
    // limited damage (tools/demo/demo_linear_hinge_damage.cpp).
    bool linearHingeDamage = false;
    bool linearHingeBranches = false;  // tools/demo/demo_linear_hinge_branches.cpp
    // The two end columns of the first wall panel of structural steel
    // (tools/demo/demo_steel_panel_end.cpp).
    bool steelPanelEnd = false;
    // With the existing building, the first wall panel a new wall (its panel
    // beam of the project's material set 0) between existing columns
    // (tools/demo/demo_new_wall_panel.cpp).
    bool newWallPanel = false;
    // The outside performance analysis's result files "_DD1.PERF" to
    // "_DD3.PERF" (tools/demo/demo_perform_results.cpp); performVariant
    // ("failed", "old-version", "damaged", "steel-strains") replaces the
    // level-2 file.
    bool performResults = false;
    // The outside analysis's results of DD1, DD2 and DD4 (DD3 missing; DD4 a
    // failed analysis with performLevelsFailed), tools/demo/demo_outside_performance.cpp.
    bool performLevels = false, performLevelsFailed = false;
    // The first beam's and column's earthquake shears past both damage
    // limit reduction bounds (tools/demo/demo_outside_performance.cpp).
    bool damageLimitShears = false;
    // The first beam's joint rotations of the four earthquake cases graded so its ends reach every strain zone (tools/demo/demo_outside_performance.cpp).
    bool strainJointRotations = false;
    // The second column's dead-load axial force past its concrete strength
    // (tools/demo/demo_outside_performance.cpp).
    bool strainAxialOverload = false;
    // Cross-tie codes and tie layouts on the first five columns, one row of
    // the strain report's tie-leg rule each (tools/demo/demo_strain_sections.cpp).
    bool strainTieCodes = false;
    // The first column of structural steel (a material of steel class 7) with
    // its member mark set (tools/demo/demo_outside_performance.cpp).
    bool steelMember = false;
    // The pushover history marks its performance point (state 0) at step 5.
    bool pushoverPoint = false;
    // The Y pushover history marks no target step (state 2): the pushover
    // did not reach the Y performance point.
    bool pushoverUnreachedY = false;
    std::string performVariant = "";
    // Horizontal column loads of the earthquake case on a column of the
    // first storey above the base.
    bool seismicLoads = false;
    // Seismic results of the finite-element model: its option and the
    // ".3dBackup" marker, and the block seismic loads report ".FeaBlk" the
    // seismic report lists.
    bool feaBlocks = false;
    // A finite-element run of the building (tools/demo/demo_fea_model.h): the
    // model and its results ".Fea3D", modes ".FeaMod" and vectors ".FeaVec",
    // the block seismic loads ".FeaSeismic" and ".WrkRep", with the
    // finite-element option and marker; and, apart, a stair slab meshed by
    // the analysis (".Stair", for a project without the whole-building model).
    bool feaModel = false;
    // With feaModel: the slab joints name their floor, every beam has the
    // record of its slab strip, and the strip grid spacing is set.
    bool feaStrips = false;
    // The strip grid spacing of that run, m (--fea-strips-tenth: 0.1).
    float feaStripSpacing = 0.25f;
    // With feaModel: elements of the continuous footing (one a bay along it)
    // and of the tie beams on the base joints.
    bool feaFoundationMembers = false;
    // With feaModel: the first column of storey 1 modelled by wall meshes.
    bool feaWallColumn = false;
    // With feaModel: the slab joint next to the first column of storey 1
    // has no mode vectors of its own and a one-joint member to that
    // column's joint, whose vectors it takes (tools/demo/demo_fea_model.cpp).
    bool feaStillJoint = false;
    // With feaModel, polygonColumns with polygonWall, and infillWallAnalysis:
    // the frame lines of the joint map take a polygon wall and wall-effect
    // members. The polygon wall stands on a plan node of its own, so its foot
    // is a frame joint of its own (the frame's joint count + 1) that no
    // column below reaches first. The storey-2 front shear-wall panel names
    // its own end columns (those of storey 1), the storey-3 left panel's
    // beam has no column at its far end and the storey-3 front panel's none
    // at its start (tools/demo/demo_fea_frame_lines.cpp).
    bool feaFrameLines = false;
    bool stairModel = false;
    // With stairModel: the meshed slab is a straight stair flight.
    bool stairFlight = false;
    // The foundation loads for the geotechnical report: a circular and a
    // turned column position, a beam on the continuous footing, a floor
    // load on the mat, and the raft program's files with its page file
    // "_GEO.GPR" of the mat soil stresses; the wall materials B1..B3 and the
    // pile materials P1, P2 of the materials section, and two piles under
    // the first single footing with their results (".PILE").
    bool geotechnical = false;
    // A closed projection on the top storey: two cantilever beams out from
    // the front line's second and third columns on an axis of its own 1.5 m
    // in front, and an edge beam carrying a wall across their free ends
    // (appended after the beams of the building; needs two bays in X).
    bool closedProjections = false;
    // A 30 cm retaining wall of storey 1 on the foundation in front of the
    // building, on an axis of its own turned by 45 degrees, whose seismic
    // shears turn out negative on both plan axes (appended after the beams
    // and panels of the building; tools/demo/demo_turned_wall.cpp).
    bool turnedWall = false;
    // A 15 cm slab of storey 0 over the first bay, appended after the
    // building's floors (tools/demo/demo_ground_slab.cpp).
    bool groundSlab = false;
    // The slab, wall and column kinds the member and combined chapters print
    // apart: one-way, ribbed, waffle, catalogue joist and precast slabs with
    // two continuous strips on storey 2, a wall with a door and a window on
    // a beam, a masonry panel with a window and a masonry column, and
    // circular columns on one plan node.
    bool slabVariety = false;
    bool slabDirectionBeam = false;  // the variety's ribbed slab follows a beam of its choice
    // With the slab variety and the bar libraries: the topping between the
    // ribbed slab's ribs takes a welded mesh (6.5 mm wires of library mesh 3).
    bool slabMeshTopping = false;
    // Beam walls of every kind of the wall weight per area, with a load
    // library of its own (tools/demo/demo_wall_weights.cpp).
    bool wallWeights = false;
    // The slab kinds of the slab result sheet and plan on the top storey: a
    // timber slab, a curved edge, a deck of light-gauge profiles, a slab on
    // a flat-slab strip (with flatSlabStrips), and a slab group with an
    // opening (tools/demo/demo_slab_sheet_variants.cpp).
    bool slabSheetVariants = false;
    // Slabs for the slab edit screen: two ribbed slabs side by side in X,
    // a slab with an X edge code and a slab with shear-wall transfer bars.
    bool slabEditVariety = false;
    // A steel roof over the top storey: a truss across the first Y bay and a
    // roof cover with purlins, sag rods, bracing and a skylight over the
    // last one, for the storey plan and the 3D view.
    bool steelRoof = false;
    // Infill walls: a brick wall on every outer beam from the seismic base up
    // and a partition on every inner one (in the beam's line load, with its
    // height and a window per storey) and a garden wall with a door on the
    // ground, for the wall weight rule of the seismic report.
    bool infillWalls = false;
    // The windows of infill walls count in the columns' clear heights: a
    // window beside a column in an infill on a beam and in a wall of the
    // wall table (tools/demo/demo_window_piers.cpp; implies infillWalls).
    bool windowPiers = false;
    // With the infill walls: the second outer wall of the storey below the
    // top is a 90 cm sill wall that stops short of its beam
    // (--sill-wall; implies infillWalls).
    bool sillWall = false;
    // The infill walls analysed: the walls of infillWalls with their wall
    // member records (".Wmem"), the wall-direction file (".Wdrc") and the
    // wall-effect seismic cases 18 to 21 of the member results and ".DIS"
    // (--infill-wall-analysis; implies infillWalls).
    bool infillWallAnalysis = false;
    // The member designs took the wall effect: the design flags word of
    // ".SMX" record 1 holds 1, which asks for the wall-effect seismic report
    // (--wall-effect-design; implies infillWallAnalysis;
    // tools/demo/demo_wall_effect_design.cpp).
    bool wallEffectDesign = false;
    // The seismic report found the shear walls' web-ratio relief condition:
    // bit value 2 of the design flags word of ".SMX" record 1
    // (tools/demo/demo_web_ratio_relief.cpp).
    bool webRatioRelief = false;
    // Beams resting on beams (at both ends, and lifted at one end) and the
    // coupling beams with and without diagonal bars of the hanger-bar and
    // coupling-beam chapters (--beam-shear-chapters;
    // tools/demo/demo_beam_shear_chapters.cpp).
    bool beamShearChapters = false;
    // With them, the beam carried at both ends hangs 40 cm below its
    // carriers' tops, so both its ends need hanger bars (--hanger-beam).
    bool hangerBeam = false;
    // The ground outline around the building for the excavation of the
    // quantity take-off (tools/demo/demo_ground_outline.cpp).
    bool groundOutline = false;
    // The foundation members of the quantity take-off's foundation tables
    // (tools/demo/demo_foundation_quantities.cpp).
    bool foundationQuantities = false;
    // With them, a third continuous footing of five spans along the back
    // line, 15 m from its first column to its last: spans of 2.25 m and
    // 2.75 m on either side of the inner columns.
    bool multiSpanFooting = false;
    // With them, the soil file's trailer describes a mat foundation: its
    // formwork, concrete and bar weights by diameter slot.
    bool matQuantityTotals = false;
    // The one-bay, one-storey building counted by hand: its footings' and
    // its strip's undersides 1.2 m below the ground (tools/demo/demo_one_bay.cpp).
    bool oneBay = false;
    // A brick wall of the wall table on the slab of storey 2, with a line
    // load, thickness, height and face offset that all differ
    // (tools/demo/demo_storey_wall.cpp).
    bool storeyWall = false;
    // End codes and stiffness-reduced flags on first-storey members that the
    // storey plan marks (tools/demo/demo_plan_details.cpp).
    bool planDetails = false;
    // The design live case of every beam's span and end releases on the top
    // storey's front X line, for the frame drawing (tools/demo/demo_frame_diagrams.cpp).
    bool frameDiagrams = false;
    bool frameCapacities = false;  // with frameDiagrams: the member capacity files (demo_frame_capacities.cpp)
    // A circular and an L-shaped polygon column on the top storey, each on a
    // plan node of its own, with their bars (".SMX", ".PMX") and the polygon
    // column's outline (tools/demo/demo_polygon_columns.cpp).
    bool polygonColumns = false;
    // With polygonColumns: the polygon column's plan angle (degrees).
    double polygonColumnAngle = 0;
    // With polygonColumns: the L-shaped polygon column is an L-shaped shear
    // wall of 300 by 200 cm with end-zone bar lines.
    bool polygonWall = false;
    // With polygonWall: the wall's web is a welded mesh
    // (tools/demo/demo_polygon_mesh_web.cpp).
    bool polygonMeshWeb = false;
    // The wall panels' height-to-length ratio Hw/Lw (".SWL"): 2.5 in the
    // first storey, 1.5 in the second, 0.4 above (SlenderWallRatio).
    bool slenderWalls = false;
    // With polygonColumns: the circular and the polygon column and the top
    // storey's first column stand on plan nodes turned by 10 degrees
    // (tools/demo/demo_skewed_columns.cpp).
    bool skewedColumns = false;
    // The first column gets many bars per face and a shear steel demand that
    // asks for more than two tie legs (tools/demo/demo_lap_zone_ties.cpp).
    bool lapZoneTies = false;
    // The first column's earthquake shears ask for denser ties than its
    // confinement (tools/demo/demo_lap_zone_shear.cpp).
    bool lapZoneShear = false;
    // The front right column line a wall whose end zones need an odd
    // number of bars (tools/demo/demo_wall_end_pairs.cpp).
    bool wallEndPairs = false;
    // L, T and U polygon-section shear walls on the top storey, in place of
    // its last three columns (tools/demo/demo_polygon_shapes.cpp); not with
    // polygonColumns or columnVariety.
    bool polygonShapes = false;
    // With polygonShapes: the walls' ".COL" records carry the shear areas the
    // analysis gave them (both non-zero) in place of 0.
    bool polygonShearAreas = false;
    // With polygonShapes: the L carries a middle vertex on both faces of its
    // X leg, and the T gives way to a C with lips listed counter-clockwise
    // (tools/demo/demo_polygon_shapes.cpp).
    bool polygonLegBranches = false;
    // The continuous footing as the foundation design reads it: a 40 x 80 cm
    // web on a 120 cm base slab 25 cm thick, with a 1.5 m cantilever span
    // beyond each end (span types 3 and 4) carrying the footing's line load
    // (tools/demo/demo_footing_cantilevers.cpp).
    bool footingCantilevers = false;
    // Single footings at an edge and in a corner of their column: the
    // first footing flush with its column's right face, the second with its
    // right and top faces (tools/demo/demo_footing_punching.cpp).
    bool footingPunching = false;
    // The last single footing turned by 30 degrees in plan and flush with
    // its column's + faces (tools/demo/demo_turned_footing.cpp).
    bool turnedFooting = false;
    // The foundation lay-out plan's placements: the continuous footing an
    // inverted T flush with its web on one side, its web off the axis and
    // extended past both ends, the tie beams off their axes, single
    // footings flush with their columns (tools/demo/demo_foundation_layout.cpp).
    bool foundationLayout = false;
    // The first slab of storey 1 a prestressed precast panel slab of the
    // PANELTON catalogue, with the catalogue's real panel sections
    // (tools/demo/demo_panel_slab.cpp).
    bool panelSlab = false;
    // With panelSlab: two more panel slabs of storey 1, one in its group and
    // one of a panel too thin for its span.
    bool precastPanels = false;
    // Two leaning column positions: the tops of their columns stand off in
    // plan from the bottoms (the nodes' top offsets), and every ".COL"
    // record holds its vertical length (tools/demo/demo_inclined_columns.cpp).
    bool inclinedColumns = false;
    // A first-stage seismic analysis: a wall system (project structural
    // system 2) whose first-stage X and Y results stand in load cases 16 and
    // 17 of the columns (hinged: none) and of the walls
    // (tools/demo/demo_first_stage.cpp).
    bool firstStage = false;
    // The British Code as the concrete design code of the project's options
    // (tools/demo/demo_british_code.cpp).
    bool britishCode = false;
    // Two beams in one place: a landing beam on the top storey between the
    // same axes as an inner X beam (tools/demo/demo_matching_beams.cpp).
    bool matchingBeams = false;
    // A beam of three spans on the top storey beside the first Y bay's beam
    // of the last X line, over two crossing axes of its own with no column
    // under them: one chain of three beams (tools/demo/demo_beam_chain.cpp).
    bool beamChain = false;
    // Not 0: the top storey's first X beam runs from its first column along
    // an axis of this slope, y = s x + c (tools/demo/demo_skewed_beam.cpp).
    double skewedBeamSlope = 0;
    // A finite-element beam naming fault: a cantilever bearing the number of
    // the shear-wall panel after it (tools/demo/demo_beam_name_fault.cpp).
    bool beamNameFault = false;
    // Members that fail the member check on purpose: a slab, a beam, a
    // column and a single footing (tools/demo/demo_failing_members.cpp).
    bool failingMembers = false;
    // First-storey columns failing the design checks of the combined column
    // chapter (tools/demo/demo_column_checks.cpp).
    bool columnChecks = false;
    // A slab strip: a slab beam of two spans on the top storey at mid-bay,
    // resting on the Y beams (tools/demo/demo_slab_strips.cpp).
    bool slabStrips = false;
    // A 25 x 200 wall-like column, a hollow circular column and a polygonal
    // jacket linked to the column it surrounds, with their bars
    // (tools/demo/demo_column_variety.cpp).
    bool columnVariety = false;
    // With columnVariety on the existing building: the jacketed column
    // shares its vertical load with its jacket (value 2 of the project's
    // jacket option), the analysis having carried the earthquake's axial
    // force in the column alone.
    bool jacketLoadSharing = false;
    // A column with arched long sides and its bars
    // (tools/demo/demo_curved_column.cpp).
    bool curvedColumn = false;
    // The rebar selection's files: the project's bar table (".BAR": a slab
    // diameter between table diameters, the slab mesh on, a mesh company and
    // its selection), the welded-mesh library "HASIR.LIB" and two company
    // lists ("*.HAS") in the program folder (tools/demo/demo_rebar_options.cpp).
    bool rebarOptions = false;
    // The outside mat-foundation analysis file ".SO1" whose values the
    // reinforcement backup carries (tools/demo/demo_mat_foundation.cpp).
    bool matFoundation = false;
    // A sloped slab: the top storey's far corner slab with level offsets 0
    // and -30 cm on its two sides (tools/demo/demo_sloped_slab.cpp).
    bool slopedSlab = false;
    // Stepped beams: at the first storey above the seismic base, the first
    // X beam with a span beyond its end ends 120 cm below the storey level,
    // so the column under that joint is a short column between the two beam
    // tops (tools/demo/demo_stepped_beams.cpp).
    bool steppedBeams = false;
    // The end conditions and haunches that the beam load picture marks:
    // on the first storey's second X line a beam pinned at its start and
    // partly fixed (50 %) at its end, one with a start haunch and a cracked
    // end, and a shallow one with a start haunch
    // (tools/demo/demo_beam_end_marks.cpp).
    bool beamEndMarks = false;
    // Column ties: web bars on all four faces, inner hoops or a diamond tie,
    // cross-tie counts and confinement demands (tools/demo/demo_column_ties.cpp).
    bool columnTies = false;
    // Columns that fail the shear strength and work-joint checks, lack tie
    // data or reach the shear limit (tools/demo/demo_column_shear_checks.cpp).
    bool columnShearChecks = false;
    // Joints of the first storey above the base that fail the strong-column
    // check in X (tools/demo/demo_shear_check_branches.cpp).
    bool strongColumnChecks = false;
    // The welded-mesh library "HASIR.LIB" and the ZUR library "ZUR.LIB" in
    // the program folder, and a project bar table that offers every mesh
    // (tools/demo/demo_rebar_libraries.cpp).
    bool rebarLibraries = false;
    // Slab beams of a flat slab: a 100 cm strip along a new axis in the
    // middle of the first X bay of the first storey, one piece per Y bay,
    // with their bars (tools/demo/demo_slab_beams.cpp).
    bool slabBeams = false;
    // With slabBeams: the first storey's first slab ribbed (ribs 10 cm wide
    // at 50 cm, fill code 107), its edge 3 resting on the first slab beam
    // with no slab across it (inner value 0.125 m), for the slab-beam
    // concrete of a ribbed slab (tools/demo/demo_slab_beams.cpp).
    bool ribbedSlabOnSlabBeam = false;
    // The column and wall rules of a current seismic code in the project's
    // options, in place of the program card's 1s (tools/demo/demo_column_rules.cpp).
    bool columnRules = false;
    // Every beam's dead load in the project's beam table: the weight of its
    // whole section (on top of a wall weight it already carries), which the
    // beam loads sheet draws less the slab over the beam's width
    // (tools/demo/demo_beam_dead_loads.cpp).
    bool beamDeadLoads = false;
    // Slab strips of a flat slab along the top storey's back X line, one per
    // bay, after the beams in the beam table, with their supports, forces
    // and design per metre (tools/demo/demo_flat_slab_strips.cpp).
    bool flatSlabStrips = false;
    // With flatSlabStrips: strips also beside the beams of the X line in
    // front of the back row, and ".FLO" names the strips at both Y ends of
    // the back row's slabs (tools/demo/demo_flat_slab_strips.cpp).
    bool twoStripSlabs = false;
    // A flat-slab top storey for the column punching check: slab beams in
    // place of its beams but a deep first front beam, a left-out slab beside
    // an inner column, a column head, a panel middle head and raised strip
    // shears at two columns (tools/demo/demo_flat_slab_punching.cpp).
    bool flatSlabPunching = false;
    // With the flat-slab storey: an elongated column whose critical section's
    // long sides are cut to their end pieces; 2 also names it a wall's column
    // (tools/demo/demo_punching_long_column.cpp).
    int punchingLongColumn = 0;
    // With the flat-slab storey: eccentric supports under the front left
    // slab, outer widths unlike its inner allowances
    // (tools/demo/demo_punching_slab_edges.cpp).
    bool punchingSlabEdges = false;
    // The first wall panel's web a welded mesh of the demo's mesh library
    // (with rebarLibraries), the second panel's end zones 5 bars
    // (tools/demo/demo_panel_bar_variants.cpp).
    bool panelBarVariants = false;
    // The top storey's front left slab 0 cm thick, and the column beside it
    // on the left line set to search the slabs around it
    // (tools/demo/demo_punching_zero_slab.cpp).
    bool punchingZeroSlab = false;
    // Slabs of kinds 1 and 3 on storey 1 that meet across edges without a
    // support, with an ordinary slab below the storey joined to them, and a
    // kind-3 slab supported all round (tools/demo/demo_slab_groups.cpp).
    bool slabGroups = false;
    // The top storey's first slab a deck of light-gauge profiles with an
    // 8 cm concrete topping (tools/demo/demo_lgp_deck.cpp).
    bool lgpDeck = false;
    // The top storey's first slab a steel-deck slab on four axes turned away
    // from the grid (tools/demo/demo_turned_deck.cpp).
    bool turnedDeck = false;
    // The other branches of the printed general building data
    // (tools/demo/demo_general_branches.cpp).
    bool generalDataBranches = false;
    // The other branches of the printed slab and beam chapters: end
    // conditions, walls on beams, stair and shell slabs, design warnings,
    // columns on beams, deflection and section failures, a two-way slab
    // (tools/demo/demo_member_branches.cpp).
    bool memberChapterBranches = false;
    // Further steps of the member tables: a timber slab, a slab whose bar
    // text is too long for its cell, an LGP+ joist slab with its mesh, a beam
    // with support extents and a line load, and the nonlinear beam records
    // after those of all members (tools/demo/demo_member_table_steps.cpp).
    bool memberTableSteps = false;
    // A masonry building: every wall panel of masonry and the building's
    // masonry class 2 in ".SWX" (tools/demo/demo_masonry.cpp).
    bool masonry = false;
    // The shear-wall panels' design forces and heights, a window in a panel
    // and a retrofit panel of its own concrete between the frame's columns
    // (tools/demo/demo_panel_walls.cpp).
    bool panelWalls = false;
    // A named first storey and a system slab of a later slab-system family
    // at a wall (tools/demo/demo_transfer_variety.cpp).
    bool transferVariety = false;
    // A gap between the transfer faces of a long wall and a beam between both
    // end columns of a panel (tools/demo/demo_transfer_faults.h).
    bool transferFaults = false;
    bool basementWalls = false;   // further loads on the basement-wall panels
    bool panelSoilLoads = false;  // the storey soil loads come from the wall panels' soil loads
    bool symmetric = false;       // no member that breaks the plan's symmetry
    bool windDrifts = false;      // the storeys' displacements under the wind cases
    // The period file of an analysis whose first periods exceed the code's
    // empirical ones in X and not in Y (".TP1" line 1: 1.2, 0.9, 0.5, 1.1 s;
    // its Hn place 14, read as N by the storey-count rule).
    bool longPeriods = false;
    // The directional modes of ".VEK" in place of the modal results of
    // ".CQC": two modes in each direction (demo_seismic.cpp), whose mass
    // shares the seismic report works out itself.
    bool directionalModes = false;
    // The rigid-basement analysis of the new codes gives the upper part's
    // share of the base shear and the basement's R and D (demo_seismic.cpp).
    bool basementShares = false;
    // The basement's floors carry their own seismic loads in the storey
    // force lines of ".CQC", as a rigid basement's do in the analysis:
    // their weight by A0·I over Ra = 1.5 (demo_seismic.cpp). Left off, the
    // basement rows carry no force, as the equivalent loads above give them.
    bool basementForces = false;
    // The runs of the panel checks (with the panel walls). What they read,
    // the column centres, the panel middles and the panels' in-plane moments
    // in their own direction's arrays, every demo writes.
    bool panelChecks = false;
    // With the existing building: the wall panels' surveyed bars for the
    // capacity schedules (tools/demo/demo_linear_schedules.cpp).
    bool linearSchedules = false;
    // Which earthquake moments of the linear schedules are raised, so that
    // the building performance verdict takes each of its outcomes:
    // 0 columns and beams (collapse), 1 none and no beam loses its surveyed
    // bars (immediate occupancy), 2 none (life safety: the beam without top
    // bars), 3 the second beam by 200 (collapse prevention).
    int linearVerdict = 0;
    // With the linear schedules: the member capacity files of an earlier
    // capacity check (tools/demo/demo_linear_branches.cpp).
    bool capacityCodes = false;
    // With the linear schedules: the first storey's second inner column a new
    // one of the project's concrete, paired both ways with the first as its
    // companion (tools/demo/demo_linear_companion.cpp).
    bool linearCompanion = false;
    // The first wall panel a masonry wall with shotcrete layers, with the
    // panel walls and the mesh library (tools/demo/demo_shotcrete_walls.cpp).
    bool shotcreteWalls = false;
    // The last four wall panels of timber, steel, unreinforced concrete and
    // concrete with a middle mesh, with the panel walls
    // (tools/demo/demo_panel_materials.cpp).
    bool panelMaterials = false;
    // With the panel walls and materials: a wall panel of the project's own
    // timber and two panels' stored stresses past the concrete's table value
    // (tools/demo/demo_panel_design_branches.cpp).
    bool panelDesignBranches = false;
    // The second and third X beams of the top storey's front line of steel
    // classes 6 and 10, each in a material set of its own (tools/demo/demo_unreinforced_beams.cpp).
    bool unreinforcedBeams = false;
    // Member 104 under a wall with five openings and with a cantilever rib
    // share (tools/demo/demo_beam_load_picture_branches.cpp).
    bool beamLoadPictureBranches = false;
    // The first wall panel's start column a rectangle turned by 36.87
    // degrees, the panel's dead-load case written to show its share alone
    // (tools/demo/demo_turned_panel_column.cpp).
    bool turnedPanelColumn = false;
    // With the slab beams: the last strip piece's shear design check failed
    // (tools/demo/demo_slab_beams.cpp).
    bool stripBeamWarning = false;
    bool retrofitColumns = false;  // with existing: the retrofit capacity tables' columns
    bool memberPerformance = false;  // with the retrofit building: the member performance tables' results
    // With the existing building: a beam line, two columns and a wall panel
    // of the first storey above the basement are new members of the
    // project's concrete (tools/demo/demo_new_members.cpp).
    bool newMembers = false;
    // The columns' 10-point capacity curves ".CAP" of the performance checks
    // (tools/demo/demo_capacity_curves.cpp).
    bool capacityCurves = false;
    // ZUR wraps on a circular and a polygon column and a wall panel (tools/demo/demo_zur_wraps.cpp).
    bool zurWraps = false;
    // With existing: the wall panels' survey holds their own end and web bars and a corrosion loss (tools/demo/demo_panel_survey.cpp).
    bool panelSurvey = false;
    // With steelMember: a steel beam, a beam of two table rows, a column held over part of its height and a wrapped wall-like column (tools/demo/demo_plastic_rotations.cpp).
    bool plasticRotationMembers = false;
    // Members the printed nonlinear report's hinge tables treat apart (tools/demo/demo_nonlinear_members.cpp); 2 also takes the columns' ZUR wraps off, leaving the panels'; 3 makes every plastic rotation a twentieth; 4 as 3 with no column past its squash load.
    int nonlinearMembers = 0;
    // The ground-motion level (1 to 4: DD1 to DD4) with the new codes' spectra of all four or the older codes' spectrum multiplier (tools/demo/demo_nonlinear_levels.cpp); 0 the code's own.
    int groundMotionLevel = 0;
    // The project's own beam design values (tools/demo/demo_beam_values.cpp),
    // each left as the program's card and the demo give it when negative:
    // the seismic zone's A0 (0 a building designed without earthquake), the
    // dead load factor of the first load combination of the project's code
    // table and the thermal case's temperature change (°C).
    double zoneCoefficient = -1;
    bool workingStress = false;  // working-stress design (design method 0)
    double firstDeadFactor = -1;
    double thermalChange = -1;
    // Option values put into the project's options file, "L.k=value"
    // separated by blanks (tools/demo/demo_option_values.cpp): the one way a
    // demo's options differ from the program card's.
    std::string optionValues = "";
    // Project text header values put into the project on request, "G.K=value"
    // separated by blanks (tools/demo/demo_header_values.cpp): value K of the
    // header group G, as the project text file counts them (6.6 the column
    // bar shortfall, 9.3 the soil unit weight ...).
    std::string headerValues = "";
    // Project values of the printed chapters set away from their defaults:
    // options, the project's own load combinations and code name, the
    // vertical seismic and P-delta settings, the masonry materials
    // (tools/demo/demo_print_values.cpp).
    bool printValues = false;
    // The floor concrete and steel classes of the project text (0: the
    // building's) (tools/demo/demo_slab_foundation_options.cpp).
    int floorConcreteClass = 0, floorSteelClass = 0;
    // Steel columns: a column line of steel on a position without concrete
    // over a single footing (profile code 912) and an encased steel column
    // on the top storey (tools/demo/demo_steel_columns.cpp).
    bool steelColumns = false;
    // Steel parts for the 3D view: steel beams with end plates, outline
    // plates, profile pieces and bolts, the steel columns of steelColumns
    // with base and cap plates, anchor rods and a bracket, a truss with
    // gusset plates, covers and braced panels (tools/demo/demo_steel_parts.cpp).
    bool steelParts = false;
    // Two braced panels of the built-up profile "2UPN" and the program
    // folder's group profile list (tools/demo/demo_built_up_bracing.cpp).
    bool builtUpBracing = false;
    // Members with a behaviour factor of their own, allowed by the options
    // (tools/demo/demo_member_factors.cpp).
    bool memberFactors = false;
    // The columns' live loads reduced by the options and the first storey's
    // columns at 800 per mille (tools/demo/demo_live_load_reduction.cpp).
    bool liveLoadReduction = false;
    // A column standing on an inner X beam of the top storey, with a
    // column-over-beam moment factor of 1.3 (tools/demo/demo_column_on_beam.cpp).
    bool columnOnBeam = false;
    // A wall panel column above the first storey standing on a beam: no
    // member below it and the wall-on-beam mark of ".COL"
    // (tools/demo/demo_wall_on_beam.cpp).
    bool wallOnBeam = false;
    // The front left column of the second storey on no joint and no member
    // below: ".COL" offsets 2 and 8 both 0 (tools/demo/demo_unsupported_column.cpp).
    bool unsupportedColumn = false;
    // A building on a slope: the first column and the first wall panel of
    // the second storey stand on the ground (no lower storey, no member
    // below) with shears of their own (tools/demo/demo_stepped_site.cpp).
    bool steppedSite = false;
    // The first slab of storey 1 of timber: it takes the project's material
    // set of the timber family (fifth value 5) (tools/demo/demo_timber_slab.cpp).
    bool timberSlab = false;
    // Support moments of a beam and a slab whose signs tell the readings
    // apart; a two-span top-storey line hogging at all its supports
    // (tools/demo/demo_support_moments.cpp).
    bool supportMoments = false;
    bool hoggingLine = false;
    // A joint where a beam's larger top bars meet its neighbour's smaller
    // ones, neither running through (tools/demo/demo_through_top_bars.h).
    bool throughTopBars = false;
    // The columns at the ends of every wall panel are its end zones: their
    // ".COL" records name the panel's ".SWL" record
    // (tools/demo/demo_panel_end_columns.cpp).
    bool panelEndColumns = false;
    // With the existing building: the assessment its capacity report stored
    // (tools/demo/demo_assessed.cpp); a plain existing building has none.
    bool assessed = false;
    // An existing building under the risky-building rules, with infill walls
    // of both kinds, openings and the report summary's shear-wall ratios
    // (tools/demo/demo_risky_building.cpp; implies infillWalls).
    bool riskyBuilding = false;
    // The risky-building check members and files (tools/demo/demo_risk_check.cpp; implies riskyBuilding).
    bool riskCheck = false;
    // A jacketed column (tools/demo/demo_risk_branches.cpp; implies riskyBuilding, polygonColumns).
    bool riskBranches = false;
    // Jacketed end columns of a wall panel (tools/demo/demo_panel_end_jackets.cpp; implies riskyBuilding).
    bool panelEndJackets = false;
    // The upper storey and over-limit storey of the ratio control (tools/demo/demo_risk_branches.cpp).
    bool ekoBranches = false;
    // A balcony slab cantilevering beyond the first storey's last Y axis
    // (tools/demo/demo_cantilever_slab.cpp).
    bool cantileverSlab = false;
    bool planSlabFigures = false;  // tools/demo/demo_plan_slab_figures.cpp (implies cantileverSlab)
    // A reversed corner stair on the first storey (tools/demo/demo_reversed_stair.cpp).
    bool reversedStair = false;
    // The columns of the first storey above the basement loaded beyond their
    // least steel, the first of them on a beam (tools/demo/demo_loaded_columns.cpp).
    bool loadedColumns = false;
    // Those columns with the gravity end moments of frame columns as well
    // (tools/demo/demo_frame_columns.cpp; implies loadedColumns).
    bool frameColumns = false;
    // Beam end torsions and stirrups that take the beam shear and torsion
    // check through its rules (tools/demo/demo_beam_torsion.cpp).
    bool beamTorsion = false;
    // Beam end shears and stirrups that take the printed beam shear and
    // torsion chapter through its rules (tools/demo/demo_shear_torsion_rows.cpp).
    bool shearTorsionRows = false;
    // Beams that take the printed beam deflection and crack chapter through
    // its rules: upward loads, an overloaded beam, a cantilever with two bar
    // layers (tools/demo/demo_beam_deflection_rows.cpp).
    bool beamDeflectionRows = false;
    // Beams with free ends and surveyed columns with web bars that take the
    // ductility table and the existing reinforcement chapter through their
    // remaining rows (tools/demo/demo_capacity_branches.cpp).
    bool capacityBranches = false;
    // Beams that take the beam shear check through its rules: cantilevers,
    // a tie beam without diagonal bars, beams without a support or on one
    // support, stirrups without a spacing, with a dense zone and too weak,
    // small earthquake shears that cap Ve (tools/demo/demo_beam_shear_checks.cpp).
    bool beamShearChecks = false;
    // With the structural walls: walls that take the shear-wall shear check
    // through its rules, slender and squat, along X and Y, a panel web of
    // welded mesh (tools/demo/demo_wall_shear_checks.cpp).
    bool wallShearChecks = false;
    // With the foundation chapters: single footings that take the footing
    // punching block through its rules, a thin failing footing whose tie
    // beams carry the punching and a column with base moments
    // (tools/demo/demo_footing_punching_blocks.cpp).
    bool footingPunchingBlocks = false;
    // With the flat-slab storey: columns that take the printed column punching
    // block through its branches (tools/demo/demo_column_punching_blocks.cpp).
    bool columnPunchingBlocks = false;
    // Masonry walls cut into piers by their openings: 1 a masonry building,
    // 2 a mixed one, 3 a masonry building of one brick class
    // (tools/demo/demo_masonry_walls.cpp); with
    // masonryAssessment 1 an existing building, 2 one assessed by the
    // risky-building rules.
    int masonryWalls = 0;
    int masonryAssessment = 0;
    bool masonryTieBeams = false;  // tie beams on the brick wall panels (tools/demo/demo_masonry_tie_beams.cpp)
    bool masonryStoreyPictures = false;  // the storey wall pictures a masonry report leaves (tools/demo/demo_masonry_walls.cpp)
    bool masonryBasementWalls = false;  // the two lowest storeys' masonry walls marked as basement walls (tools/demo/demo_masonry_walls.cpp)
    bool masonryMixedBrickColumn = false;  // in the mixed building, its first column of brick (tools/demo/demo_masonry_walls.cpp)
    double roofLiveLoadFactor = 0;  // above 0: the top storey's own live-load participation (tools/demo/demo_record_meanings.cpp)
    int surveyTieValue = 0;  // with existing: value 5 of the surveyed columns' ".MED" records (10 x tie-leg code + layout side)
    int arrangedColumn = 0;  // with existing: this column's ".MED" record carries value 5 = 1 (the second direction weight), the others surveyTieValue
    bool orthogonalColumn = false;  // column 1 marked for the orthogonal earthquake share (column table value 17)
    bool columnLapOptions = false;  // storey 1's columns 4 and 5 with the second and the first starter-bar lap option (value 16)
    double columnFootLevel = 0;  // every plan node's base level (m): the column lines' foot (tools/demo/demo_model.cpp)
    // With the linear schedules: a wall panel and a beam line of two records
    // brittle in shear in the capacity ratio tables (tools/demo/demo_linear_brittle.cpp).
    bool linearBrittle = false;
    // With the linear schedules: the top storey's front beam beside the shear
    // wall a short, deep and heavily reinforced coupling beam, brittle by its
    // capacity shear (tools/demo/demo_linear_coupling_beam.cpp).
    bool linearCouplingBeam = false;
    // With the linear schedules: the left Y line's wall stack above the
    // basement 2 m long, three times as high (tools/demo/demo_slender_wall.cpp).
    bool linearSlenderWall = false;
    // With the linear schedules: the second column of a class-7 material set
    // and the companion of a wall-like column brittle in shear
    // (tools/demo/demo_linear_steel_columns.cpp); a short panel's end column
    // beside a window of the front shear wall, heavily reinforced with light
    // ties (tools/demo/demo_linear_panel_end_column.cpp).
    bool linearSteelColumns = false;
};

// The demo of the shear-wall checks over s: five storeys with column-type
// walls (a rectangle and an L-shaped polygon) and the wall panels of the
// frame.
inline BuildingSpec WithWallShearMembers(BuildingSpec s) {
    s.storeys = 5;
    s.structuralWalls = true;
    s.polygonColumns = true;
    s.polygonWall = true;
    s.panelWalls = true;
    s.wallShearChecks = true;
    return s;
}

// Limits of the project tables the generated project must fit.
inline constexpr int MaxStoreys = 99;
inline constexpr int MaxColumns = 15000;
inline constexpr int MaxBeams = 30000;
inline constexpr int MaxFloors = 15000;
inline constexpr int MaxNodes = 10000;

// "" when the building fits the tables, else why it does not.
std::string CheckSpec(const BuildingSpec& spec);

// Load cases of the result files: 22 cases, each a share of the four base
// results (dead G, live Q, earthquake X, earthquake Y); 3..8, 13..22 hold 0.
inline constexpr int CaseCount = 22;
struct CaseFactors {
    double g = 0, q = 0, ex = 0, ey = 0;
};
const std::array<CaseFactors, CaseCount + 1>& LoadCases();  // index 1..22

// A value for each base result.
struct Base {
    double g = 0, q = 0, ex = 0, ey = 0;
    double Case(int c) const;  // value of load case c (1..22)
};

struct Node {
    int i = 0, j = 0;            // grid position
    double x = 0, y = 0;         // m
};

struct Column {
    int storey = 0, node = 0;
    // Joints of the two ends: the top one is shared with the storey's beams,
    // the bottom one is the top joint of the column below (0 at the base).
    int topJoint = 0, bottomJoint = 0;
    int size = 30;               // square section, cm
    int above = 0, below = 0;    // column index above / below; 0 none
    Base axial;                  // compression positive, t
    Base shearX, shearY;         // t
    Base topMomentX, bottomMomentX, topMomentY, bottomMomentY;  // tm
    double stiffness = 0;        // lateral stiffness 12EI/h^3, t/m
};

struct Beam {
    int storey = 0;
    bool alongX = true;          // X-direction beam (on a Y axis)
    int i = 0, j = 0;            // grid position of the start node
    int startNode = 0, endNode = 0;          // plan nodes of the ends
    int startJoint = 0, endJoint = 0;        // joints of the ends (those of the columns' tops)
    int startColumn = 0, endColumn = 0;      // column indexes under the ends
    int panel = 0;                           // wall panel (".SWL" record) the beam is the line of; 0 none
    int slabs[2] = {0, 0};                   // floors on its two sides; 0 none
    int startCross[2] = {0, 0}, endCross[2] = {0, 0};
    int previousSpan = 0, nextSpan = 0;
    int lineAxis = 0, startAxis = 0, endAxis = 0;  // axis ids
    double length = 0;           // m
    int width = 30, depth = 60;  // cm
    double lineLoadG = 0, lineLoadQ = 0;    // t/m
    // End moments in the analysis sign (positive at the left end and negative
    // at the right end stress the top face); the left shear less the right one
    // is the load on the span.
    Base leftMoment, rightMoment, leftShear, rightShear;
};

// A wall panel: one storey of a shear wall or a basement wall, on the line of
// a beam (its ".BEA" record names the panel, the panel names the beam).
struct Wall {
    int storey = 0, beam = 0;
    bool alongX = true;
    bool basement = false;       // a basement wall (no shear wall above it)
    int above = 0, below = 0;    // panels above and below; 0 none
    int thickness = 25;          // cm
    double length = 0;           // m
    double stiffness = 0;        // in-plane lateral stiffness, t/m
    Base axial;                  // own weight and the panels above, t
    Base shear;                  // in the wall's direction, t
    Base topMoment, bottomMoment;  // in the wall's plane, tm
};

struct Floor {
    int storey = 0, i = 0, j = 0;
    int edgeAxis[4] = {0, 0, 0, 0};         // X1, X2, Y1, Y2 axis ids
    int edgeBeam[4] = {0, 0, 0, 0};         // beam indexes along the edges
    int neighbour[4] = {0, 0, 0, 0};        // floor indexes across the edges
    int thickness = 15;                     // cm
};

struct Storey {
    double level = 0;            // m
    double weightG = 0, weightQ = 0;        // t
    double seismicWeight = 0;    // G + n Q
    double forceX = 0, forceY = 0;          // equivalent lateral forces, t
    double shearX = 0, shearY = 0;          // storey shears, t
    double stiffnessX = 0, stiffnessY = 0;  // t/m, columns and walls
    double dispX = 0, dispY = 0; // under the X and Y earthquake, m
    double massCentreX = 0, massCentreY = 0;
};

struct DemoBuilding {
    BuildingSpec spec;
    int nodesPerStorey = 0, beamsPerStorey = 0, floorsPerStorey = 0;
    int slabDivisor = 100, beamDivisor = 100, columnDivisor = 100;
    std::vector<Node> nodes;         // 1-based (index 0 unused)
    std::vector<Column> columns;     // 1-based
    std::vector<Beam> beams;         // 1-based
    std::vector<Floor> floors;       // 1-based
    std::vector<Wall> walls;         // 1-based: the ".SWL" records
    std::vector<Storey> storeys;     // 0..N
    std::vector<int> singleFootingRow;  // per plan node: its row in the single-footing table, 0 none
    int basementStoreys = 0;         // storeys below the seismic load level (0 or 1)
    double seismicBaseLevel = 0;     // m, the seismic load level

    // Seismic parameters.
    double zoneCoefficient = 0.4, importance = 1.0, behaviourFactor = 8.0;
    double periodA = 0.15, periodB = 0.40, liveLoadFactor = 0.3;
    double period = 0;               // period used for the forces, s
    double rayleighPeriodX = 0, rayleighPeriodY = 0;
    double baseShearX = 0, baseShearY = 0, totalWeight = 0;
    double elasticModulus = 3.0e6;   // t/m2
    double slabDead = 0.525, slabLive = 0.2;  // t/m2

    int NodeIndex(int i, int j) const { return j * (spec.baysX + 1) + i + 1; }
    int ColumnIndex(int storey, int node) const { return (storey - 1) * nodesPerStorey + node; }
    int XBeam(int storey, int i, int j) const { return (storey - 1) * beamsPerStorey + j * spec.baysX + i + 1; }
    int YBeam(int storey, int i, int j) const {
        return (storey - 1) * beamsPerStorey + spec.baysX * (spec.baysY + 1) + i * spec.baysY + j + 1;
    }
    int FloorIndex(int storey, int i, int j) const { return (storey - 1) * floorsPerStorey + j * spec.baysX + i + 1; }
    int ColumnCount() const { return static_cast<int>(columns.size()) - 1; }
    int BeamCount() const { return static_cast<int>(beams.size()) - 1; }
    int FloorCount() const { return static_cast<int>(floors.size()) - 1; }
    int WallCount() const { return static_cast<int>(walls.size()) - 1; }
    // Height of storey s (1..N): its level less the level of the one below, m.
    double StoreyHeight(int s) const { return storeys.at(static_cast<std::size_t>(s)).level - storeys.at(static_cast<std::size_t>(s) - 1).level; }
    // Joint of plan node `node` at the top of storey `storey` (1..N).
    int JointId(int storey, int node) const { return (storey - 1) * nodesPerStorey + node; }
};

// Lays out the building and runs the analysis. The description must pass CheckSpec.
DemoBuilding BuildDemoBuilding(const BuildingSpec& spec);

// Area of a two-way bay lx x ly carried by its edge of length `edge`.
double EdgeArea(double edge, double lx, double ly);

// Side of the square single footing under the ground-storey column at `node`
// (service load over the allowable soil pressure), m.
double FootingSide(const DemoBuilding& b, int node);

// The foundations: a continuous footing along the front line (row 0), a raft
// under the last bay in X (when there are three bays or more), single
// footings under the other columns and tie beams between neighbouring single
// footings of a column line.
inline constexpr int ContinuousFootingWidth = 100;  // base width of the continuous footing, cm

// The existing building: the ZUR wrap of column k (layers x 100 + product, 0
// none; the ground-storey columns are wrapped) and the member performance
// code of a member (the damage codes 1..4 in turn, with the nonlinear digit).
int ZurWrapCode(const DemoBuilding& b, int column);
// The ZUR wrap of beam k in the beam table (one layer of product 1 on the
// ground storey's beams, none on wall panels).
int ZurBeamWrapCode(const DemoBuilding& b, int beam);
// The Hw/Lw of the wall panels of a storey with BuildingSpec::slenderWalls.
double SlenderWallRatio(int storey);
int MemberPerformanceCode(int index);
// Members of BuildingSpec::newMembers (material 0 in a retrofit project),
// and the members of the existing building: every other member when the
// building is an existing one.
bool NewBeam(const DemoBuilding& b, int beam);
bool NewColumn(const DemoBuilding& b, int column);
bool ExistingBeam(const DemoBuilding& b, int beam);
bool ExistingColumn(const DemoBuilding& b, int column);
// A later segment of a beam of several segments, left out of the survey by
// BuildingSpec::unsurveyedSegment (false without it).
bool UnsurveyedSegment(const DemoBuilding& b, int beam);

enum class FoundationUnder { ContinuousFooting, Raft, SingleFooting };
FoundationUnder FoundationAt(const DemoBuilding& b, int node);
// Row of the footing under `node` in the single-footing table (1..), 0 none.
int SingleFootingRow(const DemoBuilding& b, int node);
inline constexpr double SoilPressure = 25.0;  // t/m2

// The design spectrum shape of the demo's code (TDY97 family).
double SpectrumValue(double period, double periodA, double periodB);

// A slab's dead load in the floor table (t/m²): its own weight (a ribbed
// slab's about half its depth of concrete) and 0.15 t/m² of finishes.
inline float SlabDeadLoadOf(double thicknessCm, bool ribbed) {
    return static_cast<float>(0.15 + thicknessCm / 100.0 * 2.5 * (ribbed ? 0.5 : 1.0));
}

}  // namespace demo
