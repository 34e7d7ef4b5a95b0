#pragma once
// The limit check of a beam's bars at its five places: whether the bars laid
// at each place (with the neighbour's bars that run over the same support)
// cover the required area and stay below the largest steel ratio.

#include <cstdint>
#include <span>

#include "model/results/records.h"

namespace virmon {

// Bits of the places in both masks.
enum BeamLimitPlace : std::int32_t {
    LimitSpanBottom = 1,
    LimitLeftTop = 2,
    LimitRightTop = 4,
    LimitLeftBottom = 8,
    LimitRightBottom = 16,
};

// Beam `beam` (beam-table index, its ".BEA" and ".KMX" records): `problems`
// takes a place's bit when its bars fall short of 0.995 times the required
// area or exceed 2 % of b·(depth − cover); `overMax` only for the latter.
// `loaded` receives the beam's rebar record as read, with the redesign's
// flag (bit value 8 of the marks) cleared when both masks are 0; writing it
// back is the caller's choice. Nothing is written to any file. A beam
// outside the table, or closed files, give both masks 0.
void CheckBeamRebarLimits(std::int32_t beam, std::int32_t& problems, std::int32_t& overMax,
                          model::BeamRebarRecord& loaded);
void CheckBeamRebarLimits(std::int32_t beam, std::int32_t& problems, std::int32_t& overMax);

// The ".BEA" and ".KMX" records of every beam-table entry (index = entry),
// as a pass that has read them all holds them.
// `beams[0]` and `rebars[0]` are those of entry `firstEntry`.
struct HeldBeamRecords {
    std::span<const model::BeamRecord> beams;
    std::span<const model::BeamRebarRecord> rebars;
    std::int32_t firstEntry = 0;
};
// The same check with the records taken from `held` in place of the files
// (entries outside it give both masks 0).
void CheckBeamRebarLimits(std::int32_t beam, std::int32_t& problems, std::int32_t& overMax,
                          model::BeamRebarRecord& loaded, const HeldBeamRecords& held);
// The same check touching no shared state, for beams checked side by side:
// where the check above leaves the beam's ".BEA" record in the beam work
// buffer (WorkBuffers.Beam[0]), this one leaves the buffer as it is and
// sets `bufferTaken`.
void CheckBeamRebarLimitsApart(std::int32_t beam, std::int32_t& problems, std::int32_t& overMax,
                               model::BeamRebarRecord& loaded, const HeldBeamRecords& held, bool& bufferTaken);

}  // namespace virmon
