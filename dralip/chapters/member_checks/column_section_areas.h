#pragma once
// The gross concrete area and the total longitudinal steel area of a
// column, from its section and its designed bars or, for a member of an
// existing building, the bars found in it less the steel loss.

#include <cstdint>

namespace dralip::member_checks {

struct ColumnAreas {
    double Concrete = 0;  // cm²
    double Steel = 0;     // cm², less the steel loss
};

// Column row `column` of the column table (polygon columns after the
// ordinary ones). `existing` takes the existing bars and the steel loss.
ColumnAreas ColumnSectionAreas(std::int32_t column, bool existing);

}  // namespace dralip::member_checks
