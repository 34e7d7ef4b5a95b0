#pragma once
// The gross concrete area and the longitudinal bar area of a rectangular or
// circular vertical member (a column, or the end column of a wall panel)
// from the four bar values of its reinforcement record, for its axial yield
// and squash forces: one rule for the viewer's panel end columns and the
// printer's column areas.

#include <array>

#include "model/results/records.h"

namespace engineering {

struct ColumnBarAreas {
    double Concrete = 0;  // cm²
    double Steel = 0;     // cm²
};

// b x h (cm; a circle's diameter in b) with the record's end bars (count and
// diameter, mm, at each of the two end faces) and side bars (count on each
// side face, diameter; a code above 10000 is welded-mesh entry code − 10000,
// whose wires at its spacing over the longer side, times its count per
// place, stand for the side bars). Rectangle: Ac = b·h, As = 2·0.00785·f·
// (ne·de² + nw·dw²). Circle: Ac = b·3.14·b/4, As = ne·0.00785·f·de² (no side
// bars). f is the member's bar loss factor.
ColumnBarAreas RectOrCircleBarAreas(bool circle, double b, double h, const model::VerticalRebarRecord& bars, double f);

// A polygon section's bars counted in thirteen diameter slots, slot k (1..13)
// for the bars of 2k + 4 mm (6 to 30 mm; element 0 unused): As = Σ over the
// slots with bars of count·f·0.00785·(2k + 4)². Bars counted in no slot
// (thinner than 6 or thicker than 30 mm) add nothing.
using BarSlotCounts = std::array<double, 14>;
double SlotBarArea(const BarSlotCounts& countBySlot, double f);

}  // namespace engineering
