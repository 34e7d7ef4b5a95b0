#pragma once
// The steel trusses (SteelFrameTable) and covers (SteelShellTable) of the
// project as the plan's steel passes read them, by the names the passes
// give them. The model keeps these entries by position (V<k>, in the order
// of the project text's lines); the names below say which position holds
// what, and why where the lines alone leave it open.

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/helpers/vec_types.h"

#include "model/project/project_model.h"
#include "virmon/plan/plan_member_values.h"

namespace virmon::steelfields {

using model::Model;

// ---- Trusses ----
// Entries 1..TrussCount(); a truss has at most 100 members.
inline std::int32_t TrussCount() { return std::clamp<std::int32_t>(Model.SteelFrameCount, 0, 501); }
inline const model::SteelFrameEntry& Truss(std::int32_t t) { return Model.SteelFrameTable[t]; }
inline std::int32_t TrussMemberCount(std::int32_t t) { return std::clamp<std::int32_t>(Truss(t).SectionCount, 0, 100); }
inline std::int16_t TrussStorey(std::int32_t t) { return Truss(t).StoreyIndex; }
// The set-back of the member positions from the start point along the truss
// axis (mm): the first of the line of nine whole numbers.
inline std::int16_t TrussAxisOffset(std::int32_t t) { return Truss(t).V14; }
// Start and end point of the truss axis (plan metres, level).
inline common::Vec3 TrussStart(std::int32_t t) { return {Truss(t).V23, Truss(t).V24, Truss(t).LevelValue}; }
inline common::Vec3 TrussEnd(std::int32_t t) { return {Truss(t).V26, Truss(t).V27, Truss(t).V28}; }
inline PlanSteelValues& TrussValues(std::int32_t t) { return PlanMembers.Trusses[t]; }

// A truss member: its label line, its profile line, a line of nine values
// (three whole numbers, two reals of which the second is the roll angle,
// the start and end set-backs, two whole numbers) and a line of ten (start
// x and z along and up the truss, a real, end x and z, ...).
inline const model::SteelFrameSection& TrussMember(std::int32_t t, std::int32_t m) { return Truss(t).Sections[m]; }
inline const std::string& TrussMemberProfile(std::int32_t t, std::int32_t m) { return TrussMember(t, m).TextB; }
// The member's kind is the first whole number after its profile (1: a
// chord that the plan draws). Of the three whole numbers ahead of the roll
// angle it is the one a member record puts first, right after its names.
inline std::int16_t TrussMemberKind(std::int32_t t, std::int32_t m) { return TrussMember(t, m).V1; }
inline float TrussMemberAngle(std::int32_t t, std::int32_t m) { return TrussMember(t, m).V5; }  // degrees
inline std::int16_t TrussMemberStartCut(std::int32_t t, std::int32_t m) { return TrussMember(t, m).V6; }  // mm
inline std::int16_t TrussMemberEndCut(std::int32_t t, std::int32_t m) { return TrussMember(t, m).V7; }    // mm
inline float TrussMemberStart(std::int32_t t, std::int32_t m) { return TrussMember(t, m).V10; }  // m along the axis
inline float TrussMemberEnd(std::int32_t t, std::int32_t m) { return TrussMember(t, m).V13; }

// ---- Covers ----
inline std::int32_t CoverCount() { return std::clamp<std::int32_t>(Model.SteelShellCount, 0, 501); }
inline const model::SteelShellEntry& Cover(std::int32_t c) { return Model.SteelShellTable[c]; }
// The first line of a cover holds eleven values: the purlin count, the
// purlin spacing, the purlin profile, the base profile, a real and six
// whole numbers. Its description names seven things for those six (three
// whole numbers, the stored kind, the sag-rod lines, one more whole number
// and the cladding side). The explicit "three whole numbers" right after
// the real and the cladding side last both hold when the one unnamed value
// between the sag-rod lines and the cladding side is the surplus name: the
// kind is the fourth whole number and the sag-rod lines the fifth.
inline std::int16_t CoverRowCount(std::int32_t c) { return Cover(c).ValueCount; }  // purlin rows; 0 from the spacing
inline float CoverSpacing(std::int32_t c) { return Cover(c).V2; }                    // m; 0 means 2
inline std::int16_t CoverPurlinProfile(std::int32_t c) { return Cover(c).V3; }
inline std::int16_t CoverKind(std::int32_t c) { return Cover(c).V9; }      // 0 roof, above 0 wall cladding
inline std::int16_t CoverSagLines(std::int32_t c) { return Cover(c).V10; }
// Second line: start and end margin, normal offset, start and end trim
// (m), the storey, four whole numbers and the purlin facing.
inline float CoverStartInset(std::int32_t c) { return Cover(c).V12; }
inline float CoverEndInset(std::int32_t c) { return Cover(c).V13; }
inline float CoverPlaneOffset(std::int32_t c) { return Cover(c).V14; }
inline float CoverEndOffset1(std::int32_t c) { return Cover(c).V15; }
inline float CoverEndOffset2(std::int32_t c) { return Cover(c).V16; }
inline std::int16_t CoverStorey(std::int32_t c) { return Cover(c).StoreyIndex; }
// The purlin facing turns the purlin section half a turn, which puts the
// bracing on the other side of the purlin line: it is the bracing side.
inline std::int16_t CoverBracingSide(std::int32_t c) { return Cover(c).V22; }
// Corners 1..4 (plan metres, level): 1 and 2 the first edge, 3 above 1
// along the slope, 4 above 2.
inline common::Vec3 CoverCorner(std::int32_t c, int k) {
    const model::SteelShellEntry& e = Cover(c);
    switch (k) {
        case 1: return {e.V33, e.V34, e.LevelValue};
        case 2: return {e.V36, e.V37, e.V38};
        case 3: return {e.V39, e.V40, e.V41};
        default: return {e.V42, e.V43, e.V44};
    }
}
// Purlin row positions along the slope (m). A cover has rows 1..100; the
// project text keeps the positions of the first 80 (its value line holds at
// most 80), so a later row's stored position is 0: evenly spaced.
inline constexpr std::int32_t CoverRowLimit = 100;
inline constexpr std::int32_t CoverStoredRowLimit = 80;
inline float CoverRowPosition(std::int32_t c, std::int32_t r) {
    return r >= 1 && r <= CoverStoredRowLimit ? Cover(c).Values[r] : 0.0f;
}
// Bracing bays (at most 11): the bay's profile, the purlin row its band
// ends at, and the end clearances of its two diagonals (m).
inline std::int32_t CoverBayCount(std::int32_t c) { return std::clamp<std::int32_t>(Cover(c).RowCountC, 0, 11); }
inline const model::SteelShellRowC& CoverBay(std::int32_t c, std::int32_t p) { return Cover(c).RowsC[p]; }
// Openings (plates lying in the cover plane; at most 50 of up to 10 points,
// u along the first edge and v up the slope, m).
inline std::int32_t CoverOpeningCount(std::int32_t c) { return std::clamp<std::int32_t>(Cover(c).RowCountD, 0, 50); }
inline const model::PointRow& CoverOpening(std::int32_t c, std::int32_t q) { return Cover(c).RowsD[q]; }
inline PlanSteelValues& CoverValues(std::int32_t c) { return PlanMembers.Covers[c]; }

}  // namespace virmon::steelfields
