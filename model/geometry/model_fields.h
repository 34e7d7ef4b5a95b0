#pragma once
// The project values the sheet drawing and outline routines use, by the
// names those routines give them. Each value has one home:
// - the project model's entries (values it keeps by position are V<k>);
// - what the start-up's member record preparation derives (PreparedMembers,
//   member_preparation.h): the analysis joints of the beam ends, a column's
//   foundation link and first-storey mark; its foot level is the column's V23
//   (a polygon column's V12), which that pass fills;
// - the copies of the slab result records (ResultFiles.FloorResults): the
//   edge beams and the slabs across the sides of a floor slab;
// - the slab-system catalogues (LoadUse): the void-former catalogue;
// - model_supplement.h for the rest.
// The foundation tables' fields (single footings among them) are named once,
// for both programs, in model/project/foundation_fields.h.

#include <cstdint>

#include "model/libraries/load_use.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/geometry/model_supplement.h"

namespace model::sheetfields {

// ---- Project header ----
inline std::int32_t StoreyFactor() { return Model.ColumnDivisor; }
inline std::int32_t StoreyCount() { return Model.StoreyCount; }
inline std::int32_t NodeCount() { return Model.NodeCount; }
inline std::int32_t ColumnCount() { return Model.ColumnCount; }

// ---- Column nodes ("/Column axis data/") ----
inline std::int32_t& NodeKind(std::int32_t n) { return Model.NodeTable[n].Kind; }
// The node's section kind as the section rules take it: 1 rectangular (a
// kind 0 is the plain rectangle too), 2 circular, 3 polygonal.
inline std::int32_t NodeSectionKind(std::int32_t n) { return NodeKind(n) <= 1 ? 1 : NodeKind(n); }
inline std::int32_t& NodeAxis1(std::int32_t n) { return Model.NodeTable[n].XAxisId; }
inline std::int32_t& NodeAxis2(std::int32_t n) { return Model.NodeTable[n].YAxisId; }
inline std::int32_t& NodeOffsetX(std::int32_t n) { return Model.NodeTable[n].OffsetX; }   // mm
inline std::int32_t& NodeOffsetY(std::int32_t n) { return Model.NodeTable[n].OffsetY; }   // mm
inline float& NodeBaseLevel(std::int32_t n) { return Model.NodeTable[n].V6; }             // m
inline float& NodeAngle(std::int32_t n) { return Model.NodeTable[n].Angle; }              // degrees
inline std::int32_t& NodeShiftX(std::int32_t n) { return Model.NodeTable[n].V9; }         // mm
inline std::int32_t& NodeShiftY(std::int32_t n) { return Model.NodeTable[n].V10; }        // mm
inline float& NodeArcHeight(std::int32_t n) { return Model.NodeTable[n].V11; }
inline std::int32_t& NodeCurveMode(std::int32_t n) { return Model.NodeTable[n].V12; }
inline float& NodeFootingTop(std::int32_t n) { return Supplement.NodeFootingTop[n]; }
inline float& NodeFootingTopMm(std::int32_t n) { return Supplement.NodeFootingTopMm[n]; }

// ---- Columns ("/Columns Data/", polygon columns appended) ----
inline std::int32_t& ColumnCode(std::int32_t c) { return Model.ColumnTable[c].Number; }
inline std::int16_t& Width(std::int32_t c) { return Model.ColumnTable[c].SizeX; }         // cm
inline std::int16_t& Depth(std::int32_t c) { return Model.ColumnTable[c].SizeY; }         // cm
inline std::int16_t& SteelProfile(std::int32_t c) { return Model.ColumnTable[c].ProfileNumber; }
inline float& ColumnBaseLevel(std::int32_t c) { return Model.ColumnTable[c].V23; }                 // m, foot level
// The column's flags (the seventh value of its second line): bit 0 its earthquake stiffness is reduced (set by the
// viewer's wall stiffness reduction), which also leaves it out of the plan extremes of the seismic checks.
inline std::int32_t& ColumnFlags(std::int32_t c) { return Model.ColumnTable[c].V15; }
// 1 for a column that a foundation-beam record of ".THE" names.
inline std::uint8_t& FoundationLink(std::int32_t c) { return PreparedMembers.Columns[c].OnFoundationBeam; }
// -1 for a column of storey 1 (and the lowest member of its node).
inline std::int16_t& FirstStoreyMark(std::int32_t c) { return PreparedMembers.Columns[c].LowestOfNode; }

// ---- Polygon columns ----
inline std::int32_t& PolygonCode(std::int32_t k) { return Model.PolygonColumnTable[k].Number; }
inline std::int32_t& PolygonNo(std::int32_t k) { return Model.PolygonColumnTable[k].OutlineTag; }
inline float& PolygonBaseLevel(std::int32_t k) { return Model.PolygonColumnTable[k].V12; }       // m, foot level

// ---- Beams ----
inline std::int16_t& BeamWidth(std::int32_t b) { return Model.BeamTable[b].Width; }
inline std::int16_t& BeamDepth(std::int32_t b) { return Model.BeamTable[b].Depth; }
inline std::int16_t& BeamAxis(std::int32_t b) { return Model.BeamTable[b].LineAxis; }
inline std::int16_t& BeamOffsetCode(std::int32_t b) { return Model.BeamTable[b].FaceOffset; }
inline std::int16_t& HaunchDepth(std::int32_t b) { return Model.BeamTable[b].V9; }
inline std::int16_t& HaunchStart(std::int32_t b) { return Model.BeamTable[b].V10; }
inline std::int16_t& HaunchEnd(std::int32_t b) { return Model.BeamTable[b].V11; }
inline float& TopOffsetStart(std::int32_t b) { return Model.BeamTable[b].StartLevel; }    // cm
inline float& TopOffsetEnd(std::int32_t b) { return Model.BeamTable[b].EndLevel; }        // cm
// Analysis joints of the two ends (the ".BEA" record's nodes).
inline std::int16_t& StartJoint(std::int32_t b) { return PreparedMembers.Beams[b].StartNode; }
inline std::int16_t& EndJoint(std::int32_t b) { return PreparedMembers.Beams[b].EndNode; }

// ---- Floor slabs ("/Floors Data/") ----
inline std::int16_t& SlabType(std::int32_t s) { return Model.FloorTable[s].V5; }
inline std::int16_t& LevelOffsetA(std::int32_t s) { return Model.FloorTable[s].V6; }
inline std::int16_t& RibWidth(std::int32_t s) { return Model.FloorTable[s].V7; }
inline std::int16_t& RibSpacing(std::int32_t s) { return Model.FloorTable[s].V8; }
// Sides 4-1, 2-3 (X axes), 1-2, 3-4 (Y axes) for k = 1..4.
inline std::int16_t& SideAxis(std::int32_t s, int k) {
    FloorEntry& e = Model.FloorTable[s];
    return k == 1 ? e.V9 : k == 2 ? e.V10 : k == 3 ? e.V11 : e.V12;
}
inline std::int16_t& FillerCode(std::int32_t s) { return Model.FloorTable[s].V13; }
inline std::int16_t& SlopeCode(std::int32_t s) { return Model.FloorTable[s].V15; }
inline std::int16_t& LevelOffsetB(std::int32_t s) { return Model.FloorTable[s].V16; }
// The beam whose line the slab's ribs and span follow (its member number, 0
// none; line 1 value 14) and the beam-table position found for it (0 not
// looked up yet; line 4 value 7), kept in the project so that a renumbering
// of the beams carries the slab along.
inline std::int32_t& DirectionBeam(std::int32_t s) { return Model.FloorTable[s].V14; }
// The direction beam's member number (0 none), on every slab, a corner
// stair too (its flight width and flags are ShapeFlags).
inline std::int32_t DirectionBeamNumber(std::int32_t s) { return Model.FloorTable[s].V14; }
inline std::int16_t& DirectionBeamRow(std::int32_t s) { return Model.FloorTable[s].V35; }
inline std::uint8_t& SlabKind(std::int32_t s) { return Model.FloorTable[s].V25; }
inline std::int32_t& SlabFormer(std::int32_t s) { return Model.FloorTable[s].V30; }
// A stair's flight width and flags (line 3 value 4): 10 x the flight width in
// cm plus a flag digit (1 reverse, 2 curved). Its bit 0, the reverse flag (10
// x the width is even), puts the step shading of a built stair on its other
// side.
inline std::int32_t& ShapeFlags(std::int32_t s) { return Model.FloorTable[s].V27; }
// The printed plan's slab mark: no file places it, so every slab takes the
// named setting's value (0 unless the settings store gives another). The
// viewer's marker is the slab's check status (BuildingChecks.FloorStatus),
// the value its plan label is coloured by.
inline std::int16_t RibMarker(std::int32_t) { return static_cast<std::int16_t>(NamedSettingWhole("SlabRibMarker")); }
// The slab across side k and the beam along it (0 none), in the side order
// above, from the slab's ".FLO" record (edges X1, X2, Y1, Y2).
inline std::int16_t& SideCode(std::int32_t s, int k) { return ResultFiles.FloorResults[s].EdgeNeighbourSlab[k - 1]; }
inline std::int32_t& EdgeBeam(std::int32_t s, int k) { return ResultFiles.FloorResults[s].EdgeSupportMember[k - 1]; }

// Round flag of void-former catalogue entry `entry` (the hundreds of
// SlabFormer): the slab-system library of that number is a void-former
// catalogue of round formers. Entries outside the libraries (1..20) count as
// square formers.
inline bool FormerRound(std::int32_t entry) {
    using Libraries = decltype(LoadUse.SlabSystemLibraries);
    return Libraries::InRange(entry) && LoadUse.SlabSystemLibraries[entry].Field10 != 0;
}

}  // namespace model::sheetfields
