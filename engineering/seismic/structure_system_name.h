#pragma once
// The name of the building's structure system class in the report language
// (four blanks before it), with its code under the 2018 code and the other
// direction's system when the two directions have different behaviour
// factors. The screen report and the printed report show the same text.

#include <cstdint>
#include <string>

namespace engineering {

struct StructureSystemInputs {
    float Rx = 0, Ry = 0;             // behaviour factors of the two directions
    float D = 0;                      // overstrength factor
    std::int32_t SystemClass = 0;     // structure system class 1..14, 20
    std::int32_t ConfinedMasonry = 0; // nonzero: the masonry is reinforced
    std::int32_t SeismicCode = 0;     // 6: the code and the other direction are added
    std::int32_t WallDirectionFlags = 0;  // bit 0 walls along X, bit 1 along Y
    std::int32_t StoreyCount = 0;
    float TopLevel = 0;               // level of the top storey, m
};

std::string StructureSystemName(const StructureSystemInputs& in);

}  // namespace engineering
