#pragma once
// The plan area and the perimeter of a column section for the quantity
// take-off, as both programs' take-offs count them: a rectangle b × h, a
// circle of diameter b with area b × 0.785 × b and the perimeter's whole
// centimetres of 3.14 × b.

namespace engineering {

struct ColumnSectionMeasure {
    double Area = 0;       // cm²
    double Perimeter = 0;  // cm
};

ColumnSectionMeasure RectangularColumnMeasure(double b, double h);
ColumnSectionMeasure CircularColumnMeasure(double diameter);

}  // namespace engineering
