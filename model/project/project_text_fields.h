#pragma once
// The values of each list entry of the project text file, in file order.
// `Fields(entry, f)` hands every value to f (f(value) for a kept value,
// f.Any() for a value that is read and thrown away and written as 0). The
// reader's batches and the writer's lines are given beside each entry as
// value counts; both walk the same stream of values.

#include <array>
#include <cstdint>
#include <string_view>

#include "common/helpers/polygon_section_state.h"
#include "model/project/project_model.h"

namespace model::project_text {

// ---- Header value groups ------------------------------------------------------
// The 13 groups of values after the title line, in file order.
// `HeaderFields(m, g, f, packed)` hands each value of group g to f as
// f(name, field), named as in the model; a value packed of two (group 11's
// sixth, "Setting11_6", and group 13's fourth, "Setting13_4") goes through
// `packed`, which the reader splits after the group and the writer fills
// before it; group 13 ends with six values read and thrown away (f.Any()).

inline constexpr int HeaderGroupCount = 13;
template <class F>
void HeaderFields(ProjectModel& m, int group, F& f, int32_t& packed) {
    switch (group) {
        case 1:
            f("StoreyCount", m.StoreyCount); f("NodeCount", m.NodeCount); f("ZoneCoefficient", m.ZoneCoefficient);
            f("ZoneCoefficientCa", m.ZoneCoefficientCa); f("BehaviourFactorX", m.BehaviourFactorX);
            f("ImportanceFactor", m.ImportanceFactor); f("SpectrumPeriodA", m.SpectrumPeriodA);
            f("SpectrumPeriodB", m.SpectrumPeriodB); f("LiveLoadFactor", m.LiveLoadFactor);
            return;
        case 2:
            f("XAxisCount", m.XAxisCount); f("YAxisCount", m.YAxisCount); f("SlabDivisor", m.SlabDivisor);
            f("BeamDivisor", m.BeamDivisor); f("ColumnDivisor", m.ColumnDivisor); f("MaterialCount", m.MaterialCount);
            f("Setting2_7", m.Setting2_7);
            return;
        case 3:
            f("BeamColumnConcreteClass", m.BeamColumnConcreteClass); f("FloorConcreteClass", m.FloorConcreteClass);
            f("FoundationConcreteClass", m.FoundationConcreteClass); f("BeamColumnSteelClass", m.BeamColumnSteelClass);
            f("FloorSteelClass", m.FloorSteelClass); f("FoundationSteelClass", m.FoundationSteelClass);
            f("BeamColumnStirrupClass", m.BeamColumnStirrupClass); f("FoundationStirrupClass", m.FoundationStirrupClass);
            return;
        case 4:
            f("SeismicLoadLevel", m.SeismicLoadLevel); f("SubgradeModulus", m.SubgradeModulus);
            f("SoilStress", m.SoilStress); f("Eccentricity", m.Eccentricity); f("ModalMinimumRatio", m.ModalMinimumRatio);
            f("LiveLoadReduction", m.LiveLoadReduction); f("Setting4_7", m.Setting4_7);
            return;
        case 5:
            f("DesignMethod", m.DesignMethod); f("AnalysisMethod", m.AnalysisMethod); f("SupportModel", m.SupportModel);
            f("AnalysisVariant", m.AnalysisVariant);
            return;
        case 6:
            f("Setting6_1", m.Setting6_1); f("Setting6_2", m.Setting6_2); f("Setting6_3", m.Setting6_3);
            f("OptionBits", m.OptionBits); f("Setting6_5", m.Setting6_5); f("Setting6_6", m.Setting6_6);
            f("Setting6_7", m.Setting6_7); f("Setting6_8", m.Setting6_8);
            return;
        case 7:
            f("Setting7_1", m.Setting7_1); f("Setting7_2", m.Setting7_2); f("ProfileListCount", m.ProfileListCount);
            f("Setting7_4", m.Setting7_4); f("BehaviourFactorY", m.BehaviourFactorY); f("Setting7_6", m.Setting7_6);
            f("Setting7_7", m.Setting7_7); f("StiffnessFactorsPacked", m.StiffnessFactorsPacked);
            return;
        case 8:
            f("Setting8_1", m.Setting8_1); f("Setting8_2", m.Setting8_2); f("Setting8_3", m.Setting8_3);
            f("Setting8_4", m.Setting8_4); f("Setting8_5", m.Setting8_5); f("Setting8_6", m.Setting8_6);
            f("Setting8_7", m.Setting8_7); f("Setting8_8", m.Setting8_8); f("Setting8_9", m.Setting8_9);
            f("Setting8_10", m.Setting8_10);
            return;
        case 9:
            f("Setting9_1", m.Setting9_1); f("Setting9_2", m.Setting9_2); f("Setting9_3", m.Setting9_3);
            f("Setting9_4", m.Setting9_4); f("Setting9_5", m.Setting9_5); f("SoilLoadDefault", m.SoilLoadDefault);
            f("CircleAxisCount", m.CircleAxisCount); f("Setting9_8", m.Setting9_8); f("Setting9_9", m.Setting9_9);
            f("Setting9_10", m.Setting9_10);
            return;
        case 10:
            f("Setting10_1", m.Setting10_1); f("Setting10_2", m.Setting10_2); f("Setting10_3", m.Setting10_3);
            f("Setting10_4", m.Setting10_4); f("Setting10_5", m.Setting10_5); f("Setting10_6", m.Setting10_6);
            f("Setting10_7", m.Setting10_7); f("OptionFlags2", m.OptionFlags2); f("Setting10_9", m.Setting10_9);
            f("Setting10_10", m.Setting10_10);
            return;
        case 11:
            f("Setting11_1", m.Setting11_1); f("SpectralAccelerationS", m.SpectralAccelerationS);
            f("SpectralAcceleration1", m.SpectralAcceleration1); f("Setting11_4", m.Setting11_4);
            f("Setting11_5", m.Setting11_5); f("Setting11_6", packed); f("Setting11_7", m.Setting11_7);
            f("Setting11_8", m.Setting11_8); f("Setting11_9", m.Setting11_9); f("Setting11_10", m.Setting11_10);
            return;
        case 12:
            f("SoilStressKind", m.SoilStressKind); f("Setting12_2", m.Setting12_2); f("Setting12_3", m.Setting12_3);
            f("Setting12_4", m.Setting12_4); f("Setting12_5", m.Setting12_5); f("Setting12_6", m.Setting12_6);
            f("Setting12_7", m.Setting12_7); f("Setting12_8", m.Setting12_8); f("Setting12_9", m.Setting12_9);
            f("Setting12_10", m.Setting12_10);
            return;
        case 13:
            f("Setting13_1", m.Setting13_1); f("Setting13_2", m.Setting13_2); f("Setting13_3", m.Setting13_3);
            f("Setting13_4", packed);
            for (int k = 0; k < 6; ++k) f.Any();
            return;
        default: return;
    }
}

// ---- Nodes -------------------------------------------------------------------

inline constexpr std::array<int, 1> NodeBatches{12};
template <class F>
void Fields(NodeEntry& e, F& f) {
    f(e.Kind); f(e.XAxisId); f(e.YAxisId); f(e.OffsetX); f(e.OffsetY); f(e.V6); f(e.Angle);
    f(e.V8); f(e.V9); f(e.V10); f(e.V11); f(e.V12);
}

// ---- Floors ------------------------------------------------------------------
// V5 the span mode (0 two-way, 1 and 2 one-way in X and Y, 3 dome, 4 cone,
// 5 and above a cylindrical vault). V7 the rib width and V8 the rib spacing,
// centre to centre, both cm and both 0 for a solid slab (a slab is ribbed
// when both are above 0); a shell (span mode 3 and above) holds its rise in
// per cent in V8. The 3D view's stair and shell tests and the plan's ribs
// read the same two values. V25 the slab kind (1 and 3 may be stairs, 2 a
// catalogue floor system, 4 no ribs, 10 a steel deck).

inline constexpr std::array<int, 4> FloorBatches{16, 7, 5, 12};
inline constexpr std::array<int, 3> FloorLines{23, 5, 12};
template <class F>
void Fields(FloorEntry& e, F& f) {
    f(e.Number); f(e.V2); f(e.V3); f(e.V4); f(e.V5); f(e.V6); f(e.V7); f(e.V8);
    f(e.V9); f(e.V10); f(e.V11); f(e.V12); f(e.V13); f(e.V14); f(e.V15); f(e.V16);
    f(e.V17); f(e.V18); f(e.V19); f(e.V20); f(e.V21); f(e.V22); f(e.V23);
    f(e.V24); f(e.V25); f(e.DiaphragmNumber); f(e.V27); f(e.V28);
    f(e.V29); f(e.V30); f(e.V31); f(e.V32); f(e.V33); f(e.V34); f(e.V35);
    f(e.V36); f(e.V37); f(e.V38); f(e.V39); f(e.V40);
}

// ---- Beams -------------------------------------------------------------------
// V15 not 0 for a wall-panel beam. V25 (32-bit) of a frame beam is its option
// word: bit value 1 the beam is not tied to the floor diaphragm (the viewer's
// transfer check also sets it for a reduced stiffness), bit value 2 a
// coupling beam of a wall with openings. A masonry wall panel's entry holds
// its shotcrete layers there instead: the two layer thicknesses in cm as
// hundreds (first face) and units (second face). V26 (byte) the panel option bits: bit value 1 exempts the
// panel's end zones (its concrete shown at its design strength, its checks always sufficient).

inline constexpr std::array<int, 5> BeamBatches{14, 4, 10, 12, 11};
inline constexpr std::array<int, 4> BeamLines{18, 10, 12, 11};
inline constexpr std::array<int, 3> BeamEndLines{28, 12, 11};
template <class F>
void Fields(BeamEntry& e, F& f) {
    f(e.Number); f(e.Width); f(e.Depth); f(e.V4); f(e.LineAxis); f(e.StartAxis); f(e.EndAxis);
    f(e.FaceOffset); f(e.V9); f(e.V10); f(e.V11); f(e.StartLevel); f(e.EndLevel); f(e.MaterialNumber);
    f(e.V15); f(e.V16); f(e.V17); f(e.V18);
    f(e.DiaphragmNumber); f(e.V20); f(e.V21); f(e.BehaviourFactor); f(e.ProfileNumber); f(e.V24);
    f(e.V25); f(e.V26); f(e.V27); f(e.V28);
    f(e.V29); f(e.V30); f(e.V31); f(e.V32); f(e.V33); f(e.V34); f(e.V35); f(e.V36); f(e.V37);
    f(e.V38); f(e.V39); f(e.V40);
    f(e.V41); f(e.V42); f(e.V43); f(e.V44); f(e.V45); f(e.V46); f(e.V47); f(e.PerformanceCode);
    f(e.V49); f(e.V50); f(e.V51);
}

// ---- Slab beams --------------------------------------------------------------

inline constexpr std::array<int, 2> SlabBeamBatches{11, 6};
template <class F>
void Fields(SlabBeamEntry& e, F& f) {
    f(e.Number); f(e.V2); f(e.V3); f(e.V4); f(e.V5); f(e.V6); f(e.V7); f(e.V8); f(e.V9); f(e.V10);
    f(e.V11);
    f(e.DiaphragmNumber); f(e.V13); f(e.BehaviourFactor); f(e.V15); f(e.V16); f(e.V17);
}

// ---- Columns -----------------------------------------------------------------

inline constexpr std::array<int, 4> ColumnBatches{8, 7, 10, 11};
template <class F>
void Fields(ColumnEntry& e, F& f) {
    f(e.Number); f(e.SizeX); f(e.SizeY); f(e.MaterialNumber); f(e.V5); f(e.V6); f(e.V7); f(e.V8);
    f(e.DiaphragmNumber); f(e.V10); f(e.BehaviourFactor); f(e.V12); f(e.ProfileNumber); f(e.V14);
    f(e.V15);
    f(e.LapOptions); f(e.OrthogonalFlag); f(e.V18); f(e.V19); f(e.V20); f(e.V21); f(e.V22); f(e.V23); f(e.V24);
    f(e.V25);
    f(e.V26); f(e.V27); f(e.V28); f(e.V29); f(e.V30); f(e.V31); f(e.V32); f(e.PerformanceCode);
    f(e.V34); f(e.V35); f(e.V36);
}

// ---- External loads ----------------------------------------------------------

inline constexpr std::array<int, 1> ExternalLoadBatches{8};
template <class F>
void Fields(ExternalLoadEntry& e, F& f) {
    f(e.Number); f(e.V2); f(e.V3); f(e.V4); f(e.V5); f(e.V6); f(e.V7); f(e.V8);
}

// ---- Polygon columns and points ---------------------------------------------

inline constexpr std::array<int, 3> PolygonColumnBatches{3, 5, 12};
inline constexpr std::array<int, 2> PolygonColumnLines{8, 12};
template <class F>
void Fields(PolygonColumnEntry& e, F& f) {
    f(e.Number); f(e.OutlineTag); f(e.V3);
    f(e.V4); f(e.V5); f(e.DiaphragmNumber); f(e.BehaviourFactor); f(e.V8);
    f(e.V9); f(e.V10); f(e.V11); f(e.V12); f(e.V13); f(e.V14); f(e.V15); f(e.V16);
    f(e.PerformanceCode); f(e.V18); f(e.V19); f(e.V20);
}

inline constexpr std::array<int, 1> PolygonPointBatches{3};
template <class F>
void Fields(common::PolygonPoint& e, F& f) {
    f(e.X); f(e.Y); f(e.Tag);
}

// ---- Soil loads --------------------------------------------------------------

inline constexpr std::array<int, 1> SoilLoadBatches{4};
template <class F>
void Fields(SoilLoadEntry& e, F& f) {
    f(e.SoilLoadX); f(e.V2); f(e.SoilLoadY); f(e.V4);
}

// ---- Foundations (the label is read and written apart) ----------------------
// Continuous footing: V1 the one-sided flag (0 the base centred on the axis;
// 1 flush with the web on the second side, 2 on the first), V2 the height,
// V3 the web width, V4 the base width (cm), V5 the own axis id, V6 and V7 the
// start and end axes, V8 and V9 the extensions beyond the start and end
// crossings (cm), V10 the web's offset across the axis (mm), V11 the level
// (m), V12 and V13 the beam on the footing (width and height, cm; 0 none),
// V14 its offset (mm), V15 the check flag, V17 the base-slab thickness (cm),
// V20 the material (0-based), V21 the fill load (hundredths of t/m). An entry
// is in use when its own axis V5 is not 0 (V5 0 ends the table); V1 0 is an
// ordinary centred footing in use.
// Single footing: V1 the column number (0 ends the table). Tie beam: V3 the
// axis (0 ends the table).
// Mat: V1 the thickness (cm), V2..V5 the bounding axes (V2 0 ends the
// table), V6 the level (m), V7 the area load (hundredths of t/m²), V16 the
// material (0-based).

// An entry is in use when its key is set: the value whose 0 ends its table.
inline bool InUse(const ContinuousFootingEntry& e) { return e.V5 != 0; }
inline bool InUse(const SingleFootingEntry& e) { return e.V1 != 0; }
inline bool InUse(const TieBeamEntry& e) { return e.V3 != 0; }

inline constexpr std::array<int, 3> ContinuousFootingBatches{14, 2, 8};
inline constexpr std::array<int, 2> ContinuousFootingLines{16, 8};
template <class F>
void Fields(ContinuousFootingEntry& e, F& f) {
    f(e.V1); f(e.V2); f(e.V3); f(e.V4); f(e.V5); f(e.V6); f(e.V7); f(e.V8); f(e.V9); f(e.V10);
    f(e.V11); f(e.V12); f(e.V13); f(e.V14);
    f(e.V15); f(e.V16);
    f(e.V17); f(e.V18); f(e.V19); f(e.V20); f(e.V21); f(e.V22); f(e.V23); f(e.V24);
}

inline constexpr std::array<int, 2> SingleFootingBatches{8, 7};
template <class F>
void Fields(SingleFootingEntry& e, F& f) {
    f(e.V1); f(e.V2); f(e.V3); f(e.V4); f(e.V5); f(e.V6); f(e.V7); f(e.V8);
    f(e.V9); f(e.V10); f(e.V11); f(e.V12); f(e.V13); f(e.V14); f(e.V15);
}

inline constexpr std::array<int, 1> TieBeamBatches{8};
template <class F>
void Fields(TieBeamEntry& e, F& f) {
    f(e.V1); f(e.V2); f(e.V3); f(e.V4); f(e.V5); f(e.V6); f(e.V7); f(e.V8);
}

inline constexpr std::array<int, 3> SlabFoundationBatches{6, 5, 9};
inline constexpr std::array<int, 2> SlabFoundationLines{11, 9};
template <class F>
void Fields(SlabFoundationEntry& e, F& f) {
    f(e.V1); f(e.V2); f(e.V3); f(e.V4); f(e.V5); f(e.V6);
    f(e.V7); f(e.V8); f(e.V9); f(e.V10); f(e.V11);
    f(e.V12); f(e.V13); f(e.V14); f(e.V15); f(e.V16); f(e.V17); f(e.V18); f(e.V19); f(e.V20);
}

// ---- Walls, openings, piles, ground -----------------------------------------
// Wall: V1 the storey it stands on (0 the foundation level; it fills storey
// V1 + 1), V2 the kind (4 a band wall), V3 the line load (hundredths of t/m),
// V4 the thickness (cm), V5 the height (cm, plus 10000 when the wall has
// openings), V6 the axis (0 ends the table), V7 and V8 the end axes, V9 the
// offset of a face from the axis (mm; 0 centred), V10 the base above the
// storey level (cm), V11 the material (0..4), V13 the wall's ".Wmem" record
// (0 none).

inline constexpr std::array<int, 1> WallBatches{18};
template <class F>
void Fields(WallEntry& e, F& f) {
    f(e.V1); f(e.V2); f(e.V3); f(e.V4); f(e.V5); f(e.V6); f(e.V7); f(e.V8); f(e.V9); f(e.V10);
    f(e.V11); f(e.V12); f(e.V13); f(e.V14); f(e.V15); f(e.V16); f(e.V17); f(e.V18);
}

inline constexpr std::array<int, 1> OpeningBatches{7};
template <class F>
void Fields(OpeningEntry& e, F& f) {
    f(e.V1); f(e.V2); f(e.V3); f(e.V4); f(e.V5); f(e.V6); f(e.V7);
}

// Pile: V1 the diameter (cm; 0 ends the table), V2 the check flag (1 the pile
// failed its check), V4 and V5 the centre (plan m), V6 the capacity Nr of
// G+Q (long-time, t; the pile check's axial capacity), V7 the capacity Nr of
// G+Q+E (short-time, t; the pile check's lateral capacity), V9 the pile type
// (0-based row of the pile materials).
inline constexpr std::array<int, 1> PileBatches{9};
template <class F>
void Fields(PileEntry& e, F& f) {
    f(e.PileValue); f(e.V2); f(e.V3); f(e.V4); f(e.V5); f(e.V6); f(e.V7); f(e.V8); f(e.V9);
}

inline constexpr std::array<int, 1> GroundPointBatches{4};
template <class F>
void Fields(GroundPoint& e, F& f) {
    f(e.Used); f(e.X); f(e.Y); f(e.Level);
}

// ---- Steel construction -----------------------------------------------------

// Steel member: the name line, then batches of 8 and 12.
inline constexpr std::array<int, 2> SteelMemberBatches{8, 12};
template <class F>
void Fields(SteelMemberEntry& e, F& f) {
    f(e.V1); f(e.V2); f(e.V3); f(e.V4); f(e.V5); f(e.V6); f(e.V7); f(e.V8);
    f(e.V9); f(e.V10); f(e.V11); f(e.V12); f(e.V13); f(e.V14); f(e.V15); f(e.V16); f(e.V17);
    f(e.V18); f(e.V19); f(e.V20);
}

// Steel item: one comma-separated line of 12 fields.
template <class F>
void Fields(SteelItemEntry& e, F& f) {
    f(e.V1); f(e.V2); f(e.V3); f(e.V4); f(e.V5); f(e.V6); f(e.V7); f(e.V8); f(e.V9); f(e.V10);
    f(e.V11); f(e.V12);
}

// Steel frame: values 1..13 (one comma-separated line), then batches of 9, 6, 9.
template <class F>
void HeadFields(SteelFrameEntry& e, F& f) {
    f(e.SectionCount); f(e.JointCount); f(e.V3); f(e.V4); f(e.V5); f(e.V6); f(e.V7); f(e.V8);
    f(e.V9); f(e.V10); f(e.V11); f(e.V12); f(e.V13);
}
inline constexpr std::array<int, 3> SteelFrameBatches{9, 6, 9};
template <class F>
void Fields(SteelFrameEntry& e, F& f) {
    f(e.V14); f(e.V15); f(e.V16); f(e.V17); f(e.StoreyIndex); f(e.V19); f(e.V20); f(e.V21); f(e.V22);
    f(e.V23); f(e.V24); f(e.LevelValue); f(e.V26); f(e.V27); f(e.V28);
    f(e.V29); f(e.V30); f(e.V31); f(e.V32); f(e.V33); f(e.V34); f(e.V35); f(e.V36); f(e.V37);
}

// Steel frame section: two name lines, then batches of 9 and 10.
inline constexpr std::array<int, 2> SteelSectionBatches{9, 10};
template <class F>
void Fields(SteelFrameSection& e, F& f) {
    f(e.V1); f(e.V2); f(e.V3); f(e.V4); f(e.V5); f(e.V6); f(e.V7); f(e.V8); f(e.V9);
    f(e.V10); f(e.V11); f(e.V12); f(e.V13); f(e.V14); f(e.V15); f(e.V16); f(e.V17); f(e.V18);
    f(e.V19);
}

// Steel frame joint: one comma-separated line of 9 fields.
template <class F>
void Fields(SteelFrameJoint& e, F& f) {
    f(e.RowCountA); f(e.V2); f(e.V3); f(e.V4); f(e.V5); f(e.V6); f(e.RowCountB); f(e.V8); f(e.V9);
}

inline constexpr std::array<int, 1> JointRowABatches{4};
template <class F>
void Fields(SteelJointRowA& e, F& f) {
    f(e.V1); f(e.V2); f(e.V3); f(e.V4);
}
inline constexpr std::array<int, 1> JointRowBBatches{2};
template <class F>
void Fields(SteelJointRowB& e, F& f) {
    f(e.V1); f(e.V2);
}

// Steel shell: the name line, then batches of 11, 11, 10, 12, 12 (the last
// two of the fifth batch are not kept).
inline constexpr std::array<int, 5> SteelShellBatches{11, 11, 10, 12, 12};
template <class F>
void Fields(SteelShellEntry& e, F& f) {
    f(e.ValueCount); f(e.V2); f(e.V3); f(e.V4); f(e.V5); f(e.V6); f(e.V7); f(e.V8); f(e.V9);
    f(e.V10); f(e.V11);
    f(e.V12); f(e.V13); f(e.V14); f(e.V15); f(e.V16); f(e.StoreyIndex); f(e.V18); f(e.V19);
    f(e.V20); f(e.V21); f(e.V22);
    f(e.V23); f(e.V24); f(e.V25); f(e.V26); f(e.V27); f(e.V28); f(e.RowCountC); f(e.RowCountD);
    f(e.V31); f(e.V32);
    f(e.V33); f(e.V34); f(e.LevelValue); f(e.V36); f(e.V37); f(e.V38); f(e.V39); f(e.V40);
    f(e.V41); f(e.V42); f(e.V43); f(e.V44);
    f(e.V45); f(e.V46); f(e.V47); f(e.V48); f(e.V49); f(e.V50); f(e.V51); f(e.V52); f(e.V53);
    f(e.V54); f.Any(); f.Any();
}

// Shell row C: batches of 4, 4 and 4.
inline constexpr std::array<int, 3> ShellRowCBatches{4, 4, 4};
template <class F>
void Fields(SteelShellRowC& e, F& f) {
    f(e.V1); f(e.V2); f(e.V3); f(e.V4);
    f(e.V5); f(e.V6); f(e.V7); f(e.V8);
    f(e.V9); f(e.V10); f(e.V11); f(e.V12);
}

// Steel detail: batches of 11, 12, 14, 12, 4, 4.
inline constexpr std::array<int, 6> SteelDetailBatches{11, 12, 14, 12, 4, 4};
template <class F>
void Fields(SteelDetailEntry& e, F& f) {
    f(e.V1); f(e.V2); f(e.RowCountE); f(e.V4); f(e.V5); f(e.V6); f(e.V7); f(e.V8); f(e.V9);
    f(e.V10); f(e.V11);
    f(e.V12); f(e.V13); f(e.V14); f(e.V15); f(e.V16); f(e.V17); f(e.V18); f(e.V19); f(e.V20);
    f(e.V21); f.Any(); f.Any();
    f(e.V24); f(e.V25); f(e.V26); f(e.V27); f(e.V28); f(e.V29); f(e.V30); f(e.V31); f(e.V32);
    f(e.V33); f.Any(); f.Any(); f.Any(); f.Any();
    for (long k = 1; k <= 20; ++k) f(e.Reals[k]);
}

// Time-history case: 4 values after its name.
inline constexpr std::array<int, 1> TimeHistoryCaseBatches{4};
template <class F>
void Fields(TimeHistoryCase& e, F& f) {
    f(e.V1); f(e.V2); f(e.V3); f(e.V4);
}

}  // namespace model::project_text
