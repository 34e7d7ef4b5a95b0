// zovdemo: writes the program folder's data files and a demo project.
//
//   zovdemo --program <program folder> --data <data folder>
//           [--storeys N] [--bays-x N] [--bays-y N] [--name PROJECT.ZO4] [--existing] [--plain]
//           [--isolators] [--combined]
//
// --existing writes the existing-building variant: the bars found in the
// members, the tested concrete, member performance codes and ZUR wraps.
// The project also holds a steel beam, a jacketed masonry panel and a panel
// on a seismic isolator for the 3D view; --plain leaves them out.
// --isolators puts two columns of the first storey above ground on seismic
// isolators and hinges two column ends.
// --combined turns three top-storey slabs into a dome, a cone and a vault and
// writes the designs of the foundations, for the combined chapters.
// --code <name> writes the project's seismic code (TDY97, TDY2007, TBDY2018,
// UBC97, IBC2015, EUROCODE, ...) with its parameters.
// --user-spectrum has the project read its design spectrum from its own
// file in the data folder, with the rows of the vertical spectrum after the
// horizontal ones.
// --two-blocks stands the left and right halves of the plan above the common
// storeys as two blocks of the earthquake analysis.
// --self-linked-top-row makes the top storey row of the earthquake files link
// to itself instead of to 0.
// --analysis equivalent|modal|time-history chooses the seismic analysis (a
// time history writes its record, combinations and displacement histories);
// --hht-integration (implies --analysis time-history) integrates the time
// history by the Hilber-Hughes-Taylor method, alpha -0.1 in the options;
// --nonlinear a pushover run; --second-mode seismic results with the
// second-mode member values, asked for by the options; --seismic-loads horizontal column loads of the
// earthquake case; --fea-blocks seismic results of the finite-element model
// with its block seismic loads report; --fea-model a finite-element run of
// the building (model, modes, vectors and block seismic loads files);
// --fea-strips that run with the slab strips of its beams;
// --fea-strips-tenth the same with a strip grid spacing of 0.1 m;
// --stair-model a stair slab meshed by the analysis; --fea-report both runs
// with constraint joints, two saved 3D pictures and a stair flight.
// --fea-wall-column the finite-element run with a column of wall meshes;
// --stair-flight the meshed stair slab as a straight flight.
// --direction-beam: --variety with its ribbed slab following the beam along its far Y edge.
// --mesh-topping: --variety with the bar libraries, the topping of its ribbed slab a welded mesh.
// --variety writes one-way, ribbed, waffle, joist and precast slabs, a wall
// with openings on a beam, masonry members and circular columns.
// --steel-roof adds a steel truss and a roof cover over the top storey.
// --geotechnical writes the geotechnical report's data (section kinds, the
// raft program's files, wall and pile materials, piles); --closed-projections
// a closed projection on cantilever beams on the top storey; --turned-wall a
// retaining wall on a turned axis in front of the building; --ground-slab a
// slab of storey 0 over the first bay.
// --infill-walls puts brick walls on the outer beams and a garden wall on
// the ground; --infill-wall-analysis adds their wall member records, the
// wall-direction file and the wall-effect seismic cases 18 to 21;
// --wall-effect-design adds the design flag that asks for the wall-effect
// seismic report. --beam-shear-chapters adds beams resting on beams and
// coupling beams with and without diagonal bars.
// --ground-outline gives the building a ground outline (the excavation).
// --multi-span-footing (with the foundation quantities) adds a footing of
// five spans on the back line; --mat-quantity-totals a mat foundation's
// totals in the soil file's trailer.
// --window-piers (with --infill-walls) counts the windows of infill walls: a
// window beside a column in an infill on a beam and in a wall-table wall.
// --storey-wall puts a brick wall of the wall table on the slab of storey 2.
// --plan-details gives first-storey beams end codes (cracked, partial fixity,
// pinned) and a Y beam and a column the stiffness-reduced flag.
// --frame-diagrams writes each beam's design live case and end releases on the top storey's front X line.
// --frame-capacities (implies --frame-diagrams) writes the member capacity files of the frame drawing's capacity cases.
// --polygon-columns turns two top-storey columns into a circular and an
// L-shaped polygon column with their bars (with --existing also the bar
// lines found in the polygon column).
// --wall-supported-raft supports the raft's first strip by a wall at its X ends, lightly loaded in X.
// --light-support-beam gives the first storey's inner X beam light support moments beside its span moment.
// --least-dead-factor=F writes the project's own ".COD" whose 0.9G +- E rows take F.
// --ductility-selection=N stores the engineer's ductility class (1 medium, 2 high) in ".KMX" record 1.
// --roof-live-factor=F gives the top storey its own live-load participation F; --survey-tie-value=N
// writes N (10 x tie-leg code + layout side) as value 5 of the surveyed columns' ".MED" records;
// --arranged-column=K writes 1 there for column K instead (its square section by the second weight);
// --orthogonal-column marks column 1 for the orthogonal earthquake share.
// --skewed-beam-slope=S turns the top storey's first X beam onto an axis of slope S.
// --skewed-columns (with the polygon columns) turns the nodes of a
// rectangular, the circular and the polygon column of the top storey.
// --lap-zone-ties gives the first column many bars per face and a shear
// steel demand of more than two tie legs.
// --lap-zone-shear gives the first column earthquake shears that ask for
// denser ties than its confinement.
// --wall-end-pairs makes the front right column line a wall whose end zones
// need an odd number of bars.
// --column-lap-options gives the first storey's fourth column the second and its fifth the first starter-bar lap option.
// --column-foot=M puts every plan node's base level (the column lines' foot) at M metres.
// --polygon-column-angle=DEG turns the polygon column of --polygon-columns
// (and turns it on) by DEG degrees in plan.
// --inclined-columns leans the columns of two plan positions (their tops
// offset in plan) and writes every column's vertical length; --first-stage
// a first-stage seismic analysis of a wall system (load cases 16 and 17).
// --british-code makes BS 8110 the concrete design code; --matching-beams
// puts a landing beam beside an inner top-storey beam (two beams in one
// place); --beam-chain a top-storey beam of three spans over two axes of
// its own with no column under them (one chain of three beams); --beam-name-fault a cantilever named after the wall panel after it;
// --failing-members a slab, a beam, a column and a footing failing the member check.
// --column-checks first-storey columns failing the combined column chapter's checks.
// --slab-strips adds a slab strip of two spans on the top storey (a slab
// beam resting on the Y beams at mid-bay).
// --jacket-load-sharing writes the existing building with --column-variety
// whose jacketed column shares its vertical load with its jacket (the
// project's jacket option 2), the analysis having given the jacket no
// earthquake axial force of its own.
// --curved-column gives the first-storey column of plan position 3 a
// 30 x 60 section whose long sides arch 6 cm, with its bars.
// --column-variety a wall-like column, a hollow circular column and a
// polygonal jacket linked to the column it surrounds, with their bars.
// --rebar-options writes the project's bar table with a mesh choice, and the
// welded-mesh library and two mesh company lists in the program folder.
// --mat-foundation writes the outside mat-foundation analysis file ".SO1".
// --floor-classes=C,S gives the floors concrete class C and steel class S.
// --sloped-slab slopes the top storey's far corner slab (level offsets 0
// and -30 cm on its two sides).
// --stepped-beams ends an X beam above the seismic base 120 cm below its
// storey level: the column under that joint is a short column.
// --beam-end-marks gives three first-storey beams a pinned and a partly fixed
// end, a haunch with a cracked end and a shallow haunched section.
// --column-ties gives the columns web bars, inner hoops or diamond ties,
// cross-tie counts and confinement demands.
// --column-shear-checks gives three columns a shear their ties and work
// joint cannot take, no tie data, and ties that reach the shear limit.
// --polygon-shapes turns the top storey's last three columns into L, T and U
// polygon-section shear walls 25 cm thick.
// --polygon-shear-areas writes them with the shear areas of the analysis in
// their ".COL" records (and turns --polygon-shapes on).
// --turned-footing turns the last single footing by 30 degrees in plan, flush with its column's + faces.
// --polygon-wall makes the L-shaped polygon column of --polygon-columns an
// L-shaped shear wall with end-zone bar lines (and turns --polygon-columns on).
// --polygon-mesh-web gives that wall a welded-mesh web (and turns
// --polygon-wall on).
// --slab-beams adds slab beams of a flat slab: a column strip along a new
// axis in the middle of the first X bay of the first storey, one piece per
// Y bay, with their bars.
// --ribbed-slab-on-slab-beam adds them (turning --slab-beams on) and makes
// the first storey's first slab ribbed, its edge 3 resting on the first piece.
// --column-rules puts the column and wall rules of a current seismic code
// (cover, least and largest ratios, end zones) into the project's options
// and writes the columns' bars and requirements face by face.
// --rebar-libraries writes the welded-mesh library "HASIR.LIB" and the ZUR
// library "ZUR.LIB" into the program folder and a project bar table that
// offers every mesh.
// --beam-dead-loads writes every beam's section weight as its dead load;
// --flat-slab-strips adds flat-slab strips along the top storey's back X line.
// --two-strip-slabs adds them along the X line in front of the back row too,
// and the back row's slabs rest on the strips at both Y ends.
// --slab-groups makes slabs of kinds 1 and 3 on storey 1 meet across edges
// without a support (slab groups), with a lowered ordinary slab joined to them;
// --lgp-deck makes the top storey's first slab a deck of light-gauge profiles.
// --turned-deck makes the top storey's first slab a steel-deck slab on four
// axes turned by 20 degrees, with the deck plate list of the program folder.
// --slab-sheet-variants makes the top storey's slabs the kinds the slab sheet
// and plan take apart (timber, curved edge, profiled deck, a slab on a
// flat-slab strip, a group with an opening), with the flat-slab strips.
// --masonry makes every wall panel a masonry wall of a masonry building.
// --panel-slab makes storey 1's first slab a prestressed precast panel slab
// of a PANELTON catalogue with real panel sections.
// --precast-panels adds two panel slabs beside it: one of its group, one too thin.
// --panel-walls gives the shear-wall panels their design forces and heights,
// a window in a panel and a retrofit panel of its own concrete.
// --linear-schedules: the existing building of the capacity run with the
// wall panels' surveyed bars of the capacity schedules.
// --linear-verdict=io|ls|cp (with --linear-schedules) raises fewer earthquake
// moments, for the verdicts immediate occupancy, life safety and collapse
// prevention instead of collapse.
// --capacity-codes (with --linear-schedules) writes the member capacity files of an earlier capacity check.
// --linear-companion (with --linear-schedules) pairs the first storey's first inner column with a new companion column.
// --linear-brittle (with --linear-schedules) makes a wall panel and a beam line of two records brittle in shear.
// --linear-coupling-beam (with --linear-schedules) makes the top storey's front beam beside the shear wall a short coupling beam, brittle by its capacity shear.
// --linear-slender-wall (with --linear-schedules) makes the left Y line's wall stack above the basement 2 m long.
// --linear-steel-columns (with --linear-schedules) gives the second column a class-7 material and makes it another column's companion, and makes the second storey's column at the front shear wall's inner end a short panel's end column (a window in the wall beside it, heavy bars, light ties); with --capacity-codes it also makes the seventh column a wall in X whose joint failed its check.
// --panel-checks: the panel walls for the panel checks (turns --panel-walls on).
// --basement-walls gives the basement-wall panels a concentrated soil load,
// a storage stack, a panel with ground water only and a soil load starting
// below a panel's top (and turns --panel-walls on).
// --symmetric leaves out the shear walls of the first bays, the wall column
// and the beam-check members, so that the plan is symmetric about its middle axes.
// --wind-drifts writes the storeys' displacements and rotations under the
// wind cases into ".EAR" (0 without it).
// --long-periods writes a period file whose analysis periods exceed the
// code's empirical periods in X and not in Y.
// --directional-modes writes the directional modes of ".VEK" instead of the
// modal results of ".CQC".
// --basement-shares gives the rigid-basement analysis of the new codes the
// upper part's share of the base shear and the basement's R and D.
// --panel-soil-loads takes the storey soil loads from the soil loads of the
// wall panels (and turns --basement-walls on).
// --shotcrete-walls makes the first of those panels a masonry wall with
// shotcrete layers (and turns --panel-walls and --rebar-libraries on).
// --retrofit writes the existing building (as --existing, with the polygon
// columns and the wall panels) whose first-storey columns take every branch
// of the retrofit capacity tables, with retrofit wall panels between its
// existing columns.
// --member-performance writes the retrofit building (as --retrofit) with
// its capacity curves and results that take every branch of the member
// performance tables and the capacity diagrams.
// --panel-materials makes the last four wall panels timber, steel,
// unreinforced concrete and concrete with a middle mesh (and turns
// --panel-walls on).
// --beam-load-picture-branches puts a wall with openings and a cantilever
// rib share on member 104.
// --strip-beam-warning fails the last slab-beam piece's shear check.
// --turned-panel-column turns the first wall panel's start column in plan.
// --unreinforced-beams gives two top-storey front beams steel classes 6 and 10.
// --panel-design-branches adds to them a wall panel of the project's timber
// and two panels' stored stresses past the concrete's table value.
// --zone A0 writes the project's effective ground acceleration A0 (0: no
// earthquake design) and the seismic loads that go with it; --option
// L.k=value (repeatable) puts value k of options line L into the project's
// options, the one way to give a demo options of its own; --header
// G.K=value (repeatable) puts value K of the project text's header group G
// into the project.
// --new-members (with --existing) makes a beam line, two columns and a wall
// panel of the first storey above the basement new members (material 0).
// --capacity-curves writes the columns' 10-point capacity curves (".CAP").
// --beam-values gives the project its own beam design values: the seismic
// zone's A0, working-stress design, the first load combination's dead load
// factor and a thermal case.
// --print-values sets project values of the printed chapters away from
// their defaults (options, the project's load combinations, masonry materials).
// --steel-columns makes a column line of steel on a position without concrete
// over a single footing and encases a steel profile in a top-storey column;
// --steel-parts adds steel beams and columns with end plates, profile pieces
// and bolts, a truss with gusset plates, covers and braced panels, for the
// 3D view; --built-up-bracing adds an X-braced and a chevron-braced panel of
// the built-up profile "2UPN" and writes its group profile list;
// --member-factors gives a beam and a column behaviour factors of their own
// (and the option that allows them); --live-load-reduction reduces the
// first storey's columns' live loads to 800 per mille; --column-on-beam stands a column on an
// inner X beam of the top storey with a moment factor of 1.3; --wall-on-beam
// stands a shear-wall panel column above the first storey on a beam;
// --unsupported-column leaves the front left column of the second storey on
// no joint and no member below; --stepped-site stands the first column and
// the first wall panel of the second storey on the ground; --timber-slab
// makes the first slab of storey 1 a timber slab.
// --support-moments writes a beam's support moments with deductions of both
// signs and a slab's negative and positive support moments; --hogging-line a
// two-span top-storey beam line hogging at all its supports.
// --panel-end-columns makes the columns at the ends of every wall panel the
// panel's end zones (their ".COL" records name the panel's ".SWL" record).
// --assessed writes the existing-building variant (as --existing) with the
// assessment its capacity report stored (100 x method + level in ".SMX"
// record 1); --existing alone leaves the building unassessed.
// --construction-stages writes the dead load's construction-stage files
// (".SQCd", ".SQCb", ".SQCc").
// --pushover-point marks the performance point of the pushover history at step 5.
// --pushover-unreached-y leaves the Y pushover history without its target step: the Y performance point is not reached.
// --strain-joint-rotations grades the first beam's earthquake joint rotations so its hinge ends reach every strain zone.
// --strain-axial-overload raises the second column's dead-load axial force past its concrete strength.
// --strain-tie-codes gives the first five columns cross-tie codes and tie layouts, one row of the tie-leg rule each.
// --steel-member makes the first column structural steel with its member mark set.
// --nonlinear-members[=panel-wraps|=light-damage|=slight-damage] writes the plastic-rotation assessment (as --member-hinges, with --column-variety, --panel-end-columns, --zur-wraps and --pushover-point) with the members the nonlinear report's hinge tables treat apart: a jacket of new concrete, an S420 beam and panel, hinge-length flags, a panel product without layers; panel-wraps takes the columns' ZUR wraps off, light-damage makes every plastic rotation a twentieth, slight-damage also leaves the top-storey column below its squash load.
// --linear-hinge-branches writes the linear assessment with grown displacements (as --linear-hinge-damage, with --polygon-columns and --panel-end-columns) and the members its hinge tables treat apart: an S420 beam and column, an end column's hinge-length flag, a column past its squash load.
// --plastic-rotation-members writes the plastic-rotation assessment (as --member-hinges, with --zur-wraps and --steel-member) with a steel beam, a beam of two table rows, a column held over part of its height and a wrapped wall-like column.
// --damage-limit-shears raises the first beam's and column's earthquake shears past both Cb bounds.
// --ground-motion-level 1|2|3|4 assesses the project at DD1 to DD4: under the new codes (--code TBDY2018) with the spectra of all four levels, under the older codes DD1 to DD3 by the design spectrum multiplier 1.5, 1.0, 0.5.
// --perform-levels whole|failed writes the outside analysis's DD1, DD2 and DD4 files (DD3 missing, DD4 failed) as the project's performance results.
// --perform-results whole|failed|old-version|damaged writes the outside
// performance analysis's "_DD1.PERF" to "_DD3.PERF"; a variant other than
// whole replaces the level-2 file by a failed, version-5 or damaged one.
// --capacity-run writes the existing-building variant ready for its capacity
// run: the data level factor and joint check of the assessment, the
// members' lengths and the second record set of a nonlinear capacity run.
// --stirrup-hooks-90 closes the stirrup hooks at 90 degrees (the project's
// detailing word); --cracked-sections marks the analysis on cracked sections;
// --survey-only writes the existing building's bar survey (as --existing) in a
// project whose existing-building option is off; --unsurveyed-segment writes
// the existing building (as --existing) with a survey that names only the
// first segment of each beam of several segments; --joint-check writes the
// existing building (as --existing) with the joint shear check of its
// assessment; --open-hooks leaves the column stirrups without their 135
// degree hooks at both ends (the detailing word); --fea-option sets the
// project's finite-element analysis option; --jacket-shear-transfer (the
// capacity run, with --column-variety) lets the polygonal jacket take its
// column's excess earthquake shear, which the nonlinear run raises past the
// column's resistance.
// --capacity-tolerance (the same run) with a column at significant damage carrying 1.5 % of its storey's column shear.
// --capacity-damage (the same run) with members in every damage zone of the ratio tables and two pinned beam ends.
// --capacity-level=2|3 (the same run) with top-storey beams whose damage shares give life safety (2) or collapse prevention (3).
// --member-hinges writes that run (as --capacity-run, with the capacity
// curves and the ZUR library) as a nonlinear assessment by plastic rotations,
// with the beam and column ends' hinge data and plastic rotations.
// --zur-wraps writes the existing building with ZUR wraps on a circular and a
// polygon column and a wall panel besides its wrapped ground-storey columns.
// --hinge-performance writes that assessment (as --member-hinges, with the
// pushover's performance point) before its plastic-hinge performance report
// has run: no assessment is stored, so the start-up runs the report.
// --risky-building writes an existing building under the risky-building rules
// (with --infill-walls): walls of the wall table with a window, a glass
// partition, the wall-effect switch and the report summary's wall ratios.
// --risk-check adds (to --risky-building) the framed walls' ".Wmem", an
// effective and an unframed brick wall, a wall-like column and the storey
// plan pictures "_RiskKat<n>.SGL" of the printed risky-building check.
// --cantilever-slab adds a balcony slab beyond the first storey's last Y axis.
// --plan-slab-figures: square and round void-former slabs, a ribbed balcony and a corner stair.
// --reversed-stair: a reversed corner stair on the first storey.
// --risk-branches adds (to --risky-building, with --polygon-columns) a column
// jacketed by the polygon column; --eko-branches an upper storey and an
// over-limit storey to the impact/capacity ratio control.
// --panel-end-jackets jackets (with --risky-building) both end columns of a
// wall panel by ordinary columns of its storey.
// --hinge-steps writes a nonlinear run (as --nonlinear) with the plastic-hinge
// formation steps of the beam ends and the first storey's column bottoms.
// --hinge-results writes a nonlinear run with the plastic hinges the pushover
// found (force parameters, stiffness reductions, yield moments).
// --frame-columns loads them (as --loaded-columns) and gives them the
// gravity end moments of frame columns too.
// --loaded-columns loads the columns of the first storey above the basement
// beyond their least steel and stands the first of them on a beam.
// --beam-torsion writes beam end torsions and stirrups that take the beam
// shear and torsion check through its rules.
// --shear-torsion-rows writes beam end shears and stirrups that take the printed
// beam shear and torsion chapter through the rest of its rules.
// --wall-weights puts walls of every weight rule on beams, with a load library of their own.
// --beam-deflection-rows writes beam loads and a cantilever that take the
// printed beam deflection and crack chapter through its rules.
// --capacity-branches gives three beams free ends and two surveyed columns web
// bars, for the ductility table and the existing reinforcement chapter.
// --beam-shear-checks writes beams that take the beam shear check through its
// rules (cantilevers, a tie beam, missing supports, stirrup kinds, capped Ve).
// --wall-shear-checks adds walls that take the shear-wall shear check through its rules.
// --footing-punching-blocks adds single footings that take the footing punching block through its rules.
// --column-punching-blocks adds flat-slab columns that take the printed column punching block through its branches.
// --punching-long-column [wall] makes a column of the flat-slab storey 160 by 30 cm
// (with "wall" its record names it a wall's column in X).
// --punching-slab-edges gives the flat-slab storey's front left slab eccentric supports.
// --panel-bar-variants gives the first wall panel a welded-mesh web (with the bar libraries) and
// the second 5 end-zone bars.
// --punching-zero-slab makes the top storey's front left slab 0 cm thick and sets the
// slab search of the left line's column beside it.
// --masonry-walls masonry|brick|mixed[,existing|,risky][,piers][,kn][,basement][,brickcolumn] puts a wall on every
// beam: masonry walls of two masonry kinds (one in the brick building) with
// windows, doors and jackets, cut into piers by the masonry reports, in a
// masonry or a mixed building, with the existing-building options when asked
// for; "piers" sets the masonry pier options, "kn" reports forces in kN,
// "basement" marks the walls of the two lowest storeys as basement walls,
// "brickcolumn" makes the mixed building's first column of brick.
// --masonry-tie-beams (with --masonry-walls) gives the brick wall panels
// horizontal tie beams, 20 cm deep, 19 cm deep and none in turn.
// --masonry-storey-pictures (with --masonry-walls) leaves beside the project
// the storey wall pictures "_Kat<n>.SGL" that a masonry report of the viewer writes.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/demo/demo_fea_report.h"
#include "tools/demo/demo_masonry_walls.h"
#include "tools/demo/demo_one_bay.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/demo_seismic_variants.h"
#include "tools/demo/demo_value_members.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: zovdemo --program <program folder> --data <data folder> "
                 "[--storeys N] [--bays-x N] [--bays-y N] [--name PROJECT.ZO4] [--existing] [--plain] [--isolators] [--high-ductility] [--combined] [--code NAME] [--two-blocks] [--self-linked-top-row]\n"
                 "       [--analysis equivalent|modal|time-history] [--hht-integration] [--user-spectrum] [--nonlinear] [--second-mode] [--hinge-steps] [--hinge-results] [--construction-stages] [--seismic-loads] [--fea-blocks] [--fea-model] [--fea-strips] [--fea-strips-tenth] [--fea-wall-column] [--stair-model] [--stair-flight] [--fea-report] [--variety] [--direction-beam] [--mesh-topping] [--slab-edits] [--shell-sheets] [--steel-roof]\n"
                 "       [--geotechnical] [--closed-projections] [--turned-wall] [--ground-slab] [--infill-walls] [--window-piers] [--infill-wall-analysis] [--wall-effect-design] [--beam-shear-chapters] [--ground-outline] [--foundation-quantities] [--multi-span-footing] [--mat-quantity-totals] [--storey-wall] [--plan-details] [--frame-diagrams] [--foundation-chapters] [--foundation-checks] [--mat-sheets] [--soil-stress-plan]\n"
                 "       [--footing-cantilevers]\n"
                 "       [--column-loads]\n"
                 "       [--quantity-members]\n"
                 "       [--one-bay]\n"
                 "       [--plan-slab-figures] [--reversed-stair]\n"
                 "       [--footing-punching] [--turned-footing]\n"
                 "       [--foundation-layout]\n"
                 "       [--polygon-columns] [--inclined-columns] [--first-stage]\n"
                 "       [--polygon-column-angle=DEG]\n"
                 "       [--british-code] [--matching-beams] [--beam-chain] [--beam-name-fault] [--failing-members]\n"
                 "       [--column-checks]\n"
                 "       [--slab-strips] [--column-variety] [--jacket-load-sharing] [--curved-column] [--rebar-options] [--mat-foundation] [--sloped-slab] [--stepped-beams] [--beam-end-marks] [--floor-classes=C,S] [--column-ties] [--column-shear-checks] [--strong-column-checks]\n"
                 "       [--polygon-wall] [--polygon-mesh-web] [--polygon-shapes] [--polygon-shear-areas] [--rebar-libraries] [--slab-beams] [--ribbed-slab-on-slab-beam] [--column-rules]\n"
                 "       [--beam-dead-loads] [--flat-slab-strips] [--two-strip-slabs] [--flat-slab-punching]\n"
                 "       [--slab-groups] [--lgp-deck] [--turned-deck] [--general-data-branches] [--member-chapter-branches] [--member-table-steps] [--slab-sheet-variants] [--masonry]\n"
                 "       [--panel-slab] [--precast-panels] [--panel-walls] [--panel-checks] [--linear-schedules] [--linear-verdict=io|ls|cp] [--capacity-codes] [--linear-companion] [--linear-brittle] [--linear-coupling-beam] [--linear-slender-wall] [--linear-steel-columns] [--shotcrete-walls] [--panel-materials] [--panel-design-branches] [--unreinforced-beams] [--beam-load-picture-branches] [--turned-panel-column] [--strip-beam-warning] [--retrofit] [--member-performance] [--basement-walls] [--panel-soil-loads] [--symmetric] [--wind-drifts] [--long-periods] [--directional-modes] [--basement-shares]\n"
                 "       [--new-members] [--beam-values zone=A0,working-stress,dead=f,thermal=C]\n"
                 "       [--zone A0] [--option L.k=value] [--header G.K=value] [--print-values]\n"
                 "       [--steel-columns] [--steel-parts] [--built-up-bracing] [--member-factors] [--live-load-reduction] [--column-on-beam] [--wall-on-beam] [--unsupported-column] [--stepped-site] [--timber-slab] [--support-moments] [--hogging-line]\n"
                 "       [--panel-end-columns] [--assessed] [--risky-building] [--sill-wall] [--cantilever-slab] [--loaded-columns] [--frame-columns] [--capacity-curves] [--beam-torsion]\n"
                 "       [--risk-branches] [--eko-branches] [--panel-end-jackets]\n"
                 "       [--shear-torsion-rows] [--beam-shear-checks] [--beam-deflection-rows] [--wall-shear-checks] [--footing-punching-blocks]\n"
                 "       [--column-punching-blocks] [--punching-long-column [wall]] [--punching-slab-edges] [--punching-zero-slab] [--panel-bar-variants]\n"
                 "       [--capacity-run] [--capacity-tolerance] [--member-hinges] [--zur-wraps] [--hinge-performance] [--linear-hinge-damage] [--perform-results whole|failed|old-version|damaged] [--pushover-point] [--pushover-unreached-y]\n"
                 "       [--perform-levels whole|failed] [--damage-limit-shears] [--strain-joint-rotations] [--strain-axial-overload] [--steel-member]\n"
                 "       [--strain-tie-codes]\n"
                 "       [--plastic-rotation-members]\n"
                 "       [--linear-hinge-branches]\n"
                 "       [--nonlinear-members[=panel-wraps|=light-damage|=slight-damage]]\n"
                 "       [--ground-motion-level 1|2|3|4]\n"
                 "       [--masonry-walls masonry|brick|mixed[,existing|,risky][,piers][,kn][,basement][,brickcolumn]] [--masonry-tie-beams]\n"
                 "       [--masonry-storey-pictures]\n"
                 "       [--wall-weights]\n"
                 "       [--capacity-branches]\n"
                 "       [--stirrup-hooks-90] [--cracked-sections] [--survey-only] [--unsurveyed-segment] [--joint-check] [--open-hooks] [--fea-option] [--jacket-shear-transfer]\n"
                 "       [--capacity-damage]\n"
                 "       [--capacity-level=2|3]\n"
                 "       [--risk-check]\n"
                 "       [--frame-capacities]\n"
                 "       [--ductility-selection=1|2] [--least-dead-factor=F] [--light-support-beam] [--wall-supported-raft]\n"
                 "       [--roof-live-factor=F] [--survey-tie-value=N] [--arranged-column=K] [--skewed-beam-slope=S] [--orthogonal-column]\n"
                 "       [--skewed-columns]\n"
                 "       [--lap-zone-ties] [--lap-zone-shear] [--wall-end-pairs]\n"
                 "       [--column-lap-options] [--column-foot=M]\n");
    return 2;
}

