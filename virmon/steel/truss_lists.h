#pragma once
// The steel trusses of the 3D view: every member and every gusset plate of
// a truss is a display list of its own, recorded in the view's list table
// with its kind, its truss and its number, so that a pick names it and a
// highlight compiles that one list again.

#include <cstdint>
#include <vector>

#include "common/helpers/vec_types.h"

namespace virmon {

// The frame of truss `system`: span = unit(end - start), up = (0, 0, 1),
// side = unit(span x up), the normal of the truss plane; origin = the start
// point moved along the span by the start set-back and raised by the
// height offset. Worked out from the truss's own values each time, so a
// rebuild of one part draws it where the scene build did.
struct TrussFrame {
    common::Vec3 Span, Side, Up, Origin;
};
TrussFrame TrussFrameOf(std::int32_t system);

// The list ids the truss members and plates took in the last full build
// (view only; 0 none). Tests reset it with `TrussListIds = TrussListIdState{}`.
struct TrussListIdState {
    std::vector<std::int32_t> Member, Plate;  // by 101 x system + number
};
extern TrussListIdState TrussListIds;
std::int32_t KeptTrussListId(const std::vector<std::int32_t>& table, std::int32_t system, std::int32_t k);
void KeepTrussListId(std::vector<std::int32_t>& table, std::int32_t system, std::int32_t k, std::int32_t id);

// The scene's truss entry: for every truss that passes the storey filter,
// the lists of its members, then of its plates, each under the next value
// of `counter`.
void BuildTrussSystemLists(std::int32_t& counter);

// Member 0: the lists of all members of truss `system`, each under the next
// value of `listId`. Member m above 0: that member's list compiled again
// under the id it took (the id passed in when it has none yet; `listId` is
// set to the id used), highlighted while the view's highlight request is
// set. A member whose profile is not in the profile list, or whose two
// points coincide, gets an empty list.
void BuildTrussMemberLists(std::int32_t& listId, std::int32_t system, std::int32_t member);

}  // namespace virmon
