#pragma once
// Where the wall analysis writes its optional matrix report ("Son.htm") and
// its text models (".s2k"): the folder a caller names, else the folder
// "SapS2k" beside the project's files; created when missing.

#include <string>

namespace virmon {

std::string WallOutputFolderFor(const std::string& folder);

// A real number as the text models write it: the shortest form of up to 15
// significant digits, exponent form for very small or large values ("1E-05"),
// a point as the decimal separator.
std::string WallNumberText(double v);

}  // namespace virmon
