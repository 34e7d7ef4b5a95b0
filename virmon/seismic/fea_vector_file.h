#pragma once
// The first vector of the finite-element vector file ("<base>.FeaVec", one
// single per 4-byte record, the vectors of a degree of freedom side by side)
// into the joint result table of the finite-element model. Only while the
// viewer shows finite-element results and runs from its development folder;
// otherwise nothing changes. GUI-free.
// Tests reset the state with `FeaVectors = FeaVectorState{}`.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace virmon {

struct FeaVectorState {
    std::int32_t JointCount = 0;      // joints of the finite-element model
    std::int32_t VectorStride = 0;    // vectors in the file, 0 none
    std::int32_t SelectedVector = 0;  // the vector shown, 0 none
    // Per joint 1..JointCount (entry 0 unused): 18 rows of 21 values, the
    // slot running fastest: row r, slot s at (r - 1) * 21 + s - 1.
    std::vector<std::array<float, 18 * 21>> Joints;
};

extern FeaVectorState FeaVectors;

// Row r (1..18), slot s (1..21) of joint j's record.
float& FeaJointValue(std::int32_t joint, int row, int slot);

// True when the program folder is the development folder ("\VBZOV" in its
// path, in any case).
bool InDevelopmentFolder(std::string_view programFolder);

// Rows 1 to 6, slot 21, of every joint from vector 1 of the file; the
// selected vector becomes 1. A missing file or a stride of 0 leaves the
// table as it was; values past the end of the file read as 0.
void ReadFeaVectorFile();

}  // namespace virmon
