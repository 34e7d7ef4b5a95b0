#pragma once
// The foundation tables as the foundation plan, its member search and the
// pile assignment read them. The project model keeps these entries by
// position (V<k>); the names below follow the order of the fields in the
// records ("/Continuous foundations/", "/Single footings/", "/Tie beams/",
// "/Slab foundations/", "/Piles/"). This is the one place that maps them.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "model/project/project_model.h"

namespace virmon::foundationfields {

using model::Model;

// ---- Continuous footings (strips), entries 1..1000 ----
inline const model::ContinuousFootingEntry& Strip(std::int32_t i) { return Model.ContinuousFootingTable[i]; }
// 1 base flush with the web on side 2, 2 flush on side 1, else centred.
inline std::int16_t StripBaseKind(std::int32_t i) { return Strip(i).V1; }
inline std::int16_t StripWebDepth(std::int32_t i) { return Strip(i).V2; }      // cm, web (footing beam) depth
inline std::int16_t StripWebWidth(std::int32_t i) { return Strip(i).V3; }      // cm
inline std::int16_t StripBaseWidth(std::int32_t i) { return Strip(i).V4; }     // cm, footing base (flange)
inline std::int16_t StripAxis(std::int32_t i) { return Strip(i).V5; }          // line axis; 0 ends the table
inline std::int16_t StripStartAxis(std::int32_t i) { return Strip(i).V6; }
inline std::int16_t StripEndAxis(std::int32_t i) { return Strip(i).V7; }
inline std::int16_t StripStartOverhang(std::int32_t i) { return Strip(i).V8; } // cm beyond the start crossing
inline std::int16_t StripEndOverhang(std::int32_t i) { return Strip(i).V9; }   // cm beyond the end crossing
inline std::int16_t StripWebOffset(std::int32_t i) { return Strip(i).V10; }    // mm, web across the axis
inline float StripLevel(std::int32_t i) { return Strip(i).V11; }               // m, underside
inline std::int16_t StripTopWidth(std::int32_t i) { return Strip(i).V12; }     // cm, top element (0 none)
inline std::int16_t StripTopSize(std::int32_t i) { return Strip(i).V13; }      // top element's second size
inline std::int16_t StripTopOffset(std::int32_t i) { return Strip(i).V14; }    // mm, top element across the axis
inline std::int16_t StripCheckFlag(std::int32_t i) { return Strip(i).V15; }    // non-zero: failed the check

// ---- Single footings, entries 1..1000 ----
inline const model::SingleFootingEntry& Footing(std::int32_t i) { return Model.SingleFootingTable[i]; }
inline std::int16_t FootingColumn(std::int32_t i) { return Footing(i).V1; }    // column member number; 0 ends
inline std::int16_t FootingSize1(std::int32_t i) { return Footing(i).V2; }     // cm, first direction
inline std::int16_t FootingSize2(std::int32_t i) { return Footing(i).V3; }     // cm, second direction
// 0 centred on the column, 1 flush with its positive face, else its negative face.
inline std::int16_t FootingPlace1(std::int32_t i) { return Footing(i).V4; }
inline std::int16_t FootingPlace2(std::int32_t i) { return Footing(i).V5; }
inline std::int16_t FootingHeight(std::int32_t i) { return Footing(i).V6; }    // cm, total height
inline float FootingLevel(std::int32_t i) { return Footing(i).V7; }            // m, underside
inline std::int16_t FootingEdgeHeight(std::int32_t i) { return Footing(i).V9; } // cm; 0 or less: the default
inline std::int16_t FootingCheckFlag(std::int32_t i) { return Footing(i).V10; } // non-zero: failed the check

// ---- Tie beams, entries 1..1000 ----
inline const model::TieBeamEntry& Tie(std::int32_t i) { return Model.TieBeamTable[i]; }
inline std::int16_t TieWidth(std::int32_t i) { return Tie(i).V1; }             // cm
inline std::int16_t TieHeight(std::int32_t i) { return Tie(i).V2; }            // cm
inline std::int16_t TieAxis(std::int32_t i) { return Tie(i).V3; }              // line axis; 0 ends the table
inline std::int16_t TieStartAxis(std::int32_t i) { return Tie(i).V4; }
inline std::int16_t TieEndAxis(std::int32_t i) { return Tie(i).V5; }
inline std::int16_t TieOffset(std::int32_t i) { return Tie(i).V6; }            // mm, across the axis
inline float TieLevel(std::int32_t i) { return Tie(i).V7; }                    // m, underside

// ---- Mat (raft) elements, entries 1..1000 ----
// Corners: E1 x F1, E1 x F2, E2 x F2, E2 x F1 (E the first pair, F the second).
inline const model::SlabFoundationEntry& Mat(std::int32_t i) { return Model.SlabFoundationTable[i]; }
inline std::int16_t MatThickness(std::int32_t i) { return Mat(i).V1; }         // cm
inline std::int16_t MatE1(std::int32_t i) { return Mat(i).V2; }                // 0 ends the table
inline std::int16_t MatE2(std::int32_t i) { return Mat(i).V3; }
inline std::int16_t MatF1(std::int32_t i) { return Mat(i).V4; }                // 0 ends the table too
inline std::int16_t MatF2(std::int32_t i) { return Mat(i).V5; }
inline float MatLevel(std::int32_t i) { return Mat(i).V6; }                    // m, underside

// ---- Columns: the code of a steel section (its hundreds: 8 or 9 widen
// the pedestal of the footing under it), the field after the profile number.
inline std::int16_t ColumnProfileCode(std::int32_t c) { return Model.ColumnTable[c].V14; }

// ---- Piles, entries 1..5002 ----
inline model::PileEntry& Pile(std::int32_t i) { return Model.PileTable[i]; }
inline float PileDiameter(std::int32_t i) { return Model.PileTable[i].PileValue; }  // cm; 0 ends the table
inline std::int16_t PileCheckFlag(std::int32_t i) { return Model.PileTable[i].V2; } // 1 failed the member check
inline float PileX(std::int32_t i) { return Model.PileTable[i].V4; }                // m
inline float PileY(std::int32_t i) { return Model.PileTable[i].V5; }                // m
inline float& PileHeadLevel(std::int32_t i) { return Model.PileTable[i].HeadLevel; } // m, set by the assignment
inline float& PileTopLevel(std::int32_t i) { return Model.PileTable[i].TopLevel; }   // m, set by the assignment

// Axis ids a member may name: 1..3000 (both families). A damaged entry that
// names others is left out of the plan, the search and the pile assignment.
inline bool AxisIdsValid(std::initializer_list<std::int32_t> ids) {
    for (const std::int32_t id : ids)
        if (id < 1 || id > 3000) return false;
    return true;
}
inline bool StripAxesValid(std::int32_t i) { return AxisIdsValid({StripAxis(i), StripStartAxis(i), StripEndAxis(i)}); }
inline bool TieAxesValid(std::int32_t i) { return AxisIdsValid({TieAxis(i), TieStartAxis(i), TieEndAxis(i)}); }
inline bool MatAxesValid(std::int32_t i) { return AxisIdsValid({MatE1(i), MatE2(i), MatF1(i), MatF2(i)}); }

// A name without its trailing blanks.
inline std::string TrimmedName(const std::string& s) {
    std::size_t n = s.size();
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0')) --n;
    return s.substr(0, n);
}

}  // namespace virmon::foundationfields
