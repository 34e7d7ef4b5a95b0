#pragma once
// The project model: the one in-memory picture of the project that the whole
// viewer works on. Filled once at start-up by the project text reader
// (project_text.h) and completed by CompleteProjectModel; written back by the
// project text writer on save.
//
// Conventions:
// - Every table has its fixed bounds (rt::Table raises error 9 past them).
//   Lists hold their entries from index 1 and, right after the last one, the
//   zero entry that ended the list in the file.
// - Values the model does not name are kept by their position in the entry:
//   V<k> is the k-th value of the entry in file order.
// - Member numbers: storey * divisor + number within the storey (SlabDivisor
//   for floors, BeamDivisor for beams and slab beams, ColumnDivisor for
//   columns, polygon columns and polygon point tags).
// - Axis ids: X axes 1001..2000 (1000 + index), Y axes 2001..3000; the axis
//   lines themselves are the shared tables common::Axes, and the polygon
//   point list is common::PolygonSections.PolygonPointList.
// - The member initialisers below are the start values the model has before
//   a project is read; tests reset the model with `Model = ProjectModel{}`.

#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace model {

struct StoreyEntry {
    std::string Label;
    std::string Name;      // prefix of member labels
    float Level = 0;       // storey level, m
    int16_t V2 = 0;
    float LiveLoadFactor = 0;  // V3: the storey's live-load participation factor n (Wg + n Wq)
    float V4 = 0;          // temperature step
};

struct MaterialEntry {
    float MaterialConcreteStrength = 0;
    float SteelClass = 0;
    float ElasticModulus = 0;
    float V4 = 0;
    int32_t V5 = 0;        // 4: the material takes steel class 9
    float StirrupClass = 0;
};

struct CircleAxisEntry {
    float V1 = 0, V2 = 0, V3 = 0;
};

struct NodeEntry {
    int32_t Kind = 0;
    int32_t XAxisId = 0;     // 1001..2000
    int32_t YAxisId = 0;     // 2001..3000
    int32_t OffsetX = 0;     // mm
    int32_t OffsetY = 0;     // mm
    float V6 = 0;
    float Angle = 0;         // degrees
    int32_t V8 = 0, V9 = 0, V10 = 0;  // V9, V10 the foot offsets in X and Y (mm) of the node's lowest column
    float V11 = 0;
    int32_t V12 = 0;
};

struct FloorEntry {
    int32_t Number = 0;
    float V2 = 0, V3 = 0, V4 = 0;
    int16_t V5 = 0, V6 = 0, V7 = 0, V8 = 0;
    int16_t V9 = 0, V10 = 0, V11 = 0, V12 = 0;  // the four edge axis ids
    int16_t V13 = 0;
    // V14: the slab's direction beam (its member number, 0 none), a corner
    // stair's too.
    int32_t V14 = 0;
    int16_t V15 = 0, V16 = 0;
    int16_t V17 = 0, V18 = 0, V19 = 0, V20 = 0, V21 = 0, V22 = 0, V23 = 0;
    uint8_t V24 = 0, V25 = 0;
    uint8_t DiaphragmNumber = 0;  // V26
    int32_t V27 = 0, V28 = 0;
    uint8_t V29 = 0;
    int32_t V30 = 0;
    int16_t V31 = 0;
    float V32 = 0;
    uint8_t V33 = 0;
    int16_t V34 = 0, V35 = 0;  // V35: the direction beam's beam-table position, 0 not looked up
    float V36 = 0, V37 = 0, V38 = 0, V39 = 0, V40 = 0;
    uint8_t DiaphragmCopy = 0;    // DiaphragmNumber as read; not in the file
};

struct ContinuousFloorEntry {
    int16_t V1 = 0;
    std::string Text;  // 50 characters
};

