#pragma once
// The weight of one square metre of an infill wall carried by a beam, from
// the wall's thickness and kind: masonry kinds built up from their units,
// mortar joints and plaster on both faces, light and heavy kinds from a unit
// weight, the other kinds from the wall types of the load library.

#include <array>

namespace dralip::member_checks {

// One wall type of the load library as the weight routine reads it.
struct WallCatalogueEntry {
    int Kind = 0;
    float Thickness = 0;   // cm
    float UnitLength = 0;  // cm, 0: not given
    float UnitHeight = 0;  // cm, 0: not given
    float Plaster = 0;     // cm on each face, 0: not given
    float Joint = 0;       // cm, 0: not given
};

inline constexpr int WallKindColumns = 30;  // kinds 0 to 29
inline constexpr int WallWeightRows = 10;

struct WallLoadLibrary {
    float Kind0UnitWeight = 0;  // t/m³
    float Kind1UnitWeight = 0;  // t/m³
    float JointThickness = 0;   // cm; 0 reads 2 at the first weight asked
    float PlasterThickness = 0; // cm on each face; the same
    float HeavyWallUnitWeight = 0;
    float LightWallUnitWeight = 0;
    // Unit length and height (cm) of the 9, 13 and 19 cm walls.
    std::array<float, 3> UnitLength{}, UnitHeight{};
    std::array<WallCatalogueEntry, 21> Catalogue{};  // entries 1 to 20
    std::array<float, WallKindColumns> KindUnitWeight{};  // t/m³ by kind
    // Rows 1 to 10: column 0 a thickness (cm), column kind + 1 the weight
    // (t/m²) of that kind at that thickness.
    std::array<std::array<float, WallKindColumns + 1>, WallWeightRows + 1> WeightTable{};
    float PlasterTotal = 0;     // cm: both faces' plaster of the last masonry weight
};

extern WallLoadLibrary WallLibrary;

// Fills the library from the load-use file as read at start-up and from the
// named settings that no file holds.
void LoadWallLoadLibrary();

// t/m² of a wall `thickness` cm thick of kind `kind`. Keeps in the library
// the joint and plaster thicknesses it settles (2 for 0, or a matching wall
// type's own) for later calls, and sets PlasterTotal.
float WallWeightPerArea(double thickness, int kind);

}  // namespace dralip::member_checks
