#pragma once
// State of the 3D scene shared by the view driver, the scene assembly, the
// picking and every list builder: the colours and drawing options, the
// extents and centring of the scene, the light, the per-list tables, and the
// view-only copies of the member values that the 3D preparation derives
// (the model itself is never changed by drawing).
// Tests reset it with `Scene = Scene3DState{}`.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/rt/table.h"

namespace virmon {

struct GlColour {
    float Red = 0, Green = 0, Blue = 0;
};

// Items of GlColourTable.
enum GlColourItem : int {
    GlGrid = 0, GlSlab = 1, GlBeam = 2, GlPanel = 3, GlColumn = 4, GlFoundation = 5, GlFooting = 6,
    GlTieBeam = 7, GlSlabFnd = 8, GlIsolator = 9, GlBackGround = 10, GlBrickPanel = 11, GlBrickColumn = 12,
    GlBrickTie = 13,
};

// Values of View3DOptions.
enum View3DOption : std::int32_t {
    OptFloorDrawing = 1, OptBrickDrawing = 2, OptBeamTopFace = 4, OptColumnTopFace = 8,
    OptTransparentFloor = 16, OptOnlySelectedStorey = 32, OptTransparentBrick = 64, OptSoilDrawing = 128,
    OptPaneDrawing = 256, OptCoveringDrawing = 512, OptAutoAnimation = 1024, OptTransparentCover = 2048,
};

// What a display list stands for. The kind and the row are kept per list, so
// a member is found again by its list id alone, whatever its row.
enum class PickKind : std::int32_t {
    None = 0, Slab = 1, Beam = 2, Column = 3, PolygonColumn = 6, ContinuousFooting = 7, SingleFooting = 8,
    TieBeam = 9, Mat = 10, Wall = 14, Pile = 15, TrussMember = 16, TrussPlate = 17, SteelCover = 19,
    BracedMember = 20, Ground = 22,
};

struct ListRecord {
    PickKind Kind = PickKind::None;
    std::int32_t Row = 0;        // the member's row in its table (truss index for truss parts)
    std::int32_t Sub = 0;        // member index of a truss member or plate
    // Bounding sphere: radius, centre (plan x, plan z, elevation), before SceneOffset.
    float Radius = 0, CentreX = 0, CentreZ = 0, CentreY = 0;
    float RayDistance = 0;       // scratch of the ray test: distance from the eye, 0 not a candidate
    bool Insufficient = false;   // the member's section is insufficient
};

struct Scene3DState {
    rt::Table<GlColour, 0, 20> GlColourTable;
    std::int32_t View3DOptions = 0;

    // Plan extents of the members in view (x min, x max, y min, y max) and
    // the translation that centres the scene (x, elevation, plan y).
    double SceneXMin = 0, SceneXMax = 0, SceneYMin = 0, SceneYMax = 0;
    std::array<double, 3> SceneOffset{};
    std::int32_t BuildStorey = 1;
    std::int32_t OnlySelectedStorey = 0;
    std::array<float, 3> LightDirection{};

    // Per display list, indexed by list id (grows with the list counter).
    std::vector<ListRecord> Lists;
    std::int16_t HighlightBuild = 0;   // the next rebuild draws its member highlighted
    std::int32_t DxfExportOn = 0;      // 1 while the DXF export rebuilds the scene
};

extern Scene3DState Scene;

// The record of list `id`, the table grown to hold it.
ListRecord& ListAt(std::int32_t id);
// The record of list `id`, or an empty one past the table.
ListRecord ListRecordOf(std::int32_t id);
// What a builder records for each list it compiles.
void RecordList(std::int32_t id, PickKind kind, std::int32_t row, float radius, float centreX, float centreZ,
                float centreY, std::int32_t sub = 0);

}  // namespace virmon
