#pragma once
// Record access of the beam edit screens: the ".BEA" and ".KMX" records of
// a beam by record number, bar pairs of a ".KMX" record, the plain-beam
// test and the pieces of a beam.

#include <cstdint>
#include <string>

#include "model/results/records.h"
#include "virmon/rebar_edit/beam_screen.h"

namespace virmon {

// False (and an empty record) when the file is not open or the number lies
// outside it.
bool ReadRebarRecord(std::int32_t beam, model::BeamRebarRecord& r);
bool ReadBeamRecord(std::int32_t beam, model::BeamRecord& r);
bool WriteRebarRecord(std::int32_t beam, const model::BeamRebarRecord& r);

BarGroup Pair(const model::BeamRebarRecord& r, model::I16 count, model::I16 diameter);
// Stores a group, each value rounded half to even.
void SetPair(model::BeamRebarRecord& r, model::I16 count, model::I16 diameter, const BarGroup& g);

// Plain whole-number text of a count, spacing or diameter.
std::string WholeText(double v);

// The beam column of the bar table: its diameter count and the diameter of a row.
std::int32_t BeamBarCount();
float BeamBar(std::int32_t row);

// Starts the edit of a beam or slab beam: BeamEdit emptied for `beam`, the
// choice mode and the group box height set, tool2 shown over the sheet.
// False for a number outside the beam table.
bool StartBeamEdit(std::int32_t beam, std::int32_t choiceMode, float groupBoxExtra);

// A beam of the beam table (1..BeamCount) that is no wall panel.
bool IsPlainBeam(std::int32_t beam);

// The first and the last piece of the beam line through `beam` (pieces of
// the same beam number) and its clear span (m).
void BeamLinePieces(std::int32_t beam, std::int32_t& first, std::int32_t& last, float& clearSpan);
// 1.0 when the first piece has a haunch at its start (left) or the last
// piece one at its end (right), else 0.
void BeamLineHaunches(std::int32_t first, std::int32_t last, float& left, float& right);

}  // namespace virmon
