#pragma once
// Welded meshes on the reinforcement screens: the heading over a mesh list
// (title band and column header), and a mesh picked from tool2's list laid
// on the bar line selected on the slab screen.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gui {
class Picture;
}

namespace virmon {

// The heading of a mesh list with its lower left corner at (x, y): the
// title band and the column header, 280 pixels wide on screens of 1000
// pixels or more, else 240.
void MeshTable(gui::Picture& surface, std::string_view title, double x, double y);
int MeshTableWidth();

// The mesh row (1..MeshCount) whose name begins with the first eight
// characters of a list entry; 0 when none does.
std::int32_t MeshRowOfListEntry(std::string_view entry);

// The slab screen's bars that a mesh choice reads and writes.
struct SlabSpacedBars {
    float Diameter = 0;  // mm
    float Spacing = 0;   // cm
    float Wires = 0;     // wires at one position
};
struct SlabMeshBars {
    // Additional bars over the supports X left, X right, Y left, Y right.
    std::array<SlabSpacedBars, 4> Additional{};
    std::array<float, 4> TrFlag{};          // 1: laid from a "TR" mesh
    std::array<bool, 4> NeighbourOwns{};    // the bars belong to the slab across that support
    std::array<std::int32_t, 4> NeighbourSlab{};  // slab across the support, 0 none
    SlabSpacedBars StraightX, StraightY;
    float SpanAreaX = 0, SpanAreaY = 0;     // cm²/m
    SlabSpacedBars BentX, BentY;
    float BentAreaX = 0, BentAreaY = 0;
    float DistributionDiameter = 0, DistributionSpacing = 0;
    std::int32_t DistributionMeshRow = 0;
    float RequiredSpanX = 0, RequiredSpanY = 0;
    std::string Message;
};

// What a mesh choice did to the slab screen.
enum class MeshChoiceResult { Nothing, Redraw, Message };

// Lays mesh row `row` on slab bar line `line` (1 X left additional, 3 left
// neighbour, 4 X straight, 7 X right additional, 9 right neighbour, 10 Y
// left additional, 12 Y-left neighbour, 13 Y straight, 16 Y right
// additional, 18 Y-right neighbour, 20 distribution bars).
MeshChoiceResult ApplyMeshToSlab(SlabMeshBars& slab, int line, std::int32_t row);

}  // namespace virmon
