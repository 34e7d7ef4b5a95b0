#pragma once
// The load analysis chapter: the surface loads of the slab load types, the
// self weights of the ribbed floors of the slab table, the catalogue ribbed
// systems the slabs use and the wall loads of the beam load types.

#include <cstdint>
#include <string>
#include <vector>

namespace dralip {

inline constexpr int SlabLoadAnalysisChapter = 2;
inline constexpr int BeamLoadAnalysisChapter = 3;

// One kind of ribbed floor of the slab table (lengths in cm).
struct RibbedKind {
    int Type = 0;       // 1 clay block, 2 gas concrete, 3 waffle
    int Direction = 0;  // 1 one-way, 2 two-way
    int Bo = 0;         // rib web width
    int Bt = 0;         // rib spacing
    int Topping = 0;    // Do
    int Depth = 0;      // D, the slab thickness to the nearest whole cm (halves to even)
    bool operator==(const RibbedKind&) const = default;
};

// The ribbed floors and catalogue system codes of the slab table, each once,
// in the order of the first slab that uses it.
struct RibbedFloors {
    std::vector<RibbedKind> Kinds;
    std::vector<std::int32_t> CatalogueCodes;
};
RibbedFloors CollectRibbedFloors();

// The fill unit weight of a kind (t/m3): clay block, gas concrete or, for a
// waffle floor filled with styrofoam, styrofoam; 0 otherwise.
double FillUnitWeight(const RibbedKind& kind);

// The self weight of a ribbed floor (t/m2) with fill unit weight w and
// concrete unit weight gc (t/m3).
double RibbedFloorWeight(const RibbedKind& kind, double w, double gc);

// The table row of a ribbed kind (79 characters).
std::string RibbedFloorRow(const RibbedKind& kind, double weight);

// Prints the chapter from the current line position.
void PrintLoadAnalysis();

}  // namespace dralip
