#pragma once
// Record layouts of the result files: one definition of every record kind,
// with its fields named once. Code reads and writes fields only through these
// names:
//
//     BeamRecord b;              // read from file number 2
//     b.Get(BeamRecord::StartColumn);
//     b.Set(BeamRecord::LeftMoment, 9, m);
//
// Every record is little-endian and packed; bytes without a name here are
// carried unchanged when a record is read, changed and written back.

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/rt/record.h"

namespace model {

using I8 = rt::Field<std::uint8_t>;
using I16 = rt::Field<std::int16_t>;
using I32 = rt::Field<std::int32_t>;
using R32 = rt::Field<float>;
using R64 = rt::Field<double>;
using CaseArray = rt::LoadCaseField;  // element k holds load case k: "Load cases" at the end of this file

// The 22 load cases of a record's case array; index the case (0 unused).
template <class Record>
std::array<double, 23> CaseValuesOf(const Record& r, CaseArray a) {
    std::array<double, 23> v{};
    for (int k = 1; k <= 22; ++k) v[static_cast<std::size_t>(k)] = r.Get(a, k);
    return v;
}

// Record lengths of the result files.
inline constexpr int BeamRecordLength = 900;
inline constexpr int VerticalMemberRecordLength = 900;
inline constexpr int VerticalRebarRecordLength = 300;
inline constexpr int FoundationRecordLength = 700;

// ".BEA": one record per beam.
struct BeamRecord : rt::Record<BeamRecordLength> {
    static constexpr I16 StartColumn{0};       // ".COL" record at the start end; 0 none
    static constexpr I16 StartCrossBeam1{2};   // beams framing into the start end
    static constexpr I16 StartCrossBeam2{4};
    static constexpr I16 PreviousSpan{6};      // previous span of the continuous beam; 0 first
    static constexpr I16 EndColumn{8};
    static constexpr I16 EndCrossBeam1{10};
    static constexpr I16 EndCrossBeam2{12};
    static constexpr I16 NextSpan{14};         // 0 = last span
    // How far the supports reach from the axis crossings, m: outward and
    // into the span at the start end and at the far end. The inner pair are
    // the support faces of a frame member; the outer pair the support
    // distances of a masonry panel's ends (the risky-building plan).
    static constexpr R32 StartSupportOuter{16};
    static constexpr R32 StartSupportInner{20};
    static constexpr R32 EndSupportInner{24};
    static constexpr R32 EndSupportOuter{28};
    static constexpr I16 StartNode{32};        // joint at the start end (the joints of ".COL" TopJoint)
    static constexpr I16 EndNode{34};
    static constexpr I16 EndCondition{36};     // 0..5
    // End moments in the analysis sign: a hogging moment is positive at the
    // left (start) end and negative at the right (end) end.
    static constexpr CaseArray LeftMoment{38};
    static constexpr CaseArray RightMoment{126};
    static constexpr CaseArray LeftTorsion{214};
    static constexpr CaseArray RightTorsion{302};
    static constexpr CaseArray LeftShear{390};
    static constexpr CaseArray RightShear{478};
    static constexpr CaseArray AxialForce{566};
    static constexpr I16 LeftSlab{654};        // slab on the first side of the beam; 0 none
    static constexpr I16 RightSlab{656};       // slab on the second side; 0 none
    static constexpr I8 PatternIndex{658};     // position of the beam in the live-load patterns
    static constexpr I8 DesignLiveCase{659};   // the live-load case (slot) of the span's design
    // Plan outline: the two long faces at the start end (1, 2) and the end end (3, 4).
    static constexpr R32 OutlineStoredX1{684};
    static constexpr R32 OutlineStoredY1{688};
    static constexpr R32 OutlineStoredX2{692};
    static constexpr R32 OutlineStoredY2{696};
    static constexpr R32 OutlineStoredX3{700};
    static constexpr R32 OutlineStoredY3{704};
    static constexpr R32 OutlineStoredX4{708};
    static constexpr R32 OutlineStoredY4{712};
    static constexpr I16 PanelRecord{716};     // ".SWL" record of the wall panel; 0 ordinary beam
    // Diaphragm rows (of the seismic results) of the beam's two ends, 0 none.
    // Rows, not storeys: a reader that needs the storey maps the row through
    // the seismic results' DiaphragmStorey, and a basement test compares the
    // row with the basement row counts (BasementStoreysX/Y count rows).
    static constexpr I16 DiaphragmRowA{740};
    static constexpr I16 DiaphragmRowB{742};
    // Analysis steps at which the ends' plastic hinges form (0 none); never damage levels (quoted at 750, 752 with padding).
    static constexpr I16 HingeStepA{744};
    static constexpr I16 HingeStepB{746};
    // The beam linked to this one (its BeamTable index and ".BEA" record; 0
    // none), copied into the model by the record preparation; the joints'
    // clear heights follow it (and, in another storey, its own link). The
    // take-offs' "wall-top flag" of a wall on the beam is this field: a link
    // above 0 is the flag set. Never a bit flag: any index above 0 counts.
    static constexpr I16 LinkedBeam{754};
    static constexpr I16 MemberPerformance{758};
    static constexpr R32 LongTimeDeflection{760};  // m, of the beam line, written by the deflection check
    static constexpr R32 BracketRibShare{772};     // 0..1: share of the line's load carried by a bracket rib
    static constexpr I8 BlockNumber{791};
    static constexpr I8 CouplingBeam{778};         // 1: a coupling beam of coupled shear walls (seismic report)
    static constexpr R32 StirrupCheckValue{764};   // t: twice the shear demand of the stirrup check
    static constexpr R32 SpanMoment{660};          // t·m
    static constexpr R32 SpanMomentPosition{664};  // m from the start end
    static constexpr I16 ColumnOnBeam{738};        // 2 full, 1 half of the column-on-beam factor, 0 none
    // A basement-wall panel: 0.222 when the member record pass gave its
    // strip results (the same bytes as StirrupCheckValue).
    static constexpr R32 SoilResultsGiven{764};

