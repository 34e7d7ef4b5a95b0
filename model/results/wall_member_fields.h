#pragma once
// The fields of a ".Wmem" record (WallMemberRecord, records.h) that the
// brick wall analysis and its window read, in record order after its first
// four (packed: the layouts that quote them a byte or three later count
// padding).

#include <cstddef>

#include "model/results/records.h"

namespace model {

struct WallMemberFields {
    static constexpr I16 FirstColumn{5};
    static constexpr I16 SecondColumn{7};
    static constexpr I16 TopBeam{9};           // its depth is added to the column height
    static constexpr R32 StrutStiffness0{29};  // EA/L of direction 0 and 1, t/m
    static constexpr R32 StrutStiffness1{33};
    static constexpr R32 StartX{37};           // plan, m
    static constexpr R32 StartY{41};
    static constexpr R32 EndX{45};
    static constexpr R32 EndY{49};
    static constexpr R32 Height{53};           // m
    static constexpr R32 Thickness{57};        // m
    static constexpr R32 FemaStiffness{61};    // t/m
    // Pair 1 or 2, direction 0 or 1; t.
    static constexpr R32 AxialForce(int pair, int direction) {
        return R32{65 + 8 * static_cast<std::size_t>(pair - 1) + 4 * static_cast<std::size_t>(direction)};
    }
    static constexpr R32 StartDeduction{81};   // m, off the axis length
    static constexpr R32 EndDeduction{85};
    static constexpr R32 Acw{89};              // m2
    static constexpr R32 HorizontalArea{93};   // Ah, m2
    static constexpr R32 StrutArea0{97};       // m2, direction 0 and 1
    static constexpr R32 StrutArea1{101};
};

}  // namespace model
