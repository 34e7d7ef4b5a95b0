#pragma once
// Values the computations read that no file of the project, the options or
// the program folder holds: each is one row of one table (its name, its
// value, and what reads it), shared by both programs. The loaders of the
// project values take them from here, so that a value given a file place
// later is one row to move and one line of a loader to change.

#include <cstdint>
#include <span>
#include <string_view>

namespace model {

struct NamedSetting {
    const char* Name;
    double Value;
    const char* ReadBy;  // the computations that read it
};

// The whole table, in the order it is written.
std::span<const NamedSetting> NamedSettings();

// The value of the row named `name`; an unknown name is a programming
// fault and raises error 5 (invalid procedure call) naming it.
double NamedSettingValue(std::string_view name);

// The same for a row that holds a whole number (a switch, a diameter, a
// count), rounded as CLng rounds.
std::int32_t NamedSettingWhole(std::string_view name);

}  // namespace model
