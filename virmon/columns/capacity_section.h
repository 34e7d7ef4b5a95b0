#pragma once
// The section of a column for the capacity routines here (the biaxial check,
// the interaction surface): its outline in the work polygon and its bars in
// the section bar table (engineering::MemberSection), taken from the column
// bars in work that the column results lay out or read.

#include <cstdint>

#include "model/results/records.h"

namespace virmon {

// Copies the column bars in work (ColumnBars: positions and diameters) into
// the section bar table.
void SectionBarsFromColumnBars();

// Turns the section in work (the work polygon and the section bars; the
// bars' positions as laid out stay) about the origin by `angle` radians, so
// that a section stored in the column's own frame stands in plan axes with
// its bars in their places; 0 changes nothing.
void TurnColumnSection(double angle);

// The bar number above which the section bars in work are welded-mesh
// wires: past the main bars for a welded-mesh web (`webBarCode` above
// 10000), past the last bar otherwise.
std::int32_t ColumnMeshBoundary(std::int32_t webBarCode);

// Lays out rectangular or wall-like column `column` from its records
// `member` (".COL") and `rebar` (".SMX") as the column sheets do (mode 1
// turns a wall along its second dimension onto the first) and leaves the
// section for the capacity routines; returns its mesh boundary.
std::int32_t ColumnSectionCapacity(std::int32_t column, std::int32_t mode, const model::VerticalMemberRecord& member,
                                   const model::VerticalRebarRecord& rebar);

}  // namespace virmon