bool ParseCount(const char* text, int& value) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 1 || v > 100000) return false;
    value = static_cast<int>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string program, data, name = "DEMO.ZO4";
    std::string masonryWalls;
    demo::BuildingSpec spec;
    bool feaReport = false;
    int ductilitySelection = 0;
    double leastDeadFactor = 0;
    bool lightSupportBeam = false;
    bool wallSupportedRaft = false;
    spec.specialMembers = true;
    spec.beamDetails = true;
    spec.structuralWalls = true;
    spec.foundationBars = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--existing") {
            // The survey of the existing building finds the wall panels' own
            // bars, as it finds the beams' and the columns'.
            spec.existing = spec.panelSurvey = true;
            continue;
        }
        if (a == "--isolators") {
            spec.isolatedColumns = true;
            continue;
        }
        if (a == "--combined") {
            spec.combinedMembers = true;
            continue;
        }
        if (a == "--shell-sheets") {
            spec.shellSheets = true;
            continue;
        }
        if (a == "--polygon-columns") {
            spec.polygonColumns = true;
            continue;
        }
        if (a == "--wall-supported-raft") {
            wallSupportedRaft = true;
            continue;
        }
        if (a == "--light-support-beam") {
            lightSupportBeam = true;
            continue;
        }
        if (a.rfind("--least-dead-factor=", 0) == 0) {
            leastDeadFactor = std::atof(a.substr(20).c_str());
            if (!(leastDeadFactor > 0)) return Usage();
            continue;
        }
        if (a.rfind("--roof-live-factor=", 0) == 0) { spec.roofLiveLoadFactor = std::atof(a.substr(19).c_str()); continue; }
        if (a.rfind("--column-foot=", 0) == 0) { spec.columnFootLevel = std::atof(a.substr(14).c_str()); continue; }
        if (a.rfind("--survey-tie-value=", 0) == 0) { spec.surveyTieValue = std::atoi(a.substr(19).c_str()); continue; }
        if (a.rfind("--arranged-column=", 0) == 0) { spec.arrangedColumn = std::atoi(a.substr(18).c_str()); continue; }
        if (a.rfind("--skewed-beam-slope=", 0) == 0) { spec.skewedBeamSlope = std::atof(a.substr(20).c_str()); continue; }
        if (a == "--orthogonal-column") { spec.orthogonalColumn = true; continue; }
        if (a == "--lap-zone-ties") { spec.lapZoneTies = true; continue; }
        if (a == "--lap-zone-shear") { spec.lapZoneShear = true; continue; }
        if (a == "--wall-end-pairs") { spec.wallEndPairs = true; continue; }
        if (a == "--skewed-columns") {
            spec.polygonColumns = true;
            spec.skewedColumns = true;
            continue;
        }
        if (a == "--hht-integration") { spec.analysisMethod = 2; spec.hhtIntegration = true; continue; }
        if (a == "--user-spectrum") { spec.userSpectrum = true; continue; }
        if (a == "--column-lap-options") { spec.columnLapOptions = true; continue; }
        if (a.rfind("--ductility-selection=", 0) == 0) {
            ductilitySelection = std::atoi(a.substr(22).c_str());
            if (ductilitySelection < 1 || ductilitySelection > 2) return Usage();
            continue;
        }
        if (a.rfind("--polygon-column-angle=", 0) == 0) {
            spec.polygonColumns = true;
            spec.polygonColumnAngle = std::atof(a.substr(23).c_str());
            continue;
        }
        if (a == "--inclined-columns") {
            spec.inclinedColumns = true;
            continue;
        }
        if (a == "--curved-column") {
            spec.curvedColumn = true;
            continue;
        }
        if (a == "--column-variety") {
            spec.columnVariety = true;
            continue;
        }
        if (a == "--jacket-load-sharing") {
            spec.existing = spec.columnVariety = spec.jacketLoadSharing = true;
            continue;
        }
        if (a == "--column-ties") {
            spec.columnTies = true;
            continue;
        }
        if (a == "--strong-column-checks") { spec.strongColumnChecks = true; continue; }
        if (a == "--column-shear-checks") {
            spec.columnShearChecks = true;
            continue;
        }
        if (a == "--first-stage") {
            spec.firstStage = true;
            continue;
        }
        if (a == "--mat-foundation") {
            spec.matFoundation = true;
            continue;
        }
        if (a == "--slab-strips") {
            spec.slabStrips = true;
            continue;
        }
        if (a == "--rebar-options") {
            spec.rebarOptions = true;
            continue;
        }
        if (a.rfind("--floor-classes=", 0) == 0) {
            const std::string v = a.substr(16);
            const std::size_t comma = v.find(',');
            spec.floorConcreteClass = std::atoi(v.substr(0, comma).c_str());
            if (comma != std::string::npos) spec.floorSteelClass = std::atoi(v.substr(comma + 1).c_str());
            continue;
        }
        if (a == "--sloped-slab") {
            spec.slopedSlab = true;
            continue;
        }
        if (a == "--stepped-beams") {
            spec.steppedBeams = true;
            continue;
        }
        if (a == "--beam-end-marks") {
            spec.beamEndMarks = true;
            continue;
        }
        if (a == "--beam-dead-loads") {
            spec.beamDeadLoads = true;
            continue;
        }
        if (a == "--flat-slab-strips") {
            spec.flatSlabStrips = true;
            continue;
        }
        if (a == "--two-strip-slabs") {
            spec.flatSlabStrips = spec.twoStripSlabs = true;
            continue;
        }
        if (a == "--flat-slab-punching") {
            // The shear-wall panels would stand on the flat slab's strips.
            spec.flatSlabPunching = true;
            spec.shearWalls = false;
            continue;
        }
        if (a == "--general-data-branches") { spec.generalDataBranches = true; continue; }
        if (a == "--member-chapter-branches") { spec.memberChapterBranches = true; continue; }
        if (a == "--member-table-steps") { spec.memberTableSteps = true; continue; }
        if (a == "--lgp-deck") {
            spec.lgpDeck = true;
            continue;
        }
        if (a == "--turned-deck") {
            spec.turnedDeck = true;
            continue;
        }
        if (a == "--slab-sheet-variants") {
            spec.slabSheetVariants = true;
            spec.flatSlabStrips = true;
            continue;
        }
        if (a == "--slab-groups") {
            spec.slabGroups = true;
            continue;
        }
        if (a == "--masonry") {
            spec.masonry = true;
            continue;
        }
        if (a.rfind("--linear-verdict=", 0) == 0) {
            const std::string v = a.substr(17);
            spec.linearVerdict = v == "io" ? 1 : v == "ls" ? 2 : v == "cp" ? 3 : 0;
            continue;
        }
        if (a == "--capacity-codes") {
            spec.capacityCodes = true;
            continue;
        }
        if (a == "--linear-companion") { spec.linearCompanion = true; continue; }
        if (a == "--linear-brittle") { spec.linearBrittle = true; continue; }
        if (a == "--linear-coupling-beam") { spec.linearCouplingBeam = true; continue; }
        if (a == "--linear-slender-wall") { spec.linearSlenderWall = true; continue; }
        if (a == "--linear-steel-columns") { spec.linearSteelColumns = true; continue; }
        if (a == "--linear-schedules") {
            spec.existing = spec.capacityRun = spec.panelChecks = spec.linearSchedules = true;
            continue;
        }
        if (a == "--panel-checks") {
            spec.panelChecks = spec.panelWalls = true;
            continue;
        }
        if (a == "--basement-walls") {
            spec.basementWalls = spec.panelWalls = true;
            continue;
        }
        if (a == "--wind-drifts") {
            spec.windDrifts = true;
            continue;
        }
        if (a == "--long-periods") {
            spec.longPeriods = true;
            continue;
        }
        if (a == "--directional-modes") {
            spec.directionalModes = true;
            continue;
        }
        if (a == "--basement-shares") {
            spec.basementShares = true;
            continue;
        }
        if (a == "--symmetric") {
            // The shear walls of the first bays, the wall column of the last
            // corner and the members of the beam checks are the plan's asymmetries.
            spec.shearWalls = spec.structuralWalls = spec.specialMembers = spec.beamDetails = false;
            spec.symmetric = true;
            continue;
        }
        if (a == "--panel-soil-loads") {
            spec.basementWalls = spec.panelWalls = spec.panelSoilLoads = true;
            continue;
        }
        if (a == "--panel-walls") {
            spec.panelWalls = true;
            continue;
        }
        if (a == "--member-performance") {
            spec.existing = spec.retrofitColumns = spec.polygonColumns = spec.rebarLibraries = spec.panelWalls = true;
            spec.capacityCurves = spec.memberPerformance = true;
            continue;
        }
        if (a == "--retrofit") {
            spec.existing = spec.retrofitColumns = spec.polygonColumns = spec.rebarLibraries = spec.panelWalls = true;
            continue;
        }
        if (a == "--beam-load-picture-branches") {
            spec.beamLoadPictureBranches = true;
            continue;
        }
        if (a == "--strip-beam-warning") {
            spec.stripBeamWarning = spec.slabBeams = true;
            continue;
        }
        if (a == "--turned-panel-column") {
            spec.turnedPanelColumn = true;
            continue;
        }
        if (a == "--unreinforced-beams") {
            spec.unreinforcedBeams = true;
            continue;
        }
        if (a == "--panel-design-branches") {
            spec.panelDesignBranches = spec.panelMaterials = spec.panelWalls = true;
            continue;
        }
        if (a == "--panel-materials") {
            spec.panelMaterials = spec.panelWalls = true;
            continue;
        }
        if (a == "--masonry-tie-beams") {
            spec.masonryTieBeams = true;
            continue;
        }
        if (a == "--masonry-storey-pictures") { spec.masonryStoreyPictures = true; continue; }
        if (a == "--shotcrete-walls") {
            spec.shotcreteWalls = spec.panelWalls = spec.rebarLibraries = true;
            continue;
        }
        if (a == "--beam-values" && i + 1 < argc) {
            if (!demo::ParseBeamValues(argv[++i], spec)) return Usage();
            continue;
        }
        if (a == "--new-members") {
            spec.newMembers = true;
            continue;
        }
        if (a == "--capacity-curves") {
            spec.capacityCurves = true;
            continue;
        }
        if (a == "--print-values") {
            spec.printValues = true;
            continue;
        }
        if (a == "--variety") {
            spec.slabVariety = true;
            continue;
        }
        if (a == "--direction-beam") {
            spec.slabVariety = spec.slabDirectionBeam = true;
            continue;
        }
        if (a == "--mesh-topping") {
            spec.slabVariety = spec.slabMeshTopping = spec.rebarLibraries = true;
            continue;
        }
        if (a == "--hinge-steps") {
            spec.nonlinear = spec.hingeSteps = true;
            continue;
        }
        if (a == "--hinge-results") {
            spec.nonlinear = spec.hingeResults = true;
            continue;
        }
        if (a == "--construction-stages") {
            spec.constructionStages = true;
            continue;
        }
        if (a == "--nonlinear") {
            spec.nonlinear = true;
            continue;
        }
        if (a == "--second-mode") {
            spec.secondModeResults = true;
            spec.optionValues += std::string(spec.optionValues.empty() ? "" : " ") + "30.3=1";
            continue;
        }
        if (a == "--seismic-loads") {
            spec.seismicLoads = true;
            continue;
        }
        if (a == "--fea-blocks") {
            spec.feaBlocks = true;
            continue;
        }
        if (a == "--fea-model") {
            spec.feaModel = true;
            continue;
        }
        if (a == "--fea-strips") {
            spec.feaModel = true;
            spec.feaStrips = true;
            continue;
        }
        if (a == "--fea-strips-tenth") {
            spec.feaModel = true;
            spec.feaStrips = true;
            spec.feaStripSpacing = 0.1f;
            continue;
        }
        if (a == "--fea-report") {
            spec.feaModel = spec.stairModel = feaReport = true;
            spec.feaFoundationMembers = true;
            continue;
        }
        if (a == "--fea-wall-column") {
            spec.feaModel = spec.feaWallColumn = true;
            continue;
        }
        if (a == "--stair-flight") {
            spec.stairModel = spec.stairFlight = true;
            continue;
        }
        if (a == "--stair-model") {
            spec.stairModel = true;
            continue;
        }
        if (a == "--two-blocks") {
            spec.twoBlocks = true;
            continue;
        }
        if (a == "--self-linked-top-row") {
            spec.selfLinkedTopRow = true;
            continue;
        }
        if (a == "--column-loads") {
            spec.columnLoads = true;
            continue;
        }
        if (a == "--slab-edits") {
            spec.slabEditVariety = true;
            continue;
        }
        if (a == "--ground-outline") {
            spec.groundOutline = true;
            continue;
        }
        if (a == "--foundation-quantities") {
            spec.foundationBars = spec.groundOutline = spec.foundationQuantities = true;
            continue;
        }
        if (a == "--multi-span-footing") {
            spec.foundationBars = spec.groundOutline = spec.foundationQuantities = spec.multiSpanFooting = true;
            continue;
        }
        if (a == "--mat-quantity-totals") {
            spec.foundationBars = spec.groundOutline = spec.foundationQuantities = spec.matQuantityTotals = true;
            continue;
        }
        if (a == "--infill-walls") {
            spec.infillWalls = true;
            continue;
        }
        if (a == "--window-piers") { spec.infillWalls = spec.windowPiers = true; continue; }
        if (a == "--sill-wall") { spec.infillWalls = spec.sillWall = true; continue; }
        if (a == "--infill-wall-analysis") {
            spec.infillWalls = spec.infillWallAnalysis = true;
            continue;
        }
        if (a == "--one-bay") { demo::MakeOneBayBuilding(spec); continue; }
        if (a == "--quantity-members") {
            spec.quantityMembers = spec.polygonColumns = spec.rebarLibraries = true;
            continue;
        }
        if (a == "--beam-shear-chapters") {
            spec.beamShearChapters = true;
            continue;
        }
        if (a == "--hanger-beam") {
            spec.beamShearChapters = spec.hangerBeam = true;
            continue;
        }
        if (a == "--wall-effect-design") {
            spec.infillWalls = spec.infillWallAnalysis = spec.wallEffectDesign = true;
            continue;
        }
        if (a == "--storey-wall") {
            spec.storeyWall = true;
            continue;
        }
        if (a == "--plan-details") {
            spec.planDetails = true;
            continue;
        }
        if (a == "--frame-diagrams") {
            spec.frameDiagrams = true;
            continue;
        }
        if (a == "--frame-capacities") {
            spec.frameDiagrams = spec.frameCapacities = true;
            continue;
        }
        if (a == "--foundation-chapters") {
            spec.foundationChapters = true;
            continue;
        }
        if (a == "--foundation-checks") {
            spec.foundationChapters = spec.foundationChecks = true;
            continue;
        }
        if (a == "--mat-sheets") {
            spec.foundationChapters = spec.matSheets = true;
            continue;
        }
        if (a == "--soil-stress-plan") {
            spec.soilStressPlan = true;
            continue;
        }
        if (a == "--steel-roof") {
            spec.steelRoof = true;
            continue;
        }
        if (a == "--geotechnical") {
            spec.geotechnical = true;
            continue;
        }
        if (a == "--closed-projections") {
            spec.closedProjections = true;
            continue;
        }
        if (a == "--turned-wall") {
            spec.turnedWall = true;
            continue;
        }
        if (a == "--ground-slab") {
            spec.groundSlab = true;
            continue;
        }
        if (a == "--footing-cantilevers") {
            spec.footingCantilevers = true;
            continue;
        }
        if (a == "--footing-punching") {
            spec.footingPunching = true;
            continue;
        }
        if (a == "--turned-footing") {
            spec.turnedFooting = true;
            continue;
        }
        if (a == "--foundation-layout") {
            spec.foundationLayout = true;
            continue;
        }
        if (a == "--panel-slab") {
            spec.panelSlab = true;
            continue;
        }
        if (a == "--precast-panels") { spec.panelSlab = spec.precastPanels = true; continue; }
        if (a == "--british-code") {
            spec.britishCode = true;
            continue;
        }
        if (a == "--matching-beams") {
            spec.matchingBeams = true;
            continue;
        }
        if (a == "--beam-chain") {
            spec.beamChain = true;
            continue;
        }
        if (a == "--beam-name-fault") {
            spec.beamNameFault = true;
            continue;
        }
        if (a == "--column-checks") {
            spec.columnChecks = true;
            continue;
        }
        if (a == "--failing-members") {
            spec.failingMembers = true;
            continue;
        }
        if (a == "--polygon-shapes") {
            spec.polygonShapes = true;
            continue;
        }
        if (a == "--polygon-shear-areas") {
            spec.polygonShapes = spec.polygonShearAreas = true;
            continue;
        }
        if (a == "--polygon-wall") {
            spec.polygonColumns = true;
            spec.polygonWall = true;
            continue;
        }
        if (a == "--polygon-mesh-web") {
            spec.polygonColumns = spec.polygonWall = spec.polygonMeshWeb = true;
            continue;
        }
        if (a == "--slab-beams") {
            spec.slabBeams = true;
            continue;
        }
        if (a == "--ribbed-slab-on-slab-beam") {
            spec.slabBeams = spec.ribbedSlabOnSlabBeam = true;
            continue;
        }
        if (a == "--column-rules") {
            spec.columnRules = true;
            continue;
        }
        if (a == "--rebar-libraries") {
            spec.rebarLibraries = true;
            continue;
        }
        if (a == "--zone" && i + 1 < argc) {
            char* end = nullptr;
            spec.zoneCoefficient = std::strtod(argv[++i], &end);
            if (*end != '\0' || spec.zoneCoefficient < 0) return Usage();
            continue;
        }
        if (a == "--option" && i + 1 < argc) {
            spec.optionValues += std::string(spec.optionValues.empty() ? "" : " ") + argv[++i];
            continue;
        }
        if (a == "--header" && i + 1 < argc) {
            spec.headerValues += std::string(spec.headerValues.empty() ? "" : " ") + argv[++i];
            continue;
        }
        if (a == "--high-ductility") {
            spec.highDuctility = true;
            continue;
        }
        if (a == "--steel-columns") {
            spec.steelColumns = true;
            continue;
        }
        if (a == "--steel-parts") {
            spec.steelParts = true;
            continue;
        }
        if (a == "--built-up-bracing") {
            spec.builtUpBracing = true;
            continue;
        }
        if (a == "--member-factors") {
            spec.memberFactors = true;
            continue;
        }
        if (a == "--live-load-reduction") {
            spec.liveLoadReduction = true;
            continue;
        }
        if (a == "--column-on-beam") {
            spec.columnOnBeam = true;
            continue;
        }
        if (a == "--wall-on-beam") {
            spec.wallOnBeam = true;
            continue;
        }
        if (a == "--unsupported-column") {
            spec.unsupportedColumn = true;
            continue;
        }
        if (a == "--stepped-site") {
            spec.steppedSite = true;
            continue;
        }
        if (a == "--timber-slab") {
            spec.timberSlab = true;
            continue;
        }
        if (a == "--support-moments") {
            spec.supportMoments = true;
            continue;
        }
        if (a == "--hogging-line") {
            spec.hoggingLine = true;
            continue;
        }
        if (a == "--pushover-point") {
            spec.pushoverPoint = true;
            continue;
        }
        if (a == "--pushover-unreached-y") {
            spec.pushoverUnreachedY = true;
            continue;
        }
        if (a == "--capacity-run") {
            spec.existing = spec.capacityRun = true;
            continue;
        }
        if (a.rfind("--capacity-level=", 0) == 0) {
            spec.existing = spec.capacityRun = true;
            spec.capacityLevel = std::atoi(a.c_str() + 17);
            if (spec.capacityLevel < 2 || spec.capacityLevel > 3) return Usage();
            continue;
        }
        if (a == "--stirrup-hooks-90") {
            spec.stirrupHooks90 = true;
            continue;
        }
        if (a == "--cracked-sections") {
            spec.crackedSections = true;
            continue;
        }
        if (a == "--survey-only") {
            spec.existing = spec.surveyOnly = true;
            continue;
        }
        if (a == "--unsurveyed-segment") {
            spec.existing = spec.unsurveyedSegment = true;
            continue;
        }
        if (a == "--joint-check") {
            spec.existing = spec.jointCheck = true;
            continue;
        }
        if (a == "--open-hooks") {
            spec.openHooks = true;
            continue;
        }
        if (a == "--fea-option") {
            spec.feaOption = true;
            continue;
        }
        if (a == "--jacket-shear-transfer") {
            spec.existing = spec.capacityRun = spec.columnVariety = spec.jacketShearTransfer = true;
            continue;
        }
        if (a == "--capacity-tolerance") {
            spec.existing = spec.capacityRun = spec.capacityTolerance = true;
            continue;
        }
        if (a == "--capacity-damage") {
            spec.existing = spec.capacityRun = spec.capacityDamage = true;
            continue;
        }
        if (a == "--member-hinges") {
            spec.existing = spec.capacityRun = spec.memberHinges = spec.nonlinear = true;
            spec.capacityCurves = spec.rebarLibraries = true;
            continue;
        }
        if (a == "--damage-limit-shears") {
            spec.damageLimitShears = true;
            continue;
        }
        if (a == "--strain-joint-rotations") {
            spec.strainJointRotations = true;
            continue;
        }
        if (a == "--strain-axial-overload") {
            spec.strainAxialOverload = true;
            continue;
        }
        if (a == "--strain-tie-codes") {
            spec.strainTieCodes = true;
            continue;
        }
        if (a == "--steel-member") {
            spec.steelMember = true;
            continue;
        }
        if (a == "--nonlinear-members" || a == "--nonlinear-members=panel-wraps" || a == "--nonlinear-members=light-damage" || a == "--nonlinear-members=slight-damage") {
            spec.existing = spec.capacityRun = spec.memberHinges = spec.nonlinear = spec.capacityCurves = spec.rebarLibraries = true;
            spec.columnVariety = spec.panelEndColumns = spec.zurWraps = spec.pushoverPoint = true;
            spec.nonlinearMembers = a == "--nonlinear-members" ? 1 : a == "--nonlinear-members=panel-wraps" ? 2 : a == "--nonlinear-members=light-damage" ? 3 : 4;
            continue;
        }
        if (a == "--plastic-rotation-members") {
            spec.existing = spec.capacityRun = spec.memberHinges = spec.nonlinear = spec.capacityCurves = true;
            spec.rebarLibraries = spec.polygonColumns = spec.zurWraps = spec.steelMember = spec.plasticRotationMembers = true;
            continue;
        }
        if (a == "--zur-wraps") {
            spec.existing = spec.polygonColumns = spec.rebarLibraries = spec.zurWraps = true;
            continue;
        }
        if (a == "--linear-hinge-branches") {
            spec.existing = spec.capacityRun = spec.capacityCurves = spec.rebarLibraries = spec.linearHingeDamage = spec.polygonColumns = spec.panelEndColumns = spec.linearHingeBranches = true;
            continue;
        }
        if (a == "--linear-hinge-damage") {
            spec.existing = spec.capacityRun = spec.capacityCurves = spec.rebarLibraries = spec.linearHingeDamage = true;
            continue;
        }
        if (a == "--hinge-performance") {
            spec.existing = spec.capacityRun = spec.memberHinges = spec.nonlinear = true;
            spec.capacityCurves = spec.rebarLibraries = spec.pushoverPoint = spec.hingePerformance = true;
            continue;
        }
        if (a == "--assessed") {
            spec.existing = spec.assessed = true;
            continue;
        }
        if (a == "--cantilever-slab") {
            spec.cantileverSlab = true;
            continue;
        }
        if (a == "--plan-slab-figures") { spec.planSlabFigures = spec.cantileverSlab = true; continue; }
        if (a == "--reversed-stair") { spec.reversedStair = true; continue; }
        if (a == "--risk-branches") { spec.riskBranches = spec.riskyBuilding = spec.infillWalls = spec.polygonColumns = true; continue; }
        if (a == "--eko-branches") { spec.ekoBranches = true; continue; }
        if (a == "--panel-end-jackets") { spec.panelEndJackets = spec.riskyBuilding = spec.infillWalls = true; continue; }
        if (a == "--risk-check") { spec.riskCheck = spec.riskyBuilding = spec.infillWalls = spec.existing = true; continue; }
        if (a == "--risky-building") {
            spec.riskyBuilding = spec.infillWalls = true;
            continue;
        }
        if (a == "--panel-end-columns") {
            spec.panelEndColumns = true;
            continue;
        }
        if (a == "--loaded-columns") {
            spec.loadedColumns = true;
            continue;
        }
        if (a == "--frame-columns") {
            spec.loadedColumns = spec.frameColumns = true;
            continue;
        }
        if (a == "--beam-torsion") {
            spec.beamTorsion = true;
            continue;
        }
        if (a == "--shear-torsion-rows") {
            spec.shearTorsionRows = true;
            continue;
        }
        if (a == "--wall-weights") {
            spec.wallWeights = true;
            continue;
        }
        if (a == "--beam-deflection-rows") {
            spec.beamDeflectionRows = true;
            continue;
        }
        if (a == "--capacity-branches") {
            spec.capacityBranches = true;
            continue;
        }
        if (a == "--beam-shear-checks") {
            spec.beamShearChecks = true;
            continue;
        }
        if (a == "--wall-shear-checks") {
            spec.wallShearChecks = true;
            continue;
        }
        if (a == "--punching-long-column") {
            spec.flatSlabPunching = true;
            spec.shearWalls = false;
            spec.punchingLongColumn = 1;
            if (i + 1 < argc && std::string(argv[i + 1]) == "wall") {
                spec.punchingLongColumn = 2;
                ++i;
            }
            continue;
        }
        if (a == "--punching-slab-edges") {
            spec.flatSlabPunching = spec.punchingSlabEdges = true;
            spec.shearWalls = false;
            continue;
        }
        if (a == "--panel-bar-variants") {
            spec.panelBarVariants = spec.rebarLibraries = true;
            continue;
        }
        if (a == "--punching-zero-slab") {
            spec.punchingZeroSlab = true;
            continue;
        }
        if (a == "--column-punching-blocks") {
            spec.columnPunchingBlocks = spec.flatSlabPunching = true;
            spec.shearWalls = false;
            continue;
        }
        if (a == "--footing-punching-blocks") {
            spec.footingPunchingBlocks = spec.foundationChapters = true;
            continue;
        }
        if (a == "--plain") {
            spec.specialMembers = false;
            spec.beamDetails = false;
            continue;
        }
        if (i + 1 >= argc) return Usage();
        const char* v = argv[++i];
        if (a == "--program") program = v;
        else if (a == "--data") data = v;
        else if (a == "--name") name = v;
        else if (a == "--storeys") { if (!ParseCount(v, spec.storeys)) return Usage(); }
        else if (a == "--bays-x") { if (!ParseCount(v, spec.baysX)) return Usage(); }
        else if (a == "--bays-y") { if (!ParseCount(v, spec.baysY)) return Usage(); }
        else if (a == "--analysis") {
            const std::string m = v;
            spec.analysisMethod = m == "equivalent" ? 0 : m == "modal" ? 1 : m == "time-history" ? 2 : -1;
            if (spec.analysisMethod < 0) return Usage();
        }
        else if (a == "--masonry-walls") { masonryWalls = v; }
        else if (a == "--perform-results") {
            const std::string variant = v;
            if (variant != "whole" && variant != "failed" && variant != "old-version" && variant != "damaged") return Usage();
            spec.performResults = true;
            spec.performVariant = variant == "whole" ? std::string() : variant;
        }
        else if (a == "--perform-levels") {
            if (std::string(v) != "whole" && std::string(v) != "failed") return Usage();
            spec.performLevels = true;
            spec.performLevelsFailed = std::string(v) == "failed";
        }
        else if (a == "--ground-motion-level") { if ((spec.groundMotionLevel = std::atoi(v)) < 1 || spec.groundMotionLevel > 4) return Usage(); }
        else if (a == "--code") { if ((spec.seismicCode = demo::SeismicCodeByName(v)) < 0) return Usage(); }
        else return Usage();
    }
    if (program.empty() || data.empty()) return Usage();
    // After the sizes: a wall goes on every beam of the grid.
    if (!masonryWalls.empty() && !demo::ParseMasonryWalls(masonryWalls, spec)) return Usage();

    const demo::DemoResult p = demo::WriteProgramFolder(program, data, demo::DefaultDataSource());
    if (!p.ok) {
        std::fprintf(stderr, "zovdemo: %s\n", p.message.c_str());
        return 1;
    }
    const std::string options = (std::filesystem::path(program) / "ZOVCARD.OPS").string();
    const demo::DemoResult r = demo::WriteDemoProject(data, spec, name, options);
    if (!r.ok) {
        std::fprintf(stderr, "zovdemo: %s\n", r.message.c_str());
        return 1;
    }
    std::string feaMessage;
    if (feaReport && !demo::WriteFeaReportVariant(r.basePath, feaMessage)) {
        std::fprintf(stderr, "zovdemo: %s\n", feaMessage.c_str());
        return 1;
    }
    if (ductilitySelection > 0 && !demo::WriteDuctilitySelection(r.basePath, ductilitySelection)) {
        std::fprintf(stderr, "zovdemo: the project has no beam design record for the ductility class\n");
        return 1;
    }
    if (leastDeadFactor > 0 && !demo::WriteLeastDeadFactorCodeTable(program, r.basePath, leastDeadFactor)) {
        std::fprintf(stderr, "zovdemo: the program folder has no load-factor table\n");
        return 1;
    }
    if (lightSupportBeam && !demo::WriteLightSupportBeam(r.basePath, demo::BuildDemoBuilding(spec).XBeam(1, 1, 1))) {
        std::fprintf(stderr, "zovdemo: the project has no such beam\n");
        return 1;
    }
    if (wallSupportedRaft && !demo::WriteWallSupportedRaftStrip(r.basePath)) {
        std::fprintf(stderr, "zovdemo: the project has no raft strip\n");
        return 1;
    }
    std::printf("Demo project written: %s (%d storeys, %d x %d bays%s)\n", r.projectPath.c_str(), spec.storeys,
                spec.baysX, spec.baysY, spec.existing ? ", existing building" : "");
    return 0;
}
