#pragma once
// The quantity view of the main window: the quantity button frame, the title
// on the result picture and the report list showing ".KSF" line by line.

#include <cstdint>
#include <string>

namespace virmon {

// The concrete price item (1 C16/20 .. 6 C40/50) of a concrete class
// strength value fc (kg/cm²).
int ConcreteItemOfStrength(double fc);

// Command 10: the frame, the title, the project's concrete item selected,
// the take-off run and its report shown.
void ShowQuantityWindow(std::int32_t argument = 0);
// The report file in the report list, every line of it; a missing file is
// said so in the list.
void ShowQuantityFile(std::int32_t argument = 0);

}  // namespace virmon