    // True when the record holds a plan outline: both the X sum and the Y sum
    // of the four corner values are non-zero.
    bool HasStoredOutline() const;
};

// ".COL" (columns and shear walls, one record per member and storey), ".SWL"
// and ".SW2" (wall-panel records).
struct VerticalMemberRecord : rt::Record<VerticalMemberRecordLength> {
    // Joints of the member's two ends. TopJoint (0) is the joint at the
    // member's upper end, where the beams of its storey meet: it equals
    // their BeamRecord StartNode/EndNode, the joint census and the column
    // side-beam search match beams on it. BottomJoint (2) is the joint at its
    // lower end, 0 at the base (a fixed support has none), so a first-storey
    // drift is the top joint's own move. Both programs' sheets print them as
    // "I" and "J".
    static constexpr I16 TopJoint{0};
    static constexpr I16 BottomJoint{2};
    // The storey on whose level the member stands: one below its own storey,
    // 0 on the foundation (a ".SWL" panel of storey s holds s - 1; its height
    // is the level of its beam's storey less the level of this one).
    static constexpr I16 BottomStorey{4};
    // Record of the member directly above; 0 none. On a ".SWL" panel it is
    // the wall's state flag of the plan: 0, the wall ends with this panel.
    static constexpr I16 MemberAbove{6};
    static constexpr I16 MemberBelow{8};       // record of the member directly below; 0 none
    // Joints of a wall's first and second end (".SWL"), stored as reals.
    static constexpr R32 WallFirstJoint{10};
    static constexpr R32 WallSecondJoint{14};
    // Plan position of the member's centre, m (a panel: the middle of its axis).
    static constexpr R32 PlanX{18};
    static constexpr R32 PlanY{22};
    static constexpr CaseArray AxialForce{26};     // the packed offset: readers that say 28 count padding
    // End moments and shears by load case in two sets, each moment array with
    // the shear of its own set: the X set (TopMomentX, BottomMomentX with
    // ShearX) holds what acts in X, so the X earthquake (cases 9, 10, 16, 21)
    // stands there; the Y set the Y earthquake (11, 12, 17, 22). The design
    // run's X group, the rigid-zone face moments, the shear checks and the
    // capacity and performance runs all read it so; a design case's companion
    // moment is the other set's value of the same load cases.
    static constexpr CaseArray TopMomentX{114};
    static constexpr CaseArray BottomMomentX{202};
    static constexpr CaseArray TopMomentY{290};
    static constexpr CaseArray BottomMomentY{378};
    static constexpr CaseArray ShearX{466};
    static constexpr CaseArray ShearY{554};
    // ".COL": the ".SWL" record of the wall panel whose end zone the member
    // is (0 an ordinary column); ".SWL": the panel's beam, its BeamTable
    // entry and ".BEA"/".KMX" record. A column reaches its panel's beam only
    // through the ".SWL" record: column -> PanelLink -> ".SWL" -> PanelLink.
    static constexpr I16 PanelLink{642};
    static constexpr I16 WallDirection{644};   // 0 column; bit 1 wall in X, bit 2 wall in Y
    static constexpr I16 LinkedMember{646};
    // Column standing on a beam: 2 takes the full column-on-beam factor, 1 the
    // half factor, other values none.
    static constexpr I16 OverBeamSupport{652};
    static constexpr I16 LiveLoadPermille{654};  // live-load participation of the member, per mille
    static constexpr I16 DiaphragmRow{656};      // diaphragm row of the member (its top), 1..1111; 0 none
    static constexpr I16 SecondDiaphragmRow{658};  // row at the lower end, 0 on the base: the labels' "base level index"
    // The assessment's check code of the member (the plan mark from its units
    // digit; 10 or more: the column needs retrofitting). Held as a byte by
    // ConnectionCheckCodeOf (connection_check_code.h).
    static constexpr I16 MemberPerformance{660};
    static constexpr R32 BaseValue{666};
    static constexpr I16 ReachesWallHeight{671};  // 1: reaches its group's wall height limit; not the critical height (670)
    // Above 0 for a member that stands on a beam (the wall-on-beam list); with
    // no member below, the 3D view keeps minus this value as its lower column.
    static constexpr I16 WallOnBeamFlag{673};
    static constexpr I16 RigidZoneX{677};      // top rigid end-zone lengths for the x and y moments, cm
    static constexpr I16 RigidZoneY{679};
    // Strong-column factors of X and Y (they also multiply the moment
    // magnifiers); in the last ".COL" record both >= 1 mean the check failed.
    static constexpr R32 StrongColumnCheck1{681};
    static constexpr R32 StrongColumnCheck2{685};
    // Hinge marks of the member's ends (k = 1..4); below 10000 a plastic hinge.
    static constexpr I16 EndHinge(int k) { return I16{689 + 2 * static_cast<std::size_t>(k - 1)}; }
    // Analysis steps at which a plastic hinge forms (0 none): k = 1 the top for X, 2 the top for Y, 3 the bottom
    // for X, 4 the bottom for Y. Never damage levels (quoted at 708..714 by layouts that count padding).
    static constexpr I16 HingeStep(int k) { return I16{705 + 2 * static_cast<std::size_t>(k - 1)}; }
    // ".SWL": the columns whose bottom levels give the panel's lower level
    // below the beam's first and second end; 0 none.
    static constexpr I16 PanelLowerColumnA{648};
    static constexpr I16 PanelLowerColumnB{650};
    static constexpr I8 BlockNumber{716};
    // A wall's: the web steel (cm²) the shear check finds it needs beyond the
    // concrete share; a column's: the tie area the confinement asks for, cm²
    // per cm of core.
    static constexpr R32 TieAreaDemand{717};
    // Moment capacities a column failing the strong-column check would need
    // about X and Y (written by the check; 0 none).
    static constexpr R32 RequiredStrongColumnMomentX{721};
    static constexpr R32 RequiredStrongColumnMomentY{725};
    static constexpr I16 FeaPieceCount{751};  // also the frame labels' "count field" of a polygon section
    // Finite-element piece k (1..10) of the member: its element number.
    static constexpr I16 FeaPiece(int k) { return I16{751 + 2 * static_cast<std::size_t>(k)}; }
    // Copied by the start-up (ShapeByte, ShapeBytes): 773 not 0 a column
    // standing in a slab without beams, 774 (16-bit) 0 lets the punching
    // check look for that slab.
    static constexpr I8 ShapeByte1{773};
    static constexpr I8 ShapeByte2{774};
    static constexpr I8 ShapeByte3{775};
    static constexpr I16 ForceShareState{747};  // 1 shared by area with the linked member, 2 fully
    static constexpr I16 EdgeWallCode2{749};   // second edge of an edge shear wall (last digit 1..4)
    static constexpr I8 EdgeWallByte{776};      // first edge of an edge shear wall (last digit 1..4)
    static constexpr I8 PanelExternalLoad{777};
    static constexpr R32 TransferValue1{778};
    static constexpr R32 TransferValue2{782};
    // A polygon wall: the sums of length x thickness of its legs running
    // along x and of those running along y (cm²), written before the column run.
    static constexpr R32 PolygonLegAreaX{800};
    static constexpr R32 PolygonLegAreaY{804};
    // A wall: the design shears of X and Y (t) its shear check stores for
    // the design run.
    static constexpr R32 WallDesignShearX{812};
    static constexpr R32 WallDesignShearY{816};
    // Read by the printed column, wall and foundation chapters.
    static constexpr R32 Height{662};             // vertical length of the member, m
    static constexpr I8 FoundationWallFlag{711};  // ".SWL": 1 when the wall stands on the foundation
    // The hinge-length flags of a column held over part of its height: with
    // a PanelLink above 0 and the byte not 0, bit values 2 and 8 give the X
    // (first bending direction) hinges, 1 and 4 the Y hinges a plastic hinge
    // length of a third of Height, and the yield curvature is halved. One
    // meaning for every reader (hinge sheets, confinement inputs, rotation
    // limits, the printed strain and nonlinear tables, the rotation export).
    static constexpr I8 HingeLengthFlags{714};
    static constexpr I8 CriticalHeightMark{670};  // not 0: within the wall critical height (every "critical height flag")
    // ".SWL": the middle joints of the panel's top and bottom edges; above 0
    // when the panel has them.
    static constexpr R32 MiddleJointTop{10};
    static constexpr R32 MiddleJointBottom{14};
    static constexpr R32 Slenderness{786};        // ".SWL": Hw/Lw of the wall
    // A polygon section's shear-check values: the core ratio Ack / Ac x
    // 10000, the depth and the width taken for the X check, the width and
    // the depth taken for the Y check (cm).
    static constexpr I16 PolygonCoreRatio{790};
    static constexpr I16 PolygonDepthX{792};
    static constexpr I16 PolygonWidthX{794};
    static constexpr I16 PolygonWidthY{796};
    static constexpr I16 PolygonDepthY{798};
};

// ".SMX" (one record per vertical member) and ".SWX" (one per wall-panel record).
struct VerticalRebarRecord : rt::Record<VerticalRebarRecordLength> {
    static constexpr R32 BetaX{0};               // moment magnifiers about x and y
    static constexpr R32 BetaY{4};
    // Per member a value of its own; building values in the leading records:
    // ".SMX" record 1 above 100 the assessment value 100 x method + level, else
    // the design flags (building_word.h), record 2 a packed pair of factors,
    // record 3 a third building value; ".SWX" record 1 the masonry percentage.
    static constexpr I32 BuildingValue{8};
    static constexpr I32 MasonryPercent{8};      // ".SWX" record 1
    static constexpr I32 MasonryClassCopy{32};   // ".SWX" record 1
    // Combination codes of the six design cases in the order (G+Q) x,
    // (G+Q+E) x, (G+Q) y, (G+Q+E) y, (G-E) x, (G-E) y (k = 1..6).
    static constexpr I32 DesignCombinationCode(int k) { return I32{12 + 4 * static_cast<std::size_t>(k - 1)}; }
    // The six design cases, three per direction group: x group cases 1, 2, 5
    // (G+Q, G+Q+E, G-E), y group cases 3, 4, 6. Element k = 1..3 of a group.
    static constexpr R32 CaseAxialForceX(int k) { return At(36, k); }
    static constexpr R32 CaseMajorMomentX(int k) { return At(48, k); }
    static constexpr R32 CaseMinorMomentX(int k) { return At(60, k); }  // companion moment of the x cases
    // fcd used, fck when unsatisfied; the printed column design chapter
    // prints it as the concrete stress (kg/cm2; a masonry wall's third case:
    // its tension stress).
    static constexpr R32 CaseConcreteValueX(int k) { return At(72, k); }
    static constexpr R32 CaseSteelAreaX(int k) { return At(84, k); }  // cm2; a wall: its end-zone areas
    static constexpr R32 CaseAxialForceY(int k) { return At(96, k); }
    static constexpr R32 CaseMajorMomentY(int k) { return At(108, k); }
    static constexpr R32 CaseMinorMomentY(int k) { return At(120, k); }
    static constexpr R32 CaseConcreteValueY(int k) { return At(132, k); }
    static constexpr R32 CaseSteelAreaY(int k) { return At(144, k); }  // cm2; a wall: its web areas
    // The packed offsets from here on: readers that quote them 3 bytes later
    // count the padding after the byte at 156.
    static constexpr I8 LayoutSide{156};         // square section: 1 first side governs, 2 second, 0 by areas; ".MED" value 5's units digit
    static constexpr R32 ShearSteelArea{157};    // cm2
    static constexpr I16 TieDiameter{161};       // mm, 0 no ties; a wall: horizontal web bars and end-zone ties
    static constexpr I16 TieSpacing{163};        // cm, middle zone; a wall: web-bar spacing
    static constexpr I16 TieSpacingConfined{165};  // cm, confinement (end) zones; 0 none
    static constexpr I16 TieLegCode{167};        // tens and units digit: cross ties in the two directions
    static constexpr I16 TiePattern{169};        // 3 rhombic inner tie
    static constexpr I16 MainBarCount{171};      // per face of a rectangle; a wall: bars of one end zone
    static constexpr I16 MainBarDiameter{173};   // mm
    static constexpr I16 WebBarCount{175};       // per web face
    static constexpr I16 WebBarCode{177};        // web bar diameter, mm; above 10000: welded mesh 10000 + row
    // Failing checks: 1 punching, 2 joint shear, 4 strong column, 8 shear,
    // 16 section, 64 bar diameter, 128 wall-slab transfer, 256 confinement.
    static constexpr I16 CheckFlags{179};
    // Masonry: the allowable shear stress; concrete: above 0 when punching ties were designed.
    static constexpr R32 ShearAllowOrPunching{181};
    static constexpr I16 PunchTieCode{185};      // spacing x 100 + diameter
    static constexpr I16 PunchTieZone{187};      // legs x 1000 + zone length
    static constexpr I16 CopySource{189};        // the member whose bars were copied to this one
    static constexpr I16 CopyMark{191};          // above 0 when the bars are such a copy
    // The same two fields as the storey common reinforcement names them: the
    // source member and the bits of the bar positions it changed.
    static constexpr I16 CommonSourceMember{189};
    static constexpr I16 CommonChangeMarks{191};
    static constexpr I16 ExtraLegsX{193};        // extra tie legs in the two directions
    static constexpr I16 ExtraLegsY{195};
    // Strong-column moments (1.2 x the beams' capacities) about x and y; 0 none.
    static constexpr R32 StrongColumnMomentX{197};
    static constexpr R32 StrongColumnMomentY{201};
    // The moment capacities of a wall section about X and Y (t·m): in ".SMX"
    // those of a wall-like column at the foot of its stack, stored by the
    // design run and the column editor; in ".SWX" those of a panel, stored
    // by the panel reinforcement check under the codes with Sds (a panel
    // along X its X value, else its Y value). The record preparation tests
    // their sum against 0; the ductile foundation moments print them.
    static constexpr R32 WallCapacityX{205};
    static constexpr R32 WallCapacityY{209};
    // Not 0 when the floor diaphragm cannot take the member's earthquake
    // force (wall panels in ".SWX", columns and walls in ".SMX").
    static constexpr I8 DiaphragmTransferFailure{213};
    static constexpr I8 RiskReportState{215};    // record 1
    // The finite-element part (1..10) that governs design case i (1..6); 0 none.
    static constexpr I8 CaseFeaPart(int i) { return I8{214 + static_cast<std::size_t>(i)}; }
    // ZUR wrap of the member: the product's row of the ZUR library (0 none)
    // and the number of wrap layers. The save keeps layers x 100 + product as
    // the member's performance code (PerformanceCode below).
    static constexpr I8 ZurProduct{223};
    static constexpr I8 ZurLayers{224};
    // ".SWX", a basement-wall panel: the out-of-plane tie bars of its soil
    // pressure design, ties per m² and their diameter (mm).
    static constexpr I16 WallTieCount{233};
    static constexpr I16 WallTieDiameter{235};