struct BeamEntry {
    int32_t Number = 0;
    int16_t Width = 0;        // V2, cm
    int16_t Depth = 0;        // V3, cm
    int16_t V4 = 0;           // line load G, hundredths of t/m (a masonry wall's line member too)
    int16_t LineAxis = 0;     // V5
    int16_t StartAxis = 0;    // V6
    int16_t EndAxis = 0;      // V7
    int16_t FaceOffset = 0;   // V8
    // V9 the depth increment of an end (cm); on a masonry wall's line member the depth of its concrete beam (tie
    // band, cm, 0 none: the wall's clear height is its height less it). V10 and V11 the left and right end codes
    // (-1 pinned, -2 cracked section, below -999 partial fixity, positive: that end takes the depth increment); on a
    // masonry wall's line member V10 is instead its side sign, whose sign alone says which face a new concrete
    // jacket goes on (0 or more the second face, below 0 the first).
    int16_t V9 = 0, V10 = 0, V11 = 0;
    float StartLevel = 0;     // V12, cm above the storey level
    float EndLevel = 0;       // V13
    uint8_t MaterialNumber = 0;  // V14, the material set (0..10): a set of kind 6 (masonry) is a line drawn without depth
    uint8_t V15 = 0;          // wall-panel beam flag
    // V16 the bulge of a curved member (mm, 0 straight); V17 the wall standing on the beam (its thickness in cm the
    // code modulo 1000, its kind the code divided by 1000; 0 no wall); V18 the wall's height code (its height in cm
    // the code modulo 10000).
    int16_t V16 = 0, V17 = 0, V18 = 0;
    uint8_t DiaphragmNumber = 0;  // V19
    int32_t V20 = 0;
    int16_t V21 = 0;
    // V22: a frame beam's behaviour factor (0: the project's); on a wall-panel
    // beam a two-part code whose values above 100 grey its plan edges.
    float BehaviourFactor = 0;
    int16_t ProfileNumber = 0;  // V23
    int16_t V24 = 0;
    // V25 has one meaning per member kind. On a frame beam (and a slab beam,
    // from its value 17) it is the flags word: bit value 1 "earthquake
    // stiffness reduced", bit value 2 a coupling or tie beam. On a masonry
    // wall's line member (a material set of the masonry kind) it is the coat
    // code of its shotcrete or jacket layers on the two faces (0 none). Every
    // reader tests the member's kind before the value.
    int32_t V25 = 0;
    // V26: a flags byte. Bit value 1 exempts the beam's end zones (a panel's
    // four concrete values count sufficient in the restore's recheck); on a
    // wall-panel beam the plan reads the whole byte: non-zero keeps the beam
    // off the other storeys its wall reaches.
    uint8_t V26 = 0;
    int32_t V27 = 0, V28 = 0;
    uint8_t V29 = 0;
    int32_t V30 = 0, V31 = 0, V32 = 0;
    int32_t V33 = 0, V34 = 0;   // supports at the two ends
    float V35 = 0, V36 = 0;     // gaps at the two ends, m
    int32_t V37 = 0, V38 = 0;   // extensions at the two ends, mm
    int16_t V39 = 0, V40 = 0;
    float V41 = 0, V42 = 0, V43 = 0, V44 = 0, V45 = 0, V46 = 0;  // two direction vectors
    int16_t V47 = 0;
    float PerformanceCode = 0;  // V48
    float V49 = 0, V50 = 0, V51 = 0;
    // DiaphragmNumber as read; the record preparation puts the record's
    // diaphragm row here when its two rows agree. Not in the file.
    uint8_t DiaphragmCopy = 0;
    uint8_t PerformanceMark = 0; // set by the start-up; not in the file
    // The capacity checks' damage code of the beam or wall panel: 10 x the
    // brittle flag + the worst damage zone (1 to 4), so above 9 a brittle
    // member. Written by the capacity ratio tables; not in the file, and
    // apart from the ZUR wrap value in PerformanceCode.
    uint8_t BeamDamageCode = 0;
    // The beam's print mark of the member orders (not in the file): 0
    // between the orders, which set it back to 0 when they use it.
    int16_t PrintMark = 0;
};

struct SlabBeamEntry {
    int32_t Number = 0;
    int16_t V2 = 0, V3 = 0, V4 = 0, V5 = 0, V6 = 0, V7 = 0, V8 = 0, V9 = 0, V10 = 0, V11 = 0;
    uint8_t DiaphragmNumber = 0;  // V12
    int32_t V13 = 0;
    float BehaviourFactor = 0;    // V14
    int16_t V15 = 0, V16 = 0;
    int32_t V17 = 0;
};

