// The window piers of BuildingSpec::windowPiers (with the infill walls of
// infillWalls): the options count the windows of infill walls; the brick of
// infill material 0 has a shear strength of 2 kg/cm2 in the masonry table;
// on the second storey, the infill on the right Y beam has a window 40 cm
// from the face of the column at its start (a pier weaker than that column,
// far from the column at its end), and the wall of the back X beam in its
// first bay stands in the wall table instead of on the beam (its weight
// stays in the beam's line load), with a window 40 cm from the column at its
// start. A garden wall of the same kind stands on the ground (wall table,
// storey 0) along the front X line's first bay, its window 40 cm from the
// first-storey column at the bay's start: the only one of these columns that
// stands on the foundation.

#include <type_traits>

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/demo_seismic_variants.h"

namespace demo {

namespace {

int FreeRow(auto& table, auto used) {
    int free = 1;
    while (free <= static_cast<int>(std::remove_reference_t<decltype(table)>::Upper) && used(table[free])) ++free;
    return free;
}

}  // namespace

void AddWindowPiers(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    if (b.spec.storeys < 3) return;
    // Ew, fcw and the shear strength (kg/cm2) of the brick.
    if (m.MasonryTable[1][3] == 0) {
        m.MasonryTable[1][1] = 25000;
        m.MasonryTable[1][2] = 25;
        m.MasonryTable[1][3] = 2.0f;
    }
    auto opening = [&](int owner, int kind, int position) {
        const int free = FreeRow(m.OpeningTable, [](const model::OpeningEntry& o) { return o.V1 != 0; });
        // 100 cm wide, 90 cm above the wall's foot, 120 cm high.
        if (free <= decltype(m.OpeningTable)::Upper)
            m.OpeningTable[free] = {static_cast<int16_t>(owner), static_cast<uint8_t>(kind), static_cast<int16_t>(position),
                                    100, 90, 120, 1};
    };
    // The infill on the right Y beam, by the column at its start.
    const int onBeam = b.YBeam(2, b.spec.baysX, 0);
    if (onBeam >= 1 && m.BeamTable[onBeam].V18 / 10000 == 1) opening(onBeam, 1, 55);
    // The back X beam in the first bay: its wall in the wall table.
    const int under = b.XBeam(2, 0, b.spec.baysY);
    const int wall = FreeRow(m.WallTable, [](const model::WallEntry& w) { return w.V6 != 0; });
    if (under < 1 || wall > decltype(m.WallTable)::Upper || m.BeamTable[under].V18 / 10000 != 1) return;
    model::BeamEntry& e = m.BeamTable[under];
    model::WallEntry& w = m.WallTable[wall];
    w = model::WallEntry{};
    w.V1 = 2;  // it stands on storey 2
    w.V4 = static_cast<uint8_t>(e.V17 % 1000);
    w.V5 = e.V18;
    w.V6 = e.LineAxis;
    w.V7 = e.StartAxis;
    w.V8 = e.EndAxis;
    const model::WallEntry upper = w;
    e.V17 = 0;
    e.V18 = 0;
    opening(wall, 0, 55);
    // The ground wall along the front X line's first bay.
    const int front = b.XBeam(1, 0, 0);
    const int ground = FreeRow(m.WallTable, [](const model::WallEntry& w) { return w.V6 != 0; });
    if (front < 1 || ground > decltype(m.WallTable)::Upper) return;
    model::WallEntry& g = m.WallTable[ground];
    g = upper;
    g.V1 = 0;  // on the ground
    g.V6 = m.BeamTable[front].LineAxis;
    g.V7 = m.BeamTable[front].StartAxis;
    g.V8 = m.BeamTable[front].EndAxis;
    opening(ground, 0, 55);
}

void WriteWindowPierOptions(const std::string& optionsPath) {
    // Windows in infill walls count; walls stopping below the beam count; 10 cm and thicker.
    ReplaceOptionValues(optionsPath, {{24, 3, "11010"}});
}

}  // namespace demo
