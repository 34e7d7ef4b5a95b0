#pragma once
// The capacity design of a shear wall under earthquake: the moment demand
// and capacity of the whole stack of panels above one another, the moment
// ratio at the governing storey, the wall's aspect ratio, its design shear
// and the dynamic shear amplification. Writes no record.
// Tests reset the state with `ShearWallSeismic = ShearWallSeismicState{}`.

#include <array>
#include <cstdint>

namespace virmon {

inline constexpr int WallStoreyRows = 101;  // storeys 0..100

struct ShearWallSeismicState {
    // The design shear Ved of the governing direction of a slender wall (t),
    // or the wall height Hw in an existing-building run; 1 on entry.
    float DesignShear = 1;
    // The wall length lw in an existing-building run; 1 on entry.
    float WallLength = 1;
    // Element 1: the yield force of the edge columns of the panel's own storey (t).
    std::array<double, 16> EdgeColumnForces{};
    // Per storey of the last call: 0 the wall record, 1 and 3 the demands in
    // X and Y at the storey's foot, 2 and 4 the capacities, 5 and 10 the
    // storeys of the walls below and above, 6 to 9 the dynamic moments and
    // shears (t, t·m).
    std::array<std::array<double, 11>, WallStoreyRows + 1> Storeys{};
    std::int32_t LowestStorey = 0, HighestStorey = 0;
    std::int32_t GoverningStoreyX = 0, GoverningStoreyY = 0;
    bool GoverningX = true;
    // The walk met a link it had passed before or ran past the storey rows.
    bool BrokenStack = false;
    std::int32_t Runs = 0;
    std::int32_t StackWalks = 0;  // stacks walked, kept or not
    double SheetShear = 0;        // Vd of the moment sheet (t); 0 without its lines
};

extern ShearWallSeismicState ShearWallSeismic;

// While one lives, each wall stack whose links agree both ways is walked
// once: the first of its panels asked for walks it, the others take that
// walk. A run holds one around its loop over the panels; nothing it does
// may change a ".SWL", ".BEA" or ".COL" record or the model tables
// meanwhile. The bars (".SWX", ".SMX") are read at every call.
class WallStacksKept {
public:
    WallStacksKept();
    ~WallStacksKept();
    WallStacksKept(const WallStacksKept&) = delete;
    WallStacksKept& operator=(const WallStacksKept&) = delete;
};

// `wallRecord` is the panel's ".SWL" record. mode 0 computes; 2 computes for
// the existing-building runs (the wall's height and length are left in
// DesignShear and WallLength); any other mode also draws the sheets.
// momentRatio (Mp)t/(Md)t is at least 1; shearFactor βv is left as passed
// for a squat wall; caseX 9 or 10 and caseY 11 or 12 are the governing
// earthquake cases; aspectRatio Hw/lw.
void DrawShearWallSeismicDesign(std::int32_t wallRecord, std::int32_t mode, double& momentRatio, double& shearFactor,
                                std::int32_t& caseX, std::int32_t& caseY, double& aspectRatio);

// What the panel design run takes of it for panel record `record`, computed
// without drawing: the moment ratio, the shear amplification βv (left as
// passed for a squat wall) and the design shear it leaves (t).
void ShearWallSeismicDesign(std::int32_t record, double& momentRatio, double& shearFactor, double& wallShear);

// The panel's length along its axis with its outer end extents (m); 0 for panel 0.
double PanelOverallLength(std::int32_t panel);

}  // namespace virmon