struct ColumnEntry {
    int32_t Number = 0;
    int16_t SizeX = 0;          // V2, cm
    int16_t SizeY = 0;          // V3, cm
    uint8_t MaterialNumber = 0; // V4
    int16_t V5 = 0, V6 = 0, V7 = 0, V8 = 0;
    uint8_t DiaphragmNumber = 0;  // V9
    int32_t V10 = 0;
    float BehaviourFactor = 0;  // V11; 0: the project's
    uint8_t V12 = 0;
    int16_t ProfileNumber = 0;  // V13
    int16_t V14 = 0;  // steel (ProfileNumber > 0): profile code, hundreds its kind; concrete: wall code, 0 none
    int32_t V15 = 0;
    // V16 the starter-bar lap options: bit value 1 the first, bit value 2 the
    // second switch of the lap length of the column's bars (the take-offs'
    // lap zone ties). The panel-head code, wall-join count or panel kind read
    // beside it are the start-up's wall-panel ends at the column
    // (PanelEndCountOf), the slab-search byte and flag the ".COL" record's.
    uint8_t LapOptions = 0;
    // V17 not 0: 0.3 of the orthogonal earthquake is combined in the member's
    // design and checks (the A4 mark; a wall's design-shear line shows it).
    // The member check's joint code is not this flag but the column's
    // performance mark (PerformanceMark).
    uint8_t OrthogonalFlag = 0;
    int32_t V18 = 0, V19 = 0;  // steel top and bottom end details, 0 none
    int16_t V20 = 0, V21 = 0;
    // V22 the column's top level and V23 its bottom level (m; their
    // difference is its height): the record preparation fills a top level of
    // 0 from the record's base value and the bottom level from the member
    // below (else the node's level).
    float V22 = 0, V23 = 0, V24 = 0, V25 = 0;
    float V26 = 0, V27 = 0, V28 = 0, V29 = 0, V30 = 0, V31 = 0;
    int16_t V32 = 0;
    float PerformanceCode = 0;  // V33
    float V34 = 0, V35 = 0, V36 = 0;
    // DiaphragmNumber as read, then the record's diaphragm row (record
    // preparation). Not in the file.
    uint8_t DiaphragmCopy = 0;
    uint8_t PerformanceMark = 0; // set by the start-up; not in the file
    // The capacity checks' damage code of the column: 10 x the brittle flag
    // + the worst damage zone (1 to 4), so above 9 a brittle member. Written
    // by the capacity ratio tables; not in the file, and apart from the ZUR
    // wrap value in PerformanceCode.
    uint8_t ColumnDamageCode = 0;
    // The user's ductile-override mark: not 0 keeps every case of this
    // column ductile in the capacity ratio tables (unless the joint check
    // found it brittle). No project or result file carries it, so every
    // project loads it as 0.
    uint8_t DuctileMark = 0;
};

struct ExternalLoadEntry {
    int32_t Number = 0;
    float V2 = 0, V3 = 0, V4 = 0, V5 = 0, V6 = 0, V7 = 0;
    int16_t V8 = 0;
};

struct PolygonColumnEntry {
    int32_t Number = 0;
    int32_t OutlineTag = 0;       // V2
    // V3: the polygon's material set. No value of the entry is the flag by
    // which the structural system check would keep a polygon column's own
    // wall direction: the check always writes the direction of its extents.
    uint8_t V3 = 0;
    uint8_t V4 = 0;
    int32_t V5 = 0;
    uint8_t DiaphragmNumber = 0;  // V6
    float BehaviourFactor = 0;    // V7
    int32_t V8 = 0;
    int16_t V9 = 0, V10 = 0;
    float V11 = 0, V12 = 0, V13 = 0, V14 = 0, V15 = 0;
    uint8_t V16 = 0;
    float PerformanceCode = 0;    // V17
    float V18 = 0, V19 = 0;
    int16_t V20 = 0;
    int32_t OutlineSignature = 0; // not in the file
};

struct SoilLoadEntry {
    float SoilLoadX = 0;  // V1
    float V2 = 0;
    float SoilLoadY = 0;  // V3
    float V4 = 0;
};

struct ContinuousFootingEntry {
    std::string Label;  // 5 characters
    int16_t V1 = 0, V2 = 0, V3 = 0, V4 = 0, V5 = 0, V6 = 0, V7 = 0, V8 = 0, V9 = 0, V10 = 0;
    float V11 = 0;
    int16_t V12 = 0, V13 = 0, V14 = 0;
    int16_t V15 = 0, V16 = 0;
    int16_t V17 = 0, V18 = 0, V19 = 0;
    uint8_t V20 = 0;
    float V21 = 0, V22 = 0, V23 = 0, V24 = 0;
};

struct SingleFootingEntry {
    std::string Label;  // 5 characters
    int16_t V1 = 0, V2 = 0, V3 = 0, V4 = 0, V5 = 0, V6 = 0;
    float V7 = 0, V8 = 0;
    int16_t V9 = 0, V10 = 0, V11 = 0;
    uint8_t V12 = 0;
    float V13 = 0, V14 = 0, V15 = 0;
};

struct TieBeamEntry {
    std::string Label;  // 5 characters
    int16_t V1 = 0, V2 = 0, V3 = 0, V4 = 0, V5 = 0, V6 = 0;
    float V7 = 0;
    int16_t V8 = 0;
};

