// The infill walls of BuildingSpec::infillWalls: a 20 cm brick wall on every
// outer beam from the seismic base up (0.30 t/m2 of wall face up to the beam
// above: the beam's line load grows by that wall), a 10 cm partition of half
// that weight on every inner beam, a window in the first outer wall of each
// storey, and a free-standing garden wall on the ground with a door. With
// BuildingSpec::sillWall the second outer wall of the storey below the top
// is 90 cm high, well short of its beam.

#include <algorithm>
#include <cmath>

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

namespace {

constexpr double WallFaceWeight = 0.30;  // t/m2, a 20 cm hollow brick wall
constexpr double ConcreteWeight = 2.5;   // t/m3

int FreeOpening() {
    int free = 1;
    while (free <= decltype(model::Model.OpeningTable)::Upper && model::Model.OpeningTable[free].V1 != 0) ++free;
    return free;
}

bool OuterBeam(const DemoBuilding& b, const Beam& e) {
    return e.alongX ? (e.j == 0 || e.j == b.spec.baysY) : (e.i == 0 || e.i == b.spec.baysX);
}

}  // namespace

void AddInfillWalls(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    const int N = b.spec.storeys;
    std::vector<bool> windowed(static_cast<std::size_t>(N) + 1, false);
    int outerBelowTop = 0;
    for (int k = 1; k < static_cast<int>(b.beams.size()) && k <= decltype(m.BeamTable)::Upper; ++k) {
        const Beam& e = b.beams[static_cast<std::size_t>(k)];
        // The wall stands on the beam, up to the beam of the storey above.
        if (e.storey < 1 || e.storey >= N || e.panel != 0) continue;
        if (b.storeys[static_cast<std::size_t>(e.storey)].level < b.seismicBaseLevel - 0.5) continue;
        // Inner walls are 10 cm partitions of half the weight.
        const double face = OuterBeam(b, e) ? WallFaceWeight : WallFaceWeight / 2;
        const double storeyHeight = b.storeys[static_cast<std::size_t>(e.storey) + 1].level - b.storeys[static_cast<std::size_t>(e.storey)].level;
        const int fullHeight = static_cast<int>(std::lround(storeyHeight * 100)) - e.depth;
        if (fullHeight <= 0) continue;
        const bool sill = b.spec.sillWall && e.storey == N - 1 && OuterBeam(b, e) && ++outerBelowTop == 2;
        const int height = sill ? 90 : fullHeight;
        model::BeamEntry& w = m.BeamTable[k];
        const double own = std::nearbyint(ConcreteWeight / 100 * e.width * e.depth);  // hundredths of t/m
        w.V4 = static_cast<int16_t>(own + std::lround(face * height));
        w.V17 = OuterBeam(b, e) ? 20 : 10;
        w.V18 = static_cast<int16_t>(sill ? height : 10000 + height);
        if (!windowed[static_cast<std::size_t>(e.storey)] && OuterBeam(b, e)) {
            windowed[static_cast<std::size_t>(e.storey)] = true;
            const int free = FreeOpening();
            // A window 150 cm wide and 210 cm high over a sill of 90 cm, 100 cm from the beam's start.
            if (free <= decltype(m.OpeningTable)::Upper)
                m.OpeningTable[free] = {static_cast<int16_t>(k), 1, 100, 150, 90, 210, 1};
        }
    }
    // The garden wall: 2.4 m high, 0.72 t/m, along the first beam's axis on the ground, with a door.
    int wall = 1;
    while (wall <= decltype(m.WallTable)::Upper && m.WallTable[wall].V6 != 0) ++wall;
    if (wall <= decltype(m.WallTable)::Upper && b.beams.size() > 1) {
        const Beam& e = b.beams[1];
        model::WallEntry& g = m.WallTable[wall];
        g = model::WallEntry{};
        g.V1 = 0;
        g.V2 = 0;
        g.V3 = 72;
        g.V4 = 20;
        g.V5 = 240;
        g.V6 = static_cast<int16_t>(e.lineAxis);
        g.V7 = static_cast<int16_t>(e.startAxis);
        g.V8 = static_cast<int16_t>(e.endAxis);
        const int free = FreeOpening();
        if (free <= decltype(m.OpeningTable)::Upper) m.OpeningTable[free] = {static_cast<int16_t>(wall), 0, 50, 100, 0, 210, 1};
    }
}

}  // namespace demo
