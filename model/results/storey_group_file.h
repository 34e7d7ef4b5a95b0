#pragma once
// ".GRP": the storey groups of the storey common reinforcement. Line 1 holds
// seven whole numbers (slab, beam and column/panel flags, backup flag, copy
// rule, two spare values); then one line per storey with the storey whose
// bars it shares (its own number when it is not grouped). CR LF lines.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace model {

struct StoreyGroupState {
    // Settings 1..7 (index 0 unused).
    std::array<int, 8> Settings{};
    // Group of storeys 1..N (index 0 unused).
    std::vector<int> Groups;
};

// A group value for storey `storey` of `storeyCount` storeys: the value
// rounded to a whole number when it is a storey of the building (1 to
// `storeyCount`; one above `storey` too, a chain entered by hand), else the
// storey alone.
int CheckedStoreyGroup(int storey, int storeyCount, double value);

std::string FormatStoreyGroupFile(const StoreyGroupState& state);
// Writes the file at `path` as a new file renamed over the old. rt::VbError on failure.
void WriteStoreyGroupFile(const std::string& path, const StoreyGroupState& state);
// Reads the file into `state` (whose Groups hold one entry per storey): the
// seven settings of line 1 (fields that are missing or no number read as 0),
// then one checked group per storey while the file has lines; storeys beyond
// the file's lines keep their values. False when the file is missing.
bool ReadStoreyGroupFile(const std::string& path, StoreyGroupState& state);
void ParseStoreyGroupFile(std::string_view text, StoreyGroupState& state);

}  // namespace model