struct SlabFoundationEntry {
    std::string Label;  // 5 characters
    int16_t V1 = 0, V2 = 0, V3 = 0, V4 = 0, V5 = 0;
    float V6 = 0;
    int16_t V7 = 0, V8 = 0, V9 = 0, V10 = 0, V11 = 0;
    float V12 = 0, V13 = 0, V14 = 0, V15 = 0;
    uint8_t V16 = 0;
    float V17 = 0, V18 = 0, V19 = 0, V20 = 0;
};

struct WallEntry {
    uint8_t V1 = 0, V2 = 0;
    int16_t V3 = 0;
    uint8_t V4 = 0;
    int16_t V5 = 0;
    int16_t V6 = 0, V7 = 0, V8 = 0, V9 = 0, V10 = 0;
    uint8_t V11 = 0;  // the wall's material class (0..10), the concrete of its frame in the brick wall analysis
    int32_t V12 = 0;
    int16_t V13 = 0;  // the number of the wall's ".Wmem" record (0 none)
    float V14 = 0, V15 = 0, V16 = 0, V17 = 0, V18 = 0;
};

// One line of "/Windows/". V1 the host (a wall-table wall for kind 0, a
// beam-table line for kinds 1 and 2, a slab for kind 4; 0 ends the table),
// V2 the kind. For an opening in a wall (kinds 0 to 2): V3 its start along
// the wall from the wall's first end, V4 its width, V5 its sill above the
// wall's base (0 for a door) and V6 its own height, from the sill up, all in
// cm, so that its head stands at V5 + V6 and its area is V4 · V6; V7 the
// opening type (2 a closed opening). For a slab opening (kind 4): V3 and V5
// the x and y offsets from the slab's first corner, V4 and V6 the length
// and width (cm), V7 the angle (tenths of a degree).
struct OpeningEntry {
    int16_t V1 = 0;
    uint8_t V2 = 0;
    int16_t V3 = 0, V4 = 0, V5 = 0, V6 = 0, V7 = 0;
};

// The area an opening takes out of its wall (m²): its width by its own
// height; the sill below it stays wall.
inline double OpeningArea(const OpeningEntry& o) { return o.V4 / 100.0 * (o.V6 / 100.0); }

struct PileEntry {
    float PileValue = 0;  // V1; above 0 for a used entry
    // V2 the pile's check status: 1 when it failed the last member check, else 0 (the member check writes it over
    // whatever the project text held); no pile value gives a shell thickness.
    int16_t V2 = 0;
    uint8_t V3 = 0;
    float V4 = 0, V5 = 0, V6 = 0, V7 = 0, V8 = 0;  // plan X, Y (m); long- and short-time capacities (t); V8 carried
    uint8_t V9 = 0;
    // Levels of the foundation under the pile (m), worked out after the
    // project text is read; the project text does not carry them.
    float HeadLevel = 0, TopLevel = 0;
};

struct GroundPoint {
    uint8_t Used = 0;
    int16_t X = 0;
    int16_t Y = 0;
    float Level = 0;
};

// Steel construction.

struct SteelMemberEntry {
    std::string Name;  // 15 characters
    int16_t V1 = 0, V2 = 0, V3 = 0;
    uint8_t V4 = 0, V5 = 0;
    int16_t V6 = 0, V7 = 0, V8 = 0;
    float V9 = 0, V10 = 0, V11 = 0, V12 = 0, V13 = 0, V14 = 0;
    float V15 = 0, V16 = 0, V17 = 0, V18 = 0, V19 = 0, V20 = 0;
};

struct SteelItemEntry {
    int32_t V1 = 0;
    int16_t V2 = 0;
    uint8_t V3 = 0, V4 = 0, V5 = 0, V6 = 0;
    int16_t V7 = 0, V8 = 0;
    uint8_t V9 = 0;
    float V10 = 0, V11 = 0;
    int16_t V12 = 0;
};

struct SteelGroupPart {
    int16_t A = 0;
    int16_t B = 0;
    uint8_t C = 0;
};

struct SteelGroupEntry {
    int16_t V1 = 0;
    int16_t PartCount = 0;  // V2, at most 20
    int16_t V3 = 0, V4 = 0;
    rt::Table<SteelGroupPart, 1, 20> Parts;
};

struct SteelFrameSection {
    std::string TextA;  // 10 characters
    std::string TextB;  // 15 characters
    int16_t V1 = 0, V2 = 0, V3 = 0;
    float V4 = 0, V5 = 0;
    int16_t V6 = 0, V7 = 0, V8 = 0, V9 = 0;
    float V10 = 0, V11 = 0, V12 = 0, V13 = 0, V14 = 0, V15 = 0, V16 = 0, V17 = 0;
    int16_t V18 = 0, V19 = 0;
};

struct SteelJointRowA {
    int16_t V1 = 0, V2 = 0, V3 = 0, V4 = 0;
};

