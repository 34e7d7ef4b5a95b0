/*
 * Measures column sections and their drop panels by plain formulas on centimetre sizes.
 * ColumnDropPanelOf is the entry that applies the rules: it returns an empty panel when they leave
 * panels out, else it picks the circular or rectangular formula by section kind.
 */
#include "engineering/quantity/column_section_measure.h"

#include <algorithm>
#include <cmath>

namespace engineering {

ColumnSectionMeasure RectangularColumnMeasure(double b, double h) { return {b * h, 2 * (b + h)}; }

ColumnSectionMeasure CircularColumnMeasure(double diameter) {
    // A diameter of 50 gives an area of 1962.5 and a perimeter of 157.
    return {diameter * 0.785 * diameter, std::floor(diameter * 3.14)};
}

ColumnDropPanel RectangularDropPanel(double b, double h, double Dd, double td) {
    ColumnDropPanel p;
    if (Dd <= 0 || td <= 0) return p;
    // For 30 × 60 with Dd = 150 and td = 20 the projection is 60, the plan 180 × 150, the concrete
    // 0.54 m³ and the formwork 1.32 m².
    const double small = std::min(b, h), large = std::max(b, h), projection = (Dd - small) / 2;
    p.L1 = 2 * projection + large;
    p.L2 = 2 * projection + small;
    p.Concrete = td / 100 * (p.L1 / 100) * (p.L2 / 100);
    p.Formwork = td / 100 * (2 * p.L1 + 2 * p.L2) / 100;
    return p;
}

ColumnDropPanel CircularDropPanel(double Dd, double td, double pi) {
    ColumnDropPanel p;
    if (Dd <= 0 || td <= 0) return p;
    p.L1 = p.L2 = Dd;
    p.Concrete = td / 100 * (Dd / 100) * (Dd / 100);
    p.Formwork = td / 100 * pi * Dd / 100;
    return p;
}

const ColumnMeasureRules& ScreenColumnMeasureRules() {
    static const ColumnMeasureRules rules{false};
    return rules;
}

const ColumnMeasureRules& PrintedColumnMeasureRules() {
    static const ColumnMeasureRules rules{true};
    return rules;
}

ColumnDropPanel ColumnDropPanelOf(int kind, double b, double h, double Dd, double td, double pi,
                                  const ColumnMeasureRules& rules) {
    if (!rules.DropPanels) return {};
    if (kind == 2) return CircularDropPanel(Dd, td, pi);
    if (kind != 3) return RectangularDropPanel(b, h, Dd, td);
    return {};
}

}  // namespace engineering
