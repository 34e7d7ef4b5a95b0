#pragma once
// The foundation tables' fields by name, for both programs: the project
// model keeps these entries by position (V<k>), in the order of the fields
// in the project file's sections ("/Continuous foundations/", "/Single
// footings/", "/Tie beams/", "/Slab foundations/", "/Piles/"). This is the
// one place that maps them; each accessor takes the entry or its index.

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "model/project/project_model.h"
#include "model/settings/named_settings.h"

namespace model::foundationfields {

// ---- Continuous footings (strips), entries 1..1000 ----
// A strip entry keeps no type value and no separate height fields: before
// its line axis it holds only the one-sided flag, the depth and the two
// widths, and the axis ids follow at once. So no unset size of a strip is
// filled in; every reader takes the entry as it stands (the 3D view's base
// plate is a fixed 0.2 m high).
inline const ContinuousFootingEntry& Strip(std::int32_t i) { return Model.ContinuousFootingTable[i]; }
// The one-sided flag: 0 the base centred on the axis; 1 the base flush
// with the web on side 2, 2 flush with it on side 1.
inline std::int16_t StripEccentricSide(const ContinuousFootingEntry& e) { return e.V1; }
inline std::int16_t StripDepth(const ContinuousFootingEntry& e) { return e.V2; }       // cm, H: the whole depth
inline std::int16_t StripWebWidth(const ContinuousFootingEntry& e) { return e.V3; }    // cm, Bo
inline std::int16_t StripBaseWidth(const ContinuousFootingEntry& e) { return e.V4; }   // cm, the base (flange) B
// The line axis; an entry is in use while it is not 0 (InUse), and 0 ends the table.
inline std::int16_t StripAxis(const ContinuousFootingEntry& e) { return e.V5; }
inline std::int16_t StripStartAxis(const ContinuousFootingEntry& e) { return e.V6; }
inline std::int16_t StripEndAxis(const ContinuousFootingEntry& e) { return e.V7; }
inline std::int16_t StripStartOverhang(const ContinuousFootingEntry& e) { return e.V8; }  // cm beyond the start crossing
inline std::int16_t StripEndOverhang(const ContinuousFootingEntry& e) { return e.V9; }    // cm beyond the end crossing
inline std::int16_t StripWebOffset(const ContinuousFootingEntry& e) { return e.V10; }     // mm, the web across the axis
inline float StripBottomLevel(const ContinuousFootingEntry& e) { return e.V11; }          // m, the underside
// The beam on the footing (its top element), cm; 0 none.
inline std::int16_t StripBeamWidth(const ContinuousFootingEntry& e) { return e.V12; }
inline std::int16_t StripBeamDepth(const ContinuousFootingEntry& e) { return e.V13; }
inline std::int16_t StripBeamOffset(const ContinuousFootingEntry& e) { return e.V14; }  // mm, the beam across the axis
inline std::int16_t StripCheckFlag(const ContinuousFootingEntry& e) { return e.V15; }   // status bits of the check (4: too shallow)
inline std::int16_t StripInsufficient(const ContinuousFootingEntry& e) { return e.V16; }  // 1 or more: the section fails
// The two fields the design and the demo also write take the entry
// read-only or writable.
template <typename Entry>
concept StripRecord = std::same_as<std::remove_const_t<Entry>, ContinuousFootingEntry>;
// The line load on the footing Qg, hundredths of t/m: the first value of
// the entry's second data line.
template <StripRecord E> auto& StripFillLoad(E& e) { return e.V17; }
// The base slab (the plate under the web) hp, cm; 0 not given.
template <StripRecord E> auto& StripPlateDepth(E& e) { return e.V18; }
inline std::uint8_t StripMaterial(const ContinuousFootingEntry& e) { return e.V20; }  // 0-based

inline std::int16_t StripEccentricSide(std::int32_t i) { return StripEccentricSide(Strip(i)); }
inline std::int16_t StripDepth(std::int32_t i) { return StripDepth(Strip(i)); }
inline std::int16_t StripWebWidth(std::int32_t i) { return StripWebWidth(Strip(i)); }
inline std::int16_t StripBaseWidth(std::int32_t i) { return StripBaseWidth(Strip(i)); }
inline std::int16_t StripAxis(std::int32_t i) { return StripAxis(Strip(i)); }
inline std::int16_t StripStartAxis(std::int32_t i) { return StripStartAxis(Strip(i)); }
inline std::int16_t StripEndAxis(std::int32_t i) { return StripEndAxis(Strip(i)); }
inline std::int16_t StripStartOverhang(std::int32_t i) { return StripStartOverhang(Strip(i)); }
inline std::int16_t StripEndOverhang(std::int32_t i) { return StripEndOverhang(Strip(i)); }
inline std::int16_t StripWebOffset(std::int32_t i) { return StripWebOffset(Strip(i)); }
inline float StripBottomLevel(std::int32_t i) { return StripBottomLevel(Strip(i)); }
inline std::int16_t StripBeamWidth(std::int32_t i) { return StripBeamWidth(Strip(i)); }
inline std::int16_t StripBeamDepth(std::int32_t i) { return StripBeamDepth(Strip(i)); }
inline std::int16_t StripBeamOffset(std::int32_t i) { return StripBeamOffset(Strip(i)); }
inline std::int16_t StripCheckFlag(std::int32_t i) { return StripCheckFlag(Strip(i)); }

// ---- Single footings, entries 1..1000 ----
// Each accessor takes the entry read-only or writable (the outline routines
// record the size a column widens its footing to), or its index.
inline const SingleFootingEntry& Footing(std::int32_t i) { return Model.SingleFootingTable[i]; }
template <typename Entry>
concept SingleFootingRecord = std::same_as<std::remove_const_t<Entry>, SingleFootingEntry>;
template <SingleFootingRecord E> auto& FootingColumn(E& e) { return e.V1; }  // column member number; 0 ends
template <SingleFootingRecord E> auto& FootingSizeX(E& e) { return e.V2; }   // cm, first direction
template <SingleFootingRecord E> auto& FootingSizeY(E& e) { return e.V3; }   // cm, second direction
// 0 the footing centred on the joint in that direction; 1 flush with the
// column's positive face (edge distances: the size less the first offset,
// and the second offset); other values flush with its negative face (the
// first offset, and the size less the second). The offsets:
// single_footing_offsets.h.
template <SingleFootingRecord E> auto& FootingOffsetModeX(E& e) { return e.V4; }
template <SingleFootingRecord E> auto& FootingOffsetModeY(E& e) { return e.V5; }
template <SingleFootingRecord E> auto& FootingThickness(E& e) { return e.V6; }   // cm, the whole height
template <SingleFootingRecord E> auto& FootingBottomLevel(E& e) { return e.V7; } // m, the underside
template <SingleFootingRecord E> auto& FootingAngle(E& e) { return e.V8; }       // degrees, the turn in plan
template <SingleFootingRecord E> auto& FootingEdgeHeight(E& e) { return e.V9; }  // cm; 0 or less: the default
template <SingleFootingRecord E> auto& FootingCheckFlag(E& e) { return e.V10; }  // non-zero: failed the check
template <SingleFootingRecord E> auto& FootingPrintedHeight(E& e) { return e.V11; }  // cm, H of the printed take-off row
template <SingleFootingRecord E> auto& FootingMaterial(E& e) { return e.V12; }   // 0-based

// The footing's sizes as the foundation views read them, its unset values
// filled in. The record's values in order: V1 the column (member number),
// V2..V5 the plan sizes and alignments, V6 the whole height W, V7 the
// level, V8 the angle, V9 the edge height H. A whole height of 0 counts as
// 20 cm; an edge height of 0 (or less) is the default footing height as the
// options give it, not rounded (only the viewer's filling-in of the table
// writes it to whole centimetres). The record carries no type value, so the
// edge height is never taken from the whole height.
template <SingleFootingRecord E> double FootingThicknessOrDefault(E& e) {
    return FootingThickness(e) == 0 ? 20.0 : static_cast<double>(FootingThickness(e));
}
// The edge height (cm) of a footing: its own when above 0, else `fallback`,
// the default footing height of the program that draws it.
template <SingleFootingRecord E> double FootingEdgeHeightOr(E& e, double fallback) {
    return FootingEdgeHeight(e) > 0 ? static_cast<double>(FootingEdgeHeight(e)) : fallback;
}
template <SingleFootingRecord E> double FootingEdgeHeightOrDefault(E& e) {
    return FootingEdgeHeightOr(e, model::NamedSettingValue("DefaultFootingHeight"));
}

inline SingleFootingEntry& FootingToEdit(std::int32_t i) { return Model.SingleFootingTable[i]; }
inline std::int16_t& FootingColumn(std::int32_t i) { return FootingColumn(FootingToEdit(i)); }
inline std::int16_t& FootingSizeX(std::int32_t i) { return FootingSizeX(FootingToEdit(i)); }
inline std::int16_t& FootingSizeY(std::int32_t i) { return FootingSizeY(FootingToEdit(i)); }
inline std::int16_t& FootingOffsetModeX(std::int32_t i) { return FootingOffsetModeX(FootingToEdit(i)); }
inline std::int16_t& FootingOffsetModeY(std::int32_t i) { return FootingOffsetModeY(FootingToEdit(i)); }
inline std::int16_t& FootingThickness(std::int32_t i) { return FootingThickness(FootingToEdit(i)); }
inline float& FootingBottomLevel(std::int32_t i) { return FootingBottomLevel(FootingToEdit(i)); }
inline float& FootingAngle(std::int32_t i) { return FootingAngle(FootingToEdit(i)); }
inline std::int16_t& FootingEdgeHeight(std::int32_t i) { return FootingEdgeHeight(FootingToEdit(i)); }
inline std::int16_t& FootingCheckFlag(std::int32_t i) { return FootingCheckFlag(FootingToEdit(i)); }

// ---- Tie beams, entries 1..1000 ----
inline const TieBeamEntry& Tie(std::int32_t i) { return Model.TieBeamTable[i]; }
inline std::int16_t TieWidth(const TieBeamEntry& e) { return e.V1; }   // cm
inline std::int16_t TieDepth(const TieBeamEntry& e) { return e.V2; }   // cm
inline std::int16_t TieAxis(const TieBeamEntry& e) { return e.V3; }    // line axis; 0 ends the table
inline std::int16_t TieStartAxis(const TieBeamEntry& e) { return e.V4; }
inline std::int16_t TieEndAxis(const TieBeamEntry& e) { return e.V5; }
inline std::int16_t TieOffset(const TieBeamEntry& e) { return e.V6; }  // mm, across the axis
inline float TieBottomLevel(const TieBeamEntry& e) { return e.V7; }    // m, the underside
// Above 0: the tie beam's analysis results are reported.
inline std::int16_t TieResultFlag(const TieBeamEntry& e) { return e.V8; }

inline std::int16_t TieWidth(std::int32_t i) { return TieWidth(Tie(i)); }
inline std::int16_t TieDepth(std::int32_t i) { return TieDepth(Tie(i)); }
inline std::int16_t TieAxis(std::int32_t i) { return TieAxis(Tie(i)); }
inline std::int16_t TieStartAxis(std::int32_t i) { return TieStartAxis(Tie(i)); }
inline std::int16_t TieEndAxis(std::int32_t i) { return TieEndAxis(Tie(i)); }
inline std::int16_t TieOffset(std::int32_t i) { return TieOffset(Tie(i)); }
inline float TieBottomLevel(std::int32_t i) { return TieBottomLevel(Tie(i)); }

// ---- Mats (raft elements), entries 1..1000 ----
// The bounding axes: 1, 2 of one family (axis 1 0 ends the table), 3, 4 of
// the other; corners 1 x 3, 1 x 4, 2 x 4, 2 x 3.
inline const SlabFoundationEntry& Mat(std::int32_t i) { return Model.SlabFoundationTable[i]; }
inline std::int16_t MatThickness(const SlabFoundationEntry& e) { return e.V1; }  // cm
inline std::int16_t MatAxis1(const SlabFoundationEntry& e) { return e.V2; }
inline std::int16_t MatAxis2(const SlabFoundationEntry& e) { return e.V3; }
inline std::int16_t MatAxis3(const SlabFoundationEntry& e) { return e.V4; }      // 0 ends the table too
inline std::int16_t MatAxis4(const SlabFoundationEntry& e) { return e.V5; }
inline float MatBottomLevel(const SlabFoundationEntry& e) { return e.V6; }       // m, the underside
inline std::int16_t MatAreaLoad(const SlabFoundationEntry& e) { return e.V7; }   // hundredths of t/m²
inline std::uint8_t MatMaterial(const SlabFoundationEntry& e) { return e.V16; }  // 0-based

inline std::int16_t MatThickness(std::int32_t i) { return MatThickness(Mat(i)); }
inline std::int16_t MatAxis1(std::int32_t i) { return MatAxis1(Mat(i)); }
inline std::int16_t MatAxis2(std::int32_t i) { return MatAxis2(Mat(i)); }
inline std::int16_t MatAxis3(std::int32_t i) { return MatAxis3(Mat(i)); }
inline std::int16_t MatAxis4(std::int32_t i) { return MatAxis4(Mat(i)); }
inline float MatBottomLevel(std::int32_t i) { return MatBottomLevel(Mat(i)); }

// ---- Piles, entries 1..5002 ----
inline PileEntry& Pile(std::int32_t i) { return Model.PileTable[i]; }
inline float PileDiameter(const PileEntry& e) { return e.PileValue; }         // cm; 0 ends the table
inline std::int16_t PileCheckFlag(const PileEntry& e) { return e.V2; }       // 1 failed the member check
inline float PileX(const PileEntry& e) { return e.V4; }                      // m
inline float PileY(const PileEntry& e) { return e.V5; }                      // m
inline float PileCapacityLongTerm(const PileEntry& e) { return e.V6; }       // t, Nr of G+Q
inline float PileCapacityShortTerm(const PileEntry& e) { return e.V7; }      // t, Nr of G+Q+E
inline std::uint8_t PileType(const PileEntry& e) { return e.V9; }            // 0-based row of the pile materials
// The pile materials: row type + 1 of the materials section's third table.
inline float PileTypeModulus(int row) { return Model.FactorTable2[row][1]; }   // E
inline float PileTypeTipRatio(int row) { return Model.FactorTable2[row][2]; }  // Qp/Qu

inline float PileDiameter(std::int32_t i) { return PileDiameter(Model.PileTable[i]); }
inline std::int16_t PileCheckFlag(std::int32_t i) { return PileCheckFlag(Model.PileTable[i]); }
inline float PileX(std::int32_t i) { return PileX(Model.PileTable[i]); }
inline float PileY(std::int32_t i) { return PileY(Model.PileTable[i]); }

}  // namespace model::foundationfields