struct SteelJointRowB {
    int16_t V1 = 0, V2 = 0;
};

struct SteelFrameJoint {
    int16_t RowCountA = 0;  // at most 10
    int16_t V2 = 0;
    float V3 = 0, V4 = 0, V5 = 0;
    int16_t V6 = 0;
    int16_t RowCountB = 0;  // at most 10
    int16_t V8 = 0, V9 = 0;
    rt::Table<SteelJointRowA, 1, 10> RowsA;
    rt::Table<SteelJointRowB, 1, 10> RowsB;
};

struct SteelFrameEntry {
    std::string Name;   // 15 characters
    std::string Name2;  // 15 characters
    int16_t SectionCount = 0;  // V1, at most 100
    int16_t JointCount = 0;    // V2, at most 100
    int16_t V3 = 0;
    float V4 = 0, V5 = 0, V6 = 0, V7 = 0, V8 = 0;
    int16_t V9 = 0;
    float V10 = 0;
    int16_t V11 = 0, V12 = 0, V13 = 0;
    int16_t V14 = 0, V15 = 0, V16 = 0, V17 = 0;
    int16_t StoreyIndex = 0;   // V18
    int16_t V19 = 0, V20 = 0, V21 = 0, V22 = 0;
    float V23 = 0, V24 = 0;
    float LevelValue = 0;      // V25
    float V26 = 0, V27 = 0, V28 = 0;
    float V29 = 0, V30 = 0, V31 = 0, V32 = 0, V33 = 0, V34 = 0, V35 = 0, V36 = 0, V37 = 0;
    rt::Table<SteelFrameSection, 1, 100> Sections;
    rt::Table<SteelFrameJoint, 1, 100> Joints;
};

struct SteelShellRowC {
    int16_t V1 = 0;
    float V2 = 0;
    uint8_t V3 = 0, V4 = 0;
    float V5 = 0, V6 = 0, V7 = 0, V8 = 0;
    float V9 = 0, V10 = 0, V11 = 0, V12 = 0;
};

struct PointPair {
    float A = 0;
    float B = 0;
};

struct PointRow {
    int16_t PointCount = 0;  // at most 10
    rt::Table<PointPair, 1, 10> Points;
};

struct SteelShellEntry {
    std::string Name;          // 15 characters
    int16_t ValueCount = 0;    // V1, at most 80
    float V2 = 0;
    int16_t V3 = 0, V4 = 0;
    float V5 = 0;
    int16_t V6 = 0, V7 = 0, V8 = 0, V9 = 0, V10 = 0, V11 = 0;
    float V12 = 0, V13 = 0, V14 = 0, V15 = 0, V16 = 0;
    int16_t StoreyIndex = 0;   // V17
    int16_t V18 = 0, V19 = 0, V20 = 0, V21 = 0, V22 = 0;
    uint8_t V23 = 0, V24 = 0;
    int16_t V25 = 0, V26 = 0, V27 = 0, V28 = 0;
    int16_t RowCountC = 0;     // V29, at most 11
    int16_t RowCountD = 0;     // V30, at most 50
    int16_t V31 = 0, V32 = 0;
    float V33 = 0, V34 = 0;
    float LevelValue = 0;      // V35
    float V36 = 0, V37 = 0, V38 = 0, V39 = 0, V40 = 0, V41 = 0, V42 = 0, V43 = 0, V44 = 0;
    int16_t V45 = 0, V46 = 0;
    uint8_t V47 = 0;
    float V48 = 0, V49 = 0, V50 = 0, V51 = 0, V52 = 0, V53 = 0, V54 = 0;
    rt::Table<float, 1, 80> Values;
    rt::Table<SteelShellRowC, 1, 11> RowsC;
    rt::Table<PointRow, 1, 50> RowsD;
};

struct SteelDetailEntry {
    // 11 values
    int16_t V1 = 0;
    uint8_t V2 = 0;
    int16_t RowCountE = 0;  // V3, at most 50
    uint8_t V4 = 0, V5 = 0;
    int16_t V6 = 0, V7 = 0, V8 = 0, V9 = 0, V10 = 0;
    uint8_t V11 = 0;
    // 12 values (the last two are not kept)
    int16_t V12 = 0, V13 = 0, V14 = 0;
    float V15 = 0, V16 = 0, V17 = 0, V18 = 0, V19 = 0;
    int16_t V20 = 0, V21 = 0;
    // 14 values (the last four are not kept)
    int16_t V24 = 0, V25 = 0, V26 = 0, V27 = 0;
    int32_t V28 = 0, V29 = 0, V30 = 0, V31 = 0;
    int16_t V32 = 0, V33 = 0;
    // 12 + 4 + 4 reals
    rt::Table<float, 1, 20> Reals;
    rt::Table<PointRow, 1, 50> RowsE;
};

