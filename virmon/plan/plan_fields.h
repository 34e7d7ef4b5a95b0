#pragma once
// The project values the storey plan reads, by the names the plan routines
// give them, each from its one home: the project model's entries (values
// kept by position are V<k>), the start-up's member preparation
// (PreparedMembers), the slab result copies (ResultFiles.FloorResults) and,
// for what no file gives the viewer, PlanMembers (plan_member_values.h).
//
// Slab corners: A = (axis 1, axis 3), B = (axis 2, axis 3), C = (axis 2,
// axis 4), D = (axis 1, axis 4); edges 1 = A-B, 2 = B-C, 3 = C-D, 4 = D-A.

#include <cstdint>

#include "common/helpers/axis_state.h"
#include "model/geometry/model_fields.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "virmon/plan/plan_member_values.h"

namespace virmon::planfields {

using model::Model;

// ---- Storeys ----
inline float StoreyLevel(std::int32_t s) { return Model.StoreyTable[s].Level; }

// Whether a member number lies strictly between the storey's first number
// (storey x divisor) and the next storey's: the test of the slab pass, the
// slab and column marks and the risky-building plan (a number equal to
// storey x divisor belongs to neither).
inline bool OnStorey(std::int32_t number, std::int32_t storey, std::int32_t divisor) {
    return storey * divisor < number && number < (storey + 1) * divisor;
}

// The storey of member numbers met one after another (model::MemberStorey):
// a table holds the members of a storey together, so the division is done
// once a storey rather than once a member.
class StoreyOfNumbers {
public:
    explicit StoreyOfNumbers(std::int32_t divisor) : divisor_(divisor) {}
    std::int32_t operator()(std::int32_t number) {
        if (!(number >= from_ && number < to_)) {
            storey_ = model::MemberStorey(number, divisor_);
            // The numbers of that storey (rounded down): storey x divisor up to the next storey's.
            from_ = divisor_ > 0 ? std::int64_t{storey_} * divisor_ : 1;
            to_ = divisor_ > 0 ? from_ + divisor_ : 0;
        }
        return storey_;
    }

private:
    std::int32_t divisor_;
    std::int32_t storey_ = 0;
    std::int64_t from_ = 1, to_ = 0;  // none yet
};

// ---- Nodes ----
inline std::int32_t NodeAxis1(std::int32_t n) { return Model.NodeTable[n].XAxisId; }
inline std::int32_t NodeAxis2(std::int32_t n) { return Model.NodeTable[n].YAxisId; }
// Where the column sits on its node (mm); the column outline builder reads the same values.
inline std::int32_t NodeColumnOffsetX(std::int32_t n) { return Model.NodeTable[n].OffsetX; }
inline std::int32_t NodeColumnOffsetY(std::int32_t n) { return Model.NodeTable[n].OffsetY; }
// Offsets of the node on the foundation level (mm).
inline std::int32_t NodeOffsetX(std::int32_t n) { return Model.NodeTable[n].V9; }
inline std::int32_t NodeOffsetY(std::int32_t n) { return Model.NodeTable[n].V10; }
inline float NodeColumnAngle(std::int32_t n) { return Model.NodeTable[n].Angle; }
// 0 steel section alone, 1 rectangle (built outline with an outline value), 2 circle, 3 polygon.
inline std::int32_t NodeColumnShape(std::int32_t n) { return Model.NodeTable[n].Kind; }
inline float NodeBaseLevel(std::int32_t n) { return Model.NodeTable[n].V6; }
inline float NodeColumnOutlineValue(std::int32_t n) { return Model.NodeTable[n].V11; }

// ---- Slabs ----
inline std::int32_t SlabNumber(std::int32_t s) { return Model.FloorTable[s].Number; }
inline std::int16_t SlabSpanType(std::int32_t s) { return Model.FloorTable[s].V5; }
inline std::int16_t SlabLevelOffset(std::int32_t s) { return Model.FloorTable[s].V6; }
inline std::int16_t SlabRibWidth(std::int32_t s) { return Model.FloorTable[s].V7; }    // cm; 0 solid
inline std::int16_t SlabRibSpacing(std::int32_t s) { return Model.FloorTable[s].V8; }  // cm, centre to centre
inline std::int32_t SlabAxis(std::int32_t s, int k) { return model::sheetfields::SideAxis(s, k); }  // 1..4 = A..D
inline std::int16_t SlabSystemCode(std::int32_t s) { return Model.FloorTable[s].V13; }
inline std::int16_t SlabSpecialCode(std::int32_t s) { return Model.FloorTable[s].V15; }
// Edge bulges 1..4 (mm), the first four of the entry's seven.
inline std::int16_t& SlabEdgeBulge(std::int32_t s, int e) {
    model::FloorEntry& f = Model.FloorTable[s];
    return e == 1 ? f.V17 : e == 2 ? f.V18 : e == 3 ? f.V19 : f.V20;
}
inline std::uint8_t SlabKind(std::int32_t s) { return Model.FloorTable[s].V25; }
inline std::int32_t SlabProductCode(std::int32_t s) { return Model.FloorTable[s].V30; }
inline PlanSlabValues& SlabValues(std::int32_t s) { return PlanMembers.Slabs[s]; }
// The two edge codes of the span direction and the member marks: the rib
// width and spacing, both above 0 on a ribbed slab.
inline std::int16_t SlabEdgeCode(std::int32_t s, int k) { return k == 1 ? SlabRibWidth(s) : SlabRibSpacing(s); }
// The beam whose line gives the slab's span (member number, 0 none) and the
// beam-table position the span direction found for it (0 not looked up yet).
inline std::int32_t& SlabDirectionBeam(std::int32_t s) { return model::sheetfields::DirectionBeam(s); }
inline std::int16_t& SlabCachedBeam(std::int32_t s) { return model::sheetfields::DirectionBeamRow(s); }
// The slab across edge e (1..4) and the beam along it, from the slab's result copy.
inline int EdgeSlot(int e) { return e == 1 ? 2 : e == 2 ? 1 : e == 3 ? 3 : 0; }
inline std::int16_t SlabNeighbour(std::int32_t s, int e) {
    return model::ResultFiles.FloorResults[s].EdgeNeighbourSlab[EdgeSlot(e)];
}
inline std::int32_t SlabEdgeBeam(std::int32_t s, int e) {
    return model::ResultFiles.FloorResults[s].EdgeSupportMember[EdgeSlot(e)];
}

// ---- Beams (entries above BeamProperCount are further line members) ----
inline std::int32_t BeamProperCount() { return Model.BeamCount; }
inline std::int32_t BeamNumber(std::int32_t b) { return Model.BeamTable[b].Number; }
inline std::int16_t BeamWidth(std::int32_t b) { return Model.BeamTable[b].Width; }
inline std::int16_t BeamDepth(std::int32_t b) { return Model.BeamTable[b].Depth; }
inline std::int32_t BeamAxis(std::int32_t b) { return Model.BeamTable[b].LineAxis; }
inline std::int32_t BeamStartAxis(std::int32_t b) { return Model.BeamTable[b].StartAxis; }
inline std::int32_t BeamEndAxis(std::int32_t b) { return Model.BeamTable[b].EndAxis; }
inline std::int16_t BeamEccentricity(std::int32_t b) { return Model.BeamTable[b].FaceOffset; }
inline float BeamStartLevel(std::int32_t b) { return Model.BeamTable[b].StartLevel; }
inline float BeamEndLevel(std::int32_t b) { return Model.BeamTable[b].EndLevel; }
inline std::uint8_t BeamMaterialClass(std::int32_t b) { return Model.BeamTable[b].MaterialNumber; }
inline std::uint8_t BeamWallKind(std::int32_t b) { return Model.BeamTable[b].V15; }
inline std::int16_t BeamBulge(std::int32_t b) { return Model.BeamTable[b].V16; }
// The wall standing on the beam: its code (thickness in cm the code modulo 1000).
inline std::int16_t BeamWallCode(std::int32_t b) { return Model.BeamTable[b].V17; }
inline std::int16_t BeamProfile(std::int32_t b) { return Model.BeamTable[b].ProfileNumber; }
// The beam's two-part code, the value after its profile number (value 24;
// a steel beam's end connection kinds, the end's in the hundreds): above 100
// its edges are drawn grey.
inline float BeamPanelCode(std::int32_t b) { return Model.BeamTable[b].V24; }
// Value 26: non-zero keeps a panel beam off the other storeys its wall reaches.
inline std::uint8_t BeamOwnStoreyOnly(std::int32_t b) { return Model.BeamTable[b].V26; }
// A masonry panel: a wall panel of a material class of kind 6.
inline bool BeamIsMasonryPanel(std::int32_t b);
// The flags word: bit 0 the member's earthquake stiffness is reduced (grey on
// the plan). A masonry panel keeps its coat code in the same value and has
// no flags.
inline std::int32_t BeamFlags(std::int32_t b) { return BeamIsMasonryPanel(b) ? 0 : Model.BeamTable[b].V25; }
// End codes of the two ends: -1 pinned, -2 cracked section, below -1000 partial
// fixity; 0 or more a fixed end.
inline std::int16_t BeamStartRelease(std::int32_t b) { return Model.BeamTable[b].V10; }
inline std::int16_t BeamEndRelease(std::int32_t b) { return Model.BeamTable[b].V11; }
// Coat code of a masonry panel: hundreds the coat (cm) on one face, units the
// coat on the other; negative exchanges the faces.
inline std::int32_t BeamStripCode(std::int32_t b) { return Model.BeamTable[b].V25; }
inline std::int32_t BeamStartExtension(std::int32_t b) { return Model.BeamTable[b].V37; }
inline std::int32_t BeamEndExtension(std::int32_t b) { return Model.BeamTable[b].V38; }
// The performance code of the assessment: tens digit brittle, units digit the level 1..4.
inline std::uint8_t BeamPerformanceCode(std::int32_t b) { return Model.BeamTable[b].PerformanceMark; }
// The ZUR wrap of the member, layers x 100 + product (above 100: wrapped).
inline float BeamZurValue(std::int32_t b) { return Model.BeamTable[b].PerformanceCode; }
// Plan points (m): 0..7 the body outline, 8 the start and 9 the end of the axis line.
inline const float* BeamPointX(std::int32_t b) { return model::PreparedMembers.Beams[b].OutlineX; }
inline const float* BeamPointY(std::int32_t b) { return model::PreparedMembers.Beams[b].OutlineY; }
inline float BeamAngle(std::int32_t b) { return model::PreparedMembers.Beams[b].AxisAngle; }
inline PlanBeamValues& BeamValues(std::int32_t b) { return PlanMembers.Beams[b]; }

// ---- Columns (polygon columns after ColumnCount) ----
inline std::int32_t ColumnNumber(std::int32_t c) { return Model.ColumnTable[c].Number; }
inline std::int16_t ColumnWidth(std::int32_t c) { return Model.ColumnTable[c].SizeX; }
inline std::int16_t ColumnDepth(std::int32_t c) { return Model.ColumnTable[c].SizeY; }
inline std::uint8_t ColumnMaterial(std::int32_t c) { return Model.ColumnTable[c].MaterialNumber; }
inline std::int16_t ColumnHeadKind(std::int32_t c) { return Model.ColumnTable[c].V5; }
inline std::int16_t ColumnHeadSize1(std::int32_t c) { return Model.ColumnTable[c].V6; }
inline std::int16_t ColumnHeadSize2(std::int32_t c) { return Model.ColumnTable[c].V7; }
inline std::int16_t ColumnProfile(std::int32_t c) { return Model.ColumnTable[c].ProfileNumber; }
// The flags word: bit 0 the member's earthquake stiffness is reduced (special colour, grey label).
inline std::int32_t ColumnFlags(std::int32_t c) { return Model.ColumnTable[c].V15; }
inline std::uint8_t ColumnPerformanceCode(std::int32_t c) { return Model.ColumnTable[c].PerformanceMark; }
inline float ColumnZurValue(std::int32_t c) { return Model.ColumnTable[c].PerformanceCode; }
// The column below in the table and the storey the member starts at (from its ".COL" record).
inline std::int16_t ColumnLinked(std::int32_t c) { return model::PreparedMembers.Columns[c].MemberBelow; }
inline std::int16_t ColumnStartStorey(std::int32_t c) { return model::PreparedMembers.Columns[c].BottomStorey; }
inline PlanColumnValues& ColumnValues(std::int32_t c) { return PlanMembers.Columns[c]; }
inline std::int32_t PolygonColumnBase() { return Model.ColumnCount; }

// ---- Walls ("/Walls/") ----
inline std::int32_t WallStorey(std::int32_t w) { return Model.WallTable[w].V1; }
inline std::int32_t WallAxis(std::int32_t w) { return Model.WallTable[w].V6; }
inline std::int32_t WallStartAxis(std::int32_t w) { return Model.WallTable[w].V7; }
inline std::int32_t WallEndAxis(std::int32_t w) { return Model.WallTable[w].V8; }
inline std::int16_t WallOffset(std::int32_t w) { return Model.WallTable[w].V9; }       // mm
inline std::uint8_t WallThickness(std::int32_t w) { return Model.WallTable[w].V4; }    // cm
inline std::int16_t WallMemberRecord(std::int32_t w) { return Model.WallTable[w].V13; }

// ---- Openings ("/Windows/") ----
inline std::int16_t OpeningHost(std::int32_t o) { return Model.OpeningTable[o].V1; }
inline std::uint8_t OpeningKind(std::int32_t o) { return Model.OpeningTable[o].V2; }
inline std::int16_t OpeningX(std::int32_t o) { return Model.OpeningTable[o].V3; }
inline std::int16_t OpeningWidth(std::int32_t o) { return Model.OpeningTable[o].V4; }
inline std::int16_t OpeningY(std::int32_t o) { return Model.OpeningTable[o].V5; }
inline std::int16_t OpeningDepth(std::int32_t o) { return Model.OpeningTable[o].V6; }
inline std::int16_t OpeningAngle(std::int32_t o) { return Model.OpeningTable[o].V7; }

// ---- Materials ----
inline float MaterialClassKind(std::int32_t m) { return Model.MaterialTable[m].SteelClass; }
inline bool BeamIsMasonryPanel(std::int32_t b) {
    const model::BeamEntry& e = Model.BeamTable[b];
    return e.V15 != 0 && e.MaterialNumber <= 10 && MaterialClassKind(e.MaterialNumber) == 6;
}
inline std::int32_t MaterialType(std::int32_t m) { return Model.MaterialTable[m].V5; }

}  // namespace virmon::planfields
