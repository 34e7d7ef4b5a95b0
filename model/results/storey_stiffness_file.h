#pragma once
// The storey stiffness file ".SSM" of the analysis: two lines not used, then
// row k (k = 1..3N) of the storey stiffness matrix per line, its first field
// not used and columns 1.. from the second field on. Fields are split at
// commas, or at runs of blanks in a line without commas; double quotes are
// dropped. Degrees of freedom: 1..N the X translations of the storey rows,
// N+1..2N the Y translations, 2N+1..3N the rotations.
//
// Only the diagonal is kept, and lines of any length are split, so a
// building of any number of storey rows is read whole.

#include <string>
#include <vector>

namespace model {

struct StoreyStiffness {
    bool Present = false;
    // Per storey row 1..N (index 0 unused): K(r, r), K(N + r, N + r) and
    // K(2N + r, 2N + r); 0 where the file has no such value.
    std::vector<float> Kx, Ky, Kr;
};

// Reads the diagonal for `rows` storey rows (at most 1111). A field that is
// not a number reads as 0.
StoreyStiffness ReadStoreyStiffnessFile(const std::string& path, long rows);

}  // namespace model
