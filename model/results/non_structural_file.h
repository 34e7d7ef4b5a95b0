#pragma once
// The non-structural members of the project, "<base>.NonStr": at most 100
// text lines of storey, kind, Be, Re, mass (kg) and the name in double
// quotes, comma separated, numbers with a point, lines ending in CR LF.

#include <array>
#include <string>
#include <string_view>

namespace model {

struct NonStructuralRow {
    int Storey = 0;   // 1..storey count; 0 not set
    int Kind = 0;     // 1..11; 0 not set
    std::string Name;
    float Be = 0, Re = 0, Mass = 0;
};

constexpr int MaxNonStructuralRows = 100;
// Rows 1..100 (index 0 unused).
using NonStructuralRows = std::array<NonStructuralRow, MaxNonStructuralRows + 1>;

// Reads the text over rows 1, 2 ... (one line each, at most 100); rows after
// the last line keep what they held. A short or damaged line fills the
// fields it has and leaves the others 0 or empty. Returns the lines read.
int ParseNonStructuralText(std::string_view text, NonStructuralRows& rows);
// The same from the file; 0 when it is missing.
int ReadNonStructuralFile(const std::string& path, NonStructuralRows& rows);

// The text the file holds for the rows: the rows up to the last one with a
// storey and a kind, each row with a storey or a kind, one line each. Empty
// when no row has both.
std::string NonStructuralText(const NonStructuralRows& rows);
// Writes the file whole (a new file renamed over the old one), or deletes it
// when the text is empty.
void SaveNonStructuralFile(const std::string& path, const NonStructuralRows& rows);

}  // namespace model
