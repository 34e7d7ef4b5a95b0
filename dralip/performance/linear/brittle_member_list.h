#pragma once
// The boxed list of the brittle members that need retrofitting: columns,
// wall panels and beams whose performance code is 10 or more (ten times the
// brittle flag plus the damage zone), each kind on lines of at most 100
// characters of member labels.

#include <string>
#include <vector>

namespace dralip::linear {

// The list lines of one kind: "¡", the 6-character label (blanks on a
// continuation line), "¡", the labels joined by ",", padded to 109, "¡".
std::vector<std::string> BrittleListLines(const std::string& label, const std::vector<std::string>& items);

void PrintBrittleMemberList();

}  // namespace dralip::linear
