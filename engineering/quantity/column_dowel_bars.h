#pragma once
// A column's longitudinal bars counted by diameter, for the dowels (starter
// bars) it takes into its foundation: the viewer's take-off and the printed
// quantity chapter count them with one routine and differ only where their
// rules below say.

#include <array>
#include <cstdint>
#include <functional>

namespace engineering {

// Slot k holds the bars of diameter 2k + 4 mm; a diameter d goes to slot
// (d - 4) / 2, rounded to the nearest whole number (a half to the even one).
using ColumnBarSlots = std::array<std::int32_t, 21>;

struct ColumnDowelRules {
    // The slots kept. A diameter outside them goes to the nearer end slot
    // when ClampToSlots, else it is left out.
    int LowestSlot = 1, HighestSlot = 20;
    bool ClampToSlots = false;
    // A column of its own material gets no dowels while the project's option
    // bit of value 1 is set.
    bool OwnMaterialLeftOut = true;
    // The face length (cm) over which a rectangular column's welded-mesh
    // web (web code above 10000) counts its wires; unset, such a web gets no
    // dowels of its own.
    std::function<double(std::int32_t column)> MeshFaceLength;
};

const ColumnDowelRules& PrintedColumnDowelRules();

// The bars of column `column` (its column table index): a polygon or drop
// section (section type above 2) its ".PMX" lines, a rectangle twice its
// face bars and twice its web bars, any other section its bar count.
ColumnBarSlots CountColumnDowelBars(std::int32_t column, const ColumnDowelRules& rules);

}  // namespace engineering
