// A beam turned in plan (BuildingSpec::skewedBeamSlope): the top storey's
// first X beam that is not a wall panel's leaves its first column along an axis of its own, y = s x +
// c through that column, instead of the X line it stood on, so its far end
// lies at y = s times the bay off the line: a slope of 1 turns it by 45°
// (both direction shares 0.707), 4.8 leaves it just over a fifth along X
// (cx = 1 / √(1 + 4.8²) = 0.204) and 4.9 just under (0.19996). Its records
// stay those of the straight beam; the new axis's label follows the plan's.

#include <string>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "tools/demo/demo_files.h"

namespace demo {

namespace {

// The top storey's first X beam that is no wall panel's; 0 with none.
int TurnedBeam(const DemoBuilding& b) {
    if (b.spec.skewedBeamSlope == 0 || !decltype(common::Axes.YAxisTable)::InRange(model::Model.YAxisCount + 1)) return 0;
    for (int j = 0; j <= b.spec.baysY; ++j)
        for (int i = 0; i < b.spec.baysX; ++i) {
            const int k = b.XBeam(b.spec.storeys, i, j);
            if (k >= 1 && k <= b.BeamCount() && !b.beams[static_cast<std::size_t>(k)].panel) return k;
        }
    return 0;
}

}  // namespace

void AddSkewedBeam(const DemoBuilding& b) {
    const int k = TurnedBeam(b);
    if (k == 0) return;
    model::ProjectModel& m = model::Model;
    model::BeamEntry& e = m.BeamTable[k];
    // The first column's point: the crossing of the beam's line and start axis.
    const common::AxisEntry& line = common::Axes.YAxisTable[e.LineAxis - 2000];
    const double x0 = common::Axes.XAxisTable[e.StartAxis - 1000].Coefficient2, y0 = line.Coefficient2;
    const int axis = m.YAxisCount + 1;
    common::AxisEntry& turned = common::Axes.YAxisTable[axis];
    turned.Coefficient1 = static_cast<float>(b.spec.skewedBeamSlope);
    turned.Coefficient2 = static_cast<float>(y0 - b.spec.skewedBeamSlope * x0);
    turned.AxisLabel = std::string(1, 'S');
    m.YAxisCount = static_cast<std::int16_t>(axis);
    e.LineAxis = static_cast<std::int16_t>(2000 + axis);
}

void WriteSkewedBeamFiles(const DemoBuilding& b, const std::string& basePath) {
    if (TurnedBeam(b) == 0) return;
    std::string labels = ReadBytes(basePath + ".AKS");
    labels.append("S\r\n");
    WriteBytes(basePath + ".AKS", labels);
}

}  // namespace demo
