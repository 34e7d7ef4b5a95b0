#pragma once
// The two small text files of the rebar selection: a mesh company's list
// "<company>.HAS" in the program folder (one mesh name, or the first
// letters of names, per line) and the numbers of the project's bar table
// file "<base>.BAR" as its family lines give them (numbers separated by
// blanks, commas or line ends).

#include <string>
#include <vector>

namespace model {

inline constexpr int MaxMeshCompanyLines = 1000;

// The lines of a company file as a text input reads each one: up to its
// first comma, blanks around it dropped; at most 1000 lines. False when the
// file cannot be read.
bool ReadMeshCompanyFile(const std::string& path, std::vector<std::string>& names);

// The first `count` numbers of the bar table file, fewer when it ends
// early (a text that is no number reads as 0). False when the file cannot
// be read.
bool ReadRebarTableNumbers(const std::string& path, std::size_t count, std::vector<double>& numbers);

}  // namespace model
