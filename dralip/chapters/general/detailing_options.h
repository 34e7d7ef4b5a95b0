#pragma once
// The detailing options chapter: the lines of one option group (general,
// beams, columns and shear walls, foundations, slabs) built into the report
// line buffer from entry 71 on, for the general chapters dispatcher to print
// under the group's heading and picture.

#include <string>
#include <string_view>

namespace dralip {

inline constexpr int DetailingOptionsChapter = 4;

// Builds the lines of the group of `kind` (2 beams, 3 columns and shear
// walls, 4 foundations, 5 slabs, any other value the general group) and
// returns the buffer index of its last line. The column group also prints
// its four picture labels at the current line position.
int PrintDetailingOptions(int kind);

// The value of a named detailing option: its options-file value where the
// option has a place there, else the named setting of its name (or the value
// set for the session). An unknown name raises error 5.
double DetailingValue(std::string_view name);
// Sets the option's value where it is read from: the options file's value,
// else a value for the session in place of the named setting.
void SetDetailingValue(std::string_view name, double value);
// The session's values dropped: the named settings stand again.
void ResetDetailingValues();

// The minimum tension reinforcement ratio 0.8 fctd / fyd of concrete
// strength fck and steel strength fyk (kg/cm2).
double MinimumTensionRatio(double fck, double fyk, double concreteFactor, double steelFactor);

}  // namespace dralip
