#pragma once
// The deflection and crack control of a beam line: in mode 0 drawn as a
// sheet on the current result picture; in every mode the outcome of the
// deflection check is written into every span of the line (".BEA"
// long-time deflection, ".KMX" check bit 2 and the rebar increase).

#include <cstdint>

#include "virmon/beam/beam_deflection_model.h"
#include "virmon/design/beam_line.h"

namespace virmon {

// Mode 0 show, 1 check, 2 re-check with RebarIncreasePercent.
void DrawBeamDetail(std::int32_t beam, std::int32_t mode);

// Mode 1 for one beam: the pop-up menu's deflection check of all beams.
void BeamDeflectionCrackCheck(std::int32_t beam);

struct DeflectionCheckState {
    // Mode 1: lines failing whose given beam is concrete; mode 2: concrete
    // spans passing. The design run clears it before its loops.
    std::int32_t Count = 0;
    std::int32_t RebarIncreasePercent = 0;  // percent; 0 none
    float Results[4] = {0, 0, 0, 0};        // elastic, instantaneous, long-time (m), elements 1..3
    bool FlagsChanged = false;              // a span's check bit changed in the last call
    // Set when any call changed a span's check bit: the plan's member marks
    // are out of date. Whoever redraws them clears it.
    bool MemberMarksChanged = false;
    DeflectionOptions Options;
};

extern DeflectionCheckState DeflectionCheck;

// Fills the model of the line through `beam` from the open result files;
// false when the beam is a wall panel, its line is shorter than 0.2 m
// between its support faces, or the files are not open.
bool LoadBeamLineModel(BeamLineModel& m, std::int32_t beam, std::int32_t mode);

// The same for the inputs alone (what LoadBeamLineModel loads into a fresh
// model), so that a run over many lines holds no whole models. `walked`,
// when given and walked, is the line walk of `beam` the design run kept; it
// is taken instead of walking the line again. With `later` (the loading of
// the design run's check, which draws no sheet) the section's slab flanges
// and the spans' axis crossings are left to WorkOutDueInputs (they read
// only the project's tables, so any thread may work them out before the
// check).
bool LoadBeamLineInputs(BeamLineInputs& m, std::int32_t beam, std::int32_t mode,
                        const BeamLineWalk* walked = nullptr, bool later = false);

// The crossings and flanges the loading left due, worked out; nothing when
// none are due.
void WorkOutDueInputs(BeamLineInputs& m);

// The outcome of the line's check (its loads, statics and deflection
// computed) written into every span of the line as DrawBeamDetail writes it,
// the counts and results of DeflectionCheck with it.
void StoreLineDeflectionCheck(const BeamLineModel& m, std::int32_t beam, std::int32_t mode);

// The ".LOA" loads and the wall openings are indexed by member once for
// every opening of the result files; this drops the index at once (for a
// caller that changed the tables in place).
void ForgetBeamLoadIndex();

}  // namespace virmon