    // ZurLayers x 100 + ZurProduct.
    int PerformanceCode() const;

private:
    static constexpr R32 At(std::size_t offset, int k) { return R32{offset + 4 * static_cast<std::size_t>(k - 1)}; }
};

// Values of FoundationRecord::FoundationKind.
inline constexpr int ContinuousFootingKind = 1;  // one record per span of a continuous footing
inline constexpr int SingleFootingKind = 2;      // one record per footing
inline constexpr int TieBeamKind = 3;            // one record per span of a tie beam

// ".THE" and ".TH2": one record per foundation member.
struct FoundationRecord : rt::Record<FoundationRecordLength> {
    static constexpr I16 FoundationKind{0};    // ContinuousFootingKind, SingleFootingKind or TieBeamKind
    // The member's row in its kind's table (continuous footings, single
    // footings, tie beams); the spans of one member share it.
    static constexpr I16 FoundationNumber{2};
    static constexpr I16 ColumnA{4};           // column at end I; a single footing: its first column
    static constexpr I16 ColumnB{6};           // column at end J; a single footing: its second column
    // Continuous footing: span type (3 and 4 cantilever spans); single
    // footing: the number of columns on it (1..4).
    static constexpr I16 SpanType{8};
    static constexpr I16 StartJoint{10};       // joints I and J; 0 none (a single footing: I only)
    static constexpr I16 EndJoint{12};
    static constexpr I16 WallPanel{14};        // ".SWL" record of a wall standing on the member; 0 none
    // Support widths before and after joint I and joint J along the member, m.
    static constexpr R32 StartOffset1{16};
    static constexpr R32 StartOffset2{20};
    static constexpr R32 EndOffset1{24};
    static constexpr R32 EndOffset2{28};
    // End points I (X1, Y1) and J (X2, Y2), m. A single footing: the column
    // section's extents from its joint to the left (X1), right (X2), top (Y1)
    // and bottom (Y2), in hundredths of a cm (single_footing_offsets.h); a
    // column flush with an edge stands its far extent in from that edge, so
    // both programs take its edge levers from FootingEdgeDistancesOf.
    static constexpr R32 X1{32};
    static constexpr R32 Y1{36};
    static constexpr R32 X2{40};
    static constexpr R32 Y2{44};
    // Per load case: values at end I and end J, the shear at I (a single
    // footing: the column's axial force) and at J, then two more.
    static constexpr CaseArray FoundationValue1{48};
    static constexpr CaseArray FoundationValue2{136};
    static constexpr CaseArray FoundationValue3{224};
    static constexpr CaseArray FoundationValue4{312};
    static constexpr CaseArray FoundationValue5{400};
    static constexpr CaseArray FoundationValue6{488};
    static constexpr R32 MaxSpanMoment{576};   // tm; a single footing: its third column
    static constexpr R32 MaxSpanMomentAt{580}; // m from end I; a single footing: its fourth column
    static constexpr R32 DesignWidth{584};     // cm, of a continuous-footing span
    static constexpr I16 WallEntry{588};       // wall table row of a wall standing on the member; 0 none
    static constexpr R32 LineLoadG{590};       // t/m, the dead line load of a span; a single footing: its load g
};

// ".FLO": one record per floor slab.
struct SlabResultRecord : rt::Record<200> {
    static constexpr R32 LoadShareX{0};        // share of the area loads carried in X
    static constexpr R32 SpanMomentX{4};       // t·m
    static constexpr R32 SpanMomentY{8};
    // Support moments under the load patterns gGg, qGq and gQg (k = 1..3).
    static constexpr R32 LeftMomentX(int k) { return R32{12 + 4 * static_cast<std::size_t>(k - 1)}; }
    static constexpr R32 RightMomentX(int k) { return R32{24 + 4 * static_cast<std::size_t>(k - 1)}; }
    static constexpr R32 LeftMomentY(int k) { return R32{36 + 4 * static_cast<std::size_t>(k - 1)}; }
    static constexpr R32 RightMomentY(int k) { return R32{48 + 4 * static_cast<std::size_t>(k - 1)}; }
    // Edges in the order X1, X2, Y1, Y2 (k = 1..4): the member supporting the
    // edge (0 free edge) and the slab across it (0 none).
    static constexpr I32 EdgeSupportMember(int k) { return I32{60 + 4 * static_cast<std::size_t>(k - 1)}; }
    static constexpr I16 EdgeNeighbourSlab(int k) { return I16{76 + 2 * static_cast<std::size_t>(k - 1)}; }
    // The inner allowance of each edge (k = 1..4), m: from the edge's axis to
    // the slab's formed edge (the 3D stair view moves a free edge by a fifth of it).
    static constexpr R32 EdgeValue(int k) { return R32{k == 1 ? 88u : k == 2 ? 92u : k == 3 ? 104u : 108u}; }
    // Outer widths of the supports of the edges (X1, X2, Y1, Y2): from the
    // edge's axis to the support's outer face, m; the inner allowances, from
    // the axis to the slab's formed edge, are EdgeValue.
    static constexpr R32 EdgeHalfWidthX1Start{84};
    static constexpr R32 EdgeHalfWidthX2End{96};
    static constexpr R32 EdgeHalfWidthY1Start{100};
    static constexpr R32 EdgeHalfWidthY2End{112};
    // The outer width of edge k (k = 1..4, the order of the edges above).
    static constexpr R32 EdgeOuterWidth(int k) {
        return k == 1 ? EdgeHalfWidthX1Start : k == 2 ? EdgeHalfWidthX2End : k == 3 ? EdgeHalfWidthY1Start : EdgeHalfWidthY2End;
    }
    static constexpr R32 SpanX{116};           // m
    static constexpr R32 SpanY{120};
    static constexpr I16 FloorByteValue{126};  // copied as a byte into the floor values
    static constexpr I16 GroupCode{128};       // 10 x the slab's group number + a last digit; 0 no group
    // Edges without support extras, in the order Y1, Y2, X1, X2 (k = 1..4).
    static constexpr I8 EdgeNoExtras(int k) { return I8{131 + static_cast<std::size_t>(k)}; }
    static constexpr I8 SupportCodeX{148};     // 3 or 4: a wall support of the first or second edge
    static constexpr I8 SupportCodeY{149};
    static constexpr R32 Deflection{136};      // m; below 0 when not computed
    static constexpr R32 DeflectionLimit{150}; // m; 0 or below when not computed
};

// ".LOA": member loads (line loads; a concentrated load has length 0).
struct MemberLoadRecord : rt::Record<32> {
    static constexpr R32 Start{0};             // m, from the middle of the member's start support
    static constexpr R32 Length{4};            // m; 0 for a concentrated load
    static constexpr R32 DeadStart{8};         // G at the start and at the end, t/m (t)
    static constexpr R32 DeadEnd{12};
    static constexpr R32 LiveStart{16};        // Q at the start and at the end
    static constexpr R32 LiveEnd{20};
    static constexpr I32 LoadRef{24};          // owner: beam-table index of the member carrying the load
    // Source: negative = minus the beam-table index of a member resting on the
    // owner, 0 outside load, 1..10000 the slab giving the load, above 10000 =
    // 10000 + the slab whose wall gives it.
    static constexpr I16 SourceCode{28};
    // 0 a vertical load on a beam, 1 a horizontal load on a panel; on a
    // column load record 3: the column's loads are among the external loads.
    static constexpr I16 LoadKind{30};
};

// ".KMX": beam reinforcement. Bars come in pairs of a count and a diameter in
// mm (for the beams of the slab-beam list the count holds the spacing in cm).
struct BeamRebarRecord : rt::Record<300> {
    static constexpr I16 FlangeB1{0};          // cm: slab flange width and thickness, sides 1 and 2
    static constexpr I16 FlangeD1{2};
    static constexpr I16 FlangeB2{4};
    static constexpr I16 FlangeD2{6};
    // t·m: the design moments at the supports (8, 12, 24, 28) and the moments
    // deducted from them at the support faces (16, 20, 32, 36); a section is
    // designed for |moment| - |deduction|.
    static constexpr R32 MaxMomentTopLeft{8};
    static constexpr R32 MaxMomentBottomLeft{12};
    static constexpr R32 CorrectedMomentTopLeft{16};     // to subtract, not the face moment; a magnitude
    static constexpr R32 CorrectedMomentBottomLeft{20};  // the same, read as |value|
    static constexpr R32 MaxMomentTopRight{24};
    static constexpr R32 MaxMomentBottomRight{28};
    static constexpr R32 CorrectedMomentTopRight{32};    // to subtract, not the face moment; a magnitude
    static constexpr R32 CorrectedMomentBottomRight{36}; // the same, read as |value|
    static constexpr R32 ConcreteStressTopLeft{40};      // kg/cm²
    static constexpr R32 ConcreteStressBottomLeft{44};
    static constexpr R32 ConcreteStressTopRight{48};
    static constexpr R32 ConcreteStressBottomRight{52};
    static constexpr R32 ConcreteStressSpan{56};
    static constexpr R32 AsTopLeft{60};                  // cm²
    static constexpr R32 AsBottomLeft{64};
    static constexpr R32 AsTopRight{68};
    static constexpr R32 AsBottomRight{72};
    static constexpr R32 AsSpan{76};
    static constexpr R32 AsCompTopLeft{80};
    static constexpr R32 AsCompBottomLeft{84};
    static constexpr R32 AsCompTopRight{88};
    static constexpr R32 AsCompBottomRight{92};
    static constexpr R32 AsCompSpan{96};
    static constexpr R32 AswLeft{100};
    static constexpr R32 AswRight{104};
    static constexpr I16 TopHangerCount{108};
    static constexpr I16 TopHangerDiameter{110};
    static constexpr I16 BottomStraightCount{112};
    static constexpr I16 BottomStraightDiameter{114};
    static constexpr I16 BentUpCount{116};
    static constexpr I16 BentUpDiameter{118};
    static constexpr I16 SecondBentUpCount{120};
    static constexpr I16 SecondBentUpDiameter{122};
    static constexpr I16 WebBarCount{124};
    static constexpr I16 WebBarDiameter{126};
    static constexpr I16 StartExtraTopCount{128};
    static constexpr I16 StartExtraTopDiameter{130};
    static constexpr I16 StartExtraBottomCount{132};
    static constexpr I16 StartExtraBottomDiameter{134};
    static constexpr I16 EndExtraTopCount{136};
    static constexpr I16 EndExtraTopDiameter{138};
    static constexpr I16 EndExtraBottomCount{140};
    static constexpr I16 EndExtraBottomDiameter{142};
    // A wall panel's record holds its connection to the frame in the same
    // storage: ribs and anchor rods along the columns and along the beam.
    static constexpr I16 ColumnRibCount{116};
    static constexpr I16 ColumnRodCount{118};
    static constexpr I16 BeamRibCount{120};
    static constexpr I16 BeamRodCount{122};
    static constexpr I16 BeamRodDiameter{124};     // mm
    static constexpr I16 ColumnRodDiameter{126};   // mm
    static constexpr I16 ColumnRibGap{132};        // cm
    static constexpr I16 ColumnRibLength{134};
    static constexpr I16 BeamRibGap{140};
    static constexpr I16 BeamRibLength{142};
    static constexpr I16 StirrupSets{144};
    static constexpr I16 StirrupDiameter{146};
    static constexpr I16 StirrupSpacing{148};
    static constexpr I16 StirrupSpacing2{150};     // 0: one spacing
    static constexpr I32 DuctilitySelection{152};  // record 1: 0 none, 1 medium, 2 high
    // Continuation bits: 1 through the start support, 2 through the end support.
    static constexpr I8 BottomContinuation{178};
    static constexpr I8 TopContinuation{179};
    // Bit 1: the shear design is not satisfied; bit 2: the deflection is critical.
    static constexpr I16 DesignWarnings{176};
    static constexpr I16 ArrangementValue{182};   // cleared by the bar arrangement
    // Storey common reinforcement: the beam whose bars this one received and
    // the bits of the bar positions changed (ArrangementValue is the second).
    static constexpr I16 CommonSourceMember{180};
    static constexpr I16 CommonChangeMarks{182};
    // Moment redistribution of the two ends: the class (0 none, 2 up to 15 %,
    // another value 10 %) and the flags that make the end a candidate (2 end
    // moment above span moment, 4 strong-column check failed, 8 joint check failed).
    static constexpr I8 RedistributionClassLeft{184};
    static constexpr I8 RedistributionFlagsLeft{185};
    static constexpr I8 RedistributionClassRight{186};
    static constexpr I8 RedistributionFlagsRight{187};
    static constexpr I16 CheckedStirrupSpacing{188}; // cm, the spacing the stirrup check left
    static constexpr I8 DeflectionIncrement{190}; // percent added to the governing tension steel
    static constexpr I8 NegativeSpanFlag{191};    // 1: the line's span is designed for a hogging moment
    static constexpr R32 TopContinuousArea{192};  // cm², required area of the continuous top bars
    static constexpr I8 BarLockFlags{196};        // not 0: bars locked by the engineer
    static constexpr R32 StartTopExtraArea{197};  // cm², area of the extra top bars at each support
    static constexpr R32 EndTopExtraArea{201};
    // Diagonal bars of a coupling beam: marker above 0 when present (the
    // torsion check writes its value here for the other beams), count,
    // diameter (mm).
    static constexpr R32 DiagonalMarker{205};
    static constexpr I16 DiagonalCount{209};
    static constexpr I16 DiagonalDiameter{211};
    static constexpr R32 DiagonalShear{213};      // t, design shear of the diagonal bars
};

// The bar groups of ".KMX": the field of a group's count (its spacing in cm
// for a slab strip) and of its diameter (mm).
struct BeamBarGroup {
    I16 Count, Diameter;
};
namespace BeamBars {
inline constexpr BeamBarGroup Montage{BeamRebarRecord::TopHangerCount, BeamRebarRecord::TopHangerDiameter};
inline constexpr BeamBarGroup Straight{BeamRebarRecord::BottomStraightCount, BeamRebarRecord::BottomStraightDiameter};
inline constexpr BeamBarGroup Bent{BeamRebarRecord::BentUpCount, BeamRebarRecord::BentUpDiameter};
inline constexpr BeamBarGroup SecondBent{BeamRebarRecord::SecondBentUpCount, BeamRebarRecord::SecondBentUpDiameter};
inline constexpr BeamBarGroup Web{BeamRebarRecord::WebBarCount, BeamRebarRecord::WebBarDiameter};
inline constexpr BeamBarGroup LeftTop{BeamRebarRecord::StartExtraTopCount, BeamRebarRecord::StartExtraTopDiameter};
inline constexpr BeamBarGroup LeftBottom{BeamRebarRecord::StartExtraBottomCount,
                                         BeamRebarRecord::StartExtraBottomDiameter};
inline constexpr BeamBarGroup RightTop{BeamRebarRecord::EndExtraTopCount, BeamRebarRecord::EndExtraTopDiameter};
inline constexpr BeamBarGroup RightBottom{BeamRebarRecord::EndExtraBottomCount, BeamRebarRecord::EndExtraBottomDiameter};
}  // namespace BeamBars

// ".BMC": the strip distribution of a slab edge member.
struct BmcRecord : rt::Record<70> {
    static constexpr I16 StripDataFlag{0};           // 1: the record holds the distribution
    static constexpr R32 ColumnStripRatioLeft{2};    // share kept by the column strip
    static constexpr R32 ColumnStripRatioSpan{6};
    static constexpr R32 ColumnStripRatioRight{10};
    static constexpr R32 ShareWeight2{14};           // weight of the slab with the member as edge 2 or 4
    static constexpr R32 ShareWeight1{18};           // weight of the slab with the member as edge 1 or 3
};

// ".DMX": slab design. Moments t·m, areas cm², bar codes as the bar code
// reader takes them, spacings cm (bars per rib in the rib direction of a
// joist slab). Support moments (0, 4, 12, 16) are hogging magnitudes.
struct SlabDesignRecord : rt::Record<250> {
    static constexpr R32 MxLeft{0};    // hogging positive; 0 or negative: no support steel
    static constexpr R32 MxRight{4};   // as MxLeft
    static constexpr R32 MxSpan{8};
    static constexpr R32 MyLeft{12};   // as MxLeft
    static constexpr R32 MyRight{16};  // as MxLeft
    static constexpr R32 MySpan{20};
    static constexpr R32 AsxLeft{24};
    static constexpr R32 AsxRight{28};
    static constexpr R32 AsxSpan{32};
    static constexpr R32 AsyLeft{36};
    static constexpr R32 AsyRight{40};
    static constexpr R32 AsySpan{44};
    // Compression steel of the six sections k = 1..6 (X left, right, span, Y left, right, span).
    static constexpr R32 AsComp(int k) { return R32{48 + 4 * static_cast<std::size_t>(k - 1)}; }
    // Section check values k = 1..6: insufficient at or above the concrete strength.
    static constexpr R32 SectionCheck(int k) { return R32{72 + 4 * static_cast<std::size_t>(k - 1)}; }
    static constexpr I16 XStraightCode{96};
    static constexpr I16 XStraightSpacing{98};
    static constexpr I16 XMeshIndex{100};
    static constexpr I16 XBentDiameter{102};
    static constexpr I16 XBentSpacing{104};
    static constexpr I16 XLeftAddCode{106};
    static constexpr I16 XLeftAddSpacing{108};
    static constexpr I16 XRightAddCode{110};
    static constexpr I16 XRightAddSpacing{112};
    static constexpr I16 YStraightCode{114};
    static constexpr I16 YStraightSpacing{116};
    static constexpr I16 YMeshIndex{118};
    static constexpr I16 YBentDiameter{120};
    static constexpr I16 YBentSpacing{122};
    static constexpr I16 YLeftAddCode{124};
    static constexpr I16 YLeftAddSpacing{126};
    static constexpr I16 YRightAddCode{128};
    static constexpr I16 YRightAddSpacing{130};
    static constexpr I16 StirrupDiameterX{132};
    static constexpr I16 StirrupSpacingX{134};
    static constexpr I16 StirrupDiameterY{136};
    static constexpr I16 StirrupSpacingY{138};
    static constexpr I16 XMountDiameter{140};
    static constexpr I16 XMountSpacing{142};
    static constexpr I16 YMountDiameter{144};
    static constexpr I16 YMountSpacing{146};
    static constexpr I16 ExtraSpare{150};      // cleared with the support extras
    // Storey common reinforcement: the slab whose bars this one received and
    // the bits of the bar positions changed (ExtraSpare is the second).
    static constexpr I16 CommonSourceMember{148};
    static constexpr I16 CommonChangeMarks{150};
    static constexpr I16 TopBarCode{152};      // mm, or 1000 x diameter + mesh index
    static constexpr I16 TopBarSpacing{154};
    static constexpr I16 TopMoment{156};       // tenths of t·cm
    // Support extras kept as wall-transfer bars: 2 Y left, 4 X right, 8 Y right, 16 X left.
    static constexpr I8 TransferFlags{164};
    static constexpr I8 TransferByte2{165};    // not 0: shear-wall tie bars present
    static constexpr I8 TransferByte3{166};    // tie bar diameter, mm
    static constexpr I16 TransferValue{167};   // tie bar spacing, cm
    // Rib web bars, packed after the tie spacing.
    static constexpr I16 WebBarCount{169};
    static constexpr I16 WebBarDiameter{171};
    // A prestressed precast panel slab: strand size 1..6 (7 none sufficed)
    // and count in place of the X straight bars, the final deflection (mm)
    // and the limit lnet / 360 in tenths of a millimetre (0: over 3 m).
    static constexpr I16 StrandSize{96};
    static constexpr I16 StrandCount{98};
    static constexpr R32 PanelFinalDeflection{158};
    static constexpr I16 PanelDeflectionLimit{162};
};

// ".RHE": raft records.
struct RaftRecord : rt::Record<150> {
    static constexpr R32 LoadShareX{28};       // share of the slab load carried in x, 0..1
    static constexpr R32 FeaResultMark{32};    // record 1: 1.0 marks finite-element results
    // Read by the printed foundation chapters: above 0 moves that edge of
    // the mat out by its extension (m); edges 1, 2 of the first axis pair,
    // 3, 4 of the second.
    static constexpr I16 ExtendEdge1{8};
    static constexpr I16 ExtendEdge2{10};
    static constexpr I16 ExtendEdge3{12};
    static constexpr I16 ExtendEdge4{14};
    static constexpr R32 Extension3{84};
    static constexpr R32 Extension4{88};
    static constexpr R32 Extension1{92};
    static constexpr R32 Extension2{96};
    // Resultant edge moments of the analysis, t·m.
    static constexpr R32 MomentTop{36};
    static constexpr R32 MomentBottom{40};
    static constexpr R32 MomentLeft{44};
    static constexpr R32 MomentRight{48};
    // A strip of the raft: the neighbour strips before and after it in X and
    // in Y (record numbers, 0 none), its lengths (m), the support condition
    // codes of X and Y (3, 4 and 6 end the continuity; 6 takes no support
    // bars), and the second set of support widths (m; the first set is
    // Extension1..4: X ends at 92, 96, Y ends at 84, 88).
    static constexpr I16 NeighbourX1{0};
    static constexpr I16 NeighbourX2{2};
    static constexpr I16 NeighbourY1{4};
    static constexpr I16 NeighbourY2{6};
    static constexpr R32 LengthX{16};
    static constexpr R32 LengthY{20};
    static constexpr I16 SupportCodeX{24};
    static constexpr I16 SupportCodeY{26};
    static constexpr R32 SecondWidthY1{104};
    static constexpr R32 SecondWidthY2{108};
    static constexpr R32 SecondWidthX1{112};
    static constexpr R32 SecondWidthX2{116};
};

// ".GER": insufficient members.
struct InsufficientMemberRecord : rt::Record<4> {
    static constexpr I8 Kind{0};   // 1 slab, 2 beam, 3 column, 4 wall panel, 5 slab beam, 6 + type foundation
    static constexpr I16 Index{1};
    static constexpr I8 Mark{3};
};

// ".PILE": one record per pile.
struct PileRecord : rt::Record<130> {
    // Axial force of load case i, i = 0..22, at byte 4 + 4i.
    static constexpr R32 AxialForce(int loadCase) { return R32{4 + 4 * static_cast<std::size_t>(loadCase)}; }
    static constexpr R32 Length{96};          // pile length H, m
    static constexpr R32 LongTermLoad{108};   // design force of G+Q, t
    static constexpr R32 ShortTermLoad{112};  // design force of G+Q+E, t
    static constexpr R32 PullingLoad{116};    // design force of G+Q-E, t; 0 when the analysis gave none
};

// Capacity values come in fours: X-, X+, Y-, Y+ (direction 1..4).
inline constexpr R32 CapacityValue(std::size_t offset, int direction) {
    return R32{offset + 4 * static_cast<std::size_t>(direction - 1)};
}

// ".GKO": column-end capacities.
struct MemberCapacityRecord : rt::Record<87> {
    static constexpr std::size_t CapacityMomentTop = 0;
    static constexpr std::size_t CapacityMomentBottom = 16;
    static constexpr std::size_t CapacityAxial = 32;
    static constexpr std::size_t CapacityShear = 48;
    // Bytes 64..71 are never set. Then the column's confinement, joint and
    // damage marks and its stiffness shares in the pair it forms with its
    // linked column (1.0 without one).
    static constexpr I8 ConfinementFlag{72};   // 1 the ties count as confining
    static constexpr I8 JointFlag{73};         // 1 the joint at the column fails its shear check
    static constexpr I8 DamageCode{74};        // largest damage zone of the cases, + 10 for a brittle case
    static constexpr R32 AxialShare{75};
    static constexpr R32 BendingShareX{79};
    static constexpr R32 BendingShareY{83};
};

// ".GKI": beam-end capacities.
struct BeamEndCapacityRecord : rt::Record<97> {
    static constexpr std::size_t CapacityMomentLeft = 0;
    static constexpr std::size_t CapacityMomentRight = 16;
    static constexpr std::size_t CapacityShear = 32;
    // The record stands for the continuous chain from this beam to
    // ChainLastBeam: lengths in m, section capacities in t·m.
    static constexpr R32 SpanLength{48};       // clear length between the end sections, at least 0.1
    static constexpr R32 EndLength1{52};       // end section to the support axis, first end
    static constexpr R32 EndLength2{56};
    static constexpr R32 ShareX{60};           // direction shares of the chain
    static constexpr R32 ShareY{64};
    static constexpr I16 ChainLastBeam{68};
    static constexpr R32 MomentTerm1{70};      // first end: top bars in tension
    static constexpr R32 MomentTerm2{74};      // first end: bottom bars in tension, with the flange
    static constexpr R32 MomentTerm3{78};      // second end: top bars in tension
    static constexpr R32 MomentTerm4{82};      // second end: bottom bars in tension
    static constexpr R32 BalancedRatio1{86};   // (rho - rho') / rho_b of the end sections
    static constexpr R32 BalancedRatio2{90};
    static constexpr I8 ConfinementFlag{94};   // above 0 the stirrups count as confining
    static constexpr I8 JointFlag{95};         // bit 0 the first end's joint fails, bit 1 the second's
    static constexpr I8 DamageCode{96};
};

// ".GKW": wall capacities.
struct WallCapacityRecord : rt::Record<58> {
    static constexpr std::size_t CapacityMoment = 0;
    static constexpr std::size_t CapacityAxial = 16;
    static constexpr std::size_t CapacityShear = 32;
    static constexpr R32 DirectionCos{48};     // |cos| and |sin| of the panel's plan angle
    static constexpr R32 DirectionSin{52};
    static constexpr I8 ConfinementFlag{56};   // 1 the second tie spacing is below 16 cm
    static constexpr I8 DamageCode{57};
};

// ".PMX": one bar line of a vertical member: a row of equal bars from end
// point A to end point B (plan cm about the section).
struct PmxRecord : rt::Record<35> {
    static constexpr I16 Member{0};            // column number
    static constexpr I16 LineCode{2};          // thousands: bar group; the rest: the line code proper
    static constexpr I16 Diameter{4};          // mm
    static constexpr I16 BarCount{6};
    static constexpr R32 AX{8};
    static constexpr R32 AY{12};
    static constexpr R32 BX{16};
    static constexpr R32 BY{20};
};

// Records whose bytes this layer only carries.
// ".TMX": the design of the foundation record of the same number. The
// kinds share the bar fields at 100..128 with their own meanings.
struct FoundationDesignRecord : rt::Record<250> {
    // Moments of the analysis (t·m): the largest bottom and top moments at the
    // start and at the end and their corrections (the design takes
    // |moment| - |correction|).
    static constexpr R32 StartBottomMoment{0};
    static constexpr R32 StartTopMoment{4};
    static constexpr R32 StartBottomCorrection{8};
    static constexpr R32 StartTopCorrection{12};
    static constexpr R32 EndBottomMoment{16};
    static constexpr R32 EndTopMoment{20};
    static constexpr R32 EndBottomCorrection{24};
    static constexpr R32 EndTopCorrection{28};
    // Sections k = 1..5: start bottom, start top, end bottom, end top, span (a
    // single footing: 1 x bottom, 3 y bottom): concrete figure (kg/cm2),
    // tension and compression steel (cm2).
    static constexpr R32 Concrete(int k) { return R32{32 + 4 * static_cast<std::size_t>(k - 1)}; }
    static constexpr R32 TensionArea(int k) { return R32{52 + 4 * static_cast<std::size_t>(k - 1)}; }
    static constexpr R32 CompressionArea(int k) { return R32{72 + 4 * static_cast<std::size_t>(k - 1)}; }
    static constexpr R32 HangerStart{92};         // cm2
    static constexpr R32 HangerEnd{96};
    // Single footing: the largest moment and the moment of the footing per
    // unit width in x and in y (t·m), the soil stress in x and in y (t/m2).
    static constexpr R32 FootingMaxMomentX{0};
    static constexpr R32 FootingMomentX{4};
    static constexpr R32 FootingSoilStressX{8};
    static constexpr R32 FootingSoilStressY{12};
    static constexpr R32 FootingMaxMomentY{16};
    static constexpr R32 FootingMomentY{20};
    // Single footing: punching resistance Vpr and design force Vpd (t).
    static constexpr R32 PunchingResistance{92};
    static constexpr R32 PunchingDemand{96};
    // Continuous footing: montage, straight and bent span bars (count, diameter).
    static constexpr I16 MontageCount{100};
    static constexpr I16 MontageDiameter{102};
    static constexpr I16 StraightCount{104};
    static constexpr I16 StraightDiameter{106};
    static constexpr I16 BentCount{108};
    static constexpr I16 BentDiameter{110};
    static constexpr I16 WebBarCount{112};        // continuous footing, tie beam
    static constexpr I16 WebBarDiameter{114};
    // Single footing: top bars (uplift) and bottom bars of x and y: diameter,
    // count, spacing (cm).
    static constexpr I16 TopXDiameter{100};
    static constexpr I16 TopXCount{102};
    static constexpr I16 TopYDiameter{104};
    static constexpr I16 TopYCount{106};
    static constexpr I16 TopXSpacing{112};
    static constexpr I16 TopYSpacing{114};
    static constexpr I16 BottomXDiameter{116};
    static constexpr I16 BottomXCount{118};
    static constexpr I16 BottomXSpacing{120};
    static constexpr I16 BottomYDiameter{124};
    static constexpr I16 BottomYCount{126};
    static constexpr I16 BottomYSpacing{128};
    // Tie beam: top and bottom bars (count, diameter), as the editor, the
    // result sheet and the print name them; the design run sizes the set at
    // 116 from the larger area of +52 and +60, that at 120 from +56 and +64.
    static constexpr I16 TieTopBarCount{116};
    static constexpr I16 TieTopBarDiameter{118};
    static constexpr I16 TieBottomBarCount{120};
    static constexpr I16 TieBottomBarDiameter{122};
    // Stirrups: sets side by side, diameter, spacing, end-zone spacing.
    static constexpr I16 StirrupLegs{132};
    static constexpr I16 StirrupDiameter{134};
    static constexpr I16 StirrupSpacing{136};
    static constexpr I16 StirrupEndSpacing{138};
    static constexpr I16 TieSpare{156};
    static constexpr R32 DesignShear{166};        // largest design shear at a face / 1000
    // Read by the printed combined foundation chapter. Continuous footing:
    // the additional bars at the two ends (count, diameter).
    static constexpr I16 LeftBottomExtraCount{116};
    static constexpr I16 LeftBottomExtraDiameter{118};
    static constexpr I16 LeftTopExtraCount{120};
    static constexpr I16 LeftTopExtraDiameter{122};
    static constexpr I16 RightBottomExtraCount{124};
    static constexpr I16 RightBottomExtraDiameter{126};
    static constexpr I16 RightTopExtraCount{128};
    static constexpr I16 RightTopExtraDiameter{130};
    // The base slab of a continuous footing: depth (cm), concrete stress,
    // steel area (cm2), bar diameter (mm) and spacing (cm).
    static constexpr I16 BaseSlabDepth{140};
    static constexpr R32 BaseSlabStress{142};
    static constexpr R32 BaseSlabArea{146};
    static constexpr I16 BaseSlabBarDiameter{150};
    static constexpr I16 BaseSlabBarSpacing{152};
    static constexpr I16 TieBeamPunching{154};    // single footing: above 0 the tie beams carry the punching
    // Peripheral beam of a continuous footing, bars of a tie beam.
    static constexpr I16 VerticalBarDiameter{158};
    static constexpr I16 VerticalBarSpacing{160};
    static constexpr I16 HorizontalBarDiameter{162};
    static constexpr I16 HorizontalBarCount{164};
};
// ".ZEM": one record per joint and direction, after them a trailer of raft
// quantities (SingleRecord values).
struct SoilRecord : rt::Record<92> {
    static constexpr I16 Joint{0};
    // 1 and 2 the rotations about the two plan directions, 3 the settlement.
    static constexpr I16 Direction{2};
    static constexpr CaseArray Values{4};      // per load case: m, or radians
};
// ".RMX": one design record per mat, read by the printed mat chapter.
struct RaftDesignRecord : rt::Record<170> {
    static constexpr R32 SoilLoad{0};          // Gz, t/m2
    // Design moments (t·m), steel areas (cm2) and concrete stresses (kg/cm2)
    // at the top, bottom, left and right edges and in the spans of X and Y.
    static constexpr R32 MomentTop{8};
    static constexpr R32 MomentBottom{12};
    static constexpr R32 MomentLeft{16};
    static constexpr R32 MomentRight{20};
    static constexpr R32 MomentSpanX{24};
    static constexpr R32 MomentSpanY{28};
    static constexpr R32 SteelTop{36};
    static constexpr R32 SteelBottom{40};
    static constexpr R32 SteelLeft{44};
    static constexpr R32 SteelRight{48};
    static constexpr R32 SteelSpanX{52};
    static constexpr R32 SteelSpanY{56};
    static constexpr R32 StressTop{64};
    static constexpr R32 StressBottom{68};
    static constexpr R32 StressLeft{72};
    static constexpr R32 StressRight{76};
    static constexpr R32 StressSpanX{80};
    static constexpr R32 StressSpanY{84};
    // Bars: diameters in mm, spacings in cm.
    static constexpr I16 XStraightDia{90};
    static constexpr I16 YStraightDia{92};
    static constexpr I16 XStraightSpacing{96};
    static constexpr I16 YStraightSpacing{98};
    // 1 a mesh with second (bent-up) bars or with support bars, 2 a plain mesh.
    static constexpr I16 XArrangement{102};
    static constexpr I16 YArrangement{104};
    static constexpr I16 XBentDia{108};
    static constexpr I16 YBentDia{110};
    static constexpr I16 XBentSpacing{114};
    static constexpr I16 YBentSpacing{116};
    static constexpr I16 YLeftAddDia{120};
    static constexpr I16 YRightAddDia{122};
    static constexpr I16 XLeftAddDia{124};
    static constexpr I16 XRightAddDia{126};
    static constexpr I16 YLeftAddSpacing{130};
    static constexpr I16 YRightAddSpacing{132};
    static constexpr I16 XLeftAddSpacing{134};
    static constexpr I16 XRightAddSpacing{136};
    // Above 0 when the support bars over an edge run on into the neighbouring
    // panel (the quantity take-offs). In record order k = 1, 2 the edges on
    // the second family's axes (the y ends), 3, 4 those on the first's (the
    // x ends).
    static constexpr R32 SupportBarsContinue(int k) { return R32{140 + 4 * static_cast<std::size_t>(k - 1)}; }
    // The same by side in the order of RaftRecord's neighbour fields: 1, 2
    // the x ends (NeighbourX1, NeighbourX2), 3, 4 the y ends.
    static constexpr R32 SupportBarsContinueBeyond(int side) { return SupportBarsContinue(side <= 2 ? side + 2 : side - 2); }
};
// ".HCR": one record per column position of the storey plan.
struct WallCriticalHeightRecord : rt::Record<16> {
    static constexpr R32 ZeroMomentHeight{0};  // m above the base level where the design moment is 0
    static constexpr R32 CriticalHeight{4};    // m above the base level
    static constexpr R32 BaseMomentX{8};       // t·m
    static constexpr R32 BaseMomentY{12};      // t·m
};
// ".CAP": one record per column, three 10-point axial force - moment
// capacity curves. Curve k (0..2) is the points 10k..10k + 9: the axial force
// (t, compression positive; point 0 the compression capacity, point 9 the
// tension capacity) and the moment capacity (t·m) there. Curve 1 bends about
// the column's first axis, curve 2 about its second.
struct ColumnCapacityRecord : rt::Record<244> {
    static constexpr R32 CapacityHead{0};
    static constexpr R32 CurveAxialForce(int i) { return R32{4 + 4 * static_cast<std::size_t>(i)}; }   // i = 0..29
    static constexpr R32 CurveMoment(int i) { return R32{124 + 4 * static_cast<std::size_t>(i)}; }     // i = 0..29
};
// ".PDE": records 1..column count are column buckling records (record =
// column number), record column count + r the storey buckling record of
// storey row r. Forces in t, lengths in m.
struct StoreyBucklingRecord : rt::Record<150> {
    // ---- Column record; X fields first, then Y ----
    static constexpr I16 ColumnAboveX{8};       // column above the top joint; 0 none
    static constexpr I16 ColumnBelowX{10};      // column below the bottom joint; 0 none
    static constexpr I16 ColumnAboveY{12};
    static constexpr I16 ColumnBelowY{14};
    static constexpr I16 TopRowX{16};           // storey rows of the top and bottom joint
    static constexpr I16 BottomRowX{18};
    static constexpr I16 TopRowY{20};
    static constexpr I16 BottomRowY{22};
    static constexpr R32 PsiTopX{24};           // end restraint factors: top (u), bottom (a)
    static constexpr R32 PsiBottomX{28};
    static constexpr R32 PsiTopY{32};
    static constexpr R32 PsiBottomY{36};
    static constexpr R32 DepthX{40};            // depth taken off the height
    static constexpr R32 DepthY{44};
    static constexpr R32 InertiaX{48};          // second moments of area
    static constexpr R32 InertiaY{52};
    static constexpr R32 Area{56};              // gross area Ac
    static constexpr R32 HeightX{60};           // Hk
    static constexpr R32 HeightY{64};
    static constexpr R32 CriticalLoadX{68};     // Nkr
    static constexpr R32 CriticalLoadY{72};
    static constexpr R32 LengthFactorX{76};     // k
    static constexpr R32 LengthFactorY{80};
    static constexpr R32 RmX{84};
    static constexpr R32 RmY{88};
    static constexpr R32 CmX{92};
    static constexpr R32 CmY{96};
    static constexpr R32 BeamStiffnessTopX{100};     // (I/L)b at the top and bottom joint
    static constexpr R32 BeamStiffnessBottomX{104};
    static constexpr R32 BeamStiffnessTopY{108};
    static constexpr R32 BeamStiffnessBottomY{112};
    // Slenderness flags of the direction: bit value 1 too slender (to be
    // enlarged), bit value 2 beyond the slenderness limit (buckling_records.h).
    static constexpr I16 FlagsX{124};
    static constexpr I16 FlagsY{126};
    // ---- Storey record ----
    // Governing lateral load case of the drift check: the sign is the
    // direction sign, a magnitude above 12 a wind case, else an earthquake case.
    static constexpr I16 GoverningCase{16};
    static constexpr R32 DriftSumX{24};         // sum of (drift * Nd / L)
    static constexpr R32 StoreyShearX{28};      // Vfi
    static constexpr R32 DriftSumY{32};
    static constexpr R32 StoreyShearY{36};
    static constexpr R32 StabilityX{40};        // theta
    static constexpr R32 StabilityY{44};
    static constexpr R32 DesignAxialSum{56};    // sum of Nd of the storey
    static constexpr R32 CriticalSumX{84};      // sum of Nkr of the storey's columns
    static constexpr R32 CriticalSumY{88};
    static constexpr R32 SwayPreventedX{92};    // non-zero: sidesway prevented
    static constexpr R32 SwayPreventedY{96};
    static constexpr R32 StoreyMagnifierX{116}; // beta s
    static constexpr R32 StoreyMagnifierY{120};
    static constexpr I8 MagnifierApplied{128};  // 1: the viewer raised the magnifiers for these results
    // ---- Relief record (after the last storey record) ----
    static constexpr I16 WallWebRelief{124};    // 1: the walls may take the reduced minimum web ratio
};
// ".1MC": first-order end moments of the lateral load cases 9..14 (k = 1..6:
// X earthquake twice, Y earthquake twice, X wind, Y wind), t·m.
struct Mc1Record : rt::Record<120> {
    static constexpr R32 TopMomentX(int k) { return R32{24 + 4 * static_cast<std::size_t>(k - 1)}; }
    static constexpr R32 BottomMomentX(int k) { return R32{48 + 4 * static_cast<std::size_t>(k - 1)}; }
    static constexpr R32 TopMomentY(int k) { return R32{72 + 4 * static_cast<std::size_t>(k - 1)}; }
    static constexpr R32 BottomMomentY(int k) { return R32{96 + 4 * static_cast<std::size_t>(k - 1)}; }
};
// ".Wmem": one record per infill-wall member.
struct WallMemberRecord : rt::Record<150> {
    static constexpr I8 MasonryClass{0};    // 0..4
    static constexpr I8 PairSelector{1};    // 1 selects the first pair of axial forces
    static constexpr I8 PlacementKind{2};   // 0 a wall of the wall table, 1 a wall standing on a beam
    static constexpr I16 Member{3};         // the wall table entry or the beam row
    // What the brick wall analysis and its window read, in record order
    // after the first four (packed: the layouts that quote them a byte or
    // three later count padding).
    static constexpr I16 FirstColumn{5};
    static constexpr I16 SecondColumn{7};
    static constexpr I16 TopBeam{9};           // its depth is added to the column height
    // The frame joints at the bottom and top of side A and of side B, and the member's storey.
    static constexpr I16 JointBottomA{11};
    static constexpr I16 JointTopA{13};
    static constexpr I16 JointBottomB{15};
    static constexpr I16 JointTopB{17};
    static constexpr I16 MemberStorey{19};
    static constexpr R32 StrutStiffness0{29};  // EA/L of direction 0 and 1, t/m
    static constexpr R32 StrutStiffness1{33};
    static constexpr R32 StartX{37};           // plan, m
    static constexpr R32 StartY{41};
    static constexpr R32 EndX{45};
    static constexpr R32 EndY{49};
    static constexpr R32 Height{53};           // m
    static constexpr R32 Thickness{57};        // m
    static constexpr R32 FemaStiffness{61};    // t/m
    // Pair 1 or 2, direction 0 or 1; t.
    static constexpr R32 AxialForce(int pair, int direction) {
        return R32{65 + 8 * static_cast<std::size_t>(pair - 1) + 4 * static_cast<std::size_t>(direction)};
    }
    static constexpr R32 StartDeduction{81};   // m, off the axis length
    static constexpr R32 EndDeduction{85};
    static constexpr R32 Acw{89};              // m2
    static constexpr R32 HorizontalArea{93};   // Ah, m2
    static constexpr R32 StrutArea0{97};       // m2, direction 0 and 1
    static constexpr R32 StrutArea1{101};
    // One byte per wall case -X, +X, -Y, +Y (the displayed cases 17..20, load cases 18..21) at 129..132, after the
    // strut areas in record order: 0 none, 1 the diagonal from the first column's top, 2 from its bottom.
    static constexpr I8 StrutFlag(int wallCase) { return I8{129 + static_cast<std::size_t>(wallCase - 17)}; }
};

// ".MED": the bars found in the members of an existing building, nine 16-bit
// values per record. A beam has three records (parts 0, 1, 2), a column one,
// a wall a header (part 0) and one record per bar group.
struct MedRecord : rt::Record<18> {
    // Member kind x 10000 + index: kind 0 beam, 1 column (vertical-member
    // index), 2 wall (index after the columns); 0 a blank record.
    static constexpr I16 MemberKey{0};
    // Beams: part 0..2; walls: 0 header, 1..100 bar group; columns: 100 x
    // (cross ties along the first side + 20 x along the second) + second tie spacing.
    static constexpr I16 PartNo{2};
    static constexpr I16 Data(int k) { return I16{4 + 2 * static_cast<std::size_t>(k - 1)}; }  // k = 1..7
};

// One 64-bit real (".Wdrc") and one 32-bit real (".3dBackup", ".DIS", ".ZEM" trailer).
struct WallDirectionRecord : rt::Record<8> {
    static constexpr R64 Value{0};
};
struct SingleRecord : rt::Record<4> {
    static constexpr R32 Value{0};
};

// ".SO1" (else "#.SO1"): the outside mat-foundation analysis file, records
// of 693 singles S(a, b), a = 0..32, b = 0..20, S(a, b) at byte 4 (a + 33 b).
// The viewer carries a few of them through the reinforcement backup.
struct MatFoundationRecord : rt::Record<2772> {
    static constexpr R32 Value(int a, int b) { return R32{4 * static_cast<std::size_t>(a + 33 * b)}; }
};

// ---- Fields placed by their order -------------------------------------------
// Fields whose place no layout names outright: each is taken where the order
// of the fields around it puts it (a layout that quotes offsets two or three
// bytes late counts padding; its fields keep their order). Kept until better
// evidence places them elsewhere. What reads each:
//
// | field                          | place                         | read by                                    |
// |--------------------------------|-------------------------------|--------------------------------------------|
// | truss member kind (1 a chord)  | truss member, 1st value after | DrawPlanTrusses (virmon plan steel pass)   |
// |                                | its names (SteelFrameSection  |                                            |
// |                                | V1)                           |                                            |
// | truss axis start x, y, level;  | truss V23, V24, V25 and V26,  | DrawPlanTrusses                            |
// | end x, y, level                | V27, V28 (plan m)             |                                            |
// | cover kind (0 roof, above 0    | cover V9 (4th whole number    | CoverOnPlan, DrawCover                     |
// | wall cladding)                 | after the real)               |                                            |
// | cover sag-rod lines            | cover V10 (5th)               | DrawCover                                  |
// | cover bracing side             | cover V22 (the purlin facing) | DrawBracing                                |
// | ".KMX" coupling-beam design    | DiagonalShear at 213 (after   | DesignCouplingBeamDiagonals (writes),      |
// | shear (t)                      | the diagonal bars' 205, 209,  | BeamShearSafetyCheck, FillShearTorsionSheet |
// |                                | 211)                          |                                            |
// | ".SMX"/".SWX" diaphragm        | DiaphragmTransferFailure, byte | TransferFailed (MarkReducedWallStiffness)  |
// | transfer failure               | at 213                        |                                            |
// | ".COL"/".SWL" panel link       | PanelLink at 642 (quoted at   | see PanelLink above: the column and panel  |
// |                                | 644 by some layouts)          | runs, HasReinforcedColumns,                |
// |                                |                               | the combined column block,                 |
// |                                |                               | MasonryUnderColumns, WriteWallBlocks       |
// | ".BEA" wall-panel record       | PanelRecord at 716            | every beam reader that tells a panel beam  |
// |                                |                               | (PlanBeamRecord, Walk, GroupPanelBeams,    |
// |                                |                               | ElementCaseDisplacements, PrintBeamDesign, |
// |                                |                               | PrintBeamWallTable, PanelStack ...)        |
// | ".COL" wall height reached     | ReachesWallHeight at 671      | WallHeightLimits, SecondPanelPass (write); |
// |                                | (after the byte at 670)       | ColumnReducible, ModifyColumn,             |
// |                                |                               | SectionDataInputOf, ColumnSectionGeometry, |
// |                                |                               | EndZoneRatio; PanelPass, PanelGroupPass,   |
// |                                |                               | ColumnPass, BasesAndTotals (printed checks) |
// | ".COL" second edge of an edge  | EdgeWallCode2 at 749 (after   | WriteEdgeWallCodes, OpenEdgeWallWindow,    |
// | shear wall                     | ForceShareState at 747)       | MarkEdgeShearWalls, WriteRecordCode;       |
// |                                |                               | WallRow, PanelLine (printed checks)        |
// | mat material (0-based)         | mat V16, the byte after the   | FirstPass (raft design), MatMaterial       |
// |                                | four reals V12..V15           | (PrintContinuousFootingDesign), the tie    |
// |                                |                               | beam and footing material choice, the      |
// |                                |                               | material table, the rebar backup           |
// | mat area load (hundredths of   | mat V7, the first whole number | SumFoundationLoads,                        |
// | t/m2)                          | after the level V6            | BuildPassiveResistanceTable                |
// | mat openings                   | mat V8..V11                   | no reader in either program                |
// | ".SWX" basement-wall tie bars  | WallTieCount at 233 and       | BasementWallDesign's sheet (writes);       |
// | (ties per m2, diameter mm)     | WallTieDiameter at 235, in    | no other reader                            |
// |                                | the bytes the layout carries  |                                            |
// | column and wall detailing      | options 12.1..12.10, 12.14,   | LoadVerticalDesignOptions, LoadTieOptions, |
// | options (the printed detailing | 12.15 and 13.3..13.11 (the    | LoadBarLayoutOptions (design runs); the    |
// | chapter's order)               | printed order of the options) | detailing options chapter (Places)         |

// The shared work buffers: index 0 is the main buffer of each kind. A result
// sheet reads a member's record into the main buffer and later code reads the
// fields it needs from it.
struct RecordWorkBuffers {
    BeamRecord Beam[4];
    VerticalMemberRecord Vertical[4];
    VerticalRebarRecord Rebar[4];
    FoundationRecord Foundation[2];
    // The reinforcement of the member in work (index 0) and of a second
    // member (index 1), with Rebar[0] and Rebar[1] as their vertical halves.
    BeamRebarRecord BeamRebar[2];
};
extern RecordWorkBuffers WorkBuffers;

}  // namespace model

