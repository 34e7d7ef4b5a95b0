#pragma once
// The plan area and the perimeter of a column section for the quantity
// take-off, as both programs' take-offs count them: a rectangle b × h, a
// circle of diameter b with area b × 0.785 × b and the perimeter's whole
// centimetres of 3.14 × b; and the drop panel of a flat-slab column.

namespace engineering {

struct ColumnSectionMeasure {
    double Area = 0;       // cm²
    double Perimeter = 0;  // cm
};

ColumnSectionMeasure RectangularColumnMeasure(double b, double h);
ColumnSectionMeasure CircularColumnMeasure(double diameter);

// The drop panel of a flat-slab column, size Dd and thickness td (cm), under
// a rectangular column b × h (cm) or a circular one (b its diameter): it
// projects (Dd − the smaller side) / 2 beyond each face, so its plan is L1 =
// Dd − min + max by L2 = Dd; a circular column's panel is Dd square, its
// sides π × Dd round. Concrete (m³) and the formwork of its edges (m²); none
// without a size or a thickness.
struct ColumnDropPanel {
    double L1 = 0, L2 = 0;     // cm
    double Concrete = 0;       // m³
    double Formwork = 0;       // m²
};
ColumnDropPanel RectangularDropPanel(double b, double h, double Dd, double td);
ColumnDropPanel CircularDropPanel(double Dd, double td, double pi);

// Whether a column's row takes in its drop panel: the printed take-off
// does, the viewer measures the column by its section over its height only.
struct ColumnMeasureRules {
    bool DropPanels = false;
};
const ColumnMeasureRules& ScreenColumnMeasureRules();
const ColumnMeasureRules& PrintedColumnMeasureRules();
// The drop panel of a column of section kind `kind` (2 circle, 3 polygon,
// which has none; else a rectangle) under `rules`.
ColumnDropPanel ColumnDropPanelOf(int kind, double b, double h, double Dd, double td, double pi,
                                  const ColumnMeasureRules& rules);

}  // namespace engineering