struct TimeHistoryRecord {
    std::string Name;
    int32_t SampleCount = 0;  // at most 6000
    float Step = 0;
    rt::Table<float, 1, 6000> Samples;
};

struct TimeHistoryCase {
    std::string Name;
    int16_t V1 = 0;
    double V2 = 0, V3 = 0, V4 = 0;
};

// A value of a linked project entry, kept as read: a number or a text.
struct LinkValue {
    bool IsText = false;
    std::string Text;  // the text, or the number as it was spelled
    double Number = 0;
};

struct LinkedProjectEntry {
    std::string Name;
    LinkValue Link1;
    LinkValue Link2;
};

struct ProjectModel {
    // ---- Header lines ----
    std::string ProjectRemark;   // second line
    std::string ProjectTitle;    // title line
    std::string TransferProgramName;  // analysis program name from the seismic results
    // True when the project text reader read every section the file holds
    // (it stopped at "/EndNotes/" or at the end of the file where a section
    // from "/Polygon columns/" on may begin; blank lines before a marker do
    // not count). False after a missing marker, an end of the file inside a
    // section, or a zero count in the header: the sections not read are then
    // empty in the model. The reader then keeps the section where it stopped
    // (1 the header, 2 "/Materials/" ... 30 "/Notes/") and the file's bytes
    // from that section's first line on, which the writer puts back after
    // the sections before it.
    bool ProjectTextComplete = false;
    int32_t ProjectTextStopSection = 0;
    std::string ProjectTextUnread;

    // ---- Group 1 ----
    int16_t StoreyCount = 0;
    int16_t NodeCount = 0;
    float ZoneCoefficient = 0;
    double ZoneCoefficientCa = 0;
    float BehaviourFactorX = 0;
    float ImportanceFactor = 0;
    float SpectrumPeriodA = 0;
    double SpectrumPeriodB = 0;
    float LiveLoadFactor = 0;
    // ---- Group 2 ----
    int16_t XAxisCount = 0;
    int16_t YAxisCount = 0;
    int32_t SlabDivisor = 0;
    int32_t BeamDivisor = 0;
    int32_t ColumnDivisor = 0;
    int32_t MaterialCount = 0;
    float Setting2_7 = 0;
    // ---- Group 3 ----
    int32_t BeamColumnConcreteClass = 0;
    int32_t FloorConcreteClass = 0;
    int32_t FoundationConcreteClass = 0;
    int32_t BeamColumnSteelClass = 0;
    int32_t FloorSteelClass = 0;
    int32_t FoundationSteelClass = 0;
    int32_t BeamColumnStirrupClass = 0;
    int32_t FoundationStirrupClass = 0;
    // ---- Group 4 ----
    float SeismicLoadLevel = 0;
    double SubgradeModulus = 0;
    double SoilStress = 0;
    double Eccentricity = 0;
    double ModalMinimumRatio = 0;
    double LiveLoadReduction = 0;
    int32_t Setting4_7 = 0;
    // ---- Group 5 ----
    int16_t DesignMethod = 0;
    int16_t AnalysisMethod = 0;
    double SupportModel = 0;
    int32_t AnalysisVariant = 0;
    // ---- Group 6 ----
    double Setting6_1 = 0;
    double Setting6_2 = 0;
    double Setting6_3 = 0;
    float OptionBits = 0;
    float Setting6_5 = 0;
    float Setting6_6 = 0;
    double Setting6_7 = 0;
    double Setting6_8 = 0;
    // ---- Group 7 ----
    int32_t Setting7_1 = 0;
    float Setting7_2 = 0;
    int32_t ProfileListCount = 0;
    int32_t Setting7_4 = 0;
    float BehaviourFactorY = 0;
    float Setting7_6 = 0;
    float Setting7_7 = 0;
    int32_t StiffnessFactorsPacked = 0;
    // ---- Group 8 ----
    double Setting8_1 = 0;
    double Setting8_2 = 0;
    float Setting8_3 = 0;
    int32_t Setting8_4 = 0;
    int32_t Setting8_5 = 0;
    double Setting8_6 = 0;
    double Setting8_7 = 0;
    int32_t Setting8_8 = 0;
    int32_t Setting8_9 = 0;
    int32_t Setting8_10 = 0;
    // ---- Group 9 ----
    double Setting9_1 = 0;
    int32_t Setting9_2 = 0;
    double Setting9_3 = 0;
    double Setting9_4 = 0;
    int32_t Setting9_5 = 0;
    int32_t SoilLoadDefault = 0;
    int32_t CircleAxisCount = 0;
    int32_t Setting9_8 = 0;
    int32_t Setting9_9 = 0;
    float Setting9_10 = 0;
    // ---- Group 10 ----
    int32_t Setting10_1 = 0;
    int32_t Setting10_2 = 0;
    int32_t Setting10_3 = 0;
    int32_t Setting10_4 = 0;
    float Setting10_5 = 0;
    int32_t Setting10_6 = 0;
    int32_t Setting10_7 = 0;
    int32_t OptionFlags2 = 0;
    int32_t Setting10_9 = 0;
    int32_t Setting10_10 = 0;
    // ---- Group 11 ----
    float Setting11_1 = 0;
    float SpectralAccelerationS = 0;
    float SpectralAcceleration1 = 0;
    float Setting11_4 = 0;
    float Setting11_5 = 0;
    int32_t Setting11_6Tens = 0;
    int32_t Setting11_6Units = 0;
    float Setting11_7 = 0;
    float Setting11_8 = 0;
    float Setting11_9 = 0;
    float Setting11_10 = 0;
    // ---- Group 12 ----
    int32_t SoilStressKind = 0;
    float Setting12_2 = 0;
    float Setting12_3 = 0;
    float Setting12_4 = 0;
    float Setting12_5 = 0;
    int32_t Setting12_6 = 0;
    float Setting12_7 = 0;
    int32_t Setting12_8 = 0;
    int32_t Setting12_9 = 0;
    float Setting12_10 = 0;
    // ---- Group 13 ----
    float Setting13_1 = 0;
    float Setting13_2 = 0;
    float Setting13_3 = 0;
    int32_t Setting13_4High = 0;
    int32_t Setting13_4Low = 0;

