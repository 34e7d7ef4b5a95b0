/*
 * Converts storey groups and settings to and from text, with the file functions as thin wrappers
 * round the formatter and the parser. The parser takes the number of storeys from the size of
 * Groups, so the caller must size that vector before reading.
 */
#include "model/results/storey_group_file.h"

#include <cmath>

#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "model/results/whole_text_file.h"

namespace model {

namespace {

// A whole number of a field; 0 when it is no number or out of range.
int WholeValue(std::string_view field) {
    // The range test precedes the cast because converting a double outside the range of int is
    // undefined; a NaN fails the test too and gives 0.
    const double v = rt::RoundEven(rt::Val(field));
    return std::fabs(v) <= 2147483647.0 ? static_cast<int>(v) : 0;
}

}  // namespace

int CheckedStoreyGroup(int storey, int storeyCount, double value) {
    const double v = rt::RoundEven(value);
    // With 5 storeys, storey 3 keeps a value of 4 but falls back to 3 for a value of 7 or 0.
    return v >= 1 && v <= storeyCount ? static_cast<int>(v) : storey;
}

std::string FormatStoreyGroupFile(const StoreyGroupState& state) {
    std::string out;
    for (int k = 1; k <= 7; ++k) out += (k > 1 ? "," : "") + std::to_string(state.Settings[static_cast<std::size_t>(k)]);
    out += "\r\n";
    for (std::size_t s = 1; s < state.Groups.size(); ++s) out += std::to_string(state.Groups[s]) + "\r\n";
    return out;
}

void WriteStoreyGroupFile(const std::string& path, const StoreyGroupState& state) {
    WriteWholeTextFile(path, FormatStoreyGroupFile(state));
}

void ParseStoreyGroupFile(std::string_view text, StoreyGroupState& state) {
    const std::vector<std::string_view> lines = TextLines(text);
    state.Settings.fill(0);
    if (!lines.empty()) {
        std::string_view first = lines[0];
        for (int k = 1; k <= 7 && !first.empty(); ++k) {
            const std::size_t comma = first.find(',');
            state.Settings[static_cast<std::size_t>(k)] = WholeValue(first.substr(0, comma));
            // The missing comma needs its own case: npos + 1 wraps to 0, and the same field would
            // be read again for the remaining settings.
            first = comma == std::string_view::npos ? std::string_view{} : first.substr(comma + 1);
        }
    }
    const int storeys = static_cast<int>(state.Groups.size()) - 1;
    for (std::size_t s = 1; s < state.Groups.size() && s < lines.size(); ++s)
        state.Groups[s] = CheckedStoreyGroup(static_cast<int>(s), storeys, rt::Val(lines[s]));
}

bool ReadStoreyGroupFile(const std::string& path, StoreyGroupState& state) {
    std::string text;
    if (!ReadWholeTextFile(path, text)) return false;
    ParseStoreyGroupFile(text, state);
    return true;
}

}  // namespace model
