#include "engineering/quantity/column_section_measure.h"

#include <cmath>

namespace engineering {

ColumnSectionMeasure RectangularColumnMeasure(double b, double h) { return {b * h, 2 * (b + h)}; }

ColumnSectionMeasure CircularColumnMeasure(double diameter) {
    return {diameter * 0.785 * diameter, std::floor(diameter * 3.14)};
}

}  // namespace engineering