    // ---- Option bits decoded from OptionBits and OptionFlags2 ----
    int32_t OptionBit1 = 0;
    int32_t OptionBit2 = 0;
    int32_t OptionBit4 = 0;
    int32_t OptionBit8 = 0;
    int32_t OptionBit16 = 0;
    int32_t OptionFlag2A = 0;  // bit value 1 of OptionFlags2, the analysis option flag (finite-element member continuity, supports, strip ends)
    int32_t OptionFlag2B = 0;

    // ---- General data ----
    rt::Table<MaterialEntry, 0, 10> MaterialTable;
    rt::Table<rt::Table<float, 1, 5>, 1, 5> MasonryTable;   // [row][column]
    rt::Table<rt::Table<float, 1, 3>, 1, 5> FactorTable2;   // [row][column]
    int32_t Symmetry1 = 0;
    int32_t Symmetry2 = 0;
    std::string SpectrumFileName;
    double Wind1 = 0;
    double Wind2 = 0;
    rt::Table<float, 1, 5> WindX;
    rt::Table<float, 1, 5> WindY;

    // ---- Storeys, axes, nodes ----
    rt::Table<StoreyEntry, 0, 99> StoreyTable;
    // The axis lines and labels live in the shared axis tables
    // (common::Axes.XAxisTable / YAxisTable, entries 1..XAxisCount / YAxisCount).
    std::string AxisRemark;
    rt::Table<CircleAxisEntry, 1, 200> CircleAxisTable;
    rt::Table<NodeEntry, 1, 10001> NodeTable;
    std::string ColumnAxisRemark;

    // ---- Members ----
    rt::Table<FloorEntry, 1, 15001> FloorTable;
    int32_t FloorCount = 0;
    rt::Table<ContinuousFloorEntry, 1, 10002> ContinuousFloorTable;
    rt::Table<BeamEntry, 1, 30001> BeamTable;
    int32_t BeamCount = 0;       // beams read from "/Beams Data/"
    int32_t SlabBeamCount = 0;
    int32_t BeamTotal = 0;       // BeamCount + SlabBeamCount (slab beams appended)
    rt::Table<SlabBeamEntry, 1, 20002> SlabBeamTable;
    rt::Table<ColumnEntry, 1, 15001> ColumnTable;
    int32_t ColumnCount = 0;
    int32_t ColumnTotal = 0;     // ColumnCount + polygon columns (appended)
    rt::Table<ExternalLoadEntry, 1, 6000> ExternalLoadTable;
    int16_t ExternalLoadCount = 0;
    std::string ExternalLoadRemark;
    rt::Table<PolygonColumnEntry, 1, 4001> PolygonColumnTable;
    int32_t PolygonColumnCount = 0;  // polygon columns read
    // The polygon point list ("/Polygon section/") is the shared table
    // common::PolygonSections.PolygonPointList, which the outline loaders read.

