#pragma once
// Pieces shared by the combined panel, shell and foundation chapters: the
// number texts of their lines, the combination labels, the dimension lines
// of their pictures and the printing of a member block (title, lines, empty
// line) beside which a picture is drawn.

#include <cstdint>
#include <string>
#include <vector>

namespace dralip::combined {

// The diameter sign of the report font.
inline std::string Phi() { return std::string(1, static_cast<char>(248)); }
// A whole number without blanks.
std::string Whole(double value);
// The shortest text of a single-precision value, without a leading blank
// and without a zero before the decimal point (0.25 gives ".25").
std::string Shortest(double value);
// The label of combination k (1..7) padded with blanks to `width`.
std::string CombinationLabel(int k, int width);
// The label of seismic case 9 + i (i = 0..3) in the report language: the
// signed directions (-X, +X, -Y, +Y) or the eccentricities (X+%5, X-%5,
// Y+%5, Y-%5), padded with blanks to `width` (a longer label stays whole).
std::string SeismicCaseLabel(int i, bool signedCases, int width);

// The storey of a beam's member number, and the level (m) of the top of a
// beam entry: its storey's level and the mean offset of its two ends.
std::int32_t BeamStorey(std::int32_t number);
double BeamTopLevel(std::int32_t beam);

// The origin of the member picture last drawn (page mm).
struct PictureOriginState {
    double X = 0, Y = 0;
};
extern PictureOriginState PictureOrigin;

// The line of the title of the last block printed.
extern double BlockTitleY;

// LineY += 3 and the title (size 10, bold); then `gap` mm; then every line
// from 1 on (LineY += 3, size 8, bold by its flag), each through the printer
// font conversion; then an empty line at the same position.
void PrintTitleAndBlock(const std::string& title, const std::vector<std::string>& lines, const std::vector<int>& bold, double gap);

}  // namespace dralip::combined
