// A steel-deck slab turned away from the axes (BuildingSpec::turnedDeck): the
// top storey's first slab becomes a composite slab on a trapezoidal steel
// deck (kind 10, deck plate 1, span direction 1) bounded by four new axes
// turned by TurnedDeckAngle about the middle of its bay, 3.6 by 2.6 m. The
// program folder gets the deck plate list "DeckPlate.lst" with its one deck.

#include <cmath>
#include <string>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_turned_deck.h"

namespace demo {

void AddTurnedDeck(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    const int slab = b.FloorIndex(b.spec.storeys, 0, 0);
    if (slab < 1 || slab > b.FloorCount() || m.XAxisCount + 2 > 999 || m.YAxisCount + 2 > 999) return;
    const double t = TurnedDeckAngle / 57.2957795130823, c = std::cos(t), s = std::sin(t);
    const double cx = b.spec.spanX / 2, cy = b.spec.spanY / 2;
    const double hx = TurnedDeckLengthX / 2, hy = TurnedDeckLengthY / 2;
    // Sides 1 and 2 (x = k y + q) across u = (c, s), sides 3 and 4 (y = k x + q) across v = (-s, c).
    const int x1 = ++m.XAxisCount, x2 = ++m.XAxisCount, y1 = ++m.YAxisCount, y2 = ++m.YAxisCount;
    const auto xAxis = [&](int k, double px, double py) {
        common::AxisEntry& a = common::Axes.XAxisTable[k];
        a.Coefficient1 = static_cast<float>(-s / c);
        a.Coefficient2 = static_cast<float>(px - a.Coefficient1 * py);
        a.AxisLabel = "D" + std::to_string(k);
    };
    const auto yAxis = [&](int k, double px, double py) {
        common::AxisEntry& a = common::Axes.YAxisTable[k];
        a.Coefficient1 = static_cast<float>(s / c);
        a.Coefficient2 = static_cast<float>(py - a.Coefficient1 * px);
        a.AxisLabel = "D" + std::to_string(k);
    };
    xAxis(x1, cx - hx * c, cy - hx * s);
    xAxis(x2, cx + hx * c, cy + hx * s);
    yAxis(y1, cx + hy * s, cy - hy * c);
    yAxis(y2, cx - hy * s, cy + hy * c);
    model::FloorEntry& e = m.FloorTable[slab];
    e.V9 = static_cast<std::int16_t>(1000 + x1);
    e.V10 = static_cast<std::int16_t>(1000 + x2);
    e.V11 = static_cast<std::int16_t>(2000 + y1);
    e.V12 = static_cast<std::int16_t>(2000 + y2);
    e.V25 = 10;
    e.V29 = 1;
    e.V5 = 1;
    e.V7 = e.V8 = 0;
    e.V2 = TurnedDeckThickness;
}

void WriteTurnedDeckPlates(const std::string& programFolder) {
    // Name, depth, second size, upper flats, fourth size, lower flats (mm).
    WriteBytes(programFolder + "/DeckPlate.lst", "PD50,50,300,200,300,100\r\n");
}

}  // namespace demo