    // ---- Foundations, walls, openings, piles, ground ----
    rt::Table<SoilLoadEntry, 1, 99> SoilLoadTable;
    rt::Table<ContinuousFootingEntry, 1, 1001> ContinuousFootingTable;
    rt::Table<SingleFootingEntry, 1, 1001> SingleFootingTable;
    rt::Table<TieBeamEntry, 1, 1001> TieBeamTable;
    rt::Table<SlabFoundationEntry, 1, 1001> SlabFoundationTable;
    rt::Table<WallEntry, 1, 10001> WallTable;
    rt::Table<OpeningEntry, 1, 20000> OpeningTable;
    rt::Table<PileEntry, 1, 5002> PileTable;
    int32_t PileEntryCount = 0;
    rt::Table<GroundPoint, 1, 500> GroundPointTable;

    // ---- Steel construction ----
    int32_t SteelFrameCount = 0;
    int32_t SteelShellCount = 0;
    int32_t SteelMemberCount = 0;
    int32_t SteelItemCount = 0;
    int32_t SteelGroupCount = 0;
    int32_t SteelDetailCount = 0;
    int32_t SteelCount7 = 0;
    rt::Table<SteelMemberEntry, 1, 10000> SteelMemberTable;
    rt::Table<SteelItemEntry, 1, 20000> SteelItemTable;
    rt::Table<SteelGroupEntry, 1, 2000> SteelGroupTable;
    rt::Table<SteelFrameEntry, 1, 501> SteelFrameTable;
    rt::Table<SteelShellEntry, 1, 501> SteelShellTable;
    rt::Table<SteelDetailEntry, 1, 501> SteelDetailTable;

    // ---- Time history ----
    int32_t TimeHistoryCount = 0;      // at most 20
    int32_t TimeHistoryCaseCount = 0;  // at most 50
    int32_t TimeHistoryValue3 = 0;
    int32_t TimeHistoryValue4 = 0;
    int32_t TimeHistoryValue5 = 0;
    rt::Table<TimeHistoryRecord, 1, 20> TimeHistoryRecords;
    rt::Table<TimeHistoryCase, 1, 50> TimeHistoryCases;

    // ---- Linked projects and notes ----
    rt::Table<LinkedProjectEntry, 1, 20> LinkedProjectTable;
    std::string ProjectNotes;  // lines joined with CR LF

    // ---- Derived by CompleteProjectModel ----
    double AnalysisVariantFlag = 0;
    int32_t Nonlinear = 0;
    int32_t SpectrumCodeFlag = 0;
    float EffectiveImportance = 0;
    int32_t StageCaseCount = 0;
    int32_t OptionBit6_8 = 0;
    float PackedFactor1 = 0;
    float PackedFactor2 = 0;
    float PackedFactor3 = 0;
    double NonlinearStageFlag = 0;
    int32_t Setting9_1Step = 0;
    int32_t FlaggedColumnCount = 0;
    int32_t FlaggedColumnStorey = 0;
    int32_t SoilLoadsPresent = 0;
    float HighDuctility = 0;      // 1.0 in the high ductility class
    // Set when MemberBehaviourMode is 1 and a member was read with
    // DiaphragmNumber 0: the start-up then adds the pop-up menu entry
    // "Diaphragm number move to members" bound to command 13.
    bool DiaphragmMoveMenuWanted = false;
    // Notation labels chosen by DesignMethod and DesignCodeIndex.
    std::string ConcreteStressLabel;    // "fcd", "Gb " or "fc' "
    std::string TensionSteelLabel;      // "As" or "Fe"
    std::string CompressionSteelLabel;  // "As'" or "Feu"

    // The storey shown in the plan (-1: the foundation plan).
    int32_t CurrentStorey = 0;
};

// The one project model of the program.
extern ProjectModel Model;

// Resets the model and the shared axis tables and polygon point list it
// fills (tests, and before a project is read).
void ResetProjectModel();

// Storey of a member number and its number within the storey.
inline int32_t MemberStorey(int32_t number, int32_t divisor) {
    if (divisor == 0) return 0;
    int32_t q = number / divisor;
    if ((number % divisor != 0) && ((number < 0) != (divisor < 0))) --q;  // rounded down
    return q;
}
inline int32_t MemberInStorey(int32_t number, int32_t divisor) {
    return number - divisor * MemberStorey(number, divisor);
}

// The design spectrum values Sds and Sd1 of the four ground-motion levels
// (index 1..4; 0 unused), as the project text holds them.
struct GroundMotionSpectra {
    float Sds[5] = {};
    float Sd1[5] = {};
};
GroundMotionSpectra GroundMotionSpectraOf(const ProjectModel& m);

}  // namespace model
