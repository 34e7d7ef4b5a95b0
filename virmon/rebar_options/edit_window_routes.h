#pragma once
// Which edit screen is open on tool2 and the routines of each: the screen
// is chosen by the current member kind (1 slab, 2 beam, 7 continuous
// footing, 8 single footing, 9 tie beam, 10 raft) and, for a beam, by the
// current beam record: a wall panel's beam goes to the column editor, a
// member above the beam count to the slab-beam screen.

#include <cstdint>

namespace virmon {

enum class RebarScreenKind { None, Slab, Beam, SlabBeam, PanelBeam, ContinuousFooting, SingleFooting, TieBeam, Raft };

struct RebarScreenRoutes {
    void (*Modify)(std::int32_t member) = nullptr;  // reloads the stored bars and draws the screen
    void (*Assign)() = nullptr;                     // a group item was picked: its choice panel
    void (*Click)() = nullptr;                      // a choice item, grid cell or the slider
    std::int32_t (*Save)() = nullptr;               // the apply: 1 refused, nothing written
    void (*Sheet)(std::int32_t member) = nullptr;   // the result sheet drawn after an apply
    bool ReloadOnDiscard = false;                   // discard runs Modify again before closing
};

RebarScreenKind CurrentRebarScreen();
// After a slab apply: whether the slab's plan is drawn beside its sheet (a
// main window of 791 pixels or more, and no finite-element picture of its
// stair mesh or of finite-element results in that place).
bool SlabPlanBesideSheet(std::int32_t slab);
// The routines of a screen; all empty for None.
RebarScreenRoutes RoutesOf(RebarScreenKind kind);

}  // namespace virmon
