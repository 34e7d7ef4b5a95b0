#pragma once
// What the rebar copy dialog shows of its source member: the label, one
// check box per bar group captioned with the source's bars as stored, the
// place of each box on the member's picture, the plan mode of the copy and
// the notes of its list.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/results/records.h"

namespace virmon {

struct CopyBox {
    std::string Caption;
    bool Ticked = true;
    bool Visible = true;
    bool Placed = false;  // moved in from its parked place
    double Left = 0, Top = 0, Width = 0;
    bool PaleBack = false;
};

struct CopyFormLayout {
    std::string Label;
    std::int32_t PlanMode = 0;      // 7 slab, 5 beam, 6 column; 0 no layout
    std::int32_t FormHeightTwips = 4800;
    std::int32_t Picture = -1;      // Image2 index shown
    std::int32_t Cursor = 3;        // picture of the copy cursor
    bool PanelBeam = false;
    std::array<CopyBox, 12> Boxes{};
    std::vector<std::string> ListLines;
};

// The mesh row of a code above 10000 when the mesh library holds it, else 0.
std::int32_t MeshRowOf(std::int32_t code);

// Source facts the layouts take from the member tables.
struct SlabCopySource {
    std::int32_t Number = 0;
    double Thickness = 0;
    bool Ribbed = false;
    std::int32_t RibDirection = 0;  // 0 both, 1 X only, 2 Y only
};
// design: the slab's design record with its empty support extras already
// filled from the neighbours (FillSlabExtrasFromNeighbours).
CopyFormLayout SlabCopyLayout(const SlabCopySource& src, const model::SlabDesignRecord& design);

// Fills an empty support extra of the slab from the facing extra of the
// neighbour across that edge (same ribbed-ness); neighbour k = 1..4 for
// X1, X2, Y1, Y2, with its ribbed-ness and design record.
void FillSlabExtraFromNeighbour(model::SlabDesignRecord& design, int edge, bool sameKind,
                                const model::SlabDesignRecord& neighbour);

struct BeamCopySource {
    std::int32_t Number = 0;
    std::int32_t Width = 0, Height = 0;
    bool PanelBeam = false;   // DesignOff not 0
    bool SlabStrip = false;   // numbered above the beam count
    bool HasWallRecord = false;
};
CopyFormLayout BeamCopyLayout(const BeamCopySource& src, const model::BeamRebarRecord& bars,
                              const model::VerticalRebarRecord& wall);

struct ColumnCopySource {
    std::int32_t Number = 0;
    std::int32_t SizeB = 0, SizeH = 0;
    std::int32_t Shape = 1;   // 1 rectangular, 2 circular, other: any shape
    std::int32_t WallTypeFlag = 0;
};
CopyFormLayout ColumnCopyLayout(const ColumnCopySource& src, const model::VerticalRebarRecord& bars);

// The common end: unticked boxes of a slab or column hidden, the notes.
void FinishCopyLayout(CopyFormLayout& l, bool highDuctility);

}  // namespace virmon
