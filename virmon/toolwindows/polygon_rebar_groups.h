#pragma once
// The bar lines of a polygon column or wall section as rebar groups: all
// groups formed anew from the section's side and end-zone records, and
// two-bar end groups added at or taken from a corner of an edge. The groups
// are the column bar lines in work (line e is the group of edge e after
// FormEndZones); the bars drawn and hit-tested are rebuilt from them.

#include <cstdint>

#include "virmon/rebar_edit/section_geometry.h"

namespace virmon {

// The last group with `code` that holds bars; 0 when there is none.
std::int32_t FindGroupByCode(std::int32_t code);

// The bar count of an edge or zone record that lies in an end zone, n
// bars placed along it already, d mm the end-zone bar: at least 3, and at
// least the bars of the record's steel, whole bars on an edge, rounded up on
// a zone line.
std::int32_t EndZoneBarCount(const SectionSideRecord& r, std::int32_t n, double d, bool zoneLine);

// Forms every group anew from the section geometry of the member in work
// (the new end zone button). False, with the groups kept, when the section
// would need more groups or bars than the editor holds; the reason is the
// editor message.
bool FormEndZones();

// Adds a two-bar end group at end 1 (the end vertex) or end 2 (the start
// vertex) of the selected edge and moves the edge group's end clear of it.
// Nothing happens on an edge shorter than 50 cm or when the selected line is
// no edge group. False when a 101st group or a 10,006th bar would be needed
// (refused with the editor message).
bool AddEndGroup(int end);

// Empties the end group at end 1 or 2 of the selected edge (or the group of
// bar `barUnderMouse` when the edge has none) and hands its corner back to
// the edge group.
void RemoveEndGroup(int end, std::int32_t barUnderMouse);

// The side record that carries group g, 0 when none does (an end group at
// an edge corner keeps its own points).
std::int32_t SideRecordOfGroup(std::int32_t g);

// Puts group g's ends into its side record, so that the bars laid out from
// the record (one step in at a shared corner) are the group's bars.
void KeepGroupInSideRecord(std::int32_t g);

// Lines group g of an edge up with the bars of the parallel edge's group
// across the section, as the design run lines its sides up: g's side is
// re-laid between the parallel bars nearest to its end bars, with their
// count, when the parallel edge is at least as long and its bars reach
// beyond both ends of g's bars; otherwise nothing changes.
void AlignGroupToParallel(std::int32_t g);

}  // namespace virmon
