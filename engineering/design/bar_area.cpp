/*
 * Turns bar counts, spacings and packed codes into steel areas, sorting out what each number means
 * before applying the shared n·d² formula. Mesh codes are the one case that reads the library, and
 * slab beams are told apart by the model's beam count.
 */
#include "engineering/design/bar_area.h"

#include <cmath>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"

namespace engineering {

float BarAreaPerMetre(double diameter, double spacingOrCount, double width) {
    if (diameter == 0 || spacingOrCount == 0) return 0;
    if (width > 0) return static_cast<float>(100 * spacingOrCount * diameter * diameter / 127.3 / width);
    // Code 2140 at 20 cm unpacks to 2 bars of 14 mm: 2 · 196 / 127.3 · 100 / 20 = 15.4 cm²/m.
    if (diameter > 1000) {
        const double count = std::floor(diameter / 1000);
        const double d = static_cast<float>((diameter - 1000 * count) / 10);
        return static_cast<float>(count * d * d / 127.3 * 100 / spacingOrCount);
    }
    return static_cast<float>(100 * (diameter * diameter / 127.3) / spacingOrCount);
}

float BarOrMeshArea(double count, double diameterCode, bool wholeWire) {
    if (count == 0 || diameterCode == 0) return 0;
    if (diameterCode > 10000) {
        const double row = std::floor(diameterCode - 10000);
        using Library = decltype(model::BarLibraries.MeshLibrary);
        // Fractional rows are refused, and the range test comes before the cast so that the int
        // conversion stays defined.
        if (row != diameterCode - 10000 || row < 1 || row > 1000) return 0;
        const auto r = static_cast<int>(row);
        if (!Library::InRange(r)) return 0;
        const double wire = model::BarLibraries.MeshLibrary[r].MeshDiameter1;
        return BarArea(count, wholeWire ? std::nearbyint(wire) : wire);
    }
    return BarArea(count, diameterCode);
}

float BarAreaPerWidth(double countOrSpacing, double diameter, double memberIndex) {
    if (countOrSpacing > 0 && memberIndex > model::Model.BeamCount)
        return static_cast<float>(diameter * diameter / 1.273 / countOrSpacing);
    return static_cast<float>(BarArea(countOrSpacing, diameter));
}

}  // namespace engineering
