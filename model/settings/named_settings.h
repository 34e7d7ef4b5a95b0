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

// The whole table, in the order it is written (each row with its default).
std::span<const NamedSetting> NamedSettings();

// The section of the per-user settings store in which an engineer may give a
// row another value: the key is the row's name, the value a number.
inline constexpr const char* NamedSettingsSection = "NamedSettings";

// Takes the values the settings store gives rows (application
// "Melvora V14.0", section "NamedSettings"); every other row, and a row whose
// stored text is not a number, keeps its default. Both programs call it once
// at start-up, before anything asks for a value.
void LoadNamedSettingsFromStore();

// The value of the row named `name` (the store's, else the default); an unknown name is a programming
// fault and raises error 5 (invalid procedure call) naming it.
double NamedSettingValue(std::string_view name);

// The same for a row that holds a whole number (a switch, a diameter, a
// count), rounded as CLng rounds.
std::int32_t NamedSettingWhole(std::string_view name);

}  // namespace model
