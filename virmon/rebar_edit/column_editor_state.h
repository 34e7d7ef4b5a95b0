#pragma once
// The one set of values the column, wall and panel reinforcement editor works
// on while its tool window is open: the bars, stirrups, tie bars and mesh
// being edited, the required and provided values, the picture's view and the
// options the editor reads. The single bars and the bar lines of a polygon
// section are the column bars in work (virmon/column_results/column_bars.h);
// the side records are those of the section geometry.
// Tests reset the state with `ColumnEditor = ColumnEditorState{}`.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/table.h"

namespace virmon {

// Options and project values the editor reads; filled from the options file
// by LoadColumnEditorOptions, set directly by tests.
struct ColumnEditorOptions {
    float ColumnCover = 3;             // cm
    float MinClearSpacing = 2.5;       // cm
    float TieSpacingFactor = 25;       // multiple of the tie diameter
    float WallAspectLimit = 7;         // length / thickness from which a section is a wall
    std::int32_t WallEdgeCountOption = 0;
    float EndZoneMinLength = 20;       // cm
    float EndZoneThicknessFactor = 2, EndZoneLengthFactor = 0.2;              // within the critical height
    float EndZoneThicknessFactorAbove = 1, EndZoneLengthFactorAbove = 0.1;    // above it
    float MinColumnRatio = 0.01, MaxColumnRatio = 0.04;
    float EndZoneRatio = 0.001, EndZoneRatioCritical = 0.002, MinWebRatio = 0.0025;
    float DiameterFactor = 8;          // stirrup spacing limit in bar diameters
    float MidSpacingDefaultMax = 20, DenseSpacingDefaultMax = 10;
    float MidBminDivisor = 2, DenseBminDivisor = 3;
    float WallSpacingMax = 25;
    float TieRuleMinDimension = 30;
    float WallMeshOption = 0;          // 1: walls may take welded meshes
    std::int32_t WallEndZoneOption = 1;  // "PolyBasOps": bit 0 end zones of polygon walls; 3 on both legs of a corner
    float SteelRatio = 1;              // member steel / mesh steel
    float HighDuctility = 1;
    float MinEndZoneDiameter = 14;     // mm, the least end-zone bar
    float CriticalHeightDivisor = 0;   // building height above the base over the critical height; 0 none
};

// One bar line's links to the side records of the section geometry.
struct ColumnEditorState {
    std::int32_t CurrentMemberKind = 3;    // 3 column or wall, 2 wall panel
    std::int32_t CurrentMemberNumber = 0;  // ColumnTable row, or BeamTable row of a panel
    std::int32_t CurrentPlanPosition = 0;
    std::int32_t SectionKindNow = 1;       // 1 rectangular, 2 circular, 3 polygon
    std::int32_t PanelRecordNumber = 0;    // ".SWX" record of a panel

    float EditMainCount = 0, EditMainDia = 0;
    float EditWebCount = 0, EditWebDia = 0;  // EditWebDia above 10000: 10000 + mesh row
    float EditTieDia = 0, EditTieSpacing = 0, EditTieDenseSpacing = 0;
    float EditTieRequired = 0;
    float EditTieProvided = 0, EditMainProvided = 0, EditWebProvided = 0;
    float EditMainRequired = 0, EditWebRequired = 0;
    float EditHeightCm = 0;
    std::int32_t EditLegs[2] = {0, 0};     // [0] legs counted; [1] quarter-turn flag
    std::int32_t EditWebMainBars = 0;
    std::int32_t EditMinDim = 0, EditMinBarDia = 0;
    float EditShortDim = 0, EditLongDim = 0;
    float EditAboveBase = 0, EditBaseLimit = 0;
    std::int32_t EditTieRuleFailed = 0;
    std::int32_t EditTieType = 0;
    std::int32_t EditHoops1 = 0, EditHoops2 = 0;
    std::int32_t EditDirection = 0;
    std::int32_t EditTieBarsX = 0, EditTieBarsY = 0;
    std::int32_t EditIsWall = 0;
    // The leg counts across B and H the column tie rule gave at opening;
    // 0 where it was not asked (walls, other sections, no record).
    std::int32_t TieRuleLegsX = 0, TieRuleLegsY = 0;
    float MeshWires1 = 0, MeshDia1 = 0, MeshSpacing1 = 0;
    float MeshWires2 = 0, MeshDia2 = 0, MeshSpacing2[2] = {0, 0};  // [1] a copy of EditHeightCm
    std::string ColumnEditorMessage;
    std::int16_t EditMenusReady = 0;
    std::uint8_t ToolEventsReady = 0;
    std::int32_t ZurWraps = 0, ZurProduct = 0;  // what the ZUR lists show

    // Polygon sections.
    std::int32_t SelectedLine = 1;

    // Section data results.
    std::int32_t CriticalZoneCode = 1;
    float WallEndZoneLength = 0;
    double WebLength = 0;
    std::int32_t ConfinementShown = 0;
    float ShownProvidedArea = 0;
    float AswRequired = 0;             // from the member's ".COL" record
    std::int32_t CriticalHeightFlag = 0;
    std::int32_t PanelEndZoneLink = 0;

    // The section picture's view: [0] fitted flag, [1..3] origin x, y and
    // scale (pixels per cm), [11..13] the fitted ones, [20] the end-zone
    // hoop length of a wall.
    rt::Table<float, 0, 20> SectionView;

    // What the last section drawing left: the picture start points of the
    // ties drawn (at most 100), the tie bars' picture segments x1, y1, x2,
    // y2 (at most 1000) and, per edge (0..500, one for every outline point),
    // which of its ends (1..4) carry an end group.
    std::vector<std::array<int, 2>> TiePoints;
    std::vector<std::array<int, 4>> TieBarSegments;
    std::array<std::array<std::uint8_t, 5>, 501> EdgeEndFlags{};

    // A set-up step that failed (a record that could not be read, a mesh
    // row outside the table): the values it would set are left out.
    bool RecordRead = false;
    std::string ApplyNote;             // red note of a refused apply

    ColumnEditorOptions Options;
};

extern ColumnEditorState ColumnEditor;

// The options of the editor from the project's options file.
void LoadColumnEditorOptions(ColumnEditorOptions& o);

// One bar of d mm: d² / 127.3 cm².
inline double OneBarArea(double d) { return d * d / 127.3; }

// A 16-bit field value of an editor value: rounded, halves to even.
std::int16_t EditorField(double v);

}  // namespace virmon
