#pragma once
// The value a report line gives its label: the text after the first ": " of
// the first line that holds the label, up to the line's end (empty when no
// line holds it).

#include <string>

namespace testing_support {

inline std::string ValueAfterLabel(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return {};
    const std::size_t colon = text.find(": ", at), end = text.find_first_of("\r\n", at);
    return colon < end ? text.substr(colon + 2, end - colon - 2) : std::string{};
}

}  // namespace testing_support
