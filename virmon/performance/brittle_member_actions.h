#pragma once
// The two follow-up actions of the report list's button after the
// assessment reports: ties for the brittle columns and shear walls of the
// last shear ductility check, and the ZUR product for damaged members.

#include <cstdint>

namespace virmon {

// Every listed brittle column and shear wall gets the thinnest tie of the
// column bar group and the widest spacing that cover the tie area per leg
// and cm it needs (".SMX" or ".SWX", and its existing-reinforcement records
// when it is an existing member of the project's materials). Beams in the
// list are passed over.
void ProcessEncodedMemberList();

// The tie of one member: candidates are the column bar group's rows up to
// its first bar of 14 mm or more (all rows when it has none); none below the
// smallest tie, none thinner than the current tie unless the plastic-hinge
// checks are on. Falls back to the last candidate at 5 cm.
void ChooseTie(double required, double currentDiameter, std::int32_t& diameter, std::int32_t& spacing);

// Every damaged column that is not strengthened, and the first piece of
// every damaged beam or panel (a negative panel field: none), gets the ZUR
// product of the damaged members
// (one layer in the column's ".SMX" record). Does nothing unless the ZUR
// library holds a product for column confinement and the project is an
// existing-building assessment.
void MarkPerformanceMembers();

}  // namespace virmon
