#pragma once
// Member values the plan shows that neither the project text nor the
// start-up passes give the viewer: the marks that the edge shear-wall
// window, the capacity and performance reports and the reinforcement copy
// set on a member, and the plan's own per-member
// flags (the beam framing flag of a column, the plan box of a steel truss
// or cover). They stay 0 until the
// subsystem that owns each one sets it; the plan reads them through
// plan_fields.h. The members the member check found failing are marked
// from its statuses (BuildingChecks, virmon/building/building_services.h). Tests reset with `PlanMembers = PlanMemberValueState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace virmon {

struct PlanBeamValues {
    std::uint8_t EdgeWallMark = 0;  // edge shear-wall window
    std::uint8_t ResultFlag = 0;    // above 0: the ".BEA" record names panel and label push
    std::int32_t LabelOffset = 0;   // label offset code, cm
    std::int16_t DamageLevel = 0;   // 1..3
    std::int16_t PanelWarning = 0;  // 1: the panel design sheet found design warnings in ".SWX"
};

struct PlanColumnValues {
    std::int16_t WallKind = 0;      // above 0: a shear wall of the column table (MarkColumnWalls)
    std::uint8_t CircleMark = 0;    // 1 or 2 on stacked circular columns
    std::uint8_t BeamFraming = 0;   // set by the beam pass of the plan drawing
    std::uint8_t EdgeMark = 0;      // edge shear-wall check
    std::uint8_t Wrapped = 0;       // ZUR-wrapped column (MarkWrappedColumns)
    std::int16_t DamageLevel = 0;
    std::uint8_t LabelRow = 0;
    std::int16_t WallMark = 0;      // above 0: offered by edge shear-wall editing (MarkColumnWalls)
    std::int16_t SupportWallMark = 0;
};

// The slab's edge codes, direction beam, its cached position and its arc
// code are the project's (plan_fields.h: SlabEdgeCode, SlabDirectionBeam,
// SlabCachedBeam; the arc code is the slab's special code SlabSpecialCode,
// value 15 of "/Floors Data/": a built stair's turning code 5..8).
struct PlanSlabValues {};

// A steel truss or cover as the plan shows it: its highlight flag, and the
// plan box (metres, widened by 0.5 m) that the plan's steel passes leave for
// each truss and cover they draw. Neither is a project value: the steel
// tables of the model stay as they were read. The flag is shared with the
// 3D view's steel lists; the 3D pick raises it only while it rebuilds the
// picked member's list in the highlight look and puts the earlier value
// back at once, so no plan drawing sees it raised by a pick.
struct PlanSteelValues {
    std::int16_t Highlight = 0;  // 1 or more: drawn in the highlight colour
    std::uint8_t ExtentSet = 0;  // 1 once a drawing has stored the box below
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};

struct PlanMemberValueState {
    rt::Table<PlanBeamValues, 0, 30001> Beams;
    rt::Table<PlanColumnValues, 0, 15001> Columns;
    rt::Table<PlanSlabValues, 0, 15001> Slabs;
    rt::Table<PlanSteelValues, 0, 501> Trusses;
    rt::Table<PlanSteelValues, 0, 501> Covers;
};

extern PlanMemberValueState PlanMembers;

}  // namespace virmon
