// The columns' capacity curves ".CAP" (BuildingSpec::capacityCurves): per
// column three 10-point axial force - moment curves of its square section,
// from the compression capacity (point 0) down to the tension capacity
// (point 9), the moment capacity largest in between; t and t·m.

#include <cmath>
#include <string>

#include "model/results/records.h"
#include "tools/demo/demo_files.h"

namespace demo {

void WriteColumnCapacityCurves(const DemoBuilding& b, const std::string& basePath) {
    using model::ColumnCapacityRecord;
    // The section's concrete and its bars: 1 % of the area of S420.
    const double fc = b.spec.existing ? 160 : 250, fy = 4200;
    std::string bytes;
    for (int k = 1; k <= b.ColumnCount(); ++k) {
        const double a = b.columns[static_cast<std::size_t>(k)].size;
        const double area = a * a, steel = 0.01 * area;
        const double compression = (0.85 * fc * (area - steel) + fy * steel) / 1000;
        const double tension = -fy * steel / 1000;
        const double largest = 0.12 * fc * a * a * a / 100000 + fy * steel * (a - 8) / 2 / 100000;
        ColumnCapacityRecord r;
        r.Set(ColumnCapacityRecord::CapacityHead, static_cast<float>(k));
        for (int curve = 0; curve <= 2; ++curve)
            for (int i = 0; i <= 9; ++i) {
                const double t = i / 9.0;
                r.Set(ColumnCapacityRecord::CurveAxialForce(10 * curve + i), compression - (compression - tension) * t);
                r.Set(ColumnCapacityRecord::CurveMoment(10 * curve + i), largest * std::sin(3.14159265358979 * t));
            }
        bytes.append(reinterpret_cast<const char*>(r.data()), ColumnCapacityRecord::size());
    }
    WriteBytes(basePath + ".CAP", bytes);
}

}  // namespace demo