// Load cases. Every load-case array (`CaseArray`) of every member record
// (".BEA", ".COL", ".SWL", ".SW2", ".THE", ".ZEM", ".PILE") holds 22 reals,
// element k for load case k, and ".DIS" holds its blocks in the same order:
//   1       dead load G
//   2       live load Q
//   3..7    the live-load patterns, each taken with case 1 (".DIS": the
//           vertical load combinations 3..7)
//   8       soil pressure
//   9, 10   earthquake X with +5 % and -5 % eccentricity (a nonlinear
//           analysis: -X and +X); 11, 12 the same in Y
//   13, 14  wind in X and in Y
//   15      thermal (the temperature change of the project's options)
//   16, 17  the first-stage earthquake X and Y of a two-stage analysis (16
//           also the vertical earthquake where no two-stage analysis is run)
//   18..21  the infill-wall-effect earthquake cases -X, +X, -Y, +Y, where
//           that analysis exists
//   20      the vertical modal earthquake (22 where the wall-effect cases
//           exist)
//   21, 22  the X and Y time-history values of a time-history analysis, or
//           the walls' second-mode (dynamic) storey values, the X arrays in
//           21 and the Y arrays in 22, where the earthquake results hold them
// A case the analysis did not run holds 0; no case holds a design
// combination: the design runs combine the cases themselves. The frame
// diagrams read ".DIS" further: 16 the sequential construction, 17..20 the
// wall-effect earthquake, 21..24 the remaining seismic or balanced capacity
// cases, then the mode shapes.
// The displaced shapes' and frame diagrams' own case numbers 17..20 (-X, +X,
// -Y, +Y with the walls) read load cases 18..21 of the records and of
// ".DIS" (virmon::ResultCaseOf); ".Wmem" keeps their strut flags.
