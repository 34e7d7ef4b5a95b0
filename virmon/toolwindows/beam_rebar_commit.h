#pragma once
// The OK of the beam window: writes the bars held by the window into the
// ".KMX" records of every element of the beam's run and of its two
// neighbours, spreads an enlarged montage along the line, and when anything
// changed reruns the deflection, section and shear checks and draws the
// beam sheet again.

#include <cstdint>
#include <functional>
#include <string>

#include "virmon/toolwindows/beam_tool_state.h"

namespace virmon {

// What the commit calls of the rest of the viewer.
struct BeamCommitHooks {
    std::function<void(std::int32_t beam, std::int32_t mode)> BeamDetail;  // deflection and crack rerun
    std::function<void(std::int32_t beam)> BeamShear;                      // capacity shear check
    std::function<void(std::int32_t column)> ColumnChecks;                 // joint and shear checks
    std::function<void(std::int32_t beam, std::int16_t mode)> BeamSheet;   // redraw of the beam sheet
    std::function<void()> CloseWindow;                                     // small screens close the window first
    std::function<void(const std::string&)> Message;
};
BeamCommitHooks DefaultBeamCommitHooks();

struct BeamCommitResult {
    bool Written = false;   // the records were written
    bool Changed = false;   // the edit changed the bars
    bool SheetDrawn = false;
    std::string Failure;    // the message of a failed read or write
};

// Commits the window's state; nothing happens while a section falls short.
BeamCommitResult CommitBeamRebarEdit(BeamToolState& s, const BeamToolOptions& o, const BeamCommitHooks& hooks);

// The percent stored as the deflection increment: the rise of the tension
// area over its loaded value plus the loaded increment, kept within one byte.
std::int32_t DeflectionIncrementPercent(double area, double loadedArea, std::int32_t loadedIncrement);

}  // namespace virmon
