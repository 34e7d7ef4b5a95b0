/*
 * Sorts a section's bar lines into groups by standard diameter, diverting the lines a mesh web
 * covers into one wire total that follows the bar groups.
 */
#include "engineering/quantity/column_polygon_bars.h"

#include <cmath>

namespace engineering {

bool MeshWebCoversLine(bool wallLike, double webCode, std::int32_t code, double length) {
    return wallLike && webCode > 10000 && code <= 100 && length >= 100;
}

std::vector<PolygonBarGroup> PolygonColumnBarGroups(const std::vector<PolygonBarLine>& lines, bool wallLike,
                                                    double webCode, const WallMesh& mesh,
                                                    const StandardDiameters& diameters, const ColumnBarRules& rules) {
    // Without a usable mesh the long lines are counted as plain bars, and the spacing test keeps
    // the division below from meeting zero.
    const bool meshWeb = rules.PolygonMeshWebTakesLongLines && mesh.Valid && mesh.Spacing > 0;
    std::vector<double> counts(15, 0.0);
    double wires = 0;
    for (const PolygonBarLine& l : lines) {
        const double d = l.Diameter == 0 ? 12 : l.Diameter;
        if (d <= 0 || l.Bars < 1) continue;
        if (meshWeb && MeshWebCoversLine(wallLike, webCode, l.Code, l.Length)) {
            // A 250 cm line at 150 mm spacing has 16 whole places.
            wires += std::floor(l.Length / (mesh.Spacing / 10)) * mesh.BarCount;
            continue;
        }
        std::size_t entry = 14;
        for (std::size_t k = 1; k <= 13 && k < diameters.size(); ++k) {
            // Compared as floats so that a tiny difference in the doubles does not push a bar to
            // the next size.
            if (static_cast<float>(diameters[k]) >= static_cast<float>(d)) {
                entry = k;
                break;
            }
        }
        counts[entry] += l.Bars;
    }
    std::vector<PolygonBarGroup> out;
    for (std::size_t k = 1; k <= 14 && k < diameters.size(); ++k)
        if (counts[k] > 0) out.push_back({counts[k], diameters[k], 0});
    if (wires > 0) out.push_back({wires, mesh.Diameter, webCode});
    return out;
}

}  // namespace engineering
