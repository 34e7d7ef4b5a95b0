#pragma once
// The chapter "SLAB DESIGN RESULTS": per slab an X and a Y line with the
// design moments and required areas of the left support, the span and the
// right support, and the reinforcement placed; a third line with the rib
// shear design of a joist slab. Shells and precast panel slabs are handed
// over to their own chapters after the table.

#include <cstdint>
#include <array>
#include <string>
#include <vector>

#include "model/results/records.h"

namespace dralip::slab_beam {

void PrintSlabDesign();

// The reinforcement texts of a slab and the factors of its area columns
// (X left, X span, X right, Y left, Y span, Y right).
struct SlabBarTexts {
    std::string X, Y, Third;
    double AreaRatio[6] = {1, 1, 1, 1, 1, 1};
};

// The area factor of a welded mesh: the strength of the slab's steel class
// over that of the meshes' class (the whole part of the bar table's value);
// 1 when that class has no strength.
double MeshSteelRatio(std::int32_t slabSteelClass, double meshSteelClass);

// The role labels of the bent and additional bars of an ordinary slab
// (Turkish, English): the detailed slab chapter and the combined chapter's
// rebar lines word them differently.
struct SolidSlabLabels {
    const char *BentTr, *BentEn, *LeftTr, *LeftEn, *RightTr, *RightEn;
};
inline constexpr SolidSlabLabels DetailedSlabLabels{"(pil)", "(bend)", "(sol ila)", "(lft add)", "(sağ ila)", "(rgt add)"};
inline constexpr SolidSlabLabels CombinedSlabLabels{"(pil.)", "(bent)", "(sol ila.)", "(lft add) ", "(sağ ila.)", "(rgt add.)"};

// An ordinary slab: bar groups in a fixed order, double bars, welded meshes
// of the mesh library by name (their areas times `meshSteelRatio`).
SlabBarTexts OrdinarySlabTexts(const model::SlabDesignRecord& r, double meshSteelRatio,
                               const SolidSlabLabels& labels = DetailedSlabLabels);

// A joist slab: bars per rib in the rib direction, top distribution bars,
// and the rib shear line; `record` may receive default web bars.
// The five bar groups of a joist slab in one direction (x or y): per rib as
// "count ø d (label)" or per metre as "ø d / spacing (label)", joined by "+".
std::string JoistBarGroupsText(const model::SlabDesignRecord& record, bool x, bool perRib);

SlabBarTexts JoistSlabTexts(std::int32_t slab, model::SlabDesignRecord& record, int momentDecimals);

// The concrete and steel class of a slab: the project's slab classes, the
// prefabricated plate pair for a rib code above 500, or the classes of the
// slab's own material; the current classes are set to the same.
void SlabMaterialClasses(std::int32_t slab, std::int32_t& concreteClass, std::int32_t& steelClass);

// Whether a slab's ribs make it a joist slab for the rib design.
bool IsJoistSlab(std::int32_t slab);

// Precast panel slabs grouped by catalogue entry, system, live load, span
// and topping, in order of first appearance; at most MaxGroups groups and
// slabs 0..15000 (a slab past either limit stays in no group).
struct PrecastGrouping {
    static constexpr long MaxGroups = 5000;
    std::vector<std::array<float, 6>> Groups;   // entry, system, live load, span, topping, first slab
    std::vector<std::int16_t> SlabGroup = std::vector<std::int16_t>(15001, 0);
    void Add(std::int32_t slab, std::int32_t system, std::int32_t entry, const model::SlabResultRecord& result);
};

// The shell tables for the slabs of types 3, 4 and 5 and up that a chapter
// met, then the precast panel report of its groups (each when its chapter
// is there).
void PrintShellAndPrecastChapters(int domes, int cones, int vaults, const PrecastGrouping& precast);

// The setting of the welded mesh named for the slabs of storey 0.
double BaseSlabMesh();

}  // namespace dralip::slab_beam
